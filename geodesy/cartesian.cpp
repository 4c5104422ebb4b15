#include "geodesy/cartesian.h"

#include <cmath>

#include "core/angles.h"
#include "core/engine.h"
#include "geodesy/ellipsoid.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {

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
    try {
        // The angle routines log their failures instead of throwing: a logged message
        // after SetEllipsoid cleared the log means an angle could not be read.
        const double b = DecDmsToRadians(CalcValue(latitude)).toDouble();
        const double l = DecDmsToRadians(CalcValue(longitude)).toDouble();
        if (CalcErrorCount > 0 || !std::isfinite(h))
            throw NumberError(NumberError::InvalidText, "angle");
        const double sb = std::sin(b), cb = std::cos(b);
        const double n = e.a / std::sqrt(1 - e.e2 * sb * sb);
        const double x = (n + h) * cb * std::cos(l);
        const double y = (n + h) * cb * std::sin(l);
        const double z = (n * (1 - e.e2) + h) * sb;
        auto millimetres = [](double v) {
            return StrictTextToDouble(FormatNumber(CheckedResult(v), u"0.000")) + 0.0;
        };
        const double rx = millimetres(x), ry = millimetres(y), rz = millimetres(z);
        latitude = rx;
        longitude = ry;
        height = rz;
        return true;
    } catch (const NumberError&) {
        latitude = 0;
        longitude = 0;
        height = 0;
        return false;
    }
}

} // namespace qy
