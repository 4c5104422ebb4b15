#pragma once
// The typed point list of the distance and bearing window: one point a line,
// fields separated by commas (ID, X, Y, H), split into the column arrays and
// written back aligned.
#include <QString>

#include <vector>

#include "core/typedreading.h"
#include "platform/calcvalue.h"

namespace qy {

// The number of rows that the last TidyPointList split (0 until the first).
extern int PointListRowCount;

// A number field of the list that does not read: its row, its column (2 for
// X, 3 for Y, 4 for H), its text as typed (trimmed) and why it does not read.
// A line that does not fit the list's columns has column 0, the line as typed
// (trimmed) and, in `words`, the whole sentence that names it. A height that
// reads but is none (beyond -12000 .. 9000 m) has column 4 and, in `words`,
// what follows its quoted text.
struct PointListFault {
    int row = 0;
    int column = 0;
    QString typed;
    TypedFault fault = TypedFault::None;
    QString words;
};
// The lines and number fields of the last TidyPointList that did not read:
// the lines that do not fit first, then the fields, each in list order.
extern std::vector<PointListFault> PointListUnread;

// Tidies and splits a point list, cut by the one routine of every point list
// (grid/text/pointlines.h). A row's fields are separated by commas, where "，",
// ";", "；", "／" and "/" count as commas; a line holding TABs between its
// fields, as a spreadsheet copies it, is cut at its TABs only, whatever the
// other lines use, and a comma inside its cell is named like any other
// ("6，906", "4,391,780.085"). A header line before the list ("*ID , X , Y ,
// H") decides the columns. With
// `hasIds` non-zero the first field of a row is its ID (column 1) and the next
// three go to columns 2..4; with 0 the fields go to columns 2..4 and column 1
// takes the row number. Rows are the lines of the text as given (an empty line
// is an empty row). Blank fields store nothing.
//
// An ID is kept as typed, blanks around it aside: "测站1", "甲27", "K1+200 左"
// and "K1+200 右" stay four IDs; nothing is removed from it. A number field is
// read as typed with ReadNumber: no character is
// mapped before it is read, so "—500000", "_500000", "╋5" and "500000、12"
// are no numbers. A number becomes a calculation number; a field that does
// not read (a letter, a blank inside, a second point, a Chinese word, 1E309)
// stays the text it was typed, trimmed, is listed in PointListUnread and is
// refused by the calculation by name, never read as another number.
//
// A line that does not fit the list's columns is listed in PointListUnread with
// its sentence (PointMisfitSentence), and the whole text comes back as it was
// given, nothing removed and nothing said about IDs: a line with more fields
// than ID, X, Y and H (a decimal comma "23,441", a doubled comma, a fifth
// value), with fewer than an ID and two coordinates, whose fields run together
// without a comma ("A 4391780.085 500000 12", "A、4391780.085、500000、12"),
// that lost its ID among lines with IDs ("4391780.085,500000.12,12"), or whose
// ID runs into X with a blank ("A 4391780.085,500000,12").
//
// Fills ColumnValues, ColumnCounts, PointListRowCount and PointListUnread and
// returns the rows aligned (in display columns: a character outside the
// single-byte range takes two): the ID and the last two fields right-aligned,
// X and Y left-aligned, " ," between the fields, CR LF after each row; a cell
// the list's reader would cut (an ID holding a separator, a colon or a quote)
// in double quotes, as the grid's text writes it, so that the list written
// reads back as it was written: TidyPointList(TidyPointList(t), ids) is
// TidyPointList(t, ids). A text shorter
// than two characters comes back unchanged and leaves the arrays as they were.
QString TidyPointList(const QString& text, int hasIds);

// Called by the distance window before it reads its list; it has nothing to do.
void EmptyZuoBiaoProcedure();

// The text of a column entry as the lists show it: a text as it stands, a
// number in its default number text, an empty entry as the empty text.
QString ColumnEntryText(const CalcValue& entry);

} // namespace qy
