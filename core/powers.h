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

// k right angles in radians as the routines above know them exactly: 0 and the
// texts of π/2, π and 3π/2 for k = 0 to 3.
const Decimal& RightAnglesInRadians(int k);

} // namespace qy
