#pragma once
// A coordinate data grid's rows as plain data, and the steps of a conversion
// that read them: the tidy of every point row and the copy of the header and
// the rows into the shared point arrays. The grid control (grid/flexgrid.h)
// runs them on its cells; a conversion runs them on rows without a widget.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "grid/text/gridtext.h"

namespace qy {

// One row of a grid: ID, the two coordinate columns (X first when the order is
// 1, else Y first), height H, the fifth column.
using GridRow = std::array<QString, 5>;

// The header row of a grid: " Id ", "X (name)" and "Y (name)" in the order's
// columns ("X      " and "Y      " without a name), "　　H（M）", "　LX=" + type.
GridRow GridHeaderRow(const QString& systemName, int type, bool xFirst);

// True when the fields of a pasted line (blanks removed, full-width marks made
// ASCII, as a paste reads them) are a grid's own header row, as its copy puts
// it first: every field is empty or a header text of some column ("Id", "X",
// "Y", "X(name)", "Y(name)", "H(M)", "LX=" and a type), and one is not empty.
bool IsGridHeaderLine(const QStringList& fields);

// Whether a cell's text reads as its column's kind, so that a tidy or the
// cell editor may rewrite it in the column's pattern (a text that does not read
// is kept exactly as it stands):
//   form 0 (平面公里网)  a coordinate reads when it is a plain number
//   forms 1..4 (经纬度)  a coordinate reads when it is an angle text (digits,
//                        signs, ".", the marks ° ′ ″ and ":") or a plain number
//                        within ±360 (a packed or decimal degree number)
//   heights              read when they are a plain number
// Texts are read after NormaliseGridChars (blanks removed, full-width and
// typographic characters made ASCII); an empty cell always reads.
bool CoordinateReadsAs(const QString& text, short form);
bool HeightReads(const QString& text);

// What the grid's cell editor writes into a cell of column `col` (0..4) of a
// grid of data type `type` when the user changed its text to `typed`: after
// NormaliseGridChars, empty when nothing is left; the ID cut to 4 characters;
// a coordinate of type 1..4 as an angle text of that type, of any other type
// as a number in the grid X or Y pattern of its column (X in column 1 when
// `xFirst`); the height in the grid H pattern; the fifth column as it is. A
// coordinate or height that does not read (CoordinateReadsAs, HeightReads)
// is kept exactly as typed.
QString CellEditorText(const QString& typed, int col, int type, bool xFirst);

// The tidy of the point rows 1 .. min(points, limit): coordinates of type 0
// (or a type outside 1..4) as numbers with the grid X or Y pattern of their
// column, of types 1..4 as angle texts of that type; H with the grid H pattern;
// the fifth column trimmed; the ID trimmed and cut to 4 characters, or "D" and
// the row number when it is blank and the row holds anything.
void TidyGridRows(std::vector<GridRow>& points, int type, bool xFirst, int limit = GridMaxRows);

// The header and every point row (at most `limit`) that holds any text into
// the shared text arrays, trimmed, X and Y by the order; sets GridDataForm (type
// and order), GridIdFlag 1, GridDataSystemName (trimmed) and GridRowCount.
void GridRowsToArrays(const GridRow& header, const std::vector<GridRow>& points, int type, bool xFirst,
                      const QString& systemName, int limit = GridMaxRows);

} // namespace qy
