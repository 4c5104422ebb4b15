#include "fieldtools/listbearings.h"

#include <exception>
#include <vector>

#include "fieldtools/bearings.h"
#include "tools/columnarrays.h"
#include "fieldtools/pointlist.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

PointListTable BuildPointListTable(const QString& originText)
{
    PointListTable table;
    try {
        const size_t n = size_t(std::max(PointListRowCount, 0));
        for (const auto& column : ColumnValues)
            if (n == 0 || column.size() <= n)
                throw std::out_of_range("no list");
        auto entry = [](size_t column, size_t row) -> const CalcValue& { return ColumnValues[column - 1][row]; };
        // X, Y and H take part in the arithmetic: a text among them is named, never read as 0.
        for (size_t i = 1; i <= n; ++i) {
            for (size_t column = 2; column <= 4; ++column) {
                if (!entry(column, i).isText())
                    continue;
                static const char* const names[] = {"X", "Y", "H"};
                ShowMessage(QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n第 %1 行的 %2 值“%3”不是一个数。")
                                .arg(i)
                                .arg(QLatin1String(names[column - 2]), entry(column, i).text()));
                table.text = QStringLiteral(" ");
                return table;
            }
        }

        CalcValue ox, oy, oh;
        for (size_t i = 1; i <= n; ++i) {
            if (ColumnEntryText(entry(1, i)) == originText) {
                table.originId = ColumnEntryText(entry(1, i));
                ox = entry(2, i);
                oy = entry(3, i);
                oh = entry(4, i);
                break;
            }
        }
        if (TrimBlanks(table.originId).isEmpty()) {
            table.originId = QStringLiteral("0");
            ox = oy = oh = CalcValue();
        }

        std::vector<BearingRow> rows;
        rows.reserve(n);
        for (size_t i = 1; i <= n; ++i)
            rows.push_back(MeasureFromBase(ColumnEntryText(entry(1, i)), entry(2, i) - ox, entry(3, i) - oy,
                                           entry(4, i) - oh, BearingArithmetic::CalcNumbers));
        table.text = BearingTableText(rows);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("坐标数据存在错误，请修改后计算。"));
        table.text = QStringLiteral(" ");
    }
    return table;
}

} // namespace qy
