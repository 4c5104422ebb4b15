#pragma once
// Global settings of the program, written at start-up and read throughout: the
// program folder and help document, the connection texts of the databases, the
// addresses and producer line of the settings row, the output formats and the
// data separator, the selected atlas module; and the small routines every window
// uses (output formats, the shell, the help document).
#include <QString>
#include <QStringList>

#include "grid/text/freecoordtext.h" // DataSeparator
#include "geodesy/workarea.h" // CoordDbConnection
#include "core/atlasmodule.h"
#include "core/outputsettings.h" // SetOutputFormats, XFormat, YFormat, HFormat
#include "platform/database.h" // DbFileFromConnection

namespace qy {

// Paths and connection texts (set by start-up, never changed afterwards).
extern QString AppPath;            // the program's folder, always ending in "/"
extern QString HelpFilePath;       // AppPath + "帮助文档ZovQy.html"
extern QString DbqPrefix;          // "Dbq=" + AppPath (";" doubled, ConnectionPathText)
extern QString MenuDbConnection;   // DbqPrefix + "QyJsMenu.db;"
// CoordDbConnection (geodesy/workarea.h): DbqPrefix + "QyZhDate.db;"

// The home page of the program (a setting; nothing in the databases changes it).
extern const QString HomePageUrl;
extern QString SiteUrl;            // HomePageUrl, then 官网 of the settings row
extern QString LinkUrl;            // HomePageUrl, then 链接 of the settings row
extern QString ProducerLine;       // empty, then 备注 of the settings row

// DataSeparator, the field separator of free coordinate texts, belongs to the
// coordinate-text parser (grid/text/freecoordtext.h); start-up sets it to ",".

// The output settings (HighPrecision, DecimalPlaces, ResultSignificantDigits,
// DmsSecondsFormat, the text-box patterns XFormat, YFormat, HFormat) and
// SetOutputFormats are in core/outputsettings.h, where every routine reaches them.

// The selected atlas module (ModuleKey, ModuleDbConnection, CategoryIds, ...)
// is in core/atlasmodule.h, where the atlas routines reach it without windows.

// The program's version as the windows show it: "1.00" for 1.0.0.
QString VersionLabel();

// Opens a web address (http/https) or a file of the program's folder with the
// desktop; anything else is ignored. When the desktop cannot open it (no
// browser), a message says so and names the address.
void OpenWithShell(const QString& target);
// Opens the help document in the program's own help window at the topic of a
// help context number; without one, at the topic of the window the user works
// in (its SetHelpContext), or at the beginning when that window has none
// (shell/helpwindow.h).
void ShowHelpFile(int context = 0);

// A module database named by 表总表.Acs库名 is taken only as a bare file name in
// the program's folder: no folder part, no "..", no drive, not empty.
bool IsBareDataFileName(const QString& name);

// The settings of the folder the program runs from: AppPath, HelpFilePath,
// DbqPrefix and the two connection texts (start-up steps 3 to 5).
void SetAppFolder(const QString& folder);

} // namespace qy
