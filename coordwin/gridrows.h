#pragma once
// The rows of a coordinate data grid that do not read as the grid's data type
// (grid/text/cellreading.h), and what the coordinate windows say of them.
//
// A grid changes its data type without touching its texts when the change is
// between plane coordinates (form 0) and latitude/longitude (forms 1..4), so
// it can hold texts of the other kind: 117°45′14.1234″ under 平面公里网, or
// 4391819.316 under 经纬度; and a typed text may be no number or no angle at
// all (117°4514″, 656 256.123, 12m). Such a cell is kept exactly as it stands;
// a conversion leaves its row out, writes a short note on its row of the
// result instead of coordinates, and names the rows in one message. A row
// that holds only one coordinate, or only a height, is left out and named the
// same way ("?缺Y", "没有 Y 坐标").
#include <QString>
#include <QStringList>
#include <vector>

#include "grid/text/gridrows.h"

namespace qy {

// A grid row that does not read: where it stands, and its first cell that
// does not read (the coordinates in the order of the columns, then H).
struct UnreadRow {
    int row = 0;          // the grid row, 1..
    QString id;           // its ID as it stands (empty when it has none)
    GridCell cell = GridCell::None;
    QString text;         // that cell's text as it stands
    GridCellReading reading;
};

// The rows that do not read, from one reading of a grid's rows (ReadGridRows).
std::vector<UnreadRow> UnreadGridRows(const std::vector<GridRow>& points, const std::vector<GridRowReading>& readings,
                                      bool xFirst);

// A row named in a message: "第 3 行（D03）", or "第 3 行" when it has no ID.
QString RowName(int row, const QString& id);
// The lines of a message that names items, one a line: the first `most`
// (`line` writes one), then "……（共 N 行）" (or "个点", as `unit` says) when
// there are more.
template <class Item, class Line>
QString FirstLines(const std::vector<Item>& items, Line line, const QString& unit, int most = 5)
{
    QStringList lines;
    for (const Item& item : items) {
        if (int(lines.size()) == most) {
            lines << QStringLiteral("……（共 %1 %2）").arg(items.size()).arg(unit);
            break;
        }
        lines << line(item);
    }
    return lines.join(QStringLiteral("\r\n"));
}
// One line per row, at most `most` (then "……"):
// "第 3 行（D03）：Y“117°4514″”的分或秒不小于 60", "第 4 行（D04）：没有 Y 坐标".
QString UnreadRowLines(const std::vector<UnreadRow>& rows, short form, int most = 5);
// The name of a form's kind: "平面公里网" or "经纬度".
QString FormKindName(short form);
// After a conversion: these rows of the left (or right) grid were left out,
// because a cell does not read or a coordinate is missing.
QString UnreadRowsMessage(const std::vector<UnreadRow>& rows, bool leftGrid, short form);
// After a change of data type, or when a grid's content was replaced: these
// rows do not read as its data type.
QString RowsNotReadingMessage(const std::vector<UnreadRow>& rows, bool leftGrid, short form);
// A point that read but that a conversion's pass could not convert.
struct FailedPoint {
    int row = 0;  // the source grid's row, 1..
    QString id;   // its ID in the result
    QString note; // the pass's failure text ("?Y<=0异常了")
};
// After a conversion: these points of the left (or right) grid were not converted.
QString FailedPointsMessage(const std::vector<FailedPoint>& rows, bool leftGrid);
// After a conversion: `count` rows holding text below the list's GridMaxRows rows were not converted.
QString RowsBeyondListMessage(int count, bool leftGrid);

} // namespace qy
