#pragma once
// The fixed-column layout of a calculated number, shared by the scientific
// calculator's result box and the atlas's result box: both stand under a ruler
// whose "." is in column 31.
#include <QString>

namespace qy {

// The fixed-column layout of a calculated number: cut to ResultSignificantDigits
// when it has more significant digits (then `approximate` is set), rounded to
// DecimalPlaces, right-aligned so that its decimal point (or the end of an
// integer) falls in column 31, and padded to DecimalPlaces decimals with "_"
// (blanks when approximate); a result in exponent form gets no point or fill.
// A packed angle (`packedAngle`) is rounded with RoundPackedAngle: seconds and
// minutes that round to 60 carry (BTD(44.99999999) shows 45, not 44.596).
QString LayoutResultText(const QString& result, bool& approximate, bool packedAngle = false);

// The atlas's result: the layout above, and an approximate result whose first
// four columns are blank shows "约数" there (two characters of two columns
// each, so the point stays in column 31).
QString LayoutAtlasResultText(const QString& result, bool packedAngle = false);

// True when an expression is a packed degree angle as a whole: one call of BTD
// or HTD, or, with AngleUnit 60, of an inverse trigonometric function (ASIN,
// ACOS, ATAN, ACOT, ASEC, ACSC), its bracket closing at the end of the
// expression (blanks around it and letter case do not count), also after
// signs and inside brackets ("-BTD(x)", "(BTD(x))"); a longer expression, such
// as "BTD(x)+1", is a number.
bool PackedAngleCall(const QString& expression);

} // namespace qy
