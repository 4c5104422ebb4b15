#pragma once
// The coordinate text format of the grid's text view, its ".txt" files and its
// undo ring: an optional header line beginning with "*", then one line per point
// (ID, two coordinates, H, remark), fields separated by " , " (read as ","), lines
// ended by CR LF. The writer aligns columns by display width and writes every
// column up to H on every line; the reader cuts the lines with the one routine
// of every list of points (grid/text/pointlines.h), so that the program's own
// text reads back exactly the cells it wrote.
#include <QString>
#include <QStringList>

#include "grid/text/gridtext.h" // GridMaxRows

namespace qy {

// The header (element 0) and rows 1..GridRowCount of the shared text arrays as text.
QString FormatGridText(bool idColumn, bool xFirst, const QString& separator);
// What a reading of a text left out of its rows.
struct GridTextReading {
    // The lines that do not fit the block's map, each named with its line
    // number, its text and what is wrong ("第 3 行“…”中没有分隔符…").
    QStringList misfits;
    // The data lines beyond maxRows, which were not read.
    int beyond = 0;
};

// Fills the shared text arrays, GridRowCount, GridDataForm, GridIdFlag and
// GridDataSystemName from the text. Reads at most maxRows rows: 999
// (GridMaxRows) for files and hosts; the grid's own view switch and undo,
// which carry whatever the grid held, read every row.
//
// The lines are cut by ReadPointLines (grid/text/pointlines.h) with the grid's
// header line, the remark as the rest of the line, and a column map decided
// once for the block: the header line ("*ID , X , Y , H , LX=0", which also
// gives the order, the column headers, the form digit and the system name),
// else the caller's idColumn when it is true, else the block's field count or
// first column. A field is never moved to another column for what it holds:
// coordinates and heights go into the arrays exactly as typed (trimmed), IDs
// and remarks as every road writes them (GridIdText, GridRemarkText). A line
// that does not fit the map stands whole, as typed, in its row's first
// coordinate (where it does not read, so that its row is noted) and is named
// in the result. A line of separators only is no row. A second header line
// ends the list.
GridTextReading ParseGridText(const QString& text, bool idColumn, bool xFirst, const QString& separator,
                              int maxRows = GridMaxRows);

// The message naming the lines that did not fit (the first few when many);
// empty when every line fit. Its title.
QString GridTextMisfitMessage(const GridTextReading& reading);
QString GridTextMisfitTitle();

} // namespace qy
