#pragma once
// Number-base conversions (binary, octal, decimal, hexadecimal) of number texts
// with a sign and a fraction. Binary is the hub: octal and hexadecimal convert by
// digit groups, decimal by sums of powers of two. A failed conversion shows a
// message box, logs its error and gives "-1".
#include "platform/calcvalue.h"

namespace qy {

QString BinaryToHex(const CalcValue& binary);
QString HexToBinary(const CalcValue& hex);
QString BinaryToOctal(const CalcValue& binary);
QString OctalToBinary(const CalcValue& octal);
// The decimal value as text; the number 0 for an empty run of binary digits.
CalcValue BinaryToDecimal(const CalcValue& binary);
// The binary text; the number 0 for an empty argument.
CalcValue DecimalToBinary(const CalcValue& number);
// The decimal value of the inverted binary text, as text.
QString DecimalLogicalNot(const CalcValue& number);

} // namespace qy
