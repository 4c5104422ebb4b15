#pragma once
// A list of points typed, pasted or loaded as text, one point a line, cut into
// its fields by one routine for every road into the program: the grid's text
// view, its files, its undo ring and its paste, the free coordinate text of
// the text-box windows and the distance window's list.
//
// The roles of the fields (ID, the two coordinates, the height, what follows)
// are decided once for the whole block, in one step, by a column map, never by
// what one field or one line looks like:
//   1. the block's header line: a line beginning with "*" before the data
//      that names its columns ("*ID , X , Y , H , LX=0", "*ID , Y , X",
//      "* Y , X , H"; 纬度 stands for X and 经度 for Y), or a first line whose
//      every field is a column head (the grid's own copy: "Id⇥X (北京54)⇥…");
//   2. else the window's column setting (the distance window's "with IDs");
//   3. else the block's lines: when as many of them or more begin with a
//      field that cannot be a number ("P1", "1号", "K7") as with one that can,
//      the first column is the ID; else the field count most lines have: four
//      or more carry an ID, two none;
//   4. a line of three numbers ("100001,564702.598,4391819.316": an ID, X and
//      Y, or X, Y and a height?) is never decided by its look: unless the
//      header or the setting decided, the user is asked once for the block
//      (ThreeNumbers::Ask, through the host's Yes/No question), the first such
//      line shown both ways, and every such line of the block is read by the
//      answer. A paste beside the ID column reads its fields in order and asks
//      nothing.
// A line of separators only (",,,") takes no part in the map; neither does a
// line whose numbers run together.
// A field is then read for its column by the core's reader, by the caller; a
// line that does not fit the map is named with its line number and gives no
// point (its text is kept as typed by the caller):
//   - it holds no separator, but two or more numbers ("P1 4391819.316
//     564702.598", "X 4391881.701 Y 569094.147", fields cut by ";" where the
//     separator is ","),
//   - it holds fewer fields than an ID (when the map has one) and two
//     coordinates ("P5" alone),
//   - it holds more fields than the map takes (a decimal comma "23,441" in a
//     list without remarks, a doubled separator),
//   - in a block with IDs, its first field can be a number and it holds more
//     or fewer fields than the block's lines usually hold: a coordinate where
//     the other lines hold IDs ("564702.598 , 4391819.315 , 23.441" among
//     "G1 , …" lines, "S64702.598 , …" with a letter typed for a digit,
//     "O°03′03.5290″ , …" with an angle mark), a point that lost its ID; a
//     line of three numbers that the answer reads as X, Y and H is one too,
//   - its ID holds a coordinate after a blank, a comma or a colon ("P1
//     4391819.316 , 564702.598", "G5-7,2823434.057⇥728981.812"): the
//     separator after the ID was left out or mistyped,
//   - two separators follow each other with nothing between them in a line
//     that writes its separators with blanks ("… , 564702.598 ,, 23.441").
//
// Cutting a line (separators per line, roles per block):
//   - Lines end at CR LF, CR or LF. Lines holding only blanks are no lines of
//     the block (they keep their numbers in the count of lines).
//   - A line holding a TAB between two fields (outside its quoted fields) is
//     a spreadsheet's row: it is
//     cut at its TABs only, whatever the other lines use, and a comma stays
//     inside its field, where the reader names it ("4,391,820.316"). A TAB
//     beside a separator, or in a line that writes its commas with blanks
//     (" , "), is a blank.
//   - With the separator ",": "，" separates as "," does. The program writes
//     its fields separated by " , "; in a line written so (a comma with blanks
//     on both sides), only commas (half- or full-width) with a blank beside
//     them separate, and a comma between two characters ("23,441") stays in
//     its field, where the reader names it. In a line of bare commas
//     ("P1,X,Y,H", "P1，X，Y") every comma separates.
//   - Another separator (";", "/", a blank: a run of blanks) separates wherever
//     it stands.
//   - A colon right after an ID and before a coordinate ("P1：564702.598，…",
//     "D1:39°39′20″,…") separates the ID from it.
//   - Fields are trimmed of blanks; nothing inside a field is changed or
//     mapped: the reader judges the text as typed.
//   - A field in double quotes is taken whole (CutPointLine): the program's
//     own text quotes every cell the reader would cut (QuotedField), and CSV
//     exports ("P1","564702.598","4391819.316") read as their fields.
//
// What follows the height depends on the list (PointRest). In the grid's own
// text the remark is the rest of the line as written, so that a remark that
// begins with a digit ("12", "2m", "-", "+5cm east") reads back as the remark
// the program wrote.
#include <QString>
#include <QStringList>
#include <vector>

