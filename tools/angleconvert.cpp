#include "tools/angleconvert.h"

#include <Qt>

#include "core/angles.h"
#include "core/engine.h"
#include "core/inputclean.h"
#include "core/numbers.h"
#include "platform/format.h"

namespace qy {

namespace {

const QChar kDegreeMark(0x00B0);
const QChar kMinuteMark(0x2032);
const QChar kSecondMark(0x2033);

const Decimal& RadiansPerDegree()
{
    static const Decimal d = Decimal::fromText(u"0.0174532925199432957692369077");
    return d;
}

class Conversion {
public:
    Conversion(int active, const AngleTexts& texts) : active_(active), out_(texts) {}

    AngleConversion run()
    {
        ResetCalcState();
        try {
            switch (active_) {
            case AngleDegreesBox:
                fromDegreesBox();
                break;
            case AngleMinutesBox:
            case AngleSecondsBox:
                fromMinutesOrSeconds();
                break;
            case AnglePackedBox:
                fromPacked();
                break;
            case AngleSymbolBox:
                fromSymbols();
                break;
            case AngleDecimalBox:
                fromDecimalDegrees();
                break;
            case AngleRadianBox:
                fromRadians();
                break;
            default:
                break;
            }
        } catch (...) {
            emptyOthers();
            note_ = BoxRefusal(AngleBoxName(active_), box(active_),
                                    QStringLiteral("无法换算（超出了计算范围）"));
        }
        return {out_, note_};
    }

private:
    QString& box(int n) { return out_[static_cast<std::size_t>(n)]; }

    void emptyOthers()
    {
        for (int b = 1; b <= 7; ++b) {
            if (b != active_)
                box(b).clear();
        }
    }

    static bool isThreeBoxes(int n) { return n == AngleDegreesBox || n == AngleMinutesBox || n == AngleSecondsBox; }

    // True when the box's text is a number still being typed: blank, or the
    // beginning of a number the box takes (a sign or a point alone, "-.").
    bool stillTyping(int n)
    {
        const QString& t = box(n);
        return t.trimmed().isEmpty() || ReadAngleBox(n, t + QLatin1Char('1')).reads();
    }

    // The reading of box n; when it does not read, the box keeps its text and
    // the note names it. The boxes of the other notations are emptied; the
    // three boxes of degrees, minutes and seconds keep what was typed in them
    // when one of them is the active box.
    bool read(int n, AngleBoxReading& reading)
    {
        reading = ReadAngleBox(n, box(n));
        if (reading.reads())
            return true;
        for (int b = 1; b <= 7; ++b) {
            if (b != active_ && !(isThreeBoxes(active_) && isThreeBoxes(b)))
                box(b).clear();
        }
        note_ = BoxRefusal(AngleBoxName(n), box(n), reading.words);
        return false;
    }

    // The active number box read: a text that reads is cleaned (the same
    // number in its plain form), any other stays as typed.
    bool readActive(AngleBoxReading& reading)
    {
        if (!read(active_, reading))
            return false;
        QString& own = box(active_);
        own = CleanNumberInput(own, AngleBoxCharacters(active_));
        return true;
    }

    // A minutes or seconds box that is empty (a seconds box holding a point
    // alone too) stands for 0 and shows it.
    bool readMinutesOrSeconds(int n, AngleBoxReading& reading)
    {
        QString& t = box(n);
        if (t.isEmpty() || (n == AngleSecondsBox && t == QStringLiteral(".")))
            t = QStringLiteral("0");
        return n == active_ ? readActive(reading) : read(n, reading);
    }

