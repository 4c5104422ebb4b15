#include "coordwin/zonechange.h"

#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {
namespace {

// The refusal of an input box that does not hold a number it takes; `name` is "X" or "Y".
QString UnreadBoxMessage(const QString& name, const QString& text, const QString& words)
{
    return QStringLiteral("错误?") + BoxRefusal(QStringLiteral("原始公里网(") + name + QLatin1Char(')'), text, words)
        + QStringLiteral("，请修改!");
}

// A note counts as blank when it is empty or a single space.
bool IsBlankNote(const QString& note)
{
    return note.isEmpty() || note == QLatin1String(" ");
}

ZoneChangeResult Refused(ZoneChangeResult r, const QString& message, ZoneChangeResult::Focus focus)
{
    r.x2Text = r.y2Text = QStringLiteral("Error");
    r.message = message;
    r.focus = focus;
    return r;
}

} // namespace

BoxNumber ReadZoneChangeX(const QString& text)
{
    return ReadNumberBox(text, ZoneChangeXBox);
}

BoxNumber ReadZoneChangeY(const QString& text)
{
    return ReadNumberBox(text, ZoneChangeYBox);
}

ZoneChangeResult ChangeZoneSinglePoint(const ZoneChangeInput& input)
{
    using Focus = ZoneChangeResult::Focus;
    SetEllipsoid(input.typeCode);

    ZoneChangeResult r;
    // A box that does not read as one number keeps its text as typed.
    r.xText = input.xText;
    r.yText = input.yText;
    const BoxNumber x = ReadZoneChangeX(input.xText);
    if (!x.reads())
        return Refused(r, UnreadBoxMessage(QStringLiteral("X"), input.xText, x.words), Focus::X);
    const BoxNumber y = ReadZoneChangeY(input.yText);
    if (!y.reads())
        return Refused(r, UnreadBoxMessage(QStringLiteral("Y"), input.yText, y.words), Focus::Y);
    const double x1 = x.value;
    const double y1 = y.value;
    r.xText = DoubleToText(x1);
    r.yText = DoubleToText(y1);

    if (x1 < MinNorthing)
        return Refused(r, QStringLiteral("错误?原始公里网(X)值太小!"), Focus::X);
    if (x1 > MaxNorthing)
        return Refused(r, QStringLiteral("错误?原始公里网(X)值超大!"), Focus::X);
    if (x1 == MaxNorthing || x1 == MinNorthing) {
        // A pole lies on every meridian.
        r.x2Text = DoubleToText(x1);
        r.y2Text = QStringLiteral("500000");
        r.ok = true;
        return r;
    }
    if (!(y1 > 0 && y1 < 1000000))
        return Refused(r, QStringLiteral("错误?公里网(Y)应取值 0 至 1000000 之内!"), Focus::Y);

    double b = x1, l = y1;
    const QString note1 = GaussToGeodetic(b, l, input.sourceMeridian, 0);
    if (!IsBlankNote(note1) && b == 0 && l == 0)
        return Refused(r, QStringLiteral("无法完成计算！ ") + note1, Focus::None);

    double x2 = b, y2 = l;
    const QString note2 = GeodeticToGauss(x2, y2, input.targetMeridian, 0);
    if (!IsBlankNote(note2) && y2 <= 0 && x2 == 0)
        return Refused(r, QStringLiteral("无法完成计算！ ") + note2, Focus::None);

    r.x2Text = FormatNumber(x2, input.xFormat);
    r.y2Text = FormatNumber(y2, input.yFormat);
    r.ok = true;
    if (!IsBlankNote(note1) || !IsBlankNote(note2))
        r.message = note1 + QStringLiteral("  ") + note2;
    return r;
}

} // namespace qy
