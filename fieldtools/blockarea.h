#pragma once
// The area of a block of corner points (shoelace formula on plane grid
// coordinates) and the count and area texts the bearings and area window shows.
#include <QString>

#include "fieldtools/fieldpoints.h"

namespace qy {

// The signed area in square metres enclosed by the corners in their order:
// positive when they run clockwise on a map with north up (X north, Y east),
// 0 for fewer than three corners. Crossing edges are not detected. Double
// arithmetic; coordinates beyond about 1E154 give an infinite area.
double BlockArea(const FieldPoints& corners);

// The count and area labels: the number of corners and |area| in hectares
// (1 ha = 10000 m²) and mu (1 mu = 666.666666666667 m²) as default number
// texts, unrounded. An area that is not finite shows "---".
struct BlockFigures {
    QString count, hectares, mu;
};
BlockFigures BlockFigureTexts(const FieldPoints& corners);

} // namespace qy
