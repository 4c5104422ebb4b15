// Powers, square roots and the circular functions in 28-digit decimals.
//
// Method and accuracy:
// - CalcPower splits the exponent into its integer part, taken by repeated
//   doubling of a running power (a handful of passes even for large exponents),
//   and its fraction, taken bit by bit (up to 93 bits) with successive square
//   roots of the base. Every intermediate value is a rounded decimal, so the
//   result is trusted to 28 significant digits.
// - CalcSqrt seeds Newton's iteration just above the double root and speeds it
//   with one Aitken step per pass of two Newton steps; it ends after one or two
//   passes with a root correct to the decimal's last digit or so (28 digits).
// - CalcSin folds the argument into (0, pi/2) and sums the Taylor series until a
//   term drops below 1E-28; the factorial is split in two products so that both
//   stay inside the decimal range. Trusted to 27 significant digits.
// All three compute in doubles instead (trusted to 15 digits) in the standard
// setting or once a double has been used in the current calculation.
//
// Departures from the plain method, each for a fault it had:
// - the integer power stops once its result is complete, and takes a long final
//   run of single multiplications by binary powering (see IntegerPower);
// - ε to a power in doubles is the double nearest to it wherever the extended
//   exponential shows which double that is (NearestDoubleOfEulerPower), not the
//   power of the double nearest ε, whose error of 5E-17 the exponent multiplies;
// - a square root whose seed squares to the argument only after rounding is
//   trusted to 15 digits, not taken as exact; a seed whose square overflows is
//   simply not exact; an Aitken step with a zero denominator ends the iteration
//   instead of failing the root.
// Large integer powers lose accuracy with every squaring of the running power:
// a millionth power keeps about 23 digits, a billionth about 20.
#include "core/powers.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdint>

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/numbers.h"

