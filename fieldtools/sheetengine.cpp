#include "fieldtools/sheetengine.h"

#include <algorithm>
#include <cmath>

#include "fieldtools/sheetscales.h"

namespace qy {

namespace {

constexpr const char16_t* kBandLetters = u"ABCDEFGHIJKLMNOPQRSTUV";

// Round(x, 12): half to even at 12 decimals (nearbyint rounds ties to even).
double Round12(double x)
{
    return std::nearbyint(x * 1E12) / 1E12;
}

// A bound within 1E-6 degrees (far below the smallest sheet) of the equator,
// the 88th or 90th parallels or the 180th meridian is that line: the column
// width, rounded to 12 decimals and multiplied by up to 34,560 columns, misses
// 180 by about 1E-8, and such a bound must still show as 180 and not count as
// lying beyond it.
double OnLandmark(double degrees)
{
    for (const double line : {0.0, 88.0, -88.0, 90.0, -90.0, 180.0, -180.0}) {
        if (std::fabs(degrees - line) < 1E-6)
            return line;
    }
    return degrees;
}

// Positions at or beyond the poles' 88 degrees and the 180th meridian are
// brought just inside before anything is computed from them.
void GuardPosition(double& lat, double& lon)
{
    if (lat <= -88)
        lat = -87.59599;
    else if (lat >= 88)
        lat = 87.59599;
    if (lon <= -180)
        lon = -179.59599;
    else if (lon >= 180)
        lon = 179.59599;
}

// True for a latitude on a whole multiple of 4 degrees south of the equator,
// which belongs to the band on the equator's side of it.
bool OnSouthernBandEdge(double lat)
{
    return lat < 0 && std::fmod(-lat, 4.0) == 0;
}

// A box of rows `rowHeight` high counted from the equator and columns
// `baseWidth` wide (below 60 degrees; twice and four times that in the wider
// zones) counted from 180 degrees west.
void LocateBox(double lat, double lon, double rowHeight, double baseWidth, double& north, double& south,
               double& west, double& east)
{
    GuardPosition(lat, lon);
    const double width = baseWidth * (SheetEngine::SpanForLatitude(lat) / 6);
    const double a = std::fabs(lat);
    if (OnSouthernBandEdge(lat)) {
        // The box that begins at the band's own south edge.
        const double e = std::nearbyint(a / rowHeight);
        north = -std::min((e - 1) * rowHeight, 90.0);
        south = lat;
    } else {
        const double e = std::floor(a / rowHeight) + 1;
        const double n = std::min(e * rowHeight, 90.0);
        const double s = std::min((e - 1) * rowHeight, 90.0);
        north = lat < 0 ? -s : n;
        south = lat < 0 ? -n : s;
    }
    const double c = std::floor((lon + 180) / width) + 1;
    west = std::max(width * (c - 1) - 180, -180.0);
    east = std::min(width * c - 180, 180.0);
}

} // namespace

SheetEngine::SheetEngine()
{
    for (int i = 0; i < SheetScaleCount; ++i)
        ScaleLetters[i] = SheetScaleAt(i).letter;
}

void SheetEngine::SetScale(int index)
{
    const SheetScale& scale = SheetScaleAt(index);
    ScaleIndex = std::clamp(index, 0, SheetScaleCount - 1);
    SheetRows = SheetCols = scale.rows;
    SheetLatSize = scale.latSize;
    CodeDigitFormat = QString::fromUtf16(scale.digitFormat);
}

int SheetEngine::SpanForLatitude(double lat)
{
    if (lat < -76 || lat >= 76)
        return 24;
    if (lat < -60 || lat >= 60)
        return 12;
    return 6;
}

double SheetEngine::ColumnWidth(int span, int cols)
{
    return Round12(double(span) / cols);
}

void SheetEngine::LocateMillionSheet(double lat, double lon)
{
    GuardPosition(lat, lon);
    SheetSpan = SpanForLatitude(lat);
    const double a = std::fabs(lat);
    int e = int(std::floor(a / 4)) + 1;
    if (OnSouthernBandEdge(lat))
        --e;
    const int c = int(std::floor((lon + 180) / SheetSpan)) + 1;
    if (lat >= 0) {
        SheetNorth = 4 * e;
        SheetSouth = 4 * e - 4;
    } else {
        SheetNorth = -(4 * e - 4);
        SheetSouth = -4 * e;
    }
    SheetWest = SheetSpan * (c - 1) - 180;
    SheetEast = SheetSpan * c - 180;
    SheetRowText = QChar(kBandLetters[e - 1]);
    if (lat < 0)
        SheetRowText.prepend(u'S');
    SheetColText = QString::number(c).rightJustified(2, u'0');
}

void SheetEngine::Locate100kBox(double lat, double lon)
{
    LocateBox(lat, lon, 0.333333333333333, 0.5, Box100kNorth, Box100kSouth, Box100kWest, Box100kEast);
}

void SheetEngine::Locate50kBox(double lat, double lon)
{
    LocateBox(lat, lon, 0.166666666666667, 0.25, Box50kNorth, Box50kSouth, Box50kWest, Box50kEast);
}

void SheetEngine::SnapNeighbourhood(double lat, double lon)
{
    GuardPosition(lat, lon);
    const double h = SheetLatSize;
    NeighbourSpan = 6;
    if (lat >= h + 60)
        NeighbourSpan = 12;
    if (lat >= h + 76)
        NeighbourSpan = 24;
    if (lat < -60 - h)
        NeighbourSpan = 12;
    if (lat < -76 - h)
        NeighbourSpan = 24;
    const double w = NeighbourColumnWidth();
    const double r = std::floor(lat / h);
    const double c = std::floor((lon + 180) / w);
    for (int k = 0; k < 4; ++k) {
        LatBounds[k] = OnLandmark(Round12((r - 1 + k) * h));
        LonBounds[k] = OnLandmark(Round12((c - 1 + k) * w) - 180);
    }
    CentreLat = Round12((LatBounds[1] + LatBounds[2]) / 2);
    CentreLon = Round12((LonBounds[1] + LonBounds[2]) / 2);
}

} // namespace qy
