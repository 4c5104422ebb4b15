#pragma once
// Canonical forms of sheet codes as people type or paste them.
#include <QString>

namespace qy {

// A full sheet code: blanks (also the ideographic space) removed, upper case,
// the full-width, dash and bracket variants made "-", "[", "]", "(", ")" and the
// full-width letters and digits ASCII; then only 0-9, A-Z, "-", "(", ")", "[",
// "]" are kept ("ｊ－５０＿５（ｂ）" gives "J-50-5(B)").
QString NormaliseSheetCodeText(const QString& text);

// A 1:1,000,000 identifier: band letter A..V, "S" in front south of the equator
// (a second band letter marks a southern identifier whatever the first is), then
// the column with the digits given held to 1..60 ("j5" gives "J5", "sj075"
// "SJ07", "J5X" "J5", "J75" "J60"); the empty text when it begins otherwise.
QString NormaliseSheetIdText(const QString& text);

} // namespace qy
