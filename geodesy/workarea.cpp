/*
 * Loads one named work area from the coordinate database into the shared CurrentWorkArea and
 * supplies the column lists, the name condition and the datum pair names used with that table.
 * LoadWorkArea calls ReadWorkArea, which selects one row on CoordDbConnection and turns each value
 * into the record's texts, three small whole numbers and the parameter array. Values pass through
 * NumberOf, Whole16Of or LeadingNumberOf, which give no value instead of throwing. Any null column
 * or unreadable value rejects the whole row, and LoadWorkArea then resets the shared record
 * instead of keeping a partial one.
 */
#include "geodesy/workarea.h"

#include <QVariant>
#include <cmath>
#include <optional>

#include "platform/database.h"
#include "platform/doubles.h"

namespace qy {

// ReadWorkArea opens its read-only operation on this connection name, so it must name an open
// connection before LoadWorkArea is called.
QString CoordDbConnection;
// Replaced whole by LoadWorkArea on success; otherwise ResetWorkArea clears it in place.
WorkAreaRecord CurrentWorkArea;

namespace {

// Bool counts as a number, so a true column reads as 1 and a false one as 0.
bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// A value used as a number: a number column as it is, a text only when the
// whole text (blanks around allowed) is a number.
std::optional<double> NumberOf(const QVariant& v)
{
    // A number column that is infinite or NaN gives no value, so ReadWorkArea rejects the row.
    if (IsNumber(v))
        return std::isfinite(v.toDouble()) ? std::optional<double>(v.toDouble()) : std::nullopt;
    try {
        return StrictTextToDouble(v.toString());
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

// A whole number of 16 bits: fractions round to the nearest, halves to even.
std::optional<short> Whole16Of(const QVariant& v)
{
    const auto d = NumberOf(v);
    if (!d)
        return std::nullopt;
    try {
        // A value that DoubleToInt16 rejects throws NumberError and becomes no value, so the whole
        // row fails rather than being clamped.
        return DoubleToInt16(*d);
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

// The leading number of a value's text form (a number's text form carries 15
// significant digits); a text without a leading number gives 0.
std::optional<double> LeadingNumberOf(const QVariant& v)
{
    // Checked before DoubleToText, so an infinite or NaN number column gives no value rather than
    // the text of an infinity.
    if (IsNumber(v) && !std::isfinite(v.toDouble()))
        return std::nullopt;
    try {
        // Number columns go through their 15-digit text, so they read the same way as the same
        // value stored as text.
        return LeadingNumber(IsNumber(v) ? DoubleToText(v.toDouble()) : v.toString());
    } catch (const NumberError&) {
        return std::nullopt; // an exponent beyond the double's range
    }
}

} // namespace

const QStringList& DatumPairNames()
{
    // The ten names match DatumPairIndex 0..9, the range that ResetWorkArea and ReadWorkArea
    // enforce.
    static const QStringList names = {
        QStringLiteral("北京54 -- 西安80"),     QStringLiteral("北京54 -- 中国WGS84"),
        QStringLiteral("北京54 -- 国家2000"),   QStringLiteral("北京54 -- 地方坐标"),
        QStringLiteral("西安80 -- 中国WGS84"),  QStringLiteral("西安80 -- 国家2000"),
        QStringLiteral("西安80 -- 地方坐标"),   QStringLiteral("国家2000 -- 中国WGS84"),
        QStringLiteral("国家2000 -- 地方坐标"), QStringLiteral("中国WGS84 -- 地方坐标")};
    return names;
}

const QStringList& WorkAreaColumns()
{
    // ReadWorkArea tests these 36 columns by position for nulls and reads them by name, so every
    // name listed here must exist in the table.
    static const QStringList columns = {
        QStringLiteral("用户"), QStringLiteral("固化"), QStringLiteral("ID"), QStringLiteral("区域"),
        QStringLiteral("类型"), QStringLiteral("点数"), QStringLiteral("精度"),
        QStringLiteral("X1A"), QStringLiteral("Y1A"), QStringLiteral("H1A"),
        QStringLiteral("X2A"), QStringLiteral("Y2A"), QStringLiteral("H2A"),
        QStringLiteral("X3A"), QStringLiteral("Y3A"), QStringLiteral("H3A"),
        QStringLiteral("X1B"), QStringLiteral("Y1B"), QStringLiteral("H1B"),
        QStringLiteral("X2B"), QStringLiteral("Y2B"), QStringLiteral("H2B"),
        QStringLiteral("X3B"), QStringLiteral("Y3B"), QStringLiteral("H3B"),
        QStringLiteral("子午线"), QStringLiteral("中心Y"), QStringLiteral("中心X"), QStringLiteral("ZZ"),
        QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
        QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3"),
        QStringLiteral("说明")};
    return columns;
}

const QList<WorkAreaNumberColumn>& WorkAreaNumberColumns()
{
    // Each entry carries the column name and the slot of WorkAreaParameters it fills: 29 entries,
    // 精度 first.
    static const QList<WorkAreaNumberColumn> columns = {
        {QStringLiteral("精度"), WpPrecision},
        {QStringLiteral("X1A"), WpX1A}, {QStringLiteral("Y1A"), WpY1A}, {QStringLiteral("H1A"), WpH1A},
        {QStringLiteral("X2A"), WpX2A}, {QStringLiteral("Y2A"), WpY2A}, {QStringLiteral("H2A"), WpH2A},
        {QStringLiteral("X3A"), WpX3A}, {QStringLiteral("Y3A"), WpY3A}, {QStringLiteral("H3A"), WpH3A},
        {QStringLiteral("X1B"), WpX1B}, {QStringLiteral("Y1B"), WpY1B}, {QStringLiteral("H1B"), WpH1B},
        {QStringLiteral("X2B"), WpX2B}, {QStringLiteral("Y2B"), WpY2B}, {QStringLiteral("H2B"), WpH2B},
        {QStringLiteral("X3B"), WpX3B}, {QStringLiteral("Y3B"), WpY3B}, {QStringLiteral("H3B"), WpH3B},
        {QStringLiteral("子午线"), WpMeridian}, {QStringLiteral("中心Y"), WpCentreY},
        {QStringLiteral("中心X"), WpCentreX}, {QStringLiteral("ZZ"), WpZZ},
        {QStringLiteral("A1"), WpA1}, {QStringLiteral("A2"), WpA2}, {QStringLiteral("A3"), WpA3},
        {QStringLiteral("B1"), WpB1}, {QStringLiteral("B2"), WpB2}, {QStringLiteral("B3"), WpB3}};
    return columns;
}

QString WorkAreaNameCondition()
{
    // SQLite's NOCASE folds the ASCII letters only, as the key needs.
    return QuoteSqlName(QStringLiteral("区域")) + QStringLiteral(" = ? COLLATE NOCASE");
}

void ResetWorkArea()
{
    WorkAreaRecord& w = CurrentWorkArea;
    w.WorkAreaUser.clear();
    w.WorkAreaName.clear();
    w.WorkAreaNote.clear();
    w.WorkAreaId.clear();
    // An index that is already in range is kept. For example, 4 stays 4, while 12 or -1 becomes 0.
    if (w.DatumPairIndex < 0 || w.DatumPairIndex > 9)
        w.DatumPairIndex = 0;
    if (w.WorkAreaPointCount < 1 || w.WorkAreaPointCount > 3)
        w.WorkAreaPointCount = 1;
    w.WorkAreaFixed = 0;
    w.WorkAreaParameters.fill(0.0);
}

namespace {

// The row of the name into a record; no value when anything fails.
std::optional<WorkAreaRecord> ReadWorkArea(const QString& name)
{
    DbOperation op(CoordDbConnection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = QStringLiteral("区域表");
    s.columns = WorkAreaColumns();
    s.where = WorkAreaNameCondition();
    // The name is trimmed, and WorkAreaNameCondition compares it with ASCII case folded.
    s.values = {TrimBlanks(name)};
    s.limit = 1;
    if (!op.select(s) || op.rowCount() < 1)
        return std::nullopt;

    // One null in any listed column rejects the row, so a partly filled area never reaches
    // CurrentWorkArea.
    for (int c = 0; c < WorkAreaColumns().size(); ++c)
        if (op.value(0, c).isNull())
            return std::nullopt;
    auto col = [&](const QString& column) { return op.value(0, column); };

    WorkAreaRecord w;
    w.WorkAreaUser = col(QStringLiteral("用户")).toString();
    w.WorkAreaName = col(QStringLiteral("区域")).toString();
    w.WorkAreaNote = col(QStringLiteral("说明")).toString();
    w.WorkAreaId = col(QStringLiteral("ID")).toString();
    const auto pair = Whole16Of(col(QStringLiteral("类型")));
    const auto points = Whole16Of(col(QStringLiteral("点数")));
    const auto fixed = Whole16Of(col(QStringLiteral("固化")));
    if (!pair || !points || !fixed)
        return std::nullopt;
    // Out-of-range values fall back to defaults instead of failing. A 类型 of 12 gives 0, a 点数 of 5
    // gives 1, and a 固化 of 4 gives 0.
    w.DatumPairIndex = *pair >= 0 && *pair <= 9 ? *pair : 0;
    w.WorkAreaPointCount = *points >= 1 && *points <= 3 ? *points : 1;
    w.WorkAreaFixed = *fixed >= 0 && *fixed <= 3 ? *fixed : 0;

    // 精度 as a number; the other 28 through the leading number of their text.
    for (const WorkAreaNumberColumn& n : WorkAreaNumberColumns()) {
        const QVariant v = col(n.column);
        // 精度 must be wholly a number, so a text with trailing letters fails the read. The other
        // columns keep only their leading number.
        const auto value = n.at == WpPrecision ? NumberOf(v) : LeadingNumberOf(v);
        if (!value)
            return std::nullopt;
        w.WorkAreaParameters[n.at] = *value;
    }
    return w;
}

} // namespace

bool LoadWorkArea(const QString& name)
{
    if (std::optional<WorkAreaRecord> w = ReadWorkArea(name)) {
        CurrentWorkArea = *w;
        return true;
    }
    // After a failed read, the record keeps its previous pair index and point count when they are
    // in range. Texts, 固化 and all parameters are set to empty or 0.
    ResetWorkArea();
    return false;
}

} // namespace qy
