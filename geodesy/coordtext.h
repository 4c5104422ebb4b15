#pragma once
// The free coordinate-text parser: a point list typed or pasted as free text, one
// point a line, read into IDs, two coordinates and heights, with a normalised
// listing of what was understood and warnings about implausible values.
//
// A line is data when it holds the field separator, at least two digits and at
// least as many digits as separators; it has an ID when its first character is no
// digit, point or sign. Coordinates are planar (X northing, Y easting, a zone number
// put in front of Y when it has none) or latitude and longitude as packed degrees or
// with the signs ° ′ ″; full-width characters, TABs and blank lines are accepted.
#include <QString>
#include <vector>

namespace qy {

// The field separator of free coordinate texts: one character, "," at start. The
// text-box windows set it from their separator choice before each parse; the
// parser puts "," back when it is empty, longer than one character or a control
// character (TAB included). A single blank is accepted.
extern QString DataSeparator;
// Fields read with degree signs by the last parse (from the first such coordinate
// field of a line to its last field); the windows compare it with the row count to
// guess whether a text holds latitude and longitude.
extern int DmsRowCount;
// Rows accepted by the last parse in which a coordinate was written with degree
// signs, each such row counted once.
extern int DmsLineCount;

// Reads the free text. rowCount is the capacity on entry (at least 1) and the rows
// accepted on return; ids, xs, ys and heights are 1-based and filled for rows 1 to
// the returned count (grown to the capacity when shorter, other elements left as
// they were). latitudeLongitude: packed degrees (X latitude, Y longitude) instead
// of planar grid coordinates. order ("XYH" or "YXH": which coordinate comes first)
// and zone (1..239 after rounding half to even, written "#00", else emptied) are
// normalised in place. Returns the listing, or "文本中没有发现格式数据！" for a blank
// text and "该文本中没有发现有效的格式数据!!!" when no row was accepted. When the
// capacity is reached a message box says so and the rest of the text is not read.
QString ParseCoordinateText(const QString& text, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, bool latitudeLongitude, QString& order,
                            QString& zone);

// The number at the start of a text as the shortest text of a double ("-12.5E3X"
// gives "-12500", "12AB" "12"), or an empty text when it does not begin with one.
QString LeadingNumberText(const QString& text);
// Full-width and variant characters mapped to ASCII, runs of blanks shortened.
QString HalfWidthCoordinateText(const QString& text);
// How many of the characters ° ′ ″ (U+00B0, U+2032, U+2033) a text holds.
int CountDmsSymbols(const QString& text);

} // namespace qy
