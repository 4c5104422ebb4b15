#pragma once
// Calculation numbers: the decimal-or-double decision, their text forms and the
// routines that read and cut number texts.
#include <optional>
#include <vector>

#include "platform/calcvalue.h"

namespace qy {

// The trimmed text of a value (blanks U+0020 only), as every routine reads it.
QString ValueText(const CalcValue& value);
// True when the value's upper-cased text contains "E".
bool ShowsExponent(const CalcValue& value);
// The decimal reading of a value: a text strictly (throws InvalidText when it is
// not wholly a number), a double through its 15-digit text, an integer exactly,
// the empty value as 0. Throws NumberError beyond the decimal's range.
Decimal DecimalReading(const CalcValue& value);
// The decimal of a routine's numeric argument: a text is read strictly (so a
// degree-minute-second text is no number here), anything else by its value.
inline Decimal ArgumentDecimal(const CalcValue& value)
{
    return value.isText() ? Decimal::fromText(ValueText(value)) : value.toDecimal();
}
// The double reading of a value: the leading number of its text (throws
// Overflow only when the exponent overflows).
double DoubleReading(const CalcValue& value);

CalcValue ToCalcNumber(const CalcValue& value);
// True when ToCalcNumber gives the value itself, reading nothing and marking
// nothing: a decimal below the top of the range in the high-precision setting.
bool ToCalcNumberKeeps(const CalcValue& value);
// ToCalcNumber of the value's own text (ValueText), as a table that stores a
// number as its text reads it back. A decimal that ToCalcNumber keeps comes back
// without reading any text: its text is exact and plain, and reads as the same
// decimal without the trailing zeros of its fraction, which the text leaves out.
CalcValue ToCalcNumberOfText(const CalcValue& value);
// True when the decimal's fraction ends in zeros, which its text leaves out: for
// a decimal that ToCalcNumber keeps, the only case where ToCalcNumberOfText
// gives another decimal (fewer places) than the one given.
bool TextDropsTrailingZeros(const Decimal& d);
// True when `text` is its own value in the high-precision setting: ToCalcNumber
// reads it as an exact decimal and ValueText writes that decimal back as `text`.
// So it is for a plain decimal literal of at most 28 digits ("-12.5", "0.25",
// "30") with no sign but "-", no leading zero before a digit, no trailing zero
// in a fraction, and no "-0"; the evaluator then need not read and write it.
bool IsOwnDecimalText(QStringView text);
// The decimal such a text stands for, read in the scan that checks its form;
// empty for any other text or setting.
std::optional<Decimal> OwnDecimalReading(QStringView text);
// ToCalcNumber's reading of a plain number text (a sign, at most 28 digits with
// at most one point) in the high-precision setting, read from a view: the exact
// decimal. Empty for any other text or setting; ToCalcNumber reads those.
std::optional<Decimal> PlainDecimalReading(QStringView text);
// ToCalcNumber that also tells whether its result is the decimal reading of the
// argument itself (DecimalReading(value) would give the same decimal), so that
// a caller that needs both reads the text once.
CalcValue ToCalcNumber(const CalcValue& value, bool& isDecimalReading);
// The digits a value carries once it has come through a double: a decimal
// rounded to the double's 15 significant digits (the decimal of the nearest
// double's 15-digit text); any other value as it is.
CalcValue DigitsADoubleCarries(const CalcValue& value);
// The decimal place of a non-zero decimal's 15th significant digit: 5 for
// 8726646259.97164788, 17 for 0.0012345, negative from 1E15 on.
int FifteenthDigitPlace(const Decimal& d);
int CountSignificantDigits(const CalcValue& value);
int CountDigits(const CalcValue& value);
QString TruncateSignificant(const CalcValue& value, short digits);
int CountMinusSigns(const CalcValue& value);
int CountPoints(const CalcValue& value);
int ExponentPosition(const CalcValue& value);
QString IntegerPartText(const CalcValue& value);
QString FractionPartText(const CalcValue& value);
QString UnsignedNumberText(const CalcValue& value);
double AddDoublesExact(double a, double b);

// A comma-separated list box's text into one of the engine's arrays (1-based,
// index 0 unused): the text trimmed of blanks and ended with ",", every piece
// before the last comma one element (ToCalcNumber, so blanks before an item are
// allowed and an empty item is 0). An empty text gives one element 0.
void LoadArrayFromList(const QString& listText, std::vector<CalcValue>& array, int& count, QString& text);

} // namespace qy
