#pragma once
// Point lists of the text-box coordinate windows: a free coordinate text read
// into IDs, two coordinates, heights and remarks (grid/text/freecoordtext.h reads
// it, every field once, through the core's reader), the refusal of a text
// whose data lines do not all read, and the guess whether a text holds
// latitude and longitude.
#include <QString>
#include <vector>

#include "grid/text/freecoordtext.h"

namespace qy {

// The most rows a text-box window reads from one text.
inline constexpr int TextRowLimit = 1000;

// Points 1..count (element 0 unused). X is the northing or the latitude, Y the
// easting or the longitude (packed degree numbers for latitude and longitude).
// A point whose check or projection failed holds 0, 0, says why in its remark
// and in its failure: later steps leave it as it is, and its result row has no
// coordinates.
struct TextPoints {
    int count = 0;
    std::vector<QString> ids;
    std::vector<double> x, y, h;
    std::vector<QString> remarks;
    std::vector<QString> failures;      // why each point failed ("Err经纬度异常"); empty for a point that did not
    bool failed(size_t k) const { return k < failures.size() && !failures[k].isEmpty(); }
    std::vector<int> lines;             // the line of the text each point stood on
    std::vector<bool> heights;          // whether each point's line gave a height (a point without keeps none)
    std::vector<CoordTextFault> faults; // data lines of the text that gave no point
    QString map;                        // the text's columns and what decided them
};

// Reads a text as the text-box windows do: DataSeparator from the separator
// choice (trimmed; "TAB" and a TAB both become ",": a text whose data lines all
// hold a TAB is cut at its TABs whatever the choice), at most TextRowLimit
// rows, no zone number put in front of Y. Remarks empty, nothing failed; the
// data lines that do not read or do not fit the text's columns are left out
// and named in `faults`. Returns the parser's listing.
QString ReadPointText(const QString& text, const QString& separator, CoordTextValues values,
                      const QString& order, TextPoints& points);

// The message that refuses to convert a text some of whose data lines did not
// read: how many fields of the box (`box`: "左侧栏" or "右侧栏") do not read,
// the first few named by line, ID and field in the reader's words, the text's
// columns when a line does not fit them, and that nothing was converted. Empty
// when every data line read.
QString PointTextRefusal(const TextPoints& points, const QString& box);

// True when the text gives rows (data lines with both coordinates, cut as the
// parser cuts them) and more than half of them have a coordinate written as an
// angle (degree, minute or second marks, or colons). No field is read.
bool DetectLatLongInput(const QString& text, const QString& order, const QString& separator);

// The Y from which a zone number cannot be taken off: zone numbers run to 2147
// (the zone times 1 000 000 fits a 32-bit integer; real zones end at 239).
inline constexpr double MaxZonedY = 2148000000.0;

// Takes the zone number off every Y of a million or more (the remark
// "忽略带号"). A Y of MaxZonedY or more fails its row: 0, 0 and the remark
// "公里网异常" ("Err经纬度异常" for latitude and longitude).
void TakeOffZoneNumbers(TextPoints& points, bool latitudeLongitude);

// The message naming the points whose Y carries a zone number that put them
// far from `meridian` when they were converted (FarZonedPoints,
// coordwin/listconversion.h), named by their lines in `box` ("左侧栏");
// empty when there are none.
QString FarZonedPointsMessage(const TextPoints& points, double meridian, const QString& box);

// Reads the text into the points (ReadPointText) and takes the zone numbers
// off. Returns the listing.
QString ParseInputPoints(const QString& text, bool latitudeLongitude, const QString& order,
                         const QString& separator, TextPoints& points);

} // namespace qy
