#include "core/typedreading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/engine.h"
#include "platform/decimal.h"
#include "platform/doubles.h"

namespace qy {

namespace {

// What a typed character stands for in a number or an angle text.
enum class Kind : unsigned char { Digit, Point, Minus, Plus, Exponent, Comma, Blank, Degree, Minute, Second, Colon, Other };

struct Char {
    Kind kind;
    char ascii; // the digit for Kind::Digit
};

Char Classify(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return {Kind::Digit, char(c)};
    if (c >= 0xFF10 && c <= 0xFF19)
        return {Kind::Digit, char(u'0' + (c - 0xFF10))};
    switch (c) {
    case u'.': case 0xFF0E: case 0x3002: case 0xFE52: case 0x00B7:
        return {Kind::Point, '.'};
    case u'-': case 0xFF0D: case 0xFE63: case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2015: case 0x2212:
        return {Kind::Minus, '-'};
    case u'+': case 0xFF0B: case 0xFE62:
        return {Kind::Plus, '+'};
    case u'E': case u'e': case 0xFF25: case 0xFF45:
        return {Kind::Exponent, 'E'};
    case u',': case 0xFF0C: case 0xFE50:
        return {Kind::Comma, ','};
    case u' ': case u'\t': case u'\r': case u'\n': case 0x3000: case 0x00A0:
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005: // en, em and other spaces
    case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A:               // thin and hair spaces
    case 0x202F: case 0x205F:                                                     // narrow no-break, medium space
        return {Kind::Blank, ' '};
    case 0x00B0: case 0x00BA: case 0x02DA: case 0x5EA6: // ° º ˚ 度
        return {Kind::Degree, 0};
    case 0x2032: case u'\'': case 0x2019: case 0x2018: case 0xFF07: case 0x5206: // ′ ' ’ ‘ ＇ 分
        return {Kind::Minute, 0};
    case 0x2033: case u'"': case 0x201D: case 0x201C: case 0xFF02: case 0x79D2: // ″ " ” “ ＂ 秒
        return {Kind::Second, 0};
    case u':': case 0xFF1A: case 0xFE30: case 0xFE55:
        return {Kind::Colon, 0};
    default:
        return {Kind::Other, 0};
    }
}

[[gnu::always_inline]] inline bool IsBlank(char16_t c)
{
    // Most characters looked at are ASCII above the blank, which need no table.
    if (c > u' ')
        return c >= 0x80 && Classify(c).kind == Kind::Blank;
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

[[gnu::always_inline]] inline QStringView Trimmed(QStringView t)
{
    const char16_t* const s = t.utf16();
    qsizetype b = 0, e = t.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return QStringView(s + b, e - b);
}

// The digits of a number as a scan meets them: the first 19 significant
// digits as an integer and the count of significant digits (from the first
// non-zero one, held at 100000000).
struct DigitRun {
    std::uint64_t mantissa = 0;
    int significant = 0;

    void add(char digit)
    {
        const unsigned d = static_cast<unsigned>(digit - '0');
        if (significant > 0 || d != 0) {
            if (significant < 19)
                mantissa = mantissa * 10 + d;
            if (significant < 100000000)
                ++significant;
        }
    }
};

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to mantissa × 10^power when both factors are exact doubles,
// so that one multiplication or division rounds it correctly: at most 2^53 and
// a power of ten within ±22. False otherwise.
[[gnu::always_inline]] inline bool ExactProduct(std::uint64_t mantissa, int significant, int power, bool negative,
                                                double& value)
{
    if (significant > 19 || mantissa > (std::uint64_t(1) << 53) || power < -22 || power > 22)
        return false;
    const double m = static_cast<double>(mantissa);
    const double v = power >= 0 ? m * kPowersOfTen[power] : m / kPowersOfTen[-power];
    value = negative ? -v : v;
    return true;
}

// The double of a number's plain ASCII text and its digits; false for a value
// beyond the double range (a value below the smallest double reads as 0). No
// conversion here depends on the process locale.
bool PlainToDouble(const char* first, const char* last, const DigitRun& digits, int power, bool negative,
                   double& value)
{
    if (ExactProduct(digits.mantissa, digits.significant, power, negative, value))
        return true;
    return AsciiNumberToDouble(first, last, value);
}

using u128 = unsigned __int128;
constexpr u128 kMax96 = (u128(1) << 96) - 1;
// The limits of the decimal's range as the core's ToCalcNumber takes them.
constexpr double kDecimalMin = 1E-28;
constexpr double kDecimalMax = 7.92281625142642E+28;

Decimal DecimalOfMagnitude(u128 m, int scale, bool negative)
{
    return Decimal::fromParts(static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32),
                              static_cast<std::uint32_t>(m >> 64), scale, negative);
}

} // namespace

// Scans a trimmed text with the number grammar, writing its plain form and
// collecting its digits, from which the value is worked out.
struct NumberScan {
    [[gnu::always_inline]] static inline bool Scan(QStringView t, NumberReading& r)
    {
        // Every character typed gives at most one of the plain form.
        if (t.size() < NumberReading::kBuffer)
            return ScanInto(t, r, r.buffer_);
        return ScanLong(t, r);
    }

