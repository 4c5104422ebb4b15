#include <gtest/gtest.h>
#include <cmath>

#include "coordwin/workareafit.h"

using namespace qy;

namespace {

// Side-B points made from side-A points by a model.
ControlPoints Generated(const std::array<ControlPoint, 3>& a, const WorkAreaTransform& model)
{
    ControlPoints p;
    p.a = a;
    for (size_t i = 0; i < 3; ++i)
        p.b[i] = {model.ForwardX(a[i].x, a[i].y), model.ForwardY(a[i].x, a[i].y), model.ForwardH(a[i].h)};
    return p;
}

WorkAreaCoefficients Model(short points, double a1, double b1, double zz, double a2, double a3, double b2 = 0,
                           double b3 = 0)
{
    WorkAreaCoefficients c;
    c.pointCount = points;
    c.A1 = a1, c.B1 = b1, c.ZZ = zz, c.A2 = a2, c.A3 = a3, c.B2 = b2, c.B3 = b3;
    return c;
}

} // namespace

TEST(WorkAreaConfidence, PairsAndTrianglesOfPoints)
{
    const struct {
        double d, weight;
    } pairs[] = {{5, 5}, {50, 50}, {100, 100}, {12345.678, 100}, {20000, 100}, {40000, 50}, {0.0005, 0},
                 {0.005, 0.001}, {33.3333, 33.333}};
    for (const auto& p : pairs)
        EXPECT_EQ(DistanceWeight(100, 20000, 4400000, 500000, 4400000 + p.d * 0.6, 500000 + p.d * 0.8), p.weight)
            << p.d << " m";
    EXPECT_EQ(DistanceWeight(100, 20000, 0, 0, INFINITY, 0), -1);
    // The limits themselves and exact halves (three places, halves to even), on
    // coordinates small enough to hold the distances exactly.
    const struct {
        double d, weight;
    } exact[] = {{0.001, 0.001}, {0.01, 0.01}, {6.0625, 6.062}, {6.3125, 6.312}, {6.1875, 6.188}, {100, 100},
                 {20000, 100}};
    for (const auto& p : exact)
        EXPECT_EQ(DistanceWeight(100, 20000, 0, 0, p.d, 0), p.weight) << p.d << " m";
    // A maximum beyond 3000 km counts as 3000 km; a maximum below the minimum
    // as ten times the minimum.
    const struct {
        double minimum, maximum, d, weight;
    } limits[] = {{100, 5000000, 1000000, 100}, {100, 5000000, 3000000, 100}, {100, 5000000, 4000000, 75},
                  {100, 3000000, 6000000, 50}, {100, 50, 1000, 100}, {100, 50, 2000, 50}};
    for (const auto& l : limits)
        EXPECT_EQ(DistanceWeight(l.minimum, l.maximum, 0, 0, l.d, 0), l.weight)
            << l.d << " m with " << l.minimum << " to " << l.maximum;
    // Sides of 2000, 2000 and 4000 km: the longest scales by 3000/4000.
    EXPECT_EQ(TriangleWeight(100, 5000000, 0, 0, 2000000, 0, 4000000, 0), 18.75);
    EXPECT_EQ(TriangleWeight(100, 50, 0, 0, 500, 0, 1000, 0), 25);
    // Δx² overflows although the distance itself would fit in a double.
    EXPECT_EQ(DistanceWeight(100, 20000, 0, 0, 1E+200, 0), -1);
    EXPECT_EQ(TriangleWeight(100, 20000, 0, 0, 1E+200, 0, 0, 1), -1);

    const double s = 5000, h = s * std::sqrt(3.0) / 2;
    const struct {
        const char* what;
        double x1, y1, x2, y2, x3, y3, weight;
    } triangles[] = {
        {"equilateral", 4400000, 500000, 4400000 + s, 500000, 4400000 + s / 2, 500000 + h, 100},
        {"right isosceles", 4400000, 500000, 4400000 + s, 500000, 4400000, 500000 + s, 50},
        {"3, 4 and 5 km", 4400000, 500000, 4403000, 500000, 4400000, 504000, 48},
        {"collinear, middle halfway", 4400000, 500000, 4401000, 501000, 4402000, 502000, 25},
        {"one side under 0.01 m", 4400000, 500000, 4400000.005, 500000, 4403000, 500000, 0.001},
        {"a side of exactly 0.01 m is measured, not taken as under", 0, 0, 0.01, 0, 0, 3000, 0},
        {"all sides under 0.01 m", 4400000, 500000, 4400000.005, 500000, 4400000, 500000.005, 0},
        {"sides of 50 m scale by 50/100 each", 0, 0, 50, 0, 25, 50 * std::sqrt(3.0) / 2, 12.5},
    };
    for (const auto& t : triangles)
        EXPECT_EQ(TriangleWeight(100, 20000, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3), t.weight) << t.what;
}

