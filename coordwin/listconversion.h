#pragma once
// The convert frame of the grid coordinate window: one click of a convert
// button turns the point list of one grid into the point list of the other.
//
//   1. (window) busy pointer on
//   2. the source grid takes in its text view, then its rows are read once
//      (ReadGridRows): the refusals, the row notes and the passes all use that
//      one reading. A pair conversion that refuses (the settings, or a zone
//      number of another meridian among the rows) changes nothing more.
//   3. both grids hide their cell editors
//   4. the target grid is emptied
//   5. ResetCalcState
//   6. the grids take the names of the left and the right type
//   7. the grids' coordinate forms are noted (source and target form)
//   8. the source grid tidies its rows from the reading; a cell that does not
//      read stays exactly as it stands, and its row is left out: its row of
//      the result holds its ID and a short note instead of coordinates
//   9. the source's content (its first GridMaxRows rows, as a table) is read
//      into the numeric arrays with the reading (GridTableToNumbers)
//  10. the passes: within one coordinate system by RunPassesWithinOneSystem;
//      between the two systems of a datum pair by the window's DatumPairStep
//      (coordwin/pairstep.h)
//  11. the target's content: NumbersToGridTable in the target's form and
//      system name, in the source's order
//  12. the target grid shows that table
//  13. (window) busy pointer off; the window names the rows left out and
//      the points that could not be converted
//
// A coordinate can be followed from the source's cell through its reading
// and its number to the target's cell: the frame takes the source's table
// and gives the target's. It knows the grids only through ConversionGrid, so
// that it runs without widgets; the window adapts its two coordinate data
// grids to it.
#include <QString>
#include <vector>

#include "coordwin/gridrows.h"

namespace qy {

class DatumPairStep;

enum class ConvertDirection {
    LeftToRight, // the left grid is the source, the right grid the target
    RightToLeft,
};

// What a conversion reads of the window's settings.
struct ListConversion {
    ConvertDirection direction = ConvertDirection::LeftToRight;
    int option = 0;          // ConversionOption chosen (coordwin/conversionoptions.h); -1 none
    int datumPair = -1;      // -1 within one coordinate system, else the pair 0..9
    short leftType = 0;      // coordinate types of the two grids (coordwin/coordtables.h)
    short rightType = 0;
    double leftMeridian = 0; // decimal degrees
    double rightMeridian = 0;
    short zoneWidth = 0;     // 0, 6, 3 or 1

