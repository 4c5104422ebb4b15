#include "coordwin/workareapasses.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "core/engine.h"
#include "grid/text/gridtext.h"

namespace qy {

const QString SingularInverseNote = QStringLiteral("?反算参数无解");

namespace {

// True when the shared arrays hold every point 1..GridRowCount; otherwise the
// pass logs why it converts nothing (a shorter array is a fault of the caller,
// never a list to be cut short without a word).
bool ArraysHoldEveryPoint(const char* pass)
{
    const size_t need = size_t(std::max(GridRowCount, 0)) + 1;
    if (std::min({GridNumX.size(), GridNumY.size(), GridNumH.size(), GridNumRemarks.size()}) >= need)
        return true;
    LogCalcError(QStringLiteral("%1：共享点数组短于点数 %2，没有转换任何点。").arg(QLatin1String(pass)).arg(GridRowCount));
    return false;
}

size_t PointEnd()
{
    return size_t(std::max(GridRowCount, 0)) + 1;
}

// A height shift applies to a height that was typed: a point whose height
// cell was empty keeps none (GridNumReadings, as the conversion read the grid).
bool HasHeight(size_t i)
{
    return i >= GridNumReadings.size() || !GridNumReadings[i].cells.h.empty();
}

// One pass of a chain.
using Pass = std::function<void()>;

// Runs the passes in order; a point whose note begins with "?" after a pass
// keeps X = Y = 0, its height and that note through the passes after it. An
// area pass's distance note is no note of such a point: it has no place to
// measure from (its 0, 0 is no place of it).
void RunChain(std::initializer_list<Pass> passes)
{
    const size_t end = PointEnd();
    std::vector<bool> failed(end, false);
    std::vector<double> failedH(end, 0);
    std::vector<QString> failedNote(end);
    for (const Pass& pass : passes) {
        pass();
        const size_t held = std::min({PointEnd(), GridNumX.size(), GridNumY.size(), GridNumH.size(),
                                      GridNumRemarks.size()});
        for (size_t i = 1; i < std::min(end, held); ++i) {
            if (failed[i]) {
                GridNumX[i] = GridNumY[i] = 0;
                GridNumH[i] = failedH[i];
                GridNumRemarks[i] = failedNote[i];
            } else if (GridNumRemarks[i].startsWith(QLatin1Char('?'))) {
                failed[i] = true;
                failedH[i] = GridNumH[i];
                failedNote[i] = GridNumRemarks[i];
            }
        }
    }
}

} // namespace

void AreaForwardPass(const WorkAreaTransform& area)
{
    if (!ArraysHoldEveryPoint("AreaForwardPass"))
        return;
    for (size_t i = 1; i < PointEnd(); ++i) {
        const double x = GridNumX[i], y = GridNumY[i];
        if (HasHeight(i))
            GridNumH[i] = area.ForwardH(GridNumH[i]);
        GridNumRemarks[i] = DistanceNote(area.Distance(x, y));
        GridNumX[i] = area.ForwardX(x, y);
        GridNumY[i] = area.ForwardY(x, y);
    }
}

void AreaInversePass(const WorkAreaTransform& area)
{
    if (!ArraysHoldEveryPoint("AreaInversePass"))
        return;
    const bool singular = area.inForce() && !area.inverseExists();
    for (size_t i = 1; i < PointEnd(); ++i) {
        const double x = GridNumX[i], y = GridNumY[i];
        if (HasHeight(i))
            GridNumH[i] = area.InverseH(GridNumH[i]);
        if (singular) {
            GridNumX[i] = GridNumY[i] = 0;
            GridNumRemarks[i] = SingularInverseNote;
            continue;
        }
        GridNumX[i] = area.InverseX(x, y);
        GridNumY[i] = area.InverseY(x, y);
        GridNumRemarks[i] = DistanceNote(area.Distance(GridNumX[i], GridNumY[i]));
    }
}

void RunWorkAreaPasses(const ListConversion& c, const WorkAreaTransform& area)
{
    const QString codeA = CoordinateTypeCode(c.leftType);
    const QString codeB = CoordinateTypeCode(c.rightType);
    const double m = area.meridian();
    const short w = c.zoneWidth;
    const Pass forward = [&] { AreaForwardPass(area); };
    const Pass inverse = [&] { AreaInversePass(area); };
    const Pass gridA = [&] { ListToGridPass(codeA, m, w); };
    const Pass gridB = [&] { ListToGridPass(codeB, m, w); };
    const Pass latLongA = [&] { ListToLatLongPass(codeA, m, w); };
    const Pass latLongB = [&] { ListToLatLongPass(codeB, m, w); };

    const bool toRight = c.leftToRight();
    switch (c.option) {
    case LatLongToGrid:
        toRight ? RunChain({gridA, forward}) : RunChain({inverse, latLongA});
        break;
    case GridToLatLong:
        toRight ? RunChain({forward, latLongB}) : RunChain({gridB, inverse});
        break;
    case GridToGrid:
        toRight ? RunChain({forward}) : RunChain({inverse});
        break;
    case LatLongToLatLong:
        toRight ? RunChain({gridA, forward, latLongB}) : RunChain({gridB, inverse, latLongA});
        break;
    default:
        break;
    }
}

} // namespace qy
