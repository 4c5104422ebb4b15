/*
 * Checks bearing measures from a base point, the bearing table text, the reading of the base point
 * boxes, and the block area figures. Each measure case passes coordinate differences (X north, Y
 * east, H) to MeasureFromBase in one of the two arithmetic modes and compares the four column
 * texts. Tests that format angles hold ScopedHighPrecision. Tests that build a table also hold a
 * ScopedFakeHost, whose recorded messages show whether anything was reported.
 */
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/numbertext.h"
#include "fieldtools/bearings.h"
#include "fieldtools/blockarea.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

// Keeps the corners in list order, so the corner order, and with it the sign of BlockArea, follows
// the literal.
FieldPoints Corners(std::initializer_list<std::tuple<const char*, double, double, double>> list)
{
    FieldPoints p;
    for (const auto& [id, x, y, h] : list)
        p.append(QString::fromUtf8(id), x, y, h);
    return p;
}

// The sample block of the bearings and area window: X north, Y east, H.
FieldPoints SampleBlock()
{
    return Corners({{"D01", 4391780.085, 564644.780, 23.441},
                    {"D02", 4391842.427, 569036.220, 19.838},
                    {"D03", 4387099.482, 569084.252, 23.851},
                    {"D04", 4387088.140, 564700.256, 35.956}});
}

// Uses the same order as every expected list: distance, bearing, slope, then vertical angle.
QStringList Texts(const BearingRow& r)
{
    return {SignColumnText(r.distance), SignColumnText(r.bearing), SignColumnText(r.slope),
            SignColumnText(r.vertical)};
}

} // namespace

TEST(BearingMeasures, GridRowsFromTheBasePoint)
{
    // The expected texts rely on the precision this guard holds for the whole test.
    test::ScopedHighPrecision hp;
    struct Case { double dX, dY, dH; QStringList expected; };
    // Angles are packed as degrees.minutes seconds, with trailing zeros and a leading zero
    // dropped, and a space stands for a plus sign. For the case (-30, -40, 5): distance
    // √(900+1600) = 50 and slope √(2500+25) ≈ 50.249. The bearing is 180 + atan(40/30) =
    // 233.1301°, or 233°07′48.369″, shown as 233.0748369. The vertical angle is atan(5/50) =
    // 5.7106°, or 5°42′38.135″, shown as 5.4238135.
    const Case cases[] = {
        {100, 0, 0, {" 100", " 0", " 100", " 0"}},        // due north
        {0, 100, 0, {" 100", " 90", " 100", " 0"}},       // due east
        {-100, 0, 0, {" 100", " 180", " 100", " 0"}},     // due south
        {0, -100, 0, {" 100", " 270", " 100", " 0"}},     // due west
        {100, -1e-8, 0, {" 100", " 360", " 100", " 0"}},  // just west of north: the angle rounds to 0
        {100, 101.7607392972, 0, {" 142.672", " 45.3", " 142.672", " 0"}}, // 45°30′
        {1000, 8.7995954276, 0, {" 1000.039", " .3015", " 1000.039", " 0"}}, // 0°30′15″
        {-30, -40, 5, {" 50", " 233.0748369", " 50.249", " 5.4238135"}},
        {0, 0, 10, {" 0", " 0", " 10", " 90"}},           // straight above
        {0, 0, -10, {" 0", " 0", " 10", "-90"}},          // straight below
        {0, 0, 0, {" 0", " 0", " 0", " 0"}},              // the base point itself
        // Halves of the third place round to even.
        {1.0005, 0, 0, {" 1", " 0", " 1", " 0"}},
        {2.0025, 0, 0, {" 2.002", " 0", " 2.002", " 0"}},
        {2.0035, 0, 0, {" 2.004", " 0", " 2.004", " 0"}},
    };
    for (const Case& c : cases) {
        // The padded id checks that the row carries it trimmed.
        const BearingRow r = MeasureFromBase(QStringLiteral(" P "), CalcValue(c.dX), CalcValue(c.dY),
                                             CalcValue(c.dH), BearingArithmetic::GridDoubles);
        EXPECT_EQ(Texts(r), c.expected) << c.dX << " " << c.dY << " " << c.dH;
        EXPECT_EQ(r.id, QStringLiteral("P"));
    }
}

