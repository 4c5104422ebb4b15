/*
 * Holds the entry rules of the sheet numbering window: reading and refusing the row letter, the
 * hemisphere, the three code fields and the six position boxes, and writing degree-minute-second
 * text back. Code fields are read into a CodeFieldReading, then range-checked against limits that
 * come from the row letter or the scale. TypedCodeRefusal strings these checks together and stops
 * at the first failure. Position boxes are read into a PositionReading, turned into a message by
 * PositionRefusal and packed into degrees by PackedFromPosition. SheetDmsText formats through the
 * shared DmsSecondsFormat, which ScopedSheetSecondsFormat swaps and restores around each call.
 */
#include "fieldtools/sheetentry.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/engine.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {

namespace {

constexpr QChar kDegreeMark(0x00B0);
constexpr QChar kMinuteMark(0x2032);
constexpr QChar kSecondMark(0x2033);

// Ending appended to every full refusal message built in this file.
const QString kMendAndConvert = QStringLiteral("，请修改后再转换。");

// Degrees and minutes: whole numbers, a sign allowed; the code boxes: whole
// numbers without a sign.
constexpr NumberBox kSignedWholeBox{true, true, -1, 0};
constexpr NumberBox kWholeNumberBox{false, true, -1, 0};

// The half-width digits of a text of digits (full-width ones included); empty
// when the text holds anything else or nothing.
QString DigitsOnly(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    // Full-width digits map by offset (0xFF15 gives "5"). The first character of any other kind
    // empties the whole result, so "5O" yields nothing.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            digits += c;
        else if (u >= 0xFF10 && u <= 0xFF19)
            digits += QChar(char16_t(u'0' + (u - 0xFF10)));
        else
            return {};
    }
    return digits;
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
    // The comparisons are lexicographic on whole strings, so the empty text falls below "P" and
    // gets 60; "O" gives 60, "S" gives 30, "W" gives 15 and "X" gives 0.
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
    // 360 / 60 = 6, 360 / 30 = 12 and 360 / 15 = 24. A limit of 0 gives a span of 0 instead of
    // dividing by zero.
    return columns == 0 ? 0 : 360 / columns;
}

QString HemisphereRefusal(const QString& comboText)
{
    const QString t = comboText.trimmed().toUpper();
    if (t.isEmpty() || t == QLatin1String("N") || t == QLatin1String("S"))
        return {};
    return QStringLiteral("只能是空白（北半球）或 S（南半球）");
}

bool SouthernHemisphere(const QString& comboText)
{
    return comboText.trimmed().toUpper() == QLatin1String("S");
}

QString RowLetterRefusal(const QString& comboText)
{
    const QString letter = RowLetterText(comboText);
    // An empty letter is not refused here; TypedCodeRefusal reports a missing letter with its own
    // message.
    if (letter.isEmpty() || (letter.size() == 1 && letter.at(0) >= u'A' && letter.at(0) <= u'V'))
        return {};
    return QStringLiteral("应是 A 到 V 中的一个字母");
}

CodeFieldReading ReadCodeField(const QString& text)
{
    CodeFieldReading out;
    const NumberReading reading = ReadNumber(text);
    if (reading.fault == TypedFault::Empty)
        return out;
    out.empty = false;
    // A code takes no exponent: one beyond the range says so too ("1E400"),
    // as the same digits with a smaller exponent would.
    out.refusal = reading.fault == TypedFault::BeyondRange && reading.shape.exponent
        ? QStringLiteral("不能写成指数形式")
        : NumberBoxRefusal(reading, kWholeNumberBox);
    // On any refusal, `number` stays 0; callers must check `refusal` before using it.
    if (out.refusal.isEmpty())
        out.number = reading.value;
    return out;
}

