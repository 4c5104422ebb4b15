#include "coordwin/numberboxes.h"

namespace qy {

NumberBox NumberBoxOf(const CoordNumberBox& box)
{
    const QString pattern = QString::fromLatin1(box.pattern);
    NumberBox takes;
    takes.negative = pattern.startsWith(QLatin1Char('-'));
    takes.exponent = false;
    takes.integerDigits = box.integerDigits;
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    takes.decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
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

} // namespace qy
