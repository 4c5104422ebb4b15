#include "core/angletext.h"

#include "core/angles.h"
#include "platform/decimal.h"

namespace qy {

namespace {

// The 28-digit decimal of a number that read, from the reading itself.
// Empty words when it fits the decimal.
AngleBoxReading DecimalOf(const NumberReading& reading)
{
    AngleBoxReading out;
    out.negative = reading.shape.negative;
    if (const std::optional<Decimal> d = reading.decimal())
        out.value = CalcValue(*d);
    else
        out.words = TypedFaultWords(TypedFault::BeyondRange);
    return out;
}

} // namespace

AngleBoxReading ReadNumberBox(QStringView text, const NumberBox& box)
{
    const NumberReading reading = ReadNumber(text);
    AngleBoxReading out;
    out.words = NumberBoxRefusal(reading, box);
    return out.reads() ? DecimalOf(reading) : out;
}

AngleBoxReading ReadMinutesOrSecondsBox(QStringView text, const NumberBox& box)
{
    const NumberReading reading = ReadNumber(text);
    AngleBoxReading out;
    out.words = NumberBoxRefusal(reading, box);
    if (!out.reads())
        return out;
    // The whole part as written, without its zeros in front: a decimal of
    // more than 28 digits may round 59.99…9 to 60, which stays below 60.
    const QString plain = reading.plain();
    const qsizetype point = plain.indexOf(u'.');
    QStringView whole = QStringView(plain).left(point < 0 ? plain.size() : point);
    if (whole.startsWith(u'-'))
        whole = whole.mid(1);
    while (whole.size() > 1 && whole.front() == u'0')
        whole = whole.mid(1);
    if (whole.size() > 2 || (whole.size() == 2 && whole.front() >= u'6')) {
        out.words = QStringLiteral("应小于 60");
        return out;
    }
    return DecimalOf(reading);
}

AngleBoxReading ReadPackedNumber(QStringView text)
{
    const NumberReading reading = ReadNumber(text);
    AngleBoxReading out;
    out.words = NumberBoxRefusal(reading, NumberBox{true, false});
    if (!out.reads())
        return out;
    const AngleReading angle = ReadAngle(text, AngleNotation::Packed);
    if (!angle.reads()) {
        out.words = AngleFaultWords(angle.fault);
        return out;
    }
    return DecimalOf(reading);
}

AngleBoxReading ReadAngleText(QStringView text)
{
    const AngleReading angle = ReadAngle(text, AngleNotation::Packed);
    AngleBoxReading out;
    if (!angle.reads()) {
        out.words = AngleFaultWords(angle.fault);
        return out;
    }
    if (angle.notation == AngleNotation::Packed)
        return ReadPackedNumber(text); // every digit as written
    try {
        // Each piece as written: through its 15-digit text, exact for a piece
        // of at most 15 digits. Only the last piece has a fraction.
        const Decimal degrees = Decimal::fromDouble(angle.degrees);
        Decimal minutes = Decimal::fromDouble(angle.minutes);
        Decimal seconds = Decimal::fromDouble(angle.seconds);
        Decimal packed;
        if (minutes.isZero() && seconds.isZero() && degrees != degrees.truncated()) {
            packed = DecDegreesToDms(CalcValue(degrees)).toDecimal();
        } else {
            if (seconds.isZero() && minutes != minutes.truncated()) {
                seconds = (minutes - minutes.truncated()) * Decimal::fromInt(60);
                minutes = minutes.truncated();
            }
            // A piece below 60 as written whose 15 digits make it 60
            // (59.99999999999999999″) carries.
            const Decimal sixty = Decimal::fromInt(60);
            if (seconds >= sixty) {
                seconds = seconds - sixty;
                minutes = minutes + Decimal::fromInt(1);
            }
            if (minutes >= sixty) {
                minutes = minutes - sixty;
                packed = Decimal::fromInt(1);
            }
            packed = packed + degrees + minutes / Decimal::fromInt(100) + seconds / Decimal::fromInt(10000);
        }
        out.value = CalcValue(angle.negative ? -packed : packed);
        out.negative = angle.negative;
    } catch (const NumberError&) {
        out.words = AngleFaultWords(AngleFault::BeyondRange);
    }
    return out;
}

} // namespace qy
