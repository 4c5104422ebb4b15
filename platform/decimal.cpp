// The 28-digit scaled decimal.
//
// Method: every operation first forms its result exactly (or, for a quotient,
// enough exact digits plus a note of what lies below them) as an unsigned integer
// q at some scale s, value = q / 10^s. `finish` then drops the fewest trailing
// digits that bring the scale to 28 or less and the magnitude below 2^96, rounding
// the exact value half to even once (never twice). Sums and products have at
// most 192 bits before rounding; a quotient is produced by long division in
// chunks of nine digits until 28 decimals are reached or the division is exact.
// Results are therefore the correctly rounded values of the exact ones: no error
// beyond one half of the last kept digit. Common cases (operands and results that
// fit in 128 bits) take shortcuts on unsigned __int128 that give the same results.
#include "platform/decimal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qy {

namespace {

using u128 = unsigned __int128;
using u64 = std::uint64_t;
using u32 = std::uint32_t;

constexpr int kMaxScale = 28;
constexpr u128 kMax96 = (u128(1) << 96) - 1;

constexpr std::array<u64, 20> kPow10_64 = [] {
    std::array<u64, 20> p{};
    p[0] = 1;
    for (int i = 1; i < 20; ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr std::array<u128, 39> kPow10_128 = [] {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (int i = 1; i < 39; ++i) p[i] = p[i - 1] * 10;
    return p;
}();

[[noreturn]] void throwOverflow() { throw NumberError(NumberError::Overflow, "decimal overflow"); }

// An unsigned integer of up to 12 32-bit limbs (384 bits), little-endian: wide
// enough for a 96-bit magnitude times 10^57, the largest intermediate of the
// slow paths.
struct Big {
    static constexpr int kLimbs = 12;
    u32 d[kLimbs] = {};
    int n = 0; // limbs in use; d[n-1] != 0 unless n == 0

    static Big from(u128 v)
    {
        Big b;
        while (v != 0) {
            b.d[b.n++] = static_cast<u32>(v);
            v >>= 32;
        }
        return b;
    }
    bool isZero() const { return n == 0; }
    void trim()
    {
        while (n > 0 && d[n - 1] == 0) --n;
    }
    bool fits128() const { return n <= 4; }
    u128 to128() const
    {
        u128 v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 32) | d[i];
        return v;
    }
    bool fits96() const { return n <= 3; }
    void mulSmall(u32 m, u32 add = 0)
    {
        u64 carry = add;
        for (int i = 0; i < n; ++i) {
            const u64 t = u64(d[i]) * m + carry;
            d[i] = static_cast<u32>(t);
            carry = t >> 32;
        }
        if (carry != 0) {
            if (n == kLimbs) throwOverflow(); // cannot happen within the bounds above
            d[n++] = static_cast<u32>(carry);
        }
    }
    void mulPow10(int k)
    {
        while (k >= 9) {
            mulSmall(1000000000u);
            k -= 9;
        }
        if (k > 0) mulSmall(static_cast<u32>(kPow10_64[k]));
    }
    // Divides in place, returns the remainder.
    u32 divSmall(u32 v)
    {
        u64 rem = 0;
        for (int i = n - 1; i >= 0; --i) {
            const u64 cur = (rem << 32) | d[i];
            d[i] = static_cast<u32>(cur / v);
            rem = cur % v;
        }
        trim();
        return static_cast<u32>(rem);
    }
    // Divides by 10^k; returns true when the remainder is non-zero.
    bool divPow10Sticky(int k)
    {
        bool sticky = false;
        while (k >= 9) {
            sticky |= divSmall(1000000000u) != 0;
            k -= 9;
        }
        if (k > 0) sticky |= divSmall(static_cast<u32>(kPow10_64[k])) != 0;
        return sticky;
    }
    int bits() const
    {
        if (n == 0) return 0;
        return 32 * (n - 1) + (32 - __builtin_clz(d[n - 1]));
    }
    void add(const Big& o)
    {
        const int m = std::max(n, o.n);
        u64 carry = 0;
        for (int i = 0; i < m; ++i) {
            const u64 t = u64(i < n ? d[i] : 0) + (i < o.n ? o.d[i] : 0) + carry;
            d[i] = static_cast<u32>(t);
            carry = t >> 32;
        }
        n = m;
        if (carry) d[n++] = static_cast<u32>(carry);
    }
    // *this -= o, requires *this >= o.
    void sub(const Big& o)
    {
        std::int64_t borrow = 0;
        for (int i = 0; i < n; ++i) {
            std::int64_t t = std::int64_t(d[i]) - (i < o.n ? o.d[i] : 0) - borrow;
            borrow = t < 0 ? 1 : 0;
            if (t < 0) t += (std::int64_t(1) << 32);
            d[i] = static_cast<u32>(t);
        }
        trim();
    }
    static int compare(const Big& a, const Big& b)
    {
        if (a.n != b.n) return a.n < b.n ? -1 : 1;
        for (int i = a.n - 1; i >= 0; --i)
            if (a.d[i] != b.d[i]) return a.d[i] < b.d[i] ? -1 : 1;
        return 0;
    }
};

inline void split(u128 v, u32& lo, u32& mid, u32& hi)
{
    lo = static_cast<u32>(v);
    mid = static_cast<u32>(v >> 32);
    hi = static_cast<u32>(v >> 64);
}

inline bool roundsUp(int digit, bool sticky, bool odd)
{
    return digit > 5 || (digit == 5 && (sticky || odd));
}

} // namespace

// Access to the private parts for the helpers of this file.
struct DecimalAccess {
    static Decimal make(u128 mag, int scale, bool negative)
    {
        Decimal r;
        split(mag, r.lo_, r.mid_, r.hi_);
        r.scale_ = static_cast<std::uint8_t>(scale);
        r.negative_ = negative && mag != 0;
        return r;
    }
    static u128 mag(const Decimal& d) { return (u128(d.hi_) << 64) | (u128(d.mid_) << 32) | d.lo_; }
    static bool neg(const Decimal& d) { return d.negative_; }

