#include "core/outputsettings.h"

namespace qy {

QString XFormat, YFormat, HFormat;

void SetOutputFormats()
{
    HighPrecision = -1;
    DecimalPlaces = 8;
    ResultSignificantDigits = 29;
    XFormat = QStringLiteral("0000000.000");
    YFormat = QStringLiteral("00000000.000");
    HFormat = QStringLiteral("###0.000");
    DmsSecondsFormat = QStringLiteral("00.00000");
}

} // namespace qy