TEST(WorkAreaCentre, CentreTextsCarrySecondsThatRoundToSixty)
{
    const std::pair<const char*, const char*> rows[] = {
        {"30.2959999999999964", "30.3000"},
        {"114.5959999999996", "115.0000"},
        {"-0.0059999999999", "-0.0100"},
        {"30.3321", "30.3321"},
        {"30.33215432101234", "30.332154321"},
    };
    for (const auto& [packed, shown] : rows)
        EXPECT_EQ(PackedCentreText(CalcValue(Decimal::fromText(QString::fromUtf8(packed)))), QString::fromUtf8(shown))
            << packed;
}

TEST(WorkAreaFitting, OnePointShiftsWithConfidence80)
{
    ControlPoints p;
    p.a[0] = {3380512.345, 525318.762, 28.45};
    p.b[0] = {3380459.471, 525237.526, 27.9381};
    const WorkAreaFit fit = FitWorkArea(1, p);
    EXPECT_TRUE(fit.ok);
    EXPECT_EQ(fit.confidence, 80);
    EXPECT_EQ(fit.coefficients.A1, 3380459.471 - 3380512.345);
    EXPECT_EQ(fit.coefficients.ZZ, 27.9381 - 28.45) << "every digit of the difference";
    EXPECT_EQ(fit.texts.A1, QStringLiteral("-52.874"));
    EXPECT_EQ(fit.texts.ZZ, QStringLiteral("-0.512"));
    EXPECT_EQ(fit.texts.A2, QStringLiteral("0"));
    EXPECT_EQ(fit.texts.B3, QStringLiteral("0"));
    EXPECT_TRUE(fit.messages.isEmpty());
}

TEST(WorkAreaFitting, ModelsAreRecoveredFromTheirOwnPoints)
{
    const struct {
        const char* what;
        int count;
        WorkAreaCoefficients model;
        std::array<ControlPoint, 3> a;
        double confidence;
    } cases[] = {
        {"two points further apart in X", 2, Model(2, -52.8, 81.2, 0, 3.1e-6, -1.7e-6),
         {{{4391819.315, 564702.598, 23.441}, {4399532.17, 567094.147, 19.838}, {}}}, 100},
        {"two points further apart in Y", 2, Model(2, 12.4, -3.9, 0, -2.2e-6, 4.4e-6),
         {{{4391819.315, 564702.598, 23.441}, {4393001.5, 579220.004, 19.838}, {}}}, 100},
        {"three points", 3, Model(3, -1.0854, 0.6231, 0, 3.2e-7, -1.5e-7, 1.1e-7, 2.4e-7),
         {{{3381204.512, 528761.305, 31.204}, {3386550.178, 534012.66, 45.87}, {3378433.906, 537845.021, 26.515}}},
         74.574},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ControlPoints p = Generated(c.a, WorkAreaTransform(QStringLiteral("m"), c.model, 117, 0, 0));
        const WorkAreaFit fit = FitWorkArea(c.count, p);
        ASSERT_TRUE(fit.ok);
        EXPECT_TRUE(fit.messages.isEmpty());
        EXPECT_EQ(fit.confidence, c.confidence);
        const WorkAreaCoefficients& f = fit.coefficients;
        EXPECT_NEAR(f.A1, c.model.A1, 1e-6);
        EXPECT_NEAR(f.B1, c.model.B1, 1e-6);
        EXPECT_NEAR(f.A2, c.model.A2, 1e-12);
        EXPECT_NEAR(f.A3, c.model.A3, 1e-12);
        EXPECT_NEAR(f.B2, c.model.B2, 1e-12);
        EXPECT_NEAR(f.B3, c.model.B3, 1e-12);
        // Every control point is reproduced.
        const WorkAreaTransform fitted(QStringLiteral("f"), f, 117, 0, 0);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_NEAR(fitted.ForwardX(p.a[size_t(i)].x, p.a[size_t(i)].y), p.b[size_t(i)].x, 1e-6);
            EXPECT_NEAR(fitted.ForwardY(p.a[size_t(i)].x, p.a[size_t(i)].y), p.b[size_t(i)].y, 1e-6);
        }
    }
}

