// The 28-digit scaled decimal.
//
// Method: every operation first forms its result exactly (or, for a quotient,
// enough exact digits plus a note of what lies below them) as an unsigned integer
// q at some scale s, value = q / 10^s. `finish` then drops the fewest trailing
// digits that bring the scale to 28 or less and the magnitude below 2^96, rounding
// the exact value half to even once (never twice). Sums and products have at
// most 192 bits before rounding; a quotient is produced by long division (up to
// nineteen digits per hardware division for a 64-bit divisor, nine otherwise)
// until 28 decimals are reached, the division is exact or the quotient no longer
// fits. Results are therefore the correctly rounded values of the exact ones: no
// error beyond one half of the last kept digit. Common cases (operands and
// results within 128 bits) take shortcuts on unsigned __int128 that give the
// same results. tests/platform/decimal_cases.txt holds results computed
// independently with exact fractions.
#include "platform/decimal.h"
#include "platform/doubles.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

// The largest q for which q * 10^j stays within 128 bits.
constexpr std::array<u128, 20> kMaxTimesPow10 = [] {
    std::array<u128, 20> p{};
    u128 pow = 1;
    for (int i = 0; i < 20; ++i) {
        p[i] = ~u128(0) / pow;
        pow *= 10;
    }
    return p;
}();

// 2^96 * 10^k: a magnitude below it fits in 96 bits after dropping k digits.
constexpr std::array<u128, 10> kFitLimit = [] {
    std::array<u128, 10> p{};
    u128 v = u128(1) << 96;
    for (int i = 0; i < 10; ++i) {
        p[i] = v;
        v *= 10;
    }
    return p;
}();

// Magnitudes below 2^126 / 10^j can be scaled by 10^j and added in 128 bits.
constexpr std::array<u128, 29> kAlignLimit = [] {
    std::array<u128, 29> p{};
    u128 pow = 1;
    for (int i = 0; i < 29; ++i) {
        p[i] = (u128(1) << 126) / pow;
        pow *= 10;
    }
    return p;
}();