    // Rounds the exact value (q + f) / 10^scale, where the fraction f below the last
    // digit of q is described by its first digit and whether anything follows it,
    // to the largest scale <= 28 whose magnitude fits in 96 bits.
    static Decimal finishBig(Big q, int scale, int digit, bool sticky, bool negative)
    {
        // Drop the digits that certainly have to go, all at once.
        int k = std::max(0, scale - kMaxScale);
        const int excessBits = q.bits() - 97;
        if (excessBits > 0) k = std::max(k, (excessBits * 30103) / 100000);
        if (k > 0) {
            sticky = sticky || digit != 0;
            if (k > 1) sticky = q.divPow10Sticky(k - 1) || sticky;
            digit = static_cast<int>(q.divSmall(10));
            scale -= k;
        }
        for (;;) {
            if (scale > kMaxScale || !q.fits96() || q.to128() > kMax96) {
                if (scale <= 0) throwOverflow();
                sticky = sticky || digit != 0;
                digit = static_cast<int>(q.divSmall(10));
                --scale;
                continue;
            }
            u128 m = q.to128();
            if (roundsUp(digit, sticky, (m & 1) != 0)) {
                if (m == kMax96) {
                    if (scale <= 0) throwOverflow();
                    sticky = sticky || digit != 0;
                    digit = static_cast<int>(q.divSmall(10));
                    --scale;
                    continue;
                }
                ++m;
            }
            if (scale < 0) { // only from an exact quotient: bring it to scale 0
                while (scale < 0) {
                    if (m > kMax96 / 10) throwOverflow();
                    m *= 10;
                    ++scale;
                }
            }
            return make(m, scale, negative);
        }
    }

    static Decimal finish(u128 q, int scale, int digit, bool sticky, bool negative)
    {
        if (scale <= kMaxScale && scale >= 0 && q <= kMax96) {
            if (digit == 0 && !sticky) return make(q, scale, negative);
            if (!roundsUp(digit, sticky, (q & 1) != 0)) return make(q, scale, negative);
            if (q < kMax96) return make(q + 1, scale, negative);
        }
        return finishBig(Big::from(q), scale, digit, sticky, negative);
    }

