#pragma once
// The attitude window's report: the plane through three consecutive points of
// the list, its equation, strike, dip direction and dip, the three sides and
// the shape percentage, as the text of the report box.
#include <QString>

#include "fieldtools/fieldpoints.h"

namespace qy {

// The plane through points k, k + 1, k + 2 of the list (k = first + 1,
// wrapping round past the last point). Fewer than three points: a message and
// the error line. Refused points or an arithmetic failure: the heading naming
// the three points, then the error line.
QString AttitudeReport(const FieldPoints& points, int first);

} // namespace qy
