#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "textwin/samesystem.h"
#include "textwin/textpoints.h"
#include "tests/textwin/textwin_fixture.h"

using namespace qy;
using qy::test::FirstLine;
using qy::test::Line;
using qy::test::TextRoutines;

namespace {

const QString kSample = QStringLiteral(
    "序号　Y经度(横向东为正)　 X纬度(纵向北为正)　Z高程(H)\r\n"
    "D01 , 117°45′14.1234″, 39°39′26.0000″ , 23.441\r\n"
    "D02 , 117°48′18.3456″, 39°39′26.7863″ , 19.838\r\n"
    "D03 , 117°48′18.5678″, 39°36′53.0000″ , 23.851\r\n"
    "D04 , 117°45′14.7890″, 39°36′53.8642″ , 35.956\r\n");

} // namespace

TEST_F(TextRoutines, LatitudeLongitudeIsToldFromGridByItsDegreeRows)
{
    const struct {
        const char* text;
        bool latLong;
    } cases[] = {
        {"D01 , 117°45′14.1234″, 39°39′26.0000″ , 23.441", true},
        {"A, 564702.598, 4391819.316\r\nB, 568991, 4391857", false},
        // two of four rows in degrees: grid; three of four: latitude/longitude
        {"A, 117°45′, 39°39′, 1\r\nB, 117°48′, 39°39′, 2\r\nC, 117.48, 39.36, 3\r\nD, 117.45, 39.36, 4", false},
        {"A, 117°45′, 39°39′, 1\r\nB, 117°48′, 39°39′, 2\r\nC, 117°48′, 39.36, 3\r\nD, 117.45, 39.36, 4", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectLatLongInput(QString::fromUtf8(c.text), QStringLiteral("YXH"), QStringLiteral(",")), c.latLong)
            << c.text;
}

TEST_F(TextRoutines, ZoneNumbersAreTakenOffTheEasting)
{
    TextPoints p;
    ParseInputPoints(
        QStringLiteral("A, 4391819.316, 39512345.678\r\nB, 4391819.316, 999999.999\r\nC, 4391819.316, 1000000"),
        false, QStringLiteral("XYH"), QStringLiteral(","), p);
    ASSERT_EQ(p.count, 3);
    EXPECT_NEAR(p.y[1], 512345.678, 1e-6);
    EXPECT_EQ(p.remarks[1], QStringLiteral("忽略带号"));
    EXPECT_EQ(p.y[2], 999999.999);
    EXPECT_EQ(p.remarks[2], QString());
    EXPECT_EQ(p.y[3], 0) << "exactly a million is zone 1";
    EXPECT_EQ(p.remarks[3], QStringLiteral("忽略带号"));
}

TEST_F(TextRoutines, LatLongToGridRewritesTheInputAndPutsTheBlockOnTop)
{
    TextBoxOptions o;
    TextBoxes boxes{kSample, QStringLiteral("older results\r\n")};
    LatLongToGridText(o, boxes);
    EXPECT_EQ(FirstLine(boxes.input), QStringLiteral("┈┈ 经纬度 北京54 坐标系 ┈┈YXH ┈┈"));
    EXPECT_EQ(Line(boxes.input, 1), QStringLiteral(" D01, 117°45′14.12340″, 39°39′26.00000″, 23.441"));
    // D01 and D04 as the design's sample results show them (D01's northing a
    // millimetre apart).
    EXPECT_EQ(boxes.output, QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ \r\n"
                                           "D01 , 00564702.598 , 4391819.315 , 23.441\r\n"
                                           "D02 , 00569094.147 , 4391881.701 , 19.838\r\n"
                                           "D03 , 00569141.966 , 4387138.653 , 23.851\r\n"
                                           "D04 , 00564757.863 , 4387127.269 , 35.956\r\n"
                                           "\r\n"
                                           "older results\r\n"));
    // The same points back (to the rounding of the grid to millimetres): a
    // second block above the first.
    TextBoxes back{boxes.output, boxes.output};
    o.leftOrder = QStringLiteral("YXH");
    GridToLatLongText(o, back);
    EXPECT_EQ(FirstLine(back.input), QStringLiteral("┈ 公里网 北京54 坐标系 ┈YXH ┈"));
    EXPECT_EQ(Line(back.output, 0), QStringLiteral("*** 北京54 经纬度 ┈ YXH ┈"));
    EXPECT_EQ(Line(back.output, 1), QStringLiteral("D01 , 117°45′14.12340″ , 39°39′25.99998″ , 23.441"));
    EXPECT_EQ(Line(back.output, 6), QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ "));
}

TEST_F(TextRoutines, LatLongToGridProjectsOnTheRightMeridian)
{
    TextBoxOptions o;
    o.leftMeridian = 117;
    o.rightMeridian = 120;
    TextBoxes boxes{kSample, QString()};
    LatLongToGridText(o, boxes);
    EXPECT_EQ(Line(boxes.output, 0), QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 120°00′00.00000″ "));
    EXPECT_EQ(Line(boxes.output, 1), QStringLiteral("D01 , 00307230.753 , 4393959.672 , 23.441"));
}

TEST_F(TextRoutines, ResultRowLayout)
{
    const struct {
        const char* text;
        bool numbered;
        const char* rightOrder;
        const char* row;
    } cases[] = {
        {"A1, 500000, 4000000, 0", true, "YXH", "A1 , 00500000.000 , 4000000.000"},
        {"A1, 500000, 4000000, 12.5", true, "YXH", "A1 , 00500000.000 , 4000000.000 , 12.500"},
        {"A1, 500000, 4000000, 12.5", false, "YXH", "00500000.000 , 4000000.000 , 12.500"},
        {"A1, 500000, 4000000, -5.25", true, "YXH", "A1 , 00500000.000 , 4000000.000 , -5.250"},
        {"A1, 500000, 4000000, 12.5", true, "XYH", "A1 , 4000000.000 , 00500000.000 , 12.500"},
        // IDs padded to the widest: 中心 is four columns wide.
        {"A1, 500000, 4000000\r\n中心, 500000, 4000000", true, "YXH", "A1   , 00500000.000 , 4000000.000"},
    };
    for (const auto& c : cases) {
        TextBoxOptions o;
        o.leftOrder = QStringLiteral("YXH");
        o.numbered = c.numbered;
        o.rightOrder = QString::fromLatin1(c.rightOrder);
        o.rightMeridian = o.leftMeridian = 117;
        TextBoxes boxes{QString::fromUtf8(c.text), QString()};
        ASSERT_TRUE(ChangeZoneText(o, boxes));
        EXPECT_EQ(Line(boxes.output, 1), QString::fromUtf8(c.row)) << c.text;
    }
}

TEST_F(TextRoutines, ZoneChangeUpToTwelveDegreesAndBack)
{
    TextBoxOptions o;
    o.leftOrder = QStringLiteral("XYH");
    o.rightOrder = QStringLiteral("XYH");
    SetEllipsoid(QStringLiteral("BJ"));
    double x = 60, y = 112;
    GeodeticToGauss(x, y, 117, 0);
    const QString input = QStringLiteral("P, %1, %2\r\n").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3);

    o.leftMeridian = 117;
    o.rightMeridian = 105;
    TextBoxes boxes{input, QStringLiteral("old\r\n")};
    ASSERT_TRUE(ChangeZoneText(o, boxes));
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(Line(boxes.output, 0), QStringLiteral("*** 北京54 公里网（XYH）┈ ZWX = 105°00′00.00000″ "));
    // Seven degrees from the new meridian: 跳带 (more than six).
    EXPECT_TRUE(Line(boxes.output, 1).endsWith(QStringLiteral(" , 跳带"))) << qPrintable(Line(boxes.output, 1));
    EXPECT_TRUE(boxes.output.endsWith(QStringLiteral("\r\n\r\nold\r\n")));

    std::swap(o.leftMeridian, o.rightMeridian);
    TextBoxes back{boxes.output, QString()};
    ASSERT_TRUE(ChangeZoneText(o, back));
    TextPoints p;
    ReadPointText(back.output, QStringLiteral(","), CoordTextValues::Grid, QStringLiteral("XYH"), p);
    ASSERT_EQ(p.count, 1);
    EXPECT_NEAR(p.x[1], x, 0.005); // millimetre rounding twice, seven degrees out
    EXPECT_NEAR(p.y[1], y, 0.005);

    o.leftMeridian = 117;
    o.rightMeridian = 103.5; // the entry "103.30度"
    const TextBoxes before = back;
    EXPECT_FALSE(ChangeZoneText(o, back));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("两侧的中央子午线的差值太大了，请修改中央子午线的值！"));
    EXPECT_EQ(back.input, before.input);
    EXPECT_EQ(back.output, before.output);
}

TEST_F(TextRoutines, TextWithoutRowsPutsTheNoDataNoteOnTop)
{
    TextBoxOptions o;
    TextBoxes boxes{QStringLiteral("no points here"), QStringLiteral("kept\r\n")};
    LatLongToGridText(o, boxes);
    EXPECT_EQ(boxes.input, QStringLiteral("┈┈ 经纬度 北京54 坐标系 ┈┈YXH ┈┈\r\n该文本中没有发现有效的格式数据!!!"));
    EXPECT_EQ(boxes.output, QStringLiteral("没发现有效数据！\r\n\r\nkept\r\n"));
}
