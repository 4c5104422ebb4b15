#pragma once
// Where the drawing of a block of corner points puts everything, in twips of a
// square of side s (the smaller side of the picture box or of the printed
// page): the block's middle a little above the square's centre, east to the
// right, north up, its longer extent filling two thirds of s. The screen
// drawing and the printout both draw from this one layout.
#include <QPointF>
#include <QString>
#include <vector>

#include "fieldtools/fieldpoints.h"

namespace qy {

struct BlockLayout {
    double side = 0;              // s
    double scale = 1;             // metres per twip
    double centreX = 0, centreY = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0; // extremes of the coordinates
    std::vector<QPointF> points;  // each corner's place
    std::vector<QPointF> labels;  // top left of each corner's ID, outward of the centre
};

// The layout of the corners in a square of side `side` twips; no corners give
// an empty layout (no points).
BlockLayout LayoutBlock(const FieldPoints& corners, double side);

// The two lines of extremes under the drawing: "极值：↑北X（ Xmin 至 Xmax ）" and
// "　　　→东Y（ Ymin 至 Ymax ）", the numbers in their default number text.
QString NorthExtentText(const BlockLayout& layout);
QString EastExtentText(const BlockLayout& layout);

} // namespace qy