// Bearings and vertical angles a hair below a whole minute, degree or turn:
// the packed seconds round to 60 and carry (29.999999 degrees is 29°59′59.9964″,
// shown 30, never 29.596).
TEST(BearingMeasures, AnglesWhoseSecondsRoundToSixtyCarry)
{
    test::ScopedHighPrecision hp;
    struct Case {
        BearingArithmetic how;
        double dX, dY, dH;
        const char* bearing;
        const char* vertical;
    };
    // Each mode is tried a hair under the mark at the precision of its own comment: six nines for
    // CalcNumbers and seven for GridDoubles. Both the bearing and the vertical angle must carry up
    // to the whole value. A negative height does the same with the minus sign kept.
    const Case cases[] = {
        {BearingArithmetic::CalcNumbers, 1000, 577.3502459185693, 0, " 30", " 0"},          // 29.999999°
        {BearingArithmetic::GridDoubles, 1000, 577.3502668625201, 0, " 30", " 0"},          // 29.9999999°
        {BearingArithmetic::CalcNumbers, 1000, -1.7453292519943296e-05, 0, " 360", " 0"},   // 359.999999°
        {BearingArithmetic::GridDoubles, 1000, -1.7453292519943296e-06, 0, " 360", " 0"},   // 359.9999999°
        {BearingArithmetic::CalcNumbers, -1000, -999.9999650934157, 0, " 225", " 0"},       // 224.999999°
        {BearingArithmetic::CalcNumbers, 1000, 0, 577.3502459185693, " 0", " 30"},
        {BearingArithmetic::CalcNumbers, 1000, 0, -577.3502459185693, " 0", "-30"},
        {BearingArithmetic::GridDoubles, 1000, 0, 577.3502668625201, " 0", " 30"},
        {BearingArithmetic::GridDoubles, 1000, 0, -577.3502668625201, " 0", "-30"},
    };
    for (const Case& c : cases) {
        const BearingRow r = MeasureFromBase(QStringLiteral("P"), CalcValue(c.dX), CalcValue(c.dY), CalcValue(c.dH), c.how);
        EXPECT_EQ(SignColumnText(r.bearing), QString::fromUtf8(c.bearing)) << c.dX << " " << c.dY << " " << c.dH;
        EXPECT_EQ(SignColumnText(r.vertical), QString::fromUtf8(c.vertical)) << c.dX << " " << c.dY << " " << c.dH;
    }
}

TEST(BearingMeasures, SampleBlockFromItsFirstCorner)
{
    test::ScopedHighPrecision hp;
    const FieldPoints b = SampleBlock();
    // Slope exceeds distance only by the height change. Row two falls 3.603 m over 4391.882 m, so
    // the slope is 4391.884 and the vertical angle is −0°02′49.215″.
    const QStringList expected[] = {{" 0", " 0", " 0", " 0"},
                                    {" 4391.882", " 89.1112009", " 4391.884", "-.0249215"},
                                    {" 6451.121", " 136.3052286", " 6451.121", " .0013109"},
                                    {" 4692.273", " 179.1921307", " 4692.29", " .0910138"}};
    for (size_t k = 0; k < 4; ++k) {
        const BearingRow r = MeasureFromBase(b.ids[k], CalcValue(b.x[k] - b.x[0]), CalcValue(b.y[k] - b.y[0]),
                                             CalcValue(b.h[k] - b.h[0]), BearingArithmetic::GridDoubles);
        EXPECT_EQ(Texts(r), expected[k]) << k;
    }
}

TEST(BearingTable, HeadingAlignedColumnsFromTheBasePoint)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    const FieldPoints c = Corners({{"P1", -30, -40, 5}, {"North", 100, 0, 0}});
    // Cells are padded so each column lines up with its heading, fields are split by " , ", and
    // every line, the heading included, ends in CRLF.
    EXPECT_EQ(BuildBearingTable(c, {0, 0, 0}),
              QStringLiteral("序号   平距(米)    水平角(度)    斜距(米)    仰俯角(度) \r\n"
                             "   P1 ,  50 , 233.0748369 , 50.249 , 5.4238135\r\n"
                             "North , 100 ,           0 ,    100 ,         0\r\n"));
    // A table built without trouble reports nothing.
    EXPECT_TRUE(host->messages.isEmpty());

    // The base point moves the whole table.
    EXPECT_EQ(BuildBearingTable(c, {-30, -40, 5}).section(QStringLiteral("\r\n"), 1, 1).remove(u' '),
              QStringLiteral("P1,0,0,0,0"));
}

