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
// origin is (0, 0, 0) with the ID "0". When the list is empty or an entry
// cannot take part in the arithmetic, a message says so; an X, Y or H that is
// no number (a text entry) is named by its row.
PointListTable BuildPointListTable(const QString& originText);

} // namespace qy
