#include "coordwin/meridianentry.h"

#include <algorithm>

#include "coordwin/coordtables.h"
#include "core/angles.h"
#include "core/typedreading.h"
#include "platform/numbererror.h"

namespace qy {

namespace {

constexpr double kLimit = 177;

// The number of a typed meridian, or why it is none: the box's words.
struct PackedNumber {
    double value = 0; // packed degrees, as typed (not yet held within ±177)
    QString words;
};

PackedNumber ReadPackedNumber(const QString& text)
{
    PackedNumber p;
    const NumberReading r = ReadNumber(text);
    NumberBox takes;
    takes.exponent = false;
    takes.integerDigits = MeridianEntryDigits;
    p.words = NumberBoxRefusal(r, takes);
    if (!p.words.isEmpty())
        return p;
    // Minutes and seconds of a packed angle are below 60: 117.7000 is no meridian.
    const AngleReading a = ReadAngle(r.plain(), AngleNotation::Packed);
    if (!a.reads()) {
        p.words = AngleFaultWords(a.fault);
        return p;
    }
    p.value = r.value;
    return p;
}

double DecimalDegrees(double packed)
{
    try {
        return DecDmsToDegrees(CalcValue(packed)).toDouble();
    } catch (const NumberError&) {
        return 0;
    }
}

} // namespace

MeridianEntryReading ReadMeridianEntry(const QString& text)
{
    MeridianEntryReading m;
    if (MeridianItems().contains(text)) {
        m.meridian = MeridianOfItem(text);
        return m;
    }
    const PackedNumber p = ReadPackedNumber(text);
    m.words = p.words;
    if (m.reads())
        m.meridian = DecimalDegrees(std::clamp(p.value, -kLimit, kLimit));
    return m;
}

TypedMeridian ReadTypedMeridian(const QString& maskedText)
{
    TypedMeridian typed{maskedText, 0};
    const PackedNumber p = ReadPackedNumber(maskedText);
    if (!p.words.isEmpty())
        return typed; // kept as typed: the conversion names it
    double v = p.value;
    if (v > kLimit) {
        typed.text = QStringLiteral("177.0000");
        v = kLimit;
    } else if (v < -kLimit) {
        typed.text = QStringLiteral("-177.0000");
        v = -kLimit;
    }
    typed.meridian = DecimalDegrees(v);
    return typed;
}

QString TypedMeridianHint()
{
    return QStringLiteral("例如：117.4515 代表 117°45′15″");
}

} // namespace qy
