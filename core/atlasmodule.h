#pragma once
// The selected atlas module: filled by the main menu when a module is chosen and
// read by the atlas windows and their routines. The windows also set
// ModuleFormulaId when they hand over to each other, and clear it and
// ModuleStartCategory once they have read them.
#include <QString>
#include <QStringList>

#include "platform/database.h" // DbFault

namespace qy {

extern QString ModuleKey;           // 表总表.类别ID: every 类别 of the module begins with it
extern QString ModulePrefix;        // 类别QZ: every formula ID of the module begins with it
extern QString ModuleTitle;         // 软件显示: caption of the atlas windows
extern QString ModuleHelpFile;      // 帮助文件
extern QString ModuleStartCategory; // 公式LB: the category shown first without a start formula
extern QString ModuleFormulaId;     // 公式ID: the formula shown first
extern QString ModuleDbFile;        // Acs库名 as stored
extern QString ModuleDbConnection;  // "Dbq=" + folder + file + ";": every statement on 公式库
extern int CategoryCount;           // 0 none, -1 when reading failed
extern QStringList CategoryIds, CategoryNames; // positions 1..CategoryCount, position 0 empty

// Whether the module's database can be opened at all (CheckDatabaseFile on its
// table 公式库): DbFault::None when it can. The main menu asks before it opens
// the atlas; the editor when a change fails.
DbFault CheckFormulaDatabase();
// What the user is told of a fault of the module's database, naming its file.
QString FormulaDbFaultText(DbFault fault);

} // namespace qy
