#pragma once
// Two of the core's decimal steps done in doubles, for the space rectangular
// coordinates: each says when its answer may differ from the decimal one, and the
// caller then takes the decimal way. Both read a double as the core does: through its
// 15 significant digits (the platform's double to decimal conversion).

namespace qy {

// A packed angle (117.4515857 is 117°45'15.857") in radians, as DecDmsToRadians reads
// it: degrees, the first two decimals as minutes and the rest as seconds, seconds and
// minutes of 60 or more carried upwards, times pi/180. The core works on 28-digit
// decimals; this result lies within 4 units in the last place of the core's (below
// 1e-15 rad for angles up to 90 degrees). False, leaving radians alone, for an angle
// of 1000 degrees or more, one below 1e-5 degrees but 0, and one whose 15 digits
// cannot be told for certain from the double (it lies within a quarter of a unit of
// the 15th digit from a tie).
bool QuickPackedToRadians(double packed, double& radians);

// v written with the pattern "0.000" (half away from zero, on its 15 significant
// digits) and read back, a negative zero made positive. False, leaving the result
// alone, for |v| of 1e8 or more, for infinities and NaN, and for a v within 2e-7
// (two ten-thousandths of a millimetre) of a tie: such a v may round the other way
// after an error of that size, which the caller's own errors must stay below.
bool QuickMillimetres(double v, double& result);

} // namespace qy
