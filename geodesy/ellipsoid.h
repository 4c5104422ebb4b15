#pragma once
// The current ellipsoid and projection constants, chosen by a coordinate type code.
//
// Every projection and space-rectangular computation works on one current set held
// in the variables below. SetEllipsoid fills the whole set from a code; the
// projection routines read it and never change it (the free central meridian window
// overwrites FalseNorthing after the call).
//
// Each ellipsoid is defined by its semi-axes a and b; every other member follows
// from them (MakeEllipsoid). A0..A6, K0 and C2..C6 are the classical series
// truncated at e^6 and n^3 (n^4 in C4): they reproduce the published constants of
// each coordinate type to their last digit. The projection itself uses the same two
// series carried one order further (Helmert's n-series to n^4, members
// RectifyingRadius, ArcSeries and FootpointSeries), because the e^6 truncation of
// the meridian arc is off by up to 0.96 mm (at 70 degrees) and leaves a forward and
// inverse pair 3e-5" apart; carried to n^4 the arc is exact to 1e-7 m.
#include <QString>

namespace qy {

struct Ellipsoid {
    double a = 0;           // semi-major axis (m)
    double b = 0;           // polar semi-axis (m)
    double e2 = 0;          // first eccentricity squared
    double ep2 = 0;         // second eccentricity squared
    double A0 = 0, A2 = 0, A4 = 0, A6 = 0; // meridian arc a(A0 B - A2 sin2B + A4 sin4B - A6 sin6B)
    double K0 = 0;          // a * A0, metres of meridian arc per radian
    double C2 = 0, C4 = 0, C6 = 0;         // footpoint latitude series in n = (a-b)/(a+b)
    double aOneMinusE2 = 0; // a(1 - e^2), m

    // The projection's meridian arc and footpoint latitude, to n^4:
    // arc(B) = RectifyingRadius * (B + sum ArcSeries[k] sin(2(k+1)B)),
    // footpoint(mu) = mu + sum FootpointSeries[k] sin(2(k+1)mu), mu = X / RectifyingRadius.
    double RectifyingRadius = 0;
    double ArcSeries[4] = {};
    double FootpointSeries[4] = {};
};

// The full member set of the ellipsoid with semi-axes a and b.
Ellipsoid MakeEllipsoid(double a, double b);

// The four ellipsoids of the coordinate types.
namespace ellipsoids {
inline constexpr double KrassovskyA = 6378245, KrassovskyB = 6356863.01877305;
inline constexpr double Iag75A = 6378140, Iag75B = 6356755.2882;
inline constexpr double Cgcs2000A = 6378137, Cgcs2000B = 6356752.31414036;
inline constexpr double Wgs84A = 6378137, Wgs84B = 6356752.3142;
} // namespace ellipsoids

// The current set. Zeros until the first SetEllipsoid.
extern bool GaussZoneNumbering;  // true: zones counted from Greenwich; false: UTM, from 180 W
extern double MaxNorthing;       // largest grid X (false northing taken off) the inverse accepts
extern double MinNorthing;       // always -MaxNorthing
extern double FalseNorthing;     // added to grid X by the forward projection
extern double FalseEasting;      // 500000, added next to the zone prefix
extern double ScaleFactor;       // k0 on the central meridian
extern Ellipsoid CurrentEllipsoid;

// Fills the current set for a coordinate type code (BJ XA 2K WGS WGSN WGSS UTMN UTMS
// or their aliases "0".."7"; trimmed, any letter case). Any other code, WZ and DF
// included, gives the CGCS2000 set silently; an empty code first shows the message
// "Error 定义坐标初始值前，没有定义坐标类型". Clears the calculation error log.
void SetEllipsoid(const QString& code);

} // namespace qy
