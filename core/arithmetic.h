#pragma once
// The five two-operand operations, in decimals while operands and result stay in
// reach, else in doubles.
#include "platform/calcvalue.h"

namespace qy {

CalcValue CalcAdd(const CalcValue& a, const CalcValue& b);
CalcValue CalcSubtract(const CalcValue& a, const CalcValue& b);
CalcValue CalcMultiply(const CalcValue& a, const CalcValue& b);
CalcValue CalcDivide(const CalcValue& a, const CalcValue& b);
CalcValue CalcRemainder(const CalcValue& a, const CalcValue& b);

} // namespace qy
