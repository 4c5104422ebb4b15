#include "fieldtools/sheetneighbourhood.h"

#include "fieldtools/sheetengine.h"

namespace qy {

SheetNeighbourhood DescribeNeighbourhood(SheetEngine& engine, double lat, double lon)
{
    engine.SnapNeighbourhood(lat, lon);
    const double w = engine.NeighbourColumnWidth();
    SheetNeighbourhood view;
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3, col = i % 3;
        const double cellLat = engine.CentreLat + (1 - row) * engine.SheetLatSize;
        const double cellLon = engine.CentreLon + (col - 1) * w;
        view.newCodes[i] = engine.MakeSheetCode(cellLat, cellLon, SheetEngine::NewCode);
        view.oldCodes[i] = engine.MakeSheetCode(cellLat, cellLon, 0);
    }
    for (int j = 0; j < 4; ++j) {
        const double parallel = engine.LatBounds[j];
        const double meridian = engine.LonBounds[j];
        if (parallel >= -90 && parallel <= 90)
            view.latTexts[j] = SheetDmsText(parallel);
        if (meridian >= -180 && meridian <= 180)
            view.lonTexts[j] = SheetDmsText(meridian);
    }
    view.centreLat = SplitDmsText(SheetDmsText(engine.CentreLat));
    view.centreLon = SplitDmsText(SheetDmsText(engine.CentreLon));
    return view;
}

} // namespace qy
