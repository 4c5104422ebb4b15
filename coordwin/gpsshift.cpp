#include "coordwin/gpsshift.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/inputclean.h"
#include "core/typedreading.h"
#include "coordwin/meridianentry.h"
#include "geodesy/cartesian.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/decimal.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {
namespace {

constexpr std::array<GpsBoxRule, GpsBoxCount> kRules{{
    {"-0", 2, "89", "-89"},
    {"0", 2, "59", "0"},
    {"0.000", 2, "59.999", "0"},
    {"-0", 3, "179", "-179"},
    {"0", 2, "59", "0"},
    {"0.000", 2, "59.999", "0"},
    {"-0.000", 4, "", ""},
    {"-0.000", 7, "", ""},
    {"0.000", 6, "", ""},
    {"-0.000", 4, "", ""},
}};

bool HasLimits(int box)
{
    return *kRules.at(size_t(box)).upper != 0;
}

// A limit of a box as a number ("89", "-179", "59.999").
double Limit(const char* text)
{
    return ReadNumber(QString::fromLatin1(text)).value;
}

// The packed angle of three boxes as the computation reads them: the degrees
// box's text ("39", "-0"), ".", the minutes "00", the seconds in thousandths
// "00000" (39, 5, 7.5 give 39.0507500), to 7 decimals.
double PackedAngle(const QString& degrees, double minutes, double seconds)
{
    const QString packed = degrees + QLatin1Char('.') + FormatNumber(minutes, u"00") + FormatNumber(seconds * 1000, u"00000");
    try {
        return Decimal::fromText(packed).roundedEven(7).toDouble();
    } catch (const NumberError&) {
        return 0;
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

NumberBox GpsBoxTakes(int box)
{
    const GpsBoxRule& rule = GpsBoxRuleOf(box);
    return NumberBoxOf({rule.pattern, rule.integerDigits});
}

QString GpsBoxText(int box, const QString& text)
{
    const GpsBoxRule& rule = GpsBoxRuleOf(box);
    return MaskNumberInput(text, QString::fromLatin1(rule.pattern), rule.integerDigits);
}

GpsBoxNumber ReadGpsBox(int box, const QString& text)
{
    GpsBoxNumber n;
    const bool degrees = box == GpsLatDegrees || box == GpsLonDegrees;
    if (degrees && text.trimmed() == QLatin1String("-")) {
        n.negativeZero = true; // -0°30′ stays south (or west)
        return n;
    }
    static_cast<BoxNumber&>(n) = ReadNumberBox(text, GpsBoxTakes(box));
    if (n.reads() && HasLimits(box)) {
        const GpsBoxRule& rule = GpsBoxRuleOf(box);
        if (n.value < Limit(rule.lower) || n.value > Limit(rule.upper)) {
            n.words = QStringLiteral("应在 %1 到 %2 之间").arg(QString::fromLatin1(rule.lower),
                                                            QString::fromLatin1(rule.upper));
            n.value = 0;
            return n;
        }
    }
    n.negativeZero = n.reads() && n.value == 0 && std::signbit(n.value);
    return n;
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

GpsInputs ReadGpsInputs(const GpsBoxTexts& texts, const QString& meridianText)
{
    static const char16_t* const names[GpsBoxCount] = {
        u"纬度--北B：(度)", u"纬度--北B：(分)", u"纬度--北B：(秒)",
        u"经度--东L：(度)", u"经度--东L：(分)", u"经度--东L：(秒)",
        u"实测经纬度坐标 高程-- H：",
        u"已知公里网坐标 纬向--北X：", u"已知公里网坐标 经向--东Y：", u"已知公里网坐标 高程-- H：",
    };
    GpsInputs in{};
    in.texts = texts;
    const MeridianEntryReading meridian = ReadMeridianEntry(meridianText);
    std::array<GpsBoxNumber, GpsBoxCount> n;
    for (int box = 0; box < GpsBoxCount; ++box)
        n[size_t(box)] = ReadGpsBox(box, texts[size_t(box)]);

    const QString empty = TypedFaultWords(TypedFault::Empty);
    QStringList blank, unread;
    const auto note = [&](const QString& name, const QString& text, const QString& words) {
        if (words == empty)
            blank << name;
        else if (!words.isEmpty())
            unread << BoxRefusal(name, text, words);
    };
    note(GpsMeridianName, meridianText, meridian.words);
    for (int box = 0; box < GpsBoxCount; ++box)
        note(QString::fromUtf16(names[box]), texts[size_t(box)], n[size_t(box)].words);
    QStringList parts;
    if (!blank.isEmpty())
        parts << QStringLiteral("这些输入框中没有输入数值：\r\n") + blank.join(QStringLiteral("\r\n"));
    if (!unread.isEmpty())
        parts << QStringLiteral("这些输入框中的数据不能计算：\r\n") + unread.join(QStringLiteral("\r\n"));
    if (!parts.isEmpty()) {
        in.refusal = parts.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n请输入或修改后再计算。");
        return in;
    }

    in.meridian = meridian.meridian;
    // Every rewrite is a change of the box, which keeps it as it keeps any text.
    const auto write = [&](int box, const QString& text) { in.texts[size_t(box)] = GpsBoxText(box, text); };
    for (const int first : {int(GpsLatDegrees), int(GpsLonDegrees)}) {
        const GpsBoxNumber& d = n[size_t(first)];
        const QString degrees = d.negativeZero ? QStringLiteral("-0") : DoubleToText(d.value);
        write(first, degrees);
        const double minutes = n[size_t(first + 1)].value, seconds = n[size_t(first + 2)].value;
        write(first + 1, FormatNumber(minutes, u"0"));
        write(first + 2, FormatNumber(seconds, u"0.000"));
        (first == GpsLatDegrees ? in.measuredLat : in.measuredLon) = PackedAngle(degrees, minutes, seconds);
    }

    // Written back with the box's pattern, and taken as written (to the millimetre).
    const auto number = [&](int box, const char16_t* pattern) {
        const QString shown = FormatNumber(n[size_t(box)].value, pattern);
        write(box, shown);
        return ReadNumber(shown).value;
    };
    in.measuredHeight = number(GpsMeasuredHeight, u"0.000");
    in.knownX = number(GpsKnownX, u"0.000");
    in.knownY = number(GpsKnownY, u"0.000");
    in.knownHeight = number(GpsKnownHeight, u"0.000");
    return in;
}

GpsShift ComputeGpsShift(const QString& typeCode, const GpsInputs& inputs)
{
    GpsShift shift;
    SetEllipsoid(typeCode);
    double lat = inputs.knownX, lon = inputs.knownY, h = inputs.knownHeight;
    const QString note = GaussToGeodetic(lat, lon, inputs.meridian, 0);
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
