// Angle notations. A packed degree number is split on the text of its decimal,
// never on a double, so 0.6 is exactly 0 degrees 36 minutes. All arithmetic is in
// 28-digit decimals; radians use pi/180 as the 28-decimal text below.
#include "core/angles.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/engine.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "platform/format.h"
#include "platform/text.h"

namespace qy {

int DmsSign = 1;
CalcValue DmsDegrees, DmsMinutes, DmsSeconds;

namespace {

const QChar kDegreeMark(0x00B0);
const QChar kMinuteMark(0x2032);
const QChar kSecondMark(0x2033);

const QString kPackedSecondsPattern = QStringLiteral("00.000000000000000000000000");

const Decimal& RadiansPerDegree()
{
    static const Decimal d = Decimal::fromText(u"0.0174532925199432957692369077");
    return d;
}

Decimal Dec(int v)
{
    return Decimal::fromInt(v);
}

QString Failure(const char16_t* opening, const CalcValue& arg, const char16_t* closing)
{
    return QString::fromUtf16(opening) + ValueText(arg) + QString::fromUtf16(closing);
}

constexpr const char16_t* kZeroClosing = u" 数值超出计算范围！返回 [0] 值。";

CalcValue FailureZero()
{
    return CalcValue::int16(0);
}

// Whole part (toward zero) and fraction of a non-negative decimal.
Decimal WholePart(const Decimal& d)
{
    return d.truncated();
}

// Moves carries of 60 or more from `low` into `high`. The count of carried
// units is a 32-bit number whose multiple of 60 must fit in 32 bits too.
void CarrySixty(Decimal& low, Decimal& high)
{
    static const Decimal sixty = Dec(60);
    if (low < sixty)
        return;
    Decimal whole = WholePart(low / sixty);
    // A quotient rounded up to the next whole number at the decimal's last digit
    // would leave a negative remainder: take one carry fewer.
    if (whole * sixty > low)
        whole = whole - Dec(1);
    if (whole > Dec(INT_MAX / 60))
        throw NumberError(NumberError::Overflow, "carry count beyond 32 bits");
    low = low - sixty * whole;
    high = high + whole;
}

// The characters of `text` strictly between 1-based positions `from` and `to`.
QString Between(const QString& text, int from, int to)
{
    return text.mid(from, to - from - 1);
}

QString EmptyPartAsZero(const QString& part)
{
    if (part <= QStringLiteral(" "))
        return QStringLiteral("0");
    if (part == QStringLiteral("-"))
        return QStringLiteral("-0");
    return part;
}

// Splits the fraction of a decimal into minutes and seconds of a packed number.
void ParsePacked(const QString& text)
{
    Decimal value = Decimal::fromText(text);
    DmsSign = 1;
    if (value.isNegative()) {
        DmsSign = -1;
        value = value.abs();
    }
    const QString t = value.toText();
    const int point = t.indexOf(QLatin1Char('.'));
    if (point < 0) {
        DmsDegrees = value;
        DmsMinutes = Decimal();
        DmsSeconds = Decimal();
        return;
    }
    const QString before = t.left(point);
    DmsDegrees = Decimal::fromText(before.isEmpty() ? QStringLiteral("0") : before);
    QString f = t.mid(point + 1);
    if (f.size() < 6)
        f += QStringLiteral("000000");
    DmsMinutes = Decimal::fromText(f.left(2));
    const QString rest = f.mid(2);
    DmsSeconds = Decimal::fromText(rest.left(2) + QStringLiteral(".") + rest.mid(2));
}

// ParsePacked of a decimal's text, read from the digits the text would have
// (without trailing fraction zeros) in buffers on the stack.
void ParsePackedDecimal(const Decimal& packed)
{
    DmsSign = packed.isNegative() ? -1 : 1;
    char16_t t[64];
    const int n = packed.abs().writeText(t);
    int point = 0;
    while (point < n && t[point] != u'.')
        ++point;
    if (point == n) {
        DmsDegrees = Decimal::fromText(QStringView(t, n));
        DmsMinutes = Decimal();
        DmsSeconds = Decimal();
        return;
    }
    DmsDegrees = point == 0 ? Decimal() : Decimal::fromText(QStringView(t, point));
    char16_t f[72];
    int fl = 0;
    for (int i = point + 1; i < n; ++i)
        f[fl++] = t[i];
    if (fl < 6)
        for (int i = 0; i < 6; ++i)
            f[fl++] = u'0';
    DmsMinutes = Decimal::fromText(QStringView(f, 2));
    char16_t sec[72];
    sec[0] = f[2];
    sec[1] = f[3];
    sec[2] = u'.';
    int sl = 3;
    for (int i = 4; i < fl; ++i)
        sec[sl++] = f[i];
    DmsSeconds = Decimal::fromText(QStringView(sec, sl));
}

// Whether the decimal's text shows a point: a fraction digit that is not 0.
bool ShowsPoint(const Decimal& d)
{
    if (d.scale() == 0)
        return false;
    char16_t t[64];
    const int n = d.writeText(t);
    return std::find(t, t + n, u'.') != t + n;
}

// After the parts are read: fractions move down, degrees into minutes, then
// minutes into seconds, and carries of 60 move up.
void SettleDmsParts()
{
    Decimal d = DmsDegrees.toDecimal();
    Decimal m = DmsMinutes.toDecimal();
    Decimal s = DmsSeconds.toDecimal();
    static const Decimal sixty = Dec(60);
    if (ShowsPoint(d)) {
        const Decimal whole = WholePart(d);
        m = m + sixty * (d - whole);
        d = whole;
    }
    if (ShowsPoint(m)) {
        const Decimal whole = WholePart(m);
        s = s + sixty * (m - whole);
        m = whole;
    }
    CarrySixty(s, m);
    CarrySixty(m, d);
    DmsDegrees = d;
    DmsMinutes = m;
    DmsSeconds = s;
    CountDecimalOperation();
}

void ParseMarked(const QString& text, int degreePos, int minutePos, int secondPos)
{
    DmsSign = 1;
    if (minutePos < degreePos)
        minutePos = degreePos;
    if (secondPos < minutePos)
        secondPos = minutePos;

    QString degrees = degreePos > 0 ? TrimBlanks(text.left(degreePos - 1)) : QStringLiteral("0");
    QString minutes = degreePos < minutePos ? Between(text, degreePos, minutePos) : QStringLiteral("0");
    QString seconds = minutePos < secondPos ? Between(text, minutePos, secondPos) : QStringLiteral("0");
    degrees = EmptyPartAsZero(degrees);
    minutes = EmptyPartAsZero(minutes);
    seconds = EmptyPartAsZero(seconds);

    const QChar minus(u'-');
    if (degrees.startsWith(minus))
        DmsSign = -1;
    if (degreePos == 0 && minutes.startsWith(minus))
        DmsSign = -1;
    if (degreePos == 0 && minutePos == 0 && seconds.startsWith(minus))
        DmsSign = -1;

    DmsDegrees = Decimal::fromText(degrees).abs();
    DmsMinutes = Decimal::fromText(minutes).abs();
    DmsSeconds = Decimal::fromText(seconds).abs();
}

Decimal SecondsOf()
{
    return DmsSeconds.toDecimal();
}

} // namespace

bool DecDuFenMiao(const CalcValue& angle)
{
    const QString text = ValueText(angle);
    try {
        const int degreePos = static_cast<int>(text.indexOf(kDegreeMark)) + 1;
        const int minutePos = static_cast<int>(text.indexOf(kMinuteMark)) + 1;
        const int secondPos = static_cast<int>(text.indexOf(kSecondMark)) + 1;
        if (degreePos == 0 && minutePos == 0 && secondPos == 0)
            ParsePacked(text);
        else
            ParseMarked(text, degreePos, minutePos, secondPos);
        SettleDmsParts();
        return true;
    } catch (const NumberError&) {
        DmsSign = 1;
        DmsDegrees = Decimal();
        DmsMinutes = Decimal();
        DmsSeconds = Decimal();
        LogCalcError(QStringLiteral("  进行DecDuFenMiao[读取度分秒数据]运算时， ") + text
                     + QStringLiteral(" 数值超出计算范围！返回三个 [0] 值。"));
        return false;
    }
}

QString DecDmsNumberToText(const CalcValue& angle)
{
    try {
        QString pattern = DmsSecondsFormat;
        if (pattern < QStringLiteral("00."))
            pattern = QStringLiteral("00");
        DecDuFenMiao(ValueText(angle));

        Decimal d = DmsDegrees.toDecimal();
        Decimal m = DmsMinutes.toDecimal();
        Decimal s = Decimal::fromText(FormatNumber(CalcValue(SecondsOf()), pattern));
        static const Decimal sixty = Dec(60);
        if (s >= sixty) {
            s = s - sixty;
            m = m + Dec(1);
            if (m >= sixty) {
                m = m - sixty;
                d = d + Dec(1);
            }
        }
        QString result;
        if (DmsSign == -1)
            result += QLatin1Char('-');
        result += FormatNumber(CalcValue(d), u"0") + kDegreeMark + FormatNumber(CalcValue(m), u"00") + kMinuteMark
            + FormatNumber(CalcValue(s), pattern) + kSecondMark;
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[Dec度数to度型]运算时， ", angle, u" 数值超出计算范围！返回 [空] 值。"));
        return QString();
    }
}

CalcValue DecDmsTextToNumber(const CalcValue& angle)
{
    try {
        DecDuFenMiao(ValueText(angle));
        QString text;
        if (DmsSign == -1)
            text += QLatin1Char('-');
        text += DmsDegrees.toDecimal().toText() + QLatin1Char('.') + FormatNumber(DmsMinutes, u"00")
            + FormatNumber(DmsSeconds, kPackedSecondsPattern).remove(QLatin1Char('.'));
        const Decimal result = Decimal::fromText(text);
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[Dec度型to度数]运算时， ", angle, kZeroClosing));
        return FailureZero();
    }
}

namespace {

// Packed degrees to signed decimal degrees, without the failure handling.
Decimal PackedToDegrees(const Decimal& packed)
{
    // DecDuFenMiao of the decimal's text, read without the text; a failure
    // takes that way to say so in its words.
    try {
        ParsePackedDecimal(packed);
        SettleDmsParts();
    } catch (const NumberError&) {
        DecDuFenMiao(packed.toText());
    }
    static const Decimal sixty = Dec(60);
    Decimal d = DmsDegrees.toDecimal();
    Decimal m = DmsMinutes.toDecimal();
    Decimal s = DmsSeconds.toDecimal();
    if (s >= sixty) {
        s = s - sixty;
        m = m + Dec(1);
    }
    if (m >= sixty) {
        m = m - sixty;
        d = d + Dec(1);
    }
    m = m + s / sixty;
    d = d + m / sixty;
    if (DmsSign == -1)
        d = -d;
    return d;
}

// The packed number of whole degrees and the digits after the point
// (minutes, seconds, fraction of a second), with its sign.
Decimal PackedNumber(bool negative, const Decimal& whole, const QString& digitsAfterPoint)
{
    const Decimal magnitude = Decimal::fromText(FormatNumber(CalcValue(whole), u"0") + QLatin1Char('.') + digitsAfterPoint);
    return negative ? -magnitude : magnitude;
}

// The decimals of the seconds that a packed result of `whole` degrees carries:
// the significant digits a result is trusted to (15 for a double argument or
// after a double was used, else the decimal's 28) less two for the rounding of
// the operations before, less those of the whole degrees and the four of
// minutes and seconds; at most the 24 of the packing. (ResultSignificantDigits
// is 0 before the first ResetCalcState: 28 then.)
int PackedSecondsPlaces(const Decimal& whole, const CalcValue& argument)
{
    int digits = 28;
    if (argument.isDouble())
        digits = 15;
    else if (ResultSignificantDigits > 0)
        digits = std::min(ResultSignificantDigits, 28);
    digits -= 2;
    const QString w = whole.toText();
    if (w != QStringLiteral("0"))
        digits -= static_cast<int>(w.size());
    return std::clamp(digits - 4, 0, 24);
}

} // namespace

CalcValue DecDmsToDegrees(const CalcValue& packed)
{
    try {
        const Decimal result = PackedToDegrees(ArgumentDecimal(packed));
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[Dec度to梯度]运算时， ", packed, kZeroClosing));
        return FailureZero();
    }
}

CalcValue DecDegreesToDms(const CalcValue& degrees)
{
    try {
        Decimal x = ArgumentDecimal(degrees);
        const bool negative = x.isNegative();
        x = x.abs();
        const QString t = x.toText();
        const int point = static_cast<int>(t.indexOf(QLatin1Char('.')));
        if (point < 0) {
            CountDecimalOperation();
            return negative ? -x : x;
        }
        static const Decimal sixty = Dec(60);
        Decimal whole = WholePart(x);
        const Decimal f = Decimal::fromText(t.mid(point));
        const Decimal minutesExact = sixty * f;
        Decimal minutes = WholePart(minutesExact);
        Decimal seconds = sixty * (minutesExact - minutes);
        // Seconds a hair below 60 that round to 60 at the last digit the packed
        // result can carry (the noise of a double or of the decimal's last digit)
        // are a whole minute: 44.999999999999996 degrees is 45, never 44.5960.
        if (seconds < sixty && seconds.roundedAway(PackedSecondsPlaces(whole, degrees)) >= sixty)
            seconds = sixty;
        if (seconds >= sixty) {
            seconds = seconds - sixty;
            minutes = minutes + Dec(1);
        }
        if (minutes >= sixty) {
            minutes = minutes - sixty;
            whole = whole + Dec(1);
        }
        const Decimal result = PackedNumber(negative, whole,
            FormatNumber(CalcValue(minutes), u"00")
                + FormatNumber(CalcValue(seconds), kPackedSecondsPattern).remove(QLatin1Char('.')));
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[Dec梯度to度]运算时， ", degrees, kZeroClosing));
        return FailureZero();
    }
}

CalcValue DecTidyDms(const CalcValue& packed)
{
    try {
        Decimal x = ArgumentDecimal(packed);
        const bool negative = x.isNegative();
        x = x.abs();
        const QString t = x.toText();
        const int point = static_cast<int>(t.indexOf(QLatin1Char('.')));
        if (point < 0) {
            CountDecimalOperation();
            return negative ? -x : x;
        }
        Decimal whole = WholePart(x);
        QString tail = t.mid(point);
        if (tail.size() < 6)
            tail += QStringLiteral("000000");
        int minutes = tail.mid(1, 2).toInt();
        int seconds = tail.mid(3, 2).toInt();
        const QString rest = tail.mid(5, 24);
        if (seconds >= 60) {
            seconds -= 60;
            minutes += 1;
        }
        if (minutes >= 60) {
            minutes -= 60;
            whole = whole + Dec(1);
        }
        const Decimal result = PackedNumber(negative, whole,
            QStringLiteral("%1%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'))
                + rest);
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[Dec整理度分秒]运算时， ", packed, kZeroClosing));
        return FailureZero();
    }
}

namespace {

// A packed angle after rounding: when the rounding left 60 seconds or 60
// minutes, the value carried, of the same kind; any other value as it is.
CalcValue CarryRoundedDms(const CalcValue& rounded)
{
    try {
        const Decimal x = ArgumentDecimal(rounded).abs();
        const QString t = x.toText();
        const int point = static_cast<int>(t.indexOf(QLatin1Char('.')));
        if (point < 0)
            return rounded;
        const QString tail = (t.mid(point + 1) + QStringLiteral("0000")).left(4);
        if (tail.left(2).toInt() < 60 && tail.mid(2, 2).toInt() < 60)
            return rounded;
        const int errors = CalcErrorCount;
        const CalcValue carried = DecTidyDms(rounded);
        if (CalcErrorCount != errors)
            return rounded;
        return rounded.isDouble() ? CalcValue(carried.toDecimal().toDouble()) : carried;
    } catch (const NumberError&) {
        return rounded;
    }
}

// At 0 and 2 places the digit after the last one kept is tens of minutes or
// tens of seconds, so decimal rounding would take 30′ to 49′ (30″ to 49″) down.
// The angle is replaced by a number of the same kind (text, double or decimal)
// that has the kept digits and one more: 2 when the minutes (seconds) after
// them are below 30, 5 when they are exactly 30, 8 above; its decimal rounding
// is the nearest degree (minute), the rounding's own rule deciding an exact
// half. The comparison is made on the digits of the angle's decimal text, so
// it is exact. An angle that has no decimal (beyond the range) stays as it is.
CalcValue NearestUnitStandIn(const CalcValue& packed, int places)
{
    Decimal x;
    try {
        x = ArgumentDecimal(packed);
    } catch (const NumberError&) {
        return packed;
    }
    const QString t = x.abs().toText();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0)
        return packed;
    const QString fraction = t.mid(point + 1) + QStringLiteral("00");
    const int units = fraction.mid(places, 2).toInt(); // minutes or seconds after the kept digits
    const QString rest = fraction.mid(places + 2);
    const bool moreDigits = std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c != u'0'; });
    const QChar digit = units < 30 ? u'2' : (units == 30 && !moreDigits ? u'5' : u'8');
    QString standIn = (x.isNegative() ? QStringLiteral("-") : QString()) + t.left(point) + QLatin1Char('.')
        + fraction.left(places) + digit;
    if (packed.isText())
        return CalcValue(standIn);
    if (packed.isDouble())
        return CalcValue(standIn.toDouble());
    return CalcValue(Decimal::fromText(standIn));
}

} // namespace

