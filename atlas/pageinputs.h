#pragma once
// What a page's program says of the rows a user fills, beside the range
// statements that the core checks while the program runs (须, core/formuladomain.h):
//
//   可空(M N D G U V)(0)     rows M, N, D, G and the lists U and V may stay
//                            empty; an empty one counts as 0 (an empty list as
//                            the one item 0)
//
// The first group names rows by their letters (X Y Z M N, A B C D G, H I J K L,
// P Q R S T, U V), separated by blanks or commas; the second is the number an
// empty row counts as. Every other shown row must be filled. The statement is
// the atlas's own: it is read before the run by the pre-run check and never
// reaches the calculation core. A program may hold several; the stored form puts
// them first ("可空(M N)(0);  " in front of the tidied program).
#include <QString>
#include <array>
#include <optional>

#include "atlas/layout.h" // kRowCount

namespace qy {

// True when the statement, leading blanks passed, begins with the mark "可空".
bool IsEmptyRowsStatement(const QString& statement);

// The rows a program lets stay empty: element row - 1 holds the number an empty
// row counts as (its plain text, "0"), or nothing when the row must be filled.
// Statements that do not read are left out (the stored form marks them).
using EmptyRows = std::array<std::optional<QString>, kRowCount>;
EmptyRows ReadEmptyRows(const QString& program);

// The canonical statement "可空(M N U)(0)": letters upper-cased, each once, in
// the order written, joined by one blank; the number in its plain form. When the
// statement does not read (a letter that names no row, a word such as "MN", a
// group that is no number), "请修改" and the statement as typed; a statement that
// holds "请修改" comes back as it is.
QString TidyEmptyRowsStatement(const QString& statement);

// The program without its empty-rows statements: what the core runs.
QString CoreProgram(const QString& program);

} // namespace qy
