#include "core/numbers.h"

#include <optional>

#include "platform/text.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <exception>

#include "core/engine.h"

// Calculation numbers. A value travels as text and is computed as the 28-digit
// decimal where that keeps at least the digits a double would, else as a double
// (ToCalcNumber). Every routine here catches the number layer's errors, logs one
// message and returns its documented fallback value.

namespace qy {

namespace {

using u128 = unsigned __int128;

// The decimal's 96-bit magnitude.
u128 Mantissa(const Decimal& d)
{
    return (u128(d.hi()) << 64) | (u128(d.mid()) << 32) | u128(d.lo());
}

// v mod 10 from its two 64-bit halves (2^64 leaves 6), without a 128-bit division.
int LastDigit(u128 v)
{
    return int((static_cast<std::uint64_t>(v >> 64) % 10 * 6 + static_cast<std::uint64_t>(v) % 10) % 10);
}

// Range in which a double reading may be taken as a decimal: the doubles nearest
// to 1E-28 and to 7.92281625142642E+28 (a little below 2^96).
constexpr double kDecimalMin = 1E-28;
constexpr double kDecimalMax = 7.92281625142642E+28;

bool IsBlankText(const QString& t)
{
    // "Sorts before a single blank": empty, or a first character below U+0020.
    return t.isEmpty() || t.at(0).unicode() < u' ';
}

bool IsNonZeroDigit(QChar c) { return c.unicode() >= u'1' && c.unicode() <= u'9'; }

// The walk of CountSignificantDigits (onlySignificant) and CountDigits.
int CountDigitWalk(const QString& t, bool onlySignificant)
{
    int n = 0;
    for (QChar c : t) {
        if (IsNonZeroDigit(c))
            ++n;
        else if (c == u'0') {
            if (!onlySignificant || n > 0)
                ++n;
        } else if (c != u' ' && c != u'.' && c != u'+' && c != u'-')
            break;
    }
    return n;
}

// Counts character `ch` in the upper-cased text before its first "E".
int CountBeforeExponent(const QString& t, char16_t ch)
{
    int n = 0;
    for (QChar c : t) {
        const QChar u = c.toUpper();
        if (u == u'E')
            break;
        if (u == ch)
            ++n;
    }
    return n;
}

// True for a text of sign, blanks, digits and points only, with at most 28
// digits: its decimal reading, when there is one, is exact.
bool IsShortPlainNumber(const QString& t)
{
    int digits = 0;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            ++digits;
        else if (u != u'.' && u != u'-' && u != u'+' && u != u' ')
            return false;
    }
    return digits <= 28;
}

// A number text of an optional sign and digits with at most one point (no
// blanks, no exponent), as ToCalcNumber's quick path reads it: how many digits it
// has, whether all are zero, and the power of ten of its first non-zero digit.
struct PlainNumber {
    int digits = 0;
    bool zero = true;
    int place = 0;
};

bool ScanPlainNumber(QStringView t, PlainNumber& n)
{
    const qsizetype size = t.size();
    const QChar* s = t.constData();
    qsizetype i = 0;
    if (size > 0 && (s[0] == u'-' || s[0] == u'+'))
        ++i;
    int integerDigits = 0, fractionDigits = 0, firstInteger = -1, firstFraction = -1;
    bool point = false;
    for (; i < size; ++i) {
        const char16_t u = s[i].unicode();
        if (u >= u'0' && u <= u'9') {
            if (point) {
                if (firstFraction < 0 && firstInteger < 0 && u != u'0')
                    firstFraction = fractionDigits;
                ++fractionDigits;
            } else {
                if (firstInteger < 0 && u != u'0')
                    firstInteger = integerDigits;
                ++integerDigits;
            }
        } else if (u == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    n.digits = integerDigits + fractionDigits;
    n.zero = firstInteger < 0 && firstFraction < 0;
    n.place = firstInteger >= 0 ? integerDigits - 1 - firstInteger : -(firstFraction + 1);
    return n.digits > 0;
}

// The significant digits of a decimal's text, CountDigitWalk(d.toText(), true),
// counted on its parts: the mantissa's digits less the trailing zeros of the
// fraction, which the text does not show.
int DecimalSignificantDigits(const Decimal& d)
{
    const u128 m = Mantissa(d);
    if (m == 0)
        return 0;
    constexpr std::uint64_t kTen19 = 10000000000000000000ULL;
    const std::uint64_t high = static_cast<std::uint64_t>(m / kTen19); // below 1E10
    const std::uint64_t low = static_cast<std::uint64_t>(m % kTen19);
    auto digitsOf = [](std::uint64_t v) {
        int n = 0;
        for (; v != 0; v /= 10)
            ++n;
        return n;
    };
    const int digits = high != 0 ? 19 + digitsOf(high) : digitsOf(low);
    int zeros = 0;
    const int scale = d.scale();
    if (low == 0) {
        zeros = 19;
        for (std::uint64_t v = high; v % 10 == 0; v /= 10) // high != 0 here
            ++zeros;
    } else {
        for (std::uint64_t v = low; v % 10 == 0; v /= 10)
            ++zeros;
    }
    return digits - std::min(zeros, scale);
}

// Whether a decimal lies below 79228162514264000000000000000 in size, so that
// its double reading lies below the top of the decimal range. Every decimal with
// decimals does (the largest is about 7.9E27); a whole one is compared on its
// magnitude.
bool IsBelowDecimalTop(const Decimal& d)
{
    if (d.scale() > 0)
        return true;
    constexpr u128 kNearTop = u128(79228162514264ULL) * 1000000000000000ULL;
    return Mantissa(d) < kNearTop;
}

CalcValue DoubleFallback(double x)
{
    MarkDoubleUsed();
    return CalcValue(x);
}

} // namespace

QString ValueText(const CalcValue& value)
{
    return TrimBlanks(value.toText());
}

bool ToCalcNumberKeeps(const CalcValue& value)
{
    return HighPrecision == -1 && value.isDecimal() && IsBelowDecimalTop(value.decimal());
}

bool ShowsExponent(const CalcValue& value)
{
    switch (value.kind()) {
    case CalcValue::Kind::Empty:
    case CalcValue::Kind::Int16:
    case CalcValue::Kind::Int32:
    case CalcValue::Kind::Decimal: // a decimal's text never has an exponent
        return false;
    default:
        return value.toText().contains(u'E', Qt::CaseInsensitive);
    }
}

Decimal DecimalReading(const CalcValue& value)
{
    switch (value.kind()) {
    case CalcValue::Kind::Empty:
        return Decimal();
    case CalcValue::Kind::Decimal:
        return value.decimal();
    case CalcValue::Kind::Text:
        return Decimal::fromText(value.text());
    default:
        return value.toDecimal();
    }
}

double DoubleReading(const CalcValue& value)
{
    return LeadingNumber(ValueText(value));
}

CalcValue ToCalcNumber(const CalcValue& value)
{
    bool isDecimalReading = false;
    return ToCalcNumber(value, isDecimalReading);
}

CalcValue ToCalcNumber(const CalcValue& value, bool& isDecimalReading)
{
    isDecimalReading = false;
    // A decimal below the top of the range is its own result: its double reading
    // lies in the range, and a double never keeps more digits than an exact
    // decimal. Only decimals within about 2E14 of the largest take the long way.
    if (ToCalcNumberKeeps(value)) {
        isDecimalReading = true;
        return value;
    }
    // The common case of the evaluator: a plain number text ("-12.5") whose double
    // reading certainly lies in the decimal range: zero, at most 28 digits (below
    // 1E28 and, when not zero, at or above 1E-28), or a first significant digit
    // between 1E-27 and 1E27. The steps are those of the general path below, with
    // the double reading taken only where the digit comparison needs it.
    PlainNumber plain;
    if (HighPrecision == -1 && value.isText() && ScanPlainNumber(value.text(), plain)
        && (plain.zero || plain.digits <= 28 || (plain.place >= -27 && plain.place <= 27))) {
        const QString& t = value.text();
        try {
            const Decimal d = Decimal::fromText(t);
            if (plain.digits > 28) {
                const int b = DecimalSignificantDigits(d);
                if (b < 15) {
                    const double x = LeadingNumber(t);
                    if (CountDigitWalk(DoubleToText(x), true) > b)
                        return CalcValue(x);
                }
            }
            isDecimalReading = true;
            return CalcValue(d);
        } catch (const std::exception&) {
            // not expected; the general path below decides
        }
    }
    QString t;
    double x = 0;
    try {
        t = ValueText(value);
        if (IsBlankText(t))
            return CalcValue(Decimal());
        x = LeadingNumber(t);
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("  进行[数转数]运算时， ") + t
                     + QStringLiteral(" 数值超出计算范围！返回数值用[1]表示。"));
        return CalcValue(Decimal::fromInt(1));
    }
    if (HighPrecision != -1)
        return DoubleFallback(x);
    const bool inRange = x == 0 || (x >= kDecimalMin && x < kDecimalMax)
                         || (x <= -kDecimalMin && x > -kDecimalMax);
    if (!inRange)
        return DoubleFallback(x);
    try {
        // Read from the argument itself, so "007" is 7 and ".5" keeps every digit.
        const Decimal d = value.isText() ? Decimal::fromText(t) : DecimalReading(value);
        // The double can only keep more significant digits than the decimal when
        // the decimal reading rounded digits away: never for a plain text of at
        // most 28 digits, and never when the decimal has 15 digits or more.
        if (!(value.isText() && IsShortPlainNumber(t)) && !value.isDecimal()) {
            const int b = DecimalSignificantDigits(d);
            if (b < 15 && CountDigitWalk(DoubleToText(x), true) > b)
                return CalcValue(x); // the double keeps more digits; the trust stays
        }
        isDecimalReading = value.isText() || value.isDecimal() || value.isEmpty();
        return CalcValue(d);
    } catch (const std::exception&) {
        return DoubleFallback(x);
    }
}

bool TextDropsTrailingZeros(const Decimal& d)
{
    return d.scale() > 0 && LastDigit(Mantissa(d)) == 0;
}

CalcValue ToCalcNumberOfText(const CalcValue& value)
{
    if (!ToCalcNumberKeeps(value))
        return ToCalcNumber(CalcValue(ValueText(value)));
    // The text of a decimal below the top has at most 29 digits and no exponent.
    // ToCalcNumber reads it as its exact decimal reading: either on the quick path
    // or, for 29 digits, on the long one, where the double keeps no more digits
    // (a decimal of fewer than 15 digits shows them all in the double's text).
    const Decimal& d = value.decimal();
    u128 m = Mantissa(d);
    int scale = d.scale();
    while (scale > 0 && LastDigit(m) == 0) {
        m /= 10;
        --scale;
    }
    return Decimal::fromParts(static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32),
                              static_cast<std::uint32_t>(m >> 64), scale, d.isNegative());
}

