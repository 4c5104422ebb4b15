#include "coordwin/numberboxes.h"

namespace qy {

NumberBox NumberBoxOf(const CoordNumberBox& box)
{
    const QString pattern = QString::fromLatin1(box.pattern);
    NumberBox takes;
    takes.negative = pattern.startsWith(QLatin1Char('-'));
    takes.exponent = false;
    takes.integerDigits = box.integerDigits;
    takes.decimals = pattern.contains(QLatin1Char('.')) ? -1 : 0;
    return takes;
}

BoxNumber ReadNumberBox(const QString& text, const CoordNumberBox& box)
{
    return ReadNumberBox(text, NumberBoxOf(box));
}

BoxNumber ReadNumberBox(const QString& text, const NumberBox& takes)
{
    const NumberReading r = ReadNumber(text);
    BoxNumber n;
    n.words = NumberBoxRefusal(r, takes);
    if (n.words.isEmpty())
        n.value = r.value;
    return n;
}

QString BoxRefusal(const QString& name, const QString& text, const QString& words)
{
    if (words == TypedFaultWords(TypedFault::Empty))
        return name + words;
    return name + QStringLiteral("“") + text + QStringLiteral("”") + words;
}

} // namespace qy
