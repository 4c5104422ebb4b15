#include <gtest/gtest.h>
#include <random>

#include "coordwin/workareamodel.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"

using namespace qy;

namespace {

WorkAreaTransform Area(short points, double a1, double b1, double zz, double a2 = 0, double a3 = 0, double b2 = 0,
                       double b3 = 0, double centreX = 0, double centreY = 500000)
{
    WorkAreaCoefficients c;
    c.pointCount = points;
    c.A1 = a1;
    c.B1 = b1;
    c.ZZ = zz;
    c.A2 = a2;
    c.A3 = a3;
    c.B2 = b2;
    c.B3 = b3;
    return WorkAreaTransform(QStringLiteral("区"), c, 117, centreX, centreY);
}

} // namespace

TEST(WorkAreaModel, WorkedExamplesForwardAndBack)
{
    const struct {
        const char* what;
        WorkAreaTransform area;
        double x, y, h, x2, y2, h2;
    } cases[] = {
        {"one point", Area(1, 10, -5, 1.5), 3000000, 500000, 10, 3000010, 499995, 11.5},
        {"two points", Area(2, 100, -50, 0, 0.001, 0.002), 1000, 2000, 0, 1105, 1954, 0},
        {"three points", Area(3, 1, 2, -1, 0.5, 0.25, 0.125, -0.5), 8, 16, 3, 8 + 1 + 4 + 4, 16 + 2 + 1 - 8, 2},
        {"any other count shifts", Area(0, 10, -5, 1.5, 9, 9, 9, 9), 3000000, 500000, 10, 3000010, 499995, 11.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.area.ForwardX(c.x, c.y), c.x2);
        EXPECT_DOUBLE_EQ(c.area.ForwardY(c.x, c.y), c.y2);
        EXPECT_DOUBLE_EQ(c.area.ForwardH(c.h), c.h2);
        EXPECT_TRUE(c.area.inverseExists());
        EXPECT_NEAR(c.area.InverseX(c.x2, c.y2), c.x, 1e-9);
        EXPECT_NEAR(c.area.InverseY(c.x2, c.y2), c.y, 1e-9);
        EXPECT_DOUBLE_EQ(c.area.InverseH(c.h2), c.h);
    }
}

TEST(WorkAreaModel, ForwardThenInverseIsTheIdentityForRandomModels)
{
    std::mt19937_64 random(20260102);
    std::uniform_real_distribution<double> coefficient(-2e-4, 2e-4), shift(-300, 300), north(2.5e6, 5.5e6),
        east(250000, 750000);
    std::uniform_int_distribution<int> zone(0, 45);
    for (int model = 0; model < 400; ++model) {
        const short points = short(2 + model % 2);
        const WorkAreaTransform area = Area(points, shift(random), shift(random), shift(random), coefficient(random),
                                            coefficient(random), coefficient(random), coefficient(random));
        for (int point = 0; point < 5; ++point) {
            const double x = north(random);
            const double y = east(random) + (point % 2 ? zone(random) * 1e6 : 0);
            const double x2 = area.ForwardX(x, y), y2 = area.ForwardY(x, y);
            ASSERT_NEAR(area.InverseX(x2, y2), x, 1e-6) << points << " points, model " << model;
            ASSERT_NEAR(area.InverseY(x2, y2), y, 1e-6) << points << " points, model " << model;
        }
    }
}

TEST(WorkAreaModel, ZoneNumberStaysOutOfTheModelAndComesBack)
{
    // With A3 = 1E-5 a zone number 39 left in Y would move X by 390 m.
    for (short points : {short(2), short(3)}) {
        const WorkAreaTransform area = Area(points, 12, -7, 0, 2e-6, 1e-5, -1e-5, 3e-6);
        const double x = 4391819.315, y = 564702.598;
        EXPECT_DOUBLE_EQ(area.ForwardX(x, 39e6 + y), area.ForwardX(x, y));
        EXPECT_DOUBLE_EQ(area.ForwardY(x, 39e6 + y), 39e6 + area.ForwardY(x, y));
        const double x2 = area.ForwardX(x, y), y2 = area.ForwardY(x, y);
        EXPECT_DOUBLE_EQ(area.InverseX(x2, 39e6 + y2), area.InverseX(x2, y2));
        EXPECT_DOUBLE_EQ(area.InverseY(x2, 39e6 + y2), 39e6 + area.InverseY(x2, y2));
    }
    EXPECT_EQ(SplitZone(39564600).zone, 39);
    EXPECT_DOUBLE_EQ(SplitZone(39564600).easting, 564600);
    EXPECT_EQ(SplitZone(999999.999).zone, 0);
    EXPECT_EQ(SplitZone(1000000).zone, 1) << "exactly a million is zone 1";
    EXPECT_EQ(SplitZone(1000000).easting, 0);
    EXPECT_EQ(SplitZone(32767e6).zone, 32767) << "the largest 16-bit zone";
    EXPECT_EQ(SplitZone(32768e6).zone, 0);
    EXPECT_EQ(SplitZone(1e12).zone, 0) << "a zone beyond 16 bits is none";
}

