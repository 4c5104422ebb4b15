#include "coordwin/gpsshift.h"

#include <QStringList>

#include "core/angles.h"
#include "core/inputclean.h"
#include "core/textnorm.h"
#include "geodesy/cartesian.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/decimal.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {
namespace {

constexpr std::array<GpsBoxRule, GpsBoxCount> kRules{{
    {"-0", 2, "89", "-89", 4},
    {"0", 2, "59", "0", 3},
    {"0.000", 2, "59.999", "0", 8},
    {"-0", 3, "179", "-179", 5},
    {"0", 2, "59", "0", 3},
    {"0.000", 2, "59.999", "0", 8},
    {"-0.000", 4, "", "", 10},
    {"-0.000", 7, "", "", 12},
    {"0.000", 6, "", "", 11},
    {"-0.000", 4, "", "", 10},
}};

double LeadingNumberOrZero(const QString& text)
{
    try {
        return LeadingNumber(text);
    } catch (const NumberError&) {
        return 0;
    }
}

// The plain text of the leading number ("" and "abc" are "0").
QString PlainNumber(const QString& text)
{
    return DoubleToText(LeadingNumberOrZero(text));
}

QString Formatted(const QString& text, const char16_t* pattern)
{
    return FormatNumber(LeadingNumberOrZero(text), pattern);
}

// A degree box: "-" is read "-0" and "-0" stays, so that a latitude or a
// longitude between 0 and -1 degree keeps its sign; anything else is its number.
QString DegreesAsRead(const QString& text)
{
    if (text == QLatin1String("-") || text == QLatin1String("-0"))
        return QStringLiteral("-0");
    return PlainNumber(text);
}

// The packed angle of three boxes: degrees, ".", minutes "00", seconds in
// thousandths "00000" (39, 5, 7.5 give 39.0507500), to 7 decimals.
double PackedAngle(const QString& degrees, const QString& minutes, const QString& seconds)
{
    const QString packed = degrees + QLatin1Char('.') + Formatted(minutes, u"00")
        + FormatNumber(LeadingNumberOrZero(seconds) * 1000, u"00000");
    try {
        return Decimal::fromText(packed).roundedEven(7).toDouble();
    } catch (const NumberError&) {
        return LeadingNumberOrZero(packed);
    }
}

double ToPacked(double degrees)
{
    return DecTidyDms(DecDegreesToDms(CalcValue(degrees))).toDouble();
}

} // namespace

const GpsBoxRule& GpsBoxRuleOf(int box)
{
    return kRules.at(size_t(box));
}

QString GpsBoxText(int box, const QString& text)
{
    const GpsBoxRule& rule = GpsBoxRuleOf(box);
    if (!MaskTakesText(text, QString::fromLatin1(rule.pattern), rule.integerDigits))
        return text;
    const QString masked = MaskNumberInput(text, QString::fromLatin1(rule.pattern), rule.integerDigits);
    if (*rule.upper == 0)
        return masked;
    const double v = LeadingNumberOrZero(masked);
    if (v > LeadingNumber(QString::fromLatin1(rule.upper)))
        return QString::fromLatin1(rule.upper);
    if (v < LeadingNumber(QString::fromLatin1(rule.lower)))
        return QString::fromLatin1(rule.lower);
    return masked;
}

GpsSystem GpsSystemOf(int item)
{
    switch (item) {
    case 0: return {QStringLiteral("BJ"), QStringLiteral("DA：-108.0"), QStringLiteral("DF：0.00000048")};
    case 1: return {QStringLiteral("XA"), QStringLiteral("DA：-3.0"), QStringLiteral("DF：0.00000000")};
    case 2: return {QStringLiteral("2K"), QStringLiteral("DA：0.0"), QStringLiteral("DF：0.00000000")};
    default: return {QStringLiteral("WGS"), QStringLiteral("DA：0.0"), QStringLiteral("DF：0.00000000")};
    }
}