    // The packed value of the three boxes of whole degrees, minutes and seconds;
    // minutes of 60 or more become 59 and seconds of 60 or more 59.999999.
    CalcValue packedFromThreeBoxes(const AngleBoxReading& degrees, const AngleBoxReading& minutes,
                                   const AngleBoxReading& seconds)
    {
        Decimal m = minutes.value.toDecimal();
        if (m >= Decimal::fromInt(60)) {
            m = Decimal::fromInt(59);
            box(AngleMinutesBox) = QStringLiteral("59");
        }
        Decimal c = seconds.value.toDecimal();
        if (c >= Decimal::fromInt(60)) {
            c = Decimal::fromText(u"59.999999");
            box(AngleSecondsBox) = QStringLiteral("59.999999");
        }
        // The whole degrees and "-" for a negative angle ("-0" below one degree).
        const QString packed = (degrees.negative ? QStringLiteral("-") : QString())
            + degrees.value.toDecimal().abs().toText() + QLatin1Char('.') + FormatNumber(CalcValue(m), u"00")
            + FormatNumber(CalcValue(c), u"00.000000000000000000000000").remove(QLatin1Char('.'));
        return DecTidyDms(CalcValue(Decimal::fromText(packed)));
    }

    // Writes every box but `skip` (0 writes all) from the packed value and the
    // decimal degrees. The whole-degrees box is written last: when it is the
    // active box, writing it runs this conversion again over boxes that already
    // hold the new minutes and seconds.
    void writeResults(const CalcValue& packed, const CalcValue& degrees, int skip)
    {
        DecDuFenMiao(packed);
        negative_ = DmsSign == -1;
        minutes_ = DmsMinutes;
        seconds_ = DmsSeconds;
        const QString wholeDegrees = (negative_ ? QStringLiteral("-") : QString()) + ValueText(DmsDegrees);
        auto write = [&](int b, auto text) {
            if (b != skip)
                box(b) = text();
        };
        write(AngleMinutesBox, [&] { return ValueText(minutes_); });
        write(AngleSecondsBox, [&] { return ValueText(seconds_); });
        write(AnglePackedBox, [&] { return ValueText(packed); });
        write(AngleSymbolBox, [&] { return DecDmsNumberToText(RoundPackedAngle(packed, AnglePackedDecimals)); });
        write(AngleDecimalBox, [&] { return ValueText(degrees); });
        write(AngleRadianBox, [&] { return ValueText(DecDegreesToRadians(degrees)); });
        write(AngleDegreesBox, [&] { return wholeDegrees; });
    }

    void fromDegreesBox()
    {
        AngleBoxReading degrees, minutes, seconds;
        if (!readTypedNumber(degrees))
            return;
        if (!readMinutesOrSeconds(AngleMinutesBox, minutes) || !readMinutesOrSeconds(AngleSecondsBox, seconds))
            return;
        if (box(AngleDegreesBox) == QStringLiteral("-0") && minutes.value.toDecimal().isZero()
            && seconds.value.toDecimal().isZero()) {
            emptyOthers(); // a negative angle is being typed
            return;
        }
        const CalcValue packed = packedFromThreeBoxes(degrees, minutes, seconds);
        writeResults(packed, DecDmsToDegrees(packed), 0);
    }

    void fromMinutesOrSeconds()
    {
        QString& du = box(AngleDegreesBox);
        if (du.isEmpty())
            du = QStringLiteral("0");
        else if (du == QStringLiteral("-"))
            du = QStringLiteral("-0");
        AngleBoxReading minutes, seconds, degrees;
        if (!readMinutesOrSeconds(active_, active_ == AngleMinutesBox ? minutes : seconds))
            return;
        const int other = active_ == AngleMinutesBox ? AngleSecondsBox : AngleMinutesBox;
        if (!readMinutesOrSeconds(other, other == AngleMinutesBox ? minutes : seconds) || !read(AngleDegreesBox, degrees))
            return;
        const CalcValue packed = packedFromThreeBoxes(degrees, minutes, seconds);
        writeResults(packed, DecDmsToDegrees(packed), active_);
    }

    // A plain number box that is active: nothing is converted while its
    // number is still being typed.
    bool readTypedNumber(AngleBoxReading& reading)
    {
        if (!ReadAngleBox(active_, box(active_)).reads() && stillTyping(active_)) {
            emptyOthers();
            return false;
        }
        return readActive(reading);
    }

    void fromPacked()
    {
        AngleBoxReading reading;
        if (!readTypedNumber(reading))
            return;
        const CalcValue packed = DecTidyDms(reading.value);
        writeResults(packed, DecDmsToDegrees(packed), AnglePackedBox);
    }

