#pragma once
// Distances and bearings of points seen from a base point, and the text table
// that both the bearings and area window and the distance and bearing window
// write: horizontal distance, bearing from grid north clockwise, slope distance
// and vertical angle (upward positive), the angles in packed degrees
// (45.3 is 45°30′).
//
// The two windows differ only in their arithmetic: the grid window computes in
// doubles and rounds half to even to 3 and 7 decimals; the point-list window
// computes on calculation numbers (28-digit decimals in high precision) and
// rounds with RoundToDecimals to 3 and 6 decimals.
#include <QString>
#include <array>
#include <vector>

#include "fieldtools/fieldpoints.h"
#include "platform/calcvalue.h"

namespace qy {

enum class BearingArithmetic { GridDoubles, CalcNumbers };

// One row of the table: the ID and the four rounded measures.
struct BearingRow {
    QString id;
    CalcValue distance, bearing, slope, vertical;
};

// The measures of a point whose offsets from the base point are dX (north),
// dY (east) and dH (up). A due-north point has bearing 0, due east 90; a point
// whose angle from north rounds to 0 on the west side of north reads 360.
// Throws NumberError when the arithmetic leaves its range.
BearingRow MeasureFromBase(const QString& id, const CalcValue& dX, const CalcValue& dY,
                           const CalcValue& dH, BearingArithmetic how);

// The rows as text: each column right-aligned to its widest entry (the ID
// trimmed, the numbers in their sign-column text; widths count characters),
// columns joined by " ,", every line ended by CR LF.
QString BearingTableText(const std::vector<BearingRow>& rows);

// The three base point boxes of the bearings and area window (X, Y, H as
// typed), each read with ReadNumber: the numbers, or the refusal naming the
// first box that does not read ("基准点 X “4387099.482米”不是一个数，请修改后再
// 计算。", "基准点 Y 没有输入数值，请修改后再计算。").
struct BasePointReading {
    std::array<double, 3> value{};
    QString refusal;
};
BasePointReading ReadBasePoint(const std::array<QString, 3>& typed);

// The bearings and area window's table of its corners from the base point
// (X, Y, H). The table has a heading line. No corners: the empty text. When
// the arithmetic fails, a message says so and the table is one blank.
QString BuildBearingTable(const FieldPoints& corners, const std::array<double, 3>& base);

} // namespace qy
