#pragma once
// The distance and bearing table of a typed point list: every point of the
// last tidied list (the column arrays: IDs in column 1, X, Y, H in columns
// 2..4) seen from an origin chosen by its ID, in calculation numbers.
#include <QString>

namespace qy {

struct PointListTable {
    QString text;     // the table rows (no heading), or one blank after a failure
    QString originId; // the origin's ID, "0" for the point (0, 0, 0)
};

// The origin is the first row whose ID is `originText`; when none is, the
// origin is (0, 0, 0) with the ID "0". Empty lines are passed over. When the
// list holds no point or an entry cannot take part in the arithmetic, a message
// says so: an X, Y or H that did not read (PointListUnread) and a row without
// X or Y are named by the row and its ID ("第 2 行（A）的 Y 值“abc”不是一个数"),
// and nothing is computed. An empty H is 0.
PointListTable BuildPointListTable(const QString& originText);

} // namespace qy
