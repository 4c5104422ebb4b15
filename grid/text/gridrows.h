#pragma once
// A coordinate data grid's rows as plain data (grid/text/gridtable.h), and the
// steps of a conversion that read them: the tidy of every point row, and the
// copy of a grid's content into the shared point arrays and back for the
// hosts that compute on those. The grid control (grid/flexgrid.h) runs them on
// its cells; a conversion runs them on rows without a widget.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "grid/text/gridtable.h"
#include "grid/text/gridtext.h"

namespace qy {

// The header row of a grid: " Id ", "X (name)" and "Y (name)" in the order's
// columns ("X      " and "Y      " without a name), "　　H（M）", "　LX=" + type.
GridRow GridHeaderRow(const QString& systemName, int type, bool xFirst);

// True when the fields of a line are a header of column names: the grid's
// own header row as its copy puts it first, the text view's header line, a
// spreadsheet's header. Every field (blanks removed, full-width marks made
// ASCII, a byte-order mark and a "*" in front of the first dropped, any letter
// case) is empty or a column's name: an ID ("ID", "Id", "点号", "点名", "序号",
// "编号", "NAME"), a coordinate ("X", "Y", "纬度", "经度", also followed by
// "坐标" and by a name or unit in brackets: "X (北京54)", "X坐标(m)"), a height
// ("H", "Z", "高程", "H（M）"), a remark ("备注", "LX=" and a type); and one is
// not empty.
bool IsGridHeaderLine(const QStringList& fields);

// Every point row 1 .. min(points, limit) read once: its coordinate cells as
// coordinates of data type `type` (X in column 1 when `xFirst`), its height
// cell as a height (grid/text/cellreading.h).
std::vector<GridRowReading> ReadGridRows(const std::vector<GridRow>& points, int type, bool xFirst,
                                         int limit = GridMaxRows);
// The same into `into`, which keeps its memory: a caller that reads the rows
// of every click keeps the vector and reuses it.
void ReadGridRows(const std::vector<GridRow>& points, int type, bool xFirst, std::vector<GridRowReading>& into,
                  int limit = GridMaxRows);

// What the grid's cell editor writes into a cell of column `col` (0..4) of a
// grid of data type `type` when the user changed its text to `typed`: the ID
// as GridIdText writes it, whole (no ID is cut: 100001 and 100002 are two
// points); a coordinate or a height read once (cellreading.h) and written in
// its column's pattern when it reads, kept exactly as typed when it does not
// (or holds more digits than a double), empty when it is blanks only; the
// fifth column as GridRemarkText writes it.
QString CellEditorText(const QString& typed, int col, int type, bool xFirst);
// An ID as every road into a grid writes it (the cell editor, the text view,
// a file, a paste): blanks at both ends trimmed, blanks inside kept ("P 1" and
// "P1" are two points), full-width and typographic marks made ASCII
// (NormaliseGridChars), nothing cut.
QString GridIdText(const QString& typed);
// A remark (the fifth column) as every road writes it: trimmed of blanks at
// both ends, otherwise as typed ("+5cm east", "R≈ 12.3 Km").
QString GridRemarkText(const QString& typed);

// The tidy of the point rows 1 .. min(points, limit), from their readings
// (ReadGridRows): coordinates and heights that read are written in their
// column's pattern (cellreading.h), empty ones emptied, the others kept exactly
// as they stand; the fifth column trimmed; the ID trimmed (never cut), or "D"
// and the row number when it is blank and the row holds anything.
// `written`, when given, takes for each row the values of the texts written
// (X, Y, H; 0 for a cell not written).
void TidyGridRows(std::vector<GridRow>& points, const std::vector<GridRowReading>& readings, int type,
                  bool xFirst, int limit = GridMaxRows, std::vector<TidiedValues>* written = nullptr);
// The same, reading the rows first.
void TidyGridRows(std::vector<GridRow>& points, int type, bool xFirst, int limit = GridMaxRows);

// A grid's content into the shared text arrays: the header (GridHeaderRow of
// its name, type and order, trimmed) and every point row (at most `limit`)
// that holds any text, trimmed, X and Y by the order; sets GridDataForm (type
// and order), GridIdFlag 1, GridDataSystemName (trimmed) and GridRowCount.
void GridTableToArrays(const GridTable& table, int limit = GridMaxRows);
// The shared text arrays as a grid's content: rows 1..GridRowCount in the
// columns of GridDataForm's order, its type (0 outside 0..4), GridIdFlag and
// GridDataSystemName (trimmed).
GridTable GridTableFromArrays();

// The names of the data types 0..4 in the grid's type list: "平面公里网",
// "经纬度 °′″", "经纬度:59:59.9", "经纬度.5959999", "百分度.9999999".
const QStringList& GridTypeNames();

// Where a list longer than a grid's conversions take comes from.
enum class LongListSource { File, Paste };
// The message when a file or a paste holds `given` points (lines) and the
// first GridMaxRows were taken, and its title.
QString PointsLeftOutMessage(int given, LongListSource source);
QString PointsLeftOutTitle(LongListSource source);

} // namespace qy
