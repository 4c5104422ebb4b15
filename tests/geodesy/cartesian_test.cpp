/*
 * Checks that GeodeticToCartesian turns a packed latitude, longitude and height into space
 * rectangular X, Y and Z metres for a coordinate type code, and returns true. The three values go
 * in and come back through x, y and z. Results are compared as three-decimal text, except at the
 * poles, where exact values show that no millimetre rounding is applied. Other cases check that
 * the given type stays current with Gauss numbering and an emptied error log. Any NaN or far
 * out-of-range input must return false and zero all three outputs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/engine.h"
#include "geodesy/cartesian.h"
#include "geodesy/ellipsoid.h"

using namespace qy;

namespace {

// Fixed three-decimal text, so rows compare at the millimetre: 6378245 gives "6378245.000".
QString Millimetres(double v) { return QString::number(v, 'f', 3); }

} // namespace

TEST(GeodeticToCartesian, Examples)
{
    // At the equator the result lies on the semi-major axis: longitude 0 puts the BJ a = 6378245
    // into X, and longitude 90 puts it into Y. The 2K and WGS rows agree to the millimetre at the
    // same point.
    const struct {
        const char* code;
        double latitude, longitude, height; // packed degrees, metres
        const char* x;
        const char* y;
        const char* z;
    } cases[] = {
        {"BJ", 0, 0, 0, "6378245.000", "0.000", "0.000"},
        {"BJ", 0, 90, 0, "0.000", "6378245.000", "0.000"},
        {"WGS", 30, 120, 50, "-2764149.970", "4787648.188", "3170398.735"},
        {"BJ", 39.5430, 116.2328, 43.5, "-2177746.551", "4388751.446", "4070283.420"},
        {"2K", 39.5430, 116.2328, 43.5, "-2177710.108", "4388678.001", "4070211.378"},
        {"WGS", 39.5430, 116.2328, 43.5, "-2177710.108", "4388678.001", "4070211.378"},
        {"UTMS", -33.3, -70.15, 10, "1799094.936", "-5010894.437", "-3500339.807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.latitude << " " << c.longitude);
        double x = c.latitude, y = c.longitude, z = c.height;
        EXPECT_TRUE(GeodeticToCartesian(x, y, z, QString::fromUtf8(c.code)));
        EXPECT_EQ(Millimetres(x), QString::fromUtf8(c.x));
        EXPECT_EQ(Millimetres(y), QString::fromUtf8(c.y));
        EXPECT_EQ(Millimetres(z), QString::fromUtf8(c.z));
        // Written to three decimals and read back: no trace of the rounding below.
        EXPECT_EQ(x, Millimetres(x).toDouble());
    }
}

// At latitude 90, Z must equal the polar semi-axis b plus the height with all its decimals kept. A
// packed value past −90 still gives the south pole, with negative Z.
TEST(GeodeticToCartesian, PolesAreUnrounded)
{
    double x = 90, y = 117, z = 100;
    EXPECT_TRUE(GeodeticToCartesian(x, y, z, QStringLiteral("BJ")));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 6356863.01877305 + 100);
    x = -90.5;
    y = 117;
    z = 100;
    EXPECT_TRUE(GeodeticToCartesian(x, y, z, QStringLiteral("BJ")));
    EXPECT_EQ(z, -(6356863.01877305 + 100));
}

TEST(GeodeticToCartesian, LeavesTheTypeCurrentAndTheLogClear)
{
    // An entry logged first shows that the call empties the log, rather than finding it empty
    // already.
    LogCalcError(QStringLiteral("earlier"));
    double x = 30, y = 120, z = 0;
    GeodeticToCartesian(x, y, z, QStringLiteral("BJ"));
    EXPECT_EQ(CurrentEllipsoid.a, 6378245);
    EXPECT_TRUE(GaussZoneNumbering);
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST(GeodeticToCartesian, FailureGivesZeros)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN in any one input, or a longitude of 1e30, must fail.
    const struct { double latitude, longitude, height; } cases[] = {
        {nan, 120, 0}, {30, nan, 0}, {30, 120, nan}, {30, 1e30, 0},
    };
    for (const auto& c : cases) {
        double x = c.latitude, y = c.longitude, z = c.height;
        EXPECT_FALSE(GeodeticToCartesian(x, y, z, QStringLiteral("WGS"))) << c.latitude << " " << c.longitude;
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(z, 0);
    }
}
