#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "fieldtools/attitudereport.h"
#include "fieldtools/plane.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

QString T(const CalcValue& v) { return v.toText(); }

struct PlaneCase {
    const char* name;
    double p[9];
    const char *a, *b, *c, *d, *strike, *dipDirection, *dip;
    const char *s1, *s2, *s3, *shape;
};

} // namespace

TEST(PlaneFromThreePoints, CoefficientsAttitudeSidesAndShape)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    const PlaneCase cases[] = {
        {"horizontal", {0, 0, 0, 10, 0, 0, 0, 10, 0}, "0", "0", "1", "0", "0", "0", "0",
         "10", "14.14214", "10", "41.421312"},
        {"rising northward", {0, 0, 0, 10, 0, 10, 0, 10, 0}, "-1", "0", "1", "0", "90", "180", "45",
         "14.14214", "17.32051", "10", "39.384695"},
        {"rising eastward", {0, 0, 0, 10, 0, 0, 0, 10, 10}, "0", "-1", "1", "0", "0", "270", "45",
         "10", "17.32051", "14.14214", "39.384695"},
        {"inclined", {0, 0, 0, 10, 0, -10, 0, 10, -20}, "1", "2", "1", "0", "153.260582", "63.260582",
         "65.541857", "14.14214", "17.32051", "22.36068", "40.705247"},
        // The other three quadrants of the intercepts x0 = 8000/a and y0 = 8000/b.
        {"inclined, x0 > 0 and y0 < 0", {0, 0, 0, 10, 0, -10, 0, 10, 20}, "1", "-2", "1", "0", "26.335418",
         "296.335418", "65.541857", "14.14214", "33.16625", "22.36068", "10.060136"},
        {"inclined, x0 < 0 and y0 > 0", {0, 0, 0, 10, 0, 10, 0, 10, -20}, "-1", "2", "1", "0", "26.335418",
         "116.335418", "65.541857", "14.14214", "33.16625", "22.36068", "10.060136"},
        {"inclined, x0 < 0 and y0 < 0", {0, 0, 0, 10, 0, 10, 0, 10, 20}, "-1", "-2", "1", "0", "153.260582",
         "243.260582", "65.541857", "14.14214", "17.32051", "22.36068", "40.705247"},
        {"vertical X = 0", {0, 0, 0, 0, 10, 0, 0, 0, 10}, "1", "0", "0", "0", "90", "0", "90",
         "10", "14.14214", "10", "41.421312"},
        {"vertical X - Y = 0", {0, 0, 0, 10, 10, 0, 0, 0, 10}, "1", "-1", "0", "0", "45", "135", "90",
         "14.14214", "17.32051", "10", "39.384695"},
        {"vertical, trace west of north", {0, 0, 0, 10, -5, 0, 0, 0, 10}, "1", "2", "0", "0", "153.260582",
         "63.260582", "90", "11.18034", "15", "10", "41.202267"},
        {"vertical Y = 5", {0, 5, 0, 10, 5, 0, 0, 5, 10}, "0", "1", "0", "-5", "0", "90", "90",
         "10", "14.14214", "10", "41.421312"},
    };
    for (const PlaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double* p = c.p;
        ASSERT_TRUE(PlaneFromThreePoints(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]));
        EXPECT_EQ(T(PlaneA), c.a);
        EXPECT_EQ(T(PlaneB), c.b);
        EXPECT_EQ(T(PlaneC), c.c);
        EXPECT_EQ(T(PlaneD), c.d);
        EXPECT_EQ(T(PlaneStrike), c.strike);
        EXPECT_EQ(T(PlaneDipDirection), c.dipDirection);
        EXPECT_EQ(T(PlaneDip), c.dip);
        EXPECT_EQ(T(PlaneSides[0]), c.s1);
        EXPECT_EQ(T(PlaneSides[1]), c.s2);
        EXPECT_EQ(T(PlaneSides[2]), c.s3);
        EXPECT_EQ(T(PlaneShapePercent), c.shape);
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

// Strike, dip direction and dip a hair below a whole degree (149.999999,
// 59.999999 and 29.999999 degrees): the packed seconds round to 60 and carry.
TEST(PlaneFromThreePoints, AttitudeWhoseSecondsRoundToSixtyCarries)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    ASSERT_TRUE(PlaneFromThreePoints(0, 0, 0, 100000, 0, -57735.02925, 0, 100000, -100000));
    EXPECT_EQ(T(PlaneStrike), "150");
    EXPECT_EQ(T(PlaneDipDirection), "60");
    ASSERT_TRUE(PlaneFromThreePoints(0, 0, 0, 100000, 0, -40824.8274, 0, 100000, -40824.8274));
    EXPECT_EQ(T(PlaneStrike), "135");
    EXPECT_EQ(T(PlaneDipDirection), "45");
    EXPECT_EQ(T(PlaneDip), "30");
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST(PlaneFromThreePoints, RefusesDegenerateTriangles)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    ASSERT_TRUE(PlaneFromThreePoints(0, 0, 0, 10, 0, -10, 0, 10, -20));
    struct Case { double p[9]; const char* message; };
    const Case cases[] = {
        {{1, 2, 3, 1, 2, 3, 1, 2, 3}, "三点坐标数据完全相同 =====> 数据有误----无法计算面体参数？"},
        {{1.000001, 2, 3, 1.000002, 2, 3, 5, 6, 7}, "三点坐标有两点数据相同 =====> 数据有误----无法计算面体参数？"},
        {{5, 6, 7, 1, 2, 3, 5, 6, 7}, "三点坐标有两点数据相同 =====> 数据有误----无法计算面体参数？"},
        {{1, 1, 1, 2, 2, 2, 3, 3, 3}, "三点坐标在一条直线上 =====> 数据有误----无法计算面体参数？"},
    };
    for (const Case& c : cases) {
        host->messages.clear();
        const double* p = c.p;
        EXPECT_FALSE(PlaneFromThreePoints(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]));
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(T(PlaneA) + T(PlaneB) + T(PlaneC) + T(PlaneD), "0000");
        // The attitude of the last successful plane stays.
        EXPECT_EQ(T(PlaneStrike), "153.260582");
        EXPECT_EQ(T(PlaneShapePercent), "40.705247");
    }
}

