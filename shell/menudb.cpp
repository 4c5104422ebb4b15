#include "shell/menudb.h"

#include <optional>

#include "platform/database.h"
#include "platform/doubles.h"
#include "shell/settings.h"

namespace qy {
namespace {

const QString kSettingsTable = QStringLiteral("常规表");
const QString kFormulaTable = QStringLiteral("公式库");
const QString kUses = QStringLiteral("使用数");
const QString kFormulaId = QStringLiteral("ID号");

QString Equals(const QString& column)
{
    return QuoteSqlName(column) + QStringLiteral(" = ?");
}

// A use counter read from the database: a whole number (halves to even) that
// leaves room for one more.
std::optional<int> CounterOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    try {
        bool isNumber = false;
        const double d = v.typeId() == QMetaType::QString ? StrictTextToDouble(v.toString())
                                                          : v.toDouble(&isNumber);
        if (v.typeId() != QMetaType::QString && !isNumber)
            return std::nullopt;
        const int n = DoubleToInt32(d);
        if (n == 2147483647)
            return std::nullopt;
        return n;
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

// Text of a column that must not be Null.
std::optional<QString> TextOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

int LoadIdNames(const QString& connection, const QString& table, const QString& idColumn,
                const QString& nameColumn, QStringList& ids, QStringList& names, const ListFilter& filter)
{
    DbOperation op(connection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = table;
    s.columns = {idColumn + QStringLiteral(" AS 我ID"), nameColumn + QStringLiteral(" AS 我Mc")};
    s.where = filter.condition;
    s.values = filter.values;
    s.orderBy = filter.orderBy;
    if (!op.select(s))
        return -1;
    const int n = op.rowCount();
    QStringList newIds(n + 1), newNames(n + 1);
    for (int i = 0; i < n; ++i) {
        newIds[i + 1] = op.value(i, 0).toString();   // Null reads as ""
        newNames[i + 1] = op.value(i, 1).toString();
    }
    ids = newIds;
    names = newNames;
    return n;
}

// The one formula row whose ID号 equals the trimmed id, read into op.
bool SelectFormula(DbOperation& op, const QString& id, const QStringList& columns)
{
    DbSelect s;
    s.table = kFormulaTable;
    s.columns = columns;
    s.where = Equals(kFormulaId);
    s.values = {TrimBlanks(id)};
    s.limit = 1;
    return op.select(s) && op.rowCount() == 1;
}

} // namespace

int ReadSoftNameRow()
{
    DbOperation op(MenuDbConnection, DbAccess::Change);
    DbSelect s;
    s.table = kSettingsTable;
    s.columns = {QStringLiteral("排序"), QStringLiteral("类别ID"), QStringLiteral("类别QZ"),
                 QStringLiteral("软件号"), QStringLiteral("软件显示"), QStringLiteral("官网"),
                 QStringLiteral("链接"), QStringLiteral("备注"), kUses};
    s.where = Equals(QStringLiteral("类别ID"));
    s.values = {QStringLiteral("SoftName")};
    if (!op.select(s) || op.rowCount() != 1)
        return 0;
    const auto uses = CounterOf(op.value(0, kUses));
    if (!uses || !TextOf(op.value(0, QStringLiteral("软件显示"))))
        return 0;
    const int count = *uses + 1;
    // Taken in this order; a Null stops here and keeps what was taken before.
    const auto producer = TextOf(op.value(0, QStringLiteral("备注")));
    if (!producer)
        return 0;
    ProducerLine = *producer;
    const auto site = TextOf(op.value(0, QStringLiteral("官网")));
    if (!site)
        return 0;
    SiteUrl = *site;
    const auto link = TextOf(op.value(0, QStringLiteral("链接")));
    if (!link)
        return 0;
    LinkUrl = *link;
    if (!op.update(0, {kUses}, {count}) || !op.commit())
        return 0;
    return count;
}

int IncrementUseCount(const QString& key)
{
    DbOperation op(MenuDbConnection, DbAccess::Change);
    DbSelect s;
    s.table = kSettingsTable;
    s.columns = {QStringLiteral("排序"), QStringLiteral("类别ID"), kUses};
    s.where = Equals(QStringLiteral("类别ID"));
    s.values = {key};
    if (!op.select(s) || op.rowCount() != 1)
        return 0;
    const auto uses = CounterOf(op.value(0, kUses));
    if (!uses)
        return 0;
    const int count = *uses + 1;
    if (!op.update(0, {kUses}, {count}) || !op.commit())
        return 0;
    return count;
}

int LoadIdNameList(const QString& table, const QString& idColumn, const QString& nameColumn,
                   QStringList& ids, QStringList& names, const ListFilter& filter)
{
    return LoadIdNames(MenuDbConnection, table, idColumn, nameColumn, ids, names, filter);
}

int LoadFormulaIdNameList(const QString& table, const QString& idColumn, const QString& nameColumn,
                          QStringList& ids, QStringList& names, const ListFilter& filter)
{
    return LoadIdNames(ModuleDbConnection, table, idColumn, nameColumn, ids, names, filter);
}

QString FindFormulaCategory(const QString& id)
{
    DbOperation op(ModuleDbConnection, DbAccess::ReadOnly);
    if (!SelectFormula(op, id, {QStringLiteral("类别"), kFormulaId}))
        return {};
    return op.value(0, 0).toString(); // Null gives ""
}

bool FormulaExists(const QString& id)
{
    DbOperation op(ModuleDbConnection, DbAccess::ReadOnly);
    return SelectFormula(op, id, {kFormulaId});
}

bool ClearFormulaPicture(const QString& id, short which)
{
    DbOperation op(ModuleDbConnection, DbAccess::Change);
    if (!SelectFormula(op, id, {kFormulaId, QStringLiteral("式1图"), QStringLiteral("式2图")}))
        return false;
    const QString column = which == 1 ? QStringLiteral("式1图") : QStringLiteral("式2图");
    // An empty picture, not a Null: the program never writes Null.
    return op.update(0, {column}, {QVariant(QByteArray(""))}) && op.commit();
}

bool DeleteFormula(const QString& id)
{
    DbOperation op(ModuleDbConnection, DbAccess::Change);
    if (!SelectFormula(op, id, {kFormulaId}))
        return false;
    return op.remove(0) && op.commit();
}

} // namespace qy
