// Accuracy of the projection, measured against an independent evaluation of the
// transverse Mercator projection: Krüger's series in the third flattening n to n^6
// (conformal latitude, then the sums of sin/cos(2j xi') cosh/sinh(2j eta')), which
// is exact to nanometres within thousands of kilometres of the meridian.
#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "core/engine.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"

using namespace qy;

namespace {

constexpr double kArcSecond = M_PI / 180 / 3600;

GridOffsets KruegerForward(double a, double b, double k0, double phi, double l)
{
    const double n = (a - b) / (a + b);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    const double e = std::sqrt(1 - (b / a) * (b / a));
    const double radius = a / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
    const double alpha[6] = {
        n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
        13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
        61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
        49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
        34729 * n5 / 80640 - 3418889 * n6 / 1995840,
        212378941 * n6 / 319334400,
    };
    const double s = std::sin(phi);
    const double t = std::sinh(std::atanh(s) - e * std::atanh(e * s));
    const double xi = std::atan2(t, std::cos(l));
    const double eta = std::atanh(std::sin(l) / std::sqrt(1 + t * t));
    double x = xi, y = eta;
    for (int j = 1; j <= 6; ++j) {
        x += alpha[j - 1] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
        y += alpha[j - 1] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
    }
    return {k0 * radius * x, k0 * radius * y};
}

struct TypeUnderTest {
    const char* code;
    double centralMeridian; // a central meridian of every zone width
};

const TypeUnderTest kTypes[] = {
    {"BJ", 117}, {"XA", 111}, {"2K", 123}, {"WGS", 105}, {"WGSN", 9}, {"WGSS", -75}, {"UTMN", -123}, {"UTMS", 27},
};

double HalfWidthOf(short width) { return width == 6 ? 3 : width == 3 ? 1.5 : width == 1 ? 0.75 : 3; }

} // namespace

// The projection kernel, unrounded, over latitudes -80..80 and the whole zone
// width: grid offsets within 0.05 mm of Krüger's series, and the inverse returns
// the point within 0.00001".
TEST(GaussAccuracy, KernelAgainstKruegerAndRoundTrip)
{
    for (const TypeUnderTest& type : kTypes) {
        SetEllipsoid(QString::fromUtf8(type.code));
        const Ellipsoid e = CurrentEllipsoid;
        for (short width : {short(6), short(3), short(1)}) {
            const double half = HalfWidthOf(width);
            double worstGrid = 0, worstAngle = 0;
            for (int lat = -80; lat <= 80; lat += 5) {
                for (int k = -10; k <= 10; ++k) {
                    const double phi = lat * M_PI / 180 + 0.0123;
                    const double l = half * k / 10 * M_PI / 180;
                    const GridOffsets g = GaussKruegerForward(e, ScaleFactor, phi, l);
                    const GridOffsets ref = KruegerForward(e.a, e.b, ScaleFactor, phi, l);
                    worstGrid = std::max({worstGrid, std::abs(g.northing - ref.northing),
                                          std::abs(g.easting - ref.easting)});
                    const GeodeticOffsets back = GaussKruegerInverse(e, ScaleFactor, std::abs(g.northing),
                                                                     std::abs(g.easting));
                    ASSERT_FALSE(back.latitudeLimited || back.longitudeCentred);
                    const double latitude = std::copysign(back.latitude, g.northing);
                    const double longitude = std::copysign(back.longitude, g.easting);
                    worstAngle = std::max({worstAngle, std::abs(latitude - phi), std::abs(longitude - l)});
                }
            }
            SCOPED_TRACE(testing::Message() << type.code << " width " << width);
            EXPECT_LT(worstGrid, 0.00005);
            EXPECT_LT(worstAngle, 0.00001 * kArcSecond);
        }
    }
}