    // NumberReading::number of a reading that reads.
    [[gnu::always_inline]] static inline CalcValue Number(const NumberReading& r)
    {
        // The common number: at most 19 digits, none beyond the 28th decimal,
        // so an exact decimal in the decimal's range.
        if (r.significant_ <= 19 && r.power_ <= 0 && r.power_ >= -28)
            return CalcValue(r.significant_ == 0 ? Decimal() : DecimalOfMagnitude(r.mantissa_, -r.power_, r.shape.negative));
        return UncommonNumber(r);
    }
    static CalcValue UncommonNumber(const NumberReading& r);

private:
    [[gnu::noinline]] static bool ScanLong(QStringView t, NumberReading& r)
    {
        std::string longText(std::size_t(t.size()), '\0');
        return ScanInto(t, r, longText.data());
    }

    // The scan, writing the plain form into `out`, which has room for every
    // character of the text: r.buffer_ itself, or a longer text kept in
    // r.longPlain_ when the number reads.
    [[gnu::always_inline]] static inline bool ScanInto(QStringView t, NumberReading& r, char* const out)
    {
        const qsizetype len = t.size();
        const char16_t* const s = t.utf16();
        int n = 0;
        qsizetype i = 0;
        bool negative = false;
        // The text is its decimal's own text while it is plain ASCII: no "+",
        // no zero in front of a digit, no point without digits on both sides,
        // no zero at the end of a fraction, no exponent.
        bool ownText = true;
        if (len > 0 && !(s[0] >= u'0' && s[0] <= u'9')) {
            const Kind k = s[0] == u'-' ? Kind::Minus : Classify(s[0]).kind;
            if (k == Kind::Minus || k == Kind::Plus) {
                negative = k == Kind::Minus;
                ownText = s[0] == u'-';
                if (negative)
                    out[n++] = '-';
                ++i;
            }
        }
        // The digits from s[i] on, half-width or full-width, into the plain
        // form; the first 19 significant ones into the mantissa (below 10^18
        // it holds fewer than 19, and zeros in front add nothing to it). A
        // full-width digit makes the text another than its decimal's own.
        constexpr std::uint64_t kNineteenDigits = 1000000000000000000ULL;
        std::uint64_t mantissa = 0;
        const auto digitRun = [s, len, out, &mantissa](qsizetype k, int& written,
                                                       bool& own) __attribute__((always_inline)) {
            std::uint64_t m = mantissa;
            // Each character gives one of the plain form: the digit from s[k] goes to at[k].
            char* const at = out + (written - k);
            const qsizetype from = k;
            for (; k < len; ++k) {
                unsigned d = static_cast<unsigned>(s[k] - u'0');
                if (d > 9) {
                    if (s[k] < 0x80)
                        break;
                    const Char f = Classify(s[k]);
                    if (f.kind != Kind::Digit)
                        break;
                    own = false;
                    d = static_cast<unsigned>(f.ascii - '0');
                }
                at[k] = static_cast<char>('0' + d);
                if (m < kNineteenDigits)
                    m = m * 10 + d;
            }
            mantissa = m;
            written += static_cast<int>(k - from);
            return k;
        };
        const qsizetype firstDigit = i;
        i = digitRun(i, n, ownText);
        const qsizetype integerEnd = i;
        bool point = false;
        qsizetype fractionStart = i;
        if (i < len && (s[i] == u'.' || (s[i] >= 0x80 && Classify(s[i]).kind == Kind::Point))) {
            point = true;
            ownText = ownText && s[i] == u'.';
            out[n++] = '.';
            fractionStart = ++i;
            i = digitRun(i, n, ownText);
        }
        constexpr qsizetype kHeld = 100000000;
        const int integerDigits = int(std::min(integerEnd - firstDigit, kHeld));
        const int decimals = int(std::min(i - fractionStart, kHeld));
        if (integerDigits + decimals == 0)
            return false;
        // The significant digits: all but the zeros in front of the first
        // other digit, the plain form's first characters.
        qsizetype significant = (integerEnd - firstDigit) + (i - fractionStart);
        if (mantissa == 0) {
            significant = 0;
        } else if (const char* p = out + (negative ? 1 : 0); *p == '0' || *p == '.') {
            for (; *p == '0' || *p == '.'; ++p)
                significant -= *p == '0';
        }
        significant = std::min(significant, kHeld);
        int exponent = 0;
        bool hasExponent = false;
        if (i < len) {
            if (Classify(s[i]).kind != Kind::Exponent)
                return false;
            hasExponent = true;
            ownText = false;
            out[n++] = 'e';
            ++i;
            bool negativeExponent = false;
            if (i < len) {
                const Kind k = Classify(s[i]).kind;
                if (k == Kind::Minus || k == Kind::Plus) {
                    negativeExponent = k == Kind::Minus;
                    out[n++] = negativeExponent ? '-' : '+';
                    ++i;
                }
            }
            if (i == len)
                return false;
            for (; i < len; ++i) {
                const Char c = Classify(s[i]);
                if (c.kind != Kind::Digit)
                    return false;
                out[n++] = c.ascii;
                if (exponent < 100000000)
                    exponent = exponent * 10 + (c.ascii - '0');
            }
            if (negativeExponent)
                exponent = -exponent;
        }
        if (ownText) {
            const bool leadingZero = integerDigits > 1 && s[firstDigit] == u'0';
            const bool bareZero = significant == 0 && (negative || point);
            ownText = integerDigits > 0 && !leadingZero && !bareZero
                      && (!point || (decimals > 0 && s[len - 1] != u'0')) && significant <= 28 && decimals <= 28;
        }
        r.shape = NumberShape{negative, hasExponent, integerDigits, decimals};
        r.ownText_ = ownText;
        r.mantissa_ = mantissa;
        r.significant_ = int(significant);
        r.power_ = exponent - decimals;
        double v = 0.0;
        // The common number is one exact product; any other is read from its plain text.
        if (!ExactProduct(mantissa, r.significant_, r.power_, negative, v) && !AsciiNumberToDouble(out, out + n, v)) {
            r.fault = TypedFault::BeyondRange;
            return true;
        }
        r.value = v;
        r.fault = TypedFault::None;
        if (out == r.buffer_) {
            r.length_ = static_cast<unsigned char>(n);
        } else {
            r.longPlain_ = QString::fromLatin1(out, n);
            r.length_ = 0;
        }
        return true;
    }
};

namespace {

// Why a text that the grammar refused is no number: blanks or commas between
// pieces that each read tell the user more than "no number".
TypedFault RefusalKind(QStringView t)
{
    bool blank = false, comma = false, allPiecesRead = true;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        const Kind k = i < t.size() ? Classify(t[i].unicode()).kind : Kind::Blank;
        if (k != Kind::Blank && k != Kind::Comma)
            continue;
        if (i < t.size()) {
            blank = blank || k == Kind::Blank;
            comma = comma || k == Kind::Comma;
        }
        const QStringView piece = t.mid(start, i - start);
        if (!piece.isEmpty()) {
            NumberReading r;
            if (!NumberScan::Scan(piece, r) || r.fault != TypedFault::None)
                allPiecesRead = false;
        }
        start = i + 1;
    }
    const auto endsWithComma = [&](qsizetype i) { return Classify(t[i].unicode()).kind == Kind::Comma; };
    if (!allPiecesRead || (!blank && !comma) || endsWithComma(0) || endsWithComma(t.size() - 1))
        return TypedFault::NotNumber;
    return comma ? TypedFault::CommaInside : TypedFault::BlankInside;
}

} // namespace

