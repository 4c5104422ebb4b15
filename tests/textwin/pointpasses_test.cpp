#include "textwin/pointpasses.h"
#include "tests/textwin/textwin_fixture.h"

using namespace qy;
using qy::test::TextRoutines;

TEST_F(TextRoutines, ProjectionsMarkTheRowsTheyCannotTake)
{
    TextPoints p;
    ParseInputPoints(QStringLiteral("A, 117°45′14″, 39°39′26″, 10\r\n"
                                    "B, 117°45′14″, 95°00′00″\r\n"
                                    "C, 150°00′00″, 39°39′26″"),
                     true, QStringLiteral("YXH"), QStringLiteral(","), p);
    ASSERT_EQ(p.count, 3);
    EXPECT_EQ(ProjectPointsToGrid(p, 117, QStringLiteral("BJ")), 1);
    EXPECT_NEAR(p.x[1], 4391819.291, 0.001);
    EXPECT_NEAR(p.y[1], 564699.656, 0.001);
    EXPECT_FALSE(p.failed(1));
    EXPECT_EQ(p.remarks[2], QStringLiteral("Err经纬度异常"));
    EXPECT_EQ(p.remarks[3], QStringLiteral("Err?子午线偏差大"));
    for (int i : {2, 3}) {
        EXPECT_TRUE(p.failed(size_t(i)));
        EXPECT_EQ(p.x[size_t(i)], 0);
        EXPECT_EQ(p.y[size_t(i)], 0);
    }

    // Back to latitude and longitude: the failed rows stay as they are.
    EXPECT_EQ(ProjectPointsToLatLong(p, 117, QStringLiteral("BJ")), 1);
    EXPECT_NEAR(p.x[1], 39.3926, 1e-8);
    EXPECT_NEAR(p.y[1], 117.4514, 1e-8);
    EXPECT_EQ(p.remarks[2], QStringLiteral("Err经纬度异常"));

    PointRowFormat f;
    const QString rows = FormatLatLongRows(p, f);
    // Through millimetres of grid and back: 26.00001″.
    EXPECT_EQ(qy::test::Line(rows, 0), QStringLiteral("A, 117°45′14.00000″, 39°39′26.00001″, 10.000"));
    // The failed rows without coordinates (they were written 0°00′00.00000″).
    EXPECT_EQ(rows.section(QStringLiteral("\r\n"), 1), QStringLiteral("B, ,  , Err经纬度异常\r\n"
                                                      "C, ,  , Err?子午线偏差大\r\n"));
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(TextRoutines, GridValuesAreNotTakenForDegreesNorDegreesForGrid)
{
    TextPoints p;
    // Whole metres read as packed degrees too (no minutes, no seconds).
    ParseInputPoints(QStringLiteral("A, 4391819, 39564702\r\nB, 4391869, 569075"), true, QStringLiteral("XYH"),
                     QStringLiteral(","), p);
    ASSERT_EQ(p.count, 2);
    EXPECT_EQ(ProjectPointsToGrid(p, 117, QStringLiteral("BJ")), 0);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("当前所有数据的Y值都大于180，判定都是公里网数据，跳过[度分秒到公里网]转换步骤！"));
    EXPECT_EQ(p.y[1], 564702); // still the grid value, zone number off
    EXPECT_EQ(p.remarks[1], QStringLiteral("忽略带号"));

    ParseInputPoints(QStringLiteral("A, 39.3926, 117.4514"), false, QStringLiteral("XYH"), QStringLiteral(","), p);
    EXPECT_EQ(ProjectPointsToLatLong(p, 117, QStringLiteral("BJ")), 0);
    EXPECT_EQ(p.remarks[1], QStringLiteral("公里网异常"));
    PointRowFormat f;
    f.numbered = false;
    f.order = QStringLiteral("XYH");
    EXPECT_EQ(FormatGridRows(p, f), QStringLiteral(" ,  , 公里网异常\r\n")); // no coordinates (were zeros)
    p.count = 0;
    EXPECT_EQ(FormatGridRows(p, f), QStringLiteral("没发现有效数据！\r\n\r\n"));
}

