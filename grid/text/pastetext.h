#pragma once
// A block of text pasted into a coordinate data grid: where it goes and what
// each cell takes. A paste goes where the user put it; the grid control writes
// the cells.
//
// The block is read by one decision (pointdecision.h), as a file is: each
// line cut once by its own separator kind (a line holding a TAB between its
// fields is a spreadsheet's row, cut at its TABs only, where a comma stays in
// its cell: "19,838" is kept as typed, and the grid's reading names it as it
// names the same text typed; another line at its commas, half- or
// full-width), its header line (a "*" line or column names before the first
// data line), its map. The block goes:
//   - values: every line is one field: one value a line, into the selected
//     column ("5,538" pasted into an H cell is two fields, of which the second
//     is more of the number: it stays "5,538" there).
//   - into one cell of the ID column (or whole rows): its columns by the
//     decision's map: its header line (the grid's own, its copy's heads, a
//     spreadsheet's), else its lines, else, for its lines of three numbers,
//     the user's answer to one question. A header's X/Y order is put into the
//     grid's order; a list without IDs fills the rows from their first
//     coordinate. A spreadsheet's row gives its cells in order; cells beyond
//     the fifth column are left out (and said).
//   - into another cell (or a larger selection): its fields go in order from
//     that cell (one cell: as wide as the block; a larger selection: as wide
//     as the selection); a header line is no point, and its X and Y are
//     swapped into place when they land on the grid's coordinate columns in
//     the other order.
// Coordinates and heights are kept as typed (trimmed); IDs and remarks are
// written as every road writes them (GridIdText, GridRemarkText). Lines
// without data at the end of a block (an empty row copied below a selection,
// ",,,") are no lines of it.
//
// A block with a line that does not fit is not pasted at all, and the line is
// named: a line whose numbers run together without a separator where the
// target takes more than one column (or the ID column), and, in a block read
// by its map, any line that does not fit the map.
#include <QString>
#include <vector>

#include "grid/text/pointdecision.h"

namespace qy {

// The selected cells of the grid.
struct PasteTarget {
    int row = 1;          // the top row selected (1..)
    int col = 0;          // the left column selected (0..4)
    int lastCol = 4;      // the right column selected
    bool single = true;   // one cell selected
    bool xFirst = true;   // the grid's order: column 1 holds X
};

// What a paste writes: rows from target.row, each from grid column firstCol.
struct PastePlan {
    int firstCol = 0;
    std::vector<std::vector<QString>> rows; // at most GridMaxRows; all as wide as `width`
    int width = 0;        // the columns written from firstCol
    int columns = 0;      // the columns the target takes from firstCol
    int given = 0;        // the lines of the block (points), also beyond GridMaxRows
    int leftOut = 0;      // lines whose fields go beyond the target's columns
    int firstLeftOut = 0; // the first of them, by its line number in the text
    QString refusal;      // not empty: nothing is pasted, and this says why
};
// The rules a paste is cut by (the grid's text without its column setting,
// in the grid's order), and how a pasted text is read (pointdecision.h): the
// window asks its open question before the plan is made.
PointLineRules PasteRules(bool xFirst);
PointListDecision DecidePaste(const QString& text, const PasteTarget& target);
PastePlan PlanPaste(PointListDecision decision, const PasteTarget& target);
// True when the paste reads the block by its map (into the ID column or whole
// rows): only then is its open question the window's to ask.
bool PasteReadsByMap(const PointListDecision& decision, const PasteTarget& target);
// The same for a paste that asks nothing: lines of three numbers read as X,
// Y and H.
PastePlan PlanPaste(const QString& text, const PasteTarget& target);

// The message of a block whose line `line` (its number in the pasted text)
// runs its fields together (`text`: the line as it was pasted).
QString RunTogetherPasteMessage(int line, const QString& text);
// The message of a block whose line `line` does not fit the list's columns;
// `words` says why (PointMisfitWords), `map`, when not empty, what the
// columns are (PointMapWords).
QString MisfitPasteMessage(int line, const QString& text, const QString& words, const QString& map);
// The message of `lines` lines whose fields go beyond the `columns` columns
// taken, the first of them line `first` of the pasted text.
QString FieldsLeftOutPasteMessage(int lines, int columns, int first);

// The text view's text (or its selection) as a spreadsheet takes it: each
// line cut by the one routine with the map of the text view's whole text
// (`whole`: its header line decides) and its cells joined by TABs; the header
// line's fields likewise; a line that does not fit whole in its first
// coordinate cell, as the view switch puts it there (a TAB in it as a blank).
// Lines end with CR LF.
QString GridTextAsTable(const QString& selection, const QString& whole);

} // namespace qy
