#pragma once
// Projection passes over the shared point arrays (grid/text/gridtext.h): each
// converts every point 1..GridRowCount in place and puts the projection's note,
// blanks trimmed, into GridNumRemarks, so that after several passes the fifth
// column shows the note of the last one. A point the projection cannot convert
// gets 0, 0 and the note beginning with "?"; the others go on. Heights are not
// touched. Latitude travels in GridNumX and longitude in GridNumY (decimal
// degrees); grid X is the northing, grid Y the easting with the zone number in
// its millions for zone widths 6, 3 and 1.
#include <QString>

namespace qy {

// On the ellipsoid of a coordinate type code: SetEllipsoid(code) first.
void ListToGridPass(const QString& code, double meridian, short zoneWidth);
void ListToLatLongPass(const QString& code, double meridian, short zoneWidth);

// On the current ellipsoid and FalseNorthing as they stand (a window that sets
// its own false northing after SetEllipsoid uses these).
void ProjectListToGrid(double meridian, short zoneWidth);
void ProjectListToLatLong(double meridian, short zoneWidth);

} // namespace qy
