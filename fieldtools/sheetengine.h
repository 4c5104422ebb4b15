#pragma once
// The map sheet engine behind the sheet numbering window: the current scale,
// the 1:1,000,000 sheet and the 1:100,000 and 1:50,000 boxes of the position
// last located, the 3x3 neighbourhood of sheets around a position, and the new
// (1993 to 2012) and old (before 1993) sheet codes of a position.
//
// Positions are latitude and longitude in decimal degrees, north and east
// positive. Rows, columns and edges are computed in double arithmetic with the
// stored sheet sizes of the scale table, as sheet codes have always been made;
// a sheet holds a position when South <= lat < North and West <= lon < East.
// A latitude on a whole multiple of 4 degrees south of the equator belongs to
// the band on the equator's side of it (-4 lies in band SA, -60 in SO), in the
// 1:1,000,000 sheet, its new-code row and the two boxes alike.
//
// The members keep the names the window and the codes know them by; each
// operation leaves its results in them (the last located sheet, the last box,
// the last neighbourhood, the row and column of the last new code).
#include <QString>

namespace qy {

class SheetEngine {
public:
    SheetEngine();

    // Scale, changed only by SetScale.
    QString ScaleLetters[12];        // "A", "B", "C", "R", "D", ... "K"
    int ScaleIndex = 0;
    int SheetRows = 1, SheetCols = 1;
    double SheetLatSize = 4;
    QString CodeDigitFormat = QStringLiteral("000");

    // The 1:1,000,000 sheet of the position last located.
    int SheetSpan = 6;
    int SheetNorth = 4, SheetSouth = 0, SheetWest = -180, SheetEast = -174;
    QString SheetRowText = QStringLiteral("A"); // "A" ... "V", "S" in front south of the equator
    QString SheetColText = QStringLiteral("01");

    // The sheet boxes of the position last boxed.
    double Box100kNorth = 0, Box100kSouth = 0, Box100kWest = 0, Box100kEast = 0;
    double Box50kNorth = 0, Box50kSouth = 0, Box50kWest = 0, Box50kEast = 0;

    // The 3x3 neighbourhood: its span, its parallels (south to north) and
    // meridians (west to east), and the centre of its middle sheet.
    int NeighbourSpan = 6;
    double LatBounds[4] = {0, 0, 0, 0};
    double LonBounds[4] = {0, 0, 0, 0};
    double CentreLat = 41.0, CentreLon = 117.5;

    // Row (from the north edge of the 1:1,000,000 sheet) and column (from its
    // west edge) of the last new code made.
    int NewCodeRow = 1, NewCodeCol = 1;

    // Makes scale `index` (0..11, held to that range) the current one.
    void SetScale(int index);

    // Longitude span of the 1:1,000,000 sheets at a latitude: 6 within
    // -60 <= lat < 60, 24 for lat < -76 or lat >= 76, else 12.
    static int SpanForLatitude(double lat);

    void LocateMillionSheet(double lat, double lon);
    void Locate100kBox(double lat, double lon);
    void Locate50kBox(double lat, double lon);
    // The neighbourhood of the current scale around the sheet holding the position.
    void SnapNeighbourhood(double lat, double lon);
    // Width of one column of `cols` columns across `span` degrees: span / cols
    // rounded half to even to 12 decimals.
    static double ColumnWidth(int span, int cols);
    // Width of one neighbourhood column at the current scale.
    double NeighbourColumnWidth() const { return ColumnWidth(NeighbourSpan, SheetCols); }

    // Codes at the current scale; the empty text where the code systems do not
    // reach (beyond -88 <= lat < 88, -180 <= lon < 180; old codes from 1:5000 on).
    static constexpr int NewCode = -1; // kind of MakeSheetCode; any other value asks for the old code
    QString MakeSheetCode(double lat, double lon, int kind);
    // The 1:1,000,000 identifier ("J50" for NewCode, else "J-50"), without the range test.
    QString MillionSheetCode(double lat, double lon, int kind);
    // These take the 1:1,000,000 sheet last located for the same position.
    QString MakeNewSheetCode(double lat, double lon);
    QString MakeOldCode500k(double lat, double lon);
    QString MakeOldCode250k(double lat, double lon);
    QString MakeOldCode200k(double lat, double lon);
    QString MakeOldCode100k(double lat, double lon);
    QString MakeOldCode50k(double lat, double lon);
    QString MakeOldCode25k(double lat, double lon);
    QString MakeOldCode10k(double lat, double lon);
};

} // namespace qy
