#include <gtest/gtest.h>

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "coordwin/workareapasses.h"
#include "core/engine.h"
#include "grid/text/gridtext.h"

using namespace qy;

namespace {

struct Point {
    double x, y, h;
    QString note;
};

// The numeric arrays as a conversion leaves them, without the readings of a
// grid (every point counts as having its height).
void Put(const QList<Point>& points)
{
    const size_t n = size_t(points.size());
    GridNumReadings.clear();
    GridRowCount = int(n);
    GridNumX.assign(n + 1, 0);
    GridNumY.assign(n + 1, 0);
    GridNumH.assign(n + 1, 0);
    GridNumRemarks.assign(n + 1, QStringLiteral("source note"));
    for (size_t i = 0; i < n; ++i) {
        GridNumX[i + 1] = points[qsizetype(i)].x;
        GridNumY[i + 1] = points[qsizetype(i)].y;
        GridNumH[i + 1] = points[qsizetype(i)].h;
    }
}

QList<Point> Taken()
{
    QList<Point> points;
    for (int i = 1; i <= GridRowCount; ++i)
        points << Point{GridNumX[size_t(i)], GridNumY[size_t(i)], GridNumH[size_t(i)], GridNumRemarks[size_t(i)]};
    return points;
}

ListConversion Pair(int option, ConvertDirection direction, short zoneWidth = 0)
{
    ListConversion c;
    c.direction = direction;
    c.option = option;
    c.datumPair = 0; // 北京54 -- 西安80
    c.leftType = TypeBJ;
    c.rightType = TypeXA;
    c.zoneWidth = zoneWidth;
    return c;
}

// A three-point area of 北京54 -- 西安80 on the meridian 117, centred near the points.
WorkAreaTransform Area(short points = 3, double a2 = 3.2e-6, double a3 = -1.5e-6)
{
    WorkAreaCoefficients c;
    c.pointCount = points;
    c.A1 = -52.874, c.B1 = -81.236, c.ZZ = -0.512, c.A2 = a2, c.A3 = a3, c.B2 = 1.1e-6, c.B3 = 2.4e-6;
    return WorkAreaTransform(QStringLiteral("区"), c, 117, 4391819.315, 564702.598);
}

const QList<Point> kLatLong = {{39.657222, 117.754, 23.441, {}}, {39.6574, 117.805, 19.838, {}}};
const QList<Point> kGrid = {{4391819.315, 564702.598, 23.441, {}}, {4391881.701, 39569094.147, 0, {}}};

} // namespace

// Each option goes left to right and back to where it began, through the passes
// of the table: the projection on system A's or B's ellipsoid and the area.
TEST(WorkAreaPasses, EveryOptionGoesThereAndBack)
{
    const struct {
        int option;
        QList<Point> left;
        const char* lastNoteToRight; // "R": the distance note; "": the projection's
        const char* lastNoteToLeft;
    } cases[] = {
        {LatLongToGrid, kLatLong, "R", ""},
        {GridToLatLong, kGrid, "", "R"},
        {GridToGrid, kGrid, "R", "R"},
        {LatLongToLatLong, kLatLong, "", ""},
    };
    const WorkAreaTransform area = Area();
    for (const auto& c : cases) {
        for (short width : {short(0), short(3)}) {
            SCOPED_TRACE(testing::Message() << "option " << c.option << ", zone width " << width);
            Put(c.left);
            RunWorkAreaPasses(Pair(c.option, ConvertDirection::LeftToRight, width), area);
            const QList<Point> right = Taken();

            // The same by hand: A's projection, the area, B's projection.
            Put(c.left);
            const bool latLongLeft = c.option == LatLongToGrid || c.option == LatLongToLatLong;
            const bool latLongRight = c.option == GridToLatLong || c.option == LatLongToLatLong;
            if (latLongLeft)
                ListToGridPass(QStringLiteral("BJ"), 117, width);
            AreaForwardPass(area);
            if (latLongRight)
                ListToLatLongPass(QStringLiteral("XA"), 117, width);
            const QList<Point> expected = Taken();

            for (int i = 0; i < right.size(); ++i) {
                EXPECT_EQ(right[i].x, expected[i].x);
                EXPECT_EQ(right[i].y, expected[i].y);
                EXPECT_EQ(right[i].h, c.left[i].h - 0.512);
                EXPECT_EQ(right[i].note.startsWith(QStringLiteral("R=")), *c.lastNoteToRight == 'R')
                    << qPrintable(right[i].note);
            }

            Put(right);
            RunWorkAreaPasses(Pair(c.option, ConvertDirection::RightToLeft, width), area);
            const QList<Point> back = Taken();
            const double tolerance = latLongLeft ? 1e-8 : 2e-3; // degrees, or metres of one projection round trip
            for (int i = 0; i < back.size(); ++i) {
                EXPECT_NEAR(back[i].x, c.left[i].x, tolerance);
                // Through latitude/longitude Y takes the zone number of the zone width.
                const bool zoned = !latLongLeft && latLongRight;
                EXPECT_NEAR(zoned ? SplitZone(back[i].y).easting : back[i].y,
                            zoned ? SplitZone(c.left[i].y).easting : c.left[i].y, tolerance);
                EXPECT_NEAR(back[i].h, c.left[i].h, 1e-12);
                EXPECT_EQ(back[i].note.startsWith(QStringLiteral("R=")), *c.lastNoteToLeft == 'R')
                    << qPrintable(back[i].note);
            }
        }
    }
}

