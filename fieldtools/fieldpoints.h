#pragma once
// The points a field-tool window reads from its coordinate data grid: IDs and
// plane grid coordinates in metres (X northing, Y easting, H height), in grid
// order. Point i of the user's numbering is element i - 1.
#include <QString>
#include <vector>

#include "grid/text/gridrows.h"

namespace qy {

struct FieldPoints {
    std::vector<QString> ids;
    std::vector<double> x, y, h;

    int count() const { return int(ids.size()); }
    void append(const QString& id, double px, double py, double ph)
    {
        ids.push_back(id);
        x.push_back(px);
        y.push_back(py);
        h.push_back(ph);
    }
};

// Before a grid's rows are tidied and read as numbers: the first cell of the
// two coordinate columns and H (columns 1..3) whose text does not read as one
// number (OneNumber after NormaliseGridChars; an empty cell reads), named by its
// row, the row's ID and its column's head in `header`:
// "第 5 行（D05）的 Y 值“5620OO”不是一个数，请修改后再计算。" Empty when every cell
// reads. The tidy would otherwise rewrite such a cell as another number
// ("5620OO" as 00005620.000).
QString UnreadPointCell(const GridRow& header, const std::vector<GridRow>& rows);

// The points of the shared numeric point arrays (GridNumIds, GridNumX, ... over
// 1..GridRowCount), as GridTextToNumbers left them.
FieldPoints PointsFromGridArrays();

} // namespace qy
