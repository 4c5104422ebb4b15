#include "textwin/textrows.h"

#include "coordwin/gridrows.h"
#include "coordwin/listconversion.h"
#include "core/angles.h"
#include "core/rounding.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/numbererror.h"
#include "platform/text.h"

namespace qy {

bool IsPresentText(const QString& text)
{
    return text > QStringLiteral(" ");
}

int IdColumnWidth(const std::vector<QString>& ids, int count)
{
    int widest = 0;
    for (int i = 1; i <= count && size_t(i) < ids.size(); ++i)
        widest = std::max(widest, DisplayWidth(TrimBlanks(ids[size_t(i)])));
    return widest;
}

QString ResultRow(const RowLayout& layout, const QString& id, const QString& xText, const QString& yText,
                  double height, const QStringList& notes)
{
    QString row;
    if (layout.numbered) {
        const QString shown = TrimBlanks(id);
        row = shown + QString(std::max(0, layout.idWidth - DisplayWidth(shown)), u' ') + layout.idSeparator;
    }
    row += layout.xFirst ? xText + layout.valueSeparator + yText : yText + layout.valueSeparator + xText;
    if (height != 0)
        row += layout.valueSeparator + PatternText(height, layout.hFormat);
    for (const QString& note : notes) {
        const QString n = TrimBlanks(note);
        if (IsPresentText(n))
            row += QStringLiteral(" , ") + n;
    }
    return row + QStringLiteral("\r\n");
}

QString FailureOfNotes(const QStringList& notes)
{
    for (const QString& note : notes) {
        if (QString failure = FailureOfNote(TrimBlanks(note)); !failure.isEmpty())
            return failure;
    }
    return {};
}

QString PointResultRow(const RowLayout& layout, const QString& id, int line, const QString& xText,
                       const QString& yText, double height, const QStringList& notes, const QString& failure,
                       std::vector<FailedTextPoint>& failed)
{
    if (failure.isEmpty())
        return ResultRow(layout, id, xText, yText, height, notes);
    failed.push_back({line, TrimBlanks(id), failure});
    return ResultRow(layout, id, QString(), QString(), height, notes);
}

QString FailedTextPointsMessage(const std::vector<FailedTextPoint>& points, const QString& box, FailedTextScope scope)
{
    const QString lines = FirstLines(
        points, [](const FailedTextPoint& p) { return RowName(p.line, p.id) + QStringLiteral("：") + p.failure; },
        QStringLiteral("个点"));
    const bool area = scope == FailedTextScope::WorkArea;
    return box
        + (area ? QStringLiteral("中有 %1 个点无法转换（超出了坐标类型、分带或工作区的范围），")
                : QStringLiteral("中有 %1 个点无法转换（超出了坐标类型或分带的范围），"))
              .arg(points.size())
        + QStringLiteral("结果中这些行没有坐标，备注注明了原因：\r\n\r\n") + lines
        + QStringLiteral("\r\n\r\n")
        + (area ? QStringLiteral("请检查这些点的坐标、经纬度与公里网的选择，以及工作区。")
                : QStringLiteral("请检查这些点的坐标，以及坐标类型和中央子午线。"));
}

QString PatternText(double value, const QString& pattern)
{
    try {
        return FormatNumber(value, pattern);
    } catch (const NumberError&) {
        return DoubleToText(value);
    }
}

QString PackedPatternText(double packed, const QString& pattern)
{
    try {
        return FormatPackedAngle(CalcValue(packed), pattern);
    } catch (const NumberError&) {
        return DoubleToText(packed);
    }
}

double DegreesToPacked(double degrees)
{
    try {
        return DecTidyDms(DecDegreesToDms(CalcValue(degrees))).toDouble();
    } catch (const NumberError&) {
        return 0;
    }
}

double PackedToDegrees(double packed)
{
    try {
        return DecDmsToDegrees(CalcValue(packed)).toDouble();
    } catch (const NumberError&) {
        return 0;
    }
}

QString DegreesDmsText(double degrees)
{
    try {
        return DecDmsNumberToText(DecTidyDms(DecDegreesToDms(CalcValue(degrees))));
    } catch (const NumberError&) {
        return QString();
    }
}

QString PackedDmsText(double packed)
{
    try {
        return DecDmsNumberToText(DecTidyDms(CalcValue(packed)));
    } catch (const NumberError&) {
        return QString();
    }
}

} // namespace qy
