#include "tools/oldangleconvert.h"

#include "core/angles.h"
#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "platform/doubles.h"
#include "platform/numbererror.h"

namespace qy {

namespace {

// 180/pi and pi/180 as 28-digit decimals.
const CalcValue& DegreesPerRadian()
{
    static const CalcValue v(Decimal::fromText(u"57.295779513082320876798154814"));
    return v;
}

const CalcValue& RadiansPerDegree()
{
    static const CalcValue v(Decimal::fromText(u"0.0174532925199432957692369077"));
    return v;
}

} // namespace

OldAngleConversion ConvertOldAngle(int button, const QString& input)
{
    ResetCalcState();
    const CalcValue x = ToCalcNumber(CalcValue(input));
    OldAngleConversion c;
    c.input = ValueText(x);
    CalcValue result;
    switch (button) {
    case 1:
        c.caption = QStringLiteral("弧度==>度分秒");
        result = DecDegreesToDms(CalcMultiply(x, DegreesPerRadian()));
        break;
    case 2:
        c.caption = QStringLiteral("弧度==>百分度");
        result = CalcMultiply(x, DegreesPerRadian());
        break;
    case 3:
        c.caption = QStringLiteral("百分度==>度分秒");
        result = DecDegreesToDms(x);
        break;
    case 4:
        c.caption = QStringLiteral("百分度==>弧度");
        result = CalcMultiply(x, RadiansPerDegree());
        break;
    case 5:
        c.caption = QStringLiteral("度分秒==>弧度");
        result = DecDmsToRadians(x);
        break;
    default:
        c.caption = QStringLiteral("度分秒==>百分度");
        result = DecDmsToDegrees(x);
        break;
    }
    c.result = ValueText(result);
    return c;
}

QString OldSymbolTextToPacked(const QString& input)
{
    return ValueText(DecDmsTextToNumber(CalcValue(input)));
}

OldAngleConversion OldPackedToSymbolText(const QString& input)
{
    OldAngleConversion c;
    try {
        c.input = DoubleToText(LeadingNumber(input));
    } catch (const NumberError&) {
        c.input = input; // an exponent beyond the double's range: nothing to convert
        return c;
    }
    c.result = DecDmsNumberToText(CalcValue(c.input));
    return c;
}

} // namespace qy
