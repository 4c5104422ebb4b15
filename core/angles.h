#pragma once
// Angle notations: packed degrees ("117.4515857" = 117°45'15.857"), degree-minute-
// second texts, decimal degrees and radians.
#include "platform/calcvalue.h"

namespace qy {

// Results of DecDuFenMiao.
extern int DmsSign;        // 1 or -1
extern CalcValue DmsDegrees, DmsMinutes, DmsSeconds;

bool DecDuFenMiao(const CalcValue& angle);
QString DecDmsNumberToText(const CalcValue& angle);
CalcValue DecDmsTextToNumber(const CalcValue& angle);
CalcValue DecDmsToDegrees(const CalcValue& packed);
CalcValue DecDegreesToDms(const CalcValue& degrees);
CalcValue DecDmsToRadians(const CalcValue& packed);
CalcValue DecDegreesToRadians(const CalcValue& degrees);
CalcValue DecAngleToRadians(const CalcValue& angle);
CalcValue DecTidyDms(const CalcValue& packed);
// How a number is rounded to a number of decimals for output.
using DecimalsRounding = CalcValue (*)(const CalcValue& value, int places);
// A packed angle rounded for output to `places` decimals, by RoundToDecimals or
// by `round`: to the nearest degree at 0 places and the nearest minute at 2
// (29.45 gives 30, 29.2930 gives 29.3: 30 minutes or seconds round up, an exact
// half as `round` takes it), at 1 and 3 places to the nearest ten minutes or ten
// seconds, at 4 to the nearest second and beyond to decimals of the second,
// which is decimal rounding there. When the rounding leaves 60 seconds or 60
// minutes (29.596 from 29.5959999 at 4 places), they carry into the minutes and
// degrees (30). The
// result is of the kind the rounding gives (double or decimal). Every path that
// writes a packed angle as a rounded number goes through here. Logs only what
// the rounding logs.
CalcValue RoundPackedAngle(const CalcValue& packed, int places);
CalcValue RoundPackedAngle(const CalcValue& packed, int places, DecimalsRounding round);
// A packed angle written with a number pattern ("00.00000000"): rounded as the
// pattern rounds (half away from zero; a double seen through its 15-digit
// text) to the pattern's decimals, with the carry of RoundPackedAngle, so
// 39.3659999999 is written 39.37000000. Throws NumberError where FormatNumber does.
QString FormatPackedAngle(const CalcValue& packed, QStringView pattern);
// The number of right angles, 0 to 3 after whole turns, when an angle in the unit
// AngleUnit (packed degrees, degrees or gradians) is exactly a whole number of
// right angles; -1 for any other angle, for radians and for an unreadable angle.
// Logs nothing.
int ExactRightAngles(const CalcValue& angle);

} // namespace qy
