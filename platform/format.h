#pragma once
// Pattern formatting of numbers with "0", "#" and one "." (such as "0000000.000",
// "###0.000", "00.00000"): rounds half away from zero on the decimal value; a
// double is seen through its 15-digit text.
#include <QString>
#include <QStringView>

#include "platform/calcvalue.h"

namespace qy {

QString FormatNumber(const CalcValue& value, QStringView pattern);
QString FormatNumber(double value, QStringView pattern);
// FormatNumber(value, pattern) appended to `out`.
void AppendFormattedNumber(QString& out, double value, QStringView pattern);
// LeadingNumber(FormatNumber(value, pattern)): the value as the pattern shows it.
double FormattedNumberValue(double value, QStringView pattern);

} // namespace qy