// The inverse series against the exact projection: grid offsets of Krüger's series
// (exact to nanometres) taken back by the inverse land within 0.01 mm on the ground
// of the point, for every ellipsoid and scale, latitudes 0..89 and up to 3.5 degrees
// from the meridian.
TEST(GaussAccuracy, InverseWithinAHundredthOfAMillimetre)
{
    for (const char* code : {"BJ", "XA", "2K", "UTMN"}) {
        SetEllipsoid(QString::fromUtf8(code));
        const Ellipsoid e = CurrentEllipsoid;
        const double k0 = ScaleFactor;
        double worst = 0, worstLatitude = 0, worstDifference = 0;
        for (double latitude = 0; latitude <= 89; latitude += 0.25) {
            for (double difference = 0; difference <= 3.5; difference += 0.125) {
                const double phi = latitude * M_PI / 180, l = difference * M_PI / 180;
                const GridOffsets grid = KruegerForward(e.a, e.b, k0, phi, l);
                const GeodeticOffsets back = GaussKruegerInverse(e, k0, grid.northing, grid.easting);
                const double w = std::sqrt(1 - e.e2 * std::sin(phi) * std::sin(phi));
                const double alongMeridian = (back.latitude - phi) * k0 * e.aOneMinusE2 / (w * w * w);
                const double alongParallel = (back.longitude - l) * k0 * e.a / w * std::cos(phi);
                const double error = std::hypot(alongMeridian, alongParallel);
                if (error > worst) {
                    worst = error;
                    worstLatitude = latitude;
                    worstDifference = difference;
                }
            }
        }
        EXPECT_LT(worst, 0.00001) << code << ": " << worst * 1000 << " mm at latitude " << worstLatitude
                                  << ", " << worstDifference << " degrees from the meridian";
    }
}

// The same through the routines, for every zone width and coordinate type: grid
// coordinates (rounded to millimetres) within 1 mm of Krüger's series inside the
// zone, and the inverse of the rounded grid coordinates within 0.00001" of the
// point plus what the millimetre rounding moves it (at most 0.5 mm each way).
TEST(GaussAccuracy, RoutinesOverEveryZoneWidthAndType)
{
    for (const TypeUnderTest& type : kTypes) {
        SetEllipsoid(QString::fromUtf8(type.code));
        const Ellipsoid e = CurrentEllipsoid;
        for (short width : {short(6), short(3), short(1), short(0)}) {
            const double half = HalfWidthOf(width);
            const double meridian = type.centralMeridian;
            double worstGrid = 0;
            for (int lat = -80; lat <= 80; lat += 4) {
                for (int k = -10; k <= 10; ++k) {
                    SCOPED_TRACE(testing::Message() << type.code << " width " << width << " lat " << lat << " k " << k);
                    const double latitude = lat + 0.123456789;
                    const double longitude = meridian + half * k / 10;
                    double x = latitude, y = longitude;
                    ASSERT_EQ(GeodeticToGauss(x, y, meridian, width), QString());
                    const double zone = width == 0 ? 0 : ZoneFromMeridian(meridian, width, GaussZoneNumbering).toInt();
                    const GridOffsets ref = KruegerForward(e.a, e.b, ScaleFactor, latitude * M_PI / 180,
                                                           (longitude - meridian) * M_PI / 180);
                    worstGrid = std::max({worstGrid, std::abs(x - FalseNorthing - ref.northing),
                                          std::abs(y - zone * 1000000 - FalseEasting - ref.easting)});

                    ASSERT_EQ(GaussToGeodetic(x, y, meridian, width), QString());
                    const double phi = latitude * M_PI / 180;
                    const double w = std::sqrt(1 - e.e2 * std::sin(phi) * std::sin(phi));
                    const double meridianRadius = ScaleFactor * e.aOneMinusE2 / (w * w * w);
                    const double parallelRadius = ScaleFactor * e.a / w * std::cos(phi);
                    const double roundingLatitude = 0.0005 / meridianRadius * 180 / M_PI;
                    const double roundingLongitude = 0.0005 / parallelRadius * 180 / M_PI;
                    EXPECT_NEAR(x, latitude, 0.00001 / 3600 + roundingLatitude);
                    EXPECT_NEAR(y, longitude, 0.00001 / 3600 + roundingLongitude);
                }
            }
            EXPECT_LT(worstGrid, 0.001) << type.code << " width " << width;
        }
    }
}

// The projection converts degrees to radians in doubles where the core's
// DecDegreesToRadians works on 28-digit decimals; the two agree far below what
// reaches a millimetre.
TEST(GaussAccuracy, DegreesToRadiansAgreesWithTheCore)
{
    for (double degrees : {0.0, 1e-9, 0.123456789012345, 22.5, 39.9, 45.0, 59.99999999, 89.9999999999, 90.0,
                           -33.9, -179.875, 180.0}) {
        const double core = DecDegreesToRadians(CalcValue(degrees)).toDouble();
        EXPECT_NEAR(degrees * 0.017453292519943295, core, 4e-16 * std::max(1.0, std::abs(core))) << degrees;
    }
}
