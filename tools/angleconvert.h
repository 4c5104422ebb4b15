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
// ConvertAngle is the change handling of the box the user is typing in (the
// active box): it cleans that box's text and works out every other box. When
// the cleaned text differs from what was typed, a window writes it back into
// the active box, which runs the change handling once more; that second round
// gives the same texts and writes nothing.
#include <QString>
#include <array>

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

// The characters each number box keeps (the symbol box has its own cleaner).
QString AngleBoxCharacters(int box);

// The seven texts after the active box's text changed to what `texts` holds
// for it. Texts that are still being typed (empty, "-", "-.", "-0" with zero
// minutes and seconds, a symbol text not ending in a symbol) and any failure
// empty the six other boxes.
AngleTexts ConvertAngle(int activeBox, const AngleTexts& texts);

// The symbol that F5, F6 and F7 append to the symbol box ("°", "′", "″"); an
// empty text for other keys (Qt key codes).
QString SymbolOfKey(int qtKey);

} // namespace qy
