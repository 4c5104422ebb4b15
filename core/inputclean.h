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
// The fixed-decimals mask of the coordinate boxes. Its one property: the
// result is the text as typed, or the text followed by the point and zeros
// that pad it to the pattern's decimals ("12" is "12.000" with "-0.000",
// "0439180" is "0439180.000", "12.3" is "12.300"), so that it reads as the
// same number. Nothing typed is changed, moved or dropped: zeros in front
// stay, decimals beyond the pattern's stay ("12.3456"), a full-width number is
// padded with full-width characters. Only a text that holds a digit and more
// than one character is padded ("5", "-", "-.", "." stay); a text the mask
// does not take (MaskTakesText, with `integerBudget` as its integer digits)
// is returned as typed, for the computation to name.
QString MaskNumberInput(const QString& text, const QString& pattern, int integerBudget);
// A masked box's text: what it shows, of which the first `typed` characters
// are what the user's keys made and the rest is the mask's padding, and the
// caret. A text set whole (a paste over everything, a write by code) is all typed.
struct MaskedBoxText {
    QString shown;
    qsizetype typed = 0;
    qsizetype caret = 0;
};
// The box after one edit turned what it showed (`before`) into `edited`, with
// the caret at `caret` behind the edit; `shown` is always
// MaskNumberInput(typed part). The padding is never text the user typed:
// an edit that only deletes padding (Delete in front of it, Backspace in it)
// leaves the box as it was, the caret moved; an edit whose deletion reaches
// from the typed part into the padding takes the padding with it; a character
// typed inside the padding makes the padding in front of it typed text and
// lets the mask pad anew behind it. So the padding's point and zeros never
// become digits of the number: "760", Delete is still 760, "2393", Delete,
// ".786" is 2393.786. The edit is found from the texts and the caret; an
// edit that cannot be (no text behind the caret in common) counts as the
// whole text typed.
MaskedBoxText MaskNumberEdit(const MaskedBoxText& before, const QString& edited, qsizetype caret,
                             const QString& pattern, int integerBudget);
// True when the text is one the mask pads: digits (also full-width ones), at
// most one point when the pattern has one ("。", "．" and the like count as
// points) and a minus in front when the pattern begins with "-"; the empty
// text too. Anything else is a typo or a number the box does not take, and is
// left as typed: a blank anywhere ("656 256.123", and "656 " where that typo
// begins), a letter ("439177O.000"), a second point ("439..000", "1..5"), a
// minus the pattern does not take or not in front ("-12" in a box without
// sign; "--5", "5-3"), a plus, an exponent, a comma, an underscore.
// With a budget of integer digits, a text with more is not taken either (a
// pasted "38656256.123" in a six-digit box). Zeros in front are no digits of
// the number: "0656256.123" fits a six-digit box.
bool MaskTakesText(const QString& text, const QString& pattern, int integerCharacters = -1);

} // namespace qy
