#pragma once
// Gauss-Krüger projection (UTM included) and the translation between zone numbers
// and central meridians.
//
// Method: the classical Gauss-Krüger series in the longitude difference, as the
// survey textbooks write them (forward: northing to l^6, easting to l^5; inverse:
// footpoint latitude, then latitude to D^6 and longitude to D^5, D = easting / Nf),
// each carried one term further (Redfearn's l^8 / l^7 and D^8 / D^7 terms), and the
// meridian arc and footpoint latitude from Helmert's n-series to n^4 (see
// ellipsoid.h). The inverse takes Redfearn's coefficients whole, in psi = Nf/Mf =
// 1 + eta^2, where the textbook forms drop the eta^4 terms of D^4 and every eta^2
// term of D^6. UTM is the same projection with the scale factor 0.9996 and zones
// counted from 180 W.
//
// Accuracy, checked in tests against Krüger's n-series to n^6 (exact to nanometres),
// for latitudes 0..84 degrees (the largest errors are on the equator):
// - forward: grid coordinates within 0.016 mm up to 3 degrees from the central
//   meridian, 0.04 mm at 3.5 degrees, 0.9 mm at 6 degrees (a point converted into a
//   neighbouring zone);
// - inverse: the point within 0.003 mm on the ground up to 3.5 degrees from the
//   meridian, 0.4 mm at 6 degrees.
// Grid X and Y are rounded to millimetres and latitude and longitude to 1e-10 degrees
// (up to 0.006 mm on the ground), so a round trip through the routines adds up to 0.5 mm of
// rounding (1.7e-5" of latitude).
//
// Limits: the inverse series diverge where the easting approaches the distance
// from the footpoint to the pole (within a few kilometres of the poles); the
// footpoint latitude and the latitude are held below 1.5707963267948 rad there,
// with the notes below. The routines accept latitudes up to 90 and longitudes up
// to 180 degrees and eastings below 500 km either way.
//
// Notes returned: "" or a plain note on success ("按带号转换", "纬度极值", "经度归中",
// "跨带 ", "跳带 ", "W=" and the meridian used); a text beginning with "?" on failure,
// with both coordinates set to 0.
#include <QString>

#include "geodesy/ellipsoid.h"

namespace qy {

// ZoneWidthMode: 6, 3, 1 (1.5 degree zones) or 0 (the given central meridian, no
// zone number in Y). Any other value behaves like 0.
using ZoneWidthMode = short;

// Grid X and Y (in x and y) to latitude and longitude in decimal degrees (out in x
// and y). Y may carry a zone number: zone * 1000000 + 500000 + easting.
QString GaussToGeodetic(double& x, double& y, double centralMeridian, ZoneWidthMode zoneWidth);
// Latitude and longitude in decimal degrees (in x and y) to grid X and Y, both to
// three decimals.
QString GeodeticToGauss(double& x, double& y, double centralMeridian, ZoneWidthMode zoneWidth);

// The zone number of a central meridian as text of at least two digits ("05",
// "119"); "==" for a meridian outside -180..180; "…" for one that is no central
// meridian of that zone width.
QString ZoneFromMeridian(double meridian, short zoneWidth, bool gaussNumbering);
// The central meridian of a zone in decimal degrees; 0 for a zone out of range.
// Zones run 1..60 (6 degrees), 1..120 (3 degrees) and 0..239 (1.5 degrees): zone
// 120 and 239 are the meridian 360 (Gauss, that is 0) or 180 (UTM), as
// ZoneFromMeridian numbers them.
double MeridianFromZone(short zone, short zoneWidth, bool gaussNumbering);
// A meridian moved onto the central meridians of the zone width (ties to even).
double SnapMeridian(double meridian, short zoneWidth);

// The projection itself, with plain arguments, for checks and measurements.
// Forward: latitude phi and longitude difference l in radians to the northing from
// the equator and the signed easting from the central meridian, in metres, scaled by k0.
struct GridOffsets {
    double northing;
    double easting;
};
GridOffsets GaussKruegerForward(const Ellipsoid& e, double k0, double phi, double l);

// Inverse for a northing and an easting of 0 or more (the caller carries the signs):
// latitude and longitude difference in radians, both 0 or more. The footpoint and
// the latitude are held at 1.5707963267948 (latitudeLimited tells when the latitude
// was); the longitude difference is 0 when it cannot be formed or falls outside
// 0..3.1415926535896 (longitudeCentred).
struct GeodeticOffsets {
    double latitude;
    double longitude;
    bool latitudeLimited;
    bool longitudeCentred;
};
GeodeticOffsets GaussKruegerInverse(const Ellipsoid& e, double k0, double northing, double easting);

} // namespace qy
