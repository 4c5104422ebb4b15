// Statistics over the 1-based arrays, permutations and combinations. Sums and
// means go through the core's decimal-or-double arithmetic; the deviations use
// the plain arithmetic of the tagged values, so a decimal anywhere keeps the
// whole computation in 28-digit decimals.
#include "core/statistics.h"

#include <bit>
#include <cstdint>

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

template <typename Better>
CalcValue Extreme(int n, const CalcArray& values, const QString& what, Better better)
{
    if (n <= 0)
        return Decimal();
    try {
        RequireCount(n, values);
        CalcValue current = ToCalcNumber(values[1]);
        for (int i = 2; i <= n; ++i) {
            const CalcValue& element = values[i];
            if (current.isDecimal() && ToCalcNumberKeeps(element)) {
                // Two decimals compare as decimals.
                if (better(element.decimal(), current.decimal()))
                    current = element;
                continue;
            }
            const CalcValue v = ToCalcNumber(element);
            if (better(v, current))
                current = v;
        }
        return current;
    } catch (...) {
        return ArrayFailure(what);
    }
}

// Watches the engine while the elements are gathered: whether a message was
// logged (a kept result would leave it out next time) and whether doubles were
// used, which is all that gathering changes of the trust.
class GatherWatch {
public:
    bool logged() const { return CalcErrorCount != errors_ || CalcLastError != lastError_; }
    bool usedDoubles() const { return DoubleOperationCount != doubles_; }

private:
    int errors_ = CalcErrorCount;
    QString lastError_ = CalcLastError;
    int doubles_ = DoubleOperationCount;
};

} // namespace

bool SameNumber(const CalcValue& a, const CalcValue& b)
{
    if (a.kind() != b.kind())
        return false;
    if (a.isDecimal()) {
        const Decimal &x = a.decimal(), &y = b.decimal();
        return x.lo() == y.lo() && x.mid() == y.mid() && x.hi() == y.hi() && x.scale() == y.scale()
               && x.isNegative() == y.isNegative();
    }
    return a.isDouble() && std::bit_cast<std::uint64_t>(a.dbl()) == std::bit_cast<std::uint64_t>(b.dbl());
}

bool ArrayPass::AllKept()
{
    if (allKept_ < 0) {
        allKept_ = static_cast<long long>(n_) <= static_cast<long long>(values_.size()) - 1 ? 1 : 0;
        for (int i = 1; i <= n_ && allKept_; ++i)
            allKept_ = ToCalcNumberKeeps(values_[static_cast<std::size_t>(i)]) ? 1 : 0;
    }
    return allKept_ == 1;
}

// Both extremes in one pass, for elements that ToCalcNumber keeps: what
// Extreme gives for each, the first of equal elements kept as there (an element
// below the least so far is not above the greatest). False when the pass does
// not apply and each extreme takes its own.
bool ArrayPass::Extremes()
{
    if (extremesFound_)
        return true;
    if (n_ <= 0 || !AllKept()) // AllKept also checks that there are n elements
        return false;
    const CalcValue* least = &values_[1];
    const CalcValue* greatest = least;
    for (int i = 2; i <= n_; ++i) {
        const CalcValue& element = values_[static_cast<std::size_t>(i)];
        if (element.decimal() < least->decimal())
            least = &element;
        else if (element.decimal() > greatest->decimal())
            greatest = &element;
    }
    min_ = *least;
    max_ = *greatest;
    extremesFound_ = true;
    return true;
}

// The sum starts from a decimal 0 and adds the elements in order with CalcAdd.
CalcValue ArrayPass::SumOf()
{
    RequireCount(n_, values_);
    if (sumState_.kept) {
        if (sumState_.usedDoubles)
            MarkDoubleUsed();
        return sum_;
    }
    const GatherWatch watch;
    const bool allKept = AllKept();
    CalcValue sum = Decimal();
    for (int i = 1; i <= n_; ++i) {
        const CalcValue& v = values_[i];
        // CalcAdd of two decimals that ToCalcNumber keeps is their decimal sum,
        // counted as a decimal operation; only a sum beyond the range takes its
        // other paths.
        if (ToCalcNumberKeeps(sum) && (allKept || ToCalcNumberKeeps(v))) {
            try {
                sum = sum.decimal() + v.decimal();
                CountDecimalOperation();
                continue;
            } catch (const NumberError&) {
            }
        }
        sum = CalcAdd(sum, v);
    }
    if (!watch.logged()) {
        sumState_ = {true, watch.usedDoubles(), false};
        sum_ = sum;
    }
    return sum;
}

