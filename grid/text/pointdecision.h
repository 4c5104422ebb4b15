#pragma once
// How a text from outside is read: one decision for the whole text, taken by
// one function before any field is given a role, and returned as a value that
// every road into the program uses (a file, the text view of the grid, a paste
// into any of its columns, the text-box windows, the distance window's list).
// The cutter (pointlines.h) gives the fields their roles by it and asks
// nothing; the window asks the open question (AskThreeNumbers) and may show
// the decision (PointMapWords).
//
// The decision holds:
//   - the header line: a line beginning with "*" only before the first data
//     line (a "*" line after it is a point whose ID begins with "*"), or a
//     spreadsheet's header of column names in any of its forms ("ID,Y,X,H",
//     "\"ID\",\"Y\",\"X\",\"H\"", the same after the byte-order mark of an
//     Excel "CSV UTF-8" file, the grid's own copy "Id⇥X (北京54)⇥…":
//     IsGridHeaderLine, grid/text/gridrows.h) before the first data line; its X/Y
//     order and ID column ("*ID , X , Y", "* Y , X , H"; 纬度 stands for X and
//     经度 for Y);
//   - each data line's separator kind: a spreadsheet's row, cut at its TABs,
//     or a line cut at its separators (linecut.h), and its fields so cut;
//   - the column map and what decided it, once for the whole text, never by
//     what one field or one line looks like: the header line; else the
//     window's column setting; else the lines: when as many of them or more
//     begin with a field that cannot be a number ("P1", "1号", "K7") as with
//     one that can, the first column is the ID; else the field count most
//     lines have, counted as the lines would stand without a slip (a decimal
//     comma "2,5" in the height, two separators with nothing between them):
//     four or more carry an ID, two none. A majority that exists only by
//     lines with such a slip is not followed (and said); a tie between two
//     and four fields decides nothing: its lines are named (InDoubt);
//   - the open question: lines of three numbers ("100001,564702.598,
//     4391819.316": an ID, X and Y, or X, Y and a height?) are never decided
//     by their look: unless the header or the setting decided, the question
//     is open, shown with the first such line, until the window answers it
//     once for the text (AnswerThreeNumbers); unanswered, they read as X, Y
//     and H. An answer is checked for sense as the data is: a line that the
//     answer reads with an ID, one of whose coordinates is a plane coordinate
//     while the other is a number no plane coordinate is (within 360 of the
//     origin, or an angle), is named (NoCoordinate), as the height range
//     names a coordinate that the other answer puts in the height's place;
//   - the lines it will not read, and why (PointMisfit): no separator but
//     numbers running together, fewer fields than an ID (when the map has
//     one) and two coordinates, a coordinate where the other lines hold IDs
//     ("564702.598 , 4391819.315 , 23.441" among "G1 , …" lines), an ID that
//     runs into a coordinate after a blank, comma or colon, two separators
//     with nothing between them where the list cannot take an empty field,
//     an answer that makes no coordinate, a map in doubt.
// A line of separators only (",,,") takes no part in the map; neither does a
// line whose numbers run together.
#include <QString>
#include <QStringList>
#include <vector>

#include "grid/text/linecut.h"
#include "grid/text/pointrules.h"

namespace qy {

// A data line of a text, as the decision found it.
struct LineVerdict {
    int line = 0;      // 1-based, counted in the text as given
    QString typed;     // the line as given, blanks at both ends trimmed
    qsizetype lead = 0; // where `typed` begins in the line (the cut's starts count from the line)
    LineCut cut;       // its fields, cut by its separator kind
    bool tabs = false; // a spreadsheet's row: cut at its TABs
    PointMisfit misfit = PointMisfit::None;
    // What its fields look like, for judging it again by an answer.
    bool numberFirst = false;  // its first field can be a number
    bool unseparated = false;  // no separator, numbers running together
    bool idSense = true;       // read with an ID, its two coordinates can be coordinates
    signed char slipFree = -1; // its fields up to the height without a slip (capped at 4), -1 not counted
    bool fits() const { return misfit == PointMisfit::None; }
};

// How a text is read.
struct PointListDecision {
    PointLineRules rules; // the road's rules it was decided by
    QChar separator = u',';
    bool blank = true;    // nothing but blanks and line ends

    // The header line cut into its fields as written, and its line; the
    // header fields that name X and Y, when it names them. The title (the
    // first "*" line that is no data line) when there is no grid header.
    int headerLine = 0;
    QStringList header;
    int headerX = -1, headerY = -1;
    QString title;

    // The column map and what decided it.
    bool ids = false;   // the first column is the ID
    bool xFirst = true; // the first coordinate is X
    bool tabs = false;  // most of its lines are a spreadsheet's rows
    PointMapSource source = PointMapSource::Fields;
    // Lines with a slip (a decimal comma, a doubled separator) that would have
    // made the majority of field counts: the map follows the lines without it.
    int slipLines = 0;
    bool slipMajority = false;
    // A tie (source Tie): the two field counts as common.
    int tieFields[2] = {0, 0};

    // Lines of three numbers stand in the text (the question on them), the
    // first of them (its index in `verdicts`), whether the window answered and
    // how: as an ID, X and Y (true), or as X, Y and a height.
    bool threeNumbers = false;
    int questionIndex = -1;
    bool answered = false;
    bool threeAreIds = false;
    bool questionOpen() const { return threeNumbers && !answered; }

    // The data lines (the first maxLines), in order, each with its verdict;
    // the data lines beyond them, only counted.
    std::vector<LineVerdict> verdicts;
    int beyond = 0;

    // What the map was decided from, for judging the lines again by an answer.
    struct Basis {
        bool byLines = false;  // neither the header nor the setting decided
        bool decided = true;   // the lines decided before the question
        int idFirst = 0, numberFirst = 0;
        int usualIdFields = 0; // the fields the lines with an ID usually hold, up to the height
    } basis;
};

// The decision of how `text` is read by a road's rules. At most maxLines data
// lines are kept; those beyond are counted in `beyond`. Asks nothing.
PointListDecision DecidePointList(QStringView text, const PointLineRules& rules, int maxLines = 1 << 30);

// The window's answer to the open question: the lines of three numbers are
// an ID, X and Y (`ids`), or X, Y and a height; every line is judged again.
void AnswerThreeNumbers(PointListDecision& decision, bool ids);

// Asks the open question through the host's Yes/No question (the first line
// of three numbers shown both ways) and answers it. Returns whether it asked.
bool AskThreeNumbers(PointListDecision& decision);

// The question on the lines of three numbers, its first such line (line
// `number`, typed `typed`, cut into `fields`) shown both ways, and its title;
// Yes reads them as an ID, X and Y.
QString ThreeNumbersQuestion(int number, const QString& typed, const QStringList& fields, bool xFirst);
QString ThreeNumbersTitle();

// What the map is and what decided it, in the program's words:
// "各列依次为：点号、X、Y、高程（由标题行决定）".
QString PointMapWords(const PointListDecision& decision);

} // namespace qy
