#include "tools/angleconvert.h"

#include <Qt>

#include "core/angles.h"
#include "core/engine.h"
#include "core/inputclean.h"
#include "core/numbers.h"
#include "platform/format.h"
#include "platform/text.h"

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

// Empty, "-" and "-." (and anything sorting below "-.") are numbers still being typed.
bool StillTyping(const QString& text)
{
    return QString::compare(text, QStringLiteral("-.")) <= 0;
}

bool IsZeroText(const QString& text)
{
    return ToDecimalOrZero(text).toDecimal().isZero();
}

class Conversion {
public:
    Conversion(int active, const AngleTexts& texts) : active_(active), out_(texts) {}

    AngleTexts run()
    {
        ResetCalcState();
        QString& own = out_[static_cast<std::size_t>(active_)];
        own = active_ == AngleSymbolBox ? CleanDmsInput(own) : CleanNumberInput(own, AngleBoxCharacters(active_));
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
        }
        return out_;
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

    void zeroEmptyMinutesAndSeconds()
    {
        if (box(AngleMinutesBox).isEmpty())
            box(AngleMinutesBox) = QStringLiteral("0");
        if (box(AngleSecondsBox).isEmpty() || box(AngleSecondsBox) == QStringLiteral("."))
            box(AngleSecondsBox) = QStringLiteral("0");
    }

    // The packed value of the three boxes of whole degrees, minutes and seconds;
    // minutes of 60 or more become 59 and seconds of 60 or more 59.999999.
    CalcValue packedFromThreeBoxes()
    {
        Decimal m = ToDecimalOrZero(box(AngleMinutesBox)).toDecimal();
        if (m >= Decimal::fromInt(60)) {
            m = Decimal::fromInt(59);
            box(AngleMinutesBox) = QStringLiteral("59");
        }
        Decimal c = ToDecimalOrZero(box(AngleSecondsBox)).toDecimal();
        if (c >= Decimal::fromInt(60)) {
            c = Decimal::fromText(u"59.999999");
            box(AngleSecondsBox) = QStringLiteral("59.999999");
        }
        const QString packed = TrimBlanks(box(AngleDegreesBox)) + QLatin1Char('.') + FormatNumber(CalcValue(m), u"00")
            + FormatNumber(CalcValue(c), u"00.000000000000000000000000").remove(QLatin1Char('.'));
        return DecTidyDms(ToDecimalOrZero(packed));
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
        const QString& du = box(AngleDegreesBox);
        if (du.isEmpty() || du == QStringLiteral("-")) {
            emptyOthers();
            return;
        }
        zeroEmptyMinutesAndSeconds();
        if (du == QStringLiteral("-0") && IsZeroText(box(AngleMinutesBox)) && IsZeroText(box(AngleSecondsBox))) {
            emptyOthers(); // a negative angle is being typed
            return;
        }
        const CalcValue packed = packedFromThreeBoxes();
        writeResults(packed, DecDmsToDegrees(packed), 0);
    }

    void fromMinutesOrSeconds()
    {
        QString& du = box(AngleDegreesBox);
        if (du.isEmpty())
            du = QStringLiteral("0");
        else if (du == QStringLiteral("-"))
            du = QStringLiteral("-0");
        zeroEmptyMinutesAndSeconds();
        const CalcValue packed = packedFromThreeBoxes();
        writeResults(packed, DecDmsToDegrees(packed), active_);
    }

    void fromPacked()
    {
        const QString text = box(AnglePackedBox);
        if (StillTyping(text)) {
            emptyOthers();
            return;
        }
        const CalcValue packed = DecTidyDms(ToDecimalOrZero(text));
        writeResults(packed, DecDmsToDegrees(packed), AnglePackedBox);
    }

    void fromSymbols()
    {
        const QString text = box(AngleSymbolBox);
        const QChar last = text.isEmpty() ? QChar() : text.back();
        if (text.isEmpty() || text == QStringLiteral("-")
            || (last != kDegreeMark && last != kMinuteMark && last != kSecondMark)) {
            emptyOthers();
            return;
        }
        // A "′" typed after the first character keeps zero minutes on show.
        const bool minutesTyped = text.indexOf(kMinuteMark) > 0;
        const CalcValue packed = DecDmsTextToNumber(text);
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
        const QString text = box(AngleDecimalBox);
        if (StillTyping(text)) {
            emptyOthers();
            return;
        }
        const CalcValue degrees = ToDecimalOrZero(text);
        writeResults(DecDegreesToDms(degrees), degrees, AngleDecimalBox);
    }

    void fromRadians()
    {
        const QString text = box(AngleRadianBox);
        if (StillTyping(text)) {
            emptyOthers();
            return;
        }
        const CalcValue degrees = ToDecimalOrZero(text).toDecimal() / RadiansPerDegree();
        writeResults(DecDegreesToDms(degrees), degrees, AngleRadianBox);
    }

    int active_;
    AngleTexts out_;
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

AngleTexts ConvertAngle(int activeBox, const AngleTexts& texts)
{
    return Conversion(activeBox, texts).run();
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
