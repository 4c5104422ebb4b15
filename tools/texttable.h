#pragma once
// The text table: a delimited multi-line text split into rows of nine numbered
// slots, its numeric slots evaluated into the column arrays, and the rows given
// back with their columns lined up.
//
// Slots 1, 8 and 9 hold texts (identifiers, names, remarks); slots 2 to 7 are
// numeric, and slots 2 to 6 feed number columns 1 to 5 (slot 7 is evaluated but
// feeds no column). A format is a text of digits: its j-th digit names the slot
// that receives the j-th field of every row; 0, or a field beyond the format, is
// dropped. Rows end at every CR (an LF right after it belongs to the line end; an
// LF on its own is an ordinary character). A line that holds a TAB (outside
// its quoted fields) is a row of a pasted table (a spreadsheet's copy): it is
// split at its TABs only, whichever separator is chosen, and its number cells
// may be written with thousands separators ("1,000", "12,500.5"). Any other
// line is split at the separator. A field in double quotes is taken whole by
// the core's quoted-field rule (core/quotedfield.h), as a CSV export writes
// it ("2.35","1.20"): the slot holds the text inside the quotes, and nothing
// inside separates.
//
// Separator rule (both routines apply it to their argument): an empty text,
// "TAB" in any case or any text longer than one character stands for the TAB
// character; the full-width space stands for the blank; any other character is
// itself. A blank separator switches alignment off.
//
// A numeric slot's text is read once by the one reader of typed numbers
// (ReadTableField: ReadTableCell in a pasted table's row or a quoted field,
// ReadNumber in any other). A text that does not read as a number, or reads as one beyond the
// range of the calculation numbers, is no value of its column: it stays in its
// slot as typed, and the build counts it and keeps where the first few are and
// why they do not read.
//
// Call SplitTextTable first, then BuildColumnArrays with TiQvSeparator and the
// same format. Both clear the calculation error state first; what the
// evaluation logs stays in the log for the caller.
#include <QString>
#include <array>
#include <vector>

#include "core/statistics.h" // CalcArray
#include "core/typedreading.h"

