#include "geodesy/workarea.h"

#include <QVariant>
#include <cmath>
#include <optional>

#include "platform/database.h"
#include "platform/doubles.h"

namespace qy {

QString CoordDbConnection;
WorkAreaRecord CurrentWorkArea;

namespace {

// The 36 columns of 区域表 in the order the record reads them.
const QStringList& WorkAreaColumns()
{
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
        return DoubleToInt16(*d);
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

// The leading number of a value's text form (a number's text form carries 15
// significant digits); a text without a leading number gives 0.
std::optional<double> LeadingNumberOf(const QVariant& v)
{
    if (IsNumber(v) && !std::isfinite(v.toDouble()))
        return std::nullopt;
    try {
        return LeadingNumber(IsNumber(v) ? DoubleToText(v.toDouble()) : v.toString());
    } catch (const NumberError&) {
        return std::nullopt; // an exponent beyond the double's range
    }
}

} // namespace

const QStringList& DatumPairNames()
{
    static const QStringList names = {
        QStringLiteral("北京54 -- 西安80"),     QStringLiteral("北京54 -- 中国WGS84"),
        QStringLiteral("北京54 -- 国家2000"),   QStringLiteral("北京54 -- 地方坐标"),
        QStringLiteral("西安80 -- 中国WGS84"),  QStringLiteral("西安80 -- 国家2000"),
        QStringLiteral("西安80 -- 地方坐标"),   QStringLiteral("国家2000 -- 中国WGS84"),
        QStringLiteral("国家2000 -- 地方坐标"), QStringLiteral("中国WGS84 -- 地方坐标")};
    return names;
}

void ResetWorkArea()
{
    WorkAreaRecord& w = CurrentWorkArea;
    w.WorkAreaUser.clear();
    w.WorkAreaName.clear();
    w.WorkAreaNote.clear();
    w.WorkAreaId.clear();
    if (w.DatumPairIndex < 0 || w.DatumPairIndex > 9)
        w.DatumPairIndex = 0;
    if (w.WorkAreaPointCount < 1 || w.WorkAreaPointCount > 3)
        w.WorkAreaPointCount = 1;
    w.WorkAreaFixed = 0;
    w.WorkAreaParameters.fill(0.0);
}

bool LoadWorkArea(const QString& name)
{
    DbOperation op(CoordDbConnection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = QStringLiteral("区域表");
    s.columns = WorkAreaColumns();
    s.where = QuoteSqlName(QStringLiteral("区域")) + QStringLiteral(" = ?");
    s.values = {TrimBlanks(name)};
    s.limit = 1;
    if (!op.select(s) || op.rowCount() < 1)
        return false;

    for (int c = 0; c < WorkAreaColumns().size(); ++c)
        if (op.value(0, c).isNull())
            return false;
    auto col = [&](const char16_t* column) { return op.value(0, QString::fromUtf16(column)); };

    WorkAreaRecord w;
    w.WorkAreaUser = col(u"用户").toString();
    w.WorkAreaName = col(u"区域").toString();
    w.WorkAreaNote = col(u"说明").toString();
    w.WorkAreaId = col(u"ID").toString();
    const auto pair = Whole16Of(col(u"类型"));
    const auto points = Whole16Of(col(u"点数"));
    const auto fixed = Whole16Of(col(u"固化"));
    const auto precision = NumberOf(col(u"精度"));
    if (!pair || !points || !fixed || !precision)
        return false;
    w.DatumPairIndex = *pair >= 0 && *pair <= 9 ? *pair : 0;
    w.WorkAreaPointCount = *points >= 1 && *points <= 3 ? *points : 1;
    w.WorkAreaFixed = *fixed >= 0 && *fixed <= 3 ? *fixed : 0;

    auto& p = w.WorkAreaParameters;
    p[WpPrecision] = *precision;
    static const struct { const char16_t* column; WorkAreaParameter at; } kRest[] = {
        {u"X1A", WpX1A}, {u"Y1A", WpY1A}, {u"H1A", WpH1A}, {u"X2A", WpX2A}, {u"Y2A", WpY2A},
        {u"H2A", WpH2A}, {u"X3A", WpX3A}, {u"Y3A", WpY3A}, {u"H3A", WpH3A},
        {u"X1B", WpX1B}, {u"Y1B", WpY1B}, {u"H1B", WpH1B}, {u"X2B", WpX2B}, {u"Y2B", WpY2B},
        {u"H2B", WpH2B}, {u"X3B", WpX3B}, {u"Y3B", WpY3B}, {u"H3B", WpH3B},
        {u"子午线", WpMeridian}, {u"中心Y", WpCentreY}, {u"中心X", WpCentreX}, {u"ZZ", WpZZ},
        {u"A1", WpA1}, {u"A2", WpA2}, {u"A3", WpA3}, {u"B1", WpB1}, {u"B2", WpB2}, {u"B3", WpB3}};
    for (const auto& r : kRest) {
        const auto value = LeadingNumberOf(col(r.column));
        if (!value)
            return false;
        p[r.at] = *value;
    }

    CurrentWorkArea = w;
    return true;
}

} // namespace qy
