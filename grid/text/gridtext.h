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

// Keeps the rows with both coordinates, gives each an ID, rewrites the texts in
// `form` and fills the numeric arrays. Always returns an empty text.
QString GridTextToNumbers(short form);
// Rewrites the text arrays (not the headers) from the numeric arrays in `form`.
QString NumbersToGridText(short form);
QString ConvertAngleText(const QString& text, short sourceForm, short targetForm);
// ConvertAngleText from `form` to `form` for the tidy of a grid: the texts it
// writes are kept, with their degrees, for the next GridTextToNumbers, which
// then does not read them again (and forgets them).
QString TidyAngleText(const QString& text, short form);
// The height text in the height pattern for the tidy of a grid, kept the same way.
QString TidyHeightText(const QString& text);
// Forgets the kept texts, making room for `room` new ones.
void ForgetTidiedAngles(int room = 0);
QString FormatAngleValue(double degrees, short form);
void SetGridFormats();
// Blanks (half- and full-width) removed; typographic and full-width marks made ASCII.
QString NormaliseGridChars(const QString& text);
// The whole file, every line followed by CR LF (lines end at CR or CR LF); empty
// for a missing file. `readable`, when given, is set false when the file is
// missing or cannot be read completely.
QString ReadGridTextFile(const QString& path, bool* readable = nullptr);
double SafeVal(QStringView text);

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
} // namespace gridtext

} // namespace qy
