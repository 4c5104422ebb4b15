#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "core/engine.h"
#include "core/expr_outline.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

class ExpressionFunctions : public test::ExpressionFixture {};

struct ExactRow {
    int unit;
    const char16_t* input;
    const char16_t* expected;
};

TEST_F(ExpressionFunctions, ExactValues)
{
    const ExactRow rows[] = {
        {100, u"ABS-3", u"3"},
        {100, u"ABS(2-5.5)", u"3.5"},
        {100, u"INT-2.5", u"-3"},
        {100, u"INT2.5", u"2"},
        {100, u"SIGN0", u"1"},
        {100, u"SIGN-0.1", u"-1"},
        {100, u"SQR(16)", u"4"},
        {100, u"LG100", u"2"},
        {100, u"LN1", u"0"},
        {100, u"SINH0", u"0"},
        {100, u"COSH0", u"1"},
        {100, u"TANH0", u"0"},
        {100, u"RAND0", u"0"},
        {100, u"RTS101.1", u"5.5"},
        {100, u"STR5", u"101"},
        {100, u"STR0.5", u"0.1"},
        {100, u"SIN0", u"0"},
        {100, u"COS0", u"1"},
        {100, u"SIN(90)", u"1"},
        {100, u"SIN(-90)", u"-1"},
        {100, u"2*SIN(90)+1", u"3"},
        {100, u"SIN90!", u"1"},     // the function comes before the factorial
        {100, u"ACOS1", u"0"},
        {3, u"ACOS1", u"0"},
        {3, u"ACOS-1", u"3.1415926535897932384626433833"},
        {3, u"ASIN1", u"1.5707963267948966192313216916"},
        {3, u"ASIN-1", u"-1.5707963267948966192313216916"},
        {3, u"ATAN1", u"0.785398163397448"},
        {3, u"SIN0", u"0"},
        {60, u"SIN90", u"1"},
    };
    for (const ExactRow& r : rows) {
        AngleUnit = r.unit;
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(Eval(in), QString::fromUtf16(r.expected)) << in.toStdString() << " unit " << r.unit;
        EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << " " << CalcErrorLog.toStdString();
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

struct NearRow {
    int unit;
    const char16_t* input;
    double expected;
    double tolerance;
};

TEST_F(ExpressionFunctions, TrigonometryInEachAngleUnit)
{
    const double pi = 3.14159265358979323846;
    const NearRow rows[] = {
        {100, u"SIN30", 0.5, 1e-25},
        {100, u"COS60", 0.5, 1e-25},
        {100, u"TAN45", 1.0, 1e-25},
        {100, u"COT45", 1.0, 1e-25},
        {100, u"SEC60", 2.0, 1e-24},
        {100, u"CSC30", 2.0, 1e-24},
        {100, u"ASIN1", 90.0, 1e-24},
        {100, u"ASIN0.5", 30.0, 1e-12},
        {100, u"ACOS0.5", 60.0, 1e-12},
        {100, u"ATAN1", 45.0, 1e-12},
        {100, u"ACOT1", 45.0, 1e-12},
        {100, u"ASEC2", 60.0, 1e-12},
        {100, u"ACSC2", 30.0, 1e-12},
        {60, u"SIN30.3", std::sin(30.5 * pi / 180), 1e-15},
        {60, u"ASIN0.5", 30.0, 1e-12},
        {60, u"ACOS-1", 180.0, 1e-20},
        // The double arctangent lies a hair below 45°: packed 44°59′59.99999…″.
        {60, u"ATAN1", 45.0, 1e-9}, // the double's 44.99999999999999: never 44°59′60″
        {60, u"ACOS0.5*2", 120.0, 1e-12},
        {3, u"SIN(Π/6)", 0.5, 1e-25},
        {3, u"COS(Π/3)", 0.5, 1e-25},
        {3, u"ACOT0", pi / 2, 1e-14},
        {3, u"ASIN0.5", pi / 6, 1e-14},
        {100, u"BTH180", pi, 1e-25},
        {100, u"BTD30.5", 30.3, 1e-25},
        {100, u"DTB30.3", 30.5, 1e-25},
        {100, u"DTH180", pi, 1e-25},
        {100, u"HTD(Π/4)", 45.0, 1e-20},  // 45° in decimals less 1E-26: seconds that round to 60 carry
        {100, u"HUD180", pi, 1e-25},
        {60, u"HUD90.3", 90.5 * pi / 180, 1e-15},
        {3, u"HUD2", 2.0, 1e-25},
        {100, u"SINH1", std::sinh(1.0), 1e-14},
        {100, u"COSH1", std::cosh(1.0), 1e-14},
        {100, u"TANH1", std::tanh(1.0), 1e-14},
        {100, u"COTH1", 1 / std::tanh(1.0), 1e-14},
        {100, u"LN(ε)", 1.0, 1e-14},
        {100, u"LG2", std::log10(2.0), 1e-15},
        // With no unit chosen yet, arguments are radians and inverse results degrees.
        {0, u"SIN(Π/2)", 1.0, 1e-25},
        {0, u"ASIN1", 90.0, 1e-24},
    };
    for (const NearRow& r : rows) {
        AngleUnit = r.unit;
        const QString in = QString::fromUtf16(r.input);
        const QString out = Eval(in);
        EXPECT_NEAR(out.toDouble(), r.expected, std::max(r.tolerance, std::fabs(r.expected) * 1e-15))
            << in.toStdString() << " unit " << r.unit << " gave " << out.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << " " << CalcErrorLog.toStdString();
    }
}

TEST_F(ExpressionFunctions, DecimalPathsKeepTrustAndDoublePathsLowerIt)
{
    AngleUnit = 100;
    Eval(QStringLiteral("ASIN1"));
    EXPECT_EQ(ResultSignificantDigits, 29);
    Eval(QStringLiteral("ASIN0.5"));
    EXPECT_EQ(ResultSignificantDigits, 15);
    Eval(QStringLiteral("SIN30"));
    EXPECT_EQ(ResultSignificantDigits, 27);
    // ASIN1 is the π/2 text times the 180/π text, in decimals.
    EXPECT_EQ(Eval(QStringLiteral("ASIN1")), QStringLiteral("90"));
    // The π text times the 180/π text is 180.00000000000000000000000000084…, which
    // the decimal holds to 26 decimals as 180: exactly 180 degrees, packed "180".
    AngleUnit = 60;
    EXPECT_EQ(Eval(QStringLiteral("ACOS-1")), QStringLiteral("180"));
}

struct FailRow {
    const char16_t* input;
    const char* message;
    int unit = 100;
};

// An angle exactly on a pole in degrees, packed degrees or gradians meets the pole
// as in radians: the routine is given its own π/2, π or 3π/2 text.
#define TAN_POLE(x) "  进行G正切运算时， " x " 数值超出计算范围，我无法计算！返回数值用 [1] 表示。"
#define COT_POLE(x) "  进行G余切运算时， " x " 数值超出计算范围，我无法计算！返回数值用 [1] 表示。"

TEST_F(ExpressionFunctions, DomainErrors)
{
    const FailRow rows[] = {
        {u"ASIN1.5", "Asin(x)中 x 大于1错误，计算结果无效。"},
        {u"ASIN-1.5", "Asin(x)中 x 小于-1错误，计算结果无效。"},
        {u"ACOS1.5", "Acos(x)中 x 大于1错误，计算结果无效。"},
        {u"ACOS-2", "Acos(x)中 x 小于-1错误，计算结果无效。"},
        {u"ASEC1", "Asec(x)无意义，计算结果无效。"},
        {u"ASEC-1", "Asec(x)无意义，计算结果无效。"},
        {u"ACSC1", "Acsc(x)无意义，计算结果无效。"},
        {u"LG0", "lg(x)的x 小于等于0错误。"},
        {u"LG-1", "lg(x)的x 小于等于0错误。"},
        {u"LN-1", "ln(x)的x 小于等于0错误。"},
        {u"2+(LN0)", "ln(x)的x 小于等于0错误。"},
        {u"ASEC0.5", "计算无括号表达式过程中，ASEC0.5出现超出计算范围错误！返回[1]。"},
        {u"ABC", "ABC  函数错误！请修改算式后计算。"},
        {u"SINX", "SINX 函数错误！请修改算式后计算。"},
        {u"TAN90", TAN_POLE("1.5707963267948966192313216916")},
        {u"TAN(-90)", TAN_POLE("4.7123889803846898576939650749")},
        {u"TAN450", TAN_POLE("1.5707963267948966192313216916")},
        {u"COT180", COT_POLE("3.1415926535897932384626433833")},
        {u"COT-360", COT_POLE("0")},
        {u"TAN90", TAN_POLE("1.5707963267948966192313216916"), 60},
        {u"TAN269.6", TAN_POLE("4.7123889803846898576939650749"), 60}, // 269°60′
        {u"TAN100", TAN_POLE("1.5707963267948966192313216916"), 400},
        {u"COT200", COT_POLE("3.1415926535897932384626433833"), 400},
    };
    for (const FailRow& r : rows) {
        AngleUnit = r.unit;
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(Eval(in), QStringLiteral("1")) << in.toStdString();
        EXPECT_EQ(CalcFirstError, QString::fromUtf8(r.message)) << in.toStdString();
        EXPECT_EQ(CalcErrorCount, 1) << in.toStdString() << CalcErrorLog.toStdString();
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(ExpressionFunctions, PolesShowABoxAndGoOnWithTheLargeValue)
{
    struct Row {
        int unit;
        const char16_t* input;
        const char* box;
    } rows[] = {
        {100, u"COTH0", "cth(x)为无穷大，采用近似计算....1E+28。"},
        {3, u"SEC(Π/2)", "sec(x)为无穷大，采用近似计算....1E+28。"},
        {100, u"CSC0", "csc(x)为无穷大，采用近似计算....1E+28。"},
        {100, u"SEC90", "sec(x)为无穷大，采用近似计算....1E+28。"},
        {100, u"SEC-270", "sec(x)为无穷大，采用近似计算....1E+28。"},
        {100, u"CSC180", "csc(x)为无穷大，采用近似计算....1E+28。"},
        {60, u"SEC270", "sec(x)为无穷大，采用近似计算....1E+28。"},
        {400, u"CSC200", "csc(x)为无穷大，采用近似计算....1E+28。"},
    };
    for (const Row& r : rows) {
        AngleUnit = r.unit;
        host->messages.clear();
        const QString in = QString::fromUtf16(r.input);
        // The pole 1E+28 is written back as a double's text; the last reading makes
        // it a decimal again, as every result within the decimal's range.
        EXPECT_EQ(Eval(in), QStringLiteral("10000000000000000000000000000")) << in.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << in.toStdString();
        ASSERT_EQ(host->messages.size(), 1) << in.toStdString();
        EXPECT_EQ(host->messages[0].text, QString::fromUtf8(r.box));
    }
}

TEST_F(ExpressionFunctions, ArrayStatisticsTakeNoArgument)
{
    ArrayU = {CalcValue(), CalcValue(Decimal::fromInt(1)), CalcValue(Decimal::fromInt(2)),
              CalcValue(Decimal::fromInt(3)), CalcValue(Decimal::fromInt(4))};
    ArrayUCount = 4;
    ArrayV = {CalcValue(), CalcValue(Decimal::fromInt(10)), CalcValue(Decimal::fromInt(-2))};
    ArrayVCount = 2;
    const ExactRow rows[] = {
        {100, u"UN", u"4"},  {100, u"UH", u"10"}, {100, u"UP", u"2.5"}, {100, u"UD", u"4"},
        {100, u"UX", u"1"},  {100, u"UN*2", u"8"}, {100, u"UN2", u"42"}, {100, u"VN", u"2"},
        {100, u"VH", u"8"},  {100, u"VD", u"10"}, {100, u"VX", u"-2"},  {100, u"VP", u"4"},
        {100, u"UH-VH", u"2"},
    };
    for (const ExactRow& r : rows) {
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(Eval(in), QString::fromUtf16(r.expected)) << in.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << CalcErrorLog.toStdString();
    }
    EXPECT_NEAR(Eval(QStringLiteral("UJ")).toDouble(), std::sqrt(5.0 / 3.0), 1e-15);
    EXPECT_NEAR(Eval(QStringLiteral("VJ")).toDouble(), std::sqrt(72.0), 1e-13);
}

// The sine and cosine of a whole number of right angles in a unit of degrees
// are exactly 0, 1 or -1, computed in decimals or in doubles (the series gave
// -1.75E-24 for cos 90°, the double 1.22E-16 for sin 180°).
TEST_F(ExpressionFunctions, RightAnglesHaveExactSinesInEitherPrecision)
{
    const ExactRow rows[] = {
        {100, u"COS90", u"0"},   {100, u"SIN180", u"0"},   {100, u"SIN90", u"1"},   {100, u"COS180", u"-1"},
        {100, u"SIN270", u"-1"}, {100, u"COS270", u"0"},   {100, u"SIN-90", u"-1"}, {100, u"COS-450", u"0"},
        {100, u"SIN(2*90)", u"0"}, {100, u"1E12*COS90", u"0"}, {60, u"COS90", u"0"},  {60, u"SIN179.6", u"0"},
        {100, u"SEC0", u"1"},    {100, u"CSC270", u"-1"},
    };
    for (const short precision : {-1, 0})
        for (const ExactRow& r : rows) {
            HighPrecision = precision;
            AngleUnit = r.unit;
            const QString in = QString::fromUtf16(r.input);
            EXPECT_EQ(Eval(in), QString::fromUtf16(r.expected)) << in.toStdString() << " precision " << precision;
            EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << CalcErrorLog.toStdString();
        }
    // One unit off a right angle is no right angle.
    AngleUnit = 100;
    HighPrecision = -1;
    EXPECT_NE(Eval(QStringLiteral("COS90.0000000000000000000001")), QStringLiteral("0"));
    EXPECT_NE(Eval(QStringLiteral("SIN179.9999999999")), QStringLiteral("0"));
}

// JC(1) and JC(2): the edges of the first crossing of the outline through the
// points (U(i), V(i)), edge k from point k to the next and edge n back to point
// 1; 0 and 0 for an outline that does not cross itself. JC(3): 1 when the
// outline encloses no area (all its corners on one line).
TEST_F(ExpressionFunctions, TheOutlineOfTheListsTellsWhereItCrossesItself)
{
    struct Row {
        const char16_t* x;
        const char16_t* y;
        int first, second, flat;
    };
    const Row rows[] = {
        {u"0, 10, 10, 0", u"0, 0, 10, 10", 0, 0, 0},                  // a square
        {u"0, 10, 0, 10", u"0, 10, 10, 0", 1, 3, 0},                  // a bow tie
        {u"0, 20, 0, 10", u"0, 0, 10, 10", 2, 4, 0},                  // two lobes
        {u"0, 10, 10, 5, 0", u"0, 0, 10, -1, 10", 1, 3, 0},           // a corner pulled through the first edge
        {u"0, 10, 10, 0, 5", u"0, 0, 10, 10, 0", 1, 4, 0},            // a corner back on the first edge
        {u"0, 10, 10, 0, 0", u"0, 0, 10, 10, 0", 0, 0, 0},            // the first corner typed again at the end
        {u"0, 10, 10, 10, 0", u"0, 0, 10, 10, 10", 0, 0, 0},          // a corner typed twice
        {u"0, 10, 5", u"0, 0, 0", 1, 2, 1},                           // folded back along a line
        {u"5, 5, 5, 5", u"7, 7, 7, 7", 0, 0, 1},                      // one point: no outline to cross
        {u"0, 10", u"0, 0", 1, 2, 1},                                 // two points: out and back
        {u"0, 4, 0", u"0, 0, 0", 1, 2, 1},                            // to a point and back, the first typed again
        {u"0, 10, 20", u"0, 10, 20", 1, 3, 1},                        // three corners on a diagonal
        {u"0, 4391819.316, 4391819.317, 0", u"0, 0, 564702.598, 564702.597", 0, 0, 0}, // digits a double would round
        {u"0, 4391819.316, 4391819.316, 0", u"0, 0, 564702.598, -0.001", 1, 3, 0},
        // A corner on a straight side is a parcel, not a fold, on an axis and
        // on a survey line running north-east.
        {u"0, 5, 10, 10, 0", u"0, 0, 0, 10, 10", 0, 0, 0},
        {u"4391819.316, 4391849.316, 4391879.316, 4391799.316, 4391739.316",
         u"564702.598, 564742.598, 564782.598, 564842.598, 564762.598", 0, 0, 0},
        // Three corners on a diagonal, the third back between the first two;
        // and valid parcels with a corner on their diagonal edge (the second
        // with a first edge whose box meets the diagonal's, so that the exact
        // test decides).
        {u"4391819.316, 4391919.316, 4391869.316", u"564702.598, 564802.598, 564752.598", 1, 2, 1},
        {u"0, 10, 10, 5", u"0, 0, 10, 5", 0, 0, 0},
        {u"0, 10, 10, 5", u"0, 6, 10, 5", 0, 0, 0},
        // Two lobes that meet at one corner typed twice: the figure passes
        // through that point twice.
        {u"0, 4, 2, 4, 0, 2", u"0, 0, 2, 4, 4, 2", 2, 5, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.x).toStdString() + " / " + QString::fromUtf16(r.y).toStdString());
        LoadArrayFromList(QString::fromUtf16(r.x), ArrayU, ArrayUCount, ArrayUText);
        LoadArrayFromList(QString::fromUtf16(r.y), ArrayV, ArrayVCount, ArrayVText);
        EXPECT_EQ(Eval(QStringLiteral("JC(1)")), QString::number(r.first));
        EXPECT_EQ(Eval(QStringLiteral("JC(2)")), QString::number(r.second));
        EXPECT_EQ(Eval(QStringLiteral("JC(3)")), QString::number(r.flat));
        EXPECT_EQ(CalcErrorCount, 0) << CalcErrorLog.toStdString();
    }
    EXPECT_EQ(Eval(QStringLiteral("JC(4)")), QStringLiteral("1"));
    EXPECT_EQ(CalcFirstError, QStringLiteral("JC(k)的k 应为 1、2 或 3：JC(1)、JC(2)为边界第一处交叉的两条边，"
                                             "JC(3)为 1 时各顶点在一条直线上（面积为零）。"));
}

// What the check tells a window beyond JC: the points it passed over and the
// point each repeats, the corners counted, and where each crossing edge ends.
TEST(OutlineCheck, RepeatedCornersAndTheEndsOfTheCrossingEdges)
{
    const auto values = [](std::initializer_list<double> list) {
        std::vector<CalcValue> v{CalcValue(0.0)};
        for (double d : list)
            v.emplace_back(d);
        return v;
    };
    using R = expr::OutlineCheck::Repeat;
    const auto repeats = [](const expr::OutlineCheck& c) {
        std::vector<std::pair<int, int>> out;
        for (const R& r : c.repeats)
            out.emplace_back(r.point, r.same);
        return out;
    };
    // A rectangle closed by its first corner, its second corner typed twice.
    const expr::OutlineCheck closed = expr::CheckOutline(values({0, 200, 200, 200, 0, 0}), values({0, 0, 0, 100, 100, 0}), 6);
    EXPECT_FALSE(closed.crosses());
    EXPECT_FALSE(closed.flat);
    EXPECT_EQ(closed.corners, 4);
    EXPECT_EQ(repeats(closed), (std::vector<std::pair<int, int>>{{3, 2}, {6, 1}}));
    // The first corner typed twice at the end.
    const expr::OutlineCheck twice = expr::CheckOutline(values({0, 200, 200, 0, 0, 0}), values({0, 0, 100, 100, 0, 0}), 6);
    EXPECT_EQ(twice.corners, 4);
    EXPECT_EQ(repeats(twice), (std::vector<std::pair<int, int>>{{5, 1}, {6, 1}}));
    // A bow tie whose second corner is typed twice: edge 1 (points 1 to 2)
    // crosses edge 4 (4 to 5); the edge from the second corner begins at point 3.
    const expr::OutlineCheck tie = expr::CheckOutline(values({0, 200, 200, 200, 0}), values({0, 100, 100, 0, 100}), 5);
    EXPECT_EQ(std::vector<int>({tie.first, tie.firstEnd, tie.second, tie.secondEnd}), std::vector<int>({1, 2, 4, 5}));
    EXPECT_EQ(repeats(tie), (std::vector<std::pair<int, int>>{{3, 2}}));
}

TEST_F(ExpressionFunctions, RandomNumbers)
{
    for (int i = 0; i < 200; ++i) {
        const double r = Eval(QStringLiteral("RAND10")).toDouble();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 10.0);
    }
    // Two RAND in one expression are two numbers, even with a clock that stands still.
    int differ = 0;
    for (int i = 0; i < 20; ++i)
        differ += Eval(QStringLiteral("RAND1-RAND1")) != QStringLiteral("0");
    EXPECT_GE(differ, 19);
    EXPECT_EQ(CalcErrorCount, 0);
}

} // namespace

namespace {

// A double below the decimal's range is not zero: comparisons with 0 and 1 and
// the division check take it as the double it is.
TEST_F(ExpressionFunctions, TinyDoublesAreNotZero)
{
    const ExactRow rows[] = {
        {100, u"LG(1E-300)", u"-300"},
        {100, u"SIGN(-1E-300)", u"-1"},
        {100, u"1/1E-300", u"1E+300"},
        {100, u"LN(1E-300)", u"-690.775527898214"},
    };
    for (const ExactRow& r : rows) {
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(Eval(in), QString::fromUtf16(r.expected)) << in.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << " " << CalcErrorLog.toStdString();
    }
}

} // namespace