std::optional<Decimal> PlainDecimalReading(QStringView text)
{
    PlainNumber plain;
    if (HighPrecision != -1 || !ScanPlainNumber(text, plain) || plain.digits > 28)
        return std::nullopt;
    try {
        return Decimal::fromText(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Decimal> OwnDecimalReading(QStringView text)
{
    if (HighPrecision != -1)
        return std::nullopt;
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    const bool negative = n > 0 && s[0] == u'-';
    qsizetype i = negative ? 1 : 0;
    const qsizetype first = i;
    u128 m = 0;
    int digits = 0;
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    for (; i < n && isDigit(s[i]) && digits <= 28; ++i, ++digits)
        m = m * 10 + static_cast<unsigned>(s[i] - u'0');
    const qsizetype whole = i - first;
    if (whole == 0 || (whole > 1 && s[first] == u'0'))
        return std::nullopt; // no whole part, or a leading zero
    int scale = 0;
    if (i < n) {
        if (s[i] != u'.')
            return std::nullopt;
        const qsizetype point = i++;
        for (; i < n && isDigit(s[i]) && digits <= 28; ++i, ++digits, ++scale)
            m = m * 10 + static_cast<unsigned>(s[i] - u'0');
        if (i < n || i == point + 1 || s[i - 1] == u'0')
            return std::nullopt; // something else, no fraction digit, or a trailing zero
    }
    if (digits > 28 || (m == 0 && (negative || n != 1)))
        return std::nullopt; // too long, or a zero other than "0"
    return Decimal::fromParts(static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32),
                              static_cast<std::uint32_t>(m >> 64), scale, negative);
}

bool IsOwnDecimalText(QStringView text)
{
    return OwnDecimalReading(text).has_value();
}

CalcValue DigitsADoubleCarries(const CalcValue& value)
{
    if (!value.isDecimal())
        return value;
    try {
        return Decimal::fromDouble(value.decimal().toDouble());
    } catch (const NumberError&) {
        return value; // rounded up beyond the decimal's top: no fewer digits to show
    }
}

int FifteenthDigitPlace(const Decimal& d)
{
    char digits[40];
    return 15 - d.magnitudeDigits(digits) + d.scale(); // value = digits / 10^scale
}

int CountSignificantDigits(const CalcValue& value)
{
    QString t;
    try {
        t = ValueText(value);
        return CountDigitWalk(t, true);
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[判断数的有效字符长度]运算时， ") + t + QStringLiteral(" 出现错误！"));
        return -1;
    }
}

int CountDigits(const CalcValue& value)
{
    QString t;
    try {
        t = ValueText(value);
        return CountDigitWalk(t, false);
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[判断数的有效019字符长度]运算时， ") + t + QStringLiteral(" 出现错误！"));
        return -1;
    }
}

QString TruncateSignificant(const CalcValue& value, short digits)
{
    QString t;
    try {
        t = ValueText(value);
        qsizetype cut = -1;
        for (qsizetype i = t.size() - 1; i >= 0; --i)
            if (t.at(i) == u'E' || t.at(i) == u'e') {
                cut = i;
                break;
            }
        QString mantissa = cut < 0 ? t : t.left(cut);
        const QString tail = cut < 0 ? QString() : t.mid(cut);
        int points = 0, significant = 0;
        for (qsizetype i = 0; i < mantissa.size(); ++i) {
            const QChar c = mantissa.at(i);
            if (c == u'.')
                ++points;
            if (IsNonZeroDigit(c) || (c == u'0' && significant > 0))
                ++significant;
            // The integer part is never cut: a cut waits for the point.
            if (significant >= digits && points > 0) {
                mantissa.truncate(i + 1);
                break;
            }
        }
        return mantissa + tail;
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[取有效长度]运算时，") + t + QStringLiteral("数值超出计算范围！返回数值 -1。"));
        return QStringLiteral("-1");
    }
}

int CountMinusSigns(const CalcValue& value)
{
    QString t;
    try {
        t = ValueText(value);
        return CountBeforeExponent(t, u'-');
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[减号数]运算时， ") + t + QStringLiteral(" 出现错误！"));
        return -1;
    }
}

int CountPoints(const CalcValue& value)
{
    QString t;
    try {
        t = ValueText(value);
        return CountBeforeExponent(t, u'.');
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[点号数]运算时， ") + t + QStringLiteral(" 出现错误！"));
        return -1;
    }
}

int ExponentPosition(const CalcValue& value)
{
    QString t;
    try {
        t = ValueText(value);
        return int(t.indexOf(u'E', 0, Qt::CaseInsensitive)) + 1;
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[E位置]运算时，") + t + QStringLiteral(" 数值超出范围！返回数值用 -1 表示。"));
        return -1;
    }
}

QString IntegerPartText(const CalcValue& value)
{
    try {
        const CalcValue n = ToCalcNumber(value);
        const QString t = ValueText(n);
        if (ShowsExponent(n)) {
            // A double with an exponent: large ones are whole already, tiny ones are 0.
            const double v = n.toDouble();
            if (v > 10000 || v < -10000)
                return t;
            return v > 0 ? QStringLiteral("0") : QStringLiteral("-0");
        }
        const qsizetype point = t.indexOf(u'.');
        QString p = point < 0 ? t : t.left(point);
        if (p.isEmpty())
            p = QStringLiteral("0");
        else if (p == u"-")
            p = QStringLiteral("-0");
        return TrimBlanks(p);
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[取数值的整数部分]运算时，") + ValueText(value)
                     + QStringLiteral("数值超出计算范围！返回数值 1 。"));
        return QStringLiteral("1");
    }
}

QString FractionPartText(const CalcValue& value)
{
    try {
        const CalcValue n = ToCalcNumber(value);
        const QString t = ValueText(n);
        if (ShowsExponent(n)) {
            const double v = n.toDouble();
            if (v > 10000 || v < -10000)
                return QStringLiteral("0");
            return t; // a tiny double keeps its whole text ("1E-30")
        }
        const qsizetype point = t.lastIndexOf(u'.');
        if (point < 0 || point == t.size() - 1)
            return QStringLiteral("0");
        return t.mid(point + 1);
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[取数值的小数部分]运算时，") + ValueText(value)
                     + QStringLiteral("数值超出计算范围！返回数值 1 。"));
        return QStringLiteral("1");
    }
}

