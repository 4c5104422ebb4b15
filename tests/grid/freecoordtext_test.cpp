#include <gtest/gtest.h>

#include "core/engine.h"
#include "grid/text/freecoordtext.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

// One parse with arrays of the given capacity; keeps what the parser returns.
struct Parse {
    QString listing;
    int rows = 0;
    std::vector<QString> ids;
    std::vector<double> xs, ys, hs;
    QString order, zone;

    CoordTextReport report;
    const std::vector<CoordTextFault>& faults = report.faults;

    Parse(const QString& text, bool latitudeLongitude = false, const QString& orderIn = QStringLiteral("XYH"),
          const QString& zoneIn = QString(), int capacity = 1000)
        : Parse(text, latitudeLongitude ? CoordTextValues::LatLong : CoordTextValues::Grid, orderIn, zoneIn, capacity)
    {
    }
    Parse(const QString& text, CoordTextValues values, const QString& orderIn = QStringLiteral("XYH"),
          const QString& zoneIn = QString(), int capacity = 1000)
        : ids(capacity + 1), xs(capacity + 1), ys(capacity + 1), hs(capacity + 1), order(orderIn), zone(zoneIn)
    {
        rows = capacity;
        // As a window reads a text: the decision, its question asked, the parse.
        PointListDecision decision = DecideCoordinateText(text, order);
        AskThreeNumbers(decision);
        listing = ParseCoordinateText(std::move(decision), rows, ids, xs, ys, hs, values, order, zone, &report);
    }
    QStringList sentences() const
    {
        QStringList s;
        for (const CoordTextFault& f : faults)
            s << f.sentence();
        return s;
    }
};

class CoordinateText : public testing::Test {
protected:
    void SetUp() override
    {
        DataSeparator = QStringLiteral(",");
        DmsSecondsFormat = QStringLiteral("00.00000");
    }
    test::ScopedFakeHost host;
};

} // namespace