QString NumberReading::plain() const
{
    if (fault != TypedFault::None)
        return {};
    if (length_ == 0)
        return longPlain_;
    return QString::fromLatin1(buffer_, length_);
}

namespace {

// The significant digits of a decimal's text: leading zeros not counted,
// trailing zeros of the integer part counted.
int DecimalTextDigits(const Decimal& d)
{
    if (d.isZero())
        return 0;
    char digits[40];
    const int n = d.magnitudeDigits(digits);
    int zeros = 0;
    while (zeros < n && digits[n - 1 - zeros] == '0')
        ++zeros;
    return n - std::min(zeros, d.scale());
}

// The significant digits of a double's 15-digit text, counted the same way.
int DoubleTextDigits(double x)
{
    if (x == 0)
        return 0;
    char digits[15];
    int exponent = 0;
    bool negative = false;
    const int n = DoubleDigits15(x, digits, exponent, negative);
    // Plain for 1E-4 <= |x| < 1E15: a whole number shows its trailing zeros.
    return exponent >= 0 && exponent < 15 ? std::max(n, exponent + 1) : n;
}

bool InDecimalRange(double x)
{
    const double a = std::fabs(x);
    return a == 0 || (a >= kDecimalMin && a < kDecimalMax);
}

} // namespace

std::optional<Decimal> NumberReading::decimal(bool& exact) const
{
    exact = false;
    if (!reads())
        return std::nullopt;
    const bool negative = shape.negative;
    if (significant_ == 0) {
        exact = true;
        return Decimal();
    }
    if (significant_ <= 19 && power_ <= 0 && power_ >= -28) {
        exact = true;
        return DecimalOfMagnitude(mantissa_, -power_, negative);
    }
    if (significant_ <= 19 && power_ > 0) {
        u128 m = mantissa_;
        for (int k = 0; k < power_; ++k) {
            if (m > kMax96 / 10)
                return std::nullopt; // beyond the decimal's range
            m *= 10;
        }
        exact = true;
        return DecimalOfMagnitude(m, 0, negative);
    }
    // More digits than the integer holds, or digits beyond the 28th decimal:
    // the decimal's reading of the plain digits rounds them.
    exact = significant_ <= 28 && power_ <= 0 && power_ >= -28;
    char16_t text[kBuffer];
    QStringView view;
    QString longText;
    if (length_ > 0) {
        for (int k = 0; k < length_; ++k)
            text[k] = static_cast<char16_t>(buffer_[k]);
        view = QStringView(text, length_);
    } else {
        view = longPlain_;
    }
    try {
        return Decimal::fromText(view);
    } catch (const NumberError&) {
        exact = false;
        return std::nullopt;
    }
}

