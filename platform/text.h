#pragma once
// Small text services shared by every layer.
#include <QString>

namespace qy {

// Trims leading and trailing blanks (the space character only; tabs and other
// white space stay), like the original platform's Trim.
QString TrimBlanks(const QString& text);
// The same, as a view of `text`: nothing is copied.
QStringView TrimBlanksView(QStringView text);

// 1-based position of the first `c` at or after 1-based `from`, like InStr; 0 when
// none (also when `from` lies past the end; a `from` below 1 counts as 1).
int PositionOf(const QString& text, QChar c, int from = 1);
// 1-based position of the first `what`; 0 when none.
int PositionOf(const QString& text, const QString& what);

// Every line of `text` followed by CR LF: a line ends at CR or at CR LF (a lone
// LF stays inside its line), and a last line without an ending gets one.
QString LinesEndingCrLf(const QString& text);

} // namespace qy
