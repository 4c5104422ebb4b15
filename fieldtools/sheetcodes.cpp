// The sheet codes of a position at the engine's current scale.
//
// New code (all twelve scales): the 1:1,000,000 identifier, the scale letter,
// then the sheet's row (from the north edge of the 1:1,000,000 sheet) and column
// (from its west edge) in three digits, four at 1:1000 and 1:500: J50D001005.
// Old code (1:1,000,000 to 1:10,000): grids laid over the 1:1,000,000 sheet or
// over its 1:100,000 and 1:50,000 boxes: J-50-A, J-50-[2], J-50-(3), J-50-5,
// J-50-5-B, J-50-5-B-1, J-50-5-(5).
//
// Remainders are a - Trunc(a / b) * b and the quotients by the stored sizes are
// taken in doubles, so that a sheet centre that lies on the edge of a finer
// sheet falls where the sheet system puts it. A row or column that a stored
// size pushes one place past its sheet (a position a hair's breadth inside the
// sheet's outer edge) is held to the sheet's last row or column.
#include <algorithm>
#include <cmath>

#include "fieldtools/sheetengine.h"
#include "fieldtools/sheetscales.h"

namespace qy {

namespace {

double Remainder(double a, double b)
{
    return a - std::trunc(a / b) * b;
}

QString Digits(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// Widths of the wider 1:1,000,000 zones relative to those below 60 degrees.
int ZoneFactor(double lat)
{
    return SheetEngine::SpanForLatitude(lat) / 6;
}

// The old codes are made only strictly within 88 degrees and inside the sheet
// or box that their grid divides.
bool OldCodeHolds(double lat, double lon, double south, double north, double west, double east)
{
    return lat > -88 && lat < 88 && south <= lat && lat < north && west <= lon && lon < east;
}

// The strip j (0..k-1) of k strips `step` wide laid from `origin` that holds x:
// origin + j * step <= x < origin + (j + 1) * step, each edge computed in doubles
// with the step as stored; x beyond the last computed edge (still inside the
// sheet) lies in the last strip.
int GridIndex(double origin, double step, int k, double x)
{
    int j = std::clamp(int(std::floor((x - origin) / step)), 0, k - 1);
    while (j > 0 && origin + j * step > x)
        --j;
    while (j < k - 1 && origin + (j + 1) * step <= x)
        ++j;
    return j;
}

// The cell number (row - 1) * k + column of a grid of k x k cells, rows counted
// from the north and columns from the west, both from 1.
int GridNumber(double south, double west, int k, double rowHeight, double colWidth, double lat, double lon)
{
    const int row = k - GridIndex(south, rowHeight, k, lat);
    const int col = GridIndex(west, colWidth, k, lon) + 1;
    return (row - 1) * k + col;
}

// The number of the position's cell in the k x k grid of the old code of scale
// `scaleIndex` (1..7) laid over a sheet or box: rows as high as that scale's
// sheets, columns 6 / n degrees wide in the zone of the position's latitude;
// 0 when the sheet or box does not hold the position.
int OldGridNumber(int scaleIndex, int k, double south, double north, double west, double east, double lat,
                  double lon)
{
    if (!OldCodeHolds(lat, lon, south, north, west, east))
        return 0;
    const SheetScale& scale = SheetScaleAt(scaleIndex);
    return GridNumber(south, west, k, scale.latSize, 6.0 / scale.rows * ZoneFactor(lat), lat, lon);
}

} // namespace

QString SheetEngine::MakeSheetCode(double lat, double lon, int kind)
{
    if (!(lon < 180 && lon >= -180 && lat < 88 && lat >= -88))
        return {};
    LocateMillionSheet(lat, lon);
    if (kind == NewCode)
        return ScaleIndex == 0 ? SheetRowText + SheetColText : MakeNewSheetCode(lat, lon);
    switch (ScaleIndex) {
    case 0:
        return SheetRowText + u'-' + SheetColText;
    case 1:
        return MakeOldCode500k(lat, lon);
    case 2:
        return MakeOldCode250k(lat, lon);
    case 3:
        return MakeOldCode200k(lat, lon);
    case 4:
        return MakeOldCode100k(lat, lon);
    case 5:
        return MakeOldCode50k(lat, lon);
    case 6:
        return MakeOldCode25k(lat, lon);
    case 7:
        return MakeOldCode10k(lat, lon);
    default:
        return {};
    }
}

QString SheetEngine::MillionSheetCode(double lat, double lon, int kind)
{
    LocateMillionSheet(lat, lon);
    return kind == NewCode ? SheetRowText + SheetColText : SheetRowText + u'-' + SheetColText;
}

QString SheetEngine::MakeNewSheetCode(double lat, double lon)
{
    if (!(SheetSouth <= lat && lat < SheetNorth && SheetWest <= lon && lon < SheetEast && lat >= -88 && lat < 88))
        return {};
    const double h = SheetLatSize;
    const double w = ColumnWidth(SheetSpan, SheetCols);
    if (lat >= 0) {
        NewCodeRow = int(std::nearbyint(4 / h - std::floor(Remainder(lat, 4) / h)));
    } else {
        // A latitude on the band's south edge lies in its southernmost row.
        const double r = Remainder(-lat, 4);
        NewCodeRow = r == 0 ? SheetRows : int(std::floor(r / h)) + 1;
    }
    NewCodeCol = int(std::floor(Remainder(lon + 180, SheetSpan) / w)) + 1;
    NewCodeRow = std::clamp(NewCodeRow, 1, SheetRows);
    NewCodeCol = std::clamp(NewCodeCol, 1, SheetCols);
    const int width = ScaleIndex >= 10 ? 4 : 3;
    return SheetRowText + SheetColText + ScaleLetters[ScaleIndex] + Digits(NewCodeRow, width)
        + Digits(NewCodeCol, width);
}

// The four members gridded over the 1:1,000,000 sheet last located.

QString SheetEngine::MakeOldCode500k(double lat, double lon)
{
    const int n = OldGridNumber(1, 2, SheetSouth, SheetNorth, SheetWest, SheetEast, lat, lon);
    return n ? SheetRowText + u'-' + SheetColText + u'-' + QChar(u'A' + n - 1) : QString();
}

QString SheetEngine::MakeOldCode250k(double lat, double lon)
{
    const int n = OldGridNumber(2, 4, SheetSouth, SheetNorth, SheetWest, SheetEast, lat, lon);
    return n ? SheetRowText + u'-' + SheetColText + QStringLiteral("-[") + QString::number(n) + u']' : QString();
}

QString SheetEngine::MakeOldCode200k(double lat, double lon)
{
    const int n = OldGridNumber(3, 6, SheetSouth, SheetNorth, SheetWest, SheetEast, lat, lon);
    return n ? SheetRowText + u'-' + SheetColText + QStringLiteral("-(") + QString::number(n) + u')' : QString();
}

QString SheetEngine::MakeOldCode100k(double lat, double lon)
{
    const int n = OldGridNumber(4, 12, SheetSouth, SheetNorth, SheetWest, SheetEast, lat, lon);
    return n ? SheetRowText + u'-' + SheetColText + u'-' + QString::number(n) : QString();
}

// The three members gridded over a box: the box of the position is located
// after the code it extends has been made.

QString SheetEngine::MakeOldCode50k(double lat, double lon)
{
    const QString base = MakeOldCode100k(lat, lon);
    if (base.isEmpty())
        return {};
    Locate100kBox(lat, lon);
    const int n = OldGridNumber(5, 2, Box100kSouth, Box100kNorth, Box100kWest, Box100kEast, lat, lon);
    return n ? base + u'-' + QChar(u'A' + n - 1) : QString();
}

QString SheetEngine::MakeOldCode25k(double lat, double lon)
{
    const QString base = MakeOldCode50k(lat, lon);
    if (base.isEmpty())
        return {};
    Locate50kBox(lat, lon);
    const int n = OldGridNumber(6, 2, Box50kSouth, Box50kNorth, Box50kWest, Box50kEast, lat, lon);
    return n ? base + u'-' + QChar(u'0' + n) : QString();
}

QString SheetEngine::MakeOldCode10k(double lat, double lon)
{
    const QString base = MakeOldCode100k(lat, lon);
    if (base.isEmpty())
        return {};
    Locate100kBox(lat, lon);
    const int n = OldGridNumber(7, 8, Box100kSouth, Box100kNorth, Box100kWest, Box100kEast, lat, lon);
    return n ? base + QStringLiteral("-(") + QString::number(n) + u')' : QString();
}

} // namespace qy
