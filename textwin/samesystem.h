#pragma once
// The three conversions within one coordinate system of the text-box
// coordinate window: latitude/longitude to grid, grid to latitude/longitude
// and zone change. Each rewrites the input box as the tidied listing under a
// header line and puts its result block (header, rows, one empty line) on top
// of the results box, so the newest block stands first. Projections are
// without zone numbers: the grid Y is the easting plus 500000.
#include "textwin/textboxes.h"

namespace qy {

// Each returns whether it changed the boxes. A text some of whose data lines
// do not read is refused: a message names them (PointTextRefusal), nothing is
// converted and both boxes stay as they were.

// Latitude and longitude (degree signs or packed degrees) to grid coordinates
// on the right meridian.
bool LatLongToGridText(const TextBoxOptions& options, TextBoxes& boxes);
// Grid coordinates on the left meridian (a zone number left in Y chooses its
// own zone's meridian) to latitude and longitude.
bool GridToLatLongText(const TextBoxOptions& options, TextBoxes& boxes);
// Grid coordinates from the left meridian to the right one. Meridians more
// than 12 degrees apart: a message, nothing changes.
bool ChangeZoneText(const TextBoxOptions& options, TextBoxes& boxes);

} // namespace qy