std::optional<Decimal> NumberReading::decimal() const
{
    bool exact = false;
    return decimal(exact);
}

CalcValue NumberReading::number() const
{
    if (!reads())
        return {};
    return NumberScan::Number(*this);
}

CalcValue NumberScan::UncommonNumber(const NumberReading& r)
{
    const double value = r.value;
    if (!InDecimalRange(value))
        return CalcValue(value);
    bool exact = false;
    const std::optional<Decimal> d = r.decimal(exact);
    if (!d)
        return CalcValue(value);
    // A decimal that rounded digits away may keep fewer of them than the double.
    if (!exact && DoubleTextDigits(value) > DecimalTextDigits(*d))
        return CalcValue(value);
    return CalcValue(*d);
}

CalcValue CalcNumberOfReading(const NumberReading& reading)
{
    if (!reading.reads())
        return {};
    if (HighPrecision != -1) {
        MarkDoubleUsed();
        return CalcValue(reading.value);
    }
    CalcValue n = NumberScan::Number(reading);
    if (n.isDouble() && !(InDecimalRange(reading.value) && reading.decimal()))
        MarkDoubleUsed();
    return n;
}

NumberReading ReadNumber(QStringView typed)
{
    NumberReading r;
    const QStringView t = Trimmed(typed);
    if (t.isEmpty())
        return r; // Empty
    if (!NumberScan::Scan(t, r)) {
        r = NumberReading();
        r.fault = RefusalKind(t);
    }
    r.ownText_ = r.ownText_ && t.size() == typed.size();
    return r;
}

// True when the trimmed text is digits grouped by commas in threes: a sign, one
// to three digits not starting with 0, one or more groups ",ddd", then
// optionally a point and digits.
bool ThousandsGrouped(QStringView t)
{
    qsizetype i = 0;
    const qsizetype len = t.size();
    if (i < len) {
        const Kind k = Classify(t[i].unicode()).kind;
        if (k == Kind::Minus || k == Kind::Plus)
            ++i;
    }
    int lead = 0;
    const qsizetype first = i;
    while (i < len && Classify(t[i].unicode()).kind == Kind::Digit) {
        ++lead;
        ++i;
    }
    // "#,##0" never writes a first group with a zero in front: "0,500" is a
    // decimal comma.
    if (lead < 1 || lead > 3 || Classify(t[first].unicode()).ascii == '0')
        return false;
    int groups = 0;
    while (i < len && Classify(t[i].unicode()).kind == Kind::Comma) {
        ++i;
        for (int d = 0; d < 3; ++d, ++i)
            if (i >= len || Classify(t[i].unicode()).kind != Kind::Digit)
                return false;
        ++groups;
    }
    if (groups == 0)
        return false;
    if (i < len && Classify(t[i].unicode()).kind == Kind::Point) {
        ++i;
        while (i < len && Classify(t[i].unicode()).kind == Kind::Digit)
            ++i;
    }
    return i == len;
}

