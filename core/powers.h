#pragma once
// Powers, roots and trigonometric series in decimals, with double fallbacks.
#include "platform/calcvalue.h"

namespace qy {

CalcValue CalcPower(const CalcValue& x, const CalcValue& y);
CalcValue CalcSqrt(const CalcValue& x);
CalcValue CalcSin(const CalcValue& x);
CalcValue CalcCos(const CalcValue& x);
CalcValue CalcTan(const CalcValue& x);
CalcValue CalcCot(const CalcValue& x);

} // namespace qy
