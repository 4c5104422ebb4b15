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
        auto rowName = [&entry](size_t row) {
            const CalcValue& id = entry(1, row);
            return PointRowName(int(row), id.isText() ? id.text() : QString());
        };
        auto refuse = [&table](const QString& why) {
            ShowMessage(QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n") + why + QStringLiteral("。"));
            table.text = QStringLiteral(" ");
            return table;
        };
        // X, Y and H take part in the arithmetic: one that is no number is
        // named, never read as 0 or as another number. A line that cannot be
        // cut into its fields first; then, in list order, row by row and
        // column by column, a field that does not read or a coordinate left
        // empty ("A,,4391780.085,500000.12" names its X, not its H).
        static const char* const names[] = {"X", "Y", "H"};
        for (const PointListFault& f : PointListUnread)
            if (f.column == 0 && !f.words.isEmpty())
                return refuse(f.words);
        auto unread = [](size_t row, size_t column) -> const PointListFault* {
            for (const PointListFault& f : PointListUnread)
                if (size_t(f.row) == row && size_t(f.column) == column)
                    return &f;
            return nullptr;
        };
        // A row with something in it is a point: it needs X and Y (an empty H is 0).
        std::vector<size_t> points;
        points.reserve(n);
        for (size_t i = 1; i <= n; ++i) {
            bool any = false;
            for (size_t column = 1; column <= 5; ++column)
                any = any || !entry(column, i).isEmpty();
            if (!any)
                continue; // an empty line
            for (size_t column = 2; column <= 4; ++column) {
                const QString where = rowName(i) + QStringLiteral("的 ") + QLatin1String(names[column - 2])
                    + QStringLiteral(" 值");
                if (const PointListFault* f = PointListUnread.empty() ? nullptr : unread(i, column))
                    return refuse(f->words.isEmpty() ? UnreadTextWords(where, f->typed, f->fault)
                                                     : where + QStringLiteral("“") + f->typed + QStringLiteral("”") + f->words);
                if (column <= 3 && entry(column, i).isEmpty())
                    return refuse(UnreadTextWords(where, QString(), TypedFault::Empty));
            }
            points.push_back(i);
        }
        if (points.empty())
            throw std::out_of_range("no point");

        CalcValue ox, oy, oh;
        for (size_t i : points) {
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
        rows.reserve(points.size());
        for (size_t i : points)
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
