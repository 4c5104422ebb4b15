#pragma once
// The one reading of what a user types into a box, a grid cell, a list or a
// pasted table, for every window. Each reading returns the value or the reason
// it does not read, from the same parse: nothing is first checked strictly and
// then read leniently, and a text that does not read is never taken as 0 or as
// another number.
//
// A number: blanks around it are ignored (half- and full-width, TAB, CR, LF,
// no-break, thin and the other typographic spaces); full-width digits, points,
// signs and "Ｅ" read as their half-width forms (the Chinese full stop "。" and
// the middle dot as a point, the variant dashes and the minus sign as "-");
// then an optional sign, digits with at most one point (one digit at least)
// and an optional exponent ("E" or "e", a sign, digits). A blank or a comma
// inside (a blank between the sign and the digits too), a letter (O for 0, l
// for 1), a second point, a lone sign or any other character make it no
// number; so does a value beyond the double range (1E309), which is told
// apart. A value below the smallest double reads as 0, as the arithmetic takes
// it. The value is worked out from the digits the scan collects, never by a
// conversion that depends on the process locale.
//
// A pasted table cell reads the same and, besides, with thousands separators in
// groups of three ("1,000", "-12,500.5"), as spreadsheets copy "#,##0"; the
// first group never starts with 0 ("0,500" is a decimal comma, no number).
//
// An angle is read in one of the grids' forms: marked (degrees "°", then
// optionally minutes "′", then optionally seconds "″", each mark at most once
// and in this order; the last mark may be left out), colon-separated
// ("39:59:59.9" or "39:59"), packed degrees ("117.4515857": two digits of
// minutes, two of whole seconds, the rest a fraction of a second; fewer digits
// are padded with zeros) or decimal degrees. Each piece is one number read
// strictly (digits with at most one point), only the last piece may have a
// fraction, and minutes and seconds are below 60 as written (59.99999999999999999
// seconds are below 60, whatever double is nearest). A sign may stand in front,
// right before the first piece.
// Typographic, full-width and written marks read as the marks ("'" and "’" as
// "′", the ASCII and typographic double quotes as "″", "：" as ":", "度", "分"
// and "秒" as "°", "′" and "″": "117度45分14.1234秒"). The letters d, m and s
// (either case) are the marks in a text whose only letters they are, each right
// after a digit or point, with the degrees marked first ("117d45m14.1234s",
// "117d"); elsewhere they are letters ("12m" is no angle). Blanks may stand
// next to a mark, never inside a piece.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/calcvalue.h"

namespace qy {

// Why a text does not read as a number.
enum class TypedFault : unsigned char {
    None,        // it reads
    Empty,       // nothing but blanks
    BlankInside, // blanks between numbers: "656 256.123", "12 8 30.5"
    CommaInside, // a comma inside a number: "1,000" in a box, "1,0"
    NotNumber,   // a letter, a second point, a lone or misplaced sign, any other character
    BeyondRange, // a number beyond the double range: "1E309"
};

// What a number that reads holds, for boxes whose pattern takes less than any number.
struct NumberShape {
    bool negative = false;  // a minus in front
    bool exponent = false;  // an exponent
    int integerDigits = 0;  // digits before the point (or of the whole mantissa)
    int decimals = 0;       // digits after the point
};

class NumberReading {
public:
    TypedFault fault = TypedFault::Empty;
    double value = 0.0; // the number when it reads (the nearest double), else 0
    NumberShape shape;

    bool reads() const { return fault == TypedFault::None; }
    // The number as plain half-width text ("-1.5e3", "0656256.123"): what was
    // read, to be shown or quoted. Empty when it does not read.
    QString plain() const;
    // The number as a 28-digit decimal, digits beyond the 28th decimal rounded
    // half to even; empty when it does not read or lies beyond the decimal's
    // range. Made from the digits of the same scan as `value`.
    std::optional<Decimal> decimal() const;
    // The calculation number read: the decimal where the number lies in the
    // decimal's range and the decimal keeps at least as many significant
    // digits as the double's 15-digit text, else the double `value` (as the
    // core's ToCalcNumber takes a number text in the high-precision setting).
    // Empty when it does not read.
    CalcValue number() const;
    // True when the text read is, character for character, the text of its
    // decimal: plain ASCII digits, "-" for a negative number, no zero in front
    // of a digit or at the end of a fraction, no exponent, nothing around it
    // ("-12.5", "0.25", "30"). A table that writes a number back as its
    // decimal's text need not write such a text.
    bool isDecimalText() const { return reads() && ownText_; }

private:
    friend struct NumberScan;
    friend NumberReading ReadNumber(QStringView typed);
    friend NumberReading ReadTableCell(QStringView typed);
    // The number as a decimal and whether that decimal holds it exactly.
    std::optional<Decimal> decimal(bool& exact) const;

