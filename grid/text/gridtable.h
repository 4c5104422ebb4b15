#pragma once
// A coordinate data grid's content as a value: its point rows' cells exactly
// as they stand, with the grid's data type, column order and system name.
// The grid's own roads pass it whole: its undo ring stores and restores it,
// the view switch gives it back when the text was not edited, its text
// writer takes one and its reader returns one, a conversion takes the
// source's and returns the target's. Nothing reads its cells again on the way.
#include <QString>
#include <array>
#include <vector>

namespace qy {

// One row of a grid: ID, the two coordinate columns (X first when the order is
// 1, else Y first), height H, the fifth column (a note or a remark).
using GridRow = std::array<QString, 5>;

struct GridTable {
    short form = 0;      // data type 0..4
    bool xFirst = false; // column 1 holds X
    // The text it was read from carried an ID column (a grid's own content
    // always does).
    bool ids = true;
    QString systemName;  // the coordinate system of the points (ZovZbDaLei)
    std::vector<GridRow> rows; // the point rows 1.., in the grid's columns

    // The columns that hold X and Y.
    int xColumn() const { return xFirst ? 1 : 2; }
    int yColumn() const { return xFirst ? 2 : 1; }
};

// Every cell blank (blanks only, or empty).
bool IsBlankRow(const GridRow& row);
// The rows up to the last one that is not blank.
size_t RowsInUse(const GridTable& table);
// The same content: type, order, system name and every cell, the blank rows
// at the end left out (a grid has some below its points, more or fewer).
bool SameContent(const GridTable& a, const GridTable& b);

} // namespace qy
