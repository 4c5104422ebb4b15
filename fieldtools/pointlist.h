#pragma once
// The typed point list of the distance and bearing window: one point a line,
// fields separated by commas (ID, X, Y, H, an optional fifth value), tidied
// to ASCII, split into the column arrays and written back aligned.
#include <QString>

#include <vector>

#include "core/typedreading.h"
#include "platform/calcvalue.h"

namespace qy {

// The number of rows that the last TidyPointList split (0 until the first).
extern int PointListRowCount;

// A number field of the list that does not read: its row, its column (2 for
// X, 3 for Y, 4 for H, 5 for the fifth field), its text as typed (trimmed) and
// why it does not read. A line that cannot be cut into its fields has column
// 0, the line as typed (trimmed) and, in `words`, the whole sentence that
// names it.
struct PointListFault {
    int row = 0;
    int column = 0;
    QString typed;
    TypedFault fault = TypedFault::None;
    QString words;
};
// The number fields of the last TidyPointList that did not read, in list order.
extern std::vector<PointListFault> PointListUnread;

// Tidies and splits a point list. Rows end at CR (an LF after it is skipped).
// A row's fields are separated by commas, where "，", ";", "；", "／" and "/"
// count as commas; a row that holds a TAB, as a spreadsheet copies it, is
// split at its TABs only, and its number fields may carry thousands
// separators in groups of three ("4,391,780.085"). With `hasIds` non-zero the
// first field of a row is its ID (column 1) and the next four fields go to
// columns 2..5; with 0 the fields go to columns 2..5 and column 1 takes the
// row number wherever a field ends at a separator. Blank fields store nothing.
//
// An ID is tidied to ASCII: full-width and variant points, signs, dashes and
// blanks become their ASCII forms ("、" a point, "—" a minus; "±" is no minus),
// and every character outside the letters "A".."z", digits, ",", ".", "-",
// "+" and blank is removed, with one message box for each. A number field is
// read as typed with ReadNumber (ReadTableCell in a TAB row): no character is
// mapped before it is read, so "—500000", "_500000", "╋5" and "500000、12"
// are no numbers. A number becomes a calculation number; a field that does
// not read (a letter, a blank inside, a second point, a Chinese word, 1E309)
// stays the text it was typed, trimmed, is listed in PointListUnread and is
// refused by the calculation by name, never read as another number.
//
// Every line is cut into the fields it holds and checked: a row takes an ID, X,
// Y and H (X, Y and H without IDs). A line with more fields (a decimal comma
// "23,441", a doubled comma) or whose fields run together without a comma
// ("A 4391780.085 500000 12", "A、4391780.085、500000、12") is listed in
// PointListUnread with its words, and the whole text comes back as it was
// given, nothing removed and nothing said about IDs.
//
// Fills ColumnValues, ColumnCounts, PointListRowCount and PointListUnread and
// returns the rows aligned: the ID and the last two fields right-aligned, X and
// Y left-aligned, " ," between the fields, CR LF after each row. A text shorter
// than two characters comes back unchanged and leaves the arrays as they were.
QString TidyPointList(const QString& text, int hasIds);

// Called by the distance window before it reads its list; it has nothing to do.
void EmptyZuoBiaoProcedure();

// The text of a column entry as the lists show it: a text as it stands, a
// number in its default number text, an empty entry as the empty text.
QString ColumnEntryText(const CalcValue& entry);

} // namespace qy