NumberReading ReadTableCell(QStringView typed)
{
    NumberReading r = ReadNumber(typed);
    if (r.fault != TypedFault::CommaInside)
        return r;
    const QStringView t = Trimmed(typed);
    if (!ThousandsGrouped(t))
        return r;
    QString plain;
    plain.reserve(t.size());
    for (const QChar c : t)
        if (Classify(c.unicode()).kind != Kind::Comma)
            plain.append(c);
    r = ReadNumber(plain);
    r.ownText_ = false; // the text has its thousands separators
    return r;
}

QString TypedFaultWords(TypedFault fault)
{
    switch (fault) {
    case TypedFault::None:
        return {};
    case TypedFault::Empty:
        return QStringLiteral("没有输入数值");
    case TypedFault::BlankInside:
        return QStringLiteral("中间有空格，不是一个数");
    case TypedFault::CommaInside:
        return QStringLiteral("中间有逗号，不是一个数");
    case TypedFault::NotNumber:
        return QStringLiteral("不是一个数");
    case TypedFault::BeyondRange:
        return QStringLiteral("超出了数值范围");
    }
    return {};
}

namespace {

// The digits before the point without the zeros in front of them; a lone zero
// before the point counts as one.
int SignificantIntegerDigits(const NumberReading& reading)
{
    int zeros = 0;
    const QString plain = reading.plain();
    qsizetype i = plain.startsWith(u'-') ? 1 : 0;
    for (; i < plain.size() && plain[i] == u'0'; ++i)
        ++zeros;
    const int digits = reading.shape.integerDigits - zeros;
    return digits > 0 || reading.shape.integerDigits == 0 ? digits : 1;
}

} // namespace

QString NumberBoxRefusal(const NumberReading& reading, const NumberBox& box)
{
    if (!reading.reads())
        return TypedFaultWords(reading.fault);
    if (reading.shape.negative && !box.negative)
        return QStringLiteral("不能为负数");
    // A box that limits its digits or takes whole numbers judges the digits
    // as written: an exponent would move them.
    const bool limitsDigits = box.integerDigits >= 0 || box.decimals >= 0;
    if (reading.shape.exponent && (!box.exponent || limitsDigits))
        return QStringLiteral("不能写成指数形式");
    if (box.integerDigits >= 0 && SignificantIntegerDigits(reading) > box.integerDigits)
        return QStringLiteral("整数部分最多 %1 位").arg(box.integerDigits);
    if (box.decimals == 0 && reading.shape.decimals > 0)
        return QStringLiteral("不能有小数");
    if (box.decimals > 0 && reading.shape.decimals > box.decimals)
        return QStringLiteral("小数部分最多 %1 位").arg(box.decimals);
    return {};
}

QString BoxRefusal(const QString& name, QStringView text, const QString& words)
{
    if (Trimmed(text).isEmpty())
        return name + words;
    return name + QStringLiteral("“") + text.toString() + QStringLiteral("”") + words;
}

namespace {

QStringList SplitAt(QStringView text, bool comma)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool cut = comma ? Classify(c).kind == Kind::Comma : c == u'\t';
        if (cut) {
            items.append(text.mid(start, i - start).toString());
            start = i + 1;
        }
    }
    items.append(text.mid(start).toString());
    return items;
}

} // namespace

QStringList SplitListItems(QStringView text) { return SplitAt(text, true); }
QStringList SplitTableCells(QStringView line) { return SplitAt(line, false); }

// ---------------------------------------------------------------------------
// Angles

namespace {

// The mark a letter stands for in an angle written with letters ("117d45m14.1234s").
Kind LetterMark(char16_t c)
{
    switch (c) {
    case u'd': case u'D':
        return Kind::Degree;
    case u'm': case u'M':
        return Kind::Minute;
    case u's': case u'S':
        return Kind::Second;
    default:
        return Kind::Other;
    }
}

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// True when the letters of a text are its angle marks: every letter is d, m or
// s (either case) right after a digit or point, and a degree mark (d, ° or
// 度) stands before the first m or s. So "117d45m14.1234s" and "117d" are
// marked, while "12m" (metres), "P12d" and "5e3" hold no marks.
bool LettersAreMarks(QStringView t)
{
    bool letter = false, degree = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (!IsAsciiLetter(c)) {
            degree = degree || Classify(c).kind == Kind::Degree;
            continue;
        }
        const Kind mark = LetterMark(c);
        if (mark == Kind::Other || i == 0)
            return false;
        const Kind before = Classify(t[i - 1].unicode()).kind;
        if (before != Kind::Digit && before != Kind::Point)
            return false;
        if (mark == Kind::Degree)
            degree = true;
        else if (!degree)
            return false;
        letter = true;
    }
    return letter;
}

