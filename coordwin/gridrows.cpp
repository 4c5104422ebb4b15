#include "coordwin/gridrows.h"

#include <algorithm>

namespace qy {
namespace {

QString GridName(bool leftGrid)
{
    return leftGrid ? QStringLiteral("左侧网格") : QStringLiteral("右侧网格");
}

QString CellName(GridCell cell)
{
    switch (cell) {
    case GridCell::X: return QStringLiteral("X");
    case GridCell::Y: return QStringLiteral("Y");
    case GridCell::H: return QStringLiteral("H");
    default: return {};
    }
}

} // namespace

std::vector<UnreadRow> UnreadGridRows(const std::vector<GridRow>& points, const std::vector<GridRowReading>& readings,
                                      bool xFirst)
{
    std::vector<UnreadRow> rows;
    const size_t last = std::min(points.size(), readings.size());
    const size_t xc = xFirst ? 1 : 2, yc = xFirst ? 2 : 1;
    for (size_t r = 0; r < last; ++r) {
        const GridRowReading& g = readings[r];
        if (g.reads())
            continue;
        UnreadRow u;
        u.row = int(r) + 1;
        u.id = TrimBlanks(points[r][0]);
        u.cell = FirstFaultyCell(g, xFirst);
        u.reading = CellOf(g, u.cell);
        u.text = points[r][u.cell == GridCell::X || u.cell == GridCell::XY ? xc : u.cell == GridCell::Y ? yc : 3];
        rows.push_back(std::move(u));
    }
    return rows;
}

QString RowName(int row, const QString& id)
{
    const QString name = QStringLiteral("第 %1 行").arg(row);
    const QString trimmed = TrimBlanks(id);
    return trimmed.isEmpty() ? name : name + QStringLiteral("（") + trimmed + QStringLiteral("）");
}

QString UnreadRowLines(const std::vector<UnreadRow>& rows, short form, int most)
{
    return FirstLines(
        rows,
        [form](const UnreadRow& u) {
            if (u.reading.verdict == CellVerdict::Missing)
                return RowName(u.row, u.id) + QStringLiteral("：") + MissingCoordinateWords(u.cell);
            return RowName(u.row, u.id) + QStringLiteral("：") + CellName(u.cell) + QStringLiteral("“") + u.text
                   + QStringLiteral("”") + CellFaultWords(u.reading, form);
        },
        QStringLiteral("行"), most);
}

QString FormKindName(short form)
{
    return form >= 1 && form <= 4 ? QStringLiteral("经纬度") : QStringLiteral("平面公里网");
}

QString UnreadRowsMessage(const std::vector<UnreadRow>& rows, bool leftGrid, short form)
{
    const auto missing = std::count_if(rows.begin(), rows.end(), [](const UnreadRow& u) {
        return u.reading.verdict == CellVerdict::Missing;
    });
    const QString why = missing == 0 ? QStringLiteral("不能按该网格的数据类型（%1）读取").arg(FormKindName(form))
        : missing == qsizetype(rows.size())
        ? QStringLiteral("缺少坐标")
        : QStringLiteral("不能按该网格的数据类型（%1）读取或缺少坐标").arg(FormKindName(form));
    return GridName(leftGrid)
        + QStringLiteral("中有 %1 行数据%2，这些行保留原文、没有转换，结果中这些行的备注栏注明了原因：")
              .arg(rows.size())
              .arg(why)
        + QStringLiteral("\r\n\r\n") + UnreadRowLines(rows, form) + QStringLiteral("\r\n\r\n")
        + (missing == qsizetype(rows.size()) ? QStringLiteral("请补全这些行的坐标，或删去这些行后再转换。")
                                             : QStringLiteral("请修改这些数据，或检查网格的数据类型后再转换。"));
}

QString RowsNotReadingMessage(const std::vector<UnreadRow>& rows, bool leftGrid, short form)
{
    return GridName(leftGrid)
        + QStringLiteral("的数据类型为%1，其中有 %2 行数据不能按%1读取，程序没有改动它们：")
              .arg(FormKindName(form))
              .arg(rows.size())
        + QStringLiteral("\r\n\r\n") + UnreadRowLines(rows, form) + QStringLiteral("\r\n\r\n")
        + QStringLiteral("转换时这些行保留原文、不参加转换；请选择与数据相符的转换方式或数据类型，或修改这些行。");
}

QString FailedPointsMessage(const std::vector<FailedPoint>& rows, bool leftGrid)
{
    return GridName(leftGrid)
        + QStringLiteral("中有 %1 个点无法转换（超出了坐标类型、分带或工作区的范围），结果中这些行没有坐标，"
                         "备注栏注明了原因：")
              .arg(rows.size())
        + QStringLiteral("\r\n\r\n")
        + FirstLines(
            rows, [](const FailedPoint& p) { return RowName(p.row, p.id) + QStringLiteral("：") + p.note; },
            QStringLiteral("行"))
        + QStringLiteral("\r\n\r\n") + QStringLiteral("请检查这些点的坐标，以及坐标类型、中央子午线和转换方式。");
}

QString RowsBeyondListMessage(int count, bool leftGrid)
{
    return GridName(leftGrid)
        + QStringLiteral("第 %1 行以下还有 %2 行数据：一次最多转换 %1 个点，这些行没有转换。").arg(GridMaxRows).arg(count);
}

} // namespace qy
