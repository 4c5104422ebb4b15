#pragma once
// Statistics over the arrays (1-based, elements 1..n), permutations, combinations.
#include <vector>

#include "platform/calcvalue.h"

namespace qy {

using CalcArray = std::vector<CalcValue>;

CalcValue ArraySum(int n, const CalcArray& values);
CalcValue ArrayMax(int n, const CalcArray& values);
CalcValue ArrayMin(int n, const CalcArray& values);
CalcValue ArrayMean(int n, const CalcArray& values);
CalcValue ArraySampleStdDev(int n, const CalcArray& values);
CalcValue ArrayPopulationStdDev(int n, const CalcArray& values);
CalcValue ArraySampleVariation(int n, const CalcArray& values);
CalcValue ArrayPopulationVariation(int n, const CalcArray& values);
CalcValue Permutations(const CalcValue& n, const CalcValue& m);
CalcValue Combinations(const CalcValue& n, const CalcValue& m);

} // namespace qy
