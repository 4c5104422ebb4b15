#pragma once
// The coordinate text format of the grid's text view, its ".txt" files and its
// undo ring: an optional header line beginning with "*", then one line per point
// (ID, two coordinates, H, remark), fields separated by " , " (read as ","), lines
// ended by CR LF. The writer aligns columns by display width; the reader is lenient
// (no header, no IDs, full-width characters, stray blanks, TAB-separated lines).
#include <QString>

#include "grid/text/gridtext.h" // GridMaxRows

namespace qy {

// The header (element 0) and rows 1..GridRowCount of the shared text arrays as text.
QString FormatGridText(bool idColumn, bool xFirst, const QString& separator);
// Fills the shared text arrays, GridRowCount, GridDataForm, GridIdFlag and
// GridDataSystemName from the text. A header line overrides both flags. Reads at
// most maxRows rows: 999 (GridMaxRows) for files and hosts; the grid's own view
// switch and undo, which carry whatever the grid held, read every row.
void ParseGridText(const QString& text, bool idColumn, bool xFirst, const QString& separator,
                   int maxRows = GridMaxRows);

} // namespace qy
