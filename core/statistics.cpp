// Statistics over the 1-based arrays, permutations and combinations. Sums and
// means go through the core's decimal-or-double arithmetic; the deviations use
// the plain arithmetic of the tagged values, so a decimal anywhere keeps the
// whole computation in 28-digit decimals.
#include "core/statistics.h"

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "core/powers.h"

namespace qy {
namespace {

struct StatisticsFailure {};

void RequireCount(int n, const CalcArray& values)
{
    if (static_cast<long long>(n) > static_cast<long long>(values.size()) - 1)
        throw StatisticsFailure{};
}

QString ArrayMessage(const QString& what)
{
    return QStringLiteral("对数组[") + what + QStringLiteral("]时超出本程序计算范围！返回 [1] 。");
}

CalcValue ArrayFailure(const QString& what)
{
    LogCalcError(ArrayMessage(what));
    return CalcValue::int16(1);
}

CalcValue SumOf(int n, const CalcArray& values)
{
    RequireCount(n, values);
    CalcValue sum = Decimal();
    for (int i = 1; i <= n; ++i)
        sum = CalcAdd(sum, values[i]);
    return sum;
}

template <typename Better>
CalcValue Extreme(int n, const CalcArray& values, const QString& what, Better better)
{
    if (n <= 0)
        return Decimal();
    try {
        RequireCount(n, values);
        CalcValue current = ToCalcNumber(values[1]);
        for (int i = 2; i <= n; ++i) {
            const CalcValue v = ToCalcNumber(values[i]);
            if (better(v, current))
                current = v;
        }
        return current;
    } catch (...) {
        return ArrayFailure(what);
    }
}

// The standard deviation with the divisor n - 1 (sample) or n (population).
CalcValue StdDev(int n, const CalcArray& values, bool sample)
{
    if (n <= 0)
        return Decimal();
    try {
        RequireCount(n, values);
        const CalcValue mean = ArrayMean(n, values);
        CalcValue acc = Decimal();
        for (int i = 1; i <= n; ++i) {
            const CalcValue d = ToCalcNumber(values[i]) - mean;
            acc = acc + d * d;
        }
        if (n == 1)
            return Decimal();
        const CalcValue quotient = acc / CalcValue(Decimal::fromInt(sample ? n - 1 : n));
        return CalcPower(quotient, CalcValue(0.5));
    } catch (...) {
        return ArrayFailure(sample ? QStringLiteral("求均方差") : QStringLiteral("求均方差n"));
    }
}

// The coefficient of variation. A failing step is passed over and the next one
// runs (the messages come from the routines called); a failing final division
// is logged and gives 1 like the other array routines.
CalcValue Variation(int n, const CalcArray& values, bool sample)
{
    if (n <= 0)
        return Decimal();
    const CalcValue mean = ArrayMean(n, values);
    try {
        if (mean == CalcValue(0))
            return 1e28;
    } catch (...) {
    }
    const CalcValue sd = StdDev(n, values, sample);
    try {
        if (sd == CalcValue(0))
            return Decimal();
    } catch (...) {
    }
    try {
        return sd / mean;
    } catch (...) {
        return ArrayFailure(sample ? QStringLiteral("求变异系数") : QStringLiteral("求变异系数n"));
    }
}

struct CountArguments {
    Decimal n, m;
};

// Both counts as whole decimals (floored), n >= m; throws on a negative count.
CountArguments WholeCounts(const CalcValue& n, const CalcValue& m)
{
    auto whole = [](const CalcValue& v) {
        if (v.isText())
            return Decimal::fromText(ValueText(v)).floored();
        return v.toDecimal().floored();
    };
    CountArguments c{whole(n), whole(m)};
    if (c.n.isNegative() || c.m.isNegative())
        throw StatisticsFailure{};
    if (c.m > c.n)
        std::swap(c.n, c.m);
    return c;
}

QString CountMessage(const QString& what, const CalcValue& n, const CalcValue& m)
{
    return QStringLiteral("计算[") + what + QStringLiteral("]运算时，M= ") + ValueText(m) + QStringLiteral("；N= ")
        + ValueText(n) + QStringLiteral("数值超出计算范围！返回数值 0。");
}

} // namespace

CalcValue ArraySum(int n, const CalcArray& values)
{
    if (n <= 0)
        return Decimal();
    try {
        return SumOf(n, values);
    } catch (...) {
        return ArrayFailure(QStringLiteral("求合计值"));
    }
}

CalcValue ArrayMax(int n, const CalcArray& values)
{
    return Extreme(n, values, QStringLiteral("求最大值"), [](const CalcValue& v, const CalcValue& cur) { return v > cur; });
}

CalcValue ArrayMin(int n, const CalcArray& values)
{
    return Extreme(n, values, QStringLiteral("求最小值"), [](const CalcValue& v, const CalcValue& cur) { return v < cur; });
}

CalcValue ArrayMean(int n, const CalcArray& values)
{
    if (n <= 0)
        return Decimal();
    try {
        return CalcDivide(SumOf(n, values), CalcValue(n));
    } catch (...) {
        return ArrayFailure(QStringLiteral("求平均值"));
    }
}

CalcValue ArraySampleStdDev(int n, const CalcArray& values)
{
    return StdDev(n, values, true);
}

CalcValue ArrayPopulationStdDev(int n, const CalcArray& values)
{
    return StdDev(n, values, false);
}

CalcValue ArraySampleVariation(int n, const CalcArray& values)
{
    return Variation(n, values, true);
}

CalcValue ArrayPopulationVariation(int n, const CalcArray& values)
{
    return Variation(n, values, false);
}

CalcValue Permutations(const CalcValue& n, const CalcValue& m)
{
    try {
        const CountArguments c = WholeCounts(n, m);
        if (c.m.isZero())
            return CalcValue::int16(1);
        const Decimal one = Decimal::fromInt(1);
        const Decimal d = c.n - c.m;
        Decimal product = d + one;
        for (Decimal i = d + Decimal::fromInt(2); i <= c.n; i = i + one)
            product = product * i;
        return product;
    } catch (...) {
        LogCalcError(CountMessage(QStringLiteral("排列"), n, m));
        return Decimal();
    }
}

CalcValue Combinations(const CalcValue& n, const CalcValue& m)
{
    try {
        const CountArguments c = WholeCounts(n, m);
        if (c.m.isZero() || c.n.isZero() || c.m == c.n)
            return CalcValue::int16(1);
        Decimal larger = c.m;
        Decimal smaller = c.n - c.m;
        if (smaller > larger)
            std::swap(smaller, larger);
        const Decimal one = Decimal::fromInt(1);
        Decimal product = larger + one;
        for (Decimal i = larger + Decimal::fromInt(2); i <= c.n; i = i + one)
            product = product * i;
        for (Decimal i = Decimal::fromInt(2); i <= smaller; i = i + one)
            product = product / i;
        return product;
    } catch (...) {
        LogCalcError(CountMessage(QStringLiteral("组合"), n, m));
        return Decimal();
    }
}

} // namespace qy
