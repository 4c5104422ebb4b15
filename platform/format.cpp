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

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace qy {

namespace {

struct Digits {
    bool negative = false;
    std::string digits; // magnitude digits, no sign, no point
    int scale = 0;      // value = digits / 10^scale (scale may be negative)
};

Digits fromDecimal(const Decimal& d)
{
    Digits r;
    const QByteArray t = d.toText().toLatin1();
    for (char c : t)
        if (c >= '0' && c <= '9') r.digits += c;
    r.negative = d.isNegative();
    const qsizetype point = t.indexOf('.');
    r.scale = point < 0 ? 0 : static_cast<int>(t.size() - point - 1);
    return r;
}

Digits fromDouble(double v)
{
    Digits r;
    if (v == 0 || !std::isfinite(v)) {
        r.digits = "0";
        return r;
    }
    char digits[15];
    int exponent;
    const int n = DoubleDigits15(v, digits, exponent, r.negative);
    r.digits.assign(digits, static_cast<size_t>(n));
    r.scale = n - 1 - exponent;
    return r;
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

QString layout(Digits v, const Pattern& p)
{
    // Round half away from zero to p.places decimals.
    if (v.scale > p.places) {
        const int drop = v.scale - p.places;
        const int keep = static_cast<int>(v.digits.size()) - drop;
        bool up;
        if (keep < 0) {
            up = false;
            v.digits = "0";
        } else {
            up = v.digits[keep] >= '5';
            v.digits.resize(keep);
            if (v.digits.empty()) v.digits = "0";
        }
        if (up) {
            int i = static_cast<int>(v.digits.size()) - 1;
            for (; i >= 0; --i) {
                if (v.digits[i] == '9') {
                    v.digits[i] = '0';
                } else {
                    ++v.digits[i];
                    break;
                }
            }
            if (i < 0) v.digits.insert(v.digits.begin(), '1');
        }
        v.scale = p.places;
    } else if (v.scale < p.places) {
        v.digits.append(static_cast<size_t>(p.places - v.scale), '0');
        v.scale = p.places;
    }
    // Now exactly p.places fraction digits.
    std::string integer, fraction;
    const int intLen = static_cast<int>(v.digits.size()) - p.places;
    if (intLen > 0) {
        integer = v.digits.substr(0, intLen);
        fraction = v.digits.substr(intLen);
    } else {
        fraction = std::string(static_cast<size_t>(-intLen), '0') + v.digits;
    }
    const bool zero = integer.find_first_not_of('0') == std::string::npos
                      && fraction.find_first_not_of('0') == std::string::npos;
    const size_t nz = integer.find_first_not_of('0');
    integer = nz == std::string::npos ? std::string() : integer.substr(nz);
    if (static_cast<int>(integer.size()) < p.minInteger)
        integer.insert(0, static_cast<size_t>(p.minInteger) - integer.size(), '0');
    if (p.grouping && integer.size() > 3) {
        std::string g;
        const int n = static_cast<int>(integer.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) g += ',';
            g += integer[i];
        }
        integer = g;
    }
    while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0') fraction.pop_back();

    std::string out;
    if (v.negative && !zero) out += '-';
    out += integer;
    if (p.point) {
        out += '.';
        out += fraction;
    }
    return p.prefix + QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size())) + p.suffix;
}

} // namespace

QString FormatNumber(double value, QStringView pattern)
{
    const Pattern p = parsePattern(pattern);
    if (pattern.isEmpty()) return DoubleToText(value);
    if (!p.any) return p.prefix;
    return layout(fromDouble(value), p);
}

QString FormatNumber(const CalcValue& value, QStringView pattern)
{
    switch (value.kind()) {
    case CalcValue::Kind::Decimal: {
        if (pattern.isEmpty()) return value.toText();
        const Pattern p = parsePattern(pattern);
        if (!p.any) return p.prefix;
        return layout(fromDecimal(value.decimal()), p);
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
