#pragma once
// The points a field-tool window reads from its coordinate data grid: IDs and
// plane grid coordinates in metres (X northing, Y easting, H height), in grid
// order. Point i of the user's numbering is element i - 1.
#include <QString>
#include <vector>

#include "core/typedreading.h"
#include "grid/text/gridrows.h"

namespace qy {

struct FieldPoints {
    std::vector<QString> ids;
    std::vector<double> x, y, h;
    std::vector<int> rows; // the grid row each point stands in (from 1; 0 when not from a grid)

    int count() const { return int(ids.size()); }
    void append(const QString& id, double px, double py, double ph, int row = 0)
    {
        ids.push_back(id);
        x.push_back(px);
        y.push_back(py);
        h.push_back(ph);
        rows.push_back(row);
    }
    // Point i (from 0) as messages name it: "第 3 行（D03）", or its ID alone
    // when it stands in no grid row.
    QString name(size_t i) const;
};

// A row of a grid as messages name it: "第 3 行（D03）" with the ID the row
// holds (trimmed), "第 3 行" when its ID cell is blank.
QString PointRowName(int row, const QString& idCell);

// What a message says of a cell or box whose text does not read: `where` and
// the quoted text with the reason ("第 5 行（D05）的 Y 值“5620OO”不是一个数",
// "…的 Y 值“656 256.123”中间有空格，不是一个数"), or `where` and "没有输入数值"
// for an empty one.
QString UnreadTextWords(const QString& where, const QString& typed, TypedFault fault);

// The points of a grid's rows as the user left them, read once for a run.
struct PointRowsReading {
    FieldPoints points;
    QString refusal; // why nothing is computed; empty when the rows read
};

// Reads point rows of a grid of plane grid coordinates (columns: ID, the two
// coordinates, X first when `xFirst`, H, a free fifth column; `header` names
// the columns). Every coordinate and height cell is read with ReadNumber, as
// it stands: a blank or a comma inside, a letter, a second point or a number
// beyond the double range is refused, naming the first such cell by its row,
// the row's ID and its column ("第 5 行（D05）的 Y 值“5620OO”不是一个数，请修改
// 后再计算。"). A row with both coordinates empty is no point and is passed
// over; a row with only one of them is refused; an empty H is 0. The ID is the
// one the grid's tidy gives: trimmed (never cut: 100001 and 100002 are two
// points), "D" and the row number ("D003") when it is blank. At most GridMaxRows rows are read: a point
// in a row beyond is refused.
//
// The Y values must be alike: all without a zone number (below 1,000,000, six
// whole digits) or all with the same zone number (seven or eight whole digits,
// the zone number in front). Rows that mix them are refused, naming the rows
// of each kind: an area or a drawing over such rows would be off by hundreds
// or thousands of kilometres.
PointRowsReading ReadPointRows(const GridRow& header, const std::vector<GridRow>& rows, bool xFirst);

// The refusal of a base point whose Y is not alike the points' (a zone number
// where they have none, none where they have one, or another one): the words
// of the rows' refusal above, the base point named "基准点" among the rows
// (its X and Y typed in each other's place is the usual cause). Empty when it
// is alike, or without points.
QString BasePointZoneRefusal(const FieldPoints& points, double baseY);

} // namespace qy
