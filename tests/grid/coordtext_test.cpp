// The coordinate text format: the writer, and the reader through the one
// routine that cuts every list of points.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "grid/text/cellreading.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "grid/text/pointlines.h"

using namespace qy;

namespace {

const QString kSample = QStringLiteral(
    "*ID ,  X (北京54) ,   Y (北京54) , 　　H（M） , 　LX=0\r\n"
    "P1  , 4429727.124 , 20542697.738 ,     56.000\r\n"
    "P2  , 4430685.307 , 20628095.503 ,            , 跨带\r\n"
    "P3  , 4431120.500 , 20500000.000 ,     12.300\r\n");

const QString kSampleYFirst = QStringLiteral(
    "*  Y (北京54) ,  X (北京54) , 　　H（M） , 　LX=0\r\n"
    "20542697.738 , 4429727.124 ,     56.000\r\n"
    "20628095.503 , 4430685.307 ,            , 跨带\r\n"
    "20500000.000 , 4431120.500 ,     12.300\r\n");

// The sample as a grid holds it, in the columns of its order.
GridTable Sample(bool xFirst)
{
    GridTable t;
    t.xFirst = xFirst;
    t.systemName = QStringLiteral("北京54");
    const QStringList rows[3] = {{"P1", "4429727.124", "20542697.738", "56.000", ""},
                                 {"P2", "4430685.307", "20628095.503", "", "跨带"},
                                 {"P3", "4431120.500", "20500000.000", "12.300", ""}};
    for (const QStringList& r : rows)
        t.rows.push_back({r[0], xFirst ? r[1] : r[2], xFirst ? r[2] : r[1], r[3], r[4]});
    return t;
}

// Row r (from 1) of a table by meaning: ID, X, Y, H, remark.
QStringList Row(const GridTable& t, int r)
{
    if (r < 1 || size_t(r) > t.rows.size())
        return {};
    const GridRow& row = t.rows[size_t(r - 1)];
    return {row[0], row[size_t(t.xColumn())], row[size_t(t.yColumn())], row[3], row[4]};
}

} // namespace

TEST(CoordText, WriterMatchesTheDocumentedLayout)
{
    EXPECT_EQ(FormatGridText(Sample(true), true), kSample);
    EXPECT_EQ(FormatGridText(Sample(false), false), kSampleYFirst);
}

TEST(CoordText, CharactersGbkCannotHoldCountOneColumn)
{
    // Written as "?" in a GBK file, such a character takes one column, as the
    // display width of the calculation core counts it.
    GridTable t = Sample(true);
    t.rows[0][0] = QStringLiteral("กข");
    QString expected = kSample;
    expected.replace(QStringLiteral("P1  ,"), QStringLiteral("กข  ,"));
    EXPECT_EQ(FormatGridText(t, true), expected);
}

TEST(CoordText, WrittenTextReadsBackEqual)
{
    for (bool id : {true, false}) {
        for (bool xFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "ID column " << id << ", X first " << xFirst);
            const GridTable before = Sample(xFirst);
            const GridTextReading reading = ParseGridText(FormatGridText(before, id), {3, QStringLiteral("西安80")});
            EXPECT_TRUE(reading.header);
            EXPECT_TRUE(reading.misfits.isEmpty());
            GridTable expected = before;
            if (!id)
                for (size_t r = 0; r < expected.rows.size(); ++r)
                    expected.rows[r][0] = gridtext::DefaultPointId(int(r) + 1);
            EXPECT_EQ(reading.table.rows, expected.rows);
            EXPECT_EQ(reading.table.ids, id);
            EXPECT_EQ(reading.table.xFirst, xFirst);
            EXPECT_EQ(reading.table.form, 0) << "the header's type, not the grid's";
            EXPECT_EQ(reading.table.systemName, QStringLiteral("北京54"));
        }
    }
}

