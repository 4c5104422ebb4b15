#include "geodesy/cartesian.h"

#include <cmath>

#include "core/angles.h"
#include "core/engine.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/quicknumbers.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {
namespace {

struct Cartesian {
    double x, y, z;
};

Cartesian FromRadians(const Ellipsoid& e, double b, double l, double h)
{
    const double sb = std::sin(b), cb = std::cos(b);
    const double n = e.a / std::sqrt(1 - e.e2 * sb * sb);
    return {(n + h) * cb * std::cos(l), (n + h) * cb * std::sin(l), (n * (1 - e.e2) + h) * sb};
}

// The angles read by the core and each result written with "0.000" and read back.
// Throws NumberError when an angle cannot be read or a result is no number.
Cartesian ThroughTexts(const Ellipsoid& e, double latitude, double longitude, double h)
{
    // The angle routines log their failures instead of throwing: a logged message
    // after SetEllipsoid cleared the log means an angle could not be read.
    const double b = DecDmsToRadians(CalcValue(latitude)).toDouble();
    const double l = DecDmsToRadians(CalcValue(longitude)).toDouble();
    if (CalcErrorCount > 0 || !std::isfinite(h))
        throw NumberError(NumberError::InvalidText, "angle");
    const Cartesian c = FromRadians(e, b, l, h);
    auto millimetres = [](double v) { return StrictTextToDouble(FormatNumber(CheckedResult(v), u"0.000")) + 0.0; };
    return {millimetres(c.x), millimetres(c.y), millimetres(c.z)};
}

// The same in doubles alone, when the numbers allow it: the angles, within 4 units
// in the last place (2e-15 rad) of the core's reading, move the results by less than
// 2e-8 m, and a result is taken only when it lies 2e-7 m or more from a tie of the
// millimetre rounding, so that the core's way rounds it alike.
bool InDoubles(const Ellipsoid& e, double latitude, double longitude, double h, Cartesian& out)
{
    double b, l;
    if (!QuickPackedToRadians(latitude, b) || !QuickPackedToRadians(longitude, l) || !std::isfinite(h))
        return false;
    const Cartesian c = FromRadians(e, b, l, h);
    return QuickMillimetres(c.x, out.x) && QuickMillimetres(c.y, out.y) && QuickMillimetres(c.z, out.z);
}

} // namespace

bool GeodeticToCartesian(double& latitude, double& longitude, double& height, const QString& code)
{
    SetEllipsoid(code);
    const Ellipsoid& e = CurrentEllipsoid;
    const double h = height;
    if (latitude >= 90 || latitude <= -90) {
        const double z = latitude >= 90 ? e.b + h : -(e.b + h);
        latitude = 0;
        longitude = 0;
        height = z;
        return true;
    }
    Cartesian c;
    if (!InDoubles(e, latitude, longitude, h, c)) {
        try {
            c = ThroughTexts(e, latitude, longitude, h);
        } catch (const NumberError&) {
            latitude = 0;
            longitude = 0;
            height = 0;
            return false;
        }
    }
    latitude = c.x;
    longitude = c.y;
    height = c.z;
    return true;
}

} // namespace qy