// Each base point box is read as the one number it holds, never as 0 or as its
// leading number; the first that does not read is named with the reason.
TEST(BearingTable, BasePointBoxesReadAsOneNumberEach)
{
    // Surrounding spaces, full-width digits and point, and exponent notation all read as ordinary
    // numbers.
    const BasePointReading read = ReadBasePoint({QStringLiteral(" 0.0"), QStringLiteral("５６９０８４．２５２"), QStringLiteral("-1e1")});
    EXPECT_TRUE(read.refusal.isEmpty());
    EXPECT_EQ(read.value, (std::array<double, 3>{0, 569084.252, -10}));

    struct Row {
        const char *x, *y, *refusal;
    };
    // Boxes are checked in X, Y, H order, so in the "米" row only X is named even though Y is also
    // empty.
    const Row rows[] = {
        {"abc", "0", "基准点 X “abc”不是一个数，请修改后再计算。"},
        {"0", "0 m", "基准点 Y “0 m”不是一个数，请修改后再计算。"},
        {"0", "656 256.123", "基准点 Y “656 256.123”中间有空格，不是一个数，请修改后再计算。"},
        {"1,000", "0", "基准点 X “1,000”中间有逗号，不是一个数，请修改后再计算。"},
        {"0", "", "基准点 Y 没有输入数值，请修改后再计算。"},
        {"4387099.482米", "", "基准点 X “4387099.482米”不是一个数，请修改后再计算。"},
        {"1.2.3", "0", "基准点 X “1.2.3”不是一个数，请修改后再计算。"},
        {"0", "1E309", "基准点 Y “1E309”超出了数值范围，请修改后再计算。"},
    };
    for (const Row& r : rows) {
        const BasePointReading refused = ReadBasePoint({QString::fromUtf8(r.x), QString::fromUtf8(r.y), QStringLiteral("0")});
        EXPECT_EQ(refused.refusal, QString::fromUtf8(r.refusal)) << r.x << " " << r.y;
    }
}

TEST(BearingTable, EmptyBlockAndArithmeticFailure)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    // An empty block gives an empty string and no message.
    EXPECT_EQ(BuildBearingTable(FieldPoints{}, {0, 1, 2}), QString());
    EXPECT_TRUE(host->messages.isEmpty());

    // Squares beyond the double's range.
    const FieldPoints huge = Corners({{"A", 1E200, 1E200, 0}});
    // Squaring 1E200 leaves the double's range. The table then holds only a single space, and
    // exactly one message goes to the host.
    EXPECT_EQ(BuildBearingTable(huge, {0, 0, 0}), QStringLiteral(" "));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("程序代码中可能存在错误，请提醒管理员修改。"));
}

TEST(BlockArea, ShoelaceInHectaresAndMu)
{
    const FieldPoints b = SampleBlock();
    // The shoelace sum is signed. 20700725.06 m² divided by 10000 is 2070.0725 ha, and times 15 it
    // is 31051.09 mu.
    EXPECT_DOUBLE_EQ(BlockArea(b), 20700725.06137848); // clockwise on the map: positive
    const BlockFigures f = BlockFigureTexts(b);
    EXPECT_EQ(f.count, QStringLiteral("4"));
    EXPECT_EQ(f.hectares, QStringLiteral("2070.07250613785"));
    EXPECT_EQ(f.mu, QStringLiteral("31051.0875920677"));

    FieldPoints reversed;
    for (int k = 3; k >= 0; --k)
        reversed.append(b.ids[size_t(k)], b.x[size_t(k)], b.y[size_t(k)], b.h[size_t(k)]);
    // Reversing the corner order only flips the sign.
    EXPECT_DOUBLE_EQ(BlockArea(reversed), -BlockArea(b));
    // The hectare text drops the sign, so both orders read alike.
    EXPECT_EQ(BlockFigureTexts(reversed).hectares, f.hectares);

    // A 100 m square is one hectare, 15 mu.
    const FieldPoints square = Corners({{"A", 0, 0, 0}, {"B", 100, 0, 0}, {"C", 100, 100, 0}, {"D", 0, 100, 0}});
    EXPECT_EQ(BlockFigureTexts(square).hectares, QStringLiteral("1"));
    EXPECT_EQ(BlockFigureTexts(square).mu, QStringLiteral("15"));

    // Fewer than three corners enclose nothing.
    const FieldPoints two = Corners({{"A", 0, 0, 0}, {"B", 100, 50, 0}});
    // With two corners the shoelace terms cancel to exactly zero.
    EXPECT_EQ(BlockArea(two), 0.0);
    EXPECT_EQ(BlockFigureTexts(FieldPoints{}).count, QStringLiteral("0"));
    EXPECT_EQ(BlockFigureTexts(FieldPoints{}).hectares, QStringLiteral("0"));
}
