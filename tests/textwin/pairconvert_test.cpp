#include "coordwin/workareamodel.h"
#include "coordwin/workareapairstep.h"
#include "textwin/pairconvert.h"
#include "textwin/pairpages.h"
#include "textwin/pointpasses.h"
#include "tests/textwin/textwin_fixture.h"

using namespace qy;
using qy::test::FirstLine;
using qy::test::Line;
using qy::test::TextRoutines;

namespace {

// A work area in force without a database: its model, meridian and centre.
WorkAreaTransform Area(short points, double a1, double b1, double zz, double a2 = 0, double a3 = 0, double b2 = 0,
                       double b3 = 0, double meridian = 117, double centreX = 4391000, double centreY = 565000)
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
    return WorkAreaTransform(QStringLiteral("测区"), c, meridian, centreX, centreY);
}

TextPoints Grid(const QString& text)
{
    TextPoints p;
    ParseInputPoints(text, false, QStringLiteral("XYH"), QStringLiteral(","), p);
    return p;
}

} // namespace

TEST_F(TextRoutines, DistanceNoteInKilometresToOneDecimal)
{
    const struct {
        double metres;
        const char* note;
    } cases[] = {{12000, "R≈ 12 Km "}, {12345, "R≈ 12.3 Km "}, {40, "R≈ 0 Km "}, {12960, "R≈ 13 Km "}};
    for (const auto& c : cases)
        EXPECT_EQ(DistanceRemark(c.metres), QString::fromUtf8(c.note)) << c.metres;
}

TEST_F(TextRoutines, PointsThroughTheWorkAreaAndBack)
{
    // Two points with A2 = 0.001, A3 = 0.002, A1 = 100, B1 = -50, the centre
    // 12,000 m away from the first point.
    const WorkAreaTransform area = Area(2, 100, -50, 1.5, 0.001, 0.002, 0, 0, 117, 1000, 14000);
    TextPoints p = Grid(QStringLiteral("A, 1000, 2000, 10\r\nB, 1000, 39002000"));
    EXPECT_EQ(TransformPointsForward(p, area), 2);
    EXPECT_DOUBLE_EQ(p.x[1], 1105);
    EXPECT_DOUBLE_EQ(p.y[1], 1954);
    EXPECT_DOUBLE_EQ(p.h[1], 11.5);
    EXPECT_EQ(p.remarks[1], QStringLiteral("R≈ 12 Km "));
    // The zone number is off before the distance is taken; its remark follows the note.
    EXPECT_EQ(p.remarks[2], QStringLiteral("R≈ 12 Km 忽略带号"));

    EXPECT_EQ(TransformPointsInverse(p, area), 2);
    EXPECT_NEAR(p.x[1], 1000, 1e-9);
    EXPECT_NEAR(p.y[1], 2000, 1e-9);
    EXPECT_DOUBLE_EQ(p.h[1], 10);
    EXPECT_EQ(p.remarks[1], QStringLiteral("R≈ 12 Km R≈ 12 Km "));
}

