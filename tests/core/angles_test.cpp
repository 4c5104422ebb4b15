/*
 * Tests the calculation core's packed-angle routines, where D.MMSSfff holds degrees, then two
 * minute digits, two second digits and decimals of a second. DecDuFenMiao parses a number or a
 * degree-minute-second text into the globals DmsSign, DmsDegrees, DmsMinutes and DmsSeconds. Other
 * routines convert between packed, decimal degrees and radians, write DMS text, and round packed
 * angles with carries at sixty. AngleSetting saves AngleUnit, DmsSecondsFormat and HighPrecision,
 * sets them to test defaults and resets the calculation state, then restores the settings on
 * destruction. The checks read results through Show, whose tag (D:, F: or I:) gives the value's
 * kind, and read the error globals CalcErrorCount and CalcFirstError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/angles.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

using test::Show;

struct AngleSetting {
    // Unit 60 is the packed degree-minute-second reading. Other units are tried in
    // AngleUnitSelectsTheReading.
    AngleSetting(int unit = 60) : savedUnit(AngleUnit), savedFormat(DmsSecondsFormat), savedHp(HighPrecision)
    {
        AngleUnit = unit;
        DmsSecondsFormat = QStringLiteral("00.00000");
        HighPrecision = -1;
        // Clearing the calculation state makes each row's error and operation counts start from
        // zero.
        ResetCalcState();
    }
    ~AngleSetting()
    {
        AngleUnit = savedUnit;
        DmsSecondsFormat = savedFormat;
        HighPrecision = savedHp;
    }
    int savedUnit;
    QString savedFormat;
    short savedHp;
};

QString Parsed()
{
    // Sign, degrees, minutes and seconds, joined with blanks, as the parse left them.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(DmsSign)
        .arg(DmsDegrees.toText(), DmsMinutes.toText(), DmsSeconds.toText());
}

const QString kZeroTail = QStringLiteral(" 数值超出计算范围！返回 [0] 值。");

} // namespace

TEST(DecDuFenMiao, PackedNumbersAndTexts)
{
    struct Row {
        CalcValue angle;
        const char* parsed; // sign degrees minutes seconds
    };
    // The digits after the point split into minutes, seconds and then fractions of a second. 117.4
    // is 40 minutes because a lone minute digit is a tens digit, and 117.451 is 45′10″.
    const Row rows[] = {
        {QStringLiteral("117.4515857"), "1 117 45 15.857"},
        {QStringLiteral("-117.4515857"), "-1 117 45 15.857"},
        {QStringLiteral("117.4"), "1 117 40 0"},
        {QStringLiteral("117.45"), "1 117 45 0"},
        {QStringLiteral("117.451"), "1 117 45 10"},
        {QStringLiteral("117.45158"), "1 117 45 15.8"},
        {QStringLiteral("117"), "1 117 0 0"},
        {QStringLiteral(" .3 "), "1 0 30 0"},
        // Minutes and seconds digits of 60 to 99 carry.
        {QStringLiteral("117.4575"), "1 117 46 15"},
        {QStringLiteral("117.7"), "1 118 10 0"},
        {QStringLiteral("0.6099"), "1 1 1 39"},
        {QStringLiteral("0.9999"), "1 1 40 39"},
        {QStringLiteral("-59.5960"), "-1 60 0 0"},
        // Split on the decimal's text, never on the binary double.
        {CalcValue(0.3), "1 0 30 0"},
        {CalcValue(0.6), "1 1 0 0"},
        {CalcValue(117.4515857), "1 117 45 15.857"},
        {QStringLiteral("1.5E-3"), "1 0 0 15"},
        {Decimal::fromText(u"-0.00000001"), "-1 0 0 0.0001"},
        // Degree-minute-second texts.
        {QStringLiteral("117°45′15.857″"), "1 117 45 15.857"},
        {QStringLiteral("0°0′3600″"), "1 1 0 0"},
        {QStringLiteral("12.51°"), "1 12 30 36"},
        {QStringLiteral("-°30′"), "-1 0 30 0"},
        {QStringLiteral("-0°30′"), "-1 0 30 0"},
        {QStringLiteral("-30′"), "-1 0 30 0"},
        {QStringLiteral("12°-30′"), "1 12 30 0"},
        {QStringLiteral("-15″"), "-1 0 0 15"},
        {QStringLiteral("12°30"), "1 12 0 0"},
        {QStringLiteral("30′15″"), "1 0 30 15"},
        {QStringLiteral("12° 30 ′ 1.5″"), "1 12 30 1.5"},
        {QStringLiteral("1°°"), "1 1 0 0"},
    };
    for (const Row& r : rows) {
        AngleSetting s;
        EXPECT_TRUE(DecDuFenMiao(r.angle)) << r.angle.toText().toStdString();
        EXPECT_EQ(Parsed(), QString::fromUtf8(r.parsed)) << r.angle.toText().toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << r.angle.toText().toStdString();
        // Each parse counts as exactly one decimal operation.
        EXPECT_EQ(DecimalOperationCount, 1);
    }
}

TEST(DecDuFenMiao, FailuresGiveSignOneAndZeros)
{
    // The rows cover seconds before minutes, a letter, two decimal points and a value too large to
    // read.
    for (const char* text : {"abc", "15″30′", "12°x′", "1.2.3", "1E30"}) {
        AngleSetting s;
        // A successful parse first fills the globals, so the test shows that a failure resets them
        // to 1 0 0 0. The reset after it leaves only the failure's error counted.
        DecDuFenMiao(QStringLiteral("-1.3"));
        ResetCalcState();
        const QString angle = QString::fromUtf8(text);
        EXPECT_FALSE(DecDuFenMiao(angle)) << text;
        EXPECT_EQ(Parsed(), QStringLiteral("1 0 0 0")) << text;
        EXPECT_EQ(CalcErrorCount, 1) << text;
        EXPECT_EQ(CalcFirstError, QStringLiteral("  进行DecDuFenMiao[读取度分秒数据]运算时， ") + angle
                                      + QStringLiteral(" 数值超出计算范围！返回三个 [0] 值。"))
            << text;
    }
}

TEST(DecDuFenMiao, CarryCountBeyond32BitsFails)
{
    AngleSetting s;
    // 2147483647 * 60 seconds does not fit in a 32-bit count of carried minutes.
    EXPECT_TRUE(DecDuFenMiao(QStringLiteral("2147483640″")));
    EXPECT_EQ(Parsed(), QStringLiteral("1 596523 14 0"));
    EXPECT_FALSE(DecDuFenMiao(QStringLiteral("3000000000″")));
}

TEST(DecDmsNumberToText, WritesWithSecondsPattern)
{
    struct Row {
        const char* pattern;
        CalcValue angle;
        const char* text;
    };
    // The seconds pattern sets the decimals of the seconds. 10.5959999996 rounds to 60.00000″ and
    // carries to 11°00′. The rows with "0", "" and "0.00" all give whole seconds.
    const Row rows[] = {
        {"00.00000", QStringLiteral("117.4515857"), "117°45′15.85700″"},
        {"00.00000", QStringLiteral("-0.3"), "-0°30′00.00000″"},
        {"00.00000", QStringLiteral("10.5959999996"), "11°00′00.00000″"},
        {"00.00000", QStringLiteral("117°45′15.857″"), "117°45′15.85700″"},
        {"00.00000", CalcValue(0.3), "0°30′00.00000″"},
        {"00.00", QStringLiteral("117.4515857"), "117°45′15.86″"},
        {"0", QStringLiteral("117.4515857"), "117°45′16″"},
        {"", QStringLiteral("117.4515857"), "117°45′16″"},
        {"0.00", QStringLiteral("117.4515857"), "117°45′16″"},
    };
    for (const Row& r : rows) {
        AngleSetting s;
        DmsSecondsFormat = QString::fromUtf8(r.pattern);
        EXPECT_EQ(DecDmsNumberToText(r.angle), QString::fromUtf8(r.text)) << r.angle.toText().toStdString();
        EXPECT_EQ(CalcErrorCount, 0);
    }
}

TEST(DecDmsNumberToText, UnreadableAngleIsZeroWithParseMessageOnly)
{
    AngleSetting s;
    // An unreadable angle is written as zero, and the one error comes from the parse.
    EXPECT_EQ(DecDmsNumberToText(QStringLiteral("abc")), QStringLiteral("0°00′00.00000″"));
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_TRUE(CalcFirstError.startsWith(QStringLiteral("  进行DecDuFenMiao[读取度分秒数据]运算时， abc")));
}

TEST(AngleConversions, PackedDecimalDegreesAndRadians)
{
    struct Row {
        CalcValue (*routine)(const CalcValue&);
        const char* name;
        CalcValue angle;
        const char* result;
    };
    // Worked rows: 30.3 is 30°30′ = 30.5°, 0.01° = 36″ = 0.0036, and Tidy turns -10.5975 (59′75″)
    // into 60′15″ and then -11.0015. 179.6 is 179°60′ = 180°, which is π.
    const Row rows[] = {
        {DecDmsTextToNumber, "TextToNumber", QStringLiteral("117°45′15.857″"), "D:117.4515857"},
        {DecDmsTextToNumber, "TextToNumber", QStringLiteral("-0°30′"), "D:-0.3"},
        {DecDmsTextToNumber, "TextToNumber", QStringLiteral("12.51°"), "D:12.3036"},
        {DecDmsTextToNumber, "TextToNumber", QStringLiteral("117.4575"), "D:117.4615"},
        {DecDmsToDegrees, "ToDegrees", QStringLiteral("30.3"), "D:30.5"},
        {DecDmsToDegrees, "ToDegrees", QStringLiteral("-0.3"), "D:-0.5"},
        {DecDmsToDegrees, "ToDegrees", CalcValue(0.3), "D:0.5"},
        {DecDmsToDegrees, "ToDegrees", CalcValue(0.6), "D:1"},
        {DecDmsToDegrees, "ToDegrees", QStringLiteral("1.5959"), "D:1.9997222222222222222222222222"},
        {DecDmsToDegrees, "ToDegrees", QStringLiteral("10"), "D:10"},
        {DecDegreesToDms, "ToDms", QStringLiteral("30.5"), "D:30.3"},
        {DecDegreesToDms, "ToDms", QStringLiteral("-30.5"), "D:-30.3"},
        {DecDegreesToDms, "ToDms", QStringLiteral("0.01"), "D:0.0036"},
        {DecDegreesToDms, "ToDms", QStringLiteral("-7"), "D:-7"},
        {DecDegreesToDms, "ToDms", CalcValue(0.6), "D:0.36"},
        // Seconds that round to 60 at the digits the result carries are a minute.
        {DecDegreesToDms, "ToDms", QStringLiteral("44.99999999999999999999999999"), "D:45"},
        {DecDegreesToDms, "ToDms", QStringLiteral("68.03333333333333333333333333"), "D:68.02"},
        {DecDegreesToDms, "ToDms", QStringLiteral("-29.99999999999999999999999999"), "D:-30"},
        {DecDegreesToDms, "ToDms", CalcValue(44.999999999999996), "D:45"},
        // The threshold: 24 nines below 45 round to 60 seconds at the digits a packed
        // 44 carries; 23 nines leave seconds the packed number can still hold.
        {DecDegreesToDms, "ToDms", QStringLiteral("44.999999999999999999999999"), "D:45"},
        {DecDegreesToDms, "ToDms", QStringLiteral("-44.999999999999999999999999"), "D:-45"},
        {DecDegreesToDms, "ToDms", QStringLiteral("44.99999999999999999999999"), "D:44.5959999999999999999999964"},
        {DecDegreesToDms, "ToDms", CalcValue(29.999999999999996), "D:30"},
        {DecDegreesToDms, "ToDms", QStringLiteral("10.99986111111111111111111111"), "D:10.59595"},
        {DecDegreesToDms, "ToDms", QStringLiteral("10.9999999"), "D:10.595999964"},
        {DecTidyDms, "Tidy", QStringLiteral("1.596"), "D:2"},
        {DecTidyDms, "Tidy", QStringLiteral("1.65"), "D:2.05"},
        {DecTidyDms, "Tidy", QStringLiteral("10"), "D:10"},
        {DecTidyDms, "Tidy", QStringLiteral("-10.5975"), "D:-11.0015"},
        {DecTidyDms, "Tidy", QStringLiteral("1.4515857"), "D:1.4515857"},
        {DecDegreesToRadians, "DegToRad", QStringLiteral("180"), "D:3.141592653589793238462643386"},
        {DecDmsToRadians, "DmsToRad", QStringLiteral("179.6"), "D:3.141592653589793238462643386"},
    };
    for (const Row& r : rows) {
        AngleSetting s;
        // Show prefixes the value with its kind, so a decimal result cannot pass as a double.
        EXPECT_EQ(Show(r.routine(r.angle)), QString::fromUtf8(r.result)) << r.name << " " << r.angle.toText().toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << r.name;
    }
}

TEST(AngleConversions, DmsTextIsNoNumberForNumericRoutines)
{
    struct Row {
        CalcValue (*routine)(const CalcValue&);
        const char* opening;
    };
    // The numeric routines take no DMS text. Each returns integer zero and one message built from
    // its opening, the text and kZeroTail.
    const Row rows[] = {
        {DecDmsToDegrees, "  进行[Dec度to梯度]运算时， "},
        {DecDegreesToDms, "  进行[Dec梯度to度]运算时， "},
        {DecTidyDms, "  进行[Dec整理度分秒]运算时， "},
        {DecDmsToRadians, "  进行[Dec度to弧度]运算时， "},
        {DecDegreesToRadians, "  进行[Dec梯度to弧度]运算时， "},
        {DecAngleToRadians, "  进行[dec四角度转弧度]运算时， "},
    };
    for (const Row& r : rows) {
        AngleSetting s;
        EXPECT_EQ(Show(r.routine(QStringLiteral("12°30′"))), QStringLiteral("I:0")) << r.opening;
        EXPECT_EQ(CalcErrorCount, 1);
        EXPECT_EQ(CalcFirstError, QString::fromUtf8(r.opening) + QStringLiteral("12°30′") + kZeroTail);
    }
    AngleSetting s;
    EXPECT_EQ(Show(DecDmsTextToNumber(QStringLiteral("abc"))), QStringLiteral("D:0"));
    EXPECT_EQ(CalcErrorCount, 1); // the parse's message only
}

TEST(AngleConversions, AngleUnitSelectsTheReading)
{
    struct Row {
        int unit;
        const char* angle;
        const char* sameAs; // DecDegreesToRadians of this, or empty for unchanged
    };
    // Unit 60 reads packed DMS (30.3 is 30.5°), 100 reads decimal degrees, and 400 reads gon (200
    // is 180°). Units 3 and 0 return the value unchanged.
    const Row rows[] = {
        {60, "30.3", "30.5"},
        {100, "30.5", "30.5"},
        {400, "200", "180"},
        {3, "200", nullptr},
        {0, "1.25", nullptr},
    };
    for (const Row& r : rows) {
        AngleSetting s(r.unit);
        const CalcValue v = DecAngleToRadians(QString::fromUtf8(r.angle));
        const QString expected = r.sameAs ? Show(DecDegreesToRadians(QString::fromUtf8(r.sameAs)))
                                          : QStringLiteral("D:") + QString::fromUtf8(r.angle);
        EXPECT_EQ(Show(v), expected) << r.unit;
    }
}

TEST(AngleConversions, PackedRoundTripKeepsTheAngle)
{
    // Packed to degrees and back stays within 1E-23. The DMS text round trip, tidied, gives the
    // packed text exactly.
    for (const char* packed : {"117.4515857", "-33.0001", "0.5959999", "359.5959"}) {
        AngleSetting s;
        const CalcValue degrees = DecDmsToDegrees(QString::fromUtf8(packed));
        const CalcValue back = DecDegreesToDms(degrees);
        const Decimal diff = (back.toDecimal() - Decimal::fromText(QString::fromUtf8(packed))).abs();
        EXPECT_LE(diff, Decimal::fromText(u"0.00000000000000000000001")) << packed << " " << back.toText().toStdString();
        EXPECT_EQ(Show(DecTidyDms(DecDmsTextToNumber(DecDmsNumberToText(QString::fromUtf8(packed))))),
                  QStringLiteral("D:") + QString::fromUtf8(packed))
            << packed;
    }
}

// Output rounding of packed angles: seconds and minutes that round to 60 carry,
// on both sides of zero and at a whole minute, degree and turn.
TEST(AngleConversions, RoundPackedAngleCarriesSixty)
{
    // A half-even rounder, passed in place of the default RoundToDecimals, which rounds halves
    // away from zero.
    const DecimalsRounding halfEven = [](const CalcValue& v, int places) {
        return CalcValue(v.toDecimal().roundedEven(places));
    };
    struct Row {
        CalcValue packed;
        int places;
        short highPrecision;
        DecimalsRounding round; // RoundToDecimals when null
        const char* result;
    };
    // 29.59599999 at 4 places is 29°59′60″, which carries to 30°. 10.2959999 at 4 places is
    // 29′60″, giving 10°30′. 29.59585 rounds to 29.5959 by default but to 29.5958 half-even.
    const Row rows[] = {
        {QStringLiteral("29.59599999"), 4, -1, nullptr, "D:30"},
        {QStringLiteral("-29.59599999"), 4, -1, nullptr, "D:-30"},
        {QStringLiteral("44.595999996"), 8, -1, nullptr, "D:45"},
        {QStringLiteral("10.2959999"), 4, -1, nullptr, "D:10.3"},
        {QStringLiteral("-10.2959999"), 4, -1, nullptr, "D:-10.3"},
        {QStringLiteral("10.5959999"), 2, -1, nullptr, "D:11"},
        {QStringLiteral("359.5959999"), 4, -1, nullptr, "D:360"},
        {QStringLiteral("-359.5959999"), 4, -1, nullptr, "D:-360"},
        {CalcValue(29.59599999), 4, 0, nullptr, "F:30"},
        {QStringLiteral("29.5959994"), 6, -1, nullptr, "D:29.595999"},
        {QStringLiteral("29.5"), 4, -1, nullptr, "D:29.5"},
        {QStringLiteral("30"), 4, -1, nullptr, "D:30"},
        {QStringLiteral("29.59585"), 4, -1, nullptr, "D:29.5959"},
        {QStringLiteral("29.59585"), 4, -1, halfEven, "D:29.5958"},
        {QStringLiteral("29.5959995"), 6, -1, halfEven, "D:30"},
    };
    for (const Row& r : rows) {
        AngleSetting s;
        // HighPrecision 0 lets the double row stay a double, tagged F.
        HighPrecision = r.highPrecision;
        const CalcValue v = r.round ? RoundPackedAngle(r.packed, r.places, r.round) : RoundPackedAngle(r.packed, r.places);
        EXPECT_EQ(Show(v), QString::fromUtf8(r.result)) << r.packed.toText().toStdString() << " " << r.places;
        EXPECT_EQ(CalcErrorCount, 0);
    }
    AngleSetting s;
    // 39.3659999999 at eight decimals becomes 36′60″, which carries to 37′.
    EXPECT_EQ(FormatPackedAngle(CalcValue(39.3659999999), u"00.00000000"), QStringLiteral("39.37000000"));
    EXPECT_EQ(FormatPackedAngle(CalcValue(-117.5959999996), u"00.00000000"), QStringLiteral("-118.00000000"));
    EXPECT_EQ(FormatPackedAngle(QStringLiteral("39.365999994"), u"#00.000000000"), QStringLiteral("39.365999994"));
    // A pattern rounds an exact half away from zero, at any place.
    EXPECT_EQ(FormatPackedAngle(QStringLiteral("29.12345"), u"00.0000"), QStringLiteral("29.1235"));
    EXPECT_EQ(FormatPackedAngle(CalcValue(-29.12345), u"00.0000"), QStringLiteral("-29.1235"));
    // 28.2930 to minutes is 29′30″, which rounds up to 30′. 28.30 at 0 places is a half degree,
    // which rounds up to 29.
    EXPECT_EQ(FormatPackedAngle(QStringLiteral("28.2930"), u"00.00"), QStringLiteral("28.30"));
    EXPECT_EQ(FormatPackedAngle(QStringLiteral("28.30"), u"0"), QStringLiteral("29"));
}

namespace {

// Angles held exactly as a count of 1E-8 seconds.
constexpr std::int64_t kTick = 1;              // 1E-8″
// 1E-8″ ticks hold every angle below exactly, so the expected roundings are whole-number
// arithmetic.
constexpr std::int64_t kSecond = 100000000;    // 1″
constexpr std::int64_t kMinute = 60 * kSecond; // 1′
constexpr std::int64_t kDegree = 60 * kMinute; // 1°

// The unit that `places` decimals of a packed angle count: a degree, ten
// minutes, a minute, ten seconds, a second, then tenths of a second and so on.
std::int64_t PackedStep(int places)
{
    // Index is the number of decimals, from 0 to 8.
    static const std::int64_t steps[] = {kDegree,        10 * kMinute,  kMinute,
                                         10 * kSecond,   kSecond,       kSecond / 10,
                                         kSecond / 100, kSecond / 1000, kSecond / 10000};
    return steps[places];
}

// The packed text of an angle of `ticks` (D.MMSSffffffff), cut to `places`
// decimals when `places` is given, without trailing zeros.
QString PackedOfTicks(std::int64_t ticks, int places = 12)
{
    const bool negative = ticks < 0;
    const std::int64_t t = negative ? -ticks : ticks;
    // s holds the ticks within the minute: whole seconds and eight decimals, written below as ten
    // digits.
    const std::int64_t d = t / kDegree, m = t % kDegree / kMinute, s = t % kMinute;
    // Example: 29°29′29.12345678″ gives "29" + "2912345678", so the packed text is
    // 29.292912345678.
    QString fraction = QStringLiteral("%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 10, 10, QLatin1Char('0')).left(places);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = QString::number(d) + (fraction.isEmpty() ? QString() : QStringLiteral(".") + fraction);
    // A result of zero gets no minus sign.
    return negative && text != u"0" ? QStringLiteral("-") + text : text;
}

} // namespace

// Every place from 0 to 8, on both sides of and at each rounding boundary (the
// half degree, the half minute, the half second, five minutes, five seconds,
// half of each finer unit), near a whole degree (where the carry runs through
// seconds and minutes) and inside one, of either sign: RoundPackedAngle gives
// the angle rounded to the nearest unit of its last place, half away from
// zero, as counting whole 1E-8 seconds gives it. At 0 places 29°30′ to 29°59′
// give 30 and at 2 places 29°29′30″ to 29°29′59″ give 29.30 (decimal rounding
// of the digits would give 29 and 29.29).
TEST(AngleConversions, RoundPackedAngleToTheNearestUnitOfEveryPlace)
{
    std::vector<std::int64_t> angles;
    for (const std::int64_t degrees : {0, 29, 359})
        for (int places = 0; places <= 8; ++places) {
            const std::int64_t step = PackedStep(places);
            const std::int64_t base = degrees * kDegree;
            // The boundary below the next whole degree, and one inside the degree.
            const std::int64_t inside = base + 29 * kMinute + 29 * kSecond + 12345678 * kTick;
            // The two boundaries are half a step below the next whole degree, and the half step
            // just past the inside angle rounded down to the step.
            for (const std::int64_t boundary : {base + kDegree - step / 2, inside - inside % step + step / 2})
                for (const std::int64_t t : {boundary - kTick, boundary, boundary + kTick}) {
                    angles.push_back(t);
                    angles.push_back(-t);
                }
        }
    AngleSetting s;
    int checked = 0;
    for (const std::int64_t ticks : angles)
        for (int places = 0; places <= 8; ++places) {
            const std::int64_t step = PackedStep(places);
            const std::int64_t magnitude = ticks < 0 ? -ticks : ticks;
            // The magnitude is rounded half away from zero. Example: at 0 places 29°30′ plus half
            // a degree is 30°, which divides to 30.
            const std::int64_t nearest = (magnitude + step / 2) / step * step;
            const QString expected = PackedOfTicks(ticks < 0 ? -nearest : nearest, places);
            const QString packed = PackedOfTicks(ticks);
            // The same angle is rounded both as a Decimal and as text, and both must give the
            // expected text.
            EXPECT_EQ(RoundPackedAngle(Decimal::fromText(packed), places).toText(), expected)
                << packed.toStdString() << " at " << places;
            EXPECT_EQ(RoundPackedAngle(packed, places).toText(), expected) << packed.toStdString() << " at " << places;
            ++checked;
        }
    EXPECT_EQ(CalcErrorCount, 0);
    // 3 degrees × 9 places × 2 boundaries × 3 ticks × 2 signs is 324 angles, checked at 9 places
    // each: 2916 checks.
    EXPECT_GT(checked, 900);
    // The named cases: 29°45′ at 0 places, 29°29′35″ and 29°59′30″ at 2.
    EXPECT_EQ(Show(RoundPackedAngle(QStringLiteral("29.45"), 0)), QStringLiteral("D:30"));
    EXPECT_EQ(Show(RoundPackedAngle(QStringLiteral("29.2935"), 2)), QStringLiteral("D:29.3"));
    // 59′30″ rounds up to 60′, so -29.5930 at two places becomes -30.
    EXPECT_EQ(Show(RoundPackedAngle(QStringLiteral("-29.5930"), 2)), QStringLiteral("D:-30"));
    // A double stays a double; with high precision off it is rounded as a double.
    HighPrecision = 0;
    // 29.2935 at two places is 29.30, shown as 29.3 and still a double.
    EXPECT_EQ(Show(RoundPackedAngle(CalcValue(29.2935), 2)), QStringLiteral("F:29.3"));
    EXPECT_EQ(Show(RoundPackedAngle(CalcValue(29.2959), 0)), QStringLiteral("F:29"));
}

// A text is read one way at every number of places: as the core reads a
// number text, the number that the rounding then rounds ("\t92.45" is no
// number to the core, "0.3918y" the number 0.3918, 0°39′18″).
TEST(AngleConversions, RoundPackedAngleReadsATextOneWayAtEveryPlace)
{
    AngleSetting s;
    for (const QString& text : {QStringLiteral("\t92.45"), QStringLiteral("0.3918y"), QStringLiteral(" 29.2959 "),
                                QStringLiteral("29.45abc"), QStringLiteral("-0.5930")}) {
        for (int places = 0; places <= 6; ++places) {
            ResetCalcState();
            // ToCalcNumber reads the text as the core reads any number, and the rounding of the
            // text must match the rounding of that number.
            const CalcValue number = ToCalcNumber(CalcValue(text));
            EXPECT_EQ(Show(RoundPackedAngle(text, places)), Show(RoundPackedAngle(number, places)))
                << text.toStdString() << " at " << places;
        }
    }
    // 0.3918 is 0°39′18″, more than half a degree, so it rounds to 1. The tab text reads as no
    // number and gives 0.
    EXPECT_EQ(RoundPackedAngle(QStringLiteral("0.3918y"), 0).toText(), QStringLiteral("1"));
    EXPECT_EQ(RoundPackedAngle(QStringLiteral("\t92.45"), 0).toText(), QStringLiteral("0"));
    ResetCalcState();
}
