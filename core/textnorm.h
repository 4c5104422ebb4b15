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
// ReadNumber (core/typedreading.h) for callers that only need the number:
// its plain text or its double, empty where the text does not read. Prefer
// ReadNumber, which also says why a text does not read.
std::optional<QString> OneNumberText(const QString& text);
std::optional<double> OneNumber(const QString& text);
// Full-width and variant punctuation, brackets, letters, digits and Chinese
// numerals mapped to their plain forms; "" for "".
QString NormaliseFullWidthText(const QString& text);
// The lines of a text file, each followed by CR LF; "" when no file is there.
QString ReadTextFile(const QString& path);

} // namespace qy
