#pragma once
// A list of points typed, pasted or loaded as text, one point a line, read by
// one routine for every road into the program: the grid's text view, its
// files and its paste, the free coordinate text of the text-box windows and
// the distance window's list.
//
// Reading is two steps. The decision (pointdecision.h) judges the whole text
// once: its header line, each line's separator kind and fields
// (linecut.h), the column map and what decided it, the open question on lines
// of three numbers, the lines it will not read and why. The window asks the
// question, if it is open. The cutter (CutPointList) then gives every data
// line's fields their roles by that decision (ID, the two coordinates, the
// height, what follows) and asks nothing; a field is then read for its column
// by the caller. A line that does not fit the map gives no point and is named
// with its line number (its text is kept as typed by the caller).
//
// What follows the height depends on the list (PointRest). In the grid's own
// text the remark is the rest of the line as written, so that a remark that
// begins with a digit ("12", "2m", "-", "+5cm east") reads back as the remark
// the program wrote.
#include <QString>
#include <QStringList>
#include <vector>

#include "grid/text/fieldshapes.h"
#include "grid/text/linecut.h"
#include "grid/text/pointdecision.h"

namespace qy {

// One data line of a block.
struct PointLine {
    int line = 0;        // 1-based, counted in the text as given
    QString typed;       // the line as it was given, blanks at both ends trimmed
    QStringList fields;  // the fields as cut, trimmed, in the order of the line
    // The fields by role (empty when the line has none there). first/second
    // are the line's first and second coordinate fields; the block's map says
    // which of them is X.
    QString id, first, second, height;
    QString rest;        // the remark, or the notes joined by the separator
    bool tabs = false;   // cut at its TABs (a spreadsheet's row)
    PointMisfit misfit = PointMisfit::None;
    bool fits() const { return misfit == PointMisfit::None; }
};

// A block of lines: the decision it was read by (whose verdicts became its
// lines) and its data lines, misfits among them, in order.
struct PointBlock : PointListDecision {
    std::vector<PointLine> lines;
};

// The cutter: every data line of the decision given its roles by its map.
// Asks nothing and decides nothing.
PointBlock CutPointList(PointListDecision decision);

// The decision and the cut in one, for a road that asks nothing (lines of
// three numbers read as X, Y and H). At most maxLines data lines are kept;
// `more`, when given, takes the number of data lines beyond them.
PointBlock ReadPointLines(QStringView text, const PointLineRules& rules, int maxLines = 1 << 30,
                          int* more = nullptr);

// What is wrong with a line that does not fit, in the program's words, to
// follow "第 3 行“…”": "中没有分隔符“,”，各项分不开", "只有 1 项，一行至少要有点号和两个坐标",
// "分成了 5 项，一行只能有点号、两个坐标和高程" … `takes` says what a line of
// the list holds at most ("点号、两个坐标和高程", "点号、X、Y 和 H"), for a line
// with too many fields. Empty for a line that fits.
QString PointMisfitWords(const PointLine& line, const PointListDecision& block, const QString& takes);
// "第 3 行“P1 4391819.316 564702.598”" followed by the words; the ID in
// brackets after the line's number when the line has one by role
// ("第 2 行（A）“A,4391780.085,500000,23,441”分成了 5 项…").
QString PointMisfitSentence(const PointLine& line, const PointListDecision& block, const QString& takes);

// A text's lines as given (CR LF, CR and LF each end one), numbered from 1,
// empty ones too.
struct PointTextLine {
    int number = 0;
    QStringView text;
};
std::vector<PointTextLine> SplitPointText(QStringView text);

// "中没有分隔符“,”，各项分不开" (a blank separator is said "空格", a TAB "TAB").
QString NoSeparatorWords(QChar separator);

} // namespace qy
