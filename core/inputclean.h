#pragma once
// Cleaners for numbers as they are typed: a text box's change handler passes its
// whole text and puts the result back. Forms that are still being typed ("-",
// "0.", "-0.00") come back as typed; other texts are rewritten in the number's
// plain form. The cleaners know nothing of the caret; the window moves it.
// Every failure inside gives the empty text, silently.
#include <QString>

#include "platform/calcvalue.h"

namespace qy {

// A number over the allowed characters (such as "-0.123456789").
QString CleanNumberInput(const QString& text, const QString& allowed);
// As CleanNumberInput, admitting an exponent when `allowed` holds "E"; rewritten
// through the double type. `dropped` (when given) tells whether a character of
// the text was left out (not allowed, or a second point or misplaced minus), as
// against blanks removed and characters mapped to their plain forms.
QString CleanScientificInput(const QString& text, const QString& allowed, bool* dropped = nullptr);
// A degree-minute-second text over "-0.123456789°′″".
QString CleanDmsInput(const QString& text);
// A comma-separated list; items joined by ", ". The comma is always allowed.
// `dropped` as for CleanScientificInput.
QString CleanNumberListInput(const QString& text, const QString& allowed, bool* dropped = nullptr);
// The fixed-decimals mask of the coordinate boxes: at most `integerBudget`
// characters before the point, as many decimals as `pattern` has, formatted with it.
QString MaskNumberInput(const QString& text, const QString& pattern, int integerBudget);
// True when MaskNumberInput with `pattern` would only shape the text, not read a
// typo as another number: after the mask's mappings (variant signs and points,
// full-width digits, "--" and "..") it is digits with at most one point (when
// the pattern has one) and at most one minus, in front (when the pattern begins
// with "-"); the empty text too. A blank, a letter, any other sign, a second
// point or a minus the pattern does not take make it false: "656 256.123" would
// be masked to 656256.123 or, typed, to 656.256. A blank at either end counts
// too: "656 " is where such a typo begins, and masking it would put the caret
// behind the point.
// With a budget of integer characters (MaskNumberInput's), a text with more
// integer digits is not taken either: a pasted "38656256.123" in a six-digit box
// would be cut to 386562.123. Decimals beyond the pattern's are still cut.
bool MaskTakesText(const QString& text, const QString& pattern, int integerCharacters = -1);
// The text as a decimal; decimal 0 when it is no number.
CalcValue ToDecimalOrZero(const QString& text);
// Each item of a comma-separated list rewritten as a decimal, joined by ", ".
QString NormaliseNumberList(const QString& text);

} // namespace qy
