#pragma once
// The shared point arrays: the point list that travels between a coordinate data
// grid and the window that computes with it, kept once as the texts the grid shows
// and once as numbers. Converts between the two in the five coordinate forms and
// converts angle texts between the four angle forms.
//
// Coordinate forms: 0 plane grid coordinates in metres; 1 degrees, minutes, seconds
// with the marks "°", "′" and the ASCII double quote; 2 colon-separated
// ("39:59:59.90000"); 3 packed degrees ("39.595990000"); 4 decimal degrees.
// Latitude travels in X, longitude in Y; heights are metres in every form.
#include <QString>
#include <array>
#include <vector>

#include "grid/text/cellreading.h"
#include "grid/text/gridtable.h"
#include "platform/text.h"

namespace qy {

// Text arrays, elements 0..GridRowCount; element 0 holds the column headers.
extern std::vector<QString> GridIds, GridXTexts, GridYTexts, GridHTexts, GridRemarks;
// Numeric arrays, elements 1..GridRowCount (element 0 unused). Angles in signed
// decimal degrees.
extern std::vector<QString> GridNumIds, GridNumRemarks;
extern std::vector<double> GridNumX, GridNumY, GridNumH;

extern int GridRowCount;               // 0..999 points
extern std::array<short, 2> GridDataForm; // [0] form 0..4, [1] order: 1 X before Y, 0 Y first
extern short GridIdFlag;               // 1 when the texts carry an ID column
extern QString GridDataSystemName;     // display name of the points' coordinate system

// Number patterns (SetGridFormats). Empty until first set.
extern QString GridXFormat, GridYFormat, GridHFormat;
extern QString GridDegreeFormat, GridMinuteFormat, GridSecondsFormat;
extern std::array<QString, 6> GridAngleFormats;

// Signed decimal degrees of the angle last handled by ConvertAngleText/FormatAngleValue.
extern double ConvertedAngleDegrees;

// Largest number of points the arrays carry.
inline constexpr int GridMaxRows = 999;

// The values of the texts a tidy wrote (X, Y, H; 0 for a cell not written).
struct TidiedValues {
    double x = 0, y = 0, h = 0;
};

// A grid's content read into the numeric arrays for a conversion in `form`
// (its coordinates read as the form asks: plane coordinates, or angles whose
// plain numbers are packed or decimal degrees as the content's own type says,
// packed when every X holds a colon or a degree mark). Its rows close up: it
// keeps the rows with both coordinates, the rows holding a coordinate or a
// height that does not read (cellreading.h), and the rows holding a point
// without both coordinates (only X, only Y, only a height: the empty ones are
// Missing, MarkMissingCoordinates); it passes over the rows without a
// coordinate or a height, and keeps at most GridMaxRows. Each row kept is
// trimmed and given an ID ("D" and its place when it has none), its texts
// that read are rewritten in `form`, and GridNumIds, GridNumX, GridNumY,
// GridNumH, GridNumRemarks, GridRowCount and GridNumReadings (with each
// point's grid row: its place in `table` before, from 1) are filled. A text
// that does not read, or a missing one, stays as it is, with the number 0:
// its row must be left out of a computation (GridNumReadings says which).
//
// `readings`, when given, are those of the table's rows as they stand
// (ReadGridRows in its own type), taken instead of reading the texts again
// when they are read as the same kind; `tidied`, the values TidyGridRows
// wrote the rows with from them: a reading in the same form then takes those
// values and writes nothing again.
void GridTableToNumbers(GridTable& table, short form, const std::vector<GridRowReading>* readings = nullptr,
                        const std::vector<TidiedValues>* tidied = nullptr);
// The same on the shared text arrays (rows 1..GridRowCount, GridDataForm):
// they close up and are rewritten as above. Always returns an empty text.
QString GridTextToNumbers(short form);

// How a point's texts read (elements 1..GridRowCount, set by
// GridTableToNumbers), and the grid row each came from.
struct GridPointReading {
    GridRowReading cells;
    int gridRow = 0;
};
extern std::vector<GridPointReading> GridNumReadings;

// The numeric arrays as a grid's content in `form` (0 outside 0..4): per
// point its ID trimmed, X and Y in the form (in the columns of `xFirst`), H
// with the H pattern when it is not 0 (else empty), the remark trimmed.
GridTable NumbersToGridTable(short form, bool xFirst, const QString& systemName);
// The same into `into`, its memory reused.
void NumbersToGridTable(short form, bool xFirst, const QString& systemName, GridTable& into);
// Rewrites the text arrays (not the headers) from the numeric arrays in `form`
// (NumbersToGridTable in GridDataForm's order); GridDataForm[0] becomes `form`.
QString NumbersToGridText(short form);
// An angle text read in `sourceForm` (marked and colon texts in any form) and
// written in `targetForm`; sets ConvertedAngleDegrees. A text that is no angle
// gives the target form's zero pattern (and 0).
QString ConvertAngleText(const QString& text, short sourceForm, short targetForm);
QString FormatAngleValue(double degrees, short form);
void SetGridFormats();
// Blanks (half- and full-width) removed; typographic and full-width marks made
// ASCII: the IDs and the header texts of a grid. A number is never mapped so
// (the core's reader judges it as typed), and no character the reader refuses
// in a number is mapped into one it takes ("╋" stays "╋", never "+").
// `keepBlanks`: the blanks stay where they are.
QString NormaliseGridChars(const QString& text, bool keepBlanks = false);
// The whole file, every line followed by CR LF (lines end at CR or CR LF), read
// in the encoding it is in (ReadTextFileLines); empty for a missing file.
// `readable`, when given, is set false when the file is missing, cannot be
// read completely or holds no text; `refusal`, when given, then names the
// file and why (empty for a missing file).
QString ReadGridTextFile(const QString& path, bool* readable = nullptr, QString* refusal = nullptr);

// Helpers shared by the grid's text routines and its control.
namespace gridtext {
// Leading and trailing half-width blanks removed (only those).
using ::qy::TrimBlanks;
// A text is present when it sorts after a single blank.
bool IsPresent(const QString& text);
// "D" and the row number as three digits: D001, D045, D999.
QString DefaultPointId(int row);
// Makes every text array hold at least elements 0..rows.
void EnsureTextArrays(int rows);
// A number pattern with at least `decimals` decimals: the pattern itself when
// it has as many, else its integer part and that many zeros.
QString PatternWithDecimals(const QString& pattern, int decimals);
} // namespace gridtext

} // namespace qy
