#pragma once
// The coordinate text format of the grid's text view, its ".txt" files and its
// undo ring: an optional header line beginning with "*", then one line per point
// (ID, two coordinates, H, remark), fields separated by " , " (read as ","), lines
// ended by CR LF. The writer aligns columns by display width; the reader is lenient
// (no header, no IDs, full-width characters, stray blanks, TAB-separated lines).
#include <QString>
#include <QStringList>

#include "grid/text/gridtext.h" // GridMaxRows

namespace qy {

// The header (element 0) and rows 1..GridRowCount of the shared text arrays as text.
QString FormatGridText(bool idColumn, bool xFirst, const QString& separator);
// Fills the shared text arrays, GridRowCount, GridDataForm, GridIdFlag and
// GridDataSystemName from the text. A header line overrides both flags. Reads at
// most maxRows rows: 999 (GridMaxRows) for files and hosts; the grid's own view
// switch and undo, which carry whatever the grid held, read every row.
//
// Every field is checked for its kind (geodesy/linefields.h), so that a typo
// lands in its cell, kept as typed, where the grid's reading names it:
//   - a first field that begins with a slipped key for a digit ("O69094.147")
//     is a mistyped coordinate, not an ID, when it holds a point, an angle
//     mark or a colon, or when the other lines carry no ID;
//   - a line without a separator whose fields run together ("P1 117°45′14″
//     39°39′20″ 23.441", or "、" between them) goes whole, as typed, into the
//     first coordinate, which then does not read;
//   - the height's place, and what follows it: see SplitHeightAndRemark.
void ParseGridText(const QString& text, bool idColumn, bool xFirst, const QString& separator,
                   int maxRows = GridMaxRows);

// The fields of a line from the height's place on. The height is the first of
// them when it is empty or begins like a number ("O.538", "=10.838" are
// heights that do not read, never remarks); the fields after it that look like
// more of a number stay in it as typed, joined by the separator ("23,441" of a
// decimal comma, ",23.441" of a doubled comma), so that it does not read and
// its row is named. Every field left is the remark, joined by ","; nothing is
// dropped. The remark loses its blanks.
struct HeightAndRemark {
    QString height, remark;
};
HeightAndRemark SplitHeightAndRemark(const QStringList& fields, qsizetype from, QStringView separator);

} // namespace qy
