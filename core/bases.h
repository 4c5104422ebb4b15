#pragma once
// Number-base conversions (binary, octal, decimal, hexadecimal).
#include "platform/calcvalue.h"

namespace qy {

QString BinaryToHex(const QString& binary);
QString HexToBinary(const QString& hex);
QString BinaryToOctal(const QString& binary);
QString OctalToBinary(const QString& octal);
CalcValue BinaryToDecimal(const QString& binary);
CalcValue DecimalToBinary(const CalcValue& number);
CalcValue DecimalLogicalNot(const CalcValue& number);

} // namespace qy