constexpr std::array<u128, 39> kPow10_128 = [] {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (int i = 1; i < 39; ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// 5^k for k <= 27, the powers of five that fit in 64 bits.
constexpr std::array<u64, 28> kPow5_64 = [] {
    std::array<u64, 28> p{};
    p[0] = 1;
    for (int i = 1; i < 28; ++i) p[i] = p[i - 1] * 5;
    return p;
}();

[[noreturn]] void throwOverflow() { throw NumberError(NumberError::Overflow, "decimal overflow"); }

// (hi:lo) / d where hi < d, so that the quotient fits in 64 bits: one hardware
// division on x86-64.
inline u64 div128by64(u64 hi, u64 lo, u64 d, u64& rem)
{
#if defined(__x86_64__)
    u64 q;
    __asm__("divq %4" : "=a"(q), "=d"(rem) : "a"(lo), "d"(hi), "rm"(d) : "cc");
    return q;
#else
    const u128 n = (u128(hi) << 64) | lo;
    rem = static_cast<u64>(n % d);
    return static_cast<u64>(n / d);
#endif
}

// An unsigned integer of up to six 64-bit limbs (384 bits), little-endian: wide
// enough for a 96-bit magnitude times 10^57, the largest intermediate.
struct Big {
    static constexpr int kLimbs = 6;
    u64 d[kLimbs];
    int n = 0; // limbs in use; d[n-1] != 0 unless n == 0

    static Big from(u128 v)
    {
        Big b;
        b.d[0] = static_cast<u64>(v);
        b.d[1] = static_cast<u64>(v >> 64);
        b.n = b.d[1] != 0 ? 2 : (b.d[0] != 0 ? 1 : 0);
        return b;
    }
    bool isZero() const { return n == 0; }
    void trim()
    {
        while (n > 0 && d[n - 1] == 0) --n;
    }
    u128 to128() const // requires n <= 2
    {
        return n == 0 ? 0 : (n == 1 ? u128(d[0]) : ((u128(d[1]) << 64) | d[0]));
    }
    bool fits96() const { return n < 2 || (n == 2 && d[1] <= 0xFFFFFFFFu); }
    void mulSmall(u64 m)
    {
        u64 carry = 0;
        for (int i = 0; i < n; ++i) {
            const u128 t = u128(d[i]) * m + carry;
            d[i] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        if (carry != 0) {
            if (n == kLimbs) throwOverflow(); // cannot happen within the bounds above
            d[n++] = carry;
        }
    }
    void mulPow10(int k)
    {
        while (k > 0) {
            const int step = std::min(k, 19);
            mulSmall(kPow10_64[step]);
            k -= step;
        }
    }
    // Divides in place by v (non-zero), returns the remainder.
    u64 divSmall(u64 v)
    {
        u64 rem = 0;
        for (int i = n - 1; i >= 0; --i) d[i] = div128by64(rem, d[i], v, rem);
        trim();
        return rem;
    }
    // Divides by 10^k; returns true when the remainder is non-zero.
    bool divPow10Sticky(int k)
    {
        bool sticky = false;
        while (k > 0) {
            const int step = std::min(k, 19);
            sticky |= divSmall(kPow10_64[step]) != 0;
            k -= step;
        }
        return sticky;
    }
    int bits() const
    {
        if (n == 0) return 0;
        return 64 * (n - 1) + (64 - __builtin_clzll(d[n - 1]));
    }
    void add(const Big& o)
    {
        const int m = std::max(n, o.n);
        u64 carry = 0;
        for (int i = 0; i < m; ++i) {
            const u128 t = u128(i < n ? d[i] : 0) + (i < o.n ? o.d[i] : 0) + carry;
            d[i] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        n = m;
        if (carry) d[n++] = carry;
    }
    // *this -= o, requires *this >= o.
    void sub(const Big& o)
    {
        u64 borrow = 0;
        for (int i = 0; i < n; ++i) {
            const u64 x = i < o.n ? o.d[i] : 0;
            const u64 t = d[i] - x - borrow;
            borrow = (d[i] < x || (d[i] - x) < borrow) ? 1 : 0;
            d[i] = t;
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

// The count of decimal digits of v, 0 for 0: from the bit length (times log10 2
// as 1233 / 4096, one below or exact up to 128 bits) and one comparison.
inline int digitCount(u128 v)
{
    if (v == 0) return 0;
    const u64 hi = static_cast<u64>(v >> 64);
    const int bits = hi != 0 ? 128 - __builtin_clzll(hi) : 64 - __builtin_clzll(static_cast<u64>(v));
    const int t = (bits * 1233) >> 12;
    return t + (v >= kPow10_128[t] ? 1 : 0);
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
    // The low 64 bits of the magnitude: mid_ and lo_ side by side, read as one
    // word where the byte order allows it.
    static u64 low64(const Decimal& d)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        static_assert(offsetof(Decimal, mid_) == offsetof(Decimal, lo_) + 4);
        u64 v;
        std::memcpy(&v, reinterpret_cast<const char*>(&d) + offsetof(Decimal, lo_), sizeof v);
        return v;
#else
        return (u64(d.mid_) << 32) | d.lo_;
#endif
    }
    static u128 mag(const Decimal& d) { return (u128(d.hi_) << 64) | low64(d); }
    static bool neg(const Decimal& d) { return d.negative_; }

    // Rounds the exact value (q + f) / 10^scale, where the fraction f below the last
    // digit of q is described by its first digit and whether anything non-zero
    // follows it, to the largest scale <= 28 whose magnitude fits in 96 bits.
    // `inexact`, when given, tells whether the result differs from the exact value.
    static Decimal finish(u128 q, int scale, int digit, bool sticky, bool negative, bool* inexact = nullptr)
    {
        if (scale <= kMaxScale && q <= kMax96) { // nothing to drop
            if (inexact) *inexact = digit != 0 || sticky;
            if (!roundsUp(digit, sticky, (q & 1) != 0)) return make(q, scale, negative);
            if (q < kMax96) return make(q + 1, scale, negative);
        }
        return finishNarrow(q, scale, digit, sticky, negative, inexact);
    }

    // The same when digits have to go: up to 19 with one division by 10^k (two
    // when q passes 2^64 * 10^k); more in `finishWide`.
    [[gnu::noinline]] static Decimal finishNarrow(u128 q, int scale, int digit, bool sticky, bool negative,
                                                  bool* inexact)
    {
        const int k = std::max(digitCount(q >> 96), scale - kMaxScale);
        if (k >= 1 && k <= 19) {
            if (k > scale) throwOverflow();
            Decimal r;
            if (dropDigits(q, k, scale, digit, sticky, negative, inexact, r)) return r;
        }
        return finishWide(0, q, scale, digit, sticky, negative, inexact);
    }

    // Drops k (1 to 19) digits of q with one division by 10^k, rounding half to
    // even with what lies below q, into `out`; false, `out` untouched, when
    // rounding up would pass 2^96 - 1 (floor(q / 10^k) is below 2^96).
    static bool dropDigits(u128 q, int k, int scale, int digit, bool sticky, bool negative, bool* inexact,
                           Decimal& out)
    {
        const u64 p = kPow10_64[k];
        u64 rem;
        const u128 m = divide(q, p, rem);
        const u64 half = p / 2;
        const bool below = digit != 0 || sticky;
        if (inexact) *inexact = below || rem != 0;
        if (rem > half || (rem == half && (below || (m & 1) != 0))) {
            if (m == kMax96) return false;
            out = make(m + 1, scale - k, negative);
        } else {
            out = make(m, scale - k, negative);
        }
        return true;
    }

    // The same for q = top * 2^128 + low, below 2^192. The digits to drop are known
    // up front: k = max(scale - 28, the digit count of floor(q / 2^96)), since
    // floor(q / 10^k) < 2^96 exactly when floor(q / 2^96) < 10^k. For k <= 38 the
    // division by 10^k is a shift by k and two hardware divisions by 5^k (the
    // quotient is below 2^96, so the shifted top limb is below 5^k), or, beyond
    // 5^27 (the largest power of five within 64 bits), by 5^27 and then by
    // 5^(k-27) (two more). Larger k and a round-up that passes 2^96 - 1 go the
    // step-by-step way.
    [[gnu::noinline]] static Decimal finishWide(u64 top, u128 low, int scale, int digit, bool sticky, bool negative,
                                           bool* inexact)
    {
        const u128 over = (u128(top) << 32) | (low >> 96);
        const int k = std::max(digitCount(over), scale - kMaxScale);
        if (k == 0) { // top is 0, low <= 2^96 - 1, scale <= 28
            if (inexact) *inexact = digit != 0 || sticky;
            if (!roundsUp(digit, sticky, (low & 1) != 0)) return make(low, scale, negative);
            if (low < kMax96) return make(low + 1, scale, negative);
        } else if (k <= 38) {
            if (k > scale) throwOverflow();
            const u64 p = kPow5_64[std::min(k, 27)];
            const u64 l1 = static_cast<u64>(low >> 64), l0 = static_cast<u64>(low);
            const u64 s2 = top >> k;
            const u64 s1 = (top << (64 - k)) | (l1 >> k);
            const u64 s0 = (l1 << (64 - k)) | (l0 >> k);
            u64 r;
            const u64 mh = div128by64(s2, s1, p, r);
            const u64 ml = div128by64(r, s0, p, r);
            u128 m = (u128(mh) << 64) | ml;
            u128 r5 = r, p5 = p; // (q >> k) - m * 5^k and 5^k
            if (k > 27) {
                u64 r2;
                m = divide(m, kPow5_64[k - 27], r2);
                r5 += u128(r2) * p;
                p5 *= kPow5_64[k - 27];
            }
            // The dropped part is r5 * 2^k + b (b the low k bits of q), half of
            // 10^k is p5 * 2^(k-1) with p5 odd: above half when 2 r5 > p5, below
            // when 2 r5 + 1 < p5, and otherwise as b compares with 2^(k-1).
            const u64 b = l0 & ((u64(1) << k) - 1);
            const u64 bHalf = u64(1) << (k - 1);
            const u128 twice = r5 * 2;
            const bool below = digit != 0 || sticky;
            if (inexact) *inexact = below || r5 != 0 || b != 0;
            const bool up = twice > p5 || (twice + 1 == p5 && (b > bHalf || (b == bHalf && (below || (m & 1) != 0))));
            if (!up) return make(m, scale - k, negative);
            if (m < kMax96) return make(m + 1, scale - k, negative);
        }
        return finishRest(top, low, scale, digit, sticky, negative, inexact);
    }

    // What `finishWide` leaves: k beyond 38, or a round-up past 2^96 - 1.
    [[gnu::noinline]] static Decimal finishRest(u64 top, u128 low, int scale, int digit, bool sticky, bool negative,
                                                bool* inexact)
    {
        if (top == 0) return finishStepwise(low, scale, digit, sticky, negative, inexact);
        Big b;
        b.d[0] = static_cast<u64>(low);
        b.d[1] = static_cast<u64>(low >> 64);
        b.d[2] = top;
        b.n = 3;
        return finishBigStepwise(b, scale, digit, sticky, negative, inexact);
    }

    // The step-by-step rounding of (q + f) / 10^scale, for what `finishWide` leaves.
    [[gnu::noinline]] static Decimal finishStepwise(u128 q, int scale, int digit, bool sticky, bool negative,
                                                    bool* inexact)
    {
        if (inexact) *inexact = digit != 0 || sticky;
        if (scale <= kMaxScale && q <= kMax96) { // nothing to drop
            if (!roundsUp(digit, sticky, (q & 1) != 0)) return make(q, scale, negative);
            if (q < kMax96) return make(q + 1, scale, negative);
        }
        // k: the fewest digits to drop; floor(q / 10^k) < 2^96 from k on.
        int k = std::max(0, scale - kMaxScale);
        while (k < 10 && q >= kFitLimit[k]) ++k;
        for (;;) {
            if (scale - k < 0) throwOverflow();
            if (k > 19) { // drop 19 digits first
                u64 rem;
                q = divide(q, kPow10_64[19], rem);
                sticky = sticky || digit != 0 || rem % kPow10_64[18] != 0;
                digit = static_cast<int>(rem / kPow10_64[18]);
                scale -= 19;
                k -= 19;
                continue;
            }
            if (k == 0) {
                if (!roundsUp(digit, sticky, (q & 1) != 0)) return make(q, scale, negative);
                if (q < kMax96) return make(q + 1, scale, negative);
                k = 1; // rounding up overflows: one digit less
                continue;
            }
            Decimal r;
            if (dropDigits(q, k, scale, digit, sticky, negative, inexact, r)) return r;
            ++k; // rounding up overflows: one digit less
        }
    }

    // q / p for a 64-bit p, with the remainder.
    static u128 divide(u128 q, u64 p, u64& rem)
    {
        const u64 hi = static_cast<u64>(q >> 64);
        if (hi < p) return div128by64(hi, static_cast<u64>(q), p, rem);
        const u64 qh = hi / p;
        const u64 ql = div128by64(hi % p, static_cast<u64>(q), p, rem);
        return (u128(qh) << 64) | ql;
    }

    // The same for a q wider than 128 bits: digits are dropped up to 19 at a time
    // (never more than certainly have to go) until q fits in 128 bits.
    static Decimal finishBig(const Big& q, int scale, int digit, bool sticky, bool negative, bool* inexact = nullptr)
    {
        if (q.n <= 3)
            return finishWide(q.n == 3 ? q.d[2] : 0, q.n >= 2 ? (u128(q.d[1]) << 64) | q.d[0] : q.to128(), scale, digit,
                         sticky, negative, inexact);
        return finishBigStepwise(q, scale, digit, sticky, negative, inexact);
    }

    static Decimal finishBigStepwise(Big q, int scale, int digit, bool sticky, bool negative, bool* inexact)
    {
        while (q.n > 2) {
            const int need = std::max(scale - kMaxScale, ((q.bits() - 97) * 30103) / 100000);
            const int m = std::clamp(need, 1, 19);
            if (scale - m < 0) throwOverflow();
            const u64 rem = q.divSmall(kPow10_64[m]);
            sticky = sticky || digit != 0 || rem % kPow10_64[m - 1] != 0;
            digit = static_cast<int>(rem / kPow10_64[m - 1]);
            scale -= m;
        }
        return finishStepwise(q.to128(), scale, digit, sticky, negative, inexact);
    }

    // Sum of magnitudes with signs; b is negated when `subtract`.
    // The common case stays in registers; what is rare (a magnitude too wide to
    // align in 128 bits, a sum that passes 96 bits) leaves by a tail call.
    static Decimal addSub(const Decimal& a, const Decimal& b, bool subtract)
    {
        const bool na = a.negative_;
        const bool nb = b.negative_ != subtract;
        u128 ma = mag(a), mb = mag(b);
        const int sa = a.scale_, sb = b.scale_;
        if (mb == 0) return a;
        if (ma == 0) return make(mb, sb, nb);
        int scale = sa;
        // Bring both to the larger scale, in 128 bits when that fits.
        if (sa < sb) {
            if (ma >= kAlignLimit[sb - sa]) return addSubWide(a, b, subtract);
            ma *= kPow10_128[sb - sa];
            scale = sb;
        } else if (sb < sa) {
            if (mb >= kAlignLimit[sa - sb]) return addSubWide(a, b, subtract);
            mb *= kPow10_128[sa - sb];
        }
        // Both below 2^126 here, so the sum cannot wrap.
        u128 q;
        bool negative = na;
        if (na == nb) {
            q = ma + mb;
        } else if (ma >= mb) {
            q = ma - mb;
        } else {
            q = mb - ma;
            negative = nb;
        }
        if (q <= kMax96) return make(q, scale, negative); // scale <= 28 here
        return finishSum(q, scale, negative);
    }

    [[gnu::noinline]] static Decimal finishSum(u128 q, int scale, bool negative)
    {
        return finishNarrow(q, scale, 0, false, negative, nullptr);
    }

    // The sum when one magnitude, brought to the other's scale, would pass 2^126.
    [[gnu::noinline]] static Decimal addSubWide(const Decimal& a, const Decimal& b, bool subtract)
    {
        const bool na = a.negative_;
        const bool nb = b.negative_ != subtract;
        const int scale = std::max(a.scale_, b.scale_);
        Big ba = Big::from(mag(a)), bb = Big::from(mag(b));
        ba.mulPow10(scale - a.scale_);
        bb.mulPow10(scale - b.scale_);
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

    static Decimal multiply(const Decimal& a, const Decimal& b, bool* inexact = nullptr)
    {
        const bool negative = a.negative_ != b.negative_;
        const int scale = a.scale_ + b.scale_;
        if (a.hi_ == 0 && b.hi_ == 0) {
            const u64 x = low64(a);
            const u64 y = low64(b);
            return finish(u128(x) * y, scale, 0, false, negative, inexact);
        }
        // Full 96 x 96 -> 192-bit product: x = x1 * 2^64 + x0 with x1 < 2^32.
        const u64 x0 = low64(a), x1 = a.hi_;
        const u64 y0 = low64(b), y1 = b.hi_;
        const u128 low = u128(x0) * y0;
        const u128 cross = u128(x0) * y1 + u128(x1) * y0; // each term < 2^96
        const u128 mid = (low >> 64) + cross;
        const u128 high = (mid >> 64) + u128(x1) * y1; // below 2^64
        return finishWide(static_cast<u64>(high), (mid << 64) | static_cast<u64>(low), scale, 0, false, negative, inexact);
    }

    static Decimal divide(const Decimal& a, const Decimal& b, bool* inexact = nullptr)
    {
        const u128 divisor = mag(b);
        if (divisor == 0) throw NumberError(NumberError::DivisionByZero, "decimal division by zero");
        const bool negative = a.negative_ != b.negative_;
        u128 dividend = mag(a);
        if (inexact) *inexact = false;
        if (dividend == 0) return make(0, 0, false);
        int scale = int(a.scale_) - int(b.scale_);
        u128 q, r; // the whole quotient and what remains, by hardware divisions below
        // Exact quotient digits, several at a time, until 28 decimals are reached,
        // the division is exact or the quotient is already too long to fit. A
        // negative scale is always brought to 0 (the quotient is an integer then,
        // and it overflows when it exceeds 96 bits).
        auto more = [&]() -> int { // digits to produce next, 0 when done
            if (scale < 0) {
                if (q > kMax96) throwOverflow();
            } else if (r == 0 || scale >= kMaxScale || q > kMax96) {
                return 0;
            }
            return (r == 0 ? 0 : kMaxScale) - scale;
        };
        if (divisor <= ~u64(0)) {
            // A 64-bit divisor: up to 19 digits per hardware division, as many as
            // keep q * 10^j within 128 bits (at least 9, as q <= 2^96 here).
            const u64 dv = static_cast<u64>(divisor);
            u64 rem;
            q = divide(dividend, dv, rem);
            r = rem;
            for (int want; (want = more()) > 0;) {
                int j = std::min(19, want);
                if (q > kMaxTimesPow10[j]) {
                    // The largest j with q * 10^j < 2^128: 38 - d or 39 - d for
                    // a q of d digits (here 39 - d <= 19).
                    j = 39 - digitCount(q);
                    if (q > kMaxTimesPow10[j]) --j;
                }
                const u128 rr = r * kPow10_64[j]; // r < dv < 2^64: no wrap
                u64 rem;
                const u64 digits = div128by64(static_cast<u64>(rr >> 64), static_cast<u64>(rr), dv, rem);
                q = q * kPow10_64[j] + digits;
                r = rem;
                scale += j;
            }
        } else {
            // A wider divisor: nine digits per step. Each step's quotient digits
            // (and the whole quotient first, below 2^32) are estimated from the
            // top 64 bits of the divisor with one hardware division; the estimate
            // is never low and at most one too high.
            const int shift = 64 - __builtin_clzll(static_cast<u64>(divisor >> 64));
            const u64 top = static_cast<u64>(divisor >> shift); // >= 2^63
            auto step = [&](u128 n, u128& rest) -> u64 { // n / divisor, below 2^62
                const u128 t = n >> shift;
                u64 unused;
                u64 digits = div128by64(static_cast<u64>(t >> 64), static_cast<u64>(t), top, unused);
                u128 product = u128(digits) * divisor;
                if (product > n) {
                    --digits;
                    product -= divisor;
                }
                rest = n - product;
                return digits;
            };
            q = step(dividend, r);
            for (int want; (want = more()) > 0;) {
                const int j = std::min(9, want);
                const u64 digits = step(r * kPow10_64[j], r); // r < 2^96: no wrap
                q = q * kPow10_64[j] + digits; // q <= 2^96: no wrap
                scale += j;
            }
        }
        // What lies below the last digit, as rounding needs it: above half, exactly
        // half, or below half but not zero (r < 2^96, so 2r cannot wrap).
        if (r == 0) return finish(q, scale, 0, false, negative, inexact);
        const u128 twice = r * 2;
        if (twice > divisor) return finish(q, scale, 5, true, negative, inexact);
        if (twice == divisor) return finish(q, scale, 5, false, negative, inexact);
        return finish(q, scale, 0, true, negative, inexact);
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
        // Both brought to the larger scale within 128 bits. A magnitude at or
        // beyond the limit would pass 2^126 there, above any other magnitude
        // (below 2^96).
        int c = 0;
        if (a.scale_ < b.scale_) {
            const int d = b.scale_ - a.scale_;
            if (ma >= kAlignLimit[d]) c = 1;
            else ma *= kPow10_128[d];
        } else if (b.scale_ < a.scale_) {
            const int d = a.scale_ - b.scale_;
            if (mb >= kAlignLimit[d]) c = -1;
            else mb *= kPow10_128[d];
        }
        if (c == 0) c = ma < mb ? -1 : (ma > mb ? 1 : 0);
        if (na) c = -c;
        return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

    // Significant digits read so far: the first 30 in q and `chunk`, which
    // gathers up to 19 of them before q takes them with one 128-bit step; the
    // 31st in `digit`, whether a non-zero one follows in `sticky`.
    struct DigitRun {
        u128 q = 0;
        u64 chunk = 0;
        int chunkDigits = 0, kept = 0, digit = 0, dropped = 0;
        bool sticky = false;

        u128 value() const { return chunkDigits > 0 ? q * kPow10_64[chunkDigits] + chunk : q; }
    };

    // Reads a run of digits from p, the first significant; returns where it ends.
    template <typename Ch>
    static const Ch* readDigits(const Ch* p, const Ch* end, DigitRun& run)
    {
        u64 chunk = run.chunk;
        int chunkDigits = run.chunkDigits, kept = run.kept;
        for (;;) {
            if constexpr (sizeof(Ch) == 2) {
                // Four UTF-16 digits at once while they fit in the chunk.
                u32 four;
                if (end - p >= 4 && kept <= 26 && chunkDigits <= 15 && fourDigits(p, four)) {
                    chunk = chunk * 10000 + four;
                    kept += 4;
                    chunkDigits += 4;
                    p += 4;
                    if (chunkDigits == 19) {
                        run.q = run.q * kPow10_64[19] + chunk;
                        chunk = 0;
                        chunkDigits = 0;
                    }
                    continue;
                }
            }
            if (p == end) break;
            const unsigned v = static_cast<unsigned>(*p) - '0';
            if (v > 9) break;
            ++p;
            if (kept == 30) {
                if (run.dropped++ == 0)
                    run.digit = static_cast<int>(v);
                else
                    run.sticky = run.sticky || v != 0;
                continue;
            }
            chunk = chunk * 10 + v;
            ++kept;
            if (++chunkDigits == 19) {
                run.q = run.q * kPow10_64[19] + chunk;
                chunk = 0;
                chunkDigits = 0;
            }
        }
        run.chunk = chunk;
        run.chunkDigits = chunkDigits;
        run.kept = kept;
        return p;
    }

    // Whether the four UTF-16 units at p are all digits, and their value: the
    // units side by side in one 64-bit word (little-endian), each checked to lie
    // in '0'..'9' by adding to it without a carry into the next, then combined
    // in pairs by two multiplications.
    static bool fourDigits(const char16_t* p, u32& value)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        constexpr u64 kTop = 0x8000800080008000ull;
        u64 x;
        std::memcpy(&x, p, sizeof x);
        if ((x & kTop) != 0) return false;                                      // a unit at or above 0x8000
        if (((x + 0x7FD07FD07FD07FD0ull) & kTop) != kTop) return false;         // one below '0'
        if (((x + 0x7FC67FC67FC67FC6ull) & kTop) != 0) return false;            // one above '9'
        const u64 d = x - 0x0030003000300030ull;                                // digits, first lowest
        const u64 pairs = (d * 10 + (d >> 16)) & 0x0000FFFF0000FFFFull;        // 10 a + b, 10 c + d
        value = static_cast<u32>(pairs * 100 + (pairs >> 32));
        return true;
#else
        (void)p;
        (void)value;
        return false;
#endif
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
        // The common short text first: at most 19 digits (so that they fit in 64
        // bits) with at most one point and nothing else, at most 28 of them
        // after the point. Anything else is read below from the start.
        if (len - i <= 20) {
            u64 v = 0;
            qsizetype point = -1;
            qsizetype j = i;
            for (; j < len; ++j) {
                const unsigned d = static_cast<unsigned>(s[j]) - '0';
                if (d <= 9) {
                    v = v * 10 + d;
                } else if (s[j] == '.' && point < 0) {
                    point = j;
                } else {
                    break;
                }
            }
            const qsizetype count = (j - i) - (point < 0 ? 0 : 1); // digits read
            const qsizetype fraction = point < 0 ? 0 : len - 1 - point;
            if (j == len && count > 0 && count <= 19 && fraction <= kMaxScale)
                return v == 0 ? make(0, 0, false) : make(v, static_cast<int>(fraction), negative);
        }
        // Keep the first 30 significant digits in q, the next one in `digit`, and
        // whether any non-zero digit follows in `sticky`. Leading zeros are
        // passed over before each run of digits, so that a run starts with a
        // significant digit.
        DigitRun run;
        const qsizetype wholeStart = i;
        while (i < len && s[i] == '0') ++i;
        i = readDigits(s + i, s + len, run) - s;
        bool any = i > wholeStart;
        int fraction = 0; // digits after the point, leading zeros included
        if (i < len && s[i] == '.') {
            const qsizetype fractionStart = ++i;
            if (run.kept == 0)
                while (i < len && s[i] == '0') ++i;
            i = readDigits(s + i, s + len, run) - s;
            fraction = static_cast<int>(i - fractionStart);
            any = any || fraction > 0;
        }
        if (!any) bad();
        u128 q = run.value();
        const int digit = run.digit, dropped = run.dropped;
        const bool sticky = run.sticky;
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
    char digits[15];
    int exponent;
    bool negative;
    const int n = DoubleDigits15(v, digits, exponent, negative);
    u128 q = 0;
    for (int i = 0; i < n; ++i) q = q * 10 + static_cast<u64>(digits[i] - '0');
    int scale = n - 1 - exponent;
    if (scale < 0) {
        for (; scale < 0; ++scale) {
            if (q > kMax96 / 10) throwOverflow();
            q *= 10;
        }
    }
    if (scale > kMaxScale + 62) return Decimal();
    return DecimalAccess::finish(q, scale, 0, false, negative);
}

bool Decimal::fromDoubleExactly(double v, Decimal& out)
{
    if (!std::isfinite(v)) return false;
    if (v == 0) {
        out = Decimal();
        return true;
    }
    char digits[15];
    int exponent;
    bool negative;
    const int n = DoubleDigits15(v, digits, exponent, negative);
    if (n - 1 - exponent > kMaxScale) return false; // a digit below the 28th decimal
    try {
        out = fromDouble(v);
    } catch (const NumberError&) {
        return false;
    }
    return true;
}

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of v (below 10^19) right-aligned ending at `end`, padded with
// zeros to `width` when width > 0; returns the new start.
char* writeChunk(u64 v, char* end, int width)
{
    char* p = end;
    while (v >= 100) {
        const unsigned pair = static_cast<unsigned>(v % 100);
        v /= 100;
        p -= 2;
        p[0] = kDigitPairs[2 * pair];
        p[1] = kDigitPairs[2 * pair + 1];
    }
    if (v >= 10) {
        p -= 2;
        p[0] = kDigitPairs[2 * v];
        p[1] = kDigitPairs[2 * v + 1];
    } else if (v > 0 || width > 0) {
        *--p = static_cast<char>('0' + v);
    }
    while (end - p < width) *--p = '0';
    return p;
}

// Writes the decimal digits of m > 0, most significant first; returns their count.
int writeDigits(u128 m, char* out)
{
    char tmp[40];
    char* end = tmp + sizeof tmp;
    char* p = end;
    while (m >> 64 != 0 || static_cast<u64>(m) >= kPow10_64[19]) {
        const u64 hi = static_cast<u64>(m >> 64);
        u64 rem;
        const u64 ql = div128by64(hi % kPow10_64[19], static_cast<u64>(m), kPow10_64[19], rem);
        m = (u128(hi / kPow10_64[19]) << 64) | ql;
        p = writeChunk(rem, p, 19);
    }
    p = writeChunk(static_cast<u64>(m), p, 0);
    const int n = static_cast<int>(end - p);
    std::memcpy(out, p, static_cast<size_t>(n));
    return n;
}

} // namespace

int Decimal::magnitudeDigits(char out[40]) const
{
    const u128 m = DecimalAccess::mag(*this);
    if (m == 0) {
        out[0] = '0';
        return 1;
    }
    return writeDigits(m, out);
}

int Decimal::writeText(char16_t out[64]) const
{
    const u128 m = DecimalAccess::mag(*this);
    if (m == 0) {
        out[0] = u'0';
        return 1;
    }
    char digits[40];
    const int n = writeDigits(m, digits);
    const int scale = scale_;
    int end = n; // trailing fraction zeros are not shown
    while (end > n - scale && end > 0 && digits[end - 1] == '0') --end;
    int o = 0;
    if (negative_) out[o++] = u'-';
    if (n <= scale) {
        out[o++] = u'0';
    } else {
        for (int i = 0; i < n - scale; ++i) out[o++] = static_cast<char16_t>(digits[i]);
    }
    const int fractionEnd = end - (n - scale); // fraction digits to show
    if (fractionEnd > 0) {
        out[o++] = u'.';
        for (int i = 0; i < scale - n; ++i) out[o++] = u'0';
        for (int i = std::max(0, n - scale); i < end; ++i) out[o++] = static_cast<char16_t>(digits[i]);
    }
    return o;
}

QString Decimal::toText() const
{
    char16_t out[64];
    const int n = writeText(out);
    return QString(reinterpret_cast<const QChar*>(out), n);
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
        // Correctly rounded through the digits: "ddd...e-scale".
        char buf[48];
        int n = writeDigits(m, buf);
        buf[n++] = 'e';
        buf[n++] = '-';
        if (scale_ >= 10) buf[n++] = static_cast<char>('0' + scale_ / 10);
        buf[n++] = static_cast<char>('0' + scale_ % 10);
        std::from_chars(buf, buf + n, v);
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

Decimal Decimal::multiply(const Decimal& a, const Decimal& b, bool& rounded)
{
    return DecimalAccess::multiply(a, b, &rounded);
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, bool& rounded)
{
    return DecimalAccess::divide(a, b, &rounded);
}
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