    static constexpr int kBuffer = 64;
    char buffer_[kBuffer]; // the first length_ characters are the plain form
    unsigned char length_ = 0;
    // The digits the scan collected: the first 19 significant ones as an
    // integer, the count of significant digits and the power of ten of the
    // last digit kept (the exponent less the decimals).
    std::uint64_t mantissa_ = 0;
    int significant_ = 0;
    int power_ = 0;
    bool ownText_ = false;
    QString longPlain_; // a plain text longer than the buffer
};

// A box's or a list item's text.
NumberReading ReadNumber(QStringView typed);
// ToCalcNumber of the number read, without reading a text again: in the
// high-precision setting the reading's number(), in the standard setting its
// double. Like ToCalcNumber, a double beyond the decimal's range (or any double
// in the standard setting) lowers the core's trust in its digits
// (MarkDoubleUsed). Empty when the reading is no number.
CalcValue CalcNumberOfReading(const NumberReading& reading);
// A pasted table cell's text (thousands separators in groups of three read).
NumberReading ReadTableCell(QStringView typed);
// True when the text is digits grouped by commas in threes, as "#,##0" writes
// them: a sign, one to three digits not starting with 0, one or more groups
// ",ddd", then optionally a point and digits ("1,000", "-12,500.5").
bool ThousandsGrouped(QStringView t);

// The words that follow a quoted text in a message: "…“5620OO”不是一个数".
QString TypedFaultWords(TypedFault fault);

// A box whose pattern takes less than any number.
// A box that limits its digits or takes whole numbers only takes no exponent:
// its digits are judged as written ("25e-1" is no whole number, "1e10" no
// number of six integer digits).
struct NumberBox {
    bool negative = true;   // takes a minus
    bool exponent = true;   // takes an exponent (never with a digit limit or whole numbers)
    int integerDigits = -1; // takes at most this many digits before the point; -1 any
    int decimals = -1;      // takes at most this many digits after the point; -1 any, 0 whole numbers only
};
// Empty when the reading is a number the box takes; for a number the box does
// not take, the words saying what the box takes ("不能为负数", "不能写成指数形式",
// "整数部分最多 6 位", "不能有小数", "小数部分最多 3 位"); for a text that is no
// number, TypedFaultWords. Zeros in front of the integer digits are no digits
// of the number: "0656256.123" has six ("00.5" one, the zero before the point).
QString NumberBoxRefusal(const NumberReading& reading, const NumberBox& box);

// A refusal naming a box, a cell or an item: name + “text” + words
// ("左侧坐标点01 北X“439177O.000”不是一个数"), or name + words when the text is
// nothing but blanks ("N没有输入数值").
QString BoxRefusal(const QString& name, QStringView text, const QString& words);

// The items of a typed list, split at every comma (half- or full-width), as
// typed (not trimmed). "" gives one empty item.
QStringList SplitListItems(QStringView text);
// The cells of one pasted table line, split at TABs only, as typed.
QStringList SplitTableCells(QStringView line);

// Why a text does not read as an angle.
enum class AngleFault : unsigned char {
    None,
    Empty,           // nothing but blanks
    NotAngle,        // a character no angle holds, or no digit
    MarkOrder,       // a mark twice, out of order, or minutes and seconds without the marks before them
    PieceNotNumber,  // a piece that is no number: "14.1.2″", a blank inside a piece
    PieceOver60,     // minutes or seconds of 60 or more after a larger unit
    FractionNotLast, // a fraction in a piece that another piece follows
    BeyondRange,     // a number beyond the double range
};

enum class AngleNotation : unsigned char { Marked = 1, Colon = 2, Packed = 3, Decimal = 4 };

struct AngleReading {
    AngleFault fault = AngleFault::Empty;
    AngleNotation notation = AngleNotation::Decimal; // the notation the text was read in
    bool negative = false;
    // The pieces as written, without the sign: for decimal degrees `degrees` holds
    // the whole value and the others 0; a piece left out is 0.
    double degrees = 0.0, minutes = 0.0, seconds = 0.0;
    // The last piece written, which alone may carry a fraction: its unit (0
    // degrees, 1 minutes, 2 seconds; a packed or decimal number is degrees)
    // and the decimals written in it (of a packed number, every digit after
    // its point; of a decimal number with an exponent, none).
    int lastUnit = 0;
    int decimals = 0;

    bool reads() const { return fault == AngleFault::None; }
    // Signed decimal degrees of the pieces; 0 when it does not read.
    double value() const;
};

// Reads a text as an angle: marked when it holds a degree, minute or second
// mark, colon-separated when it holds a colon, else as a plain number in
// `plain` (Packed or Decimal).
AngleReading ReadAngle(QStringView typed, AngleNotation plain);
// True when the text holds a degree, minute or second mark or a colon, so that
// ReadAngle reads it as a marked or colon-separated angle and never as a plain
// number.
bool HoldsAngleMarks(QStringView typed);
// True when the text's last character (blanks aside) is a degree, minute or
// second mark as ReadAngle reads it: "45°", "45度30分", "45d30m", not "45°3".
bool EndsWithAngleMark(QStringView typed);
// The signed packed degree number (ddd.mmss…: two digits of minutes, two of
// whole seconds, the rest a fraction of a second) of an angle that reads,
// worked out in decimals from the pieces so that none of their digits is lost:
// 117°45′14.1234″ gives 117.45141234. A fraction of a degree or of a minute
// becomes minutes and seconds (117.5° gives 117.30). 0 when it does not read.
double PackedDegrees(const AngleReading& angle);
// The words that follow a quoted text in a message: "…“117°4514″”的分或秒不小于 60".
QString AngleFaultWords(AngleFault fault);

} // namespace qy
