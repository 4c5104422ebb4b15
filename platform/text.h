#pragma once
// Small text services shared by every layer.
#include <QString>

namespace qy {

// Trims leading and trailing blanks (the space character only; tabs and other
// white space stay), like the original platform's Trim.
QString TrimBlanks(const QString& text);

} // namespace qy