TEST_F(TextRoutines, RowsTheAreaCannotTakeAreWrittenWithoutCoordinates)
{
    // A failed check: the row keeps its height, is not moved and is written
    // without coordinates (it was written 0, 0), with its failure alone: no
    // distance note measured from the 0, 0 it stands at in the arrays.
    const WorkAreaTransform shift = Area(1, 10, -5, 1.5);
    TextPoints p;
    ParseInputPoints(QStringLiteral("A, 117°45′14″, 95°00′00″, 7"), true, QStringLiteral("YXH"), QStringLiteral(","), p);
    ProjectPointsToGrid(p, 117, QStringLiteral("BJ"));
    TransformPointsForward(p, shift);
    EXPECT_EQ(p.failures[1], QStringLiteral("Err经纬度异常"));
    EXPECT_EQ(p.h[1], 7);
    EXPECT_EQ(p.remarks[1], QStringLiteral("Err经纬度异常"));
    TransformPointsInverse(p, shift);
    EXPECT_EQ(p.h[1], 7);
    EXPECT_EQ(p.remarks[1], QStringLiteral("Err经纬度异常"));
    std::vector<FailedTextPoint> failed;
    EXPECT_EQ(FormatGridRows(p, PointRowFormat(), &failed), QStringLiteral("A ,  ,  , 7.000 , Err经纬度异常\r\n"));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].line, 1);
    EXPECT_EQ(failed[0].id, QStringLiteral("A"));
    EXPECT_EQ(failed[0].failure, QStringLiteral("Err经纬度异常"));

    // A singular model takes nothing back: the rows say so instead of passing
    // the points through unchanged.
    const WorkAreaTransform singular = Area(2, 100, -50, 1.5, -1);
    ASSERT_FALSE(singular.inverseExists());
    TextPoints q = Grid(QStringLiteral("B, 3000000, 500000, 10\r\nC, 3000000, 39500000"));
    TransformPointsInverse(q, singular);
    EXPECT_EQ(q.failures[1], QStringLiteral("?反算参数无解"));
    EXPECT_EQ(q.h[1], 10);
    EXPECT_EQ(q.remarks[1], QStringLiteral("?反算参数无解"));
    EXPECT_EQ(q.remarks[2], QStringLiteral("?反算参数无解 忽略带号"));
    EXPECT_EQ(FormatGridRows(q, PointRowFormat()),
              QStringLiteral("B ,  ,  , 10.000 , ?反算参数无解\r\nC ,  ,  , ?反算参数无解 忽略带号\r\n"));

    TextBoxOptions o;
    o.leftOrder = QStringLiteral("XYH");
    EXPECT_EQ(TransformTextInverse(QStringLiteral("B, 3000000, 500000"), o, singular),
              QStringLiteral("B ,  ,  , ?反算参数无解\r\n"));
    EXPECT_EQ(TransformTextForward(QStringLiteral("B, 3000000, 500000, 10"), o, shift),
              QStringLiteral("B , 00499995.000 , 3000010.000 , 11.500\r\n"));
    EXPECT_EQ(TransformTextForward(QStringLiteral("nothing"), o, shift),
              QStringLiteral("左侧的文本框中没有坐标数据！无法转换！\r\n"));
}