namespace qy {
namespace {

const Decimal& TwoPi()
{
    static const Decimal d = Decimal::fromText(u"6.2831853071795864769252867666");
    return d;
}
const Decimal& Pi()
{
    static const Decimal d = Decimal::fromText(u"3.1415926535897932384626433833");
    return d;
}
const Decimal& HalfPi()
{
    static const Decimal d = Decimal::fromText(u"1.5707963267948966192313216916");
    return d;
}
const Decimal& ThreeHalfPi()
{
    static const Decimal d = Decimal::fromText(u"4.7123889803846898576939650749");
    return d;
}
// The text the evaluator writes for the constant ε.
const QString& EulerText()
{
    static const QString text = QStringLiteral("2.7182818284590452353602874714");
    return text;
}

const Decimal& Half()
{
    static const Decimal d = Decimal::fromText(u"0.5");
    return d;
}

// Internal signal: the decimal algorithm cannot go on and the double path takes over.
struct DecimalPathAbandoned {};

// The magnitude of a decimal as a 128-bit integer.
unsigned __int128 Magnitude(const Decimal& d)
{
    return (static_cast<unsigned __int128>(d.hi()) << 64) | (static_cast<unsigned __int128>(d.mid()) << 32)
        | d.lo();
}

// True when g * g is representable as a decimal without rounding, so that a
// decimal product equal to N means that g is the exact root of N. g is the
// decimal of a 15-digit double, so its magnitude squared fits in 128 bits.
bool SquareIsExact(const Decimal& g)
{
    const unsigned __int128 m = Magnitude(g);
    if (m >> 64)
        return false;
    unsigned __int128 p = m * m;
    int scale = 2 * g.scale();
    const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 96;
    while ((scale > 28 || p >= limit) && scale > 0 && p % 10 == 0) {
        p /= 10;
        --scale;
    }
    return scale <= 28 && p < limit;
}

void LowerTrustTo(int digits)
{
    if (ResultSignificantDigits > digits)
        ResultSignificantDigits = digits;
}

// x^e by binary powering (square and multiply), e >= 1.
Decimal PowerBySquaring(Decimal base, std::int64_t e)
{
    Decimal result = Decimal::fromInt(1);
    for (;;) {
        if (e & 1)
            result = result * base;
        e >>= 1;
        if (e == 0)
            return result;
        base = base * base;
    }
}

// Longest run of single multiplications taken one by one at the end of the
// integer power; a longer run is taken by binary powering.
constexpr std::int64_t kLongestSingleSteps = 1024;

// The integer part of the exponent (step 9): R = x^n with a running power that
// doubles while the remaining exponent allows it.
// - The loop ends as soon as the factors taken into R add up to n; the passes
//   after that only kept multiplying the running power, which could overflow
//   for no use.
// - Once the remaining exponent m is below twice the pass counter, no doubling
//   can come any more: the passes up to m multiply the running power by x one at
//   a time and R takes it at pass m. For exponents such as 4 * (2^28 - 1) that
//   run is hundreds of millions of passes (seconds to minutes for a base near 1,
//   or a base whose power underflows to 0); beyond kLongestSingleSteps it is
//   taken by binary powering instead, which may differ in the last digits but
//   is no less exact (the doublings before it dominate the rounding error).
Decimal IntegerPower(const Decimal& x, std::int64_t n)
{
    Decimal r = Decimal::fromInt(1);
    Decimal p = Decimal::fromInt(1);
    std::int64_t m = n;
    std::int64_t taken = 0; // exponent already multiplied into r
    for (std::int64_t i = 1; i <= n && taken < n; ++i) {
        if (m < 2 * i && m - i + 1 > kLongestSingleSteps) {
            p = p * PowerBySquaring(x, m - i + 1);
            r = r * p;
            break;
        }
        const std::int64_t k = i;
        p = p * x;
        const Decimal q = p;
        if (i == m) {
            r = r * p;
            taken += i;
        }
        if (m >= 2 * k) {
            p = q * q;
            i = 2 * k;
            if (i == m) {
                r = r * p;
                taken += i;
            }
            if (i < m && k > m - i) {
                r = r * p;
                taken += i;
                m -= i;
                i = 0;
                p = Decimal::fromInt(1);
            }
            if (i > m - i && k < m - i) {
                p = p * q;
                r = r * p;
                taken += i + k;
                m = m - i - k;
                i = 0;
                p = Decimal::fromInt(1);
            }
        }
    }
    return r;
}

QString PowerMessage(const CalcValue& x, const CalcValue& y)
{
    return ValueText(x) + QStringLiteral("^") + ValueText(y)
        + QStringLiteral(" 乘方计算超出本程序计算范围！返回 [1] 。");
}

QString TrigMessage(const QString& name, const CalcValue& x)
{
    return QStringLiteral("  进行G") + name + QStringLiteral("运算时， ") + ValueText(x)
        + QStringLiteral(" 数值超出计算范围，我无法计算！返回数值用 [1] 表示。");
}

struct PowerFailure {};

// ε (its 28-digit text) to the power y (its decimal reading) as the double
// nearest to it, where that can be shown. y is cut into its whole part n and
// its fraction f, both exact in the decimal; e^n and e^f in extended precision
// are each within two units of their last place, their product within half a
// unit, f's reading within three units of f, and ε's text follows e to 2E-29,
// which moves ε^y by less than 2E-26 of it: the extended value is within
// 8 units (of 2^-63 of it) of ε^y. Where it lies that much inside the
// rounding interval of the double it rounds to, that double is the one nearest
// ε^y. Empty where it cannot be shown (close to a midpoint between two
// doubles, beyond the double's range, or without an extended type): the
// caller then takes the power of the double nearest ε, as everywhere else.
std::optional<double> NearestDoubleOfEulerPower(const CalcValue& y)
{
    using Extended = long double;
    if constexpr (std::numeric_limits<Extended>::digits < 64) {
        return std::nullopt;
    } else {
        try {
            const Decimal exponent = DecimalReading(y);
            const Decimal whole = exponent.truncated();
            if (whole.abs() > Decimal::fromInt(800))
                return std::nullopt;
            const Decimal fraction = exponent - whole; // exact, below 1 in size
            const Extended magnitude = static_cast<Extended>(fraction.hi()) * 18446744073709551616.0L
                                       + static_cast<Extended>((std::uint64_t(fraction.mid()) << 32) | fraction.lo());
            Extended f = magnitude;
            for (int k = 0, scale = fraction.scale(); scale > 0; scale -= k) {
                k = std::min(scale, 27); // 10^27 is exact in the extended type
                Extended power = 1;
                for (int i = 0; i < k; ++i)
                    power *= 10;
                f /= power;
            }
            if (fraction.isNegative())
                f = -f;
            const Extended l = std::exp(static_cast<Extended>(whole.toInt64())) * std::exp(f);
            const double d = static_cast<double>(l);
            if (!std::isfinite(d) || d == 0)
                return std::nullopt;
            const Extended error = l * (8 * std::numeric_limits<Extended>::epsilon());
            const Extended above = (static_cast<Extended>(std::nextafter(d, HUGE_VAL)) - d) / 2;
            const Extended below = (d - static_cast<Extended>(std::nextafter(d, 0.0))) / 2;
            const Extended off = l - d;
            if (off + error < above && error - off < below)
                return d;
        } catch (const NumberError&) {
        }
        return std::nullopt;
    }
}

// The decimal algorithm of CalcPower (steps 5 to 11). Throws PowerFailure for
// the failures of the routine itself, anything else for the double path.
// `final` is set for the answers that count nothing and keep the trust (y = 0,
// x = 0).
CalcValue DecimalPower(const CalcValue& x, const CalcValue& y, bool& final)
{
    final = false;
    const Decimal xD = x.toDecimal();
    const Decimal yD = y.toDecimal();
    if (yD == Half())
        return CalcSqrt(xD);
    if (yD == -Half())
        return Decimal::fromInt(1) / CalcSqrt(xD).toDecimal();
    if (yD.isZero()) {
        final = true;
        return Decimal::fromInt(1);
    }
    if (xD.isZero()) {
        if (yD.isNegative())
            throw PowerFailure{};
        final = true;
        return Decimal();
    }
    const Decimal a = yD.abs();
    const Decimal whole = a.truncated();
    if (whole > Decimal::fromInt(2147483647))
        throw DecimalPathAbandoned{};
    const std::int64_t n = whole.toInt64();
    Decimal f = Decimal::fromText(QStringLiteral("0.") + FractionPartText(a));

    Decimal r = IntegerPower(xD, n);

    if (!f.isZero()) {
        CalcValue p = xD;
        Decimal w = Decimal::fromInt(1);
        const Decimal one = Decimal::fromInt(1);
        for (int j = 1; j <= 93; ++j) {
            w = w * Half();
            p = CalcSqrt(p);
            const Decimal pd = p.toDecimal();
            if (pd == one)
                break;
            if (f >= w) {
                f = f - w;
                r = r * pd;
                if (f.isZero())
                    break;
            }
        }
    }

    if (yD.isNegative()) {
        if (r.isZero())
            throw PowerFailure{};
        r = Decimal::fromInt(1) / r;
    }
    return r;
}

} // namespace

const Decimal& RightAnglesInRadians(int k)
{
    static const Decimal zero;
    switch (k) {
    case 1: return HalfPi();
    case 2: return Pi();
    case 3: return ThreeHalfPi();
    default: return zero;
    }
}

CalcValue CalcPower(const CalcValue& x, const CalcValue& y)
{
    const CalcValue yN = ToCalcNumber(y);
    if (yN == CalcValue(0))
        return Decimal::fromInt(1);
    const CalcValue xN = ToCalcNumber(x);
    if (xN == CalcValue(1))
        return Decimal::fromInt(1);
    if (yN > CalcValue(0) && xN == CalcValue(0))
        return Decimal();

    bool decimalPath = false;
    try {
        if (HighPrecision != 0 && ResultSignificantDigits > 15 && !ShowsExponent(xN) && !ShowsExponent(yN)) {
            const double estimate = CheckedResult(std::pow(xN.toDouble(), yN.toDouble()));
            decimalPath = !ShowsExponent(ToCalcNumber(CalcValue(estimate)));
        }
    } catch (const NumberError&) {
        decimalPath = false;
    }

    if (decimalPath) {
        try {
            bool final = false;
            const CalcValue result = DecimalPower(x, y, final);
            if (final)
                return result;
            CountDecimalOperation();
            LowerTrustTo(28);
            return result;
        } catch (const PowerFailure&) {
            LogCalcError(PowerMessage(x, y));
            return Decimal::fromInt(1);
        } catch (const NumberError&) {
        } catch (const DecimalPathAbandoned&) {
        }
    }

    try {
        std::optional<double> euler;
        if (ValueText(x) == EulerText())
            euler = NearestDoubleOfEulerPower(y);
        const double result = CheckedResult(euler ? *euler : std::pow(DoubleReading(x), DoubleReading(y)));
        MarkDoubleUsed();
        return result;
    } catch (const NumberError&) {
        LogCalcError(PowerMessage(x, y));
        return Decimal::fromInt(1);
    }
}

CalcValue CalcSqrt(const CalcValue& x)
{
    try {
        if (HighPrecision == 0 || ResultSignificantDigits <= 15) {
            const double v = x.toDouble();
            if (v < 0)
                throw NumberError(NumberError::Domain, "negative square root");
            const double root = std::sqrt(v);
            MarkDoubleUsed();
            return root;
        }

        const Decimal n = x.toDecimal();
        if (n.isNegative())
            throw NumberError(NumberError::Domain, "negative square root");

        Decimal g = Decimal::fromDouble(std::sqrt(StrictTextToDouble(n.toText())));
        bool squareMatches = false;
        try {
            squareMatches = (g * g == n);
        } catch (const NumberError&) {
            squareMatches = false; // the square of the seed lies beyond the range: not exact
        }
        if (squareMatches) {
            // Exact only when the product was not rounded; otherwise the seed is
            // merely the 15-digit double root and is trusted as such.
            if (!SquareIsExact(g))
                MarkDoubleUsed();
            return g;
        }

        Decimal y = g + Decimal::fromText(u"0.00000000000001");
        for (int pass = 0; pass < 50; ++pass) {
            if (y.isZero())
                break;
            const Decimal g0 = y;
            y = Half() * (y + n / y);
            const Decimal z = Half() * (y + n / y);
            const Decimal d = z - y;
            if (d.isZero())
                break;
            const Decimal denominator = (d - y) + g0;
            if (denominator.isZero()) {
                // Three iterates in arithmetic progression: the extrapolation has
                // nothing to add, and the last Newton step is the root.
                y = z;
                break;
            }
            y = z - d * d / denominator;
            if (z == y)
                break;
        }
        CountDecimalOperation();
        LowerTrustTo(28);
        return y;
    } catch (const NumberError&) {
        LogCalcError(QStringLiteral("  进行[G开平方]运算时， ") + ValueText(x)
                     + QStringLiteral(" 数值超出计算范围！返回数值用 [1] 表示。"));
        return Decimal::fromInt(1);
    }
}

namespace {

// The divisors of the sine series, term c (c = 2, 4, ... 100) at index c / 2:
// f1 = 3 * 2 * 5 * 4 * ... up to (c + 1) * c while c < 28, f2 the products of
// the later factors; each table is the same every time, so it is made once.
// The products soon leave the decimal's range: terms from `end` on have none,
// and the series fails there as the products would.
struct SineFactors {
    std::array<Decimal, 51> f1, f2;
    std::size_t end = 51;
    SineFactors()
    {
        Decimal a = Decimal::fromInt(1);
        Decimal b = Decimal::fromInt(1);
        for (int c = 2; c <= 100; c += 2) {
            const Decimal dc = Decimal::fromInt(c);
            const Decimal dc1 = Decimal::fromInt(c + 1);
            try {
                if (c < 28)
                    a = a * dc * dc1;
                else
                    b = b * dc * dc1;
            } catch (const NumberError&) {
                end = std::size_t(c / 2);
                return;
            }
            f1[std::size_t(c / 2)] = a;
            f2[std::size_t(c / 2)] = b;
        }
    }
};

const SineFactors& SeriesFactors()
{
    static const SineFactors factors;
    return factors;
}

} // namespace

CalcValue CalcSin(const CalcValue& x)
{
    try {
        if (HighPrecision == 0 || ResultSignificantDigits <= 15) {
            const double result = std::sin(x.toDouble());
            MarkDoubleUsed();
            return CheckedResult(result);
        }

        int sign = 1;
        Decimal v = CalcRemainder(ToCalcNumber(x), TwoPi()).toDecimal();
        if (v.isNegative())
            v = v + TwoPi();

        if (v.isZero() || v == Pi() || v == TwoPi())
            return Decimal();
        if (v == HalfPi())
            return Decimal::fromInt(1);
        if (v == ThreeHalfPi())
            return Decimal::fromInt(-1);

        if (v > HalfPi() && v < Pi()) {
            v = Pi() - v;
        } else if (v > Pi() && v < ThreeHalfPi()) {
            v = v - Pi();
            sign = -1;
        } else if (v > ThreeHalfPi() && v < TwoPi()) {
            v = TwoPi() - v;
            sign = -1;
        }

        static const Decimal tiny = Decimal::fromText(u"0.0000000000000000000000000001");
        const SineFactors& factors = SeriesFactors();
        Decimal s = v;
        Decimal t = v;
        const Decimal u = v * v;
        for (int c = 2; c <= 100; c += 2) {
            t = -(t * u); // t * -1 * u: the negation is exact
            // f2 stays 1 until the 28th term: dividing by it changes nothing.
            const std::size_t k = std::size_t(c / 2);
            if (k >= factors.end)
                throw NumberError(NumberError::Overflow, "sine series factor");
            const Decimal r = c < 28 ? t / factors.f1[k] : t / factors.f1[k] / factors.f2[k];
            s = s + r;
            if (r.abs() <= tiny)
                break;
        }
        const Decimal one = Decimal::fromInt(1);
        if (s > one)
            s = one;
        if (s.isNegative())
            s = Decimal();
        CountDecimalOperation();
        LowerTrustTo(27);
        return sign < 0 ? -s : s;
    } catch (const NumberError&) {
        LogCalcError(TrigMessage(QStringLiteral("正弦"), x));
        return Decimal::fromInt(1);
    }
}

namespace {

// The argument reduced to (-2pi, 2pi) as the cosine, tangent and cotangent take it.
Decimal ReducedAngle(const CalcValue& x)
{
    return CalcRemainder(ToCalcNumber(x), TwoPi()).toDecimal();
}

} // namespace

CalcValue CalcCos(const CalcValue& x)
{
    try {
        const Decimal v = ReducedAngle(x);
        const CalcValue result = CalcSin(HalfPi() - v);
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(TrigMessage(QStringLiteral("余弦"), x));
        return Decimal::fromInt(1);
    }
}

CalcValue CalcTan(const CalcValue& x)
{
    try {
        const Decimal v = ReducedAngle(x);
        const CalcValue sn = CalcSin(v);
        const CalcValue cs = CalcCos(v);
        const CalcValue result = sn.toDecimal() / cs.toDecimal();
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(TrigMessage(QStringLiteral("正切"), x));
        return Decimal::fromInt(1);
    }
}

CalcValue CalcCot(const CalcValue& x)
{
    try {
        const Decimal v = ReducedAngle(x);
        const CalcValue sn = CalcSin(v);
        const CalcValue cs = CalcCos(v);
        const CalcValue result = cs.toDecimal() / sn.toDecimal();
        CountDecimalOperation();
        return result;
    } catch (const NumberError&) {
        LogCalcError(TrigMessage(QStringLiteral("余切"), x));
        return Decimal::fromInt(1);
    }
}

} // namespace qy
