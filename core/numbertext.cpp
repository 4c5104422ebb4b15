#include "core/numbertext.h"

#include "platform/doubles.h"
#include "platform/text.h"

namespace qy {
namespace {

// The value as a number: texts read strictly as a decimal when they spell one,
// else by their leading number; the empty value is 0.
CalcValue AsNumber(const CalcValue& value)
{
    if (value.isEmpty())
        return CalcValue(std::int32_t(0));
    if (!value.isText())
        return value;
    try {
        return CalcValue(Decimal::fromText(TrimBlanks(value.text())));
    } catch (...) {
    }
    try {
        return CalcValue(LeadingNumber(value.text()));
    } catch (...) {
        return CalcValue(std::int32_t(0));
    }
}

} // namespace

QString DefaultNumberText(const CalcValue& value)
{
    return AsNumber(value).toText();
}

QString SignColumnText(const CalcValue& value)
{
    QString t = DefaultNumberText(value);
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    t.prepend(negative ? QLatin1Char('-') : QLatin1Char(' '));
    return t;
}

} // namespace qy
