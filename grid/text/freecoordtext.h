#pragma once
// The free coordinate-text parser: a point list typed, pasted or loaded as free
// text, one point a line, read into IDs, two coordinates and heights, with a
// listing of what was understood and warnings about implausible values.
//
// The lines are cut by the one routine of every point list (pointlines.h) with
// the free text's rules (FreeTextRules): the separator DataSeparator (its
// full-width form too: "，" with ","), a line holding TABs between its fields
// at its TABs (a spreadsheet's row, whatever the other lines use), and only
// the notes this program writes after its result rows after the height. A
// line is data when it holds a separator, two digits and at least as many
// digits as separators; other lines (titles, column heads, notes) are passed
// over, except a line whose numbers run together without a separator, which is
// named. The columns are decided once for the whole text, never by what one
// field looks like: a header line before the data ("*ID , Y , X", also
// naming the order of the coordinates, which then overrides the order given),
// else the lines (most begin with an ID: IDs; most hold four fields: IDs; two:
// none), and its lines of three numbers by the user's answer to one question
// (AskThreeNumbers, by the window). A line that does not fit (more fields than an ID, two
// coordinates and a height; a line that lost its ID among lines with IDs; a
// blank, comma or colon left where the separator after the ID should stand) is
// named and gives no point; so is a height beyond -12000 .. 9000 m, however
// the columns were decided.
//
// Every field is read once, as typed, by the core's reader (core/typedreading.h):
// a planar coordinate and a height with ReadNumber, an angle with ReadAngle.
// Nothing is mapped first (a full-width digit is the reader's to take). A field
// that does not read is never taken as 0 or as the number it begins with: its
// line is left out and named in the faults, in the reader's words, so that a
// window can refuse the text and keep it as the user typed it.
#include <QString>
#include <QStringList>
#include <vector>

#include "grid/text/pointlines.h"

namespace qy {

// The field separator of free coordinate texts: one character, "," at start. The
// text-box windows set it from their separator choice before each parse; the
// parser puts "," back when it is empty, longer than one character or a control
// character (TAB included: a line holding TABs between its fields is cut at
// its TABs whatever the choice). A single blank is accepted.
extern QString DataSeparator;

// What the two coordinates of each line are, and how they are read and listed.
enum class CoordTextValues : unsigned char {
    // X northing and Y easting: numbers (ReadNumber). A field written with angle
    // marks or colons is a coordinate of the other kind and does not read.
    Grid,
    // Latitude (X) and longitude (Y): angles with marks or colons, or packed
    // degrees ddd.mmss (ReadAngle), held as packed degree numbers and listed as
    // degree-minute-second texts.
    LatLong,
    // The same angles listed as packed degree numbers at their own precision
    // (seconds that the double's 15 digits make 60 carried).
    PackedAngles,
    // Angles with marks or colons, or decimal degrees, held and listed as
    // decimal degrees at their own precision.
    DecimalAngles,
};

// The rules the free text is cut by: DataSeparator (reset to "," first when it
// is not one printable character) and its full-width form, result notes after
// the height, other lines passed over as notes, IDs as the block decides.
PointLineRules FreeTextRules();
// The free text's lines cut into their fields by FreeTextRules; no field is
// read and nothing is asked (lines of three numbers read as X, Y and H).
PointBlock SplitCoordinateText(QStringView text);

// A data line that does not give a point.
struct CoordTextFault {
    int line = 0;
    QString id;    // the line's ID, as cut; empty when it has none
    QString field; // "X坐标", "Y坐标", "纬度", "经度" or "高程"; empty when the whole line is meant
    QString typed; // the field as it stands, trimmed; empty when blank or missing; the line for a line's fault
    QString words; // the reader's words: "不是一个数", "的度、分或秒不是一个数", "没有输入数值" …
    // A line that does not fit: more or fewer fields than the columns take, or
    // a number where the other lines hold IDs (the columns themselves are in doubt).
    bool columns = false;
    // "第 3 行（D02）的纬度“39°39′2O.0000″”的度、分或秒不是一个数"; without an ID
    // "第 3 行的…"; a blank field "第 3 行（A）的纬度没有输入角度"; a line that
    // does not fit the block's columns as PointMisfitSentence says it
    // ("第 3 行“P1 117°45′14″ 39°39′20″”中没有分隔符“,”，各项分不开").
    QString sentence() const;
};

// What a parse tells beyond the rows.
struct CoordTextReport {
    std::vector<CoordTextFault> faults; // the data lines left out, in the order of the lines
    std::vector<int> lines;             // 1-based like the rows: the line row i stood on
    std::vector<bool> heights;          // 1-based like the rows: whether row i's line gave a height
    QString map;                        // the text's columns and what decided them (PointMapWords)
};

// Reads the free text. rowCount is the capacity on entry (at least 1) and the rows
// accepted on return; ids, xs, ys and heights are 1-based and filled for rows 1 to
// the returned count (grown to the capacity when shorter, other elements left as
// they were). order ("XYH" or "YXH": which coordinate comes first) and zone
// (planar texts only: 1..239 after rounding half to even, written "#00", else
// emptied) are normalised in place. A line without ID gets "001D", "002D" … by
// its row.
//
// A line takes an ID (when the block carries them), two coordinates and a
// height; after them only the notes this program writes after its result rows
// ("跨带", "R≈ 12.3 Km", "?纬度X>90": result rows pasted back), which also stand
// in the height's place when the height is 0. A height's place that begins like
// a number is a height and must read ("？23.441" is no note). A line that does
// not fit the block's columns, or whose coordinate or height does not read or is
// missing, is left out and named in the report.
//
// The listing writes each row as read: planar coordinates with
// "#####0000.000" and heights with "##00.000", with more decimals where the
// value has more (4391819.3165, 23.44159 are listed so, never rounded);
// latitude and longitude as degree-minute-second texts. Returns the listing, or
// "文本中没有发现格式数据！" for a blank text and "该文本中没有发现有效的格式数据!!!" when no
// row was accepted. When the capacity is reached, and no line was left out, a
// message box says so and the rest of the text is not read.
QString ParseCoordinateText(PointListDecision decision, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, CoordTextValues values, QString& order,
                            QString& zone, CoordTextReport* report);
// How a free text is read by FreeTextRules in `order` ("XYH" or "YXH"): the
// window asks its open question before the text is parsed by it.
PointListDecision DecideCoordinateText(const QString& text, const QString& order);
// The same parse of a text for a road that asks nothing (lines of three
// numbers read as X, Y and H).
QString ParseCoordinateText(const QString& text, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, CoordTextValues values, QString& order,
                            QString& zone, CoordTextReport* report);
// The same with the latitude/longitude flag: LatLong when set, else Grid.
QString ParseCoordinateText(const QString& text, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, bool latitudeLongitude, QString& order,
                            QString& zone, CoordTextReport* report = nullptr);

// Full-width and variant characters mapped to ASCII, runs of blanks shortened.
// The parser does not use it: a typed text reaches the reader as typed.
QString HalfWidthCoordinateText(const QString& text);
// How many of the characters ° ′ ″ (U+00B0, U+2032, U+2033) a text holds.
int CountDmsSymbols(const QString& text);

} // namespace qy
