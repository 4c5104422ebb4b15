#include "tools/oldangleconvert.h"

#include "core/angles.h"
#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/numbers.h"

namespace qy {

const QString OldAngleInputName = QStringLiteral("原始角度数");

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

const char16_t* const kCaptions[] = {nullptr,          u"弧度==>度分秒", u"弧度==>百分度", u"百分度==>度分秒",
                                     u"百分度==>弧度", u"度分秒==>弧度", u"度分秒==>百分度"};

OldAngleConversion Refused(const QString& input, const AngleBoxReading& reading)
{
    OldAngleConversion c;
    c.input = input;
    c.refusal = BoxRefusal(OldAngleInputName, input, reading.words) + QStringLiteral("，请修改后再转换。");
    return c;
}

} // namespace

AngleBoxReading ReadOldAngleInput(int button, const QString& input)
{
    return button >= 5 ? ReadPackedNumber(input) : ReadNumberBox(input, NumberBox{});
}

OldAngleConversion ConvertOldAngle(int button, const QString& input)
{
    ResetCalcState();
    button = button < 1 || button > 6 ? 6 : button;
    const AngleBoxReading reading = ReadOldAngleInput(button, input);
    if (!reading.reads())
        return Refused(input, reading);
    const CalcValue& x = reading.value;
    OldAngleConversion c;
    c.caption = QString::fromUtf16(kCaptions[button]);
    c.input = ValueText(x);
    CalcValue result;
    switch (button) {
    case 1:
        result = DecDegreesToDms(CalcMultiply(x, DegreesPerRadian()));
        break;
    case 2:
        result = CalcMultiply(x, DegreesPerRadian());
        break;
    case 3:
        result = DecDegreesToDms(x);
        break;
    case 4:
        result = CalcMultiply(x, RadiansPerDegree());
        break;
    case 5:
        result = DecDmsToRadians(x);
        break;
    default:
        result = DecDmsToDegrees(x);
        break;
    }
    c.result = ValueText(result);
    return c;
}

OldAngleConversion OldSymbolTextToPacked(const QString& input)
{
    const AngleBoxReading reading = ReadAngleText(input);
    if (!reading.reads())
        return Refused(input, reading);
    OldAngleConversion c;
    c.input = input;
    c.result = ValueText(reading.value);
    return c;
}

OldAngleConversion OldPackedToSymbolText(const QString& input)
{
    const AngleBoxReading reading = ReadPackedNumber(input);
    if (!reading.reads())
        return Refused(input, reading);
    OldAngleConversion c;
    c.input = ValueText(reading.value);
    c.result = DecDmsNumberToText(reading.value);
    return c;
}

} // namespace qy
