/*
 * Implements the work-area models declared in the header: record parameters become
 * WorkAreaCoefficients, and the constructor prepares the inverse once from them. FromRecord also
 * places the centre, either by projecting the stored latitude and longitude or, failing that, by
 * averaging the side-A control points. The Forward and Inverse methods combine the stored
 * coefficients with the prepared inverse, working on the easting with its zone number split off,
 * and Distance measures from the stored centre. Each result passes through Finite, so a NaN or
 * infinity comes back as 0.
 */
#include "coordwin/workareamodel.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/angles.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/format.h"

namespace qy {
namespace {

// Y values carry the zone number in their millions: 39 564 600 is zone 39, easting 564 600.
constexpr double kZoneUnit = 1000000.0;

double Finite(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// A Y transformed on its easting without the zone number, which comes back on the result.
template <class Transform>
double OnEasting(double y, Transform transform)
{
    // The transform sees only the easting; with B1 = 10, y = 39 564 600 gives 564 610 + 39 000 000
    // = 39 564 610.
    const ZonedEasting z = SplitZone(y);
    return Finite(transform(z.easting) + z.zone * kZoneUnit);
}

// A packed degree number in decimal degrees; 0 when it cannot be read.
double PackedToDegrees(double packed)
{
    // A packed number DecDmsToDegrees cannot read throws NumberError; the area then uses 0
    // degrees.
    try {
        return DecDmsToDegrees(CalcValue(packed)).toDouble();
    } catch (const NumberError&) {
        return 0;
    }
}

} // namespace

WorkAreaCoefficients WorkAreaCoefficients::FromRecord(const WorkAreaRecord& record)
{
    const auto& p = record.WorkAreaParameters;
    WorkAreaCoefficients c;
    c.pointCount = record.WorkAreaPointCount;
    c.A1 = p[WpA1];
    c.B1 = p[WpB1];
    c.ZZ = p[WpZZ];
    c.A2 = p[WpA2];
    c.A3 = p[WpA3];
    c.B2 = p[WpB2];
    c.B3 = p[WpB3];
    return c;
}

InverseCoefficients PrepareInverseCoefficients(const WorkAreaCoefficients& c)
{
    // Returned whenever a divisor is exactly 0; its exists flag of false is what inverseExists()
    // reports.
    const InverseCoefficients identity{1, 0, 0, 1, 0, 0, false};
    InverseCoefficients inv;
    if (c.pointCount == 2) {
        if (1 + c.A2 == 0)
            return identity;
        // Example: A2 = 0 and A3 = 0.001 give k1 = 0.001 and D1 = 1 − 0.000001 = 0.999999. Y
        // reuses k1 and D1, so the second pair stays 1 and 0.
        inv.factor1 = c.A3 / (1 + c.A2);
        inv.divisor1 = (1 + c.A2) - inv.factor1 * c.A3;
        if (inv.divisor1 == 0)
            return identity;
        inv.constantX = inv.factor1 * c.B1 - c.A1;
        inv.constantY = inv.factor1 * c.A1 - c.B1;
        inv.divisor2 = 1;
        inv.factor2 = 0;
    } else if (c.pointCount == 3) {
        // Both are checked before either division, since k1 divides by 1+B3 and k2 by 1+A2.
        if (1 + c.B3 == 0 || 1 + c.A2 == 0)
            return identity;
        inv.factor1 = c.A3 / (1 + c.B3);
        inv.divisor1 = (1 + c.A2) - inv.factor1 * c.B2;
        if (inv.divisor1 == 0)
            return identity;
        inv.constantX = inv.factor1 * c.B1 - c.A1;
        inv.factor2 = c.B2 / (1 + c.A2);
        inv.divisor2 = (1 + c.B3) - inv.factor2 * c.A3;
        if (inv.divisor2 == 0)
            return identity;
        inv.constantY = inv.factor2 * c.A1 - c.B1;
    } else {
        inv = {1, 0, -c.A1, 1, 0, -c.B1, true};
    }
    // Catches overflow and NaN from extreme coefficients, for example A2 close to −1, which a zero
    // test alone would miss.
    for (double v : {inv.divisor1, inv.factor1, inv.constantX, inv.divisor2, inv.factor2, inv.constantY})
        if (!std::isfinite(v))
            return identity;
    return inv;
}

ZonedEasting SplitZone(double y)
{
    ZonedEasting z;
    // Truncation goes toward zero: −12 345 678 gives zone −12 and easting −345 678. A quotient
    // outside the short range leaves zone 0, so the whole y is the easting.
    const double whole = std::trunc(y / kZoneUnit);
    if (std::isfinite(whole) && whole >= std::numeric_limits<short>::min() && whole <= std::numeric_limits<short>::max())
        z.zone = short(whole);
    z.easting = y - z.zone * kZoneUnit;
    return z;
}

QString DistanceNote(double metres)
{
    return QStringLiteral("R=") + FormatNumber(metres / 1000, u"0") + QStringLiteral("km");
}

WorkAreaTransform::WorkAreaTransform(const QString& name, const WorkAreaCoefficients& coefficients, double meridian,
                                     double centreX, double centreY)
    : name_(name), c_(coefficients), inverse_(PrepareInverseCoefficients(coefficients)), meridian_(meridian),
      centreX_(centreX), centreY_(centreY)
{
}

WorkAreaTransform WorkAreaTransform::FromRecord(const WorkAreaRecord& record, const QString& systemACode)
{
    // A default transform has an empty name and is not in force.
    if (record.WorkAreaName.isEmpty())
        return {};
    const auto& p = record.WorkAreaParameters;
    const double meridian = PackedToDegrees(p[WpMeridian]);
    double x = PackedToDegrees(p[WpCentreX]);
    double y = PackedToDegrees(p[WpCentreY]);
    SetEllipsoid(systemACode);
    // x and y go in as degrees and come back as grid coordinates with no zone number.
    GeodeticToGauss(x, y, meridian, 0); // its note is not used; a failure gives 0, 0
    if (x == 0 && y <= 0) {
        // Counts other than 2 and 3 average point 1 only, matching the one-point model.
        const int n = record.WorkAreaPointCount == 2 || record.WorkAreaPointCount == 3 ? record.WorkAreaPointCount : 1;
        const WorkAreaParameter xs[] = {WpX1A, WpX2A, WpX3A}, ys[] = {WpY1A, WpY2A, WpY3A};
        x = y = 0;
        for (int i = 0; i < n; ++i) {
            x += p[xs[i]];
            y += p[ys[i]];
        }
        x /= n;
        y /= n;
    }
    return WorkAreaTransform(record.WorkAreaName, WorkAreaCoefficients::FromRecord(record), meridian, x, y);
}

double WorkAreaTransform::ForwardX(double x, double y) const
{
    if (!inForce())
        return 0;
    // x stays as given; only y loses its zone, and the X result carries no zone.
    const double e = SplitZone(y).easting;
    if (c_.pointCount == 2 || c_.pointCount == 3)
        return Finite(x + c_.A1 + c_.A2 * x + c_.A3 * e);
    return Finite(x + c_.A1);
}

double WorkAreaTransform::ForwardY(double x, double y) const
{
    if (!inForce())
        return 0;
    return OnEasting(y, [&](double e) {
        if (c_.pointCount == 2)
            return e + c_.B1 + c_.A3 * x + c_.A2 * e;
        if (c_.pointCount == 3)
            return e + c_.B1 + c_.B2 * x + c_.B3 * e;
        return e + c_.B1;
    });
}

double WorkAreaTransform::ForwardH(double h) const
{
    return inForce() ? Finite(h + c_.ZZ) : 0;
}

double WorkAreaTransform::InverseX(double x, double y) const
{
    if (!inForce())
        return 0;
    const double e = SplitZone(y).easting;
    if (c_.pointCount == 2 || c_.pointCount == 3)
        return Finite((x + inverse_.constantX - inverse_.factor1 * e) / inverse_.divisor1);
    return Finite(x - c_.A1);
}

double WorkAreaTransform::InverseY(double x, double y) const
{
    if (!inForce())
        return 0;
    return OnEasting(y, [&](double e) {
        if (c_.pointCount == 2)
            return (e + inverse_.constantY - inverse_.factor1 * x) / inverse_.divisor1;
        if (c_.pointCount == 3)
            return (e + inverse_.constantY - inverse_.factor2 * x) / inverse_.divisor2;
        return e - c_.B1;
    });
}

double WorkAreaTransform::InverseH(double h) const
{
    return inForce() ? Finite(h - c_.ZZ) : 0;
}

double WorkAreaTransform::Distance(double x, double y) const
{
    const double dx = x - centreX_;
    // centreY_ holds no zone number, so the zone is taken off y before subtracting.
    const double dy = SplitZone(y).easting - centreY_;
    return Finite(std::sqrt(dx * dx + dy * dy));
}

} // namespace qy
