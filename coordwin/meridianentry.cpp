#include "coordwin/meridianentry.h"

#include "core/angles.h"
#include "platform/doubles.h"

namespace qy {

TypedMeridian ReadTypedMeridian(const QString& maskedText)
{
    TypedMeridian typed{maskedText, 0};
    double v = 0;
    try {
        v = LeadingNumber(maskedText);
    } catch (const NumberError&) {
        v = 0;
    }
    if (v > 177) {
        typed.text = QStringLiteral("177.0000");
        v = 177;
    } else if (v < -177) {
        typed.text = QStringLiteral("-177.0000");
        v = -177;
    }
    try {
        typed.meridian = DecDmsToDegrees(CalcValue(v)).toDouble();
    } catch (const NumberError&) {
        typed.meridian = 0;
    }
    return typed;
}

QString TypedMeridianHint()
{
    return QStringLiteral("例如：117.4515 代表 117°45′15″");
}

} // namespace qy
