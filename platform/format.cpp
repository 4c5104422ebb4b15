// Pattern formatting. The value is taken as a digit string with a scale (a
// decimal exactly, a double through its 15 significant digits), rounded half away
// from zero to the number of placeholders after the point, and laid out:
//  - integer part: every digit is shown; "0" placeholders from the first "0" on
//    set the least number of digits (leading zeros pad); "#" alone shows no "0"
//    for a value below 1; a "," among them groups thousands;
//  - fraction part: as many digits as placeholders after the point, trailing
//    zeros dropped back to the last "0" placeholder; the point is shown whenever
//    the pattern has one;
//  - characters before the first and after the last placeholder are copied;
//  - "-" precedes a negative value, except when it rounds to zero.
#include "platform/format.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace qy {

namespace {

// The value as a digit string with a scale: value = digits / 10^scale.
struct Digits {
    bool negative = false;
    QVarLengthArray<char, 64> digits; // magnitude digits, no sign, no point
    int scale = 0;                    // may be negative
};

void fromDecimal(const Decimal& d, Digits& r)
{
    char digits[40];
    const int n = d.magnitudeDigits(digits);
    r.digits.append(digits, n);
    r.negative = d.isNegative();
    r.scale = d.scale();
}

void fromDouble(double v, Digits& r)
{
    if (v == 0 || !std::isfinite(v)) {
        r.digits.append('0');
        return;
    }
    // A whole number below 10^15 is its own 15-digit rounding: its digits are
    // written directly (trailing zeros left out, as DoubleDigits15 does).
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        r.negative = v < 0;
        unsigned long long u = static_cast<unsigned long long>(std::fabs(v));
        char rev[16];
        int k = 0;
        for (; u != 0; u /= 10) rev[k++] = char('0' + u % 10);
        int zeros = 0;
        while (zeros < k - 1 && rev[zeros] == '0') ++zeros;
        for (int i = k - 1; i >= zeros; --i) r.digits.append(rev[i]);
        r.scale = (k - zeros) - k; // n - 1 - exponent with exponent = k - 1
        return;
    }
    // The shortest text that reads back as v, when it has at most 15 digits, is
    // v rounded to 15 digits with the trailing zeros left out (what
    // DoubleDigits15 gives, found the slow way).
    {
        char buf[40];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        const char* p = buf;
        const bool negative = *p == '-';
        if (negative) ++p;
        char digits[17];
        int n = 0;
        for (; p < res.ptr && *p != 'e' && n < 17; ++p)
            if (*p != '.') digits[n++] = *p;
        if (p < res.ptr && *p == 'e' && n <= 15) {
            ++p;
            int exponent = 0;
            std::from_chars(*p == '+' ? p + 1 : p, res.ptr, exponent);
            while (n > 1 && digits[n - 1] == '0') --n;
            r.negative = negative;
            r.digits.append(digits, n);
            r.scale = n - 1 - exponent;
            return;
        }
    }
    char digits[15];
    int exponent;
    const int n = DoubleDigits15(v, digits, exponent, r.negative);
    r.digits.append(digits, n);
    r.scale = n - 1 - exponent;
}

struct Pattern {
    QString prefix, suffix;
    int minInteger = 0;  // integer digits always shown
    bool grouping = false;
    bool point = false;
    int places = 0;      // fraction placeholders
    int minFraction = 0; // fraction digits always shown
    bool any = false;    // the pattern has placeholders at all
};

Pattern parsePattern(QStringView pattern)
{
    Pattern p;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'0' || c == u'#' || c == u'.') {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) {
        p.prefix = pattern.toString();
        return p;
    }
    p.any = true;
    p.prefix = pattern.left(first).toString();
    p.suffix = pattern.mid(last + 1).toString();
    bool seenZero = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = pattern[i];
        if (!p.point) {
            if (c == u'.') {
                p.point = true;
            } else if (c == u'0' || c == u'#') {
                seenZero = seenZero || c == u'0';
                if (seenZero) ++p.minInteger;
            } else if (c == u',') {
                p.grouping = true;
            }
        } else if (c == u'0' || c == u'#') {
            ++p.places;
            if (c == u'0') p.minFraction = p.places;
        }
    }
    return p;
}

// A pattern is parsed once and kept by its text: the program formats with a
// handful of fixed patterns, thousands of numbers each.
const Pattern& cachedPattern(QStringView text)
{
    struct Entry {
        QString text;
        Pattern pattern;
    };
    static Entry entries[16];
    static int used = 0, next = 0;
    for (int i = 0; i < used; ++i)
        if (entries[i].text == text) return entries[i].pattern;
    Entry& e = entries[next];
    next = (next + 1) % int(std::size(entries));
    used = std::max(used, next == 0 ? int(std::size(entries)) : next);
    e.text = text.toString();
    e.pattern = parsePattern(text);
    return e.pattern;
}

