#include "fieldtools/fieldpoints.h"

#include <algorithm>

#include "core/textnorm.h"
#include "grid/text/gridtext.h"

namespace qy {

QString UnreadPointCell(const GridRow& header, const std::vector<GridRow>& rows)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 1; c <= 3; ++c) {
            const QString& text = rows[r][c];
            const QString plain = NormaliseGridChars(text);
            if (plain.isEmpty() || OneNumber(plain))
                continue;
            QString column = NormaliseGridChars(header[c]);
            if (column.isEmpty())
                column = QStringLiteral("第 %1 列").arg(c + 1);
            const QString id = rows[r][0].trimmed();
            return QStringLiteral("第 %1 行").arg(r + 1) + (id.isEmpty() ? QString() : QStringLiteral("（") + id + QStringLiteral("）"))
                + QStringLiteral("的 ") + column + QStringLiteral(" 值“") + text + QStringLiteral("”不是一个数，请修改后再计算。");
        }
    }
    return {};
}

FieldPoints PointsFromGridArrays()
{
    FieldPoints p;
    // The arrays hold elements 0..GridRowCount; never read past what they hold.
    const size_t available = std::min({GridNumIds.size(), GridNumX.size(), GridNumY.size(), GridNumH.size()});
    const int n = std::clamp(GridRowCount, 0, int(available) - 1);
    for (int i = 1; i <= n; ++i)
        p.append(GridNumIds[size_t(i)], GridNumX[size_t(i)], GridNumY[size_t(i)], GridNumH[size_t(i)]);
    return p;
}

} // namespace qy
