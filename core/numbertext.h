#pragma once
// Number texts of reports, tables and text boxes, as the platform's two
// conversions of a number to text write them.
//
// Sign-column text: a blank before a value that is zero or positive and "-"
// before a negative one; "." as the point, no grouping; no "0" before the point
// when the magnitude is below 1 (" .5", "-.25"); a double with at most 15
// significant digits, trailing zeros dropped, in exponent form below 1E-4 and
// from 1E15 up (" 1E-05", " 1E+15"); a decimal with all its digits, never in
// exponent form. The empty value is 0.
//
// Default number text: the plain conversion: no leading blank, "0" before the
// point below 1 ("0.5", "-0.25"), the same digits and exponent rules.
//
// A text value is taken as the number it spells (strictly, as a decimal), or
// else as its leading number.
#include <QString>

#include "platform/calcvalue.h"

namespace qy {

QString SignColumnText(const CalcValue& value);
QString DefaultNumberText(const CalcValue& value);

} // namespace qy