    // Sum of magnitudes with signs; b is negated when `subtract`.
    static Decimal addSub(const Decimal& a, const Decimal& b, bool subtract)
    {
        const bool na = a.negative_;
        const bool nb = b.negative_ != subtract;
        u128 ma = mag(a), mb = mag(b);
        int sa = a.scale_, sb = b.scale_;
        if (mb == 0) return make(ma, sa, na);
        if (ma == 0) return make(mb, sb, nb);
        int scale = sa;
        if (sa != sb) {
            // Bring both to the larger scale; the 128-bit shortcut when that fits.
            const int diff = std::abs(sa - sb);
            u128& lower = sa < sb ? ma : mb;
            scale = std::max(sa, sb);
            if (diff <= 38 && lower <= (~u128(0)) / 4 / kPow10_128[diff]) {
                lower *= kPow10_128[diff];
            } else {
                Big ba = Big::from(ma), bb = Big::from(mb);
                (sa < sb ? ba : bb).mulPow10(diff);
                if (na == nb) {
                    ba.add(bb);
                    return finishBig(ba, scale, 0, false, na);
                }
                const int c = Big::compare(ba, bb);
                if (c == 0) return make(0, 0, false);
                if (c > 0) {
                    ba.sub(bb);
                    return finishBig(ba, scale, 0, false, na);
                }
                bb.sub(ba);
                return finishBig(bb, scale, 0, false, nb);
            }
        }
        // Both below 2^126 here, so the sum cannot wrap.
        if (na == nb) return finish(ma + mb, scale, 0, false, na);
        if (ma >= mb) return finish(ma - mb, scale, 0, false, na);
        return finish(mb - ma, scale, 0, false, nb);
    }

    static Decimal multiply(const Decimal& a, const Decimal& b)
    {
        const bool negative = a.negative_ != b.negative_;
        const int scale = a.scale_ + b.scale_;
        if (a.hi_ == 0 && b.hi_ == 0) {
            const u64 x = (u64(a.mid_) << 32) | a.lo_;
            const u64 y = (u64(b.mid_) << 32) | b.lo_;
            return finish(u128(x) * y, scale, 0, false, negative);
        }
        // Full 96 x 96 -> 192-bit product.
        const u32 x[3] = {a.lo_, a.mid_, a.hi_};
        const u32 y[3] = {b.lo_, b.mid_, b.hi_};
        Big p;
        p.n = 6;
        for (int i = 0; i < 3; ++i) {
            u64 carry = 0;
            for (int j = 0; j < 3; ++j) {
                const u64 t = u64(x[i]) * y[j] + p.d[i + j] + carry;
                p.d[i + j] = static_cast<u32>(t);
                carry = t >> 32;
            }
            p.d[i + 3] = static_cast<u32>(carry);
        }
        p.trim();
        return finishBig(p, scale, 0, false, negative);
    }

    static Decimal divide(const Decimal& a, const Decimal& b)
    {
        const u128 divisor = mag(b);
        if (divisor == 0) throw NumberError(NumberError::DivisionByZero, "decimal division by zero");
        const bool negative = a.negative_ != b.negative_;
        u128 dividend = mag(a);
        if (dividend == 0) return make(0, 0, false);
        int scale = int(a.scale_) - int(b.scale_);
        u128 q = dividend / divisor;
        u128 r = dividend % divisor;
        // Exact quotient digits, nine at a time, until 28 decimals are reached,
        // the division is exact or the quotient is already too long to fit. A
        // negative scale is always brought to 0 (the quotient is an integer then,
        // and it overflows when it exceeds 96 bits).
        for (;;) {
            if (scale < 0) {
                if (q > kMax96) throwOverflow();
            } else if (r == 0 || scale >= kMaxScale || q > kMax96) {
                break;
            }
            const int j = std::min(9, (r == 0 ? 0 : kMaxScale) - scale);
            const u128 rr = r * kPow10_64[j]; // r < 2^96: no wrap
            q = q * kPow10_64[j] + rr / divisor; // q <= 2^96: no wrap
            r = rr % divisor;
            scale += j;
        }
        if (r == 0) return finish(q, scale, 0, false, negative);
        const u128 r10 = r * 10;
        return finish(q, scale, static_cast<int>(r10 / divisor), r10 % divisor != 0, negative);
    }

    static Decimal roundTo(const Decimal& v, int places, bool halfEven)
    {
        places = std::clamp(places, 0, kMaxScale);
        if (v.scale_ <= places) return v;
        const int k = v.scale_ - places;
        const u128 m = mag(v);
        const u128 p = kPow10_128[k];
        u128 q = m / p;
        const u128 r = m % p;
        const u128 half = p / 2;
        if (r > half || (r == half && (!halfEven || (q & 1) != 0))) ++q;
        return make(q, places, v.negative_);
    }

    static Decimal truncTo0(const Decimal& v, bool floor)
    {
        if (v.scale_ == 0) return v;
        const u128 m = mag(v);
        const u128 p = kPow10_128[v.scale_];
        u128 q = m / p;
        if (floor && v.negative_ && m % p != 0) ++q;
        return make(q, 0, v.negative_);
    }

