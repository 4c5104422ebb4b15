#include "fieldtools/blockarea.h"

#include <cmath>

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

BlockFigures BlockFigureTexts(const FieldPoints& corners)
{
    const double area = std::fabs(BlockArea(corners));
    BlockFigures f;
    f.count = DefaultNumberText(CalcValue(std::int32_t(corners.count())));
    if (!std::isfinite(area)) {
        f.hectares = f.mu = QStringLiteral("---");
        return f;
    }
    f.hectares = DefaultNumberText(CalcValue(area / 10000.0));
    f.mu = DefaultNumberText(CalcValue(area / 666.666666666667));
    return f;
}

} // namespace qy
