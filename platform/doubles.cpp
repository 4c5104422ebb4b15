// Double services. Text is produced with std::to_chars and read with
// std::from_chars: both are exact (correctly rounded) and independent of the
// process locale, so the point is always ".".
#include "platform/doubles.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace qy {

namespace {

[[noreturn]] void throwOverflow() { throw NumberError(NumberError::Overflow, "double overflow"); }
[[noreturn]] void throwInvalid() { throw NumberError(NumberError::InvalidText, "not a number"); }

bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

// A number taken apart by a reader: sign, mantissa digits (with at most one '.')
// and a decimal exponent. Converts to the nearest double.
// Mantissa characters: on the stack up to 64 of them, beyond that on the heap.
class MantissaText {
public:
    MantissaText& operator+=(char c)
    {
        if (size_ < sizeof small_) {
            small_[size_] = c;
        } else {
            if (size_ == sizeof small_) large_.assign(small_, sizeof small_);
            large_ += c;
        }
        ++size_;
        return *this;
    }
    const char* data() const { return size_ <= sizeof small_ ? small_ : large_.data(); }
    std::size_t size() const { return size_; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size_; }

private:
    char small_[64];
    std::string large_;
    std::size_t size_ = 0;
};

struct Scanned {
    bool negative = false;
    MantissaText mantissa; // digits and possibly one '.'
    long exponent = 0;
    bool anyDigit = false;

    double value() const
    {
        if (!anyDigit) return 0.0;
        // The mantissa and exponent as one text; short ones go through a buffer
        // on the stack.
        char small[96];
        std::string large;
        const char* first = small;
        std::size_t size = 0;
        if (mantissa.size() + 24 <= sizeof small) {
            std::memcpy(small, mantissa.data(), mantissa.size());
            size = mantissa.size();
            if (exponent != 0) {
                small[size++] = 'e';
                size = static_cast<std::size_t>(
                    std::to_chars(small + size, small + sizeof small, exponent).ptr - small);
            }
        } else {
            large.assign(mantissa.data(), mantissa.size());
            if (exponent != 0) {
                large += 'e';
                large += std::to_string(exponent);
            }
            first = large.data();
            size = large.size();
        }
        double v = 0.0;
        const auto res = std::from_chars(first, first + size, v);
        if (res.ec == std::errc::result_out_of_range) {
            // Too large or too small: tell them apart by the place of the first
            // non-zero digit.
            long intDigits = 0, index = 0, firstNonZero = -1;
            bool seenPoint = false;
            for (char c : mantissa) {
                if (c == '.') {
                    seenPoint = true;
                    continue;
                }
                if (!seenPoint) ++intDigits;
                if (firstNonZero < 0 && c != '0') firstNonZero = index;
                ++index;
            }
            if (firstNonZero < 0) return 0.0;
            const long place = intDigits - 1 - firstNonZero; // power of ten of the first significant digit
            if (place + exponent > 0) throwOverflow();
            v = 0.0; // underflow reads as zero
        } else if (res.ec != std::errc()) {
            v = 0.0;
        }
        return negative && v != 0 ? -v : v; // "-0" reads as 0
    }
};

// Exponent digits, saturated far beyond any double's range.
void addExponentDigit(long& e, char16_t c)
{
    if (e < 1000000) e = e * 10 + (c - '0');
}

// The positions [begin, end) of `text` inside the blanks and tabs around it.
void InsideBlanks(QStringView text, qsizetype& begin, qsizetype& end)
{
    const char16_t* s = text.utf16();
    auto blank = [](char16_t c) { return c == ' ' || c == '\t'; };
    begin = 0;
    end = text.size();
    while (begin < end && blank(s[begin])) ++begin;
    while (end > begin && blank(s[end - 1])) --end;
}

} // namespace

int DoubleDigits15(double v, char digits[15], int& exponent, bool& negative)
{
    char buf[40];
    // v rounded to 15 significant digits (correctly, from its exact value).
    // When the shortest text that reads back as v has at most 15 digits, it is
    // this rounding with its trailing zeros left out: v lies within half a unit
    // of its last binary digit, far inside half a unit of the 15th decimal one.
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14);
    *res.ptr = 0;
    const char* p = buf;
    negative = *p == '-';
    if (negative) ++p;
    int n = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    ++p; // the "e"
    const bool negativeExponent = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    exponent = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;
    while (n > 1 && digits[n - 1] == '0') --n;
    return n;
}