namespace qy {

constexpr int TiQvSlotCount = 9;

// One row: slots 1..9 (row[n] is slot n), all empty when the row is made.
struct TiQvRow {
    std::array<QString, TiQvSlotCount> values;
    int fieldCount = 0; // the fields the row had in the text (an empty line has one)
    // The fields up to its last present one (0 for a row without one): blank
    // fields after the last value, as a trailing TAB or separator leaves, are
    // no fields of the row.
    int valueFields = 0;
    bool pasted = false; // the line held a TAB outside its quoted fields: split at TABs only, a pasted table's row
    // Where the row's line stands in TiQvText (without its line end), and
    // where its first field beyond the format starts (-1 when it has none),
    // as the split cut it.
    qsizetype lineStart = 0, lineLength = 0;
    qsizetype beyondStart = -1;
    // Bit n: the field of slot n holds the separator character as the split
    // saw it (in a pasted table's row, where only TABs separate; a full-width
    // comma the split read as "," counts). Cleared by the build for a number
    // slot, which it writes back as the number's text.
    unsigned separatorIn = 0;
    // Bit n: the field of slot n stood in double quotes; and it holds a TAB
    // or begins with a double quote, as the split saw it.
    unsigned quotedSlots = 0;
    unsigned quoteIn = 0;
    // Set by the build: the row is joined by TABs, and bit n: the field of
    // slot n is written in double quotes (WrittenQuoted), so that splitting
    // the output again gives the same fields.
    bool joinedByTabs = false;
    unsigned writtenQuoted = 0;
    // Set by the caller between the split and the build: the row gives no
    // values, and the build writes its line back exactly as typed; or, for a
    // pasted table's row, the build joins its fields by TABs.
    bool keptAsTyped = false;
    bool keepTabs = false;
    QString& operator[](int slot) { return values[static_cast<std::size_t>(slot - 1)]; }
    const QString& operator[](int slot) const { return values[static_cast<std::size_t>(slot - 1)]; }
};

// The last split: rows 1..TiQvRowCount (element 0 unused), the row count and
// the separator that split actually used.
extern std::vector<TiQvRow> TiQvRows;
extern int TiQvRowCount;
extern QString TiQvSeparator;
// The text of the last split as typed (with the line end it was given), which
// the rows' places index.
extern QString TiQvText;
// Per slot 1..9 (element 0 unused) the widest present value of the last build,
// in display columns (characters outside the single-byte range count two).
extern std::array<int, TiQvSlotCount + 1> SlotWidths;

// A numeric slot's text that the last build left out of its column.
struct TiQvLeftOutCell {
    int row = 0;    // the row, 1..TiQvRowCount
    int field = 0;  // the field's place in its row, 1-based
    int column = 0; // the number column 1..5 it stands in; 0 for slot 7
    QString text;   // as it stands in the slot
    TypedFault fault = TypedFault::NotNumber; // why it does not read (BeyondRange: a number beyond the range)
};
// How many cells the last build left out, and the first TiQvLeftOutKept of
// them in row order.
constexpr int TiQvLeftOutKept = 3;
extern int TiQvLeftOutCount;
extern std::vector<TiQvLeftOutCell> TiQvLeftOutCells;

// The reading of a numeric field's text: ReadTableCell for a cell of a pasted
// table's row or a field in double quotes (a spreadsheet's cell: thousands
// separators in groups of three read, as a CSV export quotes "1,234.5"),
// ReadNumber for any other field of a line split at the chosen separator.
inline NumberReading ReadTableField(QStringView text, bool tableCell)
{
    return tableCell ? ReadTableCell(text) : ReadNumber(text);
}
// The reading of the text that slot `slot` of `row` holds as the split left it.
inline NumberReading ReadSlot(const TiQvRow& row, int slot)
{
    return ReadTableField(row[slot], row.pasted || (row.quotedSlots >> slot & 1u));
}

// The separator that a separator argument stands for.
QString TableSeparator(const QString& separator);
// A slot value is present when, trimmed of blanks, it is not empty and its first
// character lies above the blank.
bool IsPresentValue(const QString& value);

void SplitTextTable(const QString& text, const QString& separator, const QString& format);
// The same for a text that is a normalised form of `numbersAsTyped`, character
// for character (same length): the rows and fields are those of `text`, the
// text slots (1, 8, 9) take their values from it and the number slots from
// `numbersAsTyped`, so that every number is read as it was typed.
void SplitTextTable(const QString& text, const QString& separator, const QString& format,
                    const QString& numbersAsTyped);
// Reads the numeric slots (ReadTableField; the number that reads becomes the
// calculation number of that reading, CalcNumberOfReading, and is written back
// as its text; a cell left out keeps its text), fills ColumnValues, ColumnCounts,
// SlotWidths, TiQvLeftOutCount and TiQvLeftOutCells, and returns the rows in the
// order of the format, each ending in CR LF; `align` lines the columns up. The
// fields of a row are joined by the separator; a pasted table's row whose
// fields hold the separator character, or that has fields beyond the format,
// is joined by TABs, and a field that the next split would cut or take for
// a quoted one is written in double quotes, so that splitting the output
// again gives the same fields. Fields beyond the format follow as typed, and a row kept as typed
// is its line as typed: the output reads as the text did.
QString BuildColumnArrays(const QString& separator, const QString& format, bool align);
// The same, handing out beside the column values the calculation numbers whose
// texts they are: numbers[k][i] is the number of ColumnValues[k][i] for i up to
// ColumnCounts[k]; the arrays are sized like the columns, and entries beyond
// the counts are left as they were.
QString BuildColumnArrays(const QString& separator, const QString& format, bool align,
                          std::array<CalcArray, 5>& numbers);

} // namespace qy
