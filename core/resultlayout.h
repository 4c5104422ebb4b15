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
QString LayoutResultText(const QString& result, bool& approximate);

// The atlas's result: the layout above, and an approximate result whose first
// four columns are blank shows "约数" there (two characters of two columns
// each, so the point stays in column 31).
QString LayoutAtlasResultText(const QString& result);

} // namespace qy
