#pragma once
// The older angle converter: one value typed, one of six buttons converting it
// between radians, decimal degrees and packed degree numbers.
#include <QString>

namespace qy {

struct OldAngleConversion {
    QString caption; // the input heading while the result is shown
    QString input;   // the input as read: the text of its number
    QString result;
};

// Button 1..6: radians to packed degrees, radians to decimal degrees, decimal
// degrees to packed, decimal degrees to radians, packed to radians, packed to
// decimal degrees. Clears the calculation error state first.
OldAngleConversion ConvertOldAngle(int button, const QString& input);

// The symbol text of the input read as a packed degree number (the note that
// converts on a click); the error state is left as it is.
QString OldSymbolTextToPacked(const QString& input);

// The other clickable note: the input becomes the text of its leading number
// read as a double, and the result that number written with "°", "′", "″"
// (an exponent beyond the double's range leaves the input and gives no result).
OldAngleConversion OldPackedToSymbolText(const QString& input);

} // namespace qy
