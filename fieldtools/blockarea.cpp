#include "fieldtools/blockarea.h"

#include <cmath>

#include "core/expr_outline.h"
#include "core/numbertext.h"

namespace qy {

double BlockArea(const FieldPoints& corners)
{
    const int n = corners.count();
    if (n < 3)
        return 0.0;
    const std::vector<double>& x = corners.x;
    const std::vector<double>& y = corners.y;
    // Corner j times the easting difference of its neighbours, wrapping round.
    double sum = x[0] * (y[1] - y[size_t(n - 1)]);
    for (size_t j = 1; j + 1 < size_t(n); ++j)
        sum += x[j] * (y[j + 1] - y[j - 1]);
    sum += x[size_t(n - 1)] * (y[0] - y[size_t(n - 2)]);
    return sum / 2.0;
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");

expr::OutlineCheck CheckCorners(const FieldPoints& corners)
{
    std::vector<CalcValue> x{CalcValue()}, y{CalcValue()};
    for (int i = 0; i < corners.count(); ++i) {
        x.emplace_back(corners.x[size_t(i)]);
        y.emplace_back(corners.y[size_t(i)]);
    }
    return expr::CheckOutline(x, y, corners.count());
}

// Corner k of the check (from 1) by its ID.
QString CornerId(const FieldPoints& corners, int k)
{
    return corners.ids[size_t(k - 1)].trimmed();
}

QString RowOf(const FieldPoints& corners, int k)
{
    const int row = corners.rows[size_t(k - 1)];
    return row > 0 ? QString::number(row) : QString::number(k);
}

QString RepeatWords(const FieldPoints& corners, const expr::OutlineCheck& outline)
{
    QString words;
    for (const expr::OutlineCheck::Repeat& r : outline.repeats) {
        words += corners.name(size_t(r.point - 1)) + QStringLiteral("与") + corners.name(size_t(r.same - 1))
                 + (r.closing ? QStringLiteral("是同一个角点（首点在末尾重复），只计一次。")
                            : QStringLiteral("是同一个角点（连续重复），只计一次。"))
                 + kCrLf;
    }
    if (!words.isEmpty())
        words += QStringLiteral("区块共 %1 个角点。").arg(outline.corners);
    return words;
}

} // namespace

BlockFigures BlockFigureTexts(const FieldPoints& corners)
{
    const expr::OutlineCheck outline = CheckCorners(corners);
    BlockFigures f;
    f.count = DefaultNumberText(CalcValue(std::int32_t(outline.corners)));
    f.words = RepeatWords(corners, outline);
    const auto say = [&f](const QString& words) { f.words = f.words.isEmpty() ? words : f.words + kCrLf + kCrLf + words; };
    if (corners.count() >= 3 && outline.flat) {
        f.hectares = f.mu = QStringLiteral("0");
        say(QStringLiteral("各角点重合或在一条直线上，面积为零。"));
        return f;
    }
    if (outline.crosses()) {
        f.hectares = f.mu = QStringLiteral("---");
        say(QStringLiteral("角点 %1—%2 与 %3—%4 的连线相交（第 %5、%6 行与第 %7、%8 行），区块的边界自相交叉，不能计算面积；"
                           "请按边界顺序排列角点后再计算。")
                .arg(CornerId(corners, outline.first), CornerId(corners, outline.firstEnd),
                     CornerId(corners, outline.second), CornerId(corners, outline.secondEnd),
                     RowOf(corners, outline.first), RowOf(corners, outline.firstEnd),
                     RowOf(corners, outline.second), RowOf(corners, outline.secondEnd)));
        return f;
    }
    const double area = std::fabs(BlockArea(corners));
    if (!std::isfinite(area)) {
        f.hectares = f.mu = QStringLiteral("---");
        return f;
    }
    f.hectares = DefaultNumberText(CalcValue(area / 10000.0));
    f.mu = DefaultNumberText(CalcValue(area / 666.666666666667));
    return f;
}

} // namespace qy
