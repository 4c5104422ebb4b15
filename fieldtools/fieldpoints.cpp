#include "fieldtools/fieldpoints.h"

#include <algorithm>

#include "grid/text/gridtext.h"

namespace qy {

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
