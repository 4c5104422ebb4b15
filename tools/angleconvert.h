#pragma once
// The universal angle converter: one angle in seven boxes, whatever is typed into
// one box converted at once into all the others, in 28-digit decimals.
//
//   1 whole degrees, 6 minutes, 7 seconds   degree-minute-second in three boxes
//   2 packed degree number                  ("117.4515857" is 117°45′15.857″)
//   3 symbol text                           ("45°52′56.6879″")
//   4 decimal degrees
//   5 radians
//
// ConvertAngleBox is the change handling of the box the user is typing in (the
// active box): it reads each box it needs once with the one reader of typed
// text and works out the boxes of the other notations. The active box keeps
// its text exactly as typed, whatever it holds; while one of the three boxes
// of degrees, minutes and seconds is active, all three keep what was typed in
// them (an empty one shows 0). A number beyond a box's range (minutes or
// seconds of 60 or more) is never held to it: like a text that does not
// read, it is named and nothing converts.
#include <QString>
#include <array>

#include "core/angletext.h"

namespace qy {

enum AngleBox {
    AngleDegreesBox = 1, // TextDu: whole degrees, signed
    AnglePackedBox = 2,  // Text2
    AngleSymbolBox = 3,  // Text3
    AngleDecimalBox = 4, // Text4: decimal degrees
    AngleRadianBox = 5,  // Text5
    AngleMinutesBox = 6, // TextFen
    AngleSecondsBox = 7, // TextMiao
};

// The texts of the seven boxes by box number (element 0 unused).
using AngleTexts = std::array<QString, 8>;

// Decimal places of the packed value written into the symbol box.
constexpr int AnglePackedDecimals = 8;

// The reading of a box's text (core/angletext.h): whole degrees, signed
// (box 1), whole minutes (6) and seconds (7) without a sign and below 60
// (ReadMinutesOrSecondsBox), a packed degree
// number (2), an angle text with marks (3), decimal degrees and radians (4, 5);
// no box takes an exponent.
AngleBoxReading ReadAngleBox(int box, QStringView text);
// The box's name in a message ("度分秒①的分", "百分度型").
QString AngleBoxName(int box);

struct AngleConversion {
    AngleTexts texts;
    // Empty, or the message on a box whose text does not read: its name, the
    // text as typed and why ("度分秒②“45.7”的分或秒不小于 60").
    QString note;
};

// The seven texts after the active box's text changed to what `texts` holds
// for it. Texts that are still being typed (empty, a sign or a point alone,
// the beginning of a number the box takes, "-0" with zero minutes and seconds,
// a symbol text not ending in a mark) empty the boxes of the other notations.
// A box that does not read keeps its text as typed, the boxes of the other
// notations are emptied, and the note names it; so does a failure of the
// conversion.
AngleConversion ConvertAngleBox(int activeBox, const AngleTexts& texts);
// The texts alone.
AngleTexts ConvertAngle(int activeBox, const AngleTexts& texts);

// The symbol that F5, F6 and F7 append to the symbol box ("°", "′", "″"); an
// empty text for other keys (Qt key codes).
QString SymbolOfKey(int qtKey);

} // namespace qy
