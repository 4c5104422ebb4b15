#pragma once
// What the sheet numbering window shows of a neighbourhood: the new and old
// codes of its nine sheets, its bounding parallels and meridians and the centre
// of its middle sheet as degree-minute-second texts.
#include <QString>

#include "fieldtools/sheetentry.h"

namespace qy {

class SheetEngine;

struct SheetNeighbourhood {
    // Cells 1..9 at 0..8, row by row from the north-west sheet; 4 is the middle.
    QString newCodes[9], oldCodes[9];
    // Parallels south to north and meridians west to east; empty beyond 90 and 180 degrees.
    QString latTexts[4], lonTexts[4];
    DmsTextParts centreLat, centreLon;
};

// Snaps the engine's neighbourhood at its current scale to the sheet holding
// the position and describes it.
SheetNeighbourhood DescribeNeighbourhood(SheetEngine& engine, double lat, double lon);

} // namespace qy