// Appends the value laid out by the pattern (which has placeholders) to `out`.
void layout(Digits& v, const Pattern& p, QString& out)
{
    auto& d = v.digits;
    // Round half away from zero to p.places decimals.
    if (v.scale > p.places) {
        const int drop = v.scale - p.places;
        const int keep = static_cast<int>(d.size()) - drop;
        bool up;
        if (keep < 0) {
            up = false;
            d.resize(1);
            d[0] = '0';
        } else {
            up = d[keep] >= '5';
            d.resize(keep);
            if (d.isEmpty()) d.append('0');
        }
        if (up) {
            int i = static_cast<int>(d.size()) - 1;
            for (; i >= 0; --i) {
                if (d[i] == '9') {
                    d[i] = '0';
                } else {
                    ++d[i];
                    break;
                }
            }
            if (i < 0) d.insert(d.cbegin(), '1');
        }
        v.scale = p.places;
    } else if (v.scale < p.places) {
        d.insert(d.cend(), p.places - v.scale, '0');
        v.scale = p.places;
    }
    // Now exactly p.places fraction digits: the integer digits are d[0, intLen)
    // (none when intLen <= 0), the fraction -intLen zeros and then the rest.
    const int n = static_cast<int>(d.size());
    const int intLen = n - p.places;
    const int fracStart = std::max(intLen, 0);
    int firstNonZero = 0; // of the integer digits
    while (firstNonZero < intLen && d[firstNonZero] == '0') ++firstNonZero;
    const int integerDigits = std::max(intLen - firstNonZero, 0);
    bool zero = integerDigits == 0;
    for (int i = fracStart; zero && i < n; ++i)
        zero = d[i] == '0';
    // Fraction: leading zeros, then d[fracStart, fracEnd) with trailing zeros
    // dropped back to the last "0" placeholder.
    const int leadingZeros = intLen < 0 ? -intLen : 0;
    int fracEnd = n;
    while (leadingZeros + (fracEnd - fracStart) > p.minFraction && fracEnd > fracStart && d[fracEnd - 1] == '0')
        --fracEnd;
    int shownLeadingZeros = leadingZeros;
    if (fracEnd == fracStart)
        shownLeadingZeros = std::min(leadingZeros, std::max(p.minFraction, 0));

    QVarLengthArray<char16_t, 96> o;
    if (v.negative && !zero) o.append(u'-');
    const int padding = std::max(p.minInteger - integerDigits, 0);
    const int shownInteger = integerDigits + padding;
    auto integerDigit = [&](int k) -> char16_t { // k-th of the shown integer digits
        return k < padding ? u'0' : char16_t(d[firstNonZero + k - padding]);
    };
    for (int k = 0; k < shownInteger; ++k) {
        if (p.grouping && shownInteger > 3 && k > 0 && (shownInteger - k) % 3 == 0) o.append(u',');
        o.append(integerDigit(k));
    }
    if (p.point) {
        o.append(u'.');
        for (int k = 0; k < shownLeadingZeros; ++k) o.append(u'0');
        for (int i = fracStart; i < fracEnd; ++i) o.append(char16_t(d[i]));
    }
    out.reserve(out.size() + p.prefix.size() + o.size() + p.suffix.size());
    out += p.prefix;
    out.append(reinterpret_cast<const QChar*>(o.constData()), o.size());
    out += p.suffix;
}

void appendDouble(QString& out, double value, QStringView pattern)
{
    if (pattern.isEmpty()) {
        out += DoubleToText(value);
        return;
    }
    const Pattern& p = cachedPattern(pattern);
    if (!p.any) {
        out += p.prefix;
        return;
    }
    Digits d;
    fromDouble(value, d);
    layout(d, p, out);
}

} // namespace

void AppendFormattedNumber(QString& out, double value, QStringView pattern)
{
    appendDouble(out, value, pattern);
}

double FormattedNumberValue(double value, QStringView pattern)
{
    static QString scratch;
    scratch.truncate(0);
    appendDouble(scratch, value, pattern);
    // A pattern of placeholders alone writes a sign, digits and a point: the
    // text is read directly (correctly rounded, as LeadingNumber reads it).
    if (!pattern.isEmpty()) {
        const Pattern& p = cachedPattern(pattern);
        const qsizetype n = scratch.size();
        if (p.any && p.prefix.isEmpty() && p.suffix.isEmpty() && !p.grouping && n > 0 && n < 64) {
            char text[64];
            const auto* u = reinterpret_cast<const char16_t*>(scratch.utf16());
            const bool negative = u[0] == u'-';
            int k = 0;
            bool digit = false;
            for (qsizetype i = negative ? 1 : 0; i < n; ++i) {
                digit = digit || u[i] != u'.';
                text[k++] = char(u[i]);
            }
            if (!digit)
                return 0.0;
            double v = 0.0;
            std::from_chars(text, text + k, v);
            return negative && v != 0 ? -v : v; // "-0" reads as 0
        }
    }
    return LeadingNumber(scratch);
}

QString FormatNumber(double value, QStringView pattern)
{
    QString out;
    appendDouble(out, value, pattern);
    return out;
}

QString FormatNumber(const CalcValue& value, QStringView pattern)
{
    switch (value.kind()) {
    case CalcValue::Kind::Decimal: {
        if (pattern.isEmpty()) return value.toText();
        const Pattern& p = cachedPattern(pattern);
        if (!p.any) return p.prefix;
        Digits d;
        fromDecimal(value.decimal(), d);
        QString out;
        layout(d, p, out);
        return out;
    }
    case CalcValue::Kind::Text: {
        // A text that is not a number is shown as it is.
        double d;
        try {
            d = StrictTextToDouble(value.text());
        } catch (const NumberError&) {
            return value.text();
        }
        return FormatNumber(d, pattern);
    }
    default:
        if (value.isInteger()) return FormatNumber(Decimal::fromInt(value.toInt32()), pattern);
        return FormatNumber(value.toDouble(), pattern);
    }
}

} // namespace qy
