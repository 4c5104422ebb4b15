#include "coordwin/meridianentry.h"

#include <algorithm>

#include "coordwin/coordtables.h"
#include "core/typedreading.h"

namespace qy {

namespace {

constexpr double kLimit = 177;

// A typed meridian in decimal degrees, or why it is none: the box's words.
struct TypedAngle {
    double degrees = 0; // as typed, not yet held within ±177
    QString words;
};

TypedAngle ReadMeridianText(const QString& text)
{
    TypedAngle t;
    if (!HoldsAngleMarks(text)) {
        // A plain number: one the box takes (no exponent, three integer digits).
        NumberBox takes;
        takes.exponent = false;
        takes.integerDigits = MeridianEntryDigits;
        t.words = NumberBoxRefusal(ReadNumber(text), takes);
        if (!t.words.isEmpty())
            return t;
    }
    // Packed degrees (minutes and seconds below 60: 117.7000 is no meridian),
    // or an angle written with its marks or colons.
    const AngleReading a = ReadAngle(text, AngleNotation::Packed);
    if (!a.reads()) {
        t.words = AngleFaultWords(a.fault);
        return t;
    }
    t.degrees = a.value();
    return t;
}

} // namespace

MeridianEntryReading ReadMeridianEntry(const QString& text)
{
    MeridianEntryReading m;
    if (MeridianItems().contains(text)) {
        m.meridian = MeridianOfItem(text);
        return m;
    }
    const TypedAngle t = ReadMeridianText(text);
    m.words = t.words;
    if (m.reads())
        m.meridian = std::clamp(t.degrees, -kLimit, kLimit);
    return m;
}

TypedMeridian ReadTypedMeridian(const QString& maskedText)
{
    TypedMeridian typed{maskedText, 0};
    const TypedAngle t = ReadMeridianText(maskedText);
    if (!t.words.isEmpty())
        return typed; // kept as typed: the conversion names it
    double v = t.degrees;
    if (v > kLimit) {
        typed.text = QStringLiteral("177.0000");
        v = kLimit;
    } else if (v < -kLimit) {
        typed.text = QStringLiteral("-177.0000");
        v = -kLimit;
    }
    typed.meridian = v;
    return typed;
}

QString TypedMeridianHint()
{
    return QStringLiteral("例如：117.4515 代表 117°45′15″");
}

} // namespace qy
