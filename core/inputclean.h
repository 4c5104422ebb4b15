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
// A comma-separated list; items joined by ", ". The comma is always allowed.
// `dropped` as for CleanScientificInput.
QString CleanNumberListInput(const QString& text, const QString& allowed, bool* dropped = nullptr);
// The fixed-decimals mask of the coordinate boxes: the number formatted with
// `pattern`, its decimals beyond the pattern's cut ("12" is "12.000" with
// "-0.000", "12.34567" is "12.345"); "." and "0." give "0.", "-." and "-0."
// give "-0.", one character stays. A text it would have to drop anything else
// from (MaskTakesText, with `integerBudget` as its integer characters) is
// returned as typed, never cut down to another number.
QString MaskNumberInput(const QString& text, const QString& pattern, int integerBudget);
// True when MaskNumberInput with `pattern` only shapes the text: digits (also
// full-width ones), at most one point when the pattern has one ("。", "．" and
// the like count as points) and a minus in front when the pattern begins with
// "-"; the empty text too. A point typed over the mask's own (".000" behind the
// caret: "65..000") is taken as the one point. Anything else is a typo the mask
// would turn into another number, or a number it does not shape, and is not
// taken: a blank anywhere ("656 256.123" would become 656256.123, and "656 "
// is where that typo begins), a letter ("439177O.000" would become 439177.000),
// a second point ("1..5"), a minus the pattern does not take or not in front
// ("-12" in a box without sign would become 12; "--5", "5-3"), a plus, an
// exponent, a comma, an underscore.
// With a budget of integer characters (MaskNumberInput's), a text with more
// integer digits is not taken either: a pasted "38656256.123" in a six-digit box
// would be cut to 386562.123. Zeros in front are no digits of the number:
// "0656256.123" fits a six-digit box. Decimals beyond the pattern's are cut.
bool MaskTakesText(const QString& text, const QString& pattern, int integerCharacters = -1);

} // namespace qy
