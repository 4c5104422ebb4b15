#pragma once
// Point lists of the text-box coordinate windows: a free coordinate text read
// into IDs, two coordinates, heights and remarks (geodesy/coordtext.h reads
// it), and the guess whether a text holds latitude and longitude.
#include <QString>
#include <vector>

namespace qy {

// The most rows a text-box window reads from one text.
inline constexpr int TextRowLimit = 1000;

// Points 1..count (element 0 unused). X is the northing or the latitude, Y the
// easting or the longitude (packed degree numbers for latitude and longitude).
// A point whose check or projection failed holds 0, 0, says why in its remark
// and is marked failed: later steps leave it as it is.
struct TextPoints {
    int count = 0;
    std::vector<QString> ids;
    std::vector<double> x, y, h;
    std::vector<QString> remarks;
    std::vector<bool> failed;
};

// Reads a text as the text-box windows do: DataSeparator from the separator
// choice (trimmed; "TAB" and a TAB both read as ","), at most TextRowLimit
// rows, no zone number put in front of Y. Remarks empty, nothing failed.
// Returns the parser's listing.
QString ReadPointText(const QString& text, const QString& separator, bool latitudeLongitude,
                      const QString& order, TextPoints& points);

// True when the text, read as grid coordinates in this order, gives rows and
// more than half of them have a coordinate written with degree signs.
bool DetectLatLongInput(const QString& text, const QString& order, const QString& separator);

// The Y from which a zone number cannot be taken off: zone numbers run to 2147
// (the zone times 1 000 000 fits a 32-bit integer; real zones end at 239).
inline constexpr double MaxZonedY = 2148000000.0;

// Reads the text into the points and takes the zone number off every Y of a
// million or more (the remark "忽略带号"). A Y of MaxZonedY or more fails its
// row: 0, 0 and the remark "公里网异常" ("Err经纬度异常" for latitude and
// longitude). Returns the listing.
QString ParseInputPoints(const QString& text, bool latitudeLongitude, const QString& order,
                         const QString& separator, TextPoints& points);

} // namespace qy