// The sum of (element - mean)^2 in the plain arithmetic of the tagged values:
// with a decimal on either side it is decimal, and the sum starts from a
// decimal 0, so it always is a decimal. Throws when that arithmetic fails.
Decimal ArrayPass::SquaredDeviations(const CalcValue& mean)
{
    if (deviationState_.kept && SameNumber(mean, deviationMean_)) {
        if (deviationState_.usedDoubles)
            MarkDoubleUsed();
        if (deviationState_.failed)
            throw StatisticsFailure{};
        return deviations_;
    }
    const GatherWatch watch;
    const bool kept = mean.isDecimal() && AllKept();
    Decimal acc;
    bool failed = false;
    try {
        for (int i = 1; i <= n_; ++i) {
            const CalcValue& v = values_[i];
            if (kept || (mean.isDecimal() && ToCalcNumberKeeps(v))) {
                // Two decimals: the tagged arithmetic is the decimal one.
                const Decimal d = v.decimal() - mean.decimal();
                acc = acc + d * d;
            } else {
                const CalcValue d = ToCalcNumber(v) - mean;
                acc = (CalcValue(acc) + d * d).decimal();
            }
        }
    } catch (...) {
        failed = true;
    }
    if (!watch.logged()) {
        deviationState_ = {true, watch.usedDoubles(), failed};
        deviationMean_ = mean;
        deviations_ = acc;
    }
    if (failed)
        throw StatisticsFailure{};
    return acc;
}

CalcValue ArrayPass::Sum()
{
    if (n_ <= 0)
        return Decimal();
    try {
        return SumOf();
    } catch (...) {
        return ArrayFailure(QStringLiteral("求合计值"));
    }
}

CalcValue ArrayPass::Max()
{
    if (Extremes())
        return max_;
    return Extreme(n_, values_, QStringLiteral("求最大值"),
                   [](const auto& v, const auto& cur) { return v > cur; });
}

CalcValue ArrayPass::Min()
{
    if (Extremes())
        return min_;
    return Extreme(n_, values_, QStringLiteral("求最小值"),
                   [](const auto& v, const auto& cur) { return v < cur; });
}

CalcValue ArrayPass::Mean()
{
    if (n_ <= 0)
        return Decimal();
    try {
        return CalcDivide(SumOf(), CalcValue(n_));
    } catch (...) {
        return ArrayFailure(QStringLiteral("求平均值"));
    }
}

// The standard deviation with the divisor n - 1 (sample) or n (population).
CalcValue ArrayPass::StdDev(bool sample)
{
    if (n_ <= 0)
        return Decimal();
    try {
        RequireCount(n_, values_);
        const CalcValue mean = Mean();
        const Decimal acc = SquaredDeviations(mean);
        if (n_ == 1)
            return Decimal();
        const CalcValue quotient = CalcValue(acc) / CalcValue(Decimal::fromInt(sample ? n_ - 1 : n_));
        return CalcPower(quotient, CalcValue(0.5));
    } catch (...) {
        return ArrayFailure(sample ? QStringLiteral("求均方差") : QStringLiteral("求均方差n"));
    }
}

bool VariationHasNoValue(const CalcValue& mean)
{
    try {
        return mean == CalcValue(0);
    } catch (...) {
        return false;
    }
}

// The coefficient of variation. A failing step is passed over and the next one
// runs (the messages come from the routines called); a failing final division
// is logged and gives 1 like the other array routines.
CalcValue ArrayPass::Variation(bool sample)
{
    if (n_ <= 0)
        return Decimal();
    const CalcValue mean = Mean();
    if (VariationHasNoValue(mean))
        return VariationPole;
    const CalcValue sd = StdDev(sample);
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

namespace {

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
    return ArrayPass(n, values).Sum();
}

CalcValue ArrayMax(int n, const CalcArray& values)
{
    return ArrayPass(n, values).Max();
}

CalcValue ArrayMin(int n, const CalcArray& values)
{
    return ArrayPass(n, values).Min();
}

CalcValue ArrayMean(int n, const CalcArray& values)
{
    return ArrayPass(n, values).Mean();
}

CalcValue ArraySampleStdDev(int n, const CalcArray& values)
{
    return ArrayPass(n, values).SampleStdDev();
}

CalcValue ArrayPopulationStdDev(int n, const CalcArray& values)
{
    return ArrayPass(n, values).PopulationStdDev();
}

CalcValue ArraySampleVariation(int n, const CalcArray& values)
{
    return ArrayPass(n, values).SampleVariation();
}

CalcValue ArrayPopulationVariation(int n, const CalcArray& values)
{
    return ArrayPass(n, values).PopulationVariation();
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
