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
    FreeTextInput input{QStringLiteral("0"), false, QString()};
    bool operator()(FreeTextConversion c, const TextBoxOptions& o = {})
    {
        return RunFreeTextConversion(c, o, boxes, input);
    }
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

    // The right text's header line is no data row; the right text is listed
    // as packed angles, without the planar note about Y below 180.
    run(FreeTextConversion::PackedToDms);
    EXPECT_EQ(run.boxes.output, QStringLiteral("┈┈ 经纬度 北京54 角度60型 ┈┈ YXH ┈┈\r\n"
                                               " D01, 117.4518, 39.3926, 23.441\r\n"
                                               " D02, 117.4814, 39.3926, 19.838\r\n"
                                               " D03, 117.4814, 39.3653, 23.851\r\n"
                                               " D04, 117.4518, 39.3653, 35.956\r\n"));
    EXPECT_EQ(run.boxes.input, QStringLiteral("┈┈ 北京54 经纬度 ┈┈ YXH ┈┈\r\n"
                                              "D01 , 117°45′18.00000″ , 39°39′26.00000″ , 23.441\r\n"
                                              "D02 , 117°48′14.00000″ , 39°39′26.00000″ , 19.838\r\n"
                                              "D03 , 117°48′14.00000″ , 39°36′53.00000″ , 23.851\r\n"
                                              "D04 , 117°45′18.00000″ , 39°36′53.00000″ , 35.956\r\n"));

    run.boxes = {kLeftSample, QString()};
    run(FreeTextConversion::DmsToDecimal);
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("┈┈ 北京54 百分度型  ┈┈ （YXH）"));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("D01 , 117.75500000 , 39.65722222 , 23.441"));
    run(FreeTextConversion::DecimalToDms);
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("┈┈ 经纬度 北京54 百分度型 ┈┈ YXH ┈┈"));
    EXPECT_EQ(Line(run.boxes.input, 1), QStringLiteral("D01 , 117°45′18.00000″ , 39°39′25.99999″ , 23.441"));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral(" D01, 117.755, 39.65722222, 23.441"));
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
    run.input.northOffset = QStringLiteral("500.50");
    EXPECT_TRUE(run(FreeTextConversion::LatLongToGrid, o));
    EXPECT_EQ(FalseNorthing, 500.5);
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ "));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("D01 , 00564795.014 , 4392320.592 , 23.441"));
    EXPECT_TRUE(run.boxes.output.endsWith(QStringLiteral("\r\n\r\nearlier\r\n")));

    // Back through the same meridian and offset.
    run.boxes.input = run.boxes.output;
    run(FreeTextConversion::GridToLatLong, o);
    EXPECT_EQ(FirstLine(run.boxes.input), QStringLiteral("┈ 公里网 北京54 坐标系 ┈YXH ┈"));
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("*** 北京54 经纬度 ┈ YXH ┈"));
    EXPECT_EQ(Line(run.boxes.output, 1), QStringLiteral("D01 , 117°45′18.00000″, 39°39′26.00000″, 23.441"));

    // A zone number left in Y chooses its zone's meridian (3° zone 39: 117°)
    // instead of the free one and says so.
    o.rightOrder = QStringLiteral("XYH");
    o.leftMeridian = 120;
    run.input.northOffset = QStringLiteral("0");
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

// A north offset or a typed meridian that does not read is never 0 or another
// number: the projection is refused by name, both boxes as they were.
TEST_F(TextRoutines, FreeTextProjectionRefusesBoxesThatDoNotRead)
{
    const struct {
        const char* offset;
        bool typed;
        const char* meridian;
        const char* message;
    } cases[] = {
        {"abc", false, "", "南北偏移量“abc”不是一个数，本次没有转换任何数据。"},
        {"1OOOOO", false, "", "南北偏移量“1OOOOO”不是一个数，本次没有转换任何数据。"},
        {"1,000", false, "", "南北偏移量“1,000”中间有逗号，不是一个数，本次没有转换任何数据。"},
        {"", false, "", "南北偏移量没有输入数值，本次没有转换任何数据。"},
        {"0", true, "l17.05", "自由中央子午线“l17.05”不是一个数，本次没有转换任何数据。"},
        {"0", true, "117.75", "自由中央子午线“117.75”的分或秒不小于 60，本次没有转换任何数据。"},
        {"0", true, "", "自由中央子午线没有输入数值，本次没有转换任何数据。"},
    };
    for (FreeTextConversion c : {FreeTextConversion::LatLongToGrid, FreeTextConversion::GridToLatLong}) {
        for (const auto& k : cases) {
            host->messages.clear();
            FreeRun run{{kLeftSample, QStringLiteral("earlier\r\n")},
                        {QString::fromUtf8(k.offset), k.typed, QString::fromUtf8(k.meridian)}};
            EXPECT_FALSE(run(c)) << k.message;
            EXPECT_EQ(run.boxes.input, kLeftSample);
            EXPECT_EQ(run.boxes.output, QStringLiteral("earlier\r\n"));
            ASSERT_EQ(host->messages.size(), 1) << k.message;
            EXPECT_EQ(host->messages[0].text, QString::fromUtf8(k.message));
        }
    }
    // A typed meridian that reads is the meridian of the run: 117.3 is 117°30′.
    FreeRun run{{kLeftSample, QString()}, {QStringLiteral("0"), true, QStringLiteral("117.3000")}};
    EXPECT_TRUE(run(FreeTextConversion::LatLongToGrid));
    EXPECT_EQ(FirstLine(run.boxes.output), QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°30′00.00000″ "));
    // The angle notations read neither box.
    FreeRun angles{{kLeftSample, QString()}, {QStringLiteral("abc"), true, QStringLiteral("l17")}};
    EXPECT_TRUE(angles(FreeTextConversion::DmsToPacked));
}

// A field of the box read that does not read refuses the conversion: named by
// box, line, ID and field; both boxes as they were.
TEST_F(TextRoutines, FreeTextRefusesAFieldThatDoesNotRead)
{
    const QString left = QStringLiteral("D01 , 117°45′18″, 39°39′2O″ , 23.441\r\n");
    FreeRun run{{left, QStringLiteral("D02 , 117.4518 , 39.3926 , 1O.838\r\n")}};
    EXPECT_FALSE(run(FreeTextConversion::DmsToPacked));
    EXPECT_FALSE(run(FreeTextConversion::PackedToDms));
    EXPECT_EQ(run.boxes.input, left);
    EXPECT_EQ(run.boxes.output, QStringLiteral("D02 , 117.4518 , 39.3926 , 1O.838\r\n"));
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧栏中有 1 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                             "第 1 行（D01）的纬度“39°39′2O″”的度、分或秒不是一个数\r\n\r\n请改正后再转换。"));
    EXPECT_EQ(host->messages[1].text,
              QStringLiteral("右侧栏中有 1 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                             "第 1 行（D02）的高程“1O.838”不是一个数\r\n\r\n请改正后再转换。"));
}
