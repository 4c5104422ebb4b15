#include <gtest/gtest.h>

#include "fieldtools/blockdrawing.h"
#include "tests/support/printers.h"

using namespace qy;

TEST(BlockLayout, NorthUpEastRightTwoThirdsOfTheSquare)
{
    FieldPoints square; // X north, Y east
    square.append("A", 0, 0, 0);
    square.append("B", 100, 0, 0);
    square.append("C", 100, 100, 0);
    square.append("D", 0, 100, 0);
    const BlockLayout l = LayoutBlock(square, 3000);
    EXPECT_DOUBLE_EQ(l.scale, 0.05); // 1.5 × 100 m over 3000 twips
    EXPECT_EQ(l.centreX, 1500);
    EXPECT_EQ(l.centreY, 1350);
    // Points and the top left of their labels, which sit outward of the centre.
    const QPointF points[] = {{500, 2350}, {500, 350}, {2500, 350}, {2500, 2350}};
    const QPointF labels[] = {{-10, 2440}, {-10, 50}, {2620, 50}, {2620, 2440}};
    ASSERT_EQ(l.points.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(l.points[k], points[k]) << k;
        EXPECT_EQ(l.labels[k], labels[k]) << k;
    }
    EXPECT_EQ(NorthExtentText(l), QStringLiteral("极值：↑北X（ 0 至 100 ）"));
    EXPECT_EQ(EastExtentText(l), QStringLiteral("　　　→东Y（ 0 至 100 ）"));
}

TEST(BlockLayout, DegenerateBlocks)
{
    // One point, or all points equal: scale 1 and every point at the centre.
    FieldPoints same;
    same.append("P", 4391780.085, 564644.78, 0);
    same.append("Q", 4391780.085, 564644.78, 9);
    const BlockLayout l = LayoutBlock(same, 4000);
    EXPECT_EQ(l.scale, 1.0);
    for (const QPointF& p : l.points)
        EXPECT_EQ(p, QPointF(2000, 1800));
    // A point on the centre is not right of it nor below it: its label goes left and up.
    for (const QPointF& p : l.labels)
        EXPECT_EQ(p, QPointF(2000 - 510, 1800 - 300));
    EXPECT_EQ(NorthExtentText(l), QStringLiteral("极值：↑北X（ 4391780.085 至 4391780.085 ）"));

    // A line along the east: its length fills two thirds of the side.
    FieldPoints line;
    line.append("W", 10, 0, 0);
    line.append("E", 10, 300, 0);
    const BlockLayout m = LayoutBlock(line, 3000);
    EXPECT_DOUBLE_EQ(m.points[1].x() - m.points[0].x(), 2000);
    EXPECT_DOUBLE_EQ(m.points[0].y(), 1350);

    EXPECT_TRUE(LayoutBlock(FieldPoints{}, 3000).points.empty());
}
