#include "core/typedreading.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/decimal.h"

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
        return {Kind::Blank, ' '};
    case 0x00B0: case 0x00BA: case 0x02DA:
        return {Kind::Degree, 0};
    case 0x2032: case u'\'': case 0x2019: case 0x2018: case 0xFF07:
        return {Kind::Minute, 0};
    case 0x2033: case u'"': case 0x201D: case 0x201C: case 0xFF02:
        return {Kind::Second, 0};
    case u':': case 0xFF1A: case 0xFE30: case 0xFE55:
        return {Kind::Colon, 0};
    default:
        return {Kind::Other, 0};
    }
}

bool IsBlank(char16_t c) { return Classify(c).kind == Kind::Blank; }

QStringView Trimmed(QStringView t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && IsBlank(t[b].unicode()))
        ++b;
    while (e > b && IsBlank(t[e - 1].unicode()))
        --e;
    return t.mid(b, e - b);
}

// Reads plain ASCII number text (sign, digits, point, "e", exponent) as a
// double. False for a value beyond the double range; a value below the
// smallest double reads as 0.
bool PlainToDouble(const char* first, const char* last, double& value)
{
    const char* p = first;
    if (p < last && *p == '+')
        ++p;
    const auto [end, ec] = std::from_chars(p, last, value);
    if (ec == std::errc() && end == last)
        return std::isfinite(value);
    // Out of range either way: strtod tells an overflow (infinite) from an underflow.
    const std::string copy(first, last);
    const double v = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

} // namespace

