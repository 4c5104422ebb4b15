#pragma once
// Text routines for what users type with a Chinese input method: full-width
// digits, Chinese commas and points, variant signs and brackets are mapped to
// their plain forms. Also the whole-file text reader (GBK, lines ending CR or
// CR LF). None of these logs or fails.
#include <QString>
#include <optional>

namespace qy {

// The double text form of the leading number of the normalised text; "0" for an
// empty or unreadable one.
QString NumberTextValue(const QString& text);
// The normalised number text (blanks and thousands separators gone, signs,
// points, "E" and digits plain); "0" for an empty one.
QString NormaliseNumberText(const QString& text);
// The one number that a box or a cell holds, as its plain text: full-width and
// variant digits, points and signs made plain (as NormaliseNumberText maps
// them), blanks around the number allowed, then the strict reading (sign,
// digits, one point, exponent). Empty when the text is empty or does not read
// as one number: a blank or a separator inside it ("656 256.123"), a letter
// ("5620OO"), a second point or any other sign. A text that reads so is never
// taken as another number, and one that does not is never taken as 0.
std::optional<QString> OneNumberText(const QString& text);
// The double of OneNumberText; empty where it is empty.
std::optional<double> OneNumber(const QString& text);
// Full-width and variant punctuation, brackets, letters, digits and Chinese
// numerals mapped to their plain forms; "" for "".
QString NormaliseFullWidthText(const QString& text);
// The lines of a text file, each followed by CR LF; "" when no file is there.
QString ReadTextFile(const QString& path);

} // namespace qy