// What the character at i is in an angle text whose letters are marks or not.
Kind AngleKindAt(QStringView t, qsizetype i, bool letterMarks)
{
    const char16_t c = t[i].unicode();
    if (letterMarks && IsAsciiLetter(c))
        return LetterMark(c);
    return Classify(c).kind;
}

// Whether a text holds marks and colons, its letters read as marks where they are.
struct AngleMarks {
    bool marks = false, colon = false, letters = false;
};
AngleMarks FindAngleMarks(QStringView t)
{
    AngleMarks m;
    bool letterMark = false;
    for (const QChar q : t) {
        const char16_t c = q.unicode();
        const Kind k = Classify(c).kind;
        m.marks = m.marks || k == Kind::Degree || k == Kind::Minute || k == Kind::Second;
        m.colon = m.colon || k == Kind::Colon;
        letterMark = letterMark || LetterMark(c) != Kind::Other;
    }
    if (letterMark && LettersAreMarks(t)) {
        m.letters = true;
        m.marks = true;
    }
    return m;
}

// One piece of an angle: digits with at most one point, blanks around allowed.
// Writes the piece's value, whether it has a fraction and its whole part as
// written (held at 1000), on which "60 or more" is decided.
AngleFault ReadPiece(QStringView piece, double& value, bool& fraction, int& whole, int* decimalsWritten = nullptr)
{
    const QStringView t = Trimmed(piece);
    if (t.isEmpty())
        return AngleFault::PieceNotNumber;
    char buffer[64];
    std::string longText;
    const bool useLong = t.size() >= qsizetype(sizeof buffer);
    int n = 0;
    bool point = false;
    DigitRun digits;
    int count = 0;
    int wholePart = 0; // held at 1000
    int decimals = 0;
    for (const QChar q : t) {
        const Char c = Classify(q.unicode());
        char a;
        if (c.kind == Kind::Digit) {
            a = c.ascii;
            digits.add(a);
            ++count;
            if (point)
                ++decimals;
            else
                wholePart = std::min(wholePart * 10 + (a - '0'), 1000);
        } else if (c.kind == Kind::Point && !point) {
            a = '.';
            point = true;
        } else {
            return AngleFault::PieceNotNumber;
        }
        if (useLong)
            longText.push_back(a);
        else
            buffer[n++] = a;
    }
    if (count == 0)
        return AngleFault::PieceNotNumber;
    fraction = point;
    whole = wholePart;
    if (decimalsWritten)
        *decimalsWritten = decimals;
    const int power = -decimals;
    const bool inRange = useLong
        ? PlainToDouble(longText.data(), longText.data() + longText.size(), digits, power, false, value)
        : PlainToDouble(buffer, buffer + n, digits, power, false, value);
    return inRange ? AngleFault::None : AngleFault::BeyondRange;
}

bool HasDigit(QStringView t)
{
    for (const QChar c : t)
        if (Classify(c.unicode()).kind == Kind::Digit)
            return true;
    return false;
}

// A sign in front: strips it and tells whether it is a minus.
QStringView TakeSign(QStringView t, bool& negative)
{
    negative = false;
    if (!t.isEmpty()) {
        const Kind k = Classify(t[0].unicode()).kind;
        if (k == Kind::Minus || k == Kind::Plus) {
            negative = k == Kind::Minus;
            return t.mid(1);
        }
    }
    return t;
}

// Pieces in units 0 (degrees), 1 (minutes), 2 (seconds), each after the one
// before; only the last may have a fraction; minutes and seconds below 60 as
// written (their whole parts).
AngleFault SetPieces(AngleReading& a, const double (&value)[3], const bool (&fraction)[3], const int (&whole)[3],
                     int count)
{
    for (int u = 0; u + 1 < count; ++u)
        if (fraction[u])
            return AngleFault::FractionNotLast;
    for (int u = 1; u < count; ++u)
        if (whole[u] >= 60)
            return AngleFault::PieceOver60;
    a.degrees = value[0];
    a.minutes = count > 1 ? value[1] : 0.0;
    a.seconds = count > 2 ? value[2] : 0.0;
    a.lastUnit = count - 1;
    return AngleFault::None;
}