QString DoubleToText(double v)
{
    if (v == 0) return QStringLiteral("0");
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    char digits[15];
    int exponent;
    bool negative;
    const int n = DoubleDigits15(v, digits, exponent, negative);

    std::string out;
    out.reserve(32);
    if (negative) out += '-';
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, n - 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int a = std::abs(exponent);
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (exponent >= 0) {
        const int intDigits = exponent + 1;
        for (int i = 0; i < intDigits; ++i) out += i < n ? digits[i] : '0';
        if (n > intDigits) {
            out += '.';
            out.append(digits + intDigits, n - intDigits);
        }
    } else {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, n);
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

double LeadingNumber(QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype len = text.size();
    qsizetype i = 0;
    auto skippable = [](char16_t c) { return c == ' ' || c == '\t' || c == '\n'; };
    auto skip = [&] {
        while (i < len && skippable(s[i])) ++i;
    };
    skip();
    if (i < len && s[i] == '&') {
        // "&H" hexadecimal or "&O" octal: a non-negative integer.
        qsizetype j = i + 1;
        while (j < len && skippable(s[j])) ++j;
        if (j < len && (s[j] == 'H' || s[j] == 'h' || s[j] == 'O' || s[j] == 'o')) {
            const int base = (s[j] == 'H' || s[j] == 'h') ? 16 : 8;
            double v = 0;
            for (i = j + 1; i < len; ++i) {
                const char16_t c = s[i];
                if (skippable(c)) continue;
                int d;
                if (c >= '0' && c <= '9')
                    d = c - '0';
                else if (base == 16 && c >= 'a' && c <= 'f')
                    d = c - 'a' + 10;
                else if (base == 16 && c >= 'A' && c <= 'F')
                    d = c - 'A' + 10;
                else
                    break;
                if (d >= base) break;
                v = v * base + d;
            }
            if (!std::isfinite(v)) throwOverflow();
            return v;
        }
        return 0.0;
    }
    Scanned n;
    if (i < len && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    bool point = false;
    for (; i < len; ++i) {
        const char16_t c = s[i];
        if (skippable(c)) continue;
        if (isDigit(c)) {
            n.mantissa += static_cast<char>(c);
            n.anyDigit = true;
        } else if (c == '.' && !point) {
            point = true;
            n.mantissa += '.';
        } else {
            break;
        }
    }
    if (n.anyDigit && i < len && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        skip();
        bool expNegative = false;
        if (i < len && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        long e = 0;
        for (; i < len; ++i) {
            if (skippable(s[i])) continue;
            if (!isDigit(s[i])) break;
            addExponentDigit(e, s[i]);
        }
        n.exponent = expNegative ? -e : e;
    }
    const double v = n.value();
    if (!std::isfinite(v)) throwOverflow();
    return v;
}

bool AsciiNumberToDouble(const char* first, const char* last, double& value)
{
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (p < last && (*p == '+' || *p == '-')) ++p;
    double v = 0.0;
    const auto res = std::from_chars(p, last, v);
    if (res.ec == std::errc() && res.ptr == last) {
        value = negative ? -v : v;
        return std::isfinite(v);
    }
    // Out of range: too large or too small, told apart by the power of ten
    // of the first non-zero digit (no double lies between 1E-324 and 1E308
    // that from_chars would not give).
    long intDigits = 0, index = 0, firstNonZero = -1;
    bool seenPoint = false;
    for (; p < last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint) ++intDigits;
        if (firstNonZero < 0 && *p != '0') firstNonZero = index;
        ++index;
    }
    long exponent = 0;
    if (p < last) {
        ++p;
        const bool expNegative = p < last && *p == '-';
        if (p < last && (*p == '+' || *p == '-')) ++p;
        for (; p < last; ++p)
            addExponentDigit(exponent, char16_t(*p));
        if (expNegative) exponent = -exponent;
    }
    if (firstNonZero >= 0 && intDigits - 1 - firstNonZero + exponent > 0) return false;
    value = negative ? -0.0 : 0.0;
    return true;
}

double StrictTextToDouble(QStringView text)
{
    const char16_t* s = text.utf16();
    qsizetype i = 0, len = 0;
    InsideBlanks(text, i, len);
    Scanned n;
    if (i < len && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    bool point = false;
    for (; i < len; ++i) {
        const char16_t c = s[i];
        if (isDigit(c)) {
            n.mantissa += static_cast<char>(c);
            n.anyDigit = true;
        } else if (c == '.' && !point) {
            point = true;
            n.mantissa += '.';
        } else {
            break;
        }
    }
    if (!n.anyDigit) throwInvalid();
    if (i < len) {
        if (s[i] != 'E' && s[i] != 'e') throwInvalid();
        ++i;
        bool expNegative = false;
        if (i < len && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        if (i == len) throwInvalid();
        long e = 0;
        for (; i < len; ++i) {
            if (!isDigit(s[i])) throwInvalid();
            addExponentDigit(e, s[i]);
        }
        n.exponent = expNegative ? -e : e;
    }
    const double v = n.value();
    if (!std::isfinite(v)) throwOverflow();
    return v;
}

double CheckedResult(double v)
{
    if (!std::isfinite(v)) throwOverflow();
    return v;
}

double CheckedAdd(double a, double b) { return CheckedResult(a + b); }
double CheckedSubtract(double a, double b) { return CheckedResult(a - b); }
double CheckedMultiply(double a, double b) { return CheckedResult(a * b); }

double CheckedDivide(double a, double b)
{
    if (b == 0) throw NumberError(NumberError::DivisionByZero, "division by zero");
    return CheckedResult(a / b);
}

int DoubleToInt32(double v)
{
    if (!std::isfinite(v)) throwOverflow();
    const double r = std::nearbyint(v); // the default rounding mode: half to even
    if (r < -2147483648.0 || r > 2147483647.0) throwOverflow();
    return static_cast<int>(r);
}

short DoubleToInt16(double v)
{
    if (!std::isfinite(v)) throwOverflow();
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0) throwOverflow();
    return static_cast<short>(r);
}

} // namespace qy