TEST_F(CoordinateText, PlanarRowWithIdAndHeight)
{
    Parse p(QStringLiteral("P1, 4000000.5, 500000.25, 12"));
    EXPECT_EQ(p.listing, QStringLiteral("  P1 , 4000000.500 , 500000.250 , 12.000\r\n"));
    ASSERT_EQ(p.rows, 1);
    EXPECT_EQ(p.ids[1], QStringLiteral("P1"));
    EXPECT_EQ(p.xs[1], 4000000.5);
    EXPECT_EQ(p.ys[1], 500000.25);
    EXPECT_EQ(p.hs[1], 12);
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(CoordinateText, RowsWithoutIdAreNumberedAndTakeTheZone)
{
    Parse p(QStringLiteral("4000000.5, 500000.25\r\n4000001, 1500000\r\n"), false, QStringLiteral("XYH"),
            QStringLiteral("39"));
    ASSERT_EQ(p.rows, 2);
    EXPECT_EQ(p.ids[1], QStringLiteral("001D"));
    EXPECT_EQ(p.ids[2], QStringLiteral("002D"));
    EXPECT_EQ(p.ys[1], 39500000.25);
    EXPECT_EQ(p.ys[2], 1500000); // already beyond 999999.999: no zone put in front
    EXPECT_EQ(p.hs[1], 0);
    EXPECT_EQ(p.listing, QStringLiteral("001D , 4000000.500 , 39500000.250\r\n"
                                        "002D , 4000001.000 , 1500000.000\r\n"));
}

TEST_F(CoordinateText, TheZoneGoesInFrontUpTo999999Point999Only)
{
    Parse p(QStringLiteral("A, 4000000, 999999.999\r\nB, 4000000, 1000000\r\nC, 4000000, 0\r\n"), false,
            QStringLiteral("XYH"), QStringLiteral("39"));
    ASSERT_EQ(p.rows, 3);
    EXPECT_EQ(p.ys[1], 39999999.999);
    EXPECT_EQ(p.ys[2], 1000000);
    EXPECT_EQ(p.ys[3], 39000000);
}

TEST_F(CoordinateText, ListingFollowsTheInputOrder)
{
    Parse p(QStringLiteral("K7 , 500000.25, 4000000.5 ,1.5"), false, QStringLiteral("yxh"));
    EXPECT_EQ(p.order, QStringLiteral("YXH"));
    ASSERT_EQ(p.rows, 1);
    EXPECT_EQ(p.ids[1], QStringLiteral("K7"));
    EXPECT_EQ(p.xs[1], 4000000.5);
    EXPECT_EQ(p.ys[1], 500000.25);
    EXPECT_EQ(p.listing, QStringLiteral("  K7 , 500000.250 , 4000000.500 , 01.500\r\n"));
}

TEST_F(CoordinateText, LatitudeLongitudeWithDegreeSigns)
{
    Parse p(QStringLiteral("D01 , 117°45′18″, 39°39′26″ , 23.441"), true, QStringLiteral("YXH"));
    ASSERT_EQ(p.rows, 1);
    EXPECT_EQ(p.xs[1], 39.3926);
    EXPECT_EQ(p.ys[1], 117.4518);
    EXPECT_EQ(p.hs[1], 23.441);
    EXPECT_EQ(p.listing, QStringLiteral(" D01, 117°45′18.00000″, 39°39′26.00000″, 23.441\r\n"));
}

TEST_F(CoordinateText, AnglesAmongPlanarFieldsAreTheOtherKind)
{
    // An angle written with its marks in a grid list is never read as metres:
    // its line is left out and named.
    Parse p(QStringLiteral("A1, 39°39′26″, 117°45′18.5″\r\nA2, 4391819.316, 500000\r\nA3, 39:59:59, 500000"));
    ASSERT_EQ(p.rows, 1);
    EXPECT_EQ(p.ids[1], QStringLiteral("A2"));
    EXPECT_EQ(p.sentences(), (QStringList{QStringLiteral("第 1 行（A1）的X坐标“39°39′26″”是经纬度，不是公里网坐标"),
                                          QStringLiteral("第 1 行（A1）的Y坐标“117°45′18.5″”是经纬度，不是公里网坐标"),
                                          QStringLiteral("第 3 行（A3）的X坐标“39:59:59”是经纬度，不是公里网坐标")}));
}

TEST_F(CoordinateText, PackedListingsKeepTheDigitsAsTyped)
{
    // Angles with marks are listed as packed numbers with every digit of
    // their seconds; a packed number as it is, 0.5959999999 included.
    Parse p(QStringLiteral("A1, 39°59′59.9999999″, 0.5959999999\r\nA2, -0°0′59.9999999″, 359°59′59.9999999″"),
            CoordTextValues::PackedAngles);
    ASSERT_EQ(p.rows, 2);
    EXPECT_EQ(p.listing, QStringLiteral("┈┈ 有经度数据大于180度错误！！！\r\n"
                                        "  A1, 39.59599999999, 0.5959999999\r\n"
                                        "  A2, -0.00599999999, 359.59599999999\r\n"))
        << p.listing.toStdString();
}

TEST_F(CoordinateText, Warnings)
{
    const struct {
        const char* text;
        bool latitudeLongitude;
        const char* warnings;
    } cases[] = {
        {"P1, 4000000, 180", false, "┈┈ 留意：部分数据 Y 小于180 ！！！\r\n"},
        {"P1, 4000000, 180.001", false, ""},
        {"P1, 20002137.6, 240000000\r\nP2, 1, 500000", false,
         "┈┈ 有公里网数据 Y 偏大异常错误！！！\r\n┈┈ 有公里网数据 X 偏大异常错误！！！\r\n"},
        {"P1, 90.01, 180.01\r\nP2, -90.01, -180.01", true,
         "┈┈ 有经度数据小于-180度错误！！！\r\n┈┈ 有经度数据大于180度错误！！！\r\n"
         "┈┈ 有纬度数据小于-90度错误！！！\r\n┈┈ 有纬度数据大于90度错误！！！\r\n"},
        {"P1, 90, -180", true, ""},
        {"P1, -90, 180", true, ""}, // the other two boundaries are no faults either
    };
    for (const auto& c : cases) {
        Parse p(QString::fromUtf8(c.text), c.latitudeLongitude);
        EXPECT_TRUE(p.listing.startsWith(QString::fromUtf8(c.warnings)) &&
                    p.listing.mid(QString::fromUtf8(c.warnings).size()).startsWith(u"  P1"))
            << c.text << "\n" << p.listing.toStdString();
    }
}

TEST_F(CoordinateText, TitleHeaderAndNonDataLines)
{
    Parse p(QStringLiteral("序号   Y经度(东)     X纬度(北)     Z高程(H)\r\n"
                           "*测区一\r\n"
                           "A, 1\r\n"
                           "P1, 4000000.5, 500000.25\r\n"
                           "*second title\r\n"
                           "A, 12\r\n"));
    ASSERT_EQ(p.rows, 1);
    EXPECT_EQ(p.listing, QStringLiteral("*测区一\r\r\n  P1 , 4000000.500 , 500000.250\r\n"));
}

// Full-width forms reach the reader as typed, and the ID keeps them.
TEST_F(CoordinateText, FullWidthCharactersAndBlankLines)
{
    Parse p(QStringLiteral("　Ｐ１，４００００００．５，５０００００\r\n\r\n\r\n\r\nP2，1，2000000，３"));
    ASSERT_EQ(p.rows, 2);
    EXPECT_EQ(p.ids[1], QStringLiteral("Ｐ１"));
    EXPECT_EQ(p.xs[1], 4000000.5);
    EXPECT_EQ(p.ys[1], 500000);
    EXPECT_EQ(p.ids[2], QStringLiteral("P2"));
    EXPECT_EQ(p.hs[2], 3);
    EXPECT_EQ(p.listing, QStringLiteral("Ｐ１ , 4000000.500 , 500000.000\r\n"
                                        "  P2 , 0001.000 , 2000000.000 , 03.000\r\n"));
}

// Every TAB became a comma: a TAB typed after a comma made a field too many,
// and a line cut by TABs among comma lines was read by other columns. A line
// holding TABs between its fields is a spreadsheet's row, cut at its TABs
// whatever the other lines use; a TAB beside a comma is a blank.
TEST_F(CoordinateText, ALineHoldingTabsIsCutAtItsTabs)
{
    Parse copied(QStringLiteral("*测区一\r\n点号\tY\tX\tH\r\nP1\t564702.598\t4391819.316\t23.441\r\n"
                                "P2\t569094.147\t4391881.701"),
                 false, QStringLiteral("YXH"));
    EXPECT_TRUE(copied.faults.empty()) << qPrintable(copied.sentences().join(u'\n'));
    ASSERT_EQ(copied.rows, 2);
    EXPECT_EQ(copied.ids[2], QStringLiteral("P2"));
    EXPECT_EQ(copied.xs[2], 4391881.701);
    EXPECT_EQ(copied.hs[1], 23.441);

    Parse typed(QStringLiteral("P803,3471859.841,907095.951,\t283.976\r\nP804,3471860,907096,284"));
    EXPECT_TRUE(typed.faults.empty()) << qPrintable(typed.sentences().join(u'\n'));
    ASSERT_EQ(typed.rows, 2);
    EXPECT_EQ(typed.hs[1], 283.976);

    Parse mixed(QStringLiteral("P1,4391819.316,564702.598\r\nP2\t4391820\t564703"));
    EXPECT_TRUE(mixed.faults.empty()) << qPrintable(mixed.sentences().join(u'\n'));
    ASSERT_EQ(mixed.rows, 2);
    EXPECT_EQ(mixed.ids[2], QStringLiteral("P2"));
    EXPECT_EQ(mixed.ys[2], 564703);

    // A comma inside a cell is named, never read as thousands or as a separator.
    Parse comma(QStringLiteral("P1\t4,391,820.316\t564702.598\r\nG5-7,2823434.057\t728981.812\t6268.703"));
    EXPECT_EQ(comma.rows, 0);
    EXPECT_EQ(comma.sentences(),
              (QStringList{QStringLiteral("第 1 行（P1）的X坐标“4,391,820.316”中间有逗号，不是一个数"),
                           QStringLiteral("第 2 行“G5-7,2823434.057\t728981.812\t6268.703”的点号“G5-7,2823434.057”"
                                          "中有逗号：点号和坐标之间少了分隔符")}));
}

// Qt's text boxes end lines with a line feed alone; such lines must stay lines
// instead of running together into one row of mixed fields.
TEST_F(CoordinateText, LinesEndedByLineFeedAloneStayLines)
{
    Parse p(QStringLiteral("P1, 4000000.5, 500000.25\nP2, 4000001.5, 500001.25\n\nP3, 1, 2"));
    ASSERT_EQ(p.rows, 3);
    EXPECT_EQ(p.ys[1], 500000.25);
    EXPECT_EQ(p.hs[1], 0);
    EXPECT_EQ(p.ids[2], QStringLiteral("P2"));
    EXPECT_EQ(p.ids[3], QStringLiteral("P3"));
}

TEST_F(CoordinateText, EmptyAndDatalessTexts)
{
    for (const char* text : {"", "   ", "\r\n\r\n", "  \r\n"}) {
        Parse p(QString::fromUtf8(text));
        EXPECT_EQ(p.listing, QStringLiteral("文本中没有发现格式数据！")) << text;
        EXPECT_EQ(p.rows, 0);
    }
    // A line needs two digits: "5,." (one digit, one separator) would otherwise
    // give a point 5, 0.
    for (const char* text : {"abc", "A, 12", "A, 1", "*title only", "P1, x, y", "5,.", "5,-\r\n+,7"}) {
        Parse p(QString::fromUtf8(text));
        EXPECT_EQ(p.listing, QStringLiteral("该文本中没有发现有效的格式数据!!!")) << text;
        EXPECT_EQ(p.rows, 0);
    }
}

TEST_F(CoordinateText, ZoneAndOrderArguments)
{
    const struct { const char* in; const char* out; double y; } zones[] = {
        {"39", "39", 39500000}, {"39.6", "40", 40500000}, {"38.5", "38", 38500000}, {"39.5", "40", 40500000},
        {"5", "05", 5500000},   {"120", "120", 120500000}, {"239", "239", 239500000}, {"239.6", "", 500000},
        {"0.4", "", 500000},    {"-3", "", 500000},       {"abc", "", 500000},      {"", "", 500000},
    };
    for (const auto& z : zones) {
        Parse p(QStringLiteral("1, 500000"), false, QStringLiteral("XYH"), QString::fromUtf8(z.in));
        EXPECT_EQ(p.zone, QString::fromUtf8(z.out)) << z.in;
        EXPECT_EQ(p.ys[1], z.y) << z.in;
    }
    Parse latLon(QStringLiteral("1, 117"), true, QStringLiteral("XYH"), QStringLiteral("39"));
    EXPECT_EQ(latLon.ys[1], 117); // no zone for latitude and longitude
    for (const char* order : {"abc", "", "XY", "xyh"}) {
        Parse p(QStringLiteral("1, 2"), false, QString::fromUtf8(order));
        EXPECT_EQ(p.order, QStringLiteral("XYH")) << order;
    }
}

TEST_F(CoordinateText, SeparatorIsCheckedBeforeParsing)
{
    const struct { const char* set; const char* used; } cases[] = {
        {"", ","}, {";;", ","}, {"\t", ","}, {";", ";"}, {" ", " "},
    };
    for (const auto& c : cases) {
        DataSeparator = QString::fromUtf8(c.set);
        Parse p(QStringLiteral("P1, 4000000, 500000"));
        EXPECT_EQ(DataSeparator, QString::fromUtf8(c.used)) << c.set;
    }
    DataSeparator = QStringLiteral(";");
    Parse p(QStringLiteral("P1;4000000.5;500000.25;7"));
    EXPECT_EQ(p.listing, QStringLiteral("  P1 ; 4000000.500 ; 500000.250 ; 07.000\r\n"));
}

TEST_F(CoordinateText, CapacityStopsTheParseWithAMessage)
{
    QString text;
    for (int i = 1; i <= 1001; ++i)
        text += QStringLiteral("P%1, %2, 500000\r\n").arg(i).arg(4000000 + i);
    Parse p(text);
    EXPECT_EQ(p.rows, 1000);
    EXPECT_EQ(p.ids[1000], QStringLiteral("P1000"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("请留意数据行数限制："));
    EXPECT_EQ(host->messages[0].text, QStringLiteral("有效数据行数达到或超过了 1000 行！\r\n\r\n"
                                                     "程序默认处理前 1000 行数据！后部数据舍弃了！"));
    EXPECT_EQ(host->messages[0].buttons, MessageButtons::Ok);

    // Also when the row that reaches the capacity is the last one; never beyond it.
    host->messages.clear();
    int rows = 2;
    std::vector<QString> ids(1);
    std::vector<double> xs(3, -1), ys(3), hs(3);
    QString order = QStringLiteral("XYH"), zone;
    ParseCoordinateText(QStringLiteral("1, 2\r\n3, 4"), rows, ids, xs, ys, hs, false, order, zone);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(xs[2], 3);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(host->messages.size(), 1);
}

TEST(CoordinateTextHelpers, HalfWidthCoordinateText)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"", ""},
        {"\r", ""},
        {"１２，３４", "12,34"},
        {"a    b", "a b"},
        {"a　b", "a b"},
        {"a         b", "a b"},
        {"―５", "-5"},
        {"＋·．＃＠＊＆／", "+..#@*&/"},
        {"０１２３４５６７８９", "0123456789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HalfWidthCoordinateText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(CoordinateTextHelpers, CountDmsSymbols)
{
    EXPECT_EQ(CountDmsSymbols(QStringLiteral("117°45′18″")), 3);
    EXPECT_EQ(CountDmsSymbols(QStringLiteral("117'45\"")), 0);
    EXPECT_EQ(CountDmsSymbols(QStringLiteral("°°")), 2);
}

// A field that does not read is never another number: its line is left out
// and named, with the field and the reader's words.
TEST_F(CoordinateText, FieldsThatDoNotReadAreNamedAndTheirLinesLeftOut)
{
    const auto L = CoordTextValues::LatLong;
    const auto G = CoordTextValues::Grid;
    const struct {
        const char* line;
        CoordTextValues values;
        const char* order;
        const char* sentence;
    } cases[] = {
        {"D01 , 117°45′14.1234″, 39°39′2O.0000″ , 23.441", L, "YXH",
         "第 2 行（D01）的纬度“39°39′2O.0000″”的度、分或秒不是一个数"},
        {"D02 , 117°48′18.3456″, 39°39′26.7863″ , 1O.838", L, "YXH", "第 2 行（D02）的高程“1O.838”不是一个数"},
        {"D03 , 117°5959.999999″, 39°36′53″", L, "YXH",
         "第 2 行（D03）的经度“117°5959.999999″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"},
        {"D05, 117.7512, 39.3926", L, "YXH", "第 2 行（D05）的经度“117.7512”的分或秒不小于 60"},
        {"D04, 39°39′26″, abc", L, "XYH", "第 2 行（D04）的经度“abc”不是一个角度"},
        {"P1, 43918l9.316, 564702.598", G, "XYH", "第 2 行（P1）的X坐标“43918l9.316”不是一个数"},
        {"P6, 4 391 819.316, 564702.598", G, "XYH", "第 2 行（P6）的X坐标“4 391 819.316”中间有空格，不是一个数"},
        {"P2, 4391819.316, 1E309", G, "XYH", "第 2 行（P2）的Y坐标“1E309”超出了数值范围"},
        {"P3, 5620OO, 4391819.316", G, "YXH", "第 2 行（P3）的Y坐标“5620OO”不是一个数"},
        {"A, 12, ", G, "XYH", "第 2 行（A）的Y坐标没有输入数值"},
        {"A, 12, ", L, "YXH", "第 2 行（A）的纬度没有输入角度"},
        {"A, 12", G, "XYH", "第 2 行“A, 12”只有 2 项，一行至少要有点号和两个坐标"},
        {"P4, 4391819.316, 564702.598, 23.44l", G, "XYH", "第 2 行（P4）的高程“23.44l”不是一个数"},
        {"P5, 39°39′26″, 564702.598", G, "XYH", "第 2 行（P5）的X坐标“39°39′26″”是经纬度，不是公里网坐标"},
        // Every line is cut into the fields it holds: more fields than an ID, two
        // coordinates and a height (a decimal comma between bare commas, a
        // doubled comma) are named, never read as other coordinates; a comma
        // inside a number between spaced separators stays in its field.
        {"A1 , 564702,598 , 4391819.316 , 23.441", G, "YXH", "第 2 行（A1）的Y坐标“564702,598”中间有逗号，不是一个数"},
        {"P1 , 564702.598 , 4391819.316 , 23,441", G, "YXH", "第 2 行（P1）的高程“23,441”中间有逗号，不是一个数"},
        {"P1,564702.598,4391819.316,23,441", G, "YXH",
         "第 2 行（P1）“P1,564702.598,4391819.316,23,441”分成了 5 项，一行只能有点号、两个坐标和高程"},
        {"P1 , 564702.598 , 4391819.316 ,, 23.441", G, "YXH",
         "第 2 行“P1 , 564702.598 , 4391819.316 ,, 23.441”中两个分隔符连在一起，高程是空的（第 4 项）"},
        // The lines carry IDs (the block says so): a line without one is named,
        // never read as a point whose ID is its first coordinate.
        {"564702.598 , 4391819.316 , 23.441, 1", G, "YXH",
         "第 2 行“564702.598 , 4391819.316 , 23.441, 1”的第一项“564702.598”像是一个数，其他行这里是点号：像是少了点号"},
        {"O69094.147 , 4391881.701 , 19.838", G, "YXH",
         "第 2 行“O69094.147 , 4391881.701 , 19.838”的第一项“O69094.147”像是一个数，其他行这里是点号：像是少了点号"},
        {"l17°48′18.3456″, 39°39′26.7863″ , 10.838", L, "YXH",
         "第 2 行“l17°48′18.3456″, 39°39′26.7863″ , 10.838”的第一项“l17°48′18.3456″”像是一个数，其他行这里是点号：像是少了点号"},
        // A height typed with a slip is a height, never one of the program's notes.
        {"P1 , 564702.598 , 4391819.316 , ？23.441", G, "YXH", "第 2 行（P1）的高程“？23.441”不是一个数"},
        {"P1 , 564702.598 , 4391819.316 , ?23.441", G, "YXH", "第 2 行（P1）的高程“?23.441”不是一个数"},
        // Fields separated by blanks or by "、" run together.
        {"P1 117°45′14.1234″ 39°39′20.0000″ 23.441", L, "YXH",
         "第 2 行“P1 117°45′14.1234″ 39°39′20.0000″ 23.441”中没有分隔符“,”，各项分不开"},
        {"A1、564702.598、4391819.316、23.441", G, "YXH",
         "第 2 行“A1、564702.598、4391819.316、23.441”中没有分隔符“,”，各项分不开"},
    };
    for (const auto& c : cases) {
        // A good line before and after: they still read; the bad one is left out.
        const QString text = QStringLiteral("G1, 1, 2\r\n") + QString::fromUtf8(c.line) + QStringLiteral("\r\n\r\nG2, 3, 4\r\n");
        Parse p(text, c.values, QString::fromLatin1(c.order));
        EXPECT_EQ(p.sentences(), QStringList{QString::fromUtf8(c.sentence)}) << c.line;
        ASSERT_EQ(p.rows, 2) << c.line;
        EXPECT_EQ(p.ids[1], QStringLiteral("G1"));
        EXPECT_EQ(p.ids[2], QStringLiteral("G2"));
        EXPECT_EQ(p.report.lines[2], 4) << "the line in the text as given";
        // A line of three numbers among ID lines of three fields is asked
        // about (the test host answers No: X, Y and H, a line that lost its ID).
        for (const auto& m : host->messages)
            EXPECT_EQ(m.title, ThreeNumbersTitle()) << c.line;
        host->messages.clear();
    }
    // Every field that does not read is named, in the order of the lines.
    Parse two(QStringLiteral("P1, x1, y2, 1O\r\nP2, 1, 2"));
    EXPECT_EQ(two.sentences(), (QStringList{QStringLiteral("第 1 行（P1）的X坐标“x1”不是一个数"),
                                           QStringLiteral("第 1 行（P1）的Y坐标“y2”不是一个数"),
                                           QStringLiteral("第 1 行（P1）的高程“1O”不是一个数")}));
    EXPECT_EQ(two.rows, 1);
}

// Result rows pasted back: a note where the height would stand is no height,
// and notes after the height (a zone change writes two) are no extra fields.
TEST_F(CoordinateText, NotesOfResultRowsAreNoHeight)
{
    Parse p(QStringLiteral("D01 , 00564702.598 , 4391819.316 , 跨带\r\n"
                           "D02 , 00564702.598 , 4391819.316 , R≈ 12.3 Km 忽略带号\r\n"
                           "D03 , 00564702.598 , 4391819.316 , ?公里X太小!\r\n"
                           "D04 , 00564702.598 , 4391819.316 , 12.000 , 跨带 , ?纬度X>90\r\n"),
            false, QStringLiteral("YXH"));
    EXPECT_TRUE(p.faults.empty());
    ASSERT_EQ(p.rows, 4);
    EXPECT_EQ(p.hs[1], 0);
    EXPECT_EQ(p.hs[2], 0);
    EXPECT_EQ(p.hs[4], 12);
}

// A first field typed with a slip for a digit ("O1") is an ID in a list with
// IDs, and the first coordinate mistyped in a list without them: the list's
// first column decides, not the field.
TEST_F(CoordinateText, ASlipInTheFirstFieldIsAnIdOrACoordinateAsTheListTells)
{
    Parse withIds(QStringLiteral("O1, 4391881.701, 569094.147\r\nP2, 4391819.316, 564702.598"));
    EXPECT_TRUE(withIds.faults.empty());
    ASSERT_EQ(withIds.rows, 2);
    EXPECT_EQ(withIds.ids[1], QStringLiteral("O1"));
    EXPECT_EQ(withIds.xs[1], 4391881.701);

    Parse alone(QStringLiteral("O1, 4391881.701, 569094.147"));
    EXPECT_TRUE(alone.faults.empty());
    EXPECT_EQ(alone.rows, 1);

    Parse withoutIds(QStringLiteral("4391819.316, 564702.598, 1\r\nO1, 4391881.701, 569094.147\r\n"
                                    "4391820.316, 564703.598, 2"));
    EXPECT_EQ(withoutIds.sentences(), (QStringList{QStringLiteral("第 2 行的X坐标“O1”不是一个数"),
                                                   QStringLiteral("第 2 行的高程“569094.147”超出了高程的范围（-12000 至 9000 米）")}));
    EXPECT_EQ(withoutIds.rows, 2);
}

// Angles listed as packed or decimal degrees keep their own precision; the
// planar warning about Y below 180 is no warning for angles.
TEST_F(CoordinateText, AnglesListedAtTheirOwnPrecision)
{
    Parse packed(QStringLiteral("D01 , 117.4515857 , 39.3926\r\n"
                                "D02 , 117.5959999999 , 39.59599999999999\r\n"
                                "D03 , 117°45′18″ , 39°39′26.5″\r\n"
                                "D04 , 117.45 , -0.00001\r\n"),
                 CoordTextValues::PackedAngles, QStringLiteral("YXH"));
    EXPECT_TRUE(packed.faults.empty());
    EXPECT_EQ(packed.listing, QStringLiteral(" D01, 117.4515857, 39.3926\r\n"
                                             " D02, 117.5959999999, 40.0000\r\n"
                                             " D03, 117.4518, 39.39265\r\n"
                                             " D04, 117.4500, -0.00001\r\n"));
    EXPECT_EQ(packed.ys[1], 117.4515857);
    EXPECT_EQ(packed.xs[3], 39.39265);

    Parse decimal(QStringLiteral("D01 , 117.755 , 39.65722222\r\nD02 , 117°45′18″ , 39\r\n"),
                  CoordTextValues::DecimalAngles, QStringLiteral("YXH"));
    EXPECT_EQ(decimal.listing, QStringLiteral(" D01, 117.755, 39.65722222\r\n"
                                              " D02, 117.755, 39\r\n"));
    EXPECT_EQ(decimal.ys[2], 117.755);
}

// Lines that were read by a guess of their own: passed over ("X 4391881.701
// Y 569094.147", words between angles, ";" where the separator is ","), read
// with their first coordinate as the ID (a line without an ID among lines with
// IDs, a letter typed for the first digit), or with the ID running into a
// coordinate (with angles the latitude became 117.75°). The block's columns
// are decided once: each line converts as typed or is named.
TEST_F(CoordinateText, EveryLineConvertsAsTypedOrIsNamedByTheBlocksColumns)
{
    const auto L = CoordTextValues::LatLong;
    const auto G = CoordTextValues::Grid;
    const struct {
        const char* line;
        CoordTextValues values;
        const char* sentence; // empty: it converts to x, y, h
        double x = 0, y = 0, h = 0;
    } cases[] = {
        {"X 4391881.701 Y 569094.147", G, "第 2 行“X 4391881.701 Y 569094.147”中没有分隔符“,”，各项分不开"},
        {"P1;4391819.316;564702.598;23.441", G, "第 2 行“P1;4391819.316;564702.598;23.441”中没有分隔符“,”，各项分不开"},
        {"经度 117°45′14″ 纬度 39°39′20″", L, "第 2 行“经度 117°45′14″ 纬度 39°39′20″”中没有分隔符“,”，各项分不开"},
        {"564702.598 , 4391819.315 , 23.441", G,
         "第 2 行“564702.598 , 4391819.315 , 23.441”的第一项“564702.598”像是一个数，其他行这里是点号：像是少了点号"},
        {"S64702.598 , 4391819.316 , 23.441", G,
         "第 2 行“S64702.598 , 4391819.316 , 23.441”的第一项“S64702.598”像是一个数，其他行这里是点号：像是少了点号"},
        {"G69094.147 , 4391881.701 , 19.838", G,
         "第 2 行“G69094.147 , 4391881.701 , 19.838”的第一项“G69094.147”像是一个数，其他行这里是点号：像是少了点号"},
        {"39°39′20″ , 117°45′14″ , 23.441", L,
         "第 2 行“39°39′20″ , 117°45′14″ , 23.441”的第一项“39°39′20″”像是一个数，其他行这里是点号：像是少了点号"},
        {"P1 4391819.316 , 564702.598 , 23.441", G,
         "第 2 行“P1 4391819.316 , 564702.598 , 23.441”的点号“P1 4391819.316”中有空格：点号和坐标之间少了分隔符"},
        {"P1 39°39′20″ , 117°45′14″ , 23.441", L,
         "第 2 行“P1 39°39′20″ , 117°45′14″ , 23.441”的点号“P1 39°39′20″”中有空格：点号和坐标之间少了分隔符"},
        {"P1 , 4391819.316 , 564702.598 , l-23.441", G, "第 2 行（P1）的高程“l-23.441”不是一个数"},
        {"P1 , 4391819.316 , 564702.598 , O-", G, "第 2 行（P1）的高程“O-”不是一个数"},
        {"P1 , 4391819.316 , 564702.598 , I-", G, "第 2 行（P1）的高程“I-”不是一个数"},
        {"P1 , 4391819.316 , 564702.598 , S.538", G, "第 2 行（P1）的高程“S.538”不是一个数"},
        {"P1 , 4391819.3165 , 564702.598 , 23.44159", G, "", 4391819.3165, 564702.598, 23.44159},
        {"P1 , 39°39′20″ , 117°45′14″ , 23.441", L, "", 39.392, 117.4514, 23.441},
        {"P1001 , 4391819.316 , 564702.598", G, "", 4391819.316, 564702.598, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const bool grid = c.values == G;
        const QString text = (grid ? QStringLiteral("G1 , 4391800.000 , 564700.000 , 1\r\n")
                                   : QStringLiteral("G1 , 39°39′00″ , 117°45′00″ , 1\r\n"))
                             + QString::fromUtf8(c.line)
                             + (grid ? QStringLiteral("\r\nG2 , 4391900.000 , 564800.000 , 2\r\n")
                                     : QStringLiteral("\r\nG2 , 39°40′00″ , 117°46′00″ , 2\r\n"));
        Parse p(text, c.values);
        const QString sentence = QString::fromUtf8(c.sentence);
        if (!sentence.isEmpty()) {
            EXPECT_EQ(p.sentences(), QStringList{sentence});
            EXPECT_EQ(p.rows, 2) << "converted as " << p.xs[2] << ", " << p.ys[2] << ", " << p.hs[2];
            continue;
        }
        EXPECT_TRUE(p.faults.empty()) << qPrintable(p.sentences().join(u'\n'));
        if (p.rows != 3) {
            ADD_FAILURE() << p.rows << " rows";
            continue;
        }
        EXPECT_EQ(p.ids[2], QString::fromUtf8(c.line).section(QStringLiteral(" , "), 0, 0)) << "the ID as typed";
        EXPECT_DOUBLE_EQ(p.xs[2], c.x);
        EXPECT_DOUBLE_EQ(p.ys[2], c.y);
        EXPECT_DOUBLE_EQ(p.hs[2], c.h);
    }
}

// Right inputs that a narrowed rule would refuse: a comma at the end of a
// line, the full-width form of the separator chosen, a no-break space beside
// a number, an ID with a blank and a short number; notes among the lines are
// passed over, never named.
TEST_F(CoordinateText, RightInputsRead)
{
    const struct {
        const char* separator;
        QString text;
        const char* id;
        double x, y, h;
    } cases[] = {
        {",", u"P1 , 4391819.316 , 564702.598 , 23.441 ,"_s, "P1", 4391819.316, 564702.598, 23.441},
        {",", u"P1,4391819.316,564702.598,23.441,"_s, "P1", 4391819.316, 564702.598, 23.441},
        {";", u"P1；4391819.316；564702.598；23.441"_s, "P1", 4391819.316, 564702.598, 23.441},
        {",", u"P1,\u00A04391819.316,564702.598\u00A0,23.441"_s, "P1", 4391819.316, 564702.598, 23.441},
        {",", u"K 100 , 4391819.316 , 564702.598 , 23.441"_s, "K 100", 4391819.316, 564702.598, 23.441},
        {",", u"测区 120 号 共 300 点\r\n第1组,北京\r\nP1,4391819.316,564702.598,23.441"_s, "P1", 4391819.316,
         564702.598, 23.441},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        DataSeparator = QString::fromLatin1(c.separator);
        Parse p(c.text);
        EXPECT_TRUE(p.faults.empty()) << qPrintable(p.sentences().join(u'\n'));
        ASSERT_EQ(p.rows, 1);
        EXPECT_EQ(p.ids[1], QString::fromUtf8(c.id));
        EXPECT_EQ(p.xs[1], c.x);
        EXPECT_EQ(p.ys[1], c.y);
        EXPECT_EQ(p.hs[1], c.h);
        EXPECT_TRUE(host->messages.isEmpty());
    }
}

// A header line names the columns of a text from outside: numbered points
// without heights read as IDs, in the header's order, and nothing is asked.
TEST_F(CoordinateText, AHeaderLineDecidesTheColumns)
{
    Parse p(u"*ID , Y , X\r\n100001,564702.598,4391819.316\r\n100002,564703.598,4391820.316"_s);
    EXPECT_TRUE(host->messages.isEmpty());
    ASSERT_EQ(p.rows, 2);
    EXPECT_EQ(p.ids[1], u"100001"_s);
    EXPECT_EQ(p.xs[1], 4391819.316);
    EXPECT_EQ(p.ys[1], 564702.598);
    EXPECT_EQ(p.hs[1], 0);
    EXPECT_TRUE(p.listing.startsWith(u"*ID , Y , X\r\r\n"_s)) << qPrintable(p.listing);
    // Without it the user is asked once, the first such line shown both ways.
    host->answers.push_back(MessageAnswer::Yes);
    Parse asked(u"100001,564702.598,4391819.316\r\n100002,564703.598,4391820.316"_s, false, u"YXH"_s);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, ThreeNumbersTitle());
    ASSERT_EQ(asked.rows, 2);
    EXPECT_EQ(asked.ids[2], u"100002"_s);
    EXPECT_EQ(asked.xs[2], 4391820.316);
}

// In a list without IDs a letter typed for the first digit is a coordinate
// that does not read, never an ID.
TEST_F(CoordinateText, ALetterForTheFirstDigitOfAListWithoutIdsIsNamed)
{
    Parse p(QStringLiteral("564700.000 , 4391800.000 , 1\r\nS64702.598 , 4391819.316 , 23.441\r\n"
                           "G69094.147 , 4391881.701 , 19.838\r\n564800.000 , 4391900.000 , 2\r\n"),
            false, QStringLiteral("YXH"));
    EXPECT_EQ(p.sentences(), (QStringList{QStringLiteral("第 2 行的Y坐标“S64702.598”不是一个数"),
                                          QStringLiteral("第 3 行的Y坐标“G69094.147”不是一个数")}));
    EXPECT_EQ(p.rows, 2);
}

// The listing stands in the box in place of the text read: it shows every
// digit that was read, never a value rounded to the pattern's three decimals.
TEST_F(CoordinateText, TheListingShowsTheValuesAsRead)
{
    Parse p(QStringLiteral("P1 , 4391819.3165 , 564702.598 , 23.44159\r\nP2 , 4391819.3 , 564702.5"));
    ASSERT_EQ(p.rows, 2);
    EXPECT_EQ(p.xs[1], 4391819.3165);
    EXPECT_EQ(p.hs[1], 23.44159);
    EXPECT_EQ(p.listing, QStringLiteral("  P1 , 4391819.3165 , 564702.598 , 23.44159\r\n"
                                        "  P2 , 4391819.300 , 564702.500\r\n"));
}
