#include "fieldtools/blockdrawing.h"

#include <algorithm>

#include "core/numbertext.h"

namespace qy {

BlockLayout LayoutBlock(const FieldPoints& corners, double side)
{
    BlockLayout l;
    l.side = side;
    l.centreX = side / 2;
    l.centreY = side / 2 - 0.05 * side;
    const int n = corners.count();
    if (n < 1)
        return l;
    const auto [xLow, xHigh] = std::minmax_element(corners.x.begin(), corners.x.end());
    const auto [yLow, yHigh] = std::minmax_element(corners.y.begin(), corners.y.end());
    l.xMin = *xLow;
    l.xMax = *xHigh;
    l.yMin = *yLow;
    l.yMax = *yHigh;
    const double xMid = (l.xMin + l.xMax) / 2;
    const double yMid = (l.yMin + l.yMax) / 2;
    const double r = l.xMax - l.xMin >= l.yMax - l.yMin ? l.xMax - l.xMin : l.yMax - l.yMin;
    l.scale = r > 0 && side > 0 ? 1.5 * r / side : 1.0;
    if (!(l.scale > 0))
        l.scale = 1.0;

    l.points.reserve(size_t(n));
    l.labels.reserve(size_t(n));
    for (size_t k = 0; k < size_t(n); ++k) {
        const double x = l.centreX + (corners.y[k] - yMid) / l.scale;
        const double y = l.centreY - (corners.x[k] - xMid) / l.scale;
        l.points.emplace_back(x, y);
        l.labels.emplace_back(x > l.centreX ? x + 120 : x - 510, y > l.centreY ? y + 90 : y - 300);
    }
    return l;
}

QString NorthExtentText(const BlockLayout& l)
{
    return QStringLiteral("极值：↑北X（ ") + DefaultNumberText(CalcValue(l.xMin)) + QStringLiteral(" 至 ")
           + DefaultNumberText(CalcValue(l.xMax)) + QStringLiteral(" ）");
}

QString EastExtentText(const BlockLayout& l)
{
    return QStringLiteral("　　　→东Y（ ") + DefaultNumberText(CalcValue(l.yMin)) + QStringLiteral(" 至 ")
           + DefaultNumberText(CalcValue(l.yMax)) + QStringLiteral(" ）");
}

} // namespace qy