    // Whole-number part after half-to-even rounding, with its sign.
    static u128 roundedInteger(const Decimal& v)
    {
        return mag(roundTo(v, 0, true));
    }

    static std::strong_ordering compare(const Decimal& a, const Decimal& b)
    {
        const bool na = a.isNegative(), nb = b.isNegative();
        if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
        u128 ma = mag(a), mb = mag(b);
        int c;
        if (a.scale_ == b.scale_) {
            c = ma < mb ? -1 : (ma > mb ? 1 : 0);
        } else {
            Big ba = Big::from(ma), bb = Big::from(mb);
            if (a.scale_ < b.scale_)
                ba.mulPow10(b.scale_ - a.scale_);
            else
                bb.mulPow10(a.scale_ - b.scale_);
            c = Big::compare(ba, bb);
        }
        if (na) c = -c;
        return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

    // Reads the text; throws InvalidText for anything that is not a number.
    template <typename Ch>
    static Decimal parse(const Ch* s, qsizetype len)
    {
        auto bad = [] { throw NumberError(NumberError::InvalidText, "not a decimal number"); };
        qsizetype i = 0;
        auto blank = [](Ch c) { return c == ' ' || c == '\t'; };
        while (i < len && blank(s[i])) ++i;
        while (len > i && blank(s[len - 1])) --len;
        if (i == len) bad();
        bool negative = false;
        if (s[i] == '+' || s[i] == '-') {
            negative = s[i] == '-';
            ++i;
        }
        // Keep the first 30 significant digits in q, the next one in `digit`, and
        // whether any non-zero digit follows in `sticky`.
        u128 q = 0;
        int kept = 0, digit = 0, dropped = 0;
        bool sticky = false, point = false, any = false;
        int fraction = 0; // digits after the point that went into q or were dropped
        for (; i < len; ++i) {
            const Ch c = s[i];
            if (c >= '0' && c <= '9') {
                any = true;
                const int v = c - '0';
                if (point) ++fraction;
                if (kept == 0 && v == 0) continue; // leading zero
                if (kept < 30) {
                    q = q * 10 + v;
                    ++kept;
                } else {
                    if (dropped == 0)
                        digit = v;
                    else
                        sticky = sticky || v != 0;
                    ++dropped;
                }
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (!any) bad();
        long exponent = 0;
        if (i < len) {
            if (s[i] != 'E' && s[i] != 'e') bad();
            ++i;
            bool expNeg = false;
            if (i < len && (s[i] == '+' || s[i] == '-')) {
                expNeg = s[i] == '-';
                ++i;
            }
            if (i == len) bad();
            for (; i < len; ++i) {
                if (s[i] < '0' || s[i] > '9') bad();
                if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            }
            if (expNeg) exponent = -exponent;
        }
        if (q == 0) return make(0, 0, false);
        long scale = long(fraction) - exponent - dropped;
        if (scale < 0) {
            if (scale < -30 || dropped != 0) throwOverflow();
            for (; scale < 0; ++scale) {
                if (q > kMax96 / 10) throwOverflow();
                q *= 10;
            }
        }
        if (scale > kMaxScale + 62) return make(0, 0, false);
        return finish(q, static_cast<int>(scale), digit, sticky, negative);
    }
};

Decimal Decimal::fromInt(std::int64_t v)
{
    const bool negative = v < 0;
    const u64 m = negative ? u64(0) - u64(v) : u64(v);
    return DecimalAccess::make(m, 0, negative);
}

Decimal Decimal::fromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, int scale, bool negative)
{
    if (scale < 0 || scale > kMaxScale) throw NumberError(NumberError::Domain, "decimal scale out of range");
    Decimal d;
    d.lo_ = lo;
    d.mid_ = mid;
    d.hi_ = hi;
    d.scale_ = static_cast<std::uint8_t>(scale);
    d.negative_ = negative && !d.isZero();
    return d;
}

Decimal Decimal::fromText(QStringView text)
{
    return DecimalAccess::parse(text.utf16(), text.size());
}

Decimal Decimal::fromDouble(double v)
{
    if (!std::isfinite(v)) throwOverflow();
    if (v == 0) return Decimal();
    // The 15 significant digits of the double, as its text form shows them.
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14);
    *res.ptr = 0;
    const char* p = buf;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    u128 q = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') q = q * 10 + (*p - '0');
    const int exponent = std::atoi(p + 1); // digits are d.dddddddddddddd: scale 14 - exp
    int scale = 14 - exponent;
    if (scale < 0) {
        for (; scale < 0; ++scale) {
            if (q > kMax96 / 10) throwOverflow();
            q *= 10;
        }
    }
    if (scale > kMaxScale + 62) return Decimal();
    return DecimalAccess::finish(q, scale, 0, false, negative);
}

QString Decimal::toText() const
{
    u128 m = DecimalAccess::mag(*this);
    if (m == 0) return QStringLiteral("0");
    char digits[40];
    int n = 0;
    // Digits, least significant first, 19 at a time.
    while (m != 0) {
        u64 chunk;
        if (m >= kPow10_64[19]) {
            chunk = static_cast<u64>(m % kPow10_64[19]);
            m /= kPow10_64[19];
            for (int i = 0; i < 19; ++i) {
                digits[n++] = static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        } else {
            chunk = static_cast<u64>(m);
            m = 0;
            while (chunk != 0) {
                digits[n++] = static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        }
    }
    int scale = scale_;
    int low = 0; // trailing fraction zeros are not shown
    while (low < scale && digits[low] == '0') ++low;
    char out[64];
    int o = 0;
    if (negative_) out[o++] = '-';
    if (n <= scale) {
        out[o++] = '0';
    } else {
        for (int i = n - 1; i >= scale; --i) out[o++] = digits[i];
    }
    if (low < scale) {
        out[o++] = '.';
        for (int i = scale - 1; i >= low; --i) out[o++] = i < n ? digits[i] : '0';
    }
    return QString::fromLatin1(out, o);
}

double Decimal::toDouble() const
{
    const u128 m = DecimalAccess::mag(*this);
    if (m == 0) return 0.0;
    double v;
    if (m < (u128(1) << 53) && scale_ <= 22) {
        // Both exact as doubles: one correctly rounded division.
        static constexpr double kPow[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        v = static_cast<double>(static_cast<u64>(m)) / kPow[scale_];
    } else {
        const QByteArray t = toText().toLatin1();
        const char* b = t.constData();
        if (*b == '-') ++b;
        std::from_chars(b, t.constData() + t.size(), v);
    }
    return negative_ ? -v : v;
}

std::int64_t Decimal::toInt64() const
{
    const u128 m = DecimalAccess::roundedInteger(*this);
    if (negative_) {
        if (m > (u128(1) << 63)) throwOverflow();
        return static_cast<std::int64_t>(u64(0) - static_cast<u64>(m));
    }
    if (m > u128(INT64_MAX)) throwOverflow();
    return static_cast<std::int64_t>(m);
}

std::int32_t Decimal::toInt32() const
{
    const u128 m = DecimalAccess::roundedInteger(*this);
    if (m > (negative_ ? u128(1) << 31 : u128(INT32_MAX))) throwOverflow();
    return static_cast<std::int32_t>(negative_ ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m));
}

std::int16_t Decimal::toInt16() const
{
    const u128 m = DecimalAccess::roundedInteger(*this);
    if (m > (negative_ ? u128(32768) : u128(32767))) throwOverflow();
    return static_cast<std::int16_t>(negative_ ? -static_cast<int>(m) : static_cast<int>(m));
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    r.negative_ = !negative_ && !isZero();
    return r;
}

Decimal operator+(const Decimal& a, const Decimal& b) { return DecimalAccess::addSub(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return DecimalAccess::addSub(a, b, true); }
Decimal operator*(const Decimal& a, const Decimal& b) { return DecimalAccess::multiply(a, b); }
Decimal operator/(const Decimal& a, const Decimal& b) { return DecimalAccess::divide(a, b); }
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return DecimalAccess::compare(a, b); }
bool operator==(const Decimal& a, const Decimal& b) { return DecimalAccess::compare(a, b) == 0; }

Decimal Decimal::abs() const
{
    Decimal r = *this;
    r.negative_ = false;
    return r;
}

Decimal Decimal::truncated() const { return DecimalAccess::truncTo0(*this, false); }
Decimal Decimal::floored() const { return DecimalAccess::truncTo0(*this, true); }
Decimal Decimal::roundedEven(int places) const { return DecimalAccess::roundTo(*this, places, true); }
Decimal Decimal::roundedAway(int places) const { return DecimalAccess::roundTo(*this, places, false); }

Decimal Decimal::maxValue() { return DecimalAccess::make(kMax96, 0, false); }

} // namespace qy