AngleFault ReadMarked(QStringView t, AngleReading& a, bool letterMarks)
{
    double value[3] = {0, 0, 0};
    bool fraction[3] = {false, false, false};
    int whole[3] = {0, 0, 0};
    int unit = 0; // the unit the next piece is in
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const Kind k = AngleKindAt(t, i, letterMarks);
        int mark;
        qsizetype markLength = 1;
        if (k == Kind::Degree)
            mark = 0;
        else if (k == Kind::Minute && i + 1 < t.size() && AngleKindAt(t, i + 1, letterMarks) == Kind::Minute) {
            mark = 2; // two primes stand for the seconds mark
            markLength = 2;
        } else if (k == Kind::Minute)
            mark = 1;
        else if (k == Kind::Second)
            mark = 2;
        else if (k == Kind::Colon)
            return AngleFault::NotAngle;
        else
            continue;
        if (mark != unit)
            return AngleFault::MarkOrder;
        const AngleFault f = ReadPiece(t.mid(start, i - start), value[unit], fraction[unit], whole[unit], &a.decimals);
        if (f != AngleFault::None)
            return f;
        ++unit;
        i += markLength - 1;
        start = i + 1;
    }
    const QStringView rest = Trimmed(t.mid(start));
    if (!rest.isEmpty()) {
        // The last mark may be left out: the piece is in the unit after the last mark.
        if (unit == 0 || unit > 2)
            return AngleFault::MarkOrder;
        const AngleFault f = ReadPiece(rest, value[unit], fraction[unit], whole[unit], &a.decimals);
        if (f != AngleFault::None)
            return f;
        ++unit;
    }
    return SetPieces(a, value, fraction, whole, unit);
}

AngleFault ReadColon(QStringView t, AngleReading& a)
{
    double value[3] = {0, 0, 0};
    bool fraction[3] = {false, false, false};
    int whole[3] = {0, 0, 0};
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i < t.size() && Classify(t[i].unicode()).kind != Kind::Colon)
            continue;
        if (count == 3)
            return AngleFault::NotAngle;
        const AngleFault f = ReadPiece(t.mid(start, i - start), value[count], fraction[count], whole[count], &a.decimals);
        if (f != AngleFault::None)
            return f;
        ++count;
        start = i + 1;
    }
    return SetPieces(a, value, fraction, whole, count);
}

AngleFault ReadPacked(QStringView t, AngleReading& a)
{
    // Degrees, then the digits after the point: two of minutes, two of whole
    // seconds, the rest a fraction of a second.
    qsizetype dot = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const Kind k = Classify(t[i].unicode()).kind;
        if (k == Kind::Point && dot < 0)
            dot = i;
        else if (k != Kind::Digit)
            return AngleFault::NotAngle;
    }
    const QStringView whole = dot < 0 ? t : t.left(dot);
    if (whole.isEmpty() && (dot < 0 || dot + 1 == t.size()))
        return AngleFault::NotAngle;
    bool fraction = false;
    double degrees = 0.0;
    int wholeDegrees = 0;
    if (!whole.isEmpty()) {
        const AngleFault f = ReadPiece(whole, degrees, fraction, wholeDegrees);
        if (f != AngleFault::None)
            return f;
    }
    char digits[4] = {'0', '0', '0', '0'};
    std::string secondsText;
    DigitRun secondsDigits;
    if (dot >= 0) {
        const QStringView after = t.mid(dot + 1);
        for (qsizetype i = 0; i < after.size(); ++i) {
            const char d = Classify(after[i].unicode()).ascii;
            if (i < 4)
                digits[i] = d;
            else {
                if (i == 4)
                    secondsText.push_back('.');
                secondsText.push_back(d);
            }
        }
    }
    // Minutes and seconds below 60 as written: 59.99999999999999999 seconds
    // are below 60, though the double nearest to them is 60.
    const int minutes = (digits[0] - '0') * 10 + (digits[1] - '0');
    const int wholeSeconds = (digits[2] - '0') * 10 + (digits[3] - '0');
    if (minutes >= 60 || wholeSeconds >= 60)
        return AngleFault::PieceOver60;
    secondsText.insert(secondsText.begin(), {digits[2], digits[3]});
    bool afterPoint = false;
    int secondsDecimals = 0;
    for (const char d : secondsText) {
        if (d == '.') {
            afterPoint = true;
        } else {
            secondsDigits.add(d);
            secondsDecimals += afterPoint;
        }
    }
    double seconds = 0.0;
    PlainToDouble(secondsText.data(), secondsText.data() + secondsText.size(), secondsDigits, -secondsDecimals,
                  false, seconds);
    a.degrees = degrees;
    a.minutes = minutes;
    a.seconds = seconds;
    a.decimals = dot < 0 ? 0 : int(t.size() - dot - 1);
    return AngleFault::None;
}

} // namespace

double AngleReading::value() const
{
    if (fault != AngleFault::None)
        return 0.0;
    const double v = degrees + (minutes + seconds / 60.0) / 60.0;
    return negative ? -v : v;
}