TEST(PlaneFromThreePoints, ImpreciseConstantWarnsAndGoesOn)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    // Coefficients cut to 14 decimals move d by more than 1/10 mm across points this far apart.
    EXPECT_TRUE(PlaneFromThreePoints(0, 0, 0, 3E9, 0, 1, 0, 7E9, 1));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("根据三点坐标推导出来面体方程式---其常数 d 参数精度误差大于1/10毫米---"
                                                  "计算结果有少量误差，请参考使用。"));
    EXPECT_EQ(T(PlaneC), "1");
}

TEST(AttitudeReport, FullReportOfAnInclinedPlane)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    FieldPoints p;
    p.append("Q1", 99, 99, 99);
    p.append("A", 0, 0, 0);
    p.append("B", 10, 0, -10);
    p.append("C", 0, 10, -20);
    EXPECT_EQ(AttitudeReport(p, 1),
              QStringLiteral("   用序号为  A  B  C  的三点确定面体 。\r\n\r\n"
                             "面体方程式为 a*X + b*Y + c*H + d = 0 。\r\n"
                             "   四个参数分别为: \r\n"
                             "    a =  1\r\n    b =  2\r\n    c =  1\r\n    d =  0\r\n\r\n"
                             "面体产状为倾斜状态 --- ////////。\r\n"
                             "    走向为  153.260582 度\r\n"
                             "    倾向为  63.260582 度\r\n"
                             "    倾角为  65.541857 度。\r\n\r\n"
                             "三点间距离顺次分别为：\r\n"
                             "     14.14214    17.32051    22.36068   \r\n"
                             "    成果的可信度为：  40.705247  ( 区间 0 - 100 )。\r\n\r\n"
                             "备注：角度为 90.59 59 99格式，走向取 0-180 。\r\n"
                             "    可信度接近 0 表示---三点近似为一条直线。\r\n"
                             "    可信度接近 100 表示---三点近似成正三角形。"));
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST(AttitudeReport, PointChoiceWrapsAndFailuresKeepTheHeading)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    FieldPoints p;
    p.append("D01", 0, 0, 0);
    p.append("D02", 10, 0, 0);
    p.append("D03", 0, 10, 0);
    p.append("D04", 10, 10, 0);
    auto heading = [](const QString& report) { return report.section(QStringLiteral("\r\n"), 0, 0); };
    EXPECT_EQ(heading(AttitudeReport(p, 0)), QStringLiteral("   用序号为  D01  D02  D03  的三点确定面体 。"));
    EXPECT_EQ(heading(AttitudeReport(p, 2)), QStringLiteral("   用序号为  D03  D04  D01  的三点确定面体 。"));
    EXPECT_EQ(heading(AttitudeReport(p, 3)), QStringLiteral("   用序号为  D04  D01  D02  的三点确定面体 。"));
    // A horizontal plane: a and b in the sign column, no strike lines.
    const QString flat = AttitudeReport(p, 0);
    EXPECT_TRUE(flat.contains(QStringLiteral("    a =  0\r\n    b =  0\r\n")));
    EXPECT_TRUE(flat.contains(QStringLiteral("\r\n\r\n面体产状为水平 --- 走向0度、倾向0度、倾角0度。\r\n\r\n三点间距离")));
    EXPECT_FALSE(flat.contains(QStringLiteral("走向为")));

    // Collinear points: the plane's message, then the heading and the error line.
    FieldPoints line;
    line.append("L1", 1, 1, 1);
    line.append("L2", 2, 2, 2);
    line.append("L3", 3, 3, 3);
    EXPECT_EQ(AttitudeReport(line, 0),
              QStringLiteral("   用序号为  L1  L2  L3  的三点确定面体 。\r\n\r\n"
                             "面体方程式为 a*X + b*Y + c*H + d = 0 。\r\n   四个参数分别为: \r\n"
                             "\r\n提供的坐标数据存在错误，请仔细修改后再计算。"));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("三点坐标在一条直线上 =====> 数据有误----无法计算面体参数？"));

    // Fewer than three points.
    host->messages.clear();
    line.ids.pop_back(), line.x.pop_back(), line.y.pop_back(), line.h.pop_back();
    EXPECT_EQ(AttitudeReport(line, 0), QStringLiteral("\r\n提供的坐标数据存在错误，请仔细修改后再计算。"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("点数少于3个，无法完成面体产状计算。"));

    // Coordinates whose products overflow the decimal: the heading and the error line.
    FieldPoints far;
    far.append("F1", 9E14, 0, 0);
    far.append("F2", 0, 9E14, 0);
    far.append("F3", 0, 0, 9E14);
    const QString report = AttitudeReport(far, 0);
    EXPECT_TRUE(report.startsWith(QStringLiteral("   用序号为  F1  F2  F3  的三点确定面体 。")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("四个参数分别为: \r\n\r\n提供的坐标数据存在错误，请仔细修改后再计算。")));
}