    bool withinOneSystem() const { return datumPair < 0; }
    bool leftToRight() const { return direction == ConvertDirection::LeftToRight; }
};

// A point of a list of grid coordinates as a zone-number check sees it: its
// row in the list (1..), its ID, its Y and its X (coordwin/workareapairstep.h).
struct ZonedPoint {
    int row = 0;
    QString id;
    double y = 0;
    double x = 0;
};

// What the frame asks of a coordinate data grid.
class ConversionGrid {
public:
    virtual ~ConversionGrid() = default;
    virtual void HideCellEditor() = 0;                   // without storing its text
    virtual void ClearCells() = 0;
    virtual void SetSystemName(const QString& name) = 0;
    virtual short Form() const = 0;                      // coordinate form 0..4
    virtual bool XFirst() const { return false; }        // X in column 1, Y in column 2
    virtual void TakeTextView() = 0;                     // a grid showing its text takes it into its cells
    virtual const std::vector<GridRow>& Rows() const = 0; // rows 1.. as shown
    // The rows tidied from their reading (ReadGridRows of Rows(), TidyGridRows);
    // `written` takes the values of the texts written.
    virtual void Tidy(const std::vector<GridRowReading>& readings, std::vector<TidiedValues>& written) = 0;
    // The content as it stands into `into` (its memory reused): its first
    // GridMaxRows rows, its type, order and name.
    virtual void Table(GridTable& into) const = 0;
    virtual void ShowTable(const GridTable& table) = 0;  // the content replaced by a table
};

// The rows of a conversion's source that did not read, as GridTableToNumbers
// left them (GridNumReadings, the table closed up): Locate after it finds them
// (their grid row, the ID the tidy gave them, the cell and its text);
// WriteNotes leaves their rows of the result (NumbersToGridTable) with the ID
// and a short note (CellFaultNote) instead of coordinates.
class UnreadRows {
public:
    explicit UnreadRows(short form) : form_(form) {}
    void Locate(const GridTable& source);
    void WriteNotes(GridTable& result) const;
    int count() const { return int(rows_.size()); }
    const std::vector<UnreadRow>& rows() const { return rows_; }

private:
    short form_;
    std::vector<UnreadRow> rows_;
    std::vector<int> index_; // of each in the shared arrays
};

// The points of a conversion's source that read but that a pass could not
// convert: its note holds the pass's failure text, which begins with "?"
// ("?Y<=0异常了", "?子午线偏差大"; after a distance note in a pair conversion),
// and its coordinates are 0. Locate after the passes finds them;
// ClearCoordinates after NumbersToGridTable leaves their result rows with the
// ID, the height and the note, never the zeros as coordinates.
class FailedPoints {
public:
    void Locate();
    void ClearCoordinates(GridTable& result) const;
    int count() const { return int(rows_.size()); }
    const std::vector<FailedPoint>& rows() const { return rows_; }

private:
    std::vector<FailedPoint> rows_;
    std::vector<int> index_; // of each in the shared arrays
};
// The failure text of a point's note: from its "?" on, when the note begins
// with it or holds it after a blank; empty for a note of a converted point.
QString FailureOfNote(const QString& note);

// The rows of a grid of plane coordinates (form 0) that read, with a Y, as
// points for a zone-number check; none for a grid of another form.
std::vector<ZonedPoint> GridCoordinatePoints(const std::vector<GridRow>& rows,
                                             const std::vector<GridRowReading>& readings, short form);

// Why the conversion cannot run, or an empty text when it can: a pair
// conversion asks the pair step about the settings and then about the source
// grid's points.
QString ConversionRefusal(const ListConversion& conversion, const DatumPairStep& pairStep,
                          const std::vector<ZonedPoint>& sourcePoints);

// What a conversion did.
struct ConversionOutcome {
    QString refusal;              // why it did not run (nothing was converted); empty when it ran
    std::vector<UnreadRow> unread; // source rows left out, noted in the result
    std::vector<FailedPoint> failed; // source points a pass could not convert, noted in the result
    int rowsBeyond = 0;           // source rows holding text below the list's GridMaxRows rows
    // Source points converted on the meridian their Y's zone number names,
    // far from the one the pass was given (FarZonedPoints), and that meridian.
    std::vector<ZonedPoint> farZones;
    double passMeridian = 0;
    bool converted() const { return refusal.isEmpty(); }
};

// The points whose Y carries a zone number naming a meridian (under zone mode
// `zoneWidth`, ZoneNumberMeridian) more than 6° (the widest zone) from
// `meridian`: a projection takes the zone's own meridian for them (the note
// 按带号转换), far from the one the window was given: X and Y written the other
// way round, or a zone number by mistake. The window says so.
std::vector<ZonedPoint> FarZonedPoints(const std::vector<ZonedPoint>& points, double meridian, short zoneWidth);
// The message naming them (the first five), after a conversion of the points
// of `where` ("左侧网格", "左侧栏") on `meridian`.
QString FarZonesMessage(const std::vector<ZonedPoint>& points, double meridian, short zoneWidth, const QString& where);

// Steps 2 to 12 above.
ConversionOutcome RunConversionFrame(ConversionGrid& left, ConversionGrid& right, const ListConversion& conversion,
                                     DatumPairStep& pairStep);

// Step 10 within one coordinate system, on the shared numeric arrays; the left
// type's code throughout:
//   option 0  left to right: to grid on the left meridian; right to left: to latitude/longitude
//   option 1  left to right: to latitude/longitude on the left meridian; right to left: to grid
//   option 2  left to right: to latitude/longitude on the left meridian, then to grid on the right
//             one; right to left: the same from the right meridian to the left one
// Option 3 is no option within one system: nothing runs.
void RunPassesWithinOneSystem(const ListConversion& conversion);

} // namespace qy
