#pragma once
// A block of text pasted into a coordinate data grid: cut into lines and
// fields, and each line's fields given to the columns of the target, checked
// for their kind (geodesy/linefields.h). The grid control writes the cells.
//
// Rows end at CR or LF; fields at TAB, or at "," when the text holds no TAB and
// more than one comma (a spreadsheet copies TABs). Blanks around a field go,
// blanks inside one stay (a number with a blank inside stays no number).
#include <QString>
#include <QStringList>
#include <vector>

namespace qy {

struct PastedBlock {
    std::vector<QStringList> lines; // the first GridMaxRows lines, fields trimmed
    QStringList typed;              // the same lines as they were pasted, trimmed
    // The lines the text holds up to the last one holding data: an empty row
    // below a spreadsheet's selection is no line of the block.
    int given = 0;
    bool table = false; // fields separated by TABs, else by commas
};

// Reads the clipboard's text. A first line that is a grid's own header row
// (its copy puts it first) is no point.
PastedBlock ReadPastedText(const QString& text);

// The first line (1-based) that holds no separator but runs fields together
// ("P1 117°45′14″ 39°39′20″ 23.441": blanks or "、" between them), when the
// target takes more than one column; 0 when there is none. Such a block is
// not pasted: its fields cannot be told apart.
int FirstRunTogetherLine(const PastedBlock& block, int targetColumns);

// A list without IDs pasted into the whole grid: every line that holds data
// begins with a number of six or more characters (as the text format's own
// ID check has it), so that its first field is a coordinate, not an ID.
bool PastedListWithoutIds(const PastedBlock& block);

// One line's cells for the grid columns first..last (0 ID, 1 and 2 the
// coordinates, 3 H, 4 the remark): fields in order, one a column; empty cells
// where the line has fewer fields. The ID and the remark lose their blanks; a
// TAB cell of the coordinates or H with thousands separators ("1,000") holds
// the number it reads. In a comma-separated line the fields from the height's
// place on read as the text format reads them (SplitHeightAndRemark: "23,441"
// stays a height that does not read, never H 23 and the remark 441).
struct PastedCells {
    std::vector<QString> cells; // last - first + 1
    int used = 0;               // the columns from `first` that the line fills
    bool leftOut = false;       // a field beyond `last` holds something: it is not pasted
};
PastedCells CellsOfPastedLine(const QStringList& fields, int first, int last, bool table);

// The message of a block whose line `line` runs its fields together (`text`:
// the line as it was pasted).
QString RunTogetherPasteMessage(int line, const QString& text);
// The message of `lines` lines whose fields go beyond the `columns` columns
// taken, the first of them `first`.
QString FieldsLeftOutPasteMessage(int lines, int columns, int first);

} // namespace qy
