#pragma once
// Entry rules of the sheet numbering window: the row letter of a typed code
// and what it allows, the filter of the code fields, the readings of the six
// position boxes (degrees, minutes, seconds of latitude and longitude), the packed
// degrees read from those boxes and the degree-minute-second texts written
// back into them.
#include <QString>
#include <optional>

#include "core/typedreading.h"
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

// Why the text of the hemisphere combo does not read: it takes a blank (north
// of the equator), "N" or "S" (south), either case. Empty when it reads.
QString HemisphereRefusal(const QString& comboText);
// True for "S" (either case), the southern hemisphere.
bool SouthernHemisphere(const QString& comboText);
// Why the text of the row letter combo does not read: it takes a blank (no
// code) or one letter "A" ... "V", either case. Empty when it reads.
QString RowLetterRefusal(const QString& comboText);

// A code field (the column of the 1:1,000,000 sheet, the row or the column of
// the sheet within it) read with ReadNumber: empty, or a whole number that is
// not negative. `refusal` holds the words that follow the quoted text
// ("不是一个数", "不能为负数", "不能有小数", "不能写成指数形式", also for a
// number beyond the range written with an exponent) when it does not read.
struct CodeFieldReading {
    bool empty = true;
    double number = 0;
    QString refusal;
};
CodeFieldReading ReadCodeField(const QString& text);

// What a code field of `length` characters keeps of an edit that leaves
// `text` in it, `shown` being its text before: the text without the blanks at
// its ends (line ends and full-width blanks too), so that a paste of "50 ",
// " 50" or "50⏎" (a spreadsheet's one-cell copy) is 50. No value, and the edit
// is refused, when a blank stays inside: a blank is never part of a code
// number, and one kept would take the place of the digit after it ("5",
// blank, "0" would stay "5 "). Nor when the edit lengthens the text beyond
// `length` characters, zeros in front aside: "０５０" typed into a box of two
// is "050" (50), never "05" with the last key lost; "123" is refused.
std::optional<QString> CodeFieldEdit(const QString& text, const QString& shown, int length);
// A code field as it is typed: full-width digits made half-width, nothing
// else changed. A number beyond the box's limit is kept as typed (never made
// the limit), and any other text too: the conversion names both.
QString FilterCodeFieldText(const QString& text);
// The words for a code field whose whole number lies outside 1..limit
// ("应在 1 到 60 之间"); empty when it lies within, or the field is empty or
// does not read (ReadCodeField names that).
QString CodeFieldRangeRefusal(const CodeFieldReading& reading, int limit);
// A code field completed: a whole number within 1..limit written with
// `pattern` ("00", "000" or "0000"); any other text stays as typed.
QString CompletedCodeFieldText(const QString& text, int limit, const QString& pattern);

// The whole refusal of a typed code at a conversion, naming the combo or box
// ("经度的数字编码“5O”不是一个数，请修改后再转换。", "经度的数字编码“61”应在 1 到 60
// 之间，请修改后再转换。"); empty when the code reads or when no code is typed
// (no row letter and the three code boxes empty). A typed code needs a row
// letter and the column of its 1:1,000,000 sheet (at most the letter's column
// limit); the row and column boxes may be empty (the first row and column),
// and hold at most `rows` and `cols`.
QString TypedCodeRefusal(const QString& hemisphere, const QString& letter, const QString& column,
                         const QString& row, const QString& col, int rows, int cols);

enum class PositionPart { LatitudeDegrees, LongitudeDegrees, Minutes, Seconds };
// A position box keeps its text exactly as typed (no filter holds a number to
// the box's range or cuts it to a whole number: "39.5", "-5" and "200" stay);
// the conversion reads it and names what the box does not take.

// A position box read by the conversion with ReadNumber: the number, or the
// words that follow the quoted text when the box does not take it ("不是一个数",
// "不能有小数", "应在 -87 到 87 之间", "不能为负数", "应小于 60"; for an empty
// degree box "没有输入数值"). An empty minutes or seconds box reads as 0
// ("39", "", "" is 39°00′00″). "-" and "-0" in a degree box read as 0 south of
// the equator or west of Greenwich.
struct PositionReading {
    double value = 0;
    bool negativeZero = false; // "-" or "-0" in a degree box
    TypedFault fault = TypedFault::None;
    QString refusal;
    // The shortest text of the number ("-0" for a negative zero).
    QString text() const;
};
PositionReading ReadPositionBox(PositionPart part, const QString& typed);
// The refusal of a position box in a message ("纬度的分“3O”不是一个数，请修改后再
// 转换。"), `where` naming the box; empty when it reads.
QString PositionRefusal(const QString& where, const QString& typed, const PositionReading& reading);

// Packed degrees (39.5845 for 39 deg 58 min 45 sec) from one coordinate's
// boxes as read, rounded to 6 decimals: the degrees (a negative zero keeps the
// sign south of the equator or west of Greenwich), then the minutes in two
// digits and the seconds times 100 in four. False when they give no number.
bool PackedFromPosition(const PositionReading& degrees, const PositionReading& minutes,
                        const PositionReading& seconds, CalcValue& packed);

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