TEST(WorkAreaFitting, HeightShiftOfSeveralPointsHasThreeDecimals)
{
    ControlPoints p;
    p.a = {{{4391819.315, 564702.598, 10}, {4399532.17, 567094.147, 20}, {4394000.5, 570000.25, 30}}};
    p.b = {{{4391819.315, 564702.598, 10.1234}, {4399532.17, 567094.147, 20.0001}, {4394000.5, 570000.25, 30.0006}}};
    EXPECT_EQ(FitWorkArea(2, p).coefficients.ZZ, 0.062) << "(0.1234 + 0.0001) / 2 = 0.06175";
    EXPECT_EQ(FitWorkArea(3, p).coefficients.ZZ, 0.041) << "0.1241 / 3 = 0.041366…";
    EXPECT_EQ(FitWorkArea(3, p).texts.ZZ, QStringLiteral("0.041"));
}

// A fit checks its configuration before it is saved: distinct points on each
// side, three points not on a line, and the condition of its equations. A
// degenerate configuration is refused naming the points; an ill-conditioned
// one is refused, or saved with words that say how far a point at the area's
// edge may be off and a confidence lowered by as much. The tests see the
// millimetre digits of realistic coordinates, not the rounding of doubles.
// The spreads (how far a point at the edge moves when a control point moves
// by 1 cm) were worked out apart, by fitting the model to each control point
// moved by a unit on each axis, in fractions.
TEST(WorkAreaFitting, ConfigurationsAreCheckedBeforeAFitIsSaved)
{
    const QString brk = QStringLiteral("\r\n\r\n");
    const QString advice = QStringLiteral("建议选择其他已知点的坐标，进行参数计算！");
    const auto five = [&](const char* which) {
        return QStringLiteral("由于原始数据太特殊了，程序计算中，可能导致中间变量趋近 0 值，") + brk
            + QStringLiteral("除法计算将产生被零除的错误！或误差太大！程序已自动跳出！") + brk + QString::fromUtf8(which)
            + brk + advice;
    };
    const auto seven = [&](const char* firstLine, const char* which = nullptr) {
        return QString::fromUtf8(firstLine) + brk + QStringLiteral("除法计算将产生被零除的错误！程序已自动跳出！") + brk
            + (which ? QString::fromUtf8(which) + brk : QString()) + advice;
    };
    const auto spread = [&](const char* points, const char* radius, const char* off, const char* confidence = nullptr) {
        return QString::fromUtf8(points) + QStringLiteral("，转换参数的方程条件很差：已知点的坐标每差 1 厘米，距已知点中心 ")
            + QString::fromUtf8(radius) + QStringLiteral(" 米（已知点之间的最大距离）处的点就可能偏差约 ")
            + QString::fromUtf8(off) + QStringLiteral(" 米。") + brk
            + (confidence ? QStringLiteral("参数照样保存，信度按此降为 ") + QString::fromUtf8(confidence)
                                + QStringLiteral("，请谨慎使用这些参数！")
                          : QStringLiteral("这样的转换参数不能用，程序已自动跳出！"))
            + brk + advice;
    };
    const char* nearNorthEast = "左侧坐标点01 与坐标点02 的连线接近东北—西南或西北—东南方向";
    const QString closeX = QStringLiteral(
        "程序计算中，由于左侧第三点和第二点的 X 值太接近了，\r\n\r\n除法计算后，数值的误差可能偏大！请谨慎使用这些参数！"
        "\r\n\r\n建议选择其他已知点的坐标，进行参数计算！");
    using Points = std::array<ControlPoint, 3>;
    const Points none{};
    const struct {
        const char* what;
        int count;
        Points a;
        Points b; // all zero: made from side A by a three-point model
        bool ok;
        QStringList messages;
        double confidence = 0; // of a fit that stands
    } cases[] = {
        // Two points.
        {"a pair on a 45° line", 2, {{{4400000.123, 500000.456, 0}, {4401234.568, 501234.901, 0}, {}}}, none, false,
         {five("左侧坐标点01 与坐标点02 的 X 差与 Y 差一样大（两点的连线正好是东北—西南或西北—东南方向），五参数的方程无解。")}},
        {"a pair on a 45° line the other way", 2, {{{4400000.123, 500000.456, 0}, {4398765.678, 501234.901, 0}, {}}},
         none, false,
         {five("左侧坐标点01 与坐标点02 的 X 差与 Y 差一样大（两点的连线正好是东北—西南或西北—东南方向），五参数的方程无解。")}},
        {"a pair closer than 1 m in X and Y", 2, {{{4400000.1, 500000.2, 0}, {4400000.9, 500000.9, 0}, {}}}, none,
         false, {five("左侧坐标点01 与坐标点02 的 X、Y 都相差不到 1 米，两点几乎重合。")}},
        {"a pair exactly 1 m apart in X and 0.5 m in Y", 2,
         {{{4400000.125, 500000.25, 0}, {4400001.125, 500000.75, 0}, {}}}, none, false,
         {five("左侧坐标点01 与坐标点02 的 X、Y 都相差不到 1 米，两点几乎重合。")}},
        {"two identical points on side A", 2, {{{3381204.512, 528761.305, 0}, {3381204.512, 528761.305, 0}, {}}},
         none, false, {five("左侧坐标点01 与坐标点02 是同一点（坐标相同）。")}},
        // Side B of point 1 typed again for point 2: A2 = −1 mapped the whole
        // area onto one point, saved with confidence 100.
        {"side B of point 1 typed again for point 2", 2,
         {{{3381204.512, 528761.305, 31.204}, {3386550.178, 534012.66, 45.87}, {}}},
         {{{3381204.429, 528762.427, 31.357}, {3381204.429, 528762.427, 46.023}, {}}}, false,
         {five("右侧坐标点01 与坐标点02 是同一点（坐标相同）。")}},
        {"a pair 1.001 m apart in X and 0.5 m in Y", 2,
         {{{4400000.125, 500000.25, 0}, {4400001.126, 500000.75, 0}, {}}}, none, true, {}, 1.119},
        // Nearly north-east, 3000 m N and 3010 m E, with a true datum shift
        // (a similarity of 4 ppm and 3 µrad): saved before with confidence 100
        // and a scale of 1200 ppm. A centimetre moves the edge by 1202 cm.
        {"a pair nearly north-east", 2, {{{3381204.512, 528761.305, 0}, {3384204.512, 531771.305, 0}, {}}},
         {{{3381204.429, 528762.427, 0}, {3384204.432, 531772.448, 0}, {}}}, false,
         {spread(nearNorthEast, "4250", "12")}},
        {"a pair 1 mm off the 45° line", 2, {{{4400000.123, 500000.456, 0}, {4401234.569, 501234.901, 0}, {}}}, none,
         false, {spread(nearNorthEast, "1746", "49000")}},
        // 40° from north: a spread of 22.947; saved, its confidence 2000 / 22.947.
        {"a pair 40° from north", 2, {{{3381204.512, 528761.305, 0}, {3385034.734, 531975.243, 0}, {}}},
         {{{3381204.429, 528762.427, 0}, {3385034.651, 531976.365, 0}, {}}}, true,
         {spread(nearNorthEast, "5000", "0.23", "87.156")}, 87.156},
        {"a right pair", 2, {{{3381204.512, 528761.305, 0}, {3378433.906, 537845.021, 0}, {}}}, none, true, {}, 100},
        // Three points.
        {"three points on a line", 3,
         {{{4400000.111, 500000.222, 0}, {4403000.444, 502000.444, 0}, {4406000.777, 504000.666, 0}}}, none, false,
         {seven("程序计算中，由于中间变量为 0 值，", "左侧坐标点01、02、03 在一条直线上，三点围不成三角形。")}},
        {"three points with one X", 3,
         {{{4400000.125, 500000.25, 0}, {4400000.125, 504000.375, 0}, {4400000.125, 508000.5, 0}}}, none, false,
         {seven("程序计算中，由于左侧第三点和第二点的 X 值相同，", "左侧坐标点01、02、03 在一条直线上，三点围不成三角形。")}},
        {"points 2 and 3 with one X, not on a line", 3,
         {{{4403000.5, 500000.25, 0}, {4400000.125, 504000.375, 0}, {4400000.125, 508000.5, 0}}}, none, false,
         {seven("程序计算中，由于左侧第三点和第二点的 X 值相同，")}},
        {"two identical points on side A", 3,
         {{{3381204.512, 528761.305, 0}, {3386550.178, 534012.66, 0}, {3381204.512, 528761.305, 0}}}, none, false,
         {seven("左侧坐标点01 与坐标点03 是同一点（坐标相同），三点围不成三角形。")}},
        // B3 typed as B2: saved before with confidence 74.574, the model's
        // determinant 3.6E-17, every point converted onto one line.
        {"B3 typed as B2", 3,
         {{{3381204.512, 528761.305, 31.204}, {3386550.178, 534012.66, 45.87}, {3378433.906, 537845.021, 26.515}}},
         {{{3381204.429, 528762.427, 31.357}, {3386550.096, 534013.784, 46.023}, {3386550.096, 534013.784, 26.668}}},
         false, {seven("右侧坐标点02 与坐标点03 是同一点（坐标相同），三点围不成三角形。")}},
        {"side B on a line", 3,
         {{{3381204.512, 528761.305, 0}, {3386550.178, 534012.66, 0}, {3378433.906, 537845.021, 0}}},
         {{{3381204.429, 528762.427, 0}, {3386550.096, 534013.784, 0}, {3391895.763, 539265.141, 0}}}, false,
         {seven("右侧坐标点01、02、03 在一条直线上，三点围不成三角形。")}},
        {"three points 1 mm off a line", 3,
         {{{4400000.111, 500000.222, 0}, {4403000.444, 502000.444, 0}, {4406000.777, 504000.667, 0}}}, none, false,
         {spread("左侧坐标点01、02、03 接近一条直线", "7212", "350000")}},
        {"three points nearly on a line, the middle one 1 m off", 3,
         {{{3381204.512, 528761.305, 0}, {3384203.712, 532761.905, 0}, {3387204.512, 536761.305, 0}}}, none, false,
         {spread("左侧坐标点01、02、03 接近一条直线", "10000", "200")}},
        {"points 2 and 3 within 1 m in X", 3,
         {{{4403000.5, 500000.25, 0}, {4400000.125, 504000.375, 0}, {4400001.125, 508000.5, 0}}}, none, true,
         {closeX}, 27.4},
        {"three right points", 3,
         {{{3381204.512, 528761.305, 31.204}, {3386550.178, 534012.66, 45.87}, {3378433.906, 537845.021, 26.515}}},
         {{{3381204.429, 528762.427, 31.357}, {3386550.096, 534013.784, 46.023}, {3378433.821, 537846.145, 26.668}}},
         true, {}, 74.574},
    };
    const WorkAreaTransform model(QStringLiteral("m"), Model(3, 1, 2, 0, 1e-6, 2e-6, 3e-6, 4e-6), 117, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControlPoints p = Generated(c.a, model);
        if (c.b[0].x != 0)
            p.b = c.b;
        const WorkAreaFit fit = FitWorkArea(c.count, p);
        EXPECT_EQ(fit.ok, c.ok);
        EXPECT_EQ(fit.messages, c.messages);
        if (!c.ok) {
            EXPECT_EQ(fit.confidence, 0);
            EXPECT_EQ(fit.coefficients.A1, 0);
            EXPECT_EQ(fit.coefficients.A3, 0);
            EXPECT_EQ(fit.texts.A2, QStringLiteral("0.00"));
        } else {
            EXPECT_EQ(fit.confidence, c.confidence);
        }
    }
}

