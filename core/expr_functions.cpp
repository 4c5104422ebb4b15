// The 44 functions of the expression language. Trigonometric arguments are read in
// the unit AngleUnit (DecAngleToRadians); inverse functions give radians for unit 3
// and degrees (packed for 60) for every other code. The sine and cosine of a whole
// number of right angles in a unit of degrees are exact (0, 1 or -1), in either
// precision. Elementary and inverse functions that use the double library mark
// the result as a double (MarkDoubleUsed), so that it is later trusted to 15
// significant digits only. JC(k) tells where the outline through the points
// (U(i), V(i)) crosses itself, and whether it encloses no area (core/expr_outline.h).
#include <QHash>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "core/angles.h"
#include "core/bases.h"
#include "core/engine.h"
#include "core/expr_internal.h"
#include "core/expr_outline.h"
#include "core/numbers.h"
#include "core/powers.h"
#include "core/statistics.h"
#include "platform/host.h"

namespace qy::expr {
namespace {

enum class Fn {
    Sin, Cos, Tan, Cot, Asin, Acos, Atan, Acot, Lg, Ln, Sinh, Cosh, Tanh, Coth, Sec, Csc, Asec, Acsc,
    Abs, Int, Sqr, Sign, Rand, Rts, Str, Bth, Btd, Dtb, Dth, Htd, Hud, Jc,
    Un, Uh, Up, Ud, Ux, Uj, Vn, Vh, Vp, Vd, Vx, Vj
};

const QHash<QString, Fn>& Names()
{
    static const QHash<QString, Fn> names = {
        {"SIN", Fn::Sin}, {"COS", Fn::Cos}, {"TAN", Fn::Tan}, {"COT", Fn::Cot}, {"ASIN", Fn::Asin},
        {"ACOS", Fn::Acos}, {"ATAN", Fn::Atan}, {"ACOT", Fn::Acot}, {"LG", Fn::Lg}, {"LN", Fn::Ln},
        {"SINH", Fn::Sinh}, {"COSH", Fn::Cosh}, {"TANH", Fn::Tanh}, {"COTH", Fn::Coth}, {"SEC", Fn::Sec},
        {"CSC", Fn::Csc}, {"ASEC", Fn::Asec}, {"ACSC", Fn::Acsc}, {"ABS", Fn::Abs}, {"INT", Fn::Int},
        {"SQR", Fn::Sqr}, {"SIGN", Fn::Sign}, {"RAND", Fn::Rand}, {"RTS", Fn::Rts}, {"STR", Fn::Str},
        {"BTH", Fn::Bth}, {"BTD", Fn::Btd}, {"DTB", Fn::Dtb}, {"DTH", Fn::Dth}, {"HTD", Fn::Htd},
        {"HUD", Fn::Hud}, {"JC", Fn::Jc}, {"UN", Fn::Un}, {"UH", Fn::Uh}, {"UP", Fn::Up}, {"UD", Fn::Ud}, {"UX", Fn::Ux},
        {"UJ", Fn::Uj}, {"VN", Fn::Vn}, {"VH", Fn::Vh}, {"VP", Fn::Vp}, {"VD", Fn::Vd}, {"VX", Fn::Vx},
        {"VJ", Fn::Vj}};
    return names;
}

Decimal Dec(const char* text) { return Decimal::fromText(QString::fromLatin1(text)); }

const Decimal& HalfPi() { static const Decimal d = Dec("1.5707963267948966192313216916"); return d; }
const Decimal& Pi() { static const Decimal d = Dec("3.1415926535897932384626433833"); return d; }
const Decimal& DegreesPerRadian() { static const Decimal d = Dec("57.295779513082320876798154814"); return d; }
const Decimal& RadiansPerDegree() { static const Decimal d = Dec("0.0174532925199432957692369077"); return d; }

// Literal numbers compare like the platform's integers: with a decimal as a
// decimal, with a double as a double (a tiny double is not 0).
const CalcValue kZero = CalcValue(std::int32_t(0));
const double kPole = 1E+28;

bool IsZero(const CalcValue& v) { return Compare(v, kZero) == 0; }

// Radians of an inverse function written in the unit AngleUnit.
CalcValue AngleOut(const CalcValue& radians)
{
    if (AngleUnit == 3)
        return radians;
    CalcValue degrees = ToCalcNumber(radians * CalcValue(DegreesPerRadian()));
    if (AngleUnit == 60)
        degrees = DecDegreesToDms(degrees);
    return degrees;
}

// A double result of the double library, checked and marked.
CalcValue DoubleResult(double v)
{
    v = CheckedResult(v);
    MarkDoubleUsed();
    return CalcValue(v);
}

double SignOf(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// ε^x and ε^-x.
std::pair<CalcValue, CalcValue> ExpPair(const CalcValue& x)
{
    const CalcValue e(kEText);
    return {CalcPower(e, x), CalcPower(e, x * CalcValue(-1))};
}

CalcValue Statistic(Fn fn, int count, const std::vector<CalcValue>& values)
{
    switch (fn) {
    case Fn::Un: case Fn::Vn: return CalcValue(count);
    case Fn::Uh: case Fn::Vh: return ArraySum(count, values);
    case Fn::Up: case Fn::Vp: return ArrayMean(count, values);
    case Fn::Ud: case Fn::Vd: return ArrayMax(count, values);
    case Fn::Ux: case Fn::Vx: return ArrayMin(count, values);
    default: return ArraySampleStdDev(count, values);
    }
}

// The radians of a tangent-like function's argument. An angle that lies exactly
// on a pole in the unit AngleUnit (90 degrees for "TAN" and "SEC", 180 for "COT"
// and "CSC") is given as the routines' own right-angle constant, so that the pole
// is met exactly as in radians: 90 times the π/180 text is not the π/2 text.
CalcValue TrigRadians(Fn fn, const CalcValue& angle)
{
    const CalcValue radians = DecAngleToRadians(angle);
    const int k = ExactRightAngles(angle);
    const bool poleAtOddRightAngles = fn == Fn::Tan || fn == Fn::Sec;
    if (k >= 0 && (k % 2 == 1) == poleAtOddRightAngles)
        return RightAnglesInRadians(k);
    return radians;
}

std::optional<CalcValue> Fail(const char* message)
{
    LogCalcError(QString::fromUtf8(message));
    return std::nullopt;
}

// The sine (or the cosine) of an angle that is a whole number of right angles
// in a unit of degrees: exactly 0, 1 or -1, never the series' or the double's
// neighbour of it. Empty for any other angle.
std::optional<CalcValue> RightAngleValue(Fn fn, const CalcValue& angle)
{
    const int k = ExactRightAngles(angle);
    if (k < 0)
        return std::nullopt;
    static const int sine[4] = {0, 1, 0, -1};
    return CalcValue(Decimal::fromInt(sine[(fn == Fn::Cos ? k + 1 : k) % 4]));
}

} // namespace

bool IsFunctionName(const QString& name) { return Names().contains(name); }

bool FunctionTakesArgument(const QString& name)
{
    const auto it = Names().constFind(name);
    return it != Names().cend() && *it < Fn::Un;
}

float NextRandom()
{
    // One generator for the process (splitmix64), seeded from the clock at its first
    // use and stirred with the clock at every call: successive numbers differ even
    // when the clock has not moved.
    static std::uint64_t state = 0;
    static bool seeded = false;
    const auto now = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count())
                     ^ std::uint64_t(Host().secondsSinceMidnight() * 1000.0);
    if (!seeded) {
        state = now * 0x2545F4914F6CDD1DULL;
        seeded = true;
    }
    state += 0x9E3779B97F4A7C15ULL ^ (now & 0xFFFFULL);
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return float(z >> 40) * (1.0f / 16777216.0f); // 24 bits: 0 <= r < 1
}

std::optional<CalcValue> EvaluateFunction(const QString& name, const CalcValue& x)
{
    const auto it = Names().constFind(name);
    if (it == Names().cend())
        return std::nullopt;
    const Fn fn = *it;
    switch (fn) {
    case Fn::Abs:
        if (x.isDecimal())
            return CalcValue(x.decimal().abs());
        if (x.isDouble())
            return CalcValue(std::fabs(x.dbl()));
        return x < kZero ? -x : x;
    case Fn::Int:
        if (x.isDecimal())
            return CalcValue(x.decimal().floored());
        if (x.isDouble())
            return CalcValue(std::floor(x.dbl()));
        return CalcValue(Decimal::fromDouble(std::floor(x.toDouble())));
    case Fn::Sqr:
        return CalcSqrt(x);
    case Fn::Lg: {
        if (x <= kZero)
            return Fail("lg(x)的x 小于等于0错误。");
        return DoubleResult(CheckedDivide(std::log(x.toDouble()), std::log(10.0)));
    }
    case Fn::Ln:
        if (x <= kZero)
            return Fail("ln(x)的x 小于等于0错误。");
        return DoubleResult(std::log(x.toDouble()));
    case Fn::Rand: {
        const float r = NextRandom();
        return x * CalcValue(Decimal::fromText(QString::number(double(r), 'g', 7)));
    }
    case Fn::Sign:
        return CalcValue(Decimal::fromInt(x >= kZero ? 1 : -1));
    case Fn::Sin:
        if (const auto exact = RightAngleValue(fn, x))
            return exact;
        return ToCalcNumber(CalcSin(DecAngleToRadians(x)));
    case Fn::Cos:
        if (const auto exact = RightAngleValue(fn, x))
            return exact;
        return ToCalcNumber(CalcCos(DecAngleToRadians(x)));
    case Fn::Tan:
        return CalcTan(TrigRadians(fn, x));
    case Fn::Cot:
        return CalcCot(TrigRadians(fn, x));
    case Fn::Sec:
    case Fn::Csc: {
        const CalcValue rad = TrigRadians(fn, x);
        const std::optional<CalcValue> exact = RightAngleValue(fn == Fn::Sec ? Fn::Cos : Fn::Sin, x);
        const CalcValue c = exact ? *exact : ToCalcNumber(fn == Fn::Sec ? CalcCos(rad) : CalcSin(rad));
        if (IsZero(c)) {
            ShowMessage(fn == Fn::Sec ? QStringLiteral("sec(x)为无穷大，采用近似计算....1E+28。")
                                      : QStringLiteral("csc(x)为无穷大，采用近似计算....1E+28。"));
            return CalcValue(kPole);
        }
        return CalcValue(Decimal::fromInt(1)) / c;
    }
    case Fn::Sinh: {
        const auto [a, b] = ExpPair(x);
        return (a - b) / CalcValue(Decimal::fromInt(2));
    }
    case Fn::Cosh: {
        const auto [a, b] = ExpPair(x);
        return (a + b) / CalcValue(Decimal::fromInt(2));
    }
    case Fn::Tanh: {
        const auto [a, b] = ExpPair(x);
        const CalcValue numerator = a - b;
        const auto [c, d] = ExpPair(x);
        return numerator / (c + d);
    }
    case Fn::Coth: {
        const auto [a, b] = ExpPair(x);
        const CalcValue numerator = a + b;
        const auto [c, d] = ExpPair(x);
        const CalcValue denominator = c - d;
        if (IsZero(denominator)) {
            ShowMessage(QStringLiteral("cth(x)为无穷大，采用近似计算....1E+28。"));
            return CalcValue(kPole);
        }
        return numerator / denominator;
    }
    case Fn::Asin:
    case Fn::Acos: {
        const CalcValue one(std::int32_t(1)), minusOne(std::int32_t(-1));
        const bool asin = fn == Fn::Asin;
        if (x > one)
            return Fail(asin ? "Asin(x)中 x 大于1错误，计算结果无效。" : "Acos(x)中 x 大于1错误，计算结果无效。");
        if (x < minusOne)
            return Fail(asin ? "Asin(x)中 x 小于-1错误，计算结果无效。" : "Acos(x)中 x 小于-1错误，计算结果无效。");
        CalcValue r;
        if (x == one) {
            r = asin ? CalcValue(HalfPi()) : CalcValue(Decimal());
        } else if (x == minusOne) {
            r = asin ? CalcValue(-HalfPi()) : CalcValue(Pi());
        } else {
            const double d = x.toDouble();
            const double s = CheckedResult(std::sqrt(CheckedSubtract(1.0, CheckedMultiply(d, d))));
            if (s == 0)
                return Fail(asin ? "Asin(x)无意义，计算结果无效。" : "Acos(x)无意义，计算结果无效。");
            const double v = asin ? std::atan(CheckedDivide(d, s))
                                  : std::atan(CheckedDivide(-d, s)) + 2 * std::atan(1.0);
            r = ToCalcNumber(DoubleResult(v));
        }
        return AngleOut(r);
    }
    case Fn::Atan:
        return AngleOut(DoubleResult(std::atan(x.toDouble())));
    case Fn::Acot:
        return AngleOut(ToCalcNumber(DoubleResult(2 * std::atan(1.0) - std::atan(x.toDouble()))));
    case Fn::Asec:
    case Fn::Acsc: {
        if (x == CalcValue(std::int32_t(1)) || x == CalcValue(std::int32_t(-1)))
            return Fail(fn == Fn::Asec ? "Asec(x)无意义，计算结果无效。" : "Acsc(x)无意义，计算结果无效。");
        const double d = x.toDouble();
        const double root = std::sqrt(CheckedSubtract(CheckedMultiply(d, d), 1.0));
        if (std::isnan(root))
            throw NumberError(NumberError::Domain, "square root of a negative number");
        const double a = std::atan(CheckedDivide(SignOf(d), root));
        const double v = fn == Fn::Asec ? 2 * std::atan(1.0) - a : a;
        return AngleOut(ToCalcNumber(DoubleResult(v)));
    }
    case Fn::Bth:
        return DecDegreesToRadians(x);
    case Fn::Btd:
        return DecDegreesToDms(x);
    case Fn::Dtb:
        return DecDmsToDegrees(x);
    case Fn::Dth:
        return DecDmsToRadians(x);
    case Fn::Htd:
        return DecDegreesToDms(x / CalcValue(RadiansPerDegree()));
    case Fn::Hud:
        return DecAngleToRadians(x);
    case Fn::Jc: {
        const OutlineCheck outline = CheckOutline(ArrayU, ArrayV, std::min(ArrayUCount, ArrayVCount));
        if (x == CalcValue(std::int32_t(1)))
            return CalcValue(Decimal::fromInt(outline.first));
        if (x == CalcValue(std::int32_t(2)))
            return CalcValue(Decimal::fromInt(outline.second));
        if (x == CalcValue(std::int32_t(3)))
            return CalcValue(Decimal::fromInt(outline.flat ? 1 : 0));
        return Fail("JC(k)的k 应为 1、2 或 3：JC(1)、JC(2)为边界第一处交叉的两条边，JC(3)为 1 时各顶点在一条直线上（面积为零）。");
    }
    case Fn::Rts:
        return ToCalcNumber(BinaryToDecimal(ValueText(x)));
    case Fn::Str:
        return ToCalcNumber(CalcValue(ValueText(DecimalToBinary(x))));
    case Fn::Un: case Fn::Uh: case Fn::Up: case Fn::Ud: case Fn::Ux: case Fn::Uj:
        return Statistic(fn, ArrayUCount, ArrayU);
    case Fn::Vn: case Fn::Vh: case Fn::Vp: case Fn::Vd: case Fn::Vx: case Fn::Vj:
        return Statistic(fn, ArrayVCount, ArrayV);
    }
    return std::nullopt;
}

} // namespace qy::expr
