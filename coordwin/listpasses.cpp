#include "coordwin/listpasses.h"

#include <algorithm>

#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "grid/text/gridtext.h"
#include "platform/text.h"

namespace qy {
namespace {

using Projection = QString (*)(double&, double&, double, ZoneWidthMode);

void ProjectList(Projection project, double meridian, short zoneWidth)
{
    // The numeric arrays are sized by GridTextToNumbers; a shorter array ends the pass.
    const size_t last = std::min({size_t(std::max(GridRowCount, 0)) + 1, GridNumX.size(), GridNumY.size(),
                                  GridNumRemarks.size()});
    for (size_t i = 1; i < last; ++i) {
        double x = GridNumX[i];
        double y = GridNumY[i];
        const QString note = project(x, y, meridian, zoneWidth);
        GridNumRemarks[i] = TrimBlanks(note);
        GridNumX[i] = x;
        GridNumY[i] = y;
    }
}

} // namespace

void ProjectListToGrid(double meridian, short zoneWidth)
{
    ProjectList(&GeodeticToGauss, meridian, zoneWidth);
}

void ProjectListToLatLong(double meridian, short zoneWidth)
{
    ProjectList(&GaussToGeodetic, meridian, zoneWidth);
}

void ListToGridPass(const QString& code, double meridian, short zoneWidth)
{
    SetEllipsoid(code);
    ProjectListToGrid(meridian, zoneWidth);
}

void ListToLatLongPass(const QString& code, double meridian, short zoneWidth)
{
    SetEllipsoid(code);
    ProjectListToLatLong(meridian, zoneWidth);
}

} // namespace qy