// Scans a trimmed text with the number grammar, writing its plain form.
struct NumberScan {
    static bool Scan(QStringView t, NumberReading& r)
    {
        std::string longText; // used only when the buffer is too small
        char* out = r.buffer_;
        int n = 0;
        bool useLong = t.size() >= NumberReading::kBuffer;
        auto put = [&](char c) {
            if (useLong)
                longText.push_back(c);
            else
                out[n++] = c;
        };
        qsizetype i = 0;
        const qsizetype len = t.size();
        NumberShape shape;
        Char c = len > 0 ? Classify(t[0].unicode()) : Char{Kind::Other, 0};
        if (c.kind == Kind::Minus || c.kind == Kind::Plus) {
            shape.negative = c.kind == Kind::Minus;
            if (shape.negative)
                put('-');
            ++i;
        }
        bool point = false;
        int digits = 0;
        for (; i < len; ++i) {
            c = Classify(t[i].unicode());
            if (c.kind == Kind::Digit) {
                put(c.ascii);
                ++digits;
                if (point)
                    ++shape.decimals;
                else
                    ++shape.integerDigits;
            } else if (c.kind == Kind::Point && !point) {
                point = true;
                put('.');
            } else {
                break;
            }
        }
        if (digits == 0)
            return false;
        if (i < len) {
            if (Classify(t[i].unicode()).kind != Kind::Exponent)
                return false;
            shape.exponent = true;
            put('e');
            ++i;
            if (i < len) {
                const Kind k = Classify(t[i].unicode()).kind;
                if (k == Kind::Minus || k == Kind::Plus) {
                    put(k == Kind::Minus ? '-' : '+');
                    ++i;
                }
            }
            if (i == len)
                return false;
            for (; i < len; ++i) {
                c = Classify(t[i].unicode());
                if (c.kind != Kind::Digit)
                    return false;
                put(c.ascii);
            }
        }
        r.shape = shape;
        double v = 0.0;
        const bool inRange = useLong ? PlainToDouble(longText.data(), longText.data() + longText.size(), v)
                                     : PlainToDouble(out, out + n, v);
        if (!inRange) {
            r.fault = TypedFault::BeyondRange;
            return true;
        }
        r.value = v;
        r.fault = TypedFault::None;
        if (useLong) {
            r.longPlain_ = QString::fromLatin1(longText.data(), qsizetype(longText.size()));
            r.length_ = 0;
        } else {
            r.length_ = static_cast<unsigned char>(n);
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

// True when the trimmed text is digits grouped by commas in threes: a sign, one
// to three digits, one or more groups ",ddd", then optionally a point and digits.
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
    while (i < len && Classify(t[i].unicode()).kind == Kind::Digit) {
        ++lead;
        ++i;
    }
    if (lead < 1 || lead > 3)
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

} // namespace

QString NumberReading::plain() const
{
    if (fault != TypedFault::None)
        return {};
    if (length_ == 0)
        return longPlain_;
    return QString::fromLatin1(buffer_, length_);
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
    return r;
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
    return ReadNumber(plain);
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
    if (reading.shape.exponent && !box.exponent)
        return QStringLiteral("不能写成指数形式");
    if (box.integerDigits >= 0 && SignificantIntegerDigits(reading) > box.integerDigits)
        return QStringLiteral("整数部分最多 %1 位").arg(box.integerDigits);
    if (box.decimals == 0 && reading.shape.decimals > 0)
        return QStringLiteral("不能有小数");
    if (box.decimals > 0 && reading.shape.decimals > box.decimals)
        return QStringLiteral("小数部分最多 %1 位").arg(box.decimals);
    return {};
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

// One piece of an angle: digits with at most one point, blanks around allowed.
// Writes the piece's value and whether it has a fraction.
AngleFault ReadPiece(QStringView piece, double& value, bool& fraction)
{
    const QStringView t = Trimmed(piece);
    if (t.isEmpty())
        return AngleFault::PieceNotNumber;
    char buffer[64];
    std::string longText;
    const bool useLong = t.size() >= qsizetype(sizeof buffer);
    int n = 0;
    bool point = false;
    int digits = 0;
    for (const QChar q : t) {
        const Char c = Classify(q.unicode());
        char a;
        if (c.kind == Kind::Digit) {
            a = c.ascii;
            ++digits;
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
    if (digits == 0)
        return AngleFault::PieceNotNumber;
    fraction = point;
    const bool inRange = useLong ? PlainToDouble(longText.data(), longText.data() + longText.size(), value)
                                 : PlainToDouble(buffer, buffer + n, value);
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
// before; only the last may have a fraction; minutes and seconds below 60.
AngleFault SetPieces(AngleReading& a, const double (&value)[3], const bool (&fraction)[3], int count)
{
    for (int u = 0; u + 1 < count; ++u)
        if (fraction[u])
            return AngleFault::FractionNotLast;
    for (int u = 1; u < count; ++u)
        if (value[u] >= 60.0)
            return AngleFault::PieceOver60;
    a.degrees = value[0];
    a.minutes = count > 1 ? value[1] : 0.0;
    a.seconds = count > 2 ? value[2] : 0.0;
    return AngleFault::None;
}

AngleFault ReadMarked(QStringView t, AngleReading& a)
{
    double value[3] = {0, 0, 0};
    bool fraction[3] = {false, false, false};
    int unit = 0; // the unit the next piece is in
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const Kind k = Classify(t[i].unicode()).kind;
        int mark;
        qsizetype markLength = 1;
        if (k == Kind::Degree)
            mark = 0;
        else if (k == Kind::Minute && i + 1 < t.size() && Classify(t[i + 1].unicode()).kind == Kind::Minute) {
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
        const AngleFault f = ReadPiece(t.mid(start, i - start), value[unit], fraction[unit]);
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
        const AngleFault f = ReadPiece(rest, value[unit], fraction[unit]);
        if (f != AngleFault::None)
            return f;
        ++unit;
    }
    return SetPieces(a, value, fraction, unit);
}

AngleFault ReadColon(QStringView t, AngleReading& a)
{
    double value[3] = {0, 0, 0};
    bool fraction[3] = {false, false, false};
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i < t.size() && Classify(t[i].unicode()).kind != Kind::Colon)
            continue;
        if (count == 3)
            return AngleFault::NotAngle;
        const AngleFault f = ReadPiece(t.mid(start, i - start), value[count], fraction[count]);
        if (f != AngleFault::None)
            return f;
        ++count;
        start = i + 1;
    }
    return SetPieces(a, value, fraction, count);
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
    if (!whole.isEmpty()) {
        const AngleFault f = ReadPiece(whole, degrees, fraction);
        if (f != AngleFault::None)
            return f;
    }
    char digits[4] = {'0', '0', '0', '0'};
    std::string secondsText;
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
    const double minutes = (digits[0] - '0') * 10 + (digits[1] - '0');
    secondsText.insert(secondsText.begin(), {digits[2], digits[3]});
    double seconds = 0.0;
    PlainToDouble(secondsText.data(), secondsText.data() + secondsText.size(), seconds);
    if (minutes >= 60.0 || seconds >= 60.0)
        return AngleFault::PieceOver60;
    a.degrees = degrees;
    a.minutes = minutes;
    a.seconds = seconds;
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
    bool marks = false, colon = false;
    for (const QChar c : t) {
        const Kind k = Classify(c.unicode()).kind;
        marks = marks || k == Kind::Degree || k == Kind::Minute || k == Kind::Second;
        colon = colon || k == Kind::Colon;
    }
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
        }
        return a;
    }
    bool negative = false;
    const QStringView body = TakeSign(t, negative);
    AngleFault f;
    if (marks) {
        a.notation = AngleNotation::Marked;
        f = ReadMarked(body, a);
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
        return a;
    }
    a.negative = negative;
    return a;
}

bool HoldsAngleMarks(QStringView typed)
{
    for (const QChar c : typed) {
        const Kind k = Classify(c.unicode()).kind;
        if (k == Kind::Degree || k == Kind::Minute || k == Kind::Second || k == Kind::Colon)
            return true;
    }
    return false;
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
