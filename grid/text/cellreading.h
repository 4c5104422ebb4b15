#pragma once
// How a coordinate data grid reads a coordinate or a height cell, and how it
// writes one that reads in its column's pattern. A cell is read once, with the
// core reader (core/typedreading.h): the verdict and the value come from the
// same parse, and the text a tidy, the cell editor, a change of data type or a
// conversion writes is written from that reading.
//
//   plane coordinates (form 0 平面公里网, and any form outside 1..4): a number
//     (ReadNumber). A text with an angle mark (° ′ ″) or a colon is a
//     coordinate of the other kind (latitude/longitude).
//   latitude/longitude (forms 1..4): an angle (ReadAngle). Marked d°m′s″ and
//     colon-separated d:m:s texts read in every angle form; a plain number
//     reads as packed degrees ddd.mmss in forms 1, 2 and 3 and as decimal
//     degrees in form 4. A plain number beyond ±360 is a coordinate of the
//     other kind (a plane coordinate); a marked one beyond ±360 is refused
//     alike ("超出 ±360").
//   heights (metres in every form): a number (ReadNumber) within -12000 ..
//     9000 m (IsHeight).
// A cell of blanks only is empty. A cell that does not read is kept exactly as
// it stands by every writer; its row is left out of a conversion and noted.
//
// A writer pads to its pattern's decimals but never rounds away a decimal
// that was typed: 4391819.3165 stays 4391819.3165, a height 23.44159 stays
// 23.44159, seconds typed with six decimals keep them (and carry them into the
// other angle forms as digits of the same weight). A number whose digits are
// more than the double's 15 cannot be written without losing some: no writer
// writes it, and its text stays as typed (its value is the double nearest to
// it). Angles are written with at most 13 decimals of seconds (12 of decimal
// degrees), which a double still holds.
#include <QString>
#include <QStringView>
#include <vector>

#include "core/typedreading.h"

namespace qy {

enum class CellVerdict : unsigned char {
    Empty,     // blanks only
    Reads,     // a number, or an angle of the grid's form
    OtherKind, // a coordinate of the other kind (see above)
    NotNumber, // no number: `number` says why
    NotAngle,  // no angle: `angle` says why
    Missing,   // a coordinate left empty in a row that holds a point (MarkMissingCoordinates)
    OutOfRange, // a number that no height is (IsHeight): a coordinate in the height's column
};

// The piece of an angle that carries its fraction (the last one written).
enum class AnglePiece : unsigned char { Degrees, Minutes, Seconds, Packed };

struct GridCellReading {
    // The small fields first: a conversion holds readings of every cell of
    // its list (999 rows of three, twice over), so a reading is kept small.
    CellVerdict verdict = CellVerdict::Empty;
    TypedFault number = TypedFault::None; // why it is no number
    AngleFault angle = AngleFault::None;  // why it is no angle
    // The decimals typed: of a number's value (its exponent counted), of an
    // angle's last piece (`piece`); kBeyondDouble for a number of more digits
    // than a double holds.
    unsigned char decimals = 0;
    AnglePiece piece = AnglePiece::Degrees;
    static constexpr unsigned char kBeyondDouble = 255;
    // What it reads as: a number's value; an angle's sign and its pieces as
    // written (decimal degrees in `degrees` for a plain decimal number).
    bool negative = false;
    AngleNotation notation = AngleNotation::Decimal;
    bool isAngle = false;
    double value = 0.0;
    double degrees = 0.0, minutes = 0.0, seconds = 0.0;

    bool reads() const { return verdict == CellVerdict::Reads; }
    bool empty() const { return verdict == CellVerdict::Empty; }
    // Neither empty nor reading: kept as it stands, and its row is noted.
    bool faulty() const { return verdict > CellVerdict::Reads; }
};
static_assert(sizeof(GridCellReading) <= 40, "a grid cell's reading is kept small");

// Heights lie within -12000 .. 9000 m: a number beyond is no height (it is a
// coordinate read in the height's column), however the columns were decided.
bool IsHeight(double metres);
// What follows a quoted height beyond them: "超出了高程的范围（-12000 至 9000 米）".
QString HeightRangeWords();

// A coordinate cell of a grid of data type `form` (0..4).
GridCellReading ReadGridCoordinate(QStringView text, short form);
// A height cell.
GridCellReading ReadGridHeight(QStringView text);

// The text of a coordinate that reads, in the grid pattern of `form`: a number
// with the X pattern "0000000.000" or the Y pattern "00000000.000"
// (`xPattern`); an angle in form 1..4 (seconds rounded to five places, with
// their carry). `value`, when given, takes the number the written text holds
// (metres, or signed decimal degrees), which a conversion computes with.
// The text holds at least the pattern's decimals and every decimal typed.
// An angle written in form 0, a number written in an angle form, and a number
// of more digits than a double holds (kBeyondDouble) are no writing: the
// result is empty, and the cell keeps its text (`value` still takes the
// number read).
QString WriteGridCoordinate(const GridCellReading& cell, short form, bool xPattern, double* value = nullptr);
// The text of a height that reads, in the pattern "0.000" (or another); `value` as above.
QString WriteGridHeight(const GridCellReading& cell, double* value = nullptr, QStringView pattern = {});

// A grid row's coordinate and height cells as read, by meaning (X, Y).
struct GridRowReading {
    GridCellReading x, y, h;
    bool reads() const { return !x.faulty() && !y.faulty() && !h.faulty(); }
};

// A row that holds a point (a coordinate or a height) but leaves a coordinate
// cell empty cannot be converted: that cell becomes Missing. A conversion marks
// its rows so (GridTextToNumbers); a check of the cells against the grid's data
// type does not.
void MarkMissingCoordinates(GridRowReading& row);

// Which cell of a row that does not read is named first: the coordinates in
// the order of the grid's columns, then the height; XY when both coordinates
// are missing (a row with only a height).
enum class GridCell : unsigned char { None, X, Y, H, XY };
GridCell FirstFaultyCell(const GridRowReading& row, bool xFirst);
const GridCellReading& CellOf(const GridRowReading& row, GridCell cell);

// The short note of the fifth column for a cell that does not read ("?X不是数",
// "?Y分秒≥60", "?X是经纬度", "?H有空格" ...), or for missing coordinates
// ("?缺Y", "?缺X", "?缺XY").
QString CellFaultNote(GridCell cell, const GridCellReading& reading, short form);
// What follows a quoted cell text in a message ("…“117°4514″”的分或秒不小于 60").
QString CellFaultWords(const GridCellReading& reading, short form);
// What a message says of missing coordinates: "没有 Y 坐标", "没有 X 坐标",
// "没有 X、Y 坐标".
QString MissingCoordinateWords(GridCell cell);

// --- angle writing shared with the shared point arrays (grid/text/gridtext.h) ---
// The text of signed decimal degrees in angle form 1..4 (FormatAngleValue).
QString WriteAngleDegrees(double degrees, short form, double* written = nullptr);

} // namespace qy
