#pragma once
// The older angle converter: one value typed, one of six buttons converting it
// between radians, decimal degrees and packed degree numbers.
#include <QString>

#include "core/angletext.h"

namespace qy {

struct OldAngleConversion {
    QString caption; // the input heading while the result is shown
    QString input;   // the input box's text afterwards: the text of the number read, or as typed when refused
    QString result;  // empty when refused
    QString refusal; // the message when the input does not read; empty otherwise
};

// The input box's name in a refusal.
extern const QString OldAngleInputName;

// The reading of the input for button 1..6: a number (radians or decimal
// degrees) for buttons 1 to 4, a packed degree number for 5 and 6.
AngleBoxReading ReadOldAngleInput(int button, const QString& input);

// Button 1..6: radians to packed degrees, radians to decimal degrees, decimal
// degrees to packed, decimal degrees to radians, packed to radians, packed to
// decimal degrees. Clears the calculation error state first. An input that
// does not read is refused by name and kept as typed.
OldAngleConversion ConvertOldAngle(int button, const QString& input);

// The note that converts on a click: the input read as an angle text (marked,
// or a packed degree number) and written as a packed degree number; the input
// stays as typed.
OldAngleConversion OldSymbolTextToPacked(const QString& input);

// The other clickable note: the input read as a packed degree number becomes
// the text of that number, and the result the number written with "°", "′", "″".
OldAngleConversion OldPackedToSymbolText(const QString& input);

} // namespace qy