AngleReading ReadAngle(QStringView typed, AngleNotation plain)
{
    AngleReading a;
    const QStringView t = Trimmed(typed);
    if (t.isEmpty())
        return a; // Empty
    const AngleMarks found = FindAngleMarks(t);
    const bool marks = found.marks, colon = found.colon;
    if (!HasDigit(t)) {
        a.fault = AngleFault::NotAngle;
        return a;
    }
    if (!marks && !colon && plain == AngleNotation::Decimal) {
        a.notation = AngleNotation::Decimal;
        const NumberReading r = ReadNumber(t);
        if (r.fault == TypedFault::BeyondRange)
            a.fault = AngleFault::BeyondRange;
        else if (!r.reads())
            a.fault = AngleFault::NotAngle;
        else {
            a.fault = AngleFault::None;
            a.negative = r.value < 0;
            a.degrees = std::fabs(r.value);
            a.decimals = r.shape.exponent ? 0 : r.shape.decimals;
        }
        return a;
    }
    bool negative = false;
    const QStringView body = TakeSign(t, negative);
    AngleFault f;
    if (body.size() < t.size() && !body.isEmpty() && IsBlank(body[0].unicode())) {
        // A blank between the sign and the degrees: no number, as in "- 5".
        a.notation = marks ? AngleNotation::Marked : colon ? AngleNotation::Colon : AngleNotation::Packed;
        f = marks || colon ? AngleFault::PieceNotNumber : AngleFault::NotAngle;
    } else if (marks) {
        a.notation = AngleNotation::Marked;
        f = ReadMarked(body, a, found.letters);
    } else if (colon) {
        a.notation = AngleNotation::Colon;
        f = ReadColon(body, a);
    } else {
        a.notation = AngleNotation::Packed;
        f = ReadPacked(body, a);
    }
    a.fault = f;
    if (f != AngleFault::None) {
        a.degrees = a.minutes = a.seconds = 0.0;
        a.lastUnit = a.decimals = 0;
        return a;
    }
    a.negative = negative;
    return a;
}

bool HoldsAngleMarks(QStringView typed)
{
    const AngleMarks found = FindAngleMarks(typed);
    return found.marks || found.colon;
}

bool EndsWithAngleMark(QStringView typed)
{
    const QStringView t = Trimmed(typed);
    if (t.isEmpty())
        return false;
    const Kind k = AngleKindAt(t, t.size() - 1, FindAngleMarks(t).letters);
    return k == Kind::Degree || k == Kind::Minute || k == Kind::Second;
}

double PackedDegrees(const AngleReading& a)
{
    if (!a.reads())
        return 0.0;
    try {
        // The pieces hold at most 15 significant digits, which the decimals keep whole.
        static const Decimal sixty = Decimal::fromInt(60);
        const Decimal degreesPiece = Decimal::fromDouble(a.degrees);
        Decimal degrees = degreesPiece.truncated();
        Decimal minutes = Decimal::fromDouble(a.minutes) + (degreesPiece - degrees) * sixty;
        const Decimal wholeMinutes = minutes.truncated();
        Decimal seconds = Decimal::fromDouble(a.seconds) + (minutes - wholeMinutes) * sixty;
        minutes = wholeMinutes;
        if (seconds >= sixty) { // seconds a hair below 60 that their 15 digits make 60
            seconds = seconds - sixty;
            minutes = minutes + Decimal::fromInt(1);
        }
        if (minutes >= sixty) {
            minutes = minutes - sixty;
            degrees = degrees + Decimal::fromInt(1);
        }
        const Decimal packed = degrees + minutes / Decimal::fromInt(100) + seconds / Decimal::fromInt(10000);
        const double v = packed.toDouble();
        return a.negative ? -v : v;
    } catch (const NumberError&) {
        // Degrees beyond the decimals' range: no angle of this world, kept as a double.
        const double v = a.degrees + a.minutes / 100.0 + a.seconds / 10000.0;
        return a.negative ? -v : v;
    }
}

QString AngleFaultWords(AngleFault fault)
{
    switch (fault) {
    case AngleFault::None:
        return {};
    case AngleFault::Empty:
        return QStringLiteral("没有输入角度");
    case AngleFault::NotAngle:
        return QStringLiteral("不是一个角度");
    case AngleFault::MarkOrder:
        return QStringLiteral("的度、分、秒符号缺少或次序不对（应为 度°分′秒″）");
    case AngleFault::PieceNotNumber:
        return QStringLiteral("的度、分或秒不是一个数");
    case AngleFault::PieceOver60:
        return QStringLiteral("的分或秒不小于 60");
    case AngleFault::FractionNotLast:
        return QStringLiteral("只有最后的度、分或秒可以带小数");
    case AngleFault::BeyondRange:
        return QStringLiteral("超出了数值范围");
    }
    return {};
}

} // namespace qy
