#pragma once
// The typed point list of the distance and bearing window: one point a line,
// fields separated by commas (ID, X, Y, H, an optional fifth value), tidied
// to ASCII, split into the column arrays and written back aligned.
#include <QString>

#include "platform/calcvalue.h"

namespace qy {

// The number of rows that the last TidyPointList split (0 until the first).
extern int PointListRowCount;

// Tidies and splits a point list. Full-width and variant commas, points,
// signs and blanks become their ASCII forms ("；", "／" and "/" count as
// commas, "、" as a point); every other character outside the letters "A".."z",
// digits, ",", ".", "-", "+", blank, TAB, LF and CR is removed, with one message
// box for each. Rows end at CR (an LF after it is skipped). With `hasIds`
// non-zero the first field of a row is its ID (column 1, trimmed text) and
// the next four fields go to columns 2..5 as calculation numbers (a field that
// does not read as one number, such as "abc" or "12abc", as its trimmed text,
// shown in the list as typed and refused by the calculation); with 0 the
// fields go to columns 2..5 and column 1 takes the row number wherever a field
// ends at a comma. Blank fields store nothing. Fills ColumnValues,
// ColumnCounts and PointListRowCount and returns the rows aligned: the ID and
// the last two numbers right-aligned, X and Y left-aligned, " ," between the
// fields, CR LF after each row. A text shorter than two characters comes back
// unchanged and leaves the arrays as they were.
QString TidyPointList(const QString& text, int hasIds);

// Called by the distance window before it reads its list; it has nothing to do.
void EmptyZuoBiaoProcedure();

// The text of a column entry as the lists show it: a text as it stands, a
// number in its default number text, an empty entry as the empty text.
QString ColumnEntryText(const CalcValue& entry);

} // namespace qy