TEST_F(TextRoutines, AYBeyondEveryZoneFailsItsRowInsteadOfKeepingDigitsNoDoubleHeld)
{
    // The zone comes off a Y below 2 148 000 000 (zone numbers to 2147); a Y
    // beyond that has no zone to take off and fails like any coordinate out
    // of range, whatever is read around it.
    TextPoints p;
    ParseInputPoints(QStringLiteral("P,3512345.678,44466644444444444444444444444444444444440000000\r\n"
                                    "Q, 3512345.678, 2147999999.999\r\n"
                                    "R, 3512345.678, 2148000000\r\n"
                                    "S, 3512345.678, 39512345.678"),
                     false, QStringLiteral("XYH"), QStringLiteral(","), p);
    ASSERT_EQ(p.count, 4);
    const struct {
        bool failed;
        double x, y;
        const char* remark;
    } rows[] = {{true, 0, 0, "公里网异常"},
                {false, 3512345.678, 999999.999, "忽略带号"},
                {true, 0, 0, "公里网异常"},
                {false, 3512345.678, 512345.678, "忽略带号"}};
    for (int i = 1; i <= 4; ++i) {
        const auto& r = rows[i - 1];
        EXPECT_EQ(p.failed(size_t(i)), r.failed) << i;
        EXPECT_NEAR(p.x[size_t(i)], r.x, 1e-6) << i;
        EXPECT_NEAR(p.y[size_t(i)], r.y, 1e-6) << i;
        EXPECT_EQ(p.remarks[size_t(i)], QString::fromUtf8(r.remark)) << i;
    }
    // The failed row goes through the later passes untouched and prints
    // without coordinates (it printed zeros), with its remark.
    EXPECT_EQ(ProjectPointsToLatLong(p, 117, QStringLiteral("BJ")), 2);
    PointRowFormat f;
    f.numbered = true;
    f.order = QStringLiteral("XYH");
    EXPECT_TRUE(FormatGridRows(p, f).startsWith(QStringLiteral("P ,  ,  , 公里网异常\r\n")))
        << qPrintable(FormatGridRows(p, f));

    // Read as latitude and longitude, the same Y is a longitude out of range.
    ParseInputPoints(QStringLiteral("P,35.1234,44466644444444444444444444444444444444440000000"), true,
                     QStringLiteral("XYH"), QStringLiteral(","), p);
    ASSERT_EQ(p.count, 1);
    EXPECT_TRUE(p.failed(1));
    EXPECT_EQ(p.remarks[1], QStringLiteral("Err经纬度异常"));
    EXPECT_EQ(p.y[1], 0);
}

TEST_F(TextRoutines, ProjectionToGridTakesTheLimitsAndLooksAtTheLastY)
{
    // Latitudes of exactly ±90° and a longitude of exactly 180° are projected;
    // a smallest Y of exactly 180 is not taken for grid.
    TextPoints p;
    ParseInputPoints(QStringLiteral("A, 0°00′00″, 180°00′00″\r\nB, 90°00′00″, 180°00′00″\r\n"
                                    "C, -90°00′00″, 180°00′00″"),
                     true, QStringLiteral("XYH"), QStringLiteral(","), p);
    ASSERT_EQ(p.count, 3);
    EXPECT_EQ(ProjectPointsToGrid(p, 177, QStringLiteral("BJ")), 3);
    EXPECT_TRUE(host->messages.isEmpty());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(p.failed(size_t(i))) << i;
        EXPECT_EQ(p.remarks[size_t(i)], QString()) << i;
    }
    EXPECT_EQ(p.x[1], 0);
    EXPECT_GT(p.y[1], 800000);
    EXPECT_EQ(p.y[2], 500000);
    EXPECT_EQ(p.x[3], -p.x[2]);

    // Grid rows with one latitude/longitude row last: the smallest Y is that
    // row's, so the pass goes ahead.
    ParseInputPoints(QStringLiteral("A, 4391819, 564702\r\nB, 4391869, 569075\r\n"
                                    "C, 39°39′26″, 117°45′14″"),
                     true, QStringLiteral("XYH"), QStringLiteral(","), p);
    ASSERT_EQ(p.count, 3);
    EXPECT_EQ(ProjectPointsToGrid(p, 117, QStringLiteral("BJ")), 1);
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(p.remarks[1], QStringLiteral("Err经纬度异常"));
    EXPECT_NEAR(p.x[3], 4391819.291, 0.001);
}

TEST_F(TextRoutines, GridPointsAtTheDegreeLimitsAreTakenForDegrees)
{
    TextPoints p;
    ParseInputPoints(QStringLiteral("A, 90, 180\r\nB, -90, -180\r\nC, 90.001, 180"), false, QStringLiteral("XYH"),
                     QStringLiteral(","), p);
    ASSERT_EQ(p.count, 3);
    EXPECT_EQ(ProjectPointsToLatLong(p, 117, QStringLiteral("BJ")), 1);
    EXPECT_EQ(p.remarks[1], QStringLiteral("公里网异常"));
    EXPECT_EQ(p.remarks[2], QStringLiteral("公里网异常"));
    EXPECT_FALSE(p.failed(3));
}
