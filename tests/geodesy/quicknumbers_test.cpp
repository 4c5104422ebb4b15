// The double forms of the core's decimal steps behind the space rectangular
// coordinates: each either declines or agrees with the core.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/angles.h"
#include "core/engine.h"
#include "geodesy/cartesian.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/quicknumbers.h"
#include "platform/doubles.h"
#include "platform/format.h"

using namespace qy;

namespace {

double CoreRadians(double packed) { return DecDmsToRadians(CalcValue(packed)).toDouble(); }

double CoreMillimetres(double v) { return StrictTextToDouble(FormatNumber(v, u"0.000")) + 0.0; }

// Within 4 units in the last place of the core's reading.
void ExpectCloseToCore(double packed, double quick)
{
    const double core = CoreRadians(packed);
    EXPECT_LE(std::abs(quick - core), 4 * std::ldexp(std::numeric_limits<double>::epsilon(), std::ilogb(core)))
        << packed << " quick " << quick << " core " << core;
}

std::mt19937_64 g_random(20240611);
double UnitRandom() { return static_cast<double>(g_random() >> 11) * 0x1p-53; }

} // namespace

TEST(QuickPackedToRadians, AgreesWithTheCoreOrDeclines)
{
    // Typed angles are read, the splits at their digit places included.
    for (double packed : {117.4515857, -117.4515857, 0.6, 117.45, 45.13, 45.1299999999996, 39.5430, 0.000359,
                          30.0, 89.5959999, 89.595999999999, 117.4560,        // 60 seconds carry
                          117.5960, 59.9999, 179.9999999, 0.0001, 999.5959999, // minutes of 60 and more carry
                          5e-4, 0.1, 0.09999999999999999, 99.99999999999999, 1.00000000000001}) {
        double quick = 0;
        ASSERT_TRUE(QuickPackedToRadians(packed, quick)) << packed;
        ExpectCloseToCore(packed, quick);
    }
    double zero = 1;
    ASSERT_TRUE(QuickPackedToRadians(-0.0, zero));
    EXPECT_EQ(zero, 0.0);
    // Out of the quick range: left to the core.
    for (double packed : {1000.0, -1234.5, 9.9e-5, 1e-5, 1e-300, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
        double untouched = 7;
        EXPECT_FALSE(QuickPackedToRadians(packed, untouched)) << packed;
        EXPECT_EQ(untouched, 7);
    }
    // Any double, and typed angles of up to 12 decimals.
    int declined = 0;
    for (int i = 0; i < 200000; ++i) {
        double packed = (UnitRandom() * 2 - 1) * std::pow(10.0, 3 - 8 * UnitRandom()); // 1e-5 to 1000
        if (i % 2)
            packed = std::round(packed * 1e7) / 1e7;
        double quick = 0;
        if (QuickPackedToRadians(packed, quick))
            ExpectCloseToCore(packed, quick);
        else
            ++declined;
    }
    EXPECT_LT(declined, 200000 * 0.4); // about half of the untyped ones, an eighth of all below 1e-4
}

TEST(QuickMillimetres, AgreesWithThePatternOrDeclines)
{
    // Ties of the decimal but not of the double (1.0005 is 1.000499999...) are
    // declined: the pattern rounds the 15-digit text, half away from zero.
    for (double v : {0.0005, 1.0005, -1.0005, 2.0015, 6378245.0005, -2177746.5505, 4503.5995, 99999999.9995}) {
        double untouched = 7;
        EXPECT_FALSE(QuickMillimetres(v, untouched)) << v;
        EXPECT_EQ(untouched, 7);
    }
    for (double v : {1e8, -1e8, 1e20, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(QuickMillimetres(v, v));
    for (double v : {0.0, -0.0, -0.0004, 0.0004, 1.0004, -2177746.551, 4388751.4459, 6378245.0, 99999999.9994, 0.49}) {
        double quick = 7;
        ASSERT_TRUE(QuickMillimetres(v, quick)) << v;
        EXPECT_EQ(quick, CoreMillimetres(v)) << v;
        EXPECT_FALSE(quick == 0 && std::signbit(quick)) << v; // no negative zero

    }
    int declined = 0;
    for (int i = 0; i < 200000; ++i) {
        double v = (UnitRandom() * 2 - 1) * std::pow(10.0, 8 * UnitRandom());
        if (i % 2)
            v = std::round(v * 1e4) / 1e4; // a tenth of the ten thousandths are ties
        double quick = 0;
        if (QuickMillimetres(v, quick))
            ASSERT_EQ(quick, CoreMillimetres(v)) << v;
        else
            ++declined;
    }
    EXPECT_LT(declined, 200000 / 2 / 10 + 200);
}

// Points whose results fall on a tie of the millimetre rounding take the core's way
// and round as it does: heights chosen to put Z (then X) within 1e-9 m of a tie.
TEST(GeodeticToCartesian, ResultsOnAMillimetreTieRoundAsTheCore)
{
    const struct {
        const char* code;
        double latitude, longitude;
    } points[] = {{"BJ", 39.5430, 116.2328}, {"WGS", -33.3, -70.15}, {"2K", 21.1505321, 100.4}, {"XA", 60.0, 3.3}};
    for (const auto& p : points) {
        SetEllipsoid(QString::fromUtf8(p.code));
        const Ellipsoid e = CurrentEllipsoid;
        const double b = CoreRadians(p.latitude), l = CoreRadians(p.longitude);
        const double n = e.a / std::sqrt(1 - e.e2 * std::sin(b) * std::sin(b));
        for (int which = 0; which < 2; ++which) {
            for (double tie : {0.0005, 0.0015, 0.0025}) {
                // The height that puts the result 100 m above a whole metre on a tie.
                const double factor = which == 0 ? std::sin(b) : std::cos(b) * std::cos(l);
                const double base = which == 0 ? n * (1 - e.e2) : n;
                const double target = std::trunc((base + 100) * factor) + std::copysign(tie, factor);
                const double h = target / factor - base;
                double x = p.latitude, y = p.longitude, z = h;
                ASSERT_TRUE(GeodeticToCartesian(x, y, z, QString::fromUtf8(p.code)));
                const double result = which == 0 ? z : x;
                const double exact = which == 0 ? (n * (1 - e.e2) + h) * std::sin(b)
                                                : (n + h) * std::cos(b) * std::cos(l);
                SCOPED_TRACE(testing::Message() << p.code << " " << which << " " << tie);
                ASSERT_NEAR(exact, target, 1e-7);
                EXPECT_EQ(result, CoreMillimetres(exact));
            }
        }
    }
}
