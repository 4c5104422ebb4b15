#pragma once
// The calculator's keypad: 60 keys in six rows of ten. Each key inserts a piece
// of expression text at the caret that the expression box saved when it last
// lost the focus (replacing the selection saved then), moves that caret to a
// useful place inside what it inserted and explains the element in the status
// box. Key 50 ("F-E") rewrites the shown result in scientific notation instead,
// and key 60 inserts a random decimal fraction.
#include <QString>

namespace qy {

constexpr int KeypadKeyCount = 60;
constexpr int KeypadFEKey = 50;
constexpr int KeypadRandomKey = 60;

struct KeypadKey {
    QString caption;
    QString inserted; // empty for F-E and the random key (computed when pressed)
    int caretAdvance; // how far the caret moves from the start of the inserted text
    int hint;         // number of the status hint (1..43)
};

// Key 1..60; row (index - 1) / 10 from the top, column (index - 1) % 10 from the left.
const KeypadKey& KeypadKeyAt(int index);
// Status hint 1..43 (lines joined by CR LF).
QString KeypadHint(int number);

// Puts `inserted` into `text` at `selStart`, replacing `selLength` characters
// (a start beyond the end inserts at the end); the selection becomes empty and
// the caret moves `advance` characters from the start of the insertion.
void KeypadInsert(QString& text, int& selStart, int& selLength, const QString& inserted, int advance);

// The random key's text: "0." followed by about twenty digits, built from three
// draws in [0, 1) kept to seven significant digits.
QString RandomFractionText();

} // namespace qy