QString UnsignedNumberText(const CalcValue& value)
{
    QString t = ValueText(value);
    if (t.isEmpty() || t == u"-" || t == u"-." || t == u".")
        return QStringLiteral("0");
    if (t.size() > 1) {
        t.replace(QStringLiteral("--"), QStringLiteral("-"));
        t.replace(QStringLiteral("--"), QStringLiteral("-"));
        if (t.startsWith(u'-'))
            t.remove(0, 1);
    }
    return t;
}

double AddDoublesExact(double a, double b)
{
    try {
        // The decimal sum avoids the binary rounding of a + b (0.1 + 0.2 is 0.3),
        // but only while both terms fit the decimal with all their digits; a term
        // that the decimal would shorten or drop (below about 1E-14) is added as a
        // plain double instead, so small values still add up.
        const Decimal da = Decimal::fromDouble(a);
        const Decimal db = Decimal::fromDouble(b);
        auto carries = [](double v, const Decimal& d) {
            return CountDigitWalk(d.toText(), true) >= CountDigitWalk(DoubleToText(v), true);
        };
        if (carries(a, da) && carries(b, db)) {
            const double s = LeadingNumber((da + db).toText());
            MarkDoubleUsed();
            return s;
        }
    } catch (const std::exception&) {
    }
    try {
        const double s = CheckedAdd(a, b);
        MarkDoubleUsed();
        return s;
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[Double两数和]运算时，[") + DoubleToText(a) + QStringLiteral(" + ")
                     + DoubleToText(b) + QStringLiteral("]出现错误！"));
        return 1;
    }
}

void LoadArrayFromList(const QString& listText, std::vector<CalcValue>& array, int& count, QString& text)
{
    QString t = TrimBlanks(listText);
    if (!t.endsWith(QLatin1Char(',')))
        t += QLatin1Char(',');
    const QStringList pieces = t.split(QLatin1Char(','));
    const int n = int(pieces.size()) - 1; // the empty piece after the last comma
    std::vector<CalcValue> items(size_t(n) + 1, CalcValue(Decimal()));
    for (int i = 1; i <= n; ++i)
        items[size_t(i)] = ToCalcNumber(CalcValue(pieces[i - 1]));
    array = std::move(items);
    text = t;
    count = n;
}

} // namespace qy
