#include "tools/angleconvert.h"

#include <Qt>

#include "core/angles.h"
#include "core/engine.h"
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

    static bool isThreeBoxes(int n) { return n == AngleDegreesBox || n == AngleMinutesBox || n == AngleSecondsBox; }

    // True for the boxes that keep what they hold while the active box is
    // converted: the active box itself, and the three boxes of degrees,
    // minutes and seconds when one of them is active (the angle typed there
    // is theirs together).
    bool typedIn(int n) const { return n == active_ || (isThreeBoxes(active_) && isThreeBoxes(n)); }

    // Empties the boxes of the other notations.
    void emptyOthers()
    {
        for (int b = 1; b <= 7; ++b) {
            if (!typedIn(b))
                box(b).clear();
        }
    }

    // True when the box's text is a number still being typed: blank, or the
    // beginning of a number the box takes (a sign or a point alone, "-.").
    bool stillTyping(int n)
    {
        const QString& t = box(n);
        return t.trimmed().isEmpty() || ReadAngleBox(n, t + QLatin1Char('1')).reads();
    }

    // The reading of box n; when it does not read, the box keeps its text,
    // the note names it and the boxes of the other notations are emptied.
    bool read(int n, AngleBoxReading& reading)
    {
        reading = ReadAngleBox(n, box(n));
        if (reading.reads())
            return true;
        emptyOthers();
        note_ = BoxRefusal(AngleBoxName(n), box(n), reading.words);
        return false;
    }

    // A minutes or seconds box that is empty (a seconds box holding a point
    // alone too) stands for 0; another box than the active one shows it.
    bool readMinutesOrSeconds(int n, AngleBoxReading& reading)
    {
        QString& t = box(n);
        if (t.isEmpty() || (n == AngleSecondsBox && t == QStringLiteral("."))) {
            if (n != active_)
                t = QStringLiteral("0");
            reading = AngleBoxReading{CalcValue(Decimal()), false, QString()};
            return true;
        }
        return read(n, reading);
    }

    // The packed value of the three boxes of whole degrees, minutes and seconds
    // (minutes and seconds below 60, as ReadAngleBox takes them).
    CalcValue packedFromThreeBoxes(const AngleBoxReading& degrees, const AngleBoxReading& minutes,
                                   const AngleBoxReading& seconds)
    {
        const Decimal m = minutes.value.toDecimal();
        const Decimal c = seconds.value.toDecimal();
        // The whole degrees and "-" for a negative angle ("-0" below one degree).
        const QString packed = (degrees.negative ? QStringLiteral("-") : QString())
            + degrees.value.toDecimal().abs().toText() + QLatin1Char('.') + FormatNumber(CalcValue(m), u"00")
            + FormatNumber(CalcValue(c), u"00.000000000000000000000000").remove(QLatin1Char('.'));
        return DecTidyDms(CalcValue(Decimal::fromText(packed)));
    }

    // Writes the boxes of the other notations from the packed value and the
    // decimal degrees.
    void writeResults(const CalcValue& packed, const CalcValue& degrees)
    {
        DecDuFenMiao(packed);
        const CalcValue minutes = DmsMinutes, seconds = DmsSeconds;
        const QString wholeDegrees = (DmsSign == -1 ? QStringLiteral("-") : QString()) + ValueText(DmsDegrees);
        auto write = [&](int b, auto text) {
            if (!typedIn(b))
                box(b) = text();
        };
        write(AngleMinutesBox, [&] { return ValueText(minutes); });
        write(AngleSecondsBox, [&] { return ValueText(seconds); });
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
        if (degrees.negative && degrees.value.toDecimal().isZero() && minutes.value.toDecimal().isZero()
            && seconds.value.toDecimal().isZero()) {
            emptyOthers(); // a negative angle is being typed
            return;
        }
        const CalcValue packed = packedFromThreeBoxes(degrees, minutes, seconds);
        writeResults(packed, DecDmsToDegrees(packed));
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
        writeResults(packed, DecDmsToDegrees(packed));
    }

    // A plain number box that is active: nothing is converted while its
    // number is still being typed.
    bool readTypedNumber(AngleBoxReading& reading)
    {
        if (!ReadAngleBox(active_, box(active_)).reads() && stillTyping(active_)) {
            emptyOthers();
            return false;
        }
        return read(active_, reading);
    }

    void fromPacked()
    {
        AngleBoxReading reading;
        if (!readTypedNumber(reading))
            return;
        const CalcValue packed = DecTidyDms(reading.value);
        writeResults(packed, DecDmsToDegrees(packed));
    }

    void fromSymbols()
    {
        // Nothing converts until a mark ends the text.
        if (!EndsWithAngleMark(box(AngleSymbolBox))) {
            emptyOthers();
            return;
        }
        AngleBoxReading reading;
        if (!read(AngleSymbolBox, reading))
            return;
        const CalcValue packed = reading.value;
        writeResults(packed, DecDmsToDegrees(packed));
    }

    void fromDecimalDegrees()
    {
        AngleBoxReading reading;
        if (!readTypedNumber(reading))
            return;
        writeResults(DecDegreesToDms(reading.value), reading.value);
    }

    void fromRadians()
    {
        AngleBoxReading reading;
        if (!readTypedNumber(reading))
            return;
        const CalcValue degrees = reading.value.toDecimal() / RadiansPerDegree();
        writeResults(DecDegreesToDms(degrees), degrees);
    }

    int active_;
    AngleTexts out_;
    QString note_;
};

} // namespace

AngleBoxReading ReadAngleBox(int box, QStringView text)
{
    switch (box) {
    case AngleDegreesBox:
        return ReadNumberBox(text, NumberBox{true, false, -1, 0});
    case AngleMinutesBox:
        return ReadMinutesOrSecondsBox(text, NumberBox{false, false, -1, 0});
    case AngleSecondsBox:
        return ReadMinutesOrSecondsBox(text, NumberBox{false, false});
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