QString GpsUnreadBoxes(const GpsBoxTexts& texts)
{
    static const char16_t* const names[GpsBoxCount] = {
        u"纬度--北B：(度)", u"纬度--北B：(分)", u"纬度--北B：(秒)",
        u"经度--东L：(度)", u"经度--东L：(分)", u"经度--东L：(秒)",
        u"实测经纬度坐标 高程-- H：",
        u"已知公里网坐标 纬向--北X：", u"已知公里网坐标 经向--东Y：", u"已知公里网坐标 高程-- H：",
    };
    QStringList empty, unread;
    for (int box = 0; box < GpsBoxCount; ++box) {
        const QString& t = texts[size_t(box)];
        const bool degrees = box == GpsLatDegrees || box == GpsLonDegrees;
        if (t.trimmed().isEmpty())
            empty << QString::fromUtf16(names[box]);
        else if ((!OneNumber(t)
                  || !MaskTakesText(t.trimmed(), QString::fromLatin1(kRules[size_t(box)].pattern),
                                    kRules[size_t(box)].integerDigits))
                 && !(degrees && t.trimmed() == QLatin1String("-")))
            unread << QString::fromUtf16(names[box]) + QStringLiteral("“") + t + QStringLiteral("”");
    }
    QStringList parts;
    if (!empty.isEmpty())
        parts << QStringLiteral("这些输入框中没有输入数值：\r\n") + empty.join(QStringLiteral("\r\n"));
    if (!unread.isEmpty())
        parts << QStringLiteral("这些输入框中不是一个数：\r\n") + unread.join(QStringLiteral("\r\n"));
    if (parts.isEmpty())
        return {};
    return parts.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n请输入或修改后再计算。");
}

GpsInputs ReadGpsInputs(const GpsBoxTexts& texts)
{
    GpsInputs in{};
    in.texts = texts;
    QString* t = in.texts.data();
    // Every rewrite is a change of the box, which keeps it as it keeps any text.
    const auto write = [t](int box, const QString& text) { t[box] = GpsBoxText(box, text); };

    for (const int first : {int(GpsLatDegrees), int(GpsLonDegrees)}) {
        write(first, DegreesAsRead(t[first]));
        write(first + 1, PlainNumber(t[first + 1]));
        write(first + 1, Formatted(t[first + 1], u"00"));
        write(first + 2, PlainNumber(t[first + 2]));
        write(first + 2, Formatted(t[first + 2], u"00.000"));
    }
    in.measuredLat = PackedAngle(t[GpsLatDegrees], t[GpsLatMinutes], t[GpsLatSeconds]);
    in.measuredLon = PackedAngle(t[GpsLonDegrees], t[GpsLonMinutes], t[GpsLonSeconds]);

    const auto number = [&](int box, const char16_t* pattern) {
        write(box, Formatted(t[box], pattern));
        return LeadingNumberOrZero(t[box]);
    };
    in.measuredHeight = number(GpsMeasuredHeight, u"0.000");
    in.knownX = number(GpsKnownX, u"0000000.000");
    in.knownY = number(GpsKnownY, u"000000.000");
    in.knownHeight = number(GpsKnownHeight, u"0.000");
    return in;
}

GpsShift ComputeGpsShift(const QString& typeCode, double meridian, const GpsInputs& inputs)
{
    GpsShift shift;
    SetEllipsoid(typeCode);
    double lat = inputs.knownX, lon = inputs.knownY, h = inputs.knownHeight;
    const QString note = GaussToGeodetic(lat, lon, meridian, 0);
    if (note.startsWith(QLatin1Char('?'))) {
        // Latitude and longitude 0 would give shifts of millions of metres.
        shift.refusal = note;
        return shift;
    }
    lat = ToPacked(lat);
    lon = ToPacked(lon);
    GeodeticToCartesian(lat, lon, h, typeCode);

    double mLat = inputs.measuredLat, mLon = inputs.measuredLon, mH = inputs.measuredHeight;
    GeodeticToCartesian(mLat, mLon, mH, QStringLiteral("WGS"));

    shift.dx = FormatNumber(mLat - lat, u"0.0000");
    shift.dy = FormatNumber(mLon - lon, u"0.0000");
    shift.dz = FormatNumber(mH - h, u"0.0000");
    return shift;
}

} // namespace qy