TEST(WorkAreaFitting, PointsOneAndTwoChangePlacesWhenTwoAndThreeLieCloseInX)
{
    const struct {
        const char* what;
        int count;
        double x1, x2, x3;
        bool exchanged;
    } cases[] = {
        {"2 and 3 within 500 m, 1 further", 3, 4405000.125, 4400000.25, 4400300.375, true},
        {"exactly 500 m apart", 3, 4405000.125, 4400000.1, 4400500.1, false},
        {"499.999 m apart", 3, 4405000.125, 4400000.1, 4400500.099, true},
        {"1 closer to 3 than 2 is", 3, 4400100.125, 4400000.25, 4400300.375, false},
        {"all X equal", 3, 4400000.125, 4400000.125, 4400000.125, false},
        {"two points never", 2, 4405000.125, 4400000.25, 4400300.375, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControlPoints p;
        p.a = {{{c.x1, 501000, 1}, {c.x2, 502000, 2}, {c.x3, 503000, 3}}};
        p.b = {{{c.x1 + 1, 501001, 11}, {c.x2 + 2, 502002, 12}, {c.x3 + 3, 503003, 13}}};
        const ControlPoints before = p;
        EXPECT_EQ(ExchangeClosePoints(p, c.count), c.exchanged);
        const size_t first = c.exchanged ? 1 : 0, second = c.exchanged ? 0 : 1;
        EXPECT_EQ(p.a[0].x, before.a[first].x);
        EXPECT_EQ(p.b[0].h, before.b[first].h);
        EXPECT_EQ(p.a[1].y, before.a[second].y);
        EXPECT_EQ(p.b[2].x, before.b[2].x);
    }
    // With X2A = X3A the exchange comes first, and the fit then goes ahead.
    ControlPoints p;
    p.a = {{{4403000.5, 500000.25, 0}, {4400000.125, 504000.375, 0}, {4400000.125, 508000.5, 0}}};
    p.b = p.a;
    ASSERT_TRUE(ExchangeClosePoints(p, 3));
    EXPECT_TRUE(FitWorkArea(3, p).ok);
}

TEST(WorkAreaFitting, ControlPointBoxesAreReadWithoutAWindow)
{
    // X1A … H3A, X1B … H3B as typed; the third point lies close in X to the second.
    const std::array<QString, ControlPointReading::Boxes> typed = {
        "4400000", "５０００００", "10.5", "4405000", "506000", "11", "4405200", "503000", "12",
        "4400010", "499995", "12", "4405010", "505995", "12.5", "4405210", "502995", "13.5"};
    const ControlPointReading three = ReadControlPoints(typed, 3);
    EXPECT_TRUE(three.ok);
    EXPECT_TRUE(three.exchanged);
    EXPECT_EQ(three.echoed[1], QStringLiteral("500000.000")) << "full-width digits read";
    EXPECT_EQ(three.values[0], 4405000) << "points 1 and 2 changed places";
    EXPECT_EQ(three.texts[3], QStringLiteral("4400000.000"));
    EXPECT_EQ(three.texts[9], QStringLiteral("4405010.000"));
    EXPECT_EQ(three.values[6], 4405200);

    // One point: the others read 0 whatever their boxes hold.
    std::array<QString, ControlPointReading::Boxes> onePoint = typed;
    onePoint[3] = QStringLiteral("4405OOO");
    const ControlPointReading one = ReadControlPoints(onePoint, 1);
    EXPECT_TRUE(one.ok);
    EXPECT_FALSE(one.exchanged);
    EXPECT_EQ(one.values[2], 10.5);
    EXPECT_EQ(one.values[3], 0);
    EXPECT_EQ(one.texts[3], QStringLiteral("0.000"));
    EXPECT_EQ(one.texts[17], QStringLiteral("0.000"));
}

// A box that is no number the box takes was once read by its leading number
// ("439177O.000" as 439177, "4 391 819.316" as 4391819.316 or, as typed, 4391.819)
// and the work area fitted and saved from it. Now nothing is read: each such box
// is named with its text and why, box for box in the record's order.
TEST(WorkAreaFitting, ControlPointBoxesThatDoNotReadAreNamedAndNothingIsRead)
{
    const std::array<QString, ControlPointReading::Boxes> good = {
        "4391819.316", "439177.000", "23.441", "4391881.701", "569094.147", "19.838", "0", "0", "0",
        "4391819.316", "439177.000", "23.441", "4391881.701", "569094.147", "19.838", "0", "0", "0"};
    ASSERT_TRUE(ReadControlPoints(good, 2).ok);
    const struct {
        size_t box;
        const char *text, *line;
    } cases[] = {
        {10, "439177O.000", "右侧坐标点01 东Y“439177O.000”不是一个数"},
        {2, "23.44l", "左侧坐标点01 高H“23.44l”不是一个数"},
        {0, "43918l9.316", "左侧坐标点01 北X“43918l9.316”不是一个数"},
        {3, "4 391 819.316", "左侧坐标点02 北X“4 391 819.316”中间有空格，不是一个数"},
        {4, "5620OO", "左侧坐标点02 东Y“5620OO”不是一个数"},
        {13, "-569094.147", "右侧坐标点02 东Y“-569094.147”不能为负数"},
        {12, "4.391881701e6", "右侧坐标点02 北X“4.391881701e6”不能写成指数形式"},
        {1, "39439177.000", "左侧坐标点01 东Y“39439177.000”整数部分最多 6 位"},
        {5, "12345", "左侧坐标点02 高H“12345”整数部分最多 4 位"},
        {11, "", "右侧坐标点01 高H没有输入数值"},
        {9, "1E999", "右侧坐标点01 北X“1E999”超出了数值范围"},
        {14, "1,5", "右侧坐标点02 高H“1,5”中间有逗号，不是一个数"},
    };
    for (const auto& c : cases) {
        std::array<QString, ControlPointReading::Boxes> typed = good;
        typed[c.box] = QString::fromUtf8(c.text);
        const ControlPointReading r = ReadControlPoints(typed, 2);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.refusal, QStringLiteral("下列坐标输入框中的数据有误，没有计算，也没有保存：\r\n") + QString::fromUtf8(c.line)
                                 + QStringLiteral("\r\n\r\n请修改后再计算并保存。"));
        for (size_t i = 0; i < size_t(ControlPointReading::Boxes); ++i)
            EXPECT_FALSE(r.read[i]) << c.text << " box " << i << ": every box keeps what it holds";
    }
    // Several at once, in the record's order; zeros in front and a plus are numbers.
    std::array<QString, ControlPointReading::Boxes> typed = good;
    typed[13] = QStringLiteral("5620OO");
    typed[0] = QStringLiteral("439177O.000");
    typed[4] = QStringLiteral("0569094.147");
    typed[1] = QStringLiteral("+439177");
    EXPECT_EQ(ReadControlPoints(typed, 2).refusal,
              QStringLiteral("下列坐标输入框中的数据有误，没有计算，也没有保存：\r\n左侧坐标点01 北X“439177O.000”不是一个数\r\n"
                             "右侧坐标点02 东Y“5620OO”不是一个数\r\n\r\n请修改后再计算并保存。"));
    // The side-A mean for the centre reads the same way.
    EXPECT_EQ(ReadSideAMean(typed, 2).refusal,
              QStringLiteral("下列坐标输入框中的数据有误，没有计算，也没有保存：\r\n左侧坐标点01 北X“439177O.000”不是一个数"
                             "\r\n\r\n请修改后再计算并保存。"));
    typed[0] = QStringLiteral("4391819.316");
    const MeanPoint mean = ReadSideAMean(typed, 2);
    EXPECT_EQ(mean.refusal, QString());
    EXPECT_DOUBLE_EQ(mean.x, (4391819.316 + 4391881.701) / 2);
    EXPECT_DOUBLE_EQ(mean.y, (439177 + 569094.147) / 2);
}
