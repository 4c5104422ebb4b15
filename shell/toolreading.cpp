#include "shell/toolreading.h"

#include "core/inputclean.h"
#include "core/numbers.h"

namespace qy {

namespace {

// The calculation number of a text that read: a 28-digit decimal, or a double
// beyond the decimal's range, as the engine reads the text that was read.
BoxReading NumberOf(const NumberReading& reading)
{
    BoxReading out;
    out.value = reading.value;
    out.number = ToCalcNumber(CalcValue(reading.plain()));
    // A double's text may have an exponent that a count box would not take.
    out.text = out.number.isDecimal() ? ValueText(out.number) : reading.plain();
    return out;
}

// A number still being typed: the beginning of a number (a sign, a point).
bool StillTyping(QStringView item)
{
    return ReadNumber(item.toString() + QLatin1Char('1')).reads();
}

} // namespace

QString BoxRefusal(const QString& boxName, const QString& text, const QString& words)
{
    if (text.trimmed().isEmpty())
        return boxName + words;
    return boxName + QStringLiteral("“") + text + QStringLiteral("”") + words;
}

BoxReading ReadNumberBox(const QString& boxName, QStringView text)
{
    const NumberReading reading = ReadNumber(text);
    if (!reading.reads()) {
        BoxReading out;
        out.refusal = BoxRefusal(boxName, text.toString(), TypedFaultWords(reading.fault));
        return out;
    }
    return NumberOf(reading);
}

BoxReading ReadCountBox(const QString& boxName, QStringView text, const QString& takes)
{
    const NumberReading reading = ReadNumber(text);
    BoxReading out;
    if (!reading.reads())
        out.refusal = BoxRefusal(boxName, text.toString(), TypedFaultWords(reading.fault));
    else if (!NumberBoxRefusal(reading, NumberBox{false, false, -1, 0}).isEmpty())
        out.refusal = BoxRefusal(boxName, text.toString(), takes);
    return out.reads() ? NumberOf(reading) : out;
}

BoxReading ReadIntegralLimit(bool upper, QStringView text)
{
    return ReadNumberBox(upper ? QStringLiteral("上限 B") : QStringLiteral("下限 A"), text);
}

BoxReading ReadIntegralSteps(QStringView text)
{
    return ReadCountBox(QStringLiteral("步数 N"), text, QStringLiteral("只能是正整数（10 至 10000）"));
}

BoxReading ReadSumBound(bool upper, QStringView text)
{
    return ReadCountBox(upper ? QStringLiteral("N") : QStringLiteral("M"), text,
                        QStringLiteral("只能是正整数（1 至 1000）"));
}

BoxReading ReadPermutationCount(bool n, QStringView text)
{
    return ReadCountBox(n ? QStringLiteral("N") : QStringLiteral("M"), text, QStringLiteral("只能是 0 或正整数"));
}

BoxReading ReadVariableBox(char16_t letter, QStringView text)
{
    return ReadNumberBox(QStringLiteral("变量 ") + QChar(letter), text);
}

ListReading ReadNumberList(const QString& listName, const QString& text)
{
    ListReading out;
    if (text.trimmed().isEmpty())
        return out;
    QStringList items = SplitListItems(text);
    if (items.size() > 1 && items.back().trimmed().isEmpty())
        items.removeLast(); // a comma at the end closes the list
    QStringList texts;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const NumberReading reading = ReadNumber(items[i]);
        if (!reading.reads()) {
            out.refusal = BoxRefusal(listName + QStringLiteral(" 的第 %1 项").arg(i + 1), items[i].trimmed(),
                                     TypedFaultWords(reading.fault));
            out.items.clear();
            return out;
        }
        out.items.push_back(ToCalcNumber(CalcValue(reading.plain())));
        texts << ValueText(out.items.back());
    }
    out.text = texts.join(QStringLiteral(", "));
    return out;
}

QString CleanTypedNumberList(const QString& text)
{
    try {
        // A blank typed after a number may be followed by another digit:
        // dropping it would join the two ("12 8" to 128).
        if (!text.isEmpty() && text.back().isSpace() && !SplitListItems(text).back().trimmed().isEmpty())
            return text;
        const QStringList items = SplitListItems(text);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString& item = items[i];
            // The empty item after a comma just typed is the next one to come.
            const bool last = i + 1 == items.size();
            if ((item.trimmed().isEmpty() && last) || ReadNumber(item).reads()
                || (!item.trimmed().isEmpty() && StillTyping(item.trimmed())))
                continue;
            return text;
        }
        bool dropped = false;
        const QString cleaned = CleanNumberListInput(text, QStringLiteral("-0.123456789,"), &dropped);
        return dropped ? text : cleaned;
    } catch (...) {
        return text; // a failure of the cleaning leaves the box as typed
    }
}

} // namespace qy
