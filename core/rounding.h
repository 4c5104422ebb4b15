#pragma once
// Rounding and number display helpers.
#include "platform/calcvalue.h"

namespace qy {

CalcValue RoundToDecimals(const CalcValue& value, int places);
QString ToScientificText(const CalcValue& value);
// Columns of a text: characters that GBK stores in two bytes count two.
int DisplayWidth(const QString& text);

} // namespace qy
