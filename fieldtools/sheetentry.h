#pragma once
// Entry rules of the sheet numbering window: the row letter of a typed code
// and what it allows, the filters of the code fields and of the six position
// boxes (degrees, minutes, seconds of latitude and longitude), the packed
// degrees read from those boxes and the degree-minute-second texts written
// back into them.
#include <QString>

#include "platform/calcvalue.h"

namespace qy {

// The row letter of a typed code as every rule compares it: trimmed, upper case.
QString RowLetterText(const QString& comboText);
// Place 1..22 of the (trimmed, upper-cased) letter in "A" ... "V"; 1 for any other text.
int RowLetterIndex(const QString& text);
// Columns of 1:1,000,000 sheets in the band of a row letter and their span in
// degrees: 60 of 6 up to "O" (the blank entry included), 30 of 12 from "P" to
// "S", 15 of 24 from "T" to "W", none beyond.
int RowLetterColumnLimit(const QString& letter);
int RowLetterSpan(const QString& letter);

// A code field as it is typed: only digits kept; a number above `limit`
// becomes the limit.
QString FilterCodeFieldText(const QString& text, int limit);
// A code field completed: its whole number held to 1..limit and written with
// `pattern` ("00", "000" or "0000").
QString CompletedCodeFieldText(const QString& text, int limit, const QString& pattern);

enum class PositionPart { LatitudeDegrees, LongitudeDegrees, Minutes, Seconds };
// A position box as it is typed: degrees whole and held to -87..87 (latitude)
// or -179..179 (longitude), "-" and "-0" left as typed; minutes whole and held
// to 0..59; seconds held to 0..59.99, keeping a typed "." or ".0" at the end.
// An empty text and a single blank stay as they are.
QString FilterPositionText(PositionPart part, const QString& text);

// Packed degrees (39.5845 for 39 deg 58 min 45 sec) from the texts of the three
// boxes of one coordinate, rounded to 6 decimals: the degrees text itself
// ("-0" keeps the sign south of the equator or west of Greenwich), then the
// minutes in two digits and the seconds times 100 in four. False when the
// texts give no number.
bool PackedFromPositionTexts(const QString& degrees, const QString& minutes, const QString& seconds,
                             CalcValue& packed);

// The degree, minute and second parts of a degree-minute-second text, cut at
// its marks after trimming ("-37°00′00.00″" gives "-37", "00", "00.00").
struct DmsTextParts {
    QString degrees, minutes, seconds;
};
DmsTextParts SplitDmsText(const QString& text);

// Decimal degrees as a degree-minute-second text with the seconds in two
// decimals ("36°00′00.00″"); `roundPacked` first rounds the packed degrees to 6
// decimals, as a typed code's centre is written.
QString SheetDmsText(double degrees, bool roundPacked = false);

// Switches the seconds pattern of degree-minute-second texts to "00.00" for its
// lifetime and puts the previous pattern back on every path.
class ScopedSheetSecondsFormat {
public:
    ScopedSheetSecondsFormat();
    ~ScopedSheetSecondsFormat();
    ScopedSheetSecondsFormat(const ScopedSheetSecondsFormat&) = delete;
    ScopedSheetSecondsFormat& operator=(const ScopedSheetSecondsFormat&) = delete;

private:
    QString saved_;
};

} // namespace qy