    void fromSymbols()
    {
        const QString text = box(AngleSymbolBox);
        const QString trimmed = text.trimmed();
        // Nothing converts until a mark ends the text.
        if (trimmed.isEmpty() || !IsAngleMark(trimmed.back())) {
            emptyOthers();
            return;
        }
        AngleBoxReading reading;
        if (!read(AngleSymbolBox, reading))
            return;
        // A minute mark typed after the first character keeps zero minutes on show.
        const bool minutesTyped = text.indexOf(kMinuteMark) > 0 || text.indexOf(QLatin1Char('\'')) > 0;
        const CalcValue packed = reading.value;
        writeResults(packed, DecDmsToDegrees(packed), AngleSymbolBox);

        QString rebuilt = box(AngleDegreesBox) + kDegreeMark;
        if (minutes_ > CalcValue(0) || minutesTyped)
            rebuilt += box(AngleMinutesBox) + kMinuteMark;
        if (seconds_ > CalcValue(0))
            rebuilt += box(AngleSecondsBox) + kSecondMark;
        box(AngleSymbolBox) = rebuilt;
    }

    void fromDecimalDegrees()
    {
        AngleBoxReading reading;
        if (!readTypedNumber(reading))
            return;
        writeResults(DecDegreesToDms(reading.value), reading.value, AngleDecimalBox);
    }

    void fromRadians()
    {
        AngleBoxReading reading;
        if (!readTypedNumber(reading))
            return;
        const CalcValue degrees = reading.value.toDecimal() / RadiansPerDegree();
        writeResults(DecDegreesToDms(degrees), degrees, AngleRadianBox);
    }

    int active_;
    AngleTexts out_;
    QString note_;
    // The parse of the last packed value written.
    bool negative_ = false;
    CalcValue minutes_, seconds_;
};

} // namespace

QString AngleBoxCharacters(int box)
{
    switch (box) {
    case AngleDegreesBox:
        return QStringLiteral("-0123456789");
    case AngleMinutesBox:
        return QStringLiteral("0123456789");
    case AngleSecondsBox:
        return QStringLiteral("0.123456789");
    default:
        return QStringLiteral("-0.123456789");
    }
}

AngleBoxReading ReadAngleBox(int box, QStringView text)
{
    switch (box) {
    case AngleDegreesBox:
        return ReadNumberBox(text, NumberBox{true, false, -1, 0});
    case AngleMinutesBox:
        return ReadNumberBox(text, NumberBox{false, false, -1, 0});
    case AngleSecondsBox:
        return ReadNumberBox(text, NumberBox{false, false});
    case AnglePackedBox:
        return ReadPackedNumber(text);
    case AngleSymbolBox:
        return ReadAngleText(text);
    default:
        return ReadNumberBox(text, NumberBox{true, false});
    }
}

QString AngleBoxName(int box)
{
    switch (box) {
    case AngleDegreesBox:
        return QStringLiteral("度分秒①的度");
    case AngleMinutesBox:
        return QStringLiteral("度分秒①的分");
    case AngleSecondsBox:
        return QStringLiteral("度分秒①的秒");
    case AnglePackedBox:
        return QStringLiteral("度分秒②");
    case AngleSymbolBox:
        return QStringLiteral("度分秒③");
    case AngleDecimalBox:
        return QStringLiteral("百分度型");
    default:
        return QStringLiteral("弧度型");
    }
}

AngleConversion ConvertAngleBox(int activeBox, const AngleTexts& texts)
{
    return Conversion(activeBox, texts).run();
}

AngleTexts ConvertAngle(int activeBox, const AngleTexts& texts)
{
    return ConvertAngleBox(activeBox, texts).texts;
}

QString SymbolOfKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F5:
        return QString(kDegreeMark);
    case Qt::Key_F6:
        return QString(kMinuteMark);
    case Qt::Key_F7:
        return QString(kSecondMark);
    default:
        return QString();
    }
}

} // namespace qy
