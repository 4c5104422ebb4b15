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
// The text as a decimal; decimal 0 when it is no number.
CalcValue ToDecimalOrZero(const QString& text);
// Each item of a comma-separated list rewritten as a decimal, joined by ", ".
QString NormaliseNumberList(const QString& text);

} // namespace qy