namespace qy {

// What a list takes after its height.
enum class PointRest : unsigned char {
    // The grid: a remark, the rest of the line as written (trimmed). In a line
    // of bare commas (text from outside the program) a field after the height
    // that begins like a number and holds no ideograph joins the height, where
    // the reader names it: "23,441" is a height with a decimal comma, never the
    // height 23 and the remark 441.
    Remark,
    // The free coordinate text: only the notes the program writes after its
    // result rows ("跨带", "R≈ 12.3 Km", "?纬度X>90"), which also stand in the
    // height's place when the height is 0 (result rows pasted back). Any other
    // field is one too many.
    Notes,
    // Nothing: a field after the height is one too many (the distance
    // window's list).
    Nothing,
};

// How the lines of three numbers of a block are read when neither its header
// nor the window's setting decides.
enum class ThreeNumbers : unsigned char {
    // Asked once for the block, through the host's Yes/No question
    // (ThreeNumbersQuestion): Yes reads them as an ID, X and Y; No (and a
    // host that cannot ask) as X, Y and a height.
    Ask,
    // As X, Y and a height, without a word: for a reading that makes no point
    // (whether a text holds angles; the text view's copy, which writes each
    // line's fields in their order either way).
    Coordinates,
};

// How a block is cut and mapped.
struct PointLineRules {
    // The separator the user chose (',' for the grid and the distance
    // window); ' ' separates at runs of blanks.
    QChar separator = u',';
    // Characters that separate wherever they stand, as the separator does
    // ("，" with ','; the distance window also takes ";", "；", "／", "/").
    QString alsoSeparators = QStringLiteral("，");
    PointRest rest = PointRest::Remark;
    // The grid's text: a line beginning with "*" (before three data lines, the
    // first such line only) is a header line whose fields name the columns.
    // Without it such a line is a title (the free text keeps the first one).
    bool gridHeader = false;
    // The free text: a line is a data line only when it holds a separator, two
    // digits and at least as many digits as separators; any other line is a
    // note and passed over, unless it holds no separator and two or more
    // numbers (then it is named). Without it every line that holds anything is
    // a data line.
    bool notes = false;
    // The window's column setting. idSetting: 1 the list carries IDs, 0 it
    // carries none, -1 the block decides. xFirst: the first coordinate is X
    // (the grid's header line overrides it).
    int idSetting = -1;
    bool xFirst = true;
    ThreeNumbers threeNumbers = ThreeNumbers::Coordinates;
};

// Why a line does not fit the block's map.
enum class PointMisfit : unsigned char {
    None,
    NoSeparator,   // no separator, but numbers run together
    TooFew,        // fewer fields than the ID and two coordinates
    TooMany,       // more fields than the map takes
    LostId,        // a coordinate in the ID's place, more or fewer fields than the lines with IDs
    IdRunsOn,      // the ID holds a coordinate after a blank, a comma or a colon
    Doubled,       // two separators with nothing between them, in a spaced line
};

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

// What decided a block's ID column.
enum class PointMapSource : unsigned char {
    Header,      // its header line
    Setting,     // the window's column setting
    FirstColumn, // most lines begin with a field that cannot be a number
    Fields,      // the field count most lines have
    Answer,      // the answer to the question on its lines of three numbers
    Default,     // lines of three numbers read as X, Y and H without asking
};

// A block of lines and its map.
struct PointBlock {
    bool ids = false;    // the map has an ID column
    bool xFirst = true;  // the first coordinate is X
    bool tabs = false;   // most of its lines are a spreadsheet's rows, cut at TABs
    PointMapSource source = PointMapSource::Fields;
    // Lines of three numbers stand in the block, and how they are read: as an
    // ID, X and Y (true), or as X, Y and a height. Whether the user was asked.
    bool threeNumbers = false;
    bool threeAreIds = false;
    bool asked = false;
    QChar separator = u','; // the separator of the rules it was read by
    bool blank = true;   // nothing but blanks and line ends
    // The header line (gridHeader) cut into its fields, as written; empty when
    // there is none. The title (the first "*" line that is no data line) when
    // gridHeader is off.
    QStringList header;
    int headerLine = 0;
    int headerX = -1, headerY = -1; // the header fields that name X and Y, when it names them
    QString title;
    std::vector<PointLine> lines; // the data lines, misfits among them, in order
    // The line number (1-based) at which a second header ended the block (the
    // lines below it are not read), 0 when none did.
    int endedAt = 0;
};

// Reads the block. At most maxLines data lines are kept; `more`, when given,
// takes the number of data lines beyond them.
PointBlock ReadPointLines(QStringView text, const PointLineRules& rules, int maxLines = 1 << 30,
                          int* more = nullptr);

// What is wrong with a line that does not fit, in the program's words, to
// follow "第 3 行“…”": "中没有分隔符“,”，各项分不开", "只有 1 项，一行至少要有点号和两个坐标",
// "分成了 5 项，一行只能有点号、两个坐标和高程" … `takes` says what a line of
// the list holds at most ("点号、两个坐标和高程", "点号、X、Y 和 H"), for a line
// with too many fields. Empty for a line that fits.
QString PointMisfitWords(const PointLine& line, const PointBlock& block, const QString& takes);
// "第 3 行“P1 4391819.316 564702.598”" followed by the words; the ID in
// brackets after the line's number when the line has one by role
// ("第 2 行（A）“A,4391780.085,500000,23,441”分成了 5 项…").
QString PointMisfitSentence(const PointLine& line, const PointBlock& block, const QString& takes);

// A text's lines as given (CR LF, CR and LF each end one), numbered from 1,
// empty ones too.
struct PointTextLine {
    int number = 0;
    QStringView text;
};
std::vector<PointTextLine> SplitPointText(QStringView text);

// True when a line is a spreadsheet's row, cut at its TABs: it holds a TAB
// (outside its quoted fields) before a field (after another, or at its start:
// an empty first cell) that is not a blank beside a separator, or TABs after
// a field and no separator at all (empty cells at the row's end), and no
// comma written with blanks on both sides outside its quoted cells.
bool IsTabRow(QStringView line, const PointLineRules& rules);
// The fields of one line, cut as its block's rules cut it (at its TABs when it
// is a spreadsheet's row), trimmed, nothing inside them changed. A field in
// double quotes is taken whole, as a CSV reader takes it: from a quote at the
// field's start to its closing quote (followed by blanks and then a separator
// or the line's end), a doubled quote inside standing for one, nothing inside
// separating, nothing trimmed. A quote anywhere else is a character of its
// field (the seconds' mark of 39°39′26.0000").
QStringList CutPointLine(QStringView line, const PointLineRules& rules);

// A cell as the program writes it between separators (',' for the grid's
// text and files, TAB for its copy), so that CutPointLine and the block's map
// give it back whole: in double quotes, its quotes doubled, when the reader
// would cut it or take it for something else: it holds the separator (with
// ',' also "，"), a TAB or a line end, begins with a quote, with "*" or "＊"
// (a header line), has blanks at an edge, with a TAB separator a comma at
// its edge or with blanks on both sides (which would make the TAB row a comma
// line), or, as an ID (`id`), holds a colon or a blank before a coordinate (a
// separator left out). Otherwise, and for a cell of
// blanks only, the cell as it stands. For every cell c and separator s, the
// field CutPointLine gives of QuotedField(c, s, id) is c (a cell of blanks
// only gives the empty field).
QString QuotedField(const QString& cell, QChar separator, bool id = false);

// True when a line that holds no separator holds two or more coordinates
// between blanks or other marks ("P1 4391819.316 564702.598",
// "X 4391881.701 Y 569094.147", "P1;39°39′20″;117°45′14″"): its fields run
// together. A coordinate here is a number with a point or four digits or more,
// or a marked angle, that reads; a note that holds a small count or a year
// among its words is none.
bool RunsNumbersTogether(QStringView line);

// What the block's map is and what decided it, in the program's words:
// "各列依次为：点号、X、Y、高程（由标题行决定）".
QString PointMapWords(const PointBlock& block);

// The question on a block's lines of three numbers, its first such line
// (line `number`, typed `typed`, cut into `fields`) shown both ways, and its
// title; Yes reads them as an ID, X and Y.
QString ThreeNumbersQuestion(int number, const QString& typed, const QStringList& fields, bool xFirst);
QString ThreeNumbersTitle();

// "中没有分隔符“,”，各项分不开" (a blank separator is said "空格", a TAB "TAB").
QString NoSeparatorWords(QChar separator);

// True for the notes this program writes after the coordinates of its result
// rows ("跨带", "R≈ 12.3 Km", "?纬度X>90", "按带号转换" …). A field that begins
// like a number is none: "?23.441" is a height typed with a slip.
bool IsResultNote(QStringView field);

} // namespace qy