TEST(WorkAreaModel, InverseWithoutResultFallsBackToTheIdentitySet)
{
    const struct {
        const char* what;
        WorkAreaTransform area;
    } cases[] = {
        {"two points, A2 = -1", Area(2, 5, 5, 1, -1, 0.5)},
        {"two points, D1 = 0", Area(2, 5, 5, 1, 0, 1)},
        {"three points, 1 + B3 = 0", Area(3, 5, 5, 1, 0.1, 0.1, 0.1, -1)},
        {"three points, 1 + A2 = 0", Area(3, 5, 5, 1, -1, 0.1, 0.1, 0.1)},
        {"three points, D1 = 0", Area(3, 5, 5, 1, 0, 1, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.area.inverseExists());
        const InverseCoefficients& i = c.area.inverse();
        EXPECT_EQ(i.divisor1, 1);
        EXPECT_EQ(i.factor1, 0);
        EXPECT_EQ(i.constantX, 0);
        EXPECT_EQ(i.divisor2, 1);
        EXPECT_EQ(i.factor2, 0);
        EXPECT_EQ(i.constantY, 0);
    }
    EXPECT_TRUE(Area(1, 5, 5, 1, -1).inverseExists()) << "a shift always has its inverse";
}

TEST(WorkAreaModel, DistanceFromTheCentreAndItsNote)
{
    const WorkAreaTransform area = Area(1, 0, 0, 0, 0, 0, 0, 0, 4391819.315, 500000);
    EXPECT_DOUBLE_EQ(area.Distance(4391819.315, 39564600), 64600) << "zone number 39 taken off";
    EXPECT_EQ(DistanceNote(area.Distance(4391819.315, 39564600)), QStringLiteral("R=65km"));
    EXPECT_EQ(DistanceNote(12499), QStringLiteral("R=12km"));
    EXPECT_EQ(DistanceNote(12500), QStringLiteral("R=13km"));
    EXPECT_EQ(DistanceNote(0), QStringLiteral("R=0km"));

    // No area in force: every transformation gives 0.
    const WorkAreaTransform none;
    EXPECT_FALSE(none.inForce());
    for (double v : {none.ForwardX(1, 2), none.ForwardY(1, 2), none.ForwardH(3), none.InverseX(1, 2),
                     none.InverseY(1, 2), none.InverseH(3)})
        EXPECT_EQ(v, 0);
}

TEST(WorkAreaModel, RecordCentreIsProjectedOrTheMeanOfSideA)
{
    WorkAreaRecord w;
    w.WorkAreaName = QStringLiteral("区");
    w.WorkAreaPointCount = 3;
    auto& p = w.WorkAreaParameters;
    p[WpMeridian] = 112.30; // 112°30′
    p[WpX1A] = 3300000, p[WpY1A] = 500000;
    p[WpX2A] = 3306000, p[WpY2A] = 509000;
    p[WpX3A] = 3303000, p[WpY3A] = 503000;

    // No stored centre: the mean of the three points of side A.
    WorkAreaTransform area = WorkAreaTransform::FromRecord(w, QStringLiteral("BJ"));
    EXPECT_DOUBLE_EQ(area.meridian(), 112.5);
    EXPECT_DOUBLE_EQ(area.centreX(), 3303000);
    EXPECT_DOUBLE_EQ(area.centreY(), 504000);

    // A stored centre (packed 30°00′, 112°45′) is projected on system A.
    p[WpCentreX] = 30.0;
    p[WpCentreY] = 112.45;
    area = WorkAreaTransform::FromRecord(w, QStringLiteral("BJ"));
    double x = 30, y = 112.75;
    SetEllipsoid(QStringLiteral("BJ"));
    GeodeticToGauss(x, y, 112.5, 0);
    EXPECT_DOUBLE_EQ(area.centreX(), x);
    EXPECT_DOUBLE_EQ(area.centreY(), y);
    EXPECT_GT(area.centreY(), 500000);

    w.WorkAreaName.clear();
    EXPECT_FALSE(WorkAreaTransform::FromRecord(w, QStringLiteral("BJ")).inForce());
}

TEST(WorkAreaModel, WithoutAStoredCentreOneAndTwoPointAreasTakeTheirOwnPoints)
{
    WorkAreaRecord w;
    w.WorkAreaName = QStringLiteral("区");
    auto& p = w.WorkAreaParameters;
    p[WpMeridian] = 117;
    p[WpX1A] = 3300000, p[WpY1A] = 500000;
    p[WpX2A] = 3306000, p[WpY2A] = 509000;
    p[WpX3A] = 3390000, p[WpY3A] = 590000; // stored, but not a point of these areas
    const struct {
        short points;
        double x, y;
    } cases[] = {
        {1, 3300000, 500000},
        {2, 3303000, 504500},
        {0, 3300000, 500000}, // a count out of range is taken as one point
    };
    for (const auto& c : cases) {
        w.WorkAreaPointCount = c.points;
        const WorkAreaTransform area = WorkAreaTransform::FromRecord(w, QStringLiteral("BJ"));
        EXPECT_DOUBLE_EQ(area.centreX(), c.x) << c.points << " points";
        EXPECT_DOUBLE_EQ(area.centreY(), c.y) << c.points << " points";
    }
}
