#pragma once
// The output settings every calculating window starts from: the engine's
// HighPrecision, DecimalPlaces, ResultSignificantDigits and DmsSecondsFormat
// (core/engine.h) and the number patterns of text boxes below. The windows set
// them with SetOutputFormats when they load; a program that drives the routines
// without a window calls it once before the first routine.
#include <QString>

#include "core/engine.h"

namespace qy {

// Number patterns of text boxes.
extern QString XFormat;            // "0000000.000"   grid X (northing)
extern QString YFormat;            // "00000000.000"  grid Y (easting with zone)
extern QString HFormat;            // "###0.000"      heights

// HighPrecision -1, DecimalPlaces 8, ResultSignificantDigits 29, the three
// text-box patterns and DmsSecondsFormat "00.00000".
void SetOutputFormats();

} // namespace qy
