#pragma once
// The plane a·X + b·Y + c·H + d = 0 through three surveyed points (plane grid
// coordinates in metres: X north, Y east, H up) and its attitude: strike
// (0 ≤ strike < 180), dip direction (azimuth of steepest descent, north 0,
// clockwise) and dip, all in packed degrees (153.260582 is 153°26′05.82″);
// also the triangle's three sides and a shape percentage (0 for points on one
// line, 100 for an equilateral triangle).
//
// Method: the coefficients come from the determinants of the three points;
// c is normalised to 1, or 0 for a vertical plane, whose a and b come from the
// plan trace. The dip is arctan(8000 / h), h the distance from the origin to
// the level line a·X + b·Y = 8000; strike and dip direction follow from the
// signs of that line's intercepts. Everything runs on calculation numbers
// (28-digit decimals in high precision): inputs rounded to 5 decimals,
// coefficients to 14, determinants to 15, arctangents (taken in doubles) to 9
// decimals in radians and 6 in degrees.
#include <array>

#include "platform/calcvalue.h"

namespace qy {

// Results of the last PlaneFromThreePoints. After a refusal PlaneA .. PlaneD
// are 0 and the others keep the last successful call's values.
extern CalcValue PlaneA, PlaneB, PlaneC, PlaneD;
extern CalcValue PlaneStrike, PlaneDipDirection, PlaneDip;
extern std::array<CalcValue, 3> PlaneSides; // first to second, second to third, third to first
extern CalcValue PlaneShapePercent;

// False (after a message box) for three equal points, two equal points or
// three points on one line; true otherwise, also after the warning that the
// constant d differs between the points by more than 1/10 mm. Arithmetic
// failures (overflow) throw NumberError to the caller.
bool PlaneFromThreePoints(double x1, double y1, double h1, double x2, double y2, double h2,
                          double x3, double y3, double h3);

} // namespace qy
