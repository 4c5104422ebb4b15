#include "coordwin/gridrows.h"

#include <cmath>

#include "core/textnorm.h"
#include "grid/text/gridtext.h"

namespace qy {
namespace {

bool PlainNumber(const QString& text, double& value)
{
    const std::optional<double> v = OneNumber(text);
    value = v.value_or(0);
    return v.has_value();
}

bool AngleMarks(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'°' || c == u'′' || c == u'"' || c == u':')
            return true;
    }
    return false;
}

bool AngleCharacters(const QString& text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            digit = true;
        else if (!(c == u'.' || c == u'-' || c == u'+' || c == u'°' || c == u'′' || c == u'"' || c == u':'))
            return false;
    }
    return digit;
}

QString GridName(bool leftGrid)
{
    return leftGrid ? QStringLiteral("左侧网格") : QStringLiteral("右侧网格");
}

} // namespace

bool CoordinateReadsAs(const QString& text, short form)
{
    const QString t = NormaliseGridChars(text);
    if (t.isEmpty())
        return true;
    double v = 0;
    if (form < 1 || form > 4)
        return PlainNumber(t, v);
    if (AngleMarks(t))
        return AngleCharacters(t);
    return PlainNumber(t, v) && std::abs(v) <= 360;
}

RowReading ReadGridRow(const GridRowTexts& row, short form)
{
    if (!CoordinateReadsAs(row[1], form) || !CoordinateReadsAs(row[2], form))
        return RowReading::CoordinateOfOtherKind;
    const QString h = NormaliseGridChars(row[3]);
    double v = 0;
    if (!h.isEmpty() && !PlainNumber(h, v))
        return RowReading::HeightNotNumber;
    return RowReading::Reads;
}

QString FormKindName(short form)
{
    return form >= 1 && form <= 4 ? QStringLiteral("经纬度") : QStringLiteral("平面公里网");
}

QString UnreadRowNote(RowReading reading, short form)
{
    if (reading == RowReading::HeightNotNumber)
        return QStringLiteral("?高程不是数字,未转换");
    return QStringLiteral("?不是") + FormKindName(form) + QStringLiteral(",未转换");
}

QString UnreadRowsMessage(int count, bool leftGrid, short form)
{
    return GridName(leftGrid)
        + QStringLiteral("中有 %1 行数据不符合该网格的数据类型（%2），这些行保留原文、没有转换，").arg(count).arg(FormKindName(form))
        + QStringLiteral("结果中这些行的备注栏注明了原因。") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("请检查网格的数据类型，或修改这些数据后再转换。");
}

QString OtherKindRowsMessage(int count, bool leftGrid, short form)
{
    return GridName(leftGrid) + QStringLiteral("的数据类型已改为%1，但其中有 %2 行坐标不是%1数据，程序没有改动它们。")
                                    .arg(FormKindName(form))
                                    .arg(count)
        + QStringLiteral("\r\n\r\n") + QStringLiteral("转换时这些行保留原文、不参加转换；请选择与数据相符的转换方式或数据类型。");
}

} // namespace qy