namespace {

// A text is read once, as the core reads a number text (ToCalcNumber), so that
// every number of places rounds the same number; a text whose exponent
// overflows is left to the rounding, which says so in its own words.
CalcValue PackedNumberOf(const CalcValue& packed)
{
    if (!packed.isText())
        return packed;
    try {
        DoubleReading(packed);
    } catch (const std::exception&) {
        return packed;
    }
    return ToCalcNumber(packed);
}

} // namespace

CalcValue RoundPackedAngle(const CalcValue& packed, int places, DecimalsRounding round)
{
    const CalcValue number = PackedNumberOf(packed);
    if (places == 0 || places == 2)
        return CarryRoundedDms(round(NearestUnitStandIn(number, places), places));
    return CarryRoundedDms(round(number, places));
}

CalcValue RoundPackedAngle(const CalcValue& packed, int places)
{
    return RoundPackedAngle(packed, places, &RoundToDecimals);
}

QString FormatPackedAngle(const CalcValue& packed, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    const DecimalsRounding asPattern = [](const CalcValue& v, int n) { return CalcValue(v.toDecimal().roundedAway(n)); };
    return FormatNumber(RoundPackedAngle(packed, places, asPattern), pattern);
}

CalcValue DecDmsToRadians(const CalcValue& packed)
{
    try {
        const Decimal x = ArgumentDecimal(packed);
        const Decimal result = DecDmsToDegrees(x).toDecimal() * RadiansPerDegree();
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[Dec度to弧度]运算时， ", packed, kZeroClosing));
        return FailureZero();
    }
}

