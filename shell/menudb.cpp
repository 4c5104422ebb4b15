/*
 * Reads and raises the use counters kept in 常规表 of the menu database, and passes ID and name list
 * loading on to the shared loader. Each counter routine opens its own changing operation, selects
 * rows by a bound key and insists on exactly one row. It checks the values it needs before it
 * writes the raised count and commits, and returns 0 on any failure.
 */
#include "shell/menudb.h"

#include <optional>

#include "platform/database.h"
#include "platform/doubles.h"
#include "shell/settings.h"

namespace qy {
namespace {

const QString kSettingsTable = QStringLiteral("常规表");
const QString kUses = QStringLiteral("使用数");

QString Equals(const QString& column)
{
    // The key goes in as a bound value, never into the statement text, so a key holding quotes is
    // matched as it stands.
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
        // Refused because adding one would overflow int: a stored 2147483647 counts as no counter,
        // while 2147483646 gives the count 2147483647.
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
    // 软件显示 is only checked for Null here and its text is not kept; both checks come before any
    // global is set.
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
    // The raised count is written only after all three globals are set, so a failure here returns
    // 0 with the globals already changed.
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
    return LoadIdNameColumns(MenuDbConnection, table, idColumn, nameColumn, ids, names, filter);
}

} // namespace qy
