#pragma once
// The area of a block of corner points (shoelace formula on plane grid
// coordinates) and the count, area texts and words the bearings and area
// window shows.
#include <QString>

#include "fieldtools/fieldpoints.h"

namespace qy {

// The signed area in square metres enclosed by the corners in their order:
// positive when they run clockwise on a map with north up (X north, Y east),
// 0 for fewer than three corners. Crossing edges are not detected here (the
// figures below check the outline first). Double arithmetic; coordinates
// beyond about 1E154 give an infinite area.
double BlockArea(const FieldPoints& corners);

// What the run shows of the block. The outline is checked first with the
// routine behind the atlas polygon page's JC (core/expr_outline.h):
// - a corner typed again right after itself, or the first corner typed again
//   at the end, is counted once, and the words say so;
// - an outline that crosses itself has no area: the hectares and mu show
//   "---" and the words name the two edges that cross, by the IDs of their
//   corners and their rows;
// - three or more corners all on one point or one line enclose no area: it
//   shows 0 and the words say why.
// Otherwise the count of corners and |area| in hectares (1 ha = 10000 m²)
// and mu (1 mu = 666.666666666667 m²) as default number texts, unrounded; an
// area that is not finite shows "---".
struct BlockFigures {
    QString count, hectares, mu;
    QString words; // empty when there is nothing to say
};
BlockFigures BlockFigureTexts(const FieldPoints& corners);

} // namespace qy
