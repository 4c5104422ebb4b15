#pragma once
// The free coordinate-text parser: a point list typed or pasted as free text, one
// point a line, read into IDs, two coordinates and heights, with a normalised
// listing of what was understood and warnings about implausible values.
//
// A line is data when it holds the field separator, at least two digits and at
// least as many digits as separators; it has an ID when its first character is no
// digit, point or sign. Coordinates are planar (X northing, Y easting, a zone number
// put in front of Y when it has none) or angles (latitude and longitude); full-width
// characters, TABs and blank lines are accepted.
//
// Every field is read once, by the core's reader (core/typedreading.h): a planar
// coordinate and a height with ReadNumber, an angle with ReadAngle. A field that
// does not read is never taken as 0 or as the number it begins with: its line is
// left out and named in the faults, in the reader's words, so that a window can
// refuse the text and keep it as the user typed it.
#include <QString>
#include <QStringList>
#include <vector>

namespace qy {

// The field separator of free coordinate texts: one character, "," at start. The
// text-box windows set it from their separator choice before each parse; the
// parser puts "," back when it is empty, longer than one character or a control
// character (TAB included). A single blank is accepted.
extern QString DataSeparator;
// Fields written as angles in the last parse (from the first such coordinate
// field of a line to its last field); the windows compare it with the row count to
// guess whether a text holds latitude and longitude.
extern int DmsRowCount;
// Rows accepted by the last parse in which a coordinate was written as an angle
// (with degree, minute or second marks or colons), each such row counted once.
extern int DmsLineCount;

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

// A data line of a free text, split into its fields but not read.
struct CoordTextLine {
    int line = 0;        // 1-based, counted in the text as given
    bool hasId = false;
    QString id;          // the ID field as it stood (blanks before the separator kept); empty without one
    QStringList fields;  // the fields after the ID: first coordinate, second coordinate, height, extra ones
    bool angles = false; // a coordinate field is written with angle marks or colons
    bool bothCoordinates() const; // the two coordinate fields are there and not blank
};

struct CoordTextLines {
    bool blank = true;   // nothing but blanks and line ends
    QString title;       // the first line beginning with "*" that is no data line, with a CR after it
    std::vector<CoordTextLine> lines; // the data lines
    // Lines without a separator whose fields run together (linefields.h): the
    // line number and the line as it stands (trimmed) in `fields`.
    std::vector<CoordTextLine> unseparated;
};

// Splits a free text into its data lines with DataSeparator (reset to "," first
// when it is not one printable character); every TAB of the text separates as
// ",". Full-width characters are mapped and runs of blanks shortened
// (HalfWidthCoordinateText); no field is read. A line has an ID when its first
// field does not begin like a number (linefields.h); a first field that begins
// with a slipped key for a digit is the first coordinate mistyped, not an ID,
// when it holds a point, an angle mark or a colon, or when the other data lines
// carry no ID ("O69094.147 , 4391881.701 , 19.838" in a list without IDs).
CoordTextLines SplitCoordinateText(const QString& text);

// A data line that does not give a point.
struct CoordTextFault {
    int line = 0;
    QString id;    // the line's ID, trimmed; empty when it has none
    QString field; // "X坐标", "Y坐标", "纬度", "经度" or "高程"; empty when the whole line is meant
    QString typed; // the field as it stands, trimmed; empty when blank or missing; the line for a line's fault
    QString words; // the reader's words: "不是一个数", "的度、分或秒不是一个数", "没有输入数值" …
    // "第 3 行（D02）的纬度“39°39′2O.0000″”的度、分或秒不是一个数"; without an ID
    // "第 3 行的…"; a blank field "第 3 行（A）的纬度没有输入角度"; a line
    // "第 3 行“P1 117°45′14″ 39°39′20″”中没有分隔符“,”，各项分不开".
    QString sentence() const;
};

// What a parse tells beyond the rows.
struct CoordTextReport {
    std::vector<CoordTextFault> faults; // the data lines left out, in the order of the lines
    std::vector<int> lines;             // 1-based like the rows: the line row i stood on
};

// Reads the free text. rowCount is the capacity on entry (at least 1) and the rows
// accepted on return; ids, xs, ys and heights are 1-based and filled for rows 1 to
// the returned count (grown to the capacity when shorter, other elements left as
// they were). order ("XYH" or "YXH": which coordinate comes first) and zone
// (planar texts only: 1..239 after rounding half to even, written "#00", else
// emptied) are normalised in place.
//
// Every field is checked for its kind. A line takes an optional ID, two
// coordinates and a height; after them only the notes this program writes
// after its result rows ("跨带", "R≈ 12.3 Km", "?纬度X>90": result rows pasted
// back), which also stand in the height's place when the height is 0. A data
// line whose coordinate or height does not read, that lacks a coordinate or
// that holds more fields (a decimal comma "23,441", a doubled separator), and a
// line whose fields run together without a separator, are left out and named
// in the report. A height's place that begins like a number is a height and
// must read ("？23.441" is no note). Returns the listing, or "文本中没有发现格式数据！" for a blank
// text and "该文本中没有发现有效的格式数据!!!" when no row was accepted. When the
// capacity is reached, and no line was left out, a message box says so and the
// rest of the text is not read.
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
QString HalfWidthCoordinateText(const QString& text);
// How many of the characters ° ′ ″ (U+00B0, U+2032, U+2033) a text holds.
int CountDmsSymbols(const QString& text);

} // namespace qy
