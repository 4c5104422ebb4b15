#pragma once
// Access routines of the menu database (QyJsMenu.db: 常规表, 表总表, 列类别,
// 用户表); the statements on a module's formula database are in
// atlas/formuladb.h. None shows a message: each returns its failure value (0 for
// the counters, -1 for the list loaders) and its callers decide what to say.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/database.h" // ListFilter

namespace qy {

// The row 'SoftName' of 常规表: with exactly one row its 使用数 goes up by one
// and ProducerLine, SiteUrl and LinkUrl take 备注, 官网 and 链接; the row is
// saved last. Returns the new count; 0 when the row is missing, appears twice or
// anything fails. A Null in 使用数, 软件显示, 备注, 官网 or 链接 is a failure:
// values taken before it stay, the raised counter is not saved.
int ReadSoftNameRow();

// Adds one to 使用数 of the 常规表 row with this key ('dcButJiSuan',
// 'dcButZuoBiao'). The new count; 0 (nothing changed) unless exactly one row has
// the key, or on any failure.
int IncrementUseCount(const QString& key);

// Reads an ID and a name column of a table of the menu database into two lists
// with positions 0 to the row count; position 0 stays empty, a Null or empty
// value gives an empty text. Returns the row count, -1 on failure (the lists are
// then left as they were).
int LoadIdNameList(const QString& table, const QString& idColumn, const QString& nameColumn,
                   QStringList& ids, QStringList& names, const ListFilter& filter = {});

} // namespace qy
