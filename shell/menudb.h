#pragma once
// Access routines of the menu database (QyJsMenu.db: 常规表, 表总表, 列类别,
// 用户表) and of the selected module's formula database (公式库). None shows a
// message: each returns its failure value (0 for the counters, -1 for the list
// loaders, an empty text or false) and its callers decide what to say.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qy {

// The condition and ordering of a list: a SQL condition over fixed column names
// with "?" placeholders, its values in order, and a column to order by
// (optionally followed by " DESC").
struct ListFilter {
    QString condition;
    QVariantList values;
    QString orderBy;
};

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
// The same on the selected module's formula database (ModuleDbConnection).
int LoadFormulaIdNameList(const QString& table, const QString& idColumn, const QString& nameColumn,
                          QStringList& ids, QStringList& names, const ListFilter& filter = {});

// 类别 of the formula whose ID号 equals the trimmed id; "" when Null, missing or
// on failure.
QString FindFormulaCategory(const QString& id);
// True when a formula with this (trimmed) ID号 exists.
bool FormulaExists(const QString& id);
// Empties 式1图 (which = 1) or 式2图 (any other value) of a formula. False when
// there is no such formula or on failure.
bool ClearFormulaPicture(const QString& id, short which);
// Deletes a formula. False when there is no such formula or on failure.
bool DeleteFormula(const QString& id);

} // namespace qy
