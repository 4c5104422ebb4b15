#pragma once
// The coordinate text format of the grid's text view and its ".txt" files: a
// header line beginning with "*", then one line per point row (ID, two
// coordinates, H, remark), fields separated by " , " (read as ","), lines
// ended by CR LF. The writer aligns columns by display width and writes every
// column up to H on every line; the reader cuts the lines with the one routine
// of every list of points (grid/text/pointlines.h).
//
// Write then read gives the same cells: the writer puts in double quotes every
// cell the reader would cut (QuotedField: a separator, a quote, a TAB, a
// leading "*" or "＊", blanks at an edge, an ID the reader would take for a
// separator left out), and writes an empty row between points as a line of
// separators, which the reader of a text with the program's header line takes
// as an empty row; an empty ID stays empty. A text from outside without that
// header is read leniently: its lines of separators only are no rows, and its
// rows take IDs D001 … when it has no ID column.
#include <QString>
#include <QStringList>

#include "grid/text/gridtable.h"
#include "grid/text/gridtext.h" // GridMaxRows
#include "grid/text/pointdecision.h"

namespace qy {

// The grid's content as text: the header line (the grid's own headers of its
// name, type and order), then rows 1 .. the last that is not blank; the ID
// column when `idColumn`.
QString FormatGridText(const GridTable& table, bool idColumn);

// What a grid takes from a text that does not say it: its data type and its
// system name stay the grid's own.
struct GridTextDefaults {
    short form = 0;
    QString systemName;
};

// A text read into a grid's content, and what the reading left out.
struct GridTextReading {
    GridTable table;
    // The text began with the program's header line, which names the X and
    // the Y column ("*ID , X (…) , Y (…) , …").
    bool header = false;
    // The lines that do not fit the block's map, each named with the grid row
    // it stands in (and its line in the text when that is another number), its
    // text and what is wrong ("第 3 行（文本第 4 行）“…”中没有分隔符…").
    QStringList misfits;
    // What the columns are and what decided them (PointMapWords), said with
    // the misfits when a line does not fit the columns or they are in doubt.
    QString map;
    bool columnsInDoubt = false;
    // The data lines beyond maxRows, which were not read.
    int beyond = 0;
};

// The rules the grid's text is cut by: its separator ",", its header line,
// the remark as the rest of the line, no column setting; without a header a
// list reads Y first.
PointLineRules GridTextRules();
// How a text is read as a grid's content (pointdecision.h), at most maxRows
// rows: 999 (GridMaxRows) for files and hosts; the grid's own view switch
// reads every row. The window asks its open question before it is cut.
PointListDecision DecideGridText(const QString& text, int maxRows = GridMaxRows);

// Reads a text as a grid's content by its decision.
//
// The lines are cut by the one routine of every list of points
// (pointlines.h): the header line ("*ID , X , Y , H , LX=0", which also gives
// the order, the type digit "LX=" and the system name in brackets), else the
// block's field count or first column; without a header a list reads Y first.
// A field is never moved to another column for what it holds: coordinates and
// heights go into their cells exactly as typed (trimmed; a quoted field
// whole), IDs and remarks as every road writes them (GridIdText,
// GridRemarkText). A line that does not fit the map stands whole, as typed,
// in its row's first coordinate (where it does not read, so that its row is
// noted) and is named. The type and the system name come from the header when
// it gives them, else from `grid`: a text never changes a grid's type or
// system unless it names another. A line beginning with "*" after the first
// data line is a point whose ID begins with "*".
GridTextReading ParseGridText(PointListDecision decision, const GridTextDefaults& grid = {});
// The same for a road that asks nothing: lines of three numbers read as X, Y
// and H.
GridTextReading ParseGridText(const QString& text, const GridTextDefaults& grid = {}, int maxRows = GridMaxRows);

// The message naming the lines that did not fit (the first few when many),
// with what the columns are when they are in doubt; empty when every line fit.
// Its title.
QString GridTextMisfitMessage(const GridTextReading& reading);
QString GridTextMisfitTitle();

} // namespace qy
