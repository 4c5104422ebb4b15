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

// How the texts of each point read (elements 1..GridRowCount, set by
// GridTextToNumbers), and the grid row each came from (0 when not known).
struct GridPointReading {
    GridRowReading cells;
    int gridRow = 0;
};
extern std::vector<GridPointReading> GridNumReadings;

// Keeps the rows with both coordinates, the rows holding a coordinate or a
// height that does not read (cellreading.h), and the rows holding a point
// without both coordinates (only X, only Y, only a height: the empty ones are
// Missing, MarkMissingCoordinates); passes over the rows without a coordinate
// or a height. Gives each row kept an ID, rewrites the texts that read in
// `form`, fills the numeric arrays and GridNumReadings. A text that does not
// read, or a missing one, stays as it is, with the number 0: its row must be
// left out of a computation (GridNumReadings says which). Always returns an
// empty text.
QString GridTextToNumbers(short form);

// The reading a grid made of the texts it put into the text arrays at an
// index, which the next GridTextToNumbers takes instead of reading them again
// when they still stand there unchanged and are read as the same kind; it
// forgets them afterwards. `type` is the grid's data type 0..4. The reading
// itself is the one of grid row `gridRow`, kept beside (KeepRowReadings). When
// the texts are those a tidy wrote from the reading (`tidied`), the values
// they hold come along, and a GridTextToNumbers in the same form writes
// nothing again.
struct KeptRowReading {
    QString xText, yText, hText;
    double xValue = 0, yValue = 0, hValue = 0;
    int gridRow = 0;
    short type = 0;
    bool tidied = false;
};
// `kept` by index in the text arrays; `readings` by grid row (ReadGridRows),
// taken over, not copied.
void KeepRowReadings(std::vector<KeptRowReading> kept, std::vector<GridRowReading> readings);
void ForgetRowReadings();
// Empty vectors holding the memory of the readings kept last, which are
// forgotten: a click reads and keeps its rows in them rather than in memory
// fresh from the system, which costs more than the reading (999 rows take
// some 220 KB).
std::vector<KeptRowReading> SpareKeptRows();
std::vector<GridRowReading> SpareGridReadings();

// Rewrites the text arrays (not the headers) from the numeric arrays in `form`.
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
QString NormaliseGridChars(const QString& text);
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