// A text that does not name a type or a system keeps the grid's: a lat/long
// list typed without the program's header stays lat/long (its packed degrees
// read as packed degrees), and names no system, so none is said to differ.
TEST(CoordText, ATextKeepsTheGridsTypeAndSystemUnlessItNamesOthers)
{
    struct Case {
        const char* name;
        QString text;
        short form;
        QString system;
    };
    const GridTextDefaults grid{1, QStringLiteral("西安80")};
    const Case cases[] = {
        {"marked angles without a header", QStringLiteral("A,39°59′59.9,116°20′00\r\nB,40°00′00,116°21′00\r\n"), 1,
         QStringLiteral("西安80")},
        {"packed degrees without a header", QStringLiteral("D1 , 117.451412 , 39.392 , 23.441\r\n"), 1,
         QStringLiteral("西安80")},
        {"plane coordinates without a header", QStringLiteral("P1,564702.598,4391819.316,23.441\r\n"), 1,
         QStringLiteral("西安80")},
        {"a header without type or system", QStringLiteral("*ID,Y,X\r\nA,117°45′14″,39°39′26″\r\n"), 1,
         QStringLiteral("西安80")},
        {"a header naming type and system", QStringLiteral("*Y(北京54),X(北京54),H,LX=3\r\nA,39.5,116.2\r\n"), 3,
         QStringLiteral("北京54")},
        {"a header naming only the type", QStringLiteral("*ID , Y , X , H , LX=0\r\nA,1,2\r\n"), 0,
         QStringLiteral("西安80")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTextReading r = ParseGridText(c.text, grid);
        EXPECT_EQ(r.table.form, c.form);
        EXPECT_EQ(r.table.systemName, c.system);
    }
    EXPECT_EQ(Row(ParseGridText(cases[1].text, grid).table, 1),
              (QStringList{"D1", "39.392", "117.451412", "23.441", ""}));
}

TEST(CoordText, HeaderlessLines)
{
    GridTextReading r = ParseGridText(QStringLiteral("20542697.738,4429727.124,56\r\n20628095.503,4430685.307,12\r\n"));
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(Row(r.table, 1), (QStringList{"D001", "4429727.124", "20542697.738", "56", ""}));
    EXPECT_EQ(Row(r.table, 2), (QStringList{"D002", "4430685.307", "20628095.503", "12", ""}));
    EXPECT_FALSE(r.table.ids);
    EXPECT_FALSE(r.header);

    // Three fields leave the doubt: the first column of the whole list decides
    // (IDs, at a tie), and a line with a number where the other lines hold
    // IDs may be a point that lost its ID: it stands whole in its first
    // coordinate and is named, never read as ID 1001 nor as Y 1001.
    r = ParseGridText(QStringLiteral("P1,20542697.738,4429727.124\n1001,20542697.738,4429727.124"));
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(Row(r.table, 1), (QStringList{"P1", "4429727.124", "20542697.738", "", ""}));
    EXPECT_EQ(Row(r.table, 2), (QStringList{"", "", "1001,20542697.738,4429727.124", "", ""}));
    EXPECT_TRUE(r.table.ids);
}

// A numeric ID was once taken for a coordinate when every ID had six
// characters or more: every field moved one column on. The header (or the
// field count) decides once for the block, never what a field looks like.
TEST(CoordText, NumericIdsStayIds)
{
    GridTextReading r =
        ParseGridText(QStringLiteral("*ID,X,Y,H,LX=0\r\n3951234.5,20512345.6,4451234.7\r\n3951235.5,20512346.6,4451235.7\r\n"));
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(Row(r.table, 1), (QStringList{"3951234.5", "20512345.6", "4451234.7", "", ""}));
    EXPECT_EQ(Row(r.table, 2), (QStringList{"3951235.5", "20512346.6", "4451235.7", "", ""}));
    EXPECT_TRUE(r.table.ids);
    EXPECT_TRUE(r.table.xFirst);

    // As many lines of three fields as of four: the question decides.
    PointListDecision d = DecideGridText(QStringLiteral("100001,564702.598,4391819.316,23.441\r\n100002,564703.598,4391820.316,\r\n"));
    EXPECT_TRUE(d.questionOpen());
    AnswerThreeNumbers(d, true);
    r = ParseGridText(std::move(d));
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(Row(r.table, 1), (QStringList{"100001", "4391819.316", "564702.598", "23.441", ""}));
    EXPECT_EQ(Row(r.table, 2), (QStringList{"100002", "4391820.316", "564703.598", "", ""}));
}

TEST(CoordText, RemarksIdsAndBlanks)
{
    const GridTable t = ParseGridText(QStringLiteral("*ID,X,Y,H,LX=0\r\nP 1,1,2,3,ab,cd\r\nP2,1,2,note,more\r\n")).table;
    EXPECT_EQ(Row(t, 1), (QStringList{"P 1", "1", "2", "3", "ab,cd"})) << "a blank inside an ID stays";
    EXPECT_EQ(Row(t, 2), (QStringList{"P2", "1", "2", "note", "more"})); // the height's place holds the height
}

// A typed line is cut into the fields it holds and each one checked: a typo
// stays in its cell as typed (where the grid's reading names it), never a
// remark, an ID or a field dropped.
TEST(CoordText, TyposStayInTheirCellsAsTyped)
{
    GridTable t = ParseGridText(QStringLiteral("*ID,X,Y,H\r\n"
                                               "A,4391819.316,564702.598,O.538\r\n"
                                               "B,4391819.316,564702.598,l0.838\r\n"
                                               "C,4391819.316,564702.598,=10.838\r\n"
                                               "D,4391819.316,564702.598,\u041E.538\r\n" // a Cyrillic O
                                               "E,4391819.316,564702.598,23,441\r\n"
                                               "F,4391819.316,564702.598,,23.441\r\n"
                                               "G,4391819.316,564702.598,12.5,备注,更多\r\n"
                                               "H1,4391819.316,564702.598,？23.441\r\n"
                                               "P1 4391819.316 564702.598 23.441\r\n"
                                               "K,4391819.316,564702.598,,1号点\r\n"))
                      .table;
    ASSERT_EQ(t.rows.size(), 10u);
    EXPECT_EQ(Row(t, 1), (QStringList{"A", "4391819.316", "564702.598", "O.538", ""}));
    EXPECT_EQ(Row(t, 2), (QStringList{"B", "4391819.316", "564702.598", "l0.838", ""}));
    EXPECT_EQ(Row(t, 3), (QStringList{"C", "4391819.316", "564702.598", "=10.838", ""}));
    EXPECT_EQ(Row(t, 4), (QStringList{"D", "4391819.316", "564702.598", QStringLiteral("\u041E.538"), ""}));
    EXPECT_EQ(Row(t, 5), (QStringList{"E", "4391819.316", "564702.598", "23,441", ""}));
    EXPECT_EQ(Row(t, 6), (QStringList{"F", "4391819.316", "564702.598", ",23.441", ""}));
    EXPECT_EQ(Row(t, 7), (QStringList{"G", "4391819.316", "564702.598", "12.5", "备注,更多"}));
    EXPECT_EQ(Row(t, 8), (QStringList{"H1", "4391819.316", "564702.598", "？23.441", ""}));
    EXPECT_EQ(Row(t, 9), (QStringList{"", "P1 4391819.316 564702.598 23.441", "", "", ""}));
    EXPECT_EQ(Row(t, 10), (QStringList{"K", "4391819.316", "564702.598", "", "1号点"}));
    for (int r : {1, 2, 3, 4, 5, 6, 8, 9})
        EXPECT_TRUE(!ReadGridHeight(Row(t, r)[3]).reads() || !ReadGridCoordinate(Row(t, r)[1], 0).reads())
            << "row " << r << " is named by the grid's reading";

    // In a list without IDs a slip for a digit in the first field is the first
    // coordinate mistyped; in a list with IDs it is an ID.
    t = ParseGridText(QStringLiteral("*X,Y\r\n4391819.316,564702.598\r\nO1,564702.598,12\r\n")).table;
    EXPECT_EQ(Row(t, 2), (QStringList{"D002", "O1", "564702.598", "12", ""}));
    t = ParseGridText(QStringLiteral("P2,564702.598,4391819.316\r\nO1,564702.598,4391819.316\r\n")).table;
    EXPECT_EQ(Row(t, 2), (QStringList{"O1", "4391819.316", "564702.598", "", ""}));
    // A coordinate typed with a slip where the ID stands lost its ID: the line
    // does not fit and stands whole in the first coordinate.
    const GridTextReading reading = ParseGridText(QStringLiteral("P2,564702.598,4391819.316\r\nO64702.598,4391819.316\r\n"));
    EXPECT_EQ(Row(reading.table, 2), (QStringList{"", "", "O64702.598,4391819.316", "", ""}));
    EXPECT_EQ(reading.misfits, QStringList{QStringLiteral("第 2 行“O64702.598,4391819.316”只有 2 项，一行至少要有点号和两个坐标")});
}

// A "*" line is a header only before the first data line: after it, it is a
// point whose ID begins with "*", never the end of the list.
TEST(CoordText, AStarLineAfterTheFirstDataLineIsAPoint)
{
    GridTextReading r = ParseGridText(QStringLiteral("*ID , X , Y\r\nK1 , 1 , 2\r\n*K2 , 3 , 4\r\n*Y,X\r\nK4 , 7 , 8\r\n"));
    ASSERT_EQ(r.table.rows.size(), 4u);
    EXPECT_TRUE(r.table.xFirst);
    EXPECT_EQ(Row(r.table, 2), (QStringList{"*K2", "3", "4", "", ""}));
    EXPECT_EQ(Row(r.table, 4), (QStringList{"K4", "7", "8", "", ""}));
    // "*Y,X" is a line of the list that does not fit it: named, nothing after it lost.
    EXPECT_EQ(r.misfits.size(), 1);
    r = ParseGridText(QStringLiteral("*X,Y,H,LX=0\r\n"));
    EXPECT_EQ(r.table.rows.size(), 0u);
    EXPECT_EQ(GridTextMisfitMessage(r), QString());
    // A quoted ID that begins with "*" is a point.
    r = ParseGridText(QStringLiteral("*ID , X , Y\r\nK1 , 1 , 2\r\n\"*K2\" , 3 , 4\r\n＊K3 , 5 , 6\r\n"));
    ASSERT_EQ(r.table.rows.size(), 3u);
    EXPECT_EQ(Row(r.table, 2), (QStringList{"*K2", "3", "4", "", ""}));
    EXPECT_EQ(Row(r.table, 3), (QStringList{"*K3", "5", "6", "", ""}));
}

TEST(CoordText, TabsBlankLinesAndEmptyText)
{
    GridTable t = ParseGridText(QStringLiteral("1\t2\t3\n\n\n4\t5\t6\t\n")).table;
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(Row(t, 2), (QStringList{"D002", "5", "4", "6", ""}));

    EXPECT_EQ(ParseGridText(QString()).table.rows.size(), 0u);

    t = ParseGridText(QStringLiteral("\r\n\r\n1,2\r\n")).table;
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(Row(t, 1), (QStringList{"D001", "2", "1", "", ""}));
}

TEST(CoordText, MoreThan999LinesGive999Rows)
{
    QString t;
    for (int i = 0; i < 1200; ++i)
        t += QStringLiteral("%1,%2\r\n").arg(i + 1).arg(i + 2);
    const GridTextReading r = ParseGridText(t);
    EXPECT_EQ(r.table.rows.size(), 999u);
    EXPECT_EQ(r.beyond, 201);
    EXPECT_EQ(Row(r.table, 999)[2], QStringLiteral("999"));
}

// Every line that holds anything stays, as typed: a line that does not fit
// stands whole in its first coordinate and is named by its row; a line of
// separators only is no point in a text from outside.
TEST(CoordText, MalformedLinesKeepEveryRow)
{
    const GridTextReading r = ParseGridText(QStringLiteral("*\r\n,,,,,,,,\r\n;;;\r\n\t\r\nabc\r\n-\r\n,1\r\n"));
    ASSERT_EQ(r.table.rows.size(), 4u);
    EXPECT_EQ(Row(r.table, 1), (QStringList{"D001", "", ";;;", "", ""}));
    EXPECT_EQ(Row(r.table, 2), (QStringList{"D002", "", "abc", "", ""}));
    EXPECT_EQ(Row(r.table, 3), (QStringList{"D003", "", "-", "", ""}));
    EXPECT_EQ(Row(r.table, 4), (QStringList{"D004", "1", "", "", ""}));
    EXPECT_EQ(r.misfits, (QStringList{QStringLiteral("第 1 行（文本第 3 行）“;;;”只有 1 项，一行至少要有两个坐标"),
                                      QStringLiteral("第 2 行（文本第 5 行）“abc”只有 1 项，一行至少要有两个坐标"),
                                      QStringLiteral("第 3 行（文本第 6 行）“-”只有 1 项，一行至少要有两个坐标")}));
}

// A line that does not fit the block's map converts nothing and loses
// nothing: it stands whole, as typed, in its row's first coordinate (the Y
// column here, Y first), where it does not read, and the reading names it by
// the grid row it stands in.
TEST(CoordText, ALineThatDoesNotFitStandsWholeInItsFirstCoordinateAndIsNamed)
{
    const GridTextReading reading = ParseGridText(QStringLiteral("*ID , Y , X , H , LX=0\r\n"
                                                                 "P1 , 564702.598 , 4391819.315 , 23.441\r\n"
                                                                 "P2 564702.598 4391819.315 23.441\r\n"
                                                                 "564702.598 , 4391819.315 , 23.441\r\n"
                                                                 "P4 , 564702.598 , 4391819.315 ,, 23.441\r\n"
                                                                 "P5\r\n"));
    const GridTable& t = reading.table;
    ASSERT_EQ(t.rows.size(), 5u);
    EXPECT_EQ(Row(t, 1), (QStringList{"P1", "4391819.315", "564702.598", "23.441", ""}));
    EXPECT_EQ(Row(t, 2), (QStringList{"", "", "P2 564702.598 4391819.315 23.441", "", ""}));
    EXPECT_EQ(Row(t, 3), (QStringList{"", "", "564702.598 , 4391819.315 , 23.441", "", ""}));
    EXPECT_EQ(Row(t, 4), (QStringList{"", "", "P4 , 564702.598 , 4391819.315 ,, 23.441", "", ""}));
    EXPECT_EQ(Row(t, 5), (QStringList{"", "", "P5", "", ""}));
    for (int r = 2; r <= 5; ++r)
        EXPECT_FALSE(ReadGridCoordinate(Row(t, r)[2], 0).reads()) << r;
    EXPECT_EQ(GridTextMisfitMessage(reading),
              QStringLiteral("文本中有 4 行与各列对不上，这些行整行原样放在该行的第一个坐标格中，转换时不参加转换：\r\n\r\n"
                             "第 2 行（文本第 3 行）“P2 564702.598 4391819.315 23.441”中没有分隔符“,”，各项分不开\r\n"
                             "第 3 行（文本第 4 行）“564702.598 , 4391819.315 , 23.441”的第一项“564702.598”像是一个数，其他行这里是点号：像是少了点号\r\n"
                             "第 4 行（文本第 5 行）“P4 , 564702.598 , 4391819.315 ,, 23.441”中两个分隔符连在一起，高程是空的（第 4 项）\r\n"
                             "第 5 行（文本第 6 行）“P5”只有 1 项，一行至少要有点号和两个坐标\r\n\r\n"
                             "各列依次为：点号、Y、X、高程（由标题行决定）。\r\n\r\n"
                             "请用逗号分开各项（点号、两个坐标、高程、备注），或修改这些行。"));
    EXPECT_EQ(GridTextMisfitTitle(), QStringLiteral("请修改数据"));

    // Many lines: the first few are named, and how many there are.
    QString many = QStringLiteral("*ID , X , Y\r\n");
    for (int i = 1; i <= 12; ++i)
        many += QStringLiteral("P%1 4391819.315 564702.598\r\n").arg(i);
    const QString message = GridTextMisfitMessage(ParseGridText(many));
    EXPECT_TRUE(message.startsWith(QStringLiteral("文本中有 12 行"))) << qPrintable(message);
    EXPECT_TRUE(message.contains(QStringLiteral("第 8 行（文本第 9 行）“P8 4391819.315 564702.598”")));
    EXPECT_FALSE(message.contains(QStringLiteral("P9 ")));
    EXPECT_TRUE(message.contains(QStringLiteral("……（共 12 行，以上是前 8 行）")));
}

// A field is read for its column as typed: nothing is mapped before the cut
// ("╋23.441" is no "+23.441"), a slip stays where it was typed, and no number
// of a line is dropped.
TEST(CoordText, EveryFieldStaysAsTypedInItsColumn)
{
    struct Case {
        const char* name;
        QString text;
        int row;
        QStringList cells; // ID, X, Y, H, remark
        bool named;        // the reading names the line
    };
    const Case cases[] = {
        {"a lower-case o for the zero of H", QStringLiteral("*ID , Y , X , H\r\nP1 , 564702.598 , 4391819.315 , o.538"), 1,
         {"P1", "4391819.315", "564702.598", "o.538", ""}, false},
        {"a box-drawing cross for the plus of H", QStringLiteral("*ID , Y , X , H\r\nP1 , 564702.598 , 4391819.315 , ╋23.441"),
         1, {"P1", "4391819.315", "564702.598", "╋23.441", ""}, false},
        {"full-width digits stay full-width", QStringLiteral("*ID , Y , X , H\r\nP１ , ５６４７０２.５９８ , 4391819.315 , ２３.４"),
         1, {"P1", "4391819.315", "５６４７０２.５９８", "２３.４", ""}, false},
        {"a decimal comma in a list without IDs", QStringLiteral("564702.598,23,441\r\n"), 1,
         {"D001", "23", "564702.598", "441", ""}, false},
        {"a decimal comma on a line that lost its ID",
         QStringLiteral("*ID , Y , X , H\r\nP1 , 564702.598 , 4391819.315 , 23.441\r\n564702.598,23,441\r\n"
                        "P3 , 564702.598 , 4391819.315 , 23.441"),
         2, {"", "", "564702.598,23,441", "", ""}, true},
        {"a remark of blanks and signs", QStringLiteral("*ID , Y , X , H\r\nP1 , 564702.598 , 4391819.315 ,   , +5cm east "), 1,
         {"P1", "4391819.315", "564702.598", "", "+5cm east"}, false},
        {"a CSV export's quoted cells",
         QStringLiteral("\"P1\",\"564702.598\",\"4391819.316\",\"23.441\"\r\n\"P2\",\"564703.598\",\"4391820.316\",\"\"\r\n"), 1,
         {"P1", "4391819.316", "564702.598", "23.441", ""}, false},
        {"a quoted remark with a comma and a quote",
         QStringLiteral("*ID , Y , X , H\r\nP1 , 564702.598 , 4391819.315 , , \"桥, 北侧 \"\"旧\"\"\""), 1,
         {"P1", "4391819.315", "564702.598", "", "桥, 北侧 \"旧\""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTextReading reading = ParseGridText(c.text);
        EXPECT_EQ(Row(reading.table, c.row), c.cells);
        EXPECT_EQ(reading.misfits.size(), c.named ? 1 : 0);
    }
    // Neither slip reads where the cell editor would keep it as typed.
    EXPECT_FALSE(ReadGridHeight(u"o.538").reads());
    EXPECT_FALSE(ReadGridHeight(u"╋23.441").reads());
}

// The cutter takes a field in double quotes whole; a quote anywhere else is a
// character of its field. The writer's quoting gives every cell back.
TEST(CoordText, AQuotedFieldIsTakenWholeAndEveryCellWrittenReadsBack)
{
    PointLineRules rules;
    struct Cut {
        const char* name;
        QString line;
        bool tabs;
        QStringList fields;
    };
    const Cut cuts[] = {
        {"CSV", QStringLiteral("\"P1\",\"564702.598\",\"4391819.316\""), false, {"P1", "564702.598", "4391819.316"}},
        {"a doubled quote, separators inside", QStringLiteral(" \"a \"\" , b\" , c"), false, {"a \" , b", "c"}},
        {"blanks inside kept", QStringLiteral("\"  x  \" ,y"), false, {"  x  ", "y"}},
        {"a seconds mark", QStringLiteral("P1 , 39°39′26.0000\" , 117°45′14\""), false,
         {"P1", "39°39′26.0000\"", "117°45′14\""}},
        {"a quote not closed", QStringLiteral("\"P1 , 2 , 3"), false, {"\"P1", "2", "3"}},
        {"text after the closing quote", QStringLiteral("\"P1\"x , 2"), false, {"\"P1\"x", "2"}},
        {"a TAB inside, TAB separated", QStringLiteral("K79a\t\"768859.\t359\"\t-3242.123"), true,
         {"K79a", "768859.\t359", "-3242.123"}},
    };
    for (const Cut& c : cuts) {
        EXPECT_EQ(IsTabRow(c.line, rules), c.tabs) << c.name;
        EXPECT_EQ(CutPointLine(c.line, rules), c.fields) << c.name;
    }
    EXPECT_FALSE(IsTabRow(QStringLiteral("K79a , \"768859.\t359\" , 1"), rules));
    EXPECT_TRUE(IsTabRow(QStringLiteral("K79a\t\"768859.\t359\"\t1"), rules));

    const QString cells[] = {
        "564703.598,", ",564703.598", "4391819.316, 564702.598", ", 23.441 , ,", "*K2", "＊K2", "\"Q\"", "a\"b",
        "768859.\t359", " 12a", "12a ", "P 1", "K 1000", "564704.598 , 4391821.316 , 25.441", "桥，北",
    };
    for (QChar sep : {QChar(u','), QChar(u'\t')}) {
        for (const QString& cell : cells) {
            const QString line = QuotedField(cell, sep, true) + sep + QStringLiteral("1") + sep + QStringLiteral("2");
            const QStringList fields = CutPointLine(line, rules);
            ASSERT_EQ(fields.size(), 3) << line.toStdString();
            EXPECT_EQ(fields.at(0), cell) << line.toStdString();
        }
    }
    EXPECT_EQ(QuotedField(QStringLiteral("117°45′14.12340\""), u','), QStringLiteral("117°45′14.12340\""))
        << "a seconds' mark is no reason for quotes";
    EXPECT_EQ(QuotedField(QStringLiteral("*K2"), u','), QStringLiteral("\"*K2\""));
    EXPECT_EQ(QuotedField(QStringLiteral("a\"b,c"), u','), QStringLiteral("\"a\"\"b,c\""));
}

// The program's own text keeps what a grid holds between its points: an
// empty row stays a row, an empty ID stays empty; a text from outside has no
// empty rows, and its lines of separators only are no points.
TEST(CoordText, EmptyRowsAndEmptyIdsOfTheProgramsOwnText)
{
    GridTable t = Sample(true);
    t.rows.insert(t.rows.begin() + 1, GridRow{});
    t.rows[0][0].clear();
    t.rows.push_back(GridRow{});
    t.rows.push_back(GridRow{" ", " ", "", "", ""});
    const QString written = FormatGridText(t, true);
    EXPECT_TRUE(written.contains(QStringLiteral("\r\n    ,             ,              ,           \r\n")))
        << written.toStdString();
    const GridTable back = ParseGridText(written).table;
    ASSERT_EQ(back.rows.size(), 4u) << "the blank rows below the points are none";
    EXPECT_EQ(back.rows[0][0], QString());
    EXPECT_EQ(back.rows[1], GridRow{});
    EXPECT_EQ(back.rows[2][0], QStringLiteral("P2"));
    EXPECT_TRUE(SameContent(back, t));

    const GridTable outside = ParseGridText(QStringLiteral("P1,1,2\r\n,,,\r\nP2,3,4\r\n")).table;
    ASSERT_EQ(outside.rows.size(), 2u);
    EXPECT_EQ(outside.rows[1][0], QStringLiteral("P2"));
}

// Without the ID column a line's first field is where the reader looks for an
// ID: a first coordinate cell "K2:4391800.1" was written bare and read back as
// ID K2 and a coordinate, the row's cells shifted. The writer quotes what the
// reader would cut there; a coordinate that reads stays bare.
TEST(CoordText, AFirstCellWithoutTheIdColumnIsQuotedWhereTheReaderWouldCutIt)
{
    const struct {
        short form;
        QString cell; // column 1 of the grid, written first
        bool quoted;
    } cases[] = {
        {0, QStringLiteral("K2:4391800.1"), true},
        {0, QStringLiteral("D1:39°39′20″"), true},
        {0, QStringLiteral("P1：564702.598"), true},
        {0, QStringLiteral("4391800.100"), false},
        {2, QStringLiteral("39:39:26.00000"), false},
        {1, QStringLiteral("K2:39°39′20.00000\""), true},
    };
    for (const auto& c : cases) {
        for (bool xFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.cell.toStdString() << ", X first " << xFirst);
            GridTable t;
            t.form = c.form;
            t.xFirst = xFirst;
            const QString second = c.form == 0 ? QStringLiteral("564702.598") : QStringLiteral("117:45:14.00000");
            t.rows.push_back({QStringLiteral("D001"), c.cell, second, QStringLiteral("23.441"), QString()});
            t.rows.push_back({QStringLiteral("D002"), second, second, QString(), QString()});
            const QString text = FormatGridText(t, false);
            EXPECT_EQ(text.contains(QLatin1Char('"') + c.cell), c.quoted) << text.toStdString();
            const GridTextReading back = ParseGridText(text, {c.form, QString()});
            EXPECT_EQ(back.table.rows, t.rows) << text.toStdString();
        }
    }
}

// A text without the program's header line keeps the grid's data type: a
// list of decimal degrees read into a decimal-degree grid stays one (it
// turned the grid into plane coordinates), with a header that names no type
// too.
TEST(CoordText, ATextWithoutATypeKeepsTheGridsDecimalDegrees)
{
    for (const QString& text : {QStringLiteral("D1 , 39.392 , 117.451412 , 23.441\r\n"),
                                QStringLiteral("*ID , X , Y\r\nD1 , 39.392 , 117.451412 , 23.441\r\n")}) {
        SCOPED_TRACE(text.toStdString());
        for (short form = 0; form <= 4; ++form) {
            const GridTextReading r = ParseGridText(text, GridTextDefaults{form, QStringLiteral("北京54")});
            EXPECT_EQ(r.table.form, form);
            ASSERT_EQ(r.table.rows.size(), 1u);
            EXPECT_EQ(r.table.rows[0][0], QStringLiteral("D1"));
        }
    }
}