TEST_F(TextRoutines, PairConversionsNameTheirSystemsAndTheAreaMeridian)
{
    const WorkAreaTransform shift = Area(1, 10, -5, 1.5);
    TextBoxOptions o;
    const QString latLong = QStringLiteral("D01 , 117°45′14.1234″, 39°39′26.0000″ , 23.441\r\n");

    // Page B forward, latitude/longitude in and grid out.
    TextBoxes boxes{latLong, QStringLiteral("old\r\n")};
    EXPECT_EQ(ConvertPairText({0, true, true, false}, o, shift, PairPageOf(0).datumPair, 117, boxes), QString());
    EXPECT_EQ(FirstLine(boxes.input), QStringLiteral("---- 北京54系经纬度（YXH） ----"));
    EXPECT_EQ(FirstLine(boxes.output), QStringLiteral("*** 西安80系公里网（YXH）- Zwx=117°00′00.00000″"));
    EXPECT_EQ(Line(boxes.output, 1), QStringLiteral("D01 , 00564697.598 , 4391829.315 , 24.941 , R≈ 0.9 Km"));
    EXPECT_TRUE(boxes.output.endsWith(QStringLiteral("\r\n\r\nold\r\n")));

    // Latitude/longitude on both sides, there and back: the same point (to the
    // millimetres of the grid), each way on the ellipsoid of its own system.
    TextBoxes there{latLong, QString()};
    EXPECT_EQ(ConvertPairText({0, true, true, true}, o, shift, PairPageOf(0).datumPair, 117, there), QString());
    EXPECT_EQ(FirstLine(there.output), QStringLiteral("*** 西安80系经纬度坐标（YXH）--- "));
    TextBoxes back{there.output, QString()};
    EXPECT_EQ(ConvertPairText({0, false, true, true}, o, shift, PairPageOf(0).datumPair, 117, back), QString());
    EXPECT_EQ(FirstLine(back.input), QStringLiteral("---- 西安80系经纬度（YXH） ----"));
    EXPECT_EQ(FirstLine(back.output), QStringLiteral("*** 北京54系经纬度坐标（YXH）--- "));
    EXPECT_EQ(Line(back.output, 1), QStringLiteral("D01, 117°45′14.12340″, 39°39′25.99998″, 23.441 , R≈ 0.9 Km"));

    // Page C forward with grid input in XYH; page C reverse names 西安80. A
    // point without a height keeps none (it was given the area's 1.5 before).
    o.leftOrder = QStringLiteral("XYH");
    TextBoxes grid{QStringLiteral("P, 4391819.316, 39564702.598"), QString()};
    EXPECT_EQ(ConvertPairText({1, true, false, false}, o, shift, PairPageOf(1).datumPair, 117, grid), QString());
    EXPECT_EQ(FirstLine(grid.input), QStringLiteral("---- 西安80公里网（XYH） ----"));
    EXPECT_EQ(Line(grid.output, 1), QStringLiteral("P , 00564697.598 , 4391829.316 , R≈ 0.9 Km 忽略带号"));
    EXPECT_EQ(ConvertPairText({1, false, false, false}, o, shift, PairPageOf(1).datumPair, 117.3, grid), QString());
    EXPECT_EQ(FirstLine(grid.output), QStringLiteral("*** 西安80系公里网（YXH）- Zwx=117°30′00.00000″"));

    // Page E: grid only whatever the kind boxes say; the forward header has no meridian.
    TextBoxes local{QStringLiteral("P, 4391819.316, 564702.598, 2"), QString()};
    EXPECT_EQ(ConvertPairText({3, true, true, true}, o, shift, PairPageOf(3).datumPair, 117, local), QString());
    EXPECT_EQ(FirstLine(local.input), QStringLiteral("---- 常规坐标公里网（XYH） ----"));
    EXPECT_EQ(FirstLine(local.output), QStringLiteral("*** 地方坐标公里网（YXH）----"));
    EXPECT_EQ(Line(local.output, 1), QStringLiteral("P , 00564697.598 , 4391829.316 , 3.500 , R≈ 0.9 Km"));
    EXPECT_EQ(ConvertPairText({3, false, true, true}, o, shift, PairPageOf(3).datumPair, 117, local), QString());
    EXPECT_EQ(FirstLine(local.input), QStringLiteral("---- 地方坐标公里网（XYH） ----"));
    EXPECT_EQ(FirstLine(local.output), QStringLiteral("*** 常规坐标公里网（YXH）- Zwx=117°00′00.00000″"));

    // No rows: the header and the no-data note.
    TextBoxes none{QString(), QStringLiteral("kept\r\n")};
    EXPECT_EQ(ConvertPairText({2, true, false, false}, o, shift, PairPageOf(2).datumPair, 117, none), QString());
    EXPECT_EQ(none.output,
              QStringLiteral("*** 国家2000系公里网（YXH）- Zwx=117°00′00.00000″\r\n没发现有效数据！\r\n\r\n\r\nkept\r\n"));
}

TEST_F(TextRoutines, PairRunsNeedTheAreaOfTheirOwnPair)
{
    const WorkAreaTransform area = Area(1, 10, -5, 0);
    EXPECT_EQ(PairConversionRefusal(WorkAreaTransform(), 0, 0), NoWorkAreaInForceMessage);
    EXPECT_EQ(PairConversionRefusal(area, 0, 1), NoWorkAreaInForceMessage) << "page C is pair 5";
    EXPECT_EQ(PairConversionRefusal(area, 1, 1), NoWorkAreaInForceMessage) << "pair 1 is 北京54 -- 中国WGS84";
    EXPECT_EQ(PairConversionRefusal(area, 5, 1), QString());
    EXPECT_EQ(PairConversionRefusal(area, 3, 3), QString());
}