CalcValue DecDegreesToRadians(const CalcValue& degrees)
{
    try {
        const Decimal result = RadiansPerDegree() * ArgumentDecimal(degrees);
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[Dec梯度to弧度]运算时， ", degrees, kZeroClosing));
        return FailureZero();
    }
}

CalcValue DecAngleToRadians(const CalcValue& angle)
{
    try {
        const Decimal x = ArgumentDecimal(angle);
        Decimal result;
        switch (AngleUnit) {
        case 60:
            result = DecDmsToDegrees(x).toDecimal() * RadiansPerDegree();
            break;
        case 100:
            result = x * RadiansPerDegree();
            break;
        case 400:
            result = RadiansPerDegree() * (Decimal::fromText(u"0.9") * x);
            break;
        default:
            result = x;
            break;
        }
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(Failure(u"  进行[dec四角度转弧度]运算时， ", angle, kZeroClosing));
        return FailureZero();
    }
}

int ExactRightAngles(const CalcValue& angle)
{
    if (AngleUnit != 60 && AngleUnit != 100 && AngleUnit != 400)
        return -1;
    try {
        const Decimal x = ArgumentDecimal(angle);
        // Most angles lie well away from every right angle: the double of the
        // number tells so without the decimal conversion and division. A packed
        // angle's degrees differ from the number by less than 2 (".9999" is
        // 1.69°), and the double is off by far less than the margin wherever
        // it can still tell one right angle from the next.
        const double typed = std::fabs(x.toDouble());
        const double step = AngleUnit == 400 ? 100.0 : 90.0;
        const double off = std::fmod(typed, step);
        const double margin = (AngleUnit == 60 ? 2.0 : 0.0) + 1e-9 * std::max(1.0, typed);
        if (off > margin && step - off > margin)
            return -1;
        const Decimal units = AngleUnit == 60 ? PackedToDegrees(x) : x;
        const Decimal right = Dec(AngleUnit == 400 ? 100 : 90);
        const Decimal quarters = (units / right).truncated();
        if (!(units - quarters * right).isZero())
            return -1;
        const Decimal four = Dec(4);
        int k = (quarters - (quarters / four).truncated() * four).toInt32();
        return k < 0 ? k + 4 : k;
    } catch (const NumberError&) {
        return -1;
    }
}

} // namespace qy
