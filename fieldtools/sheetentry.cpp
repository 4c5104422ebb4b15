#include "fieldtools/sheetentry.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/engine.h"
#include "core/inputclean.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {

namespace {

constexpr QChar kDegreeMark(0x00B0);
constexpr QChar kMinuteMark(0x2032);
constexpr QChar kSecondMark(0x2033);

// The leading number of a text rounded to a whole number, halves to even; 0
// when there is none (or its exponent overflows).
double WholeLeadingNumber(const QString& text)
{
    try {
        return std::nearbyint(LeadingNumber(text));
    } catch (const NumberError&) {
        return 0;
    }
}

} // namespace

QString RowLetterText(const QString& comboText)
{
    return comboText.trimmed().toUpper();
}

int RowLetterIndex(const QString& text)
{
    const QString letter = RowLetterText(text);
    if (letter.size() == 1 && letter.at(0) >= u'A' && letter.at(0) <= u'V')
        return letter.at(0).unicode() - u'A' + 1;
    return 1;
}

int RowLetterColumnLimit(const QString& letter)
{
    if (letter < QLatin1String("P"))
        return 60;
    if (letter < QLatin1String("T"))
        return 30;
    if (letter <= QLatin1String("W"))
        return 15;
    return 0;
}

int RowLetterSpan(const QString& letter)
{
    const int columns = RowLetterColumnLimit(letter);
    return columns == 0 ? 0 : 360 / columns;
}

QString FilterCodeFieldText(const QString& text, int limit)
{
    const QString digits = CleanNumberInput(text, QStringLiteral("0123456789"));
    if (digits.isEmpty())
        return {};
    if (WholeLeadingNumber(digits) > limit)
        return QString::number(limit);
    return digits;
}

QString CompletedCodeFieldText(const QString& text, int limit, const QString& pattern)
{
    double n = WholeLeadingNumber(text);
    if (n < 1)
        n = 1;
    if (n > limit)
        n = limit;
    return FormatNumber(n, pattern);
}

QString FilterPositionText(PositionPart part, const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(" "))
        return text;
    switch (part) {
    case PositionPart::LatitudeDegrees:
    case PositionPart::LongitudeDegrees: {
        if (text == QLatin1String("-") || text == QLatin1String("-0"))
            return text;
        const double limit = part == PositionPart::LatitudeDegrees ? 87 : 179;
        return DoubleToText(std::clamp(WholeLeadingNumber(text), -limit, limit));
    }
    case PositionPart::Minutes:
        return DoubleToText(std::clamp(WholeLeadingNumber(text), 0.0, 59.0));
    case PositionPart::Seconds: {
        double v = 0;
        try {
            v = LeadingNumber(text);
        } catch (const NumberError&) {
            v = 60;
        }
        if (v < 0)
            v = 0;
        if (v >= 60)
            v = 59.99;
        QString result = DoubleToText(v);
        if (text.endsWith(QLatin1String(".0")))
            result += QLatin1String(".0");
        else if (text.endsWith(u'.'))
            result += u'.';
        return result;
    }
    }
    return text;
}

bool PackedFromPositionTexts(const QString& degrees, const QString& minutes, const QString& seconds,
                             CalcValue& packed)
{
    try {
        const QString text = degrees + u'.' + FormatNumber(LeadingNumber(minutes), u"00")
            + FormatNumber(LeadingNumber(seconds) * 100, u"0000");
        packed = Decimal::fromText(text).roundedEven(6);
        return true;
    } catch (const NumberError&) {
        return false;
    }
}

DmsTextParts SplitDmsText(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype degree = t.indexOf(kDegreeMark);
    const qsizetype minute = t.indexOf(kMinuteMark);
    const qsizetype second = t.indexOf(kSecondMark);
    DmsTextParts parts;
    parts.degrees = degree < 0 ? t : t.left(degree);
    if (degree >= 0 && minute > degree)
        parts.minutes = t.mid(degree + 1, minute - degree - 1);
    if (minute >= 0 && second > minute)
        parts.seconds = t.mid(minute + 1, second - minute - 1);
    return parts;
}

QString SheetDmsText(double degrees, bool roundPacked)
{
    CalcValue packed = DecDegreesToDms(CalcValue(degrees));
    if (roundPacked) {
        try {
            packed = RoundPackedAngle(packed, 6, [](const CalcValue& v, int places) {
                return CalcValue(v.toDecimal().roundedEven(places));
            });
        } catch (const NumberError&) {
            return {};
        }
    }
    ScopedSheetSecondsFormat format;
    return DecDmsNumberToText(packed);
}

ScopedSheetSecondsFormat::ScopedSheetSecondsFormat() : saved_(DmsSecondsFormat)
{
    DmsSecondsFormat = QStringLiteral("00.00");
}

ScopedSheetSecondsFormat::~ScopedSheetSecondsFormat()
{
    DmsSecondsFormat = saved_;
}

} // namespace qy
