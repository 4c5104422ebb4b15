#pragma once
// Text routines for what users type with a Chinese input method: full-width
// digits, Chinese commas and points, variant signs and brackets are mapped to
// their plain forms. Also the whole-file text reader (lines ending CR or CR
// LF). None of these logs or fails.
#include <QString>
#include <optional>

namespace qy {

// The normalised number text (blanks and thousands separators gone, signs,
// points, "E" and digits plain); "0" for an empty one.
QString NormaliseNumberText(const QString& text);
// Full-width and variant punctuation, brackets, letters, digits and Chinese
// numerals mapped to their plain forms; "" for "".
QString NormaliseFullWidthText(const QString& text);
// The lines of a text file, each followed by CR LF, read in the encoding the
// file is in (ReadTextFileLines, platform/textfile.h); "" when no file is
// there or it cannot be read as text.
QString ReadTextFile(const QString& path);

} // namespace qy