// The note measures each point in system A: before the forward transformation,
// after the inverse one. The area shifts Y by -81 m, so a point 12.48 km west of
// the centre is 12.56 km away in system B: 12 km, not 13.
TEST(WorkAreaPasses, TheDistanceNoteMeasuresEachPointInSystemA)
{
    const WorkAreaTransform area = Area(1);
    const QList<Point> pointsA = {{4391819.315, 564702.598 - 12480, 0, {}}, {4391819.315 + 3000, 564702.598, 0, {}}};
    Put(pointsA);
    AreaForwardPass(area);
    const QList<Point> inB = Taken();
    EXPECT_EQ(inB[0].note, QStringLiteral("R=12km"));
    EXPECT_EQ(inB[1].note, QStringLiteral("R=3km"));
    EXPECT_NEAR(inB[0].y, pointsA[0].y - 81.236, 1e-6);

    Put(inB);
    AreaInversePass(area);
    const QList<Point> back = Taken();
    EXPECT_EQ(back[0].note, QStringLiteral("R=12km"));
    EXPECT_EQ(back[1].note, QStringLiteral("R=3km"));
    EXPECT_NEAR(back[0].y, pointsA[0].y, 1e-6);
}

TEST(WorkAreaPasses, APointThatFailsIsNotCarriedOnAsAPoint)
{
    const QList<Point> points = {kLatLong[0], {95, 117, 5, {}}, kLatLong[1]};
    for (int option : {LatLongToGrid, LatLongToLatLong}) {
        SCOPED_TRACE(option);
        Put(points);
        RunWorkAreaPasses(Pair(option, ConvertDirection::LeftToRight), Area());
        const QList<Point> out = Taken();
        EXPECT_EQ(out[1].x, 0);
        EXPECT_EQ(out[1].y, 0);
        EXPECT_EQ(out[1].h, 5) << "as the projection left it";
        // Its failure alone: no distance note measured from the 0, 0 it
        // stands at in the arrays, which is no place of the point.
        EXPECT_EQ(out[1].note, QStringLiteral("?纬度X>90"));
        EXPECT_NE(out[0].x, 0);
        EXPECT_FALSE(out[0].note.startsWith(QLatin1Char('?')));
        EXPECT_FALSE(out[2].note.startsWith(QLatin1Char('?')));
    }
}

TEST(WorkAreaPasses, AnInverseWithoutResultMarksTheReverseRows)
{
    const WorkAreaTransform singular = Area(2, -1, 0.5);
    ASSERT_FALSE(singular.inverseExists());
    for (int option : {LatLongToGrid, GridToLatLong, GridToGrid, LatLongToLatLong}) {
        SCOPED_TRACE(option);
        Put(option == GridToLatLong || option == LatLongToLatLong ? kLatLong : kGrid); // the right grid's points
        RunWorkAreaPasses(Pair(option, ConvertDirection::RightToLeft), singular);
        for (const Point& p : Taken()) {
            EXPECT_EQ(p.note, SingularInverseNote);
            EXPECT_EQ(p.x, 0);
            EXPECT_EQ(p.y, 0);
        }
    }
    // Forward it still converts.
    Put(kGrid);
    RunWorkAreaPasses(Pair(GridToGrid, ConvertDirection::LeftToRight), singular);
    EXPECT_TRUE(Taken()[0].note.startsWith(QStringLiteral("R=")));
}

TEST(WorkAreaPasses, AreaPassesRefuseArraysShorterThanTheList)
{
    Put(kGrid);
    GridRowCount = int(GridNumX.size()); // one point more than the arrays hold
    const std::vector<double> x = GridNumX;
    ResetCalcState();
    AreaForwardPass(Area());
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_EQ(GridNumX, x) << "no point converted";
    ResetCalcState();
    AreaInversePass(Area());
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_EQ(GridNumX, x);
}
