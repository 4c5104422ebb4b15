#pragma once
// Double services: the 15-digit text form, the leading-number reading, strict
// text reading and checked arithmetic (an infinite or NaN result throws).
#include <QString>
#include <QStringView>

#include "platform/numbererror.h"

namespace qy {

// At most 15 significant digits like %.15G: plain for 1E-4 <= |x| < 1E15, else
// "1.5E-05" / "1E+28" (sign and at least two exponent digits); -0 is "0".
QString DoubleToText(double v);
// The significant digits of a finite non-zero double as its 15-digit text shows
// them: writes 1 to 15 digits (no trailing zeros) to `digits` and returns their
// count; `exponent` is the power of ten of the first digit.
int DoubleDigits15(double v, char digits[15], int& exponent, bool& negative);
// The leading-number reading: blanks, tabs, line feeds skipped anywhere; sign,
// digits, one ".", exponent "E"/"D"; stops at the first other character; no number
// reads 0; "&H"/"&O" hex/octal. Throws Overflow when the exponent overflows.
double LeadingNumber(QStringView text);
// The whole text must be a number (blanks around allowed); else throws InvalidText.
double StrictTextToDouble(QStringView text);
// Plain ASCII number text (an optional sign, digits with at most one ".", an
// optional exponent "e" or "E" with an optional sign and digits) to the nearest
// double, whatever the process locale. False for a value beyond the double
// range ("1.5e309", "9.9e999"); a value below the smallest double reads as a
// zero of its sign ("2.5e-400"). The text must be of that form.
bool AsciiNumberToDouble(const char* first, const char* last, double& value);

double CheckedAdd(double a, double b);
double CheckedSubtract(double a, double b);
double CheckedMultiply(double a, double b);
double CheckedDivide(double a, double b); // zero divisor throws DivisionByZero
double CheckedResult(double v);           // throws Overflow for inf/NaN, else v

// Conversions to integers round half to even; beyond 32 bits (16 bits) throw Overflow.
int DoubleToInt32(double v);
short DoubleToInt16(double v);

} // namespace qy
