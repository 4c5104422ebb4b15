#pragma once
// Geodetic latitude, longitude and ellipsoidal height to earth-centred space
// rectangular coordinates on a coordinate type's ellipsoid (the closed formulas
// X = (N+H) cosB cosL, Y = (N+H) cosB sinL, Z = (N(1-e^2)+H) sinB; exact up to the
// rounding of the results to millimetres).
//
// The results are defined by the decimal steps of the core: the packed angles read
// through their 15-digit decimals, each result written with "0.000" and read back.
// Doubles reach the same millimetres directly (quicknumbers.h); a point whose angles
// the doubles cannot read for certain, or a result within 2e-7 m of a millimetre
// tie, takes the decimal steps themselves.
#include <QString>

namespace qy {

// In: latitude and longitude as packed degree numbers (117.4515857 is
// 117°45'15.857"), height in metres. Out: X, Y, Z in the same three variables, to
// three decimals (the poles unrounded). Chooses the ellipsoid of the code with
// SetEllipsoid, which stays current. False, with zeros, when the conversion fails.
bool GeodeticToCartesian(double& latitude, double& longitude, double& height, const QString& code);

} // namespace qy
