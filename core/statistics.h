#pragma once
// Statistics over the arrays (1-based, elements 1..n), permutations, combinations.
#include <vector>

#include "platform/calcvalue.h"

namespace qy {

using CalcArray = std::vector<CalcValue>;

// The array routines over one array, each member giving what the routine of the
// same name below gives: the same result, messages and trust. What every call
// would gather again from the elements, the sum and the squared deviations from
// the mean, is gathered once and shared, provided gathering it logged nothing
// (when it used doubles, a later call lowers the trust as gathering again
// would). Everything else, the mean's division and the square root whose path
// depends on the trust at the time included, runs at every call as before. The
// array and the settings must stay as they are while the pass is in use.
class ArrayPass {
public:
    ArrayPass(int n, const CalcArray& values) : n_(n), values_(values) {}

    CalcValue Sum();
    CalcValue Max();
    CalcValue Min();
    CalcValue Mean();
    CalcValue SampleStdDev() { return StdDev(true); }
    CalcValue PopulationStdDev() { return StdDev(false); }
    CalcValue SampleVariation() { return Variation(true); }
    CalcValue PopulationVariation() { return Variation(false); }

private:
    // A result gathered from the elements, kept for the next call when gathering
    // it logged nothing; usedDoubles tells that gathering it lowered the trust.
    struct Gathered {
        bool kept = false;
        bool usedDoubles = false;
        bool failed = false; // the tagged arithmetic threw
    };

    CalcValue SumOf();
    Decimal SquaredDeviations(const CalcValue& mean);
    bool AllKept();
    bool Extremes();
    CalcValue StdDev(bool sample);
    CalcValue Variation(bool sample);

    int n_;
    const CalcArray& values_;
    // Whether ToCalcNumber keeps every element 1..n (-1 until asked): then each
    // one is its own number, and reading it marks and logs nothing.
    int allKept_ = -1;
    // The least and the greatest element, found together when all are kept.
    bool extremesFound_ = false;
    CalcValue min_, max_;
    Gathered sumState_;
    CalcValue sum_;
    Gathered deviationState_;
    CalcValue deviationMean_;
    Decimal deviations_;
};

// The same tag and the same bits, for decimals (the scale included) and
// doubles; false for any other value.
bool SameNumber(const CalcValue& a, const CalcValue& b);

CalcValue ArraySum(int n, const CalcArray& values);
CalcValue ArrayMax(int n, const CalcArray& values);
CalcValue ArrayMin(int n, const CalcArray& values);
CalcValue ArrayMean(int n, const CalcArray& values);
CalcValue ArraySampleStdDev(int n, const CalcArray& values);
CalcValue ArrayPopulationStdDev(int n, const CalcArray& values);
// The coefficients of variation divide a standard deviation by the mean: for
// a mean of 0 the coefficient has no value, and the variation routines give
// the pole value VariationPole in its place, which is no result to show.
constexpr double VariationPole = 1e28;
bool VariationHasNoValue(const CalcValue& mean);
CalcValue ArraySampleVariation(int n, const CalcArray& values);
CalcValue ArrayPopulationVariation(int n, const CalcArray& values);
CalcValue Permutations(const CalcValue& n, const CalcValue& m);
CalcValue Combinations(const CalcValue& n, const CalcValue& m);

} // namespace qy