std::optional<QString> CodeFieldEdit(const QString& text, const QString& shown, int length)
{
    const QString kept = text.trimmed(); // every white space, the full-width blank and line ends too
    if (std::any_of(kept.begin(), kept.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    // Characters beyond zeros in front (half- or full-width).
    const auto significant = [](const QString& t) {
        qsizetype zeros = 0;
        // The `zeros + 1 < size` bound always leaves one character, so "000" counts as one
        // significant character. "０５０" in a box of two skips one zero, leaving 2 significant
        // characters, and is kept.
        while (zeros + 1 < t.size() && (t.at(zeros) == u'0' || t.at(zeros) == QChar(0xFF10)))
            ++zeros;
        return t.size() - zeros;
    };
    // Both conditions must hold: an edit that does not lengthen the text is kept even if it is
    // already too long, so deleting from an over-long text still works.
    if (significant(kept) > length && kept.size() > shown.size())
        return std::nullopt;
    return kept;
}

QString FilterCodeFieldText(const QString& text)
{
    const QString digits = DigitsOnly(text);
    return digits.isEmpty() ? text : digits; // anything else is left as typed: the conversion names it
}

QString CodeFieldRangeRefusal(const CodeFieldReading& reading, int limit)
{
    if (reading.empty || !reading.refusal.isEmpty())
        return {};
    // A limit below 1 is taken as 1, so a scale with `rows` of 0 still allows exactly 1.
    const int high = std::max(limit, 1);
    if (reading.number < 1 || reading.number > high)
        return QStringLiteral("应在 1 到 %1 之间").arg(high);
    return {};
}

QString CompletedCodeFieldText(const QString& text, int limit, const QString& pattern)
{
    const CodeFieldReading reading = ReadCodeField(text);
    // Any empty, unreadable or out-of-range text comes back unchanged, so the conversion can still
    // quote it in its refusal.
    if (reading.empty || !reading.refusal.isEmpty() || !CodeFieldRangeRefusal(reading, limit).isEmpty())
        return text;
    return FormatNumber(reading.number, pattern);
}

QString TypedCodeRefusal(const QString& hemisphere, const QString& letter, const QString& column,
                         const QString& row, const QString& col, int rows, int cols)
{
    // The hemisphere is left out: an "S" with everything else empty still counts as no code typed
    // and gives no refusal.
    const bool typed = !RowLetterText(letter).isEmpty() || !column.trimmed().isEmpty() || !row.trimmed().isEmpty()
                       || !col.trimmed().isEmpty();
    if (!typed)
        return {};
    auto quoted = [](const QString& where, const QString& text, const QString& words) {
        return where + QStringLiteral("“") + text + QStringLiteral("”") + words + kMendAndConvert;
    };
    // The checks run in a fixed order, hemisphere, missing letter, letter, then column, row and
    // col, and the first failure is the only one reported.
    QString words = HemisphereRefusal(hemisphere);
    if (!words.isEmpty())
        return quoted(QStringLiteral("南北半球的标志"), hemisphere, words);
    if (RowLetterText(letter).isEmpty())
        return QStringLiteral("纬度带号没有输入字母") + kMendAndConvert;
    words = RowLetterRefusal(letter);
    if (!words.isEmpty())
        return quoted(QStringLiteral("纬度带号"), letter, words);
    const struct {
        const QString& text;
        const char* name;
        bool needed;
        int limit;
    } boxes[] = {{column, "经度的数字编码", true, RowLetterColumnLimit(RowLetterText(letter))},
                 {row, "所在行的数字编码", false, rows},
                 {col, "所在列的数字编码", false, cols}};
    for (const auto& box : boxes) {
        const CodeFieldReading reading = ReadCodeField(box.text);
        // An empty row or col box passes: its reading has no refusal, and CodeFieldRangeRefusal
        // ignores empty readings.
        if (reading.empty && box.needed)
            return QString::fromUtf8(box.name) + TypedFaultWords(TypedFault::Empty) + kMendAndConvert;
        if (!reading.refusal.isEmpty())
            return quoted(QString::fromUtf8(box.name), box.text, reading.refusal);
        if (const QString words = CodeFieldRangeRefusal(reading, box.limit); !words.isEmpty())
            return quoted(QString::fromUtf8(box.name), box.text, words);
    }
    return {};
}

QString PositionReading::text() const
{
    // Adding 0.0 turns -0.0 into +0.0, so a negative zero shows only through the flag.
    return negativeZero ? QStringLiteral("-0") : DoubleToText(value + 0.0);
}

PositionReading ReadPositionBox(PositionPart part, const QString& typed)
{
    PositionReading out;
    const bool degrees = part == PositionPart::LatitudeDegrees || part == PositionPart::LongitudeDegrees;
    const QString t = typed.trimmed();
    // "-" and "-0" are caught before ReadNumber, leaving `value` at 0 with the flag set and no
    // fault.
    if (degrees && (t == QLatin1String("-") || t == QLatin1String("-0"))) {
        out.negativeZero = true;
        return out;
    }
    const NumberReading reading = ReadNumber(typed);
    // An empty minutes or seconds box is no minutes or seconds: 0.
    if (reading.fault == TypedFault::Empty && !degrees)
        return out;
    out.fault = reading.fault;
    if (!reading.reads()) {
        out.refusal = TypedFaultWords(reading.fault);
        return out;
    }
    const double v = reading.value;
    if (part == PositionPart::Seconds) {
        // Seconds skip NumberBoxRefusal, so decimals are allowed; only 0 <= v < 60 is checked.
        if (v < 0)
            out.refusal = QStringLiteral("不能为负数");
        else if (v >= 60)
            out.refusal = QStringLiteral("应小于 60");
    } else if (const QString words = NumberBoxRefusal(reading, kSignedWholeBox); !words.isEmpty()) {
        out.refusal = words;
    } else {
        // Minutes take 0..59, latitude degrees -87..87 and longitude degrees -179..179.
        const int high = part == PositionPart::Minutes ? 59 : part == PositionPart::LatitudeDegrees ? 87 : 179;
        const int low = part == PositionPart::Minutes ? 0 : -high;
        if (v < low || v > high)
            out.refusal = QStringLiteral("应在 %1 到 %2 之间").arg(low).arg(high);
    }
    if (out.refusal.isEmpty())
        out.value = v;
    return out;
}

QString PositionRefusal(const QString& where, const QString& typed, const PositionReading& reading)
{
    if (reading.refusal.isEmpty())
        return {};
    // An empty box has no text to quote, so the message names only the box.
    if (reading.fault == TypedFault::Empty)
        return where + reading.refusal + kMendAndConvert;
    return where + QStringLiteral("“") + typed + QStringLiteral("”") + reading.refusal + kMendAndConvert;
}

bool PackedFromPosition(const PositionReading& degrees, const PositionReading& minutes,
                        const PositionReading& seconds, CalcValue& packed)
{
    try {
        // Degrees 39, minutes 58 and seconds 45 give "39." + "58" + "4500", which is 39.584500,
        // rounded to 39.5845. A negative zero writes "-0." and so keeps the sign.
        const QString text = degrees.text() + u'.' + FormatNumber(minutes.value, u"00")
            + FormatNumber(seconds.value * 100, u"0000");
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
    // Without a degree mark, the whole text is the degrees. Minutes are taken only when a minute
    // mark follows the degree mark, and seconds only when a second mark follows the minute mark;
    // otherwise they stay empty.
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
            // Rounding is half to even at 6 decimals through Decimal; a NumberError gives the
            // empty text instead of a wrong angle.
            packed = RoundPackedAngle(packed, 6, [](const CalcValue& v, int places) {
                return CalcValue(v.toDecimal().roundedEven(places));
            });
        } catch (const NumberError&) {
            return {};
        }
    }
    // The scope ensures DmsSecondsFormat is restored after DecDmsNumberToText, even if it throws.
    ScopedSheetSecondsFormat format;
    return DecDmsNumberToText(packed);
}

// The old pattern is saved before it is overwritten. Copying is deleted so only one destructor
// restores it.
ScopedSheetSecondsFormat::ScopedSheetSecondsFormat() : saved_(DmsSecondsFormat)
{
    DmsSecondsFormat = QStringLiteral("00.00");
}

ScopedSheetSecondsFormat::~ScopedSheetSecondsFormat()
{
    DmsSecondsFormat = saved_;
}

} // namespace qy
