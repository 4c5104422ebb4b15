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
// A packed angle after rounding to a number of decimals: when the rounding left
// 60 seconds or 60 minutes (29.596 from 29.59599999), the value carried (30),
// of the same kind (double or decimal); any other value as it is. Logs nothing.
CalcValue CarryRoundedDms(const CalcValue& rounded);
// The number of right angles, 0 to 3 after whole turns, when an angle in the unit
// AngleUnit (packed degrees, degrees or gradians) is exactly a whole number of
// right angles; -1 for any other angle, for radians and for an unreadable angle.
// Logs nothing.
int ExactRightAngles(const CalcValue& angle);

} // namespace qy
