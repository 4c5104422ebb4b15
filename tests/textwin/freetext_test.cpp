#include "geodesy/ellipsoid.h"
#include "textwin/freetext.h"
#include "tests/textwin/textwin_fixture.h"

using namespace qy;
using qy::test::FirstLine;
using qy::test::Line;
using qy::test::TextRoutines;

namespace {

const QString kLeftSample = QStringLiteral(
    "序号   Y经度(东)     X纬度(北)     Z高程(H)\r\n"
    "D01 , 117°45′18″, 39°39′26″ , 23.441\r\n"
    "D02 , 117°48′14″, 39°39′26″ , 19.838\r\n"
    "D03 , 117°48′14″, 39°36′53″ , 23.851\r\n"
    "D04 , 117°45′18″, 39°36′53″ , 35.956\r\n");

struct FreeRun {
    TextBoxes boxes;
    QString offset = QStringLiteral("0");
    void operator()(FreeTextConversion c, const TextBoxOptions& o = {}) { RunFreeTextConversion(c, o, boxes, offset); }
};

} // namespace

TEST_F(TextRoutines, FreeTextAngleNotations)
{
    FreeRun run{{kLeftSample, QString()}};
    run(FreeTextConversion::DmsToPacked);
    EXPECT_EQ(FirstLine(run.boxes.input), QStringLiteral("┈┈ 经纬度 北京54 坐标系 ┈┈YXH ┈┈"));
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("┈┈ 北京54 经纬度60型  ┈┈ （YXH）"));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("D01 , 117.45180000 , 39.39260000 , 23.441"));
    EXPECT_EQ(Line(run.boxes.output, 5), QString()); // replaced, not stacked

    // The right text's header line is no data row.
    const QString packed = run.boxes.output;
    run(FreeTextConversion::PackedToDms);
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("┈┈ 经纬度 北京54 角度60型 ┈┈ YXH ┈┈"));
    EXPECT_EQ(run.boxes.input, QStringLiteral("┈┈ 北京54 经纬度 ┈┈ YXH ┈┈\r\n"
                                              "D01 , 117°45′18.00000″ , 39°39′26.00000″ , 23.441\r\n"
                                              "D02 , 117°48′14.00000″ , 39°39′26.00000″ , 19.838\r\n"
                                              "D03 , 117°48′14.00000″ , 39°36′53.00000″ , 23.851\r\n"
                                              "D04 , 117°45′18.00000″ , 39°36′53.00000″ , 35.956\r\n"));
    // Read as grid numbers, degree values draw the parser's note, which stays.
    EXPECT_TRUE(run.boxes.output.contains(QStringLiteral("┈┈ 留意：部分数据 Y 小于180 ！！！")));

    run.boxes = {kLeftSample, QString()};
    run(FreeTextConversion::DmsToDecimal);
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("┈┈ 北京54 百分度型  ┈┈ （YXH）"));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("D01 , 117.75500000 , 39.65722222 , 23.441"));
    run(FreeTextConversion::DecimalToDms);
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("┈┈ 经纬度 北京54 百分度型 ┈┈ YXH ┈┈"));
    EXPECT_EQ(Line(run.boxes.input, 1), QStringLiteral("D01 , 117°45′18.00000″ , 39°39′25.99999″ , 23.441"));
    (void)packed;
}

TEST_F(TextRoutines, FreeTextRowLayout)
{
    const struct {
        const char* text;
        bool numbered;
        const char* leftOrder;
        const char* rightOrder;
        const char* row;
    } cases[] = {
        {"P1, 117.4518, 39.3926", false, "YXH", "YXH", "117°45′18.00000″ , 39°39′26.00000″"},
        {"P1, 117.4518, 39.3926\r\nP100, 1, 2", true, "YXH", "YXH", "P1   , 117°45′18.00000″ , 39°39′26.00000″"},
        {"中心, 117.4518, 39.3926\r\nP1, 1, 2", true, "YXH", "YXH", "中心 , 117°45′18.00000″ , 39°39′26.00000″"},
        // The first coordinate is read as Y; X is written first.
        {"P1, 117.4518, 39.3926, 5", true, "YXH", "XYH", "P1 , 39°39′26.00000″ , 117°45′18.00000″ , 5.000"},
    };
    for (const auto& c : cases) {
        TextBoxOptions o;
        o.numbered = c.numbered;
        o.leftOrder = QString::fromLatin1(c.leftOrder);
        o.rightOrder = QString::fromLatin1(c.rightOrder);
        FreeRun run{{QString(), QString::fromUtf8(c.text)}};
        run(FreeTextConversion::PackedToDms, o);
        EXPECT_EQ(Line(run.boxes.input, 1), QString::fromUtf8(c.row)) << c.text;
    }
}

TEST_F(TextRoutines, FreeTextProjectionsOnTheFreeMeridianAndNorthOffset)
{
    TextBoxOptions o;
    FreeRun run{{kLeftSample, QStringLiteral("earlier\r\n")}};
    run.offset = QStringLiteral("500.50");
    run(FreeTextConversion::LatLongToGrid, o);
    EXPECT_EQ(run.offset, QStringLiteral("500.5"));
    EXPECT_EQ(FalseNorthing, 500.5);
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ "));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("D01 , 00564795.014 , 4392320.592 , 23.441"));
    EXPECT_TRUE(run.boxes.output.endsWith(QStringLiteral("\r\n\r\nearlier\r\n")));

    // Back through the same meridian and offset; the north offset that is no
    // number counts as 0.
    run.boxes.input = run.boxes.output;
    run(FreeTextConversion::GridToLatLong, o);
    EXPECT_EQ(FirstLine(run.boxes.input), QStringLiteral("┈ 公里网 北京54 坐标系 ┈YXH ┈"));
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("*** 北京54 经纬度 ┈ YXH ┈"));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("D01 , 117°45′18.00000″, 39°39′26.00000″, 23.441"));
    run.offset = QStringLiteral("abc");
    run(FreeTextConversion::GridToLatLong, o);
    EXPECT_EQ(run.offset, QStringLiteral("0"));

    // A zone number left in Y chooses its zone's meridian (3° zone 39: 117°)
    // instead of the free one and says so.
    o.rightOrder = QStringLiteral("XYH");
    o.leftMeridian = 120;
    run.boxes = {QStringLiteral("P, 39564795.014, 4391820.092"), QString()};
    run(FreeTextConversion::GridToLatLong, o);
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("P , 39°39′26.00000″, 117°45′18.00000″ , 按带号转换"));
}

TEST_F(TextRoutines, FreeTextWithoutRowsKeepsTheResults)
{
    for (FreeTextConversion c : {FreeTextConversion::GridToLatLong, FreeTextConversion::DmsToPacked}) {
        FreeRun run{{QString(), QStringLiteral("results so far\r\n")}};
        run(c);
        EXPECT_EQ(run.boxes.input.section(QStringLiteral("\r\n"), 1), QStringLiteral("文本中没有发现格式数据！"));
        EXPECT_EQ(run.boxes.output, QStringLiteral("没发现有效数据！\r\n\r\nresults so far\r\n"));
    }
    FreeRun run{{QStringLiteral("left so far\r\n"), QString()}};
    run(FreeTextConversion::DecimalToDms);
    EXPECT_EQ(run.boxes.input, QStringLiteral("没发现有效数据！\r\n\r\nleft so far\r\n"));
}
