#include "geodesy/gauss.h"

#include <cmath>

#include "core/angles.h"
#include "core/arithmetic.h"
#include "core/engine.h"
#include "platform/numbererror.h"

namespace qy {
namespace {

constexpr double kLatitudeLimit = 1.5707963267948;
constexpr double kLongitudeLimit = 3.1415926535896;
constexpr double kRadiansToDegrees = 57.29577951308232;
// pi/180 as a double. The core's DecDegreesToRadians multiplies the 15-digit text of
// the degrees by pi/180 to 28 digits; this product differs from it by a few units
// in the last place (below 1e-15 rad, a nanometre on the ground) and spares a text
// round trip per coordinate.
constexpr double kDegreesToRadians = 0.017453292519943295;

// Half to even, as the platform rounds.
double RoundEven(double v) { return std::nearbyint(v); }
double RoundEven(double v, double scale) { return std::nearbyint(v * scale) / scale; }

QString Fail(double& x, double& y, const QString& note)
{
    x = 0;
    y = 0;
    return note;
}

// sum k=1..4 of c[k-1] * sin(2k * angle), by Clenshaw's recurrence on sin and cos of the angle.
double SineSeries(const double (&c)[4], double s, double co)
{
    const double sin2 = 2 * s * co;
    const double twoCos2 = 2 * (co - s) * (co + s);
    double b1 = 0, b2 = 0;
    for (int k = 3; k >= 0; --k) {
        const double b = c[k] + twoCos2 * b1 - b2;
        b2 = b1;
        b1 = b;
    }
    return b1 * sin2;
}

// The zone of a meridian that lies on the zone grid: what ZoneFromMeridian reads for
// it, without the remainder test (which such a meridian always passes).
int ZoneOfGridMeridian(double meridian, short width, bool gauss)
{
    if (meridian > 180 || meridian < -180)
        return 0;
    double lp = gauss ? (meridian < 0 ? meridian + 360 : meridian) : meridian + 180;
    switch (width) {
    case 6:
        return static_cast<int>(RoundEven((lp + 3) / 6));
    case 3:
        return static_cast<int>(RoundEven(lp / 3));
    case 1: {
        if (lp == 0)
            lp = 360;
        const int z = static_cast<int>(RoundEven((lp - 1.5) / 1.5));
        return z > 0 ? z : 0;
    }
    default:
        return 0;
    }
}

int HighestZone(short width)
{
    switch (width) {
    case 6: return 60;
    case 3: return 120;
    case 1: return 239;
    default: return 0;
    }
}

} // namespace

double SnapMeridian(double g, short width)
{
    switch (width) {
    case 6:
        return g >= 0 ? 6 * RoundEven((g + 3) / 6) - 3 : 6 * RoundEven((g - 3) / 6) + 3;
    case 3:
        return 3 * RoundEven(g / 3);
    case 1:
        return 1.5 * RoundEven(g / 1.5);
    default:
        return g;
    }
}

QString ZoneFromMeridian(double meridian, short width, bool gaussNumbering)
{
    static const QString outside = QStringLiteral("==");
    static const QString none = QStringLiteral("…");
    if (!(meridian >= -180 && meridian <= 180))
        return outside;
    double lp = gaussNumbering ? (meridian < 0 ? meridian + 360 : meridian) : meridian + 180;
    // The remainder is the core's (a - IntegerPart(a/b) * b on calculation numbers).
    auto divides = [](double a, double b) {
        try {
            return std::abs(CalcRemainder(CalcValue(a), CalcValue(b)).toDouble()) < 1e-9;
        } catch (const NumberError&) {
            return false;
        }
    };
    double zone = 0;
    switch (width) {
    case 6:
        if (!divides(lp + 3, 6))
            return none;
        zone = RoundEven((lp + 3) / 6);
        break;
    case 3:
        if (!divides(lp, 3))
            return none;
        zone = RoundEven(lp / 3);
        break;
    case 1:
        if (lp == 0)
            lp = 360;
        if (!divides(lp, 1.5))
            return none;
        zone = RoundEven((lp - 1.5) / 1.5);
        if (zone <= 0)
            zone = 0;
        break;
    default:
        return none;
    }
    return QStringLiteral("%1").arg(static_cast<int>(zone), 2, 10, QLatin1Char('0'));
}

double MeridianFromZone(short zone, short width, bool gaussNumbering)
{
    if (width == 1 && zone == 0)
        return 1.5;
    const int highest = HighestZone(width);
    if (zone < 1 || zone > highest)
        return 0;
    double lambda = width == 1 ? 1.5 * (zone + 1) : width == 3 ? 3.0 * zone : 6.0 * zone - 3;
    if (!gaussNumbering)
        lambda -= 180;
    else if (lambda > 180)
        lambda -= 360;
    return RoundEven(lambda, 100);
}

GridOffsets GaussKruegerForward(const Ellipsoid& e, double k0, double phi, double l)
{
    const double s = std::sin(phi), c = std::cos(phi);
    const double t = s / c, t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double eta2 = e.ep2 * c * c;
    const double m = l * c, m2 = m * m;
    const double N = e.a / std::sqrt(1 - e.e2 * s * s);
    const double arc = e.RectifyingRadius * (phi + SineSeries(e.ArcSeries, s, c));

    const double x = arc + N * t * m2 * (1.0 / 2 + m2 * ((5 - t2 + 9 * eta2 + 4 * eta2 * eta2) / 24
        + m2 * ((61 - 58 * t2 + t4 + 270 * eta2 - 330 * t2 * eta2) / 720
        + m2 * (1385 - 3111 * t2 + 543 * t4 - t6) / 40320)));
    const double y = N * m * (1 + m2 * ((1 - t2 + eta2) / 6
        + m2 * ((5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2) / 120
        + m2 * (61 - 479 * t2 + 179 * t4 - t6) / 5040)));
    return {k0 * x, k0 * y};
}

GeodeticOffsets GaussKruegerInverse(const Ellipsoid& e, double k0, double northing, double easting)
{
    GeodeticOffsets r{0, 0, false, false};
    // Footpoint latitude Bf = mu + delta, delta = sum c[k] sin(2(k+1) mu): written as
    // sin 2mu times a cubic in cos 2mu (sin 2k mu = sin 2mu U_k-1(cos 2mu)). Its sine and
    // cosine follow from those of mu and delta (below 0.003 rad: short series).
    const double mu = northing / (k0 * e.RectifyingRadius);
    const double sinMu = std::sin(mu), cosMu = std::cos(mu);
    const double (&f)[4] = e.FootpointSeries;
    const double cos2 = (cosMu - sinMu) * (cosMu + sinMu), sin2 = 2 * sinMu * cosMu;
    const double delta = sin2 * ((f[0] - f[2]) + (2 * f[1] - 4 * f[3]) * cos2
                                 + cos2 * cos2 * (4 * f[2] + 8 * f[3] * cos2));
    double bf = mu + delta;
    double s, c;
    if (bf <= 0) {
        bf = 0;
        s = 0;
        c = 1;
    } else if (bf > kLatitudeLimit) {
        bf = kLatitudeLimit;
        s = std::sin(bf);
        c = std::cos(bf);
    } else {
        const double delta2 = delta * delta;
        const double sinDelta = delta * (1 - delta2 * (1.0 / 6 - delta2 * (1.0 / 120)));
        const double cosDelta = 1 - delta2 * (0.5 - delta2 * (1.0 / 24));
        s = sinMu * cosDelta + cosMu * sinDelta;
        c = std::abs(cosMu * cosDelta - sinMu * sinDelta);
    }

    // At the footpoint: psi = Nf / Mf = 1 + eta^2, t = tan Bf, D = easting / (k0 Nf).
    // Latitude to D^8 and longitude to D^7, with Redfearn's whole coefficients in psi
    // up to D^6 and D^5 (their eta^2 and eta^4 terms matter: without them the
    // latitude is 0.16 mm off at 3.5 degrees from the meridian).
    const double secant = 1 / c;
    const double w = std::sqrt(1 - e.e2 * s * s);
    const double psi = 1 + e.ep2 * c * c, psi2 = psi * psi, psi3 = psi2 * psi, psi4 = psi2 * psi2;
    const double t = std::abs(s) * secant, t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double d = easting * w / (k0 * e.a), d2 = d * d;

    constexpr double kOver24 = 1.0 / 24, kOver720 = 1.0 / 720, kOver40320 = 1.0 / 40320;
    constexpr double kOver6 = 1.0 / 6, kOver120 = 1.0 / 120, kOver5040 = 1.0 / 5040;
    double b = bf - t * psi * d2 * (0.5 - d2 * ((-4 * psi2 + 9 * psi * (1 - t2) + 12 * t2) * kOver24
        - d2 * ((8 * psi4 * (11 - 24 * t2) - 12 * psi3 * (21 - 71 * t2) + 15 * psi2 * (15 - 98 * t2 + 15 * t4)
                 + 180 * psi * (5 * t2 - 3 * t4) + 360 * t4) * kOver720
        - d2 * (1385 + 3633 * t2 + 4095 * t4 + 1575 * t6) * kOver40320)));
    if (b > kLatitudeLimit) {
        b = kLatitudeLimit;
        r.latitudeLimited = true;
    }
    double dl = 0;
    if (c > 0) {
        dl = d * secant * (1 - d2 * ((psi + 2 * t2) * kOver6
            - d2 * ((-4 * psi3 * (1 - 6 * t2) + psi2 * (9 - 68 * t2) + 72 * psi * t2 + 24 * t4) * kOver120
            - d2 * (61 + 662 * t2 + 1320 * t4 + 720 * t6) * kOver5040)));
    } else {
        r.longitudeCentred = true;
    }
    // Beyond a half turn, or below 0 for an easting of 0 or more, the series have
    // left their range (a point far off its meridian within kilometres of a pole).
    if (dl > kLongitudeLimit || dl < 0) {
        dl = 0;
        r.longitudeCentred = true;
    }
    r.latitude = b;
    r.longitude = dl;
    return r;
}

QString GaussToGeodetic(double& x, double& y, double centralMeridian, ZoneWidthMode zoneWidth)
{
    double northing = x - FalseNorthing;
    if (northing < MinNorthing)
        return Fail(x, y, QStringLiteral("?公里X太小!"));
    if (northing > MaxNorthing)
        return Fail(x, y, QStringLiteral("?公里X超大!"));
    if (northing == MaxNorthing || northing == MinNorthing) {
        x = northing == MaxNorthing ? 90 : -90;
        y = centralMeridian;
        return QString();
    }
    ResetCalcState();
    double easting = y;
    if (!std::isfinite(northing) || !std::isfinite(easting) || !std::isfinite(centralMeridian))
        return Fail(x, y, QStringLiteral("?转换中溢出"));

    double zone = 0;
    if (easting >= 1000000) {
        zone = std::trunc(easting / 1000000);
        easting -= zone * 1000000;
    }
    if (easting <= 0)
        return Fail(x, y, QStringLiteral("?Y<=0异常了"));
    easting -= FalseEasting;

    double lambda0 = centralMeridian;
    if (zoneWidth == 6 || zoneWidth == 3 || zoneWidth == 1) {
        if (zone == 0) {
            lambda0 = SnapMeridian(centralMeridian, zoneWidth);
        } else if (zone <= HighestZone(zoneWidth)) {
            lambda0 = MeridianFromZone(static_cast<short>(zone), zoneWidth, GaussZoneNumbering);
        } else {
            // A zone number that this zone width does not have names no meridian.
            return Fail(x, y, QStringLiteral("?带号%1超出范围").arg(zone, 0, 'f', 0));
        }
    } else if (zone >= 1 && zone <= 23) {
        lambda0 = MeridianFromZone(static_cast<short>(zone), 6, true);
    } else if (zone >= 24 && zone <= 46) {
        lambda0 = MeridianFromZone(static_cast<short>(zone), 3, true);
    } else if (zone >= 47 && zone <= 92) {
        lambda0 = MeridianFromZone(static_cast<short>(zone), 1, true);
    }
    QString note;
    if (lambda0 != centralMeridian)
        note = QStringLiteral("按带号转换");

    const bool south = northing < 0;
    const bool west = easting < 0;
    const GeodeticOffsets g = GaussKruegerInverse(CurrentEllipsoid, ScaleFactor, std::abs(northing),
                                                  std::abs(easting));
    if (!std::isfinite(g.latitude) || !std::isfinite(g.longitude))
        return Fail(x, y, QStringLiteral("?转换中溢出"));
    if (g.latitudeLimited)
        note += QStringLiteral("纬度极值");
    if (g.longitudeCentred)
        note += QStringLiteral("经度归中");

    double latitude = 0;
    if (g.latitude > 0) {
        latitude = RoundEven(g.latitude * kRadiansToDegrees, 1e10);
        if (south)
            latitude = -latitude;
    }
    double longitude = lambda0;
    if (g.longitude != 0) {
        double dl = RoundEven(g.longitude * kRadiansToDegrees, 1e10);
        if (west)
            dl = -dl;
        longitude = lambda0 + dl;
    }
    x = latitude;
    y = longitude;
    return note;
}

QString GeodeticToGauss(double& x, double& y, double centralMeridian, ZoneWidthMode zoneWidth)
{
    const double latitude = x, longitude = y;
    if (!(latitude >= -90 && latitude <= 90))
        return Fail(x, y, QStringLiteral("?纬度X>90"));
    if (!(longitude >= -180 && longitude <= 180))
        return Fail(x, y, QStringLiteral("?经度Y>180"));
    ResetCalcState();
    if (!std::isfinite(centralMeridian))
        return Fail(x, y, QStringLiteral("?转换中溢出"));

    double lambda0 = centralMeridian;
    int zone = 0;
    double halfWidth = 3;
    if (zoneWidth == 6 || zoneWidth == 3 || zoneWidth == 1) {
        // A point more than a zone away from the given meridian (2 degrees for 1.5
        // degree zones) goes to its own zone.
        const double reach = zoneWidth == 6 ? 6 : zoneWidth == 3 ? 3 : 2;
        const double g = std::abs(longitude - centralMeridian) > reach ? longitude : centralMeridian;
        lambda0 = SnapMeridian(g, zoneWidth);
        zone = ZoneOfGridMeridian(lambda0, zoneWidth, GaussZoneNumbering);
        halfWidth = zoneWidth == 6 ? 3 : zoneWidth == 3 ? 1.5 : 0.75;
    }

    double phi = latitude * kDegreesToRadians;
    if (phi > kLatitudeLimit)
        phi = kLatitudeLimit;
    if (phi < -kLatitudeLimit)
        phi = -kLatitudeLimit;
    const double l = (longitude - lambda0) * kDegreesToRadians;

    const GridOffsets p = GaussKruegerForward(CurrentEllipsoid, ScaleFactor, phi, l);
    const double northing = p.northing + FalseNorthing;
    if (!std::isfinite(northing) || !std::isfinite(p.easting))
        return Fail(x, y, QStringLiteral("?转换中溢出"));
    if (p.easting <= -500000 || p.easting >= 500000)
        return Fail(x, y, QStringLiteral("?子午线偏差大"));

    x = RoundEven(northing, 1000);
    y = RoundEven(p.easting + zone * 1000000.0 + FalseEasting, 1000);

    if (lambda0 != centralMeridian) {
        const CalcValue packed = DecTidyDms(DecDegreesToDms(CalcValue(lambda0)));
        return QStringLiteral("W=") + DecDmsNumberToText(packed).trimmed();
    }
    const double d = std::abs(longitude - lambda0);
    if (d > 2 * halfWidth)
        return QStringLiteral("跳带 ");
    if (d > halfWidth)
        return QStringLiteral("跨带 ");
    return QString();
}

} // namespace qy