// A model holds only on the meridian it was fitted on: grid input whose zone
// number names another meridian is refused, and both boxes stay as they were.
TEST_F(TextRoutines, PairRunsRefuseZoneNumbersOfAnotherMeridian)
{
    const WorkAreaTransform on114 = Area(1, 10, -5, 1.5, 0, 0, 0, 0, 114);
    TextBoxOptions o;
    o.leftOrder = QStringLiteral("XYH");
    const QString input = QStringLiteral("P1, 3381204.512, 38528761.305\r\nP2, 3381204.512, 20528761.305\r\n");
    TextBoxes boxes{input, QStringLiteral("old\r\n")};
    const QString why = ConvertPairText({0, true, false, false}, o, on114, 0, 114, boxes);
    EXPECT_EQ(why, MeridianMismatchMessage(114, 117, QStringLiteral("第 2 行（P2）Y值中的带号 20 ")));
    EXPECT_TRUE(why.contains(QStringLiteral("114°")) && why.contains(QStringLiteral("117°"))) << qPrintable(why);
    EXPECT_EQ(boxes.input, input);
    EXPECT_EQ(boxes.output, QStringLiteral("old\r\n"));

    // The three-degree zone 38 is 114°: converted; so is a Y without zone number.
    TextBoxes fine{QStringLiteral("P1, 3381204.512, 38528761.305\r\nP3, 3381204.512, 528761.305"), QString()};
    EXPECT_EQ(ConvertPairText({0, true, false, false}, o, on114, 0, 114, fine), QString());
    EXPECT_EQ(Line(fine.output, 1).left(34), QStringLiteral("P1 , 00528756.305 , 3381214.512 , "));

    // The meridians must be the same: an area on 115° refuses a zone number of
    // 114° (three-degree zone 38) and of 115°30′ (1.5-degree zone 76); an area
    // on 115°30′ takes zone 76.
    struct Boundary {
        double meridian;
        const char* y;
        double named; // NaN: converted
    };
    const double converts = std::nan("");
    const Boundary boundaries[] = {{115, "38528761.305", 114}, {115, "76528761.305", 115.5},
                                   {115.5, "76528761.305", converts}, {115, "528761.305", converts}};
    for (const Boundary& b : boundaries) {
        const WorkAreaTransform area = Area(1, 10, -5, 1.5, 0, 0, 0, 0, b.meridian);
        TextBoxes run{QStringLiteral("P1, 3381204.512, %1\r\n").arg(QLatin1String(b.y)), QString()};
        const QString refusal = ConvertPairText({0, true, false, false}, o, area, 0, 115, run);
        const QString zone = QLatin1String(b.y).left(2);
        EXPECT_EQ(refusal, std::isnan(b.named) ? QString()
                                                : MeridianMismatchMessage(b.meridian, b.named,
                                                                          QStringLiteral("第 1 行（P1）Y值中的带号 %1 ").arg(zone)))
            << b.meridian << " " << b.y;
    }

    // No area, or one of another pair: refused by the run itself, boxes untouched.
    TextBoxes untouched{input, QString()};
    EXPECT_EQ(ConvertPairText({0, true, false, false}, o, WorkAreaTransform(), -1, 114, untouched),
              NoWorkAreaInForceMessage);
    EXPECT_EQ(ConvertPairText({1, true, false, false}, o, on114, 0, 114, untouched), NoWorkAreaInForceMessage);
    EXPECT_EQ(untouched.input, input);
    EXPECT_TRUE(untouched.output.isEmpty());
}
