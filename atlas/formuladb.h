#pragma once
// Table 公式库 of a module's formula database: one row per formula, 64 columns in
// a fixed order, and every statement the atlas windows run on it. Each routine
// opens its own connection from ModuleDbConnection (core/atlasmodule.h), runs one
// statement with every compared value bound, and closes; none shows a message.
//
// Conventions the table keeps:
// - ID号 (at most 20 characters) is unique and begins with the module's prefix;
//   类别 begins with the module key, and a category lists every formula whose
//   类别 begins with the category's 编号.
// - 关联 groups related formulas of one module; an empty key, or one that sorts
//   at or below "0", means no group.
// - The RTF columns hold a whole RTF document; only the two picture columns may
//   be Null (Null or an empty value: no picture). The program writes no Null.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <bitset>
#include <functional>
#include <optional>

#include "core/atlasmodule.h" // CheckFormulaDatabase, FormulaDbFaultText
#include "platform/database.h" // ListFilter

namespace qy {

constexpr int kFormulaColumnCount = 64;
constexpr int kParameterRowCount = 22;

// Column positions in the order in which a whole record is selected.
enum FormulaColumn : int {
    FcUser,           // 用户号     text
    FcCredibility,    // 信誉度     16-bit 0..9
    FcChangeDate,     // 修改日期   date
    FcCategory,       // 类别       text
    FcId,             // ID号       text, 1..20 characters
    FcRelation,       // 关联       text
    FcName,           // 名称       text
    FcDescription,    // 简介       text
    FcPrecision,      // 精度       16-bit: 0 doubles, 1 decimals
    FcFormat,         // 格式       16-bit: display format 0..3
    FcAngle,          // 角度       16-bit: 0 none, 1 packed degrees, 2 decimal degrees, 3 radians
    FcParameters,     // 参数       16-bit: parameter-group index 0..31
    FcUCoins,         // U币        16-bit 0..9
    FcFormula1Height, // 式1高      double, pixels
    FcFormula1Text,   // 式1文      RTF
    FcFormula1Picture,// 式1图      bytes or Null
    FcFormula2Text,   // 式2文      RTF
    FcFormula2Picture,// 式2图      bytes or Null
    FcProgram,        // 算式       text: the tidied formula program
    FcResultUnit,     // 算式DW     RTF
    FcParameterName1, // CS01MC … CS22MC, RTF
    FcParameterUnit1 = FcParameterName1 + kParameterRowCount, // CS01DW … CS22DW, RTF
};

// A set of columns, by their positions above.
using FormulaColumns = std::bitset<kFormulaColumnCount>;

// "用户号", "信誉度", … "CS22DW": the 64 column names in the order above.
const QStringList& FormulaColumnNames();
// The statements that create an empty table 公式库 (with its index on ID号).
QString FormulaTableSql();

// One row of 公式库.
struct FormulaRecord {
    QString user;
    short credibility = 0;
    QDate changeDate;
    QString category, id, relation, name, description;
    short precision = 0, format = 0, angle = 0, parameters = 0, uCoins = 0;
    double formula1Height = 0;
    QString formula1Rtf;
    QByteArray formula1Picture; // empty: no picture
    QString formula2Rtf;
    QByteArray formula2Picture;
    QString program;
    QString resultUnitRtf;
    std::array<QString, kParameterRowCount> parameterNames{}, parameterUnits{};

    // Columns of a read record whose value is Null (the pictures excepted) or
    // does not fit its type: a window that fills its controls from the record
    // stops at the first of them in its own order of filling.
    std::bitset<kFormulaColumnCount> unreadable{};
    bool readable(int column) const { return !unreadable.test(column); }
    bool complete() const { return unreadable.none(); }
};

// A column's value of a record as a save writes it: two records hold the same
// value in a column when these are equal.
QVariant FormulaColumnValue(const FormulaRecord& record, int column);

enum class FormulaRead { Found, Missing, Failed };
// The whole record whose ID号 equals id (compared unchanged, not trimmed).
FormulaRead ReadFormula(const QString& id, FormulaRecord& record, DbFault* fault = nullptr);

// ID号 as 我ID and 名称 (or other columns) as 我Mc of a table of the module's
// database, into lists with positions 0..count (position 0 empty, Null read as
// ""). The row count, -1 on failure.
int LoadFormulaIdNameList(const QString& table, const QString& idColumn, const QString& nameColumn,
                          QStringList& ids, QStringList& names, const ListFilter& filter = {});
// The formulas of a category: 类别 begins with the trimmed category, by ID号.
int LoadCategoryFormulas(const QString& category, QStringList& ids, QStringList& names);
// True when a relation key names a group: not empty after trimming, and sorting
// after "0" (so "0", "-1" and texts beginning with a blank name none).
bool IsRelationKey(const QString& key);
// The module's formulas of a related group: 类别 begins with ModuleKey and 关联
// equals the key, by ID号.
int LoadRelatedFormulas(const QString& key, QStringList& ids, QStringList& names);


// The routines below that change or look up rows tell why they failed in
// `fault` when given one (DbFault::None when they did not fail, also when they
// found no row).

// 类别 of the formula whose ID号 equals the trimmed id; "" when Null, missing or
// on failure.
QString FindFormulaCategory(const QString& id);
// True when a formula with this (trimmed) ID号 exists.
bool FormulaExists(const QString& id, DbFault* fault = nullptr);
// Empties 式1图 (which = 1) or 式2图 (any other value) of a formula. False when
// there is no such formula or on failure.
bool ClearFormulaPicture(const QString& id, short which, DbFault* fault = nullptr);
// Deletes a formula. False when there is no such formula or on failure.
bool DeleteFormula(const QString& id, DbFault* fault = nullptr);

constexpr int kMaxFormulaIdLength = 20;

enum class FormulaSave {
    Changed,        // the stored row took every column but ID号 and the pictures
    Added,          // a new row (without pictures)
    ChangeDeclined, // the row exists; the question was answered No
    AddDeclined,    // the row is new; the question was answered No
    IdTooLong,      // the trimmed ID has more than 20 characters; nothing opened
    Failed          // the database failed; nothing stored
};
// Saves a record under its trimmed ID. Between finding the row and writing it,
// confirm(exists) asks whether to change the stored row (exists) or to add a new
// one; No stores nothing. A new row takes every column; a stored row takes the
// columns of `change` (all by default) and keeps the others as they are. An
// update never changes ID号 and never touches the pictures.
FormulaSave SaveFormula(const FormulaRecord& record, const std::function<bool(bool exists)>& confirm,
                        DbFault* fault = nullptr, const FormulaColumns& change = FormulaColumns().set());

enum class PictureSave {
    Stored,      // the bytes are in the row
    NoFormula,   // no formula has the ID: nothing stored, no row added
    NotSupplied, // the caller gave no bytes (a No to the question, an unreadable file)
    Failed       // the database failed; nothing stored
};
// Stores picture n (1: 式1图, else 式2图) of the formula whose ID号 equals id
// (unchanged). Between finding the row and writing, supply() gives the bytes
// to store, or nothing to store nothing; it is asked only when the row exists.
PictureSave SaveFormulaPicture(const QString& id, short n, const std::function<std::optional<QByteArray>()>& supply,
                               DbFault* fault = nullptr);

} // namespace qy
