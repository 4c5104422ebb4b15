#pragma once
// The convert frame of the grid coordinate window: one click of a convert
// button turns the point list of one grid into the point list of the other.
//
//   1. (window) busy pointer on
//   2. both grids hide their cell editors
//   3. the target grid is emptied
//   4. ResetCalcState
//   5. the grids take the names of the left and the right type
//   6. the grids' coordinate forms are noted (source and target form)
//   7. the source grid tidies its rows and copies them into the shared arrays;
//      a row that does not read as the source form (coordwin/gridrows.h) is
//      neither tidied nor converted: it keeps every cell, and its row of the
//      result holds its ID and a note instead of coordinates
//   8. GridTextToNumbers(source form)
//   9. the passes: within one coordinate system by RunPassesWithinOneSystem;
//      between the two systems of a datum pair by the window's DatumPairStep
//      (coordwin/pairstep.h)
//  10. the shared arrays take the target's system name and form
//  11. NumbersToGridText(target form)
//  12. the target grid fills itself from the shared arrays
//  13. (window) busy pointer off
//
// The frame knows the grids only through ConversionGrid, so that it runs
// without widgets; the window adapts its two coordinate data grids to it.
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
// row in the list (1..), its ID and its Y (coordwin/workareapairstep.h).
struct ZonedPoint {
    int row = 0;
    QString id;
    double y = 0;
};

// What the frame asks of a coordinate data grid.
class ConversionGrid {
public:
    virtual ~ConversionGrid() = default;
    virtual void HideCellEditor() = 0;                   // without storing its text
    virtual void ClearCells() = 0;
    virtual void SetSystemName(const QString& name) = 0;
    virtual short Form() const = 0;                      // coordinate form 0..4
    virtual void TidyIntoArrays() = 0;                   // tidy every row, then copy into the shared arrays
    virtual void FillFromArrays() = 0;                   // empty, then fill from the shared arrays
    virtual void TakeTextView() = 0;                     // a grid showing its text takes it into its cells
    virtual int PointRows() const = 0;                   // rows below the header
    virtual QString Cell(int row, int col) const = 0;    // row 1.., column 0..4 as shown
    virtual bool XFirst() const { return false; }        // X in column 1, Y in column 2
    virtual void SetCell(int row, int col, const QString& text) = 0;
};

// The rows of a source grid that do not read as its form (coordwin/gridrows.h),
// kept out of a conversion. Made before the source is tidied: each such row
// stands in as a placeholder that reads (its ID, 0, 0, a marker in the fifth
// column), so that it keeps its place in the list. Then, in this order:
// Restore after the source was tidied and copied (every cell back as it was),
// Locate after GridTextToNumbers (where the rows stand in the shared arrays),
// WriteNotes after NumbersToGridText (their result rows hold the ID and the
// note instead of coordinates).
class UnreadRows {
public:
    UnreadRows(ConversionGrid& source, short form);
    void Restore(ConversionGrid& source) const;
    void Locate();
    void WriteNotes() const;
    int count() const { return int(held_.size()); }

private:
    struct Held {
        int row;
        GridRowTexts cells;
        RowReading reading;
        int index; // in the shared arrays; 0 while not located
    };
    short form_;
    std::vector<Held> held_;
};

// The rows of a grid of plane coordinates (form 0) that read as such, with a
// Y, as points for a zone-number check; none for a grid of another form.
std::vector<ZonedPoint> GridCoordinatePoints(const ConversionGrid& grid);

// Why the conversion cannot run, or an empty text when it can: a pair
// conversion asks the pair step, about the settings and then about the
// source grid's points. Nothing has been changed when it refuses.
QString ConversionRefusal(const ListConversion& conversion, const DatumPairStep& pairStep,
                          const ConversionGrid& source);

// Steps 2 to 12 above. False, with nothing changed, when ConversionRefusal
// gives a reason (the window shows it). `rowsNotRead`, when given, takes the
// number of source rows left as they were (the window says so).
bool RunConversionFrame(ConversionGrid& left, ConversionGrid& right, const ListConversion& conversion,
                        DatumPairStep& pairStep, int* rowsNotRead = nullptr);

// Step 9 within one coordinate system, on the shared numeric arrays; the left
// type's code throughout:
//   option 0  left to right: to grid on the left meridian; right to left: to latitude/longitude
//   option 1  left to right: to latitude/longitude on the left meridian; right to left: to grid
//   option 2  left to right: to latitude/longitude on the left meridian, then to grid on the right
//             one; right to left: the same from the right meridian to the left one
// Option 3 is no option within one system: nothing runs.
void RunPassesWithinOneSystem(const ListConversion& conversion);

} // namespace qy
