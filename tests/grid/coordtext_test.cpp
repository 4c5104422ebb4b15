// The coordinate text format: the writer, and the reader through the one
// routine that cuts every list of points.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "grid/text/cellreading.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridtext.h"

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

void SetGridSample()
{
    GridIds = {QStringLiteral("Id"), QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
    GridXTexts = {QStringLiteral("X (北京54)"), QStringLiteral("4429727.124"), QStringLiteral("4430685.307"),
                  QStringLiteral("4431120.500")};
    GridYTexts = {QStringLiteral("Y (北京54)"), QStringLiteral("20542697.738"), QStringLiteral("20628095.503"),
                  QStringLiteral("20500000.000")};
    GridHTexts = {QStringLiteral("　　H（M）"), QStringLiteral("56.000"), QString(), QStringLiteral("12.300")};
    GridRemarks = {QStringLiteral("　LX=0"), QString(), QStringLiteral("跨带"), QString()};
    GridRowCount = 3;
}

struct Row { QString id, x, y, h, remark; };

std::vector<Row> Rows()
{
    std::vector<Row> out;
    for (int r = 1; r <= GridRowCount; ++r) {
        const size_t i = size_t(r);
        out.push_back({GridIds[i], GridXTexts[i], GridYTexts[i], GridHTexts[i], GridRemarks[i]});
    }
    return out;
}

void ExpectRow(int r, const QString& id, const QString& x, const QString& y, const QString& h,
               const QString& remark)
{
    const size_t i = size_t(r);
    EXPECT_EQ(GridIds[i], id) << "row " << r;
    EXPECT_EQ(GridXTexts[i], x) << "row " << r;
    EXPECT_EQ(GridYTexts[i], y) << "row " << r;
    EXPECT_EQ(GridHTexts[i], h) << "row " << r;
    EXPECT_EQ(GridRemarks[i], remark) << "row " << r;
}

} // namespace

TEST(CoordText, WriterMatchesTheDocumentedLayout)
{
    SetGridSample();
    EXPECT_EQ(FormatGridText(true, true, QStringLiteral(",")), kSample);
    EXPECT_EQ(FormatGridText(false, false, QStringLiteral(",")), kSampleYFirst);
}

TEST(CoordText, CharactersGbkCannotHoldCountOneColumn)
{
    // Written as "?" in a GBK file, such a character takes one column, as the
    // display width of the calculation core counts it.
    SetGridSample();
    GridIds[1] = QStringLiteral("กข");
    QString expected = kSample;
    expected.replace(QStringLiteral("P1  ,"), QStringLiteral("กข  ,"));
    EXPECT_EQ(FormatGridText(true, true, QStringLiteral(",")), expected);
}

TEST(CoordText, WriterWithTabSeparatorWritesItBare)
{
    SetGridSample();
    GridRowCount = 1;
    EXPECT_EQ(FormatGridText(false, true, QStringLiteral("\t")),
              QStringLiteral("* X (北京54)\t  Y (北京54)\t　　H（M）\t　LX=0\r\n4429727.124\t20542697.738\t    56.000\r\n"));
}

TEST(CoordText, WrittenTextReadsBackEqual)
{
    for (bool id : {true, false}) {
        for (bool xFirst : {true, false}) {
            SetGridSample();
            const auto before = Rows();
            ParseGridText(FormatGridText(id, xFirst, QStringLiteral(",")), false, false, QStringLiteral(","));
            ASSERT_EQ(GridRowCount, 3);
            const auto after = Rows();
            for (size_t i = 0; i < before.size(); ++i) {
                if (id)
                    EXPECT_EQ(after[i].id, before[i].id);
                else
                    EXPECT_EQ(after[i].id, gridtext::DefaultPointId(int(i) + 1));
                EXPECT_EQ(after[i].x, before[i].x);
                EXPECT_EQ(after[i].y, before[i].y);
                EXPECT_EQ(after[i].h, before[i].h);
                EXPECT_EQ(after[i].remark, before[i].remark);
            }
            EXPECT_EQ(GridIdFlag, id ? 1 : 0);
            EXPECT_EQ(GridDataForm[1], xFirst ? 1 : 0);
            EXPECT_EQ(GridDataForm[0], 0);
            EXPECT_EQ(GridDataSystemName, QStringLiteral("北京54"));
            EXPECT_EQ(GridHTexts[0], QStringLiteral("H(M)"));
            EXPECT_EQ(GridRemarks[0], QStringLiteral("LX=0"));
        }
    }
    EXPECT_EQ(GridYTexts[0], QStringLiteral("*Y(北京54)"));
}

TEST(CoordText, HeaderlessLines)
{
    ParseGridText(QStringLiteral("20542697.738,4429727.124,56\r\n20628095.503,4430685.307,12\r\n"), false, false,
                  QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(1, "D001", "4429727.124", "20542697.738", "56", "");
    ExpectRow(2, "D002", "4430685.307", "20628095.503", "12", "");
    EXPECT_EQ(GridIdFlag, 0);

    // Three fields leave the doubt: the first column of the whole list decides
    // (IDs, at a tie), and a line with a number where the other lines hold
    // IDs may be a point that lost its ID: it stands whole in its first
    // coordinate and is named, never read as ID 1001 nor as Y 1001.
    ParseGridText(QStringLiteral("P1,20542697.738,4429727.124\n1001,20542697.738,4429727.124"), false, false,
                  QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(1, "P1", "4429727.124", "20542697.738", "", "");
    ExpectRow(2, "D002", "", "1001,20542697.738,4429727.124", "", "");
    EXPECT_EQ(GridIdFlag, 1);
}

// A numeric ID was once taken for a coordinate when every ID had six
// characters or more: every field moved one column on. The header (or the
// field count) decides once for the block, never what a field looks like.
TEST(CoordText, NumericIdsStayIds)
{
    ParseGridText(QStringLiteral("*ID,X,Y,H,LX=0\r\n3951234.5,20512345.6,4451234.7\r\n3951235.5,20512346.6,4451235.7\r\n"),
                  false, false, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(1, "3951234.5", "20512345.6", "4451234.7", "", "");
    ExpectRow(2, "3951235.5", "20512346.6", "4451235.7", "", "");
    EXPECT_EQ(GridIdFlag, 1);
    EXPECT_EQ(GridDataForm[1], 1);

    ParseGridText(QStringLiteral("100001,4391819.316,564702.598,23.441\r\n100002,4391820.316,564703.598,\r\n"), false,
                  true, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(1, "100001", "4391819.316", "564702.598", "23.441", "");
    ExpectRow(2, "100002", "4391820.316", "564703.598", "", "");
}

TEST(CoordText, DegreeMarksInTwoRowsSetForm1)
{
    ParseGridText(QStringLiteral("A,39°59′59.9,116°20′00\r\nB,40°00′00,116°21′00\r\n"), false, false, QStringLiteral(","));
    EXPECT_EQ(GridDataForm[0], 1);
    EXPECT_EQ(GridXTexts[1], QStringLiteral("116°20′00")); // the second coordinate is X (Y first)
    ParseGridText(QStringLiteral("*Y,X,H,LX=3\r\nA,39°59′59.9,116°20′00\r\n"), false, false, QStringLiteral(","));
    EXPECT_EQ(GridDataForm[0], 3);
    ParseGridText(QStringLiteral("1:2:3,4:5:6\r\n1:2:3,4:5:6\r\n"), false, true, QStringLiteral(","));
    EXPECT_EQ(GridDataForm[0], 2);
}

TEST(CoordText, RemarksIdsAndBlanks)
{
    ParseGridText(QStringLiteral("*ID,X,Y,H,LX=0\r\nP 1,1,2,3,ab,cd\r\nP2,1,2,note,more\r\n"), false, false,
                  QStringLiteral(","));
    ExpectRow(1, "P1", "1", "2", "3", "ab,cd");
    ExpectRow(2, "P2", "1", "2", "note", "more"); // the height's place holds the height, whatever it holds
}

// A typed line is cut into the fields it holds and each one checked: a typo
// stays in its cell as typed (where the grid's reading names it), never a
// remark, an ID or a field dropped.
TEST(CoordText, TyposStayInTheirCellsAsTyped)
{
    ParseGridText(QStringLiteral("*ID,X,Y,H\r\n"
                                 "A,4391819.316,564702.598,O.538\r\n"
                                 "B,4391819.316,564702.598,l0.838\r\n"
                                 "C,4391819.316,564702.598,=10.838\r\n"
                                 "D,4391819.316,564702.598,\u041E.538\r\n" // a Cyrillic O
                                 "E,4391819.316,564702.598,23,441\r\n"
                                 "F,4391819.316,564702.598,,23.441\r\n"
                                 "G,4391819.316,564702.598,12.5,备注,更多\r\n"
                                 "H1,4391819.316,564702.598,？23.441\r\n"
                                 "P1 4391819.316 564702.598 23.441\r\n"
                                 "K,4391819.316,564702.598,,1号点\r\n"),
                  false, false, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 10);
    ExpectRow(1, "A", "4391819.316", "564702.598", "O.538", "");
    ExpectRow(2, "B", "4391819.316", "564702.598", "l0.838", "");
    ExpectRow(3, "C", "4391819.316", "564702.598", "=10.838", "");
    ExpectRow(4, "D", "4391819.316", "564702.598", QStringLiteral("\u041E.538"), "");
    ExpectRow(5, "E", "4391819.316", "564702.598", "23,441", "");
    ExpectRow(6, "F", "4391819.316", "564702.598", ",23.441", "");
    ExpectRow(7, "G", "4391819.316", "564702.598", "12.5", "备注,更多");
    ExpectRow(8, "H1", "4391819.316", "564702.598", "？23.441", "");
    ExpectRow(9, "D009", "P1 4391819.316 564702.598 23.441", "", "", "");
    ExpectRow(10, "K", "4391819.316", "564702.598", "", "1号点");
    for (int r : {1, 2, 3, 4, 5, 6, 8, 9})
        EXPECT_TRUE(!ReadGridHeight(GridHTexts[size_t(r)]).reads() || !ReadGridCoordinate(GridXTexts[size_t(r)], 0).reads())
            << "row " << r << " is named by the grid's reading";

    // In a list without IDs a slip for a digit in the first field is the first
    // coordinate mistyped; in a list with IDs it is an ID.
    ParseGridText(QStringLiteral("*X,Y\r\n4391819.316,564702.598\r\nO1,564702.598,12\r\n"), false, false,
                  QStringLiteral(","));
    ExpectRow(2, "D002", "O1", "564702.598", "12", "");
    ParseGridText(QStringLiteral("P2,4391819.316,564702.598\r\nO1,4391819.316,564702.598\r\n"), false, true,
                  QStringLiteral(","));
    ExpectRow(2, "O1", "4391819.316", "564702.598", "", "");
    // A coordinate typed with a slip where the ID stands lost its ID: the line
    // does not fit and stands whole in the first coordinate.
    const GridTextReading reading = ParseGridText(
        QStringLiteral("P2,4391819.316,564702.598\r\nO391819.316,564702.598\r\n"), false, true, QStringLiteral(","));
    ExpectRow(2, "D002", "O391819.316,564702.598", "", "", "");
    EXPECT_EQ(reading.misfits, QStringList{QStringLiteral("第 2 行“O391819.316,564702.598”只有 2 项，一行至少要有点号和两个坐标")});
}

TEST(CoordText, StarLinesEndTheList)
{
    ParseGridText(QStringLiteral("1,2\r\n3,4\r\n5,6\r\n*X,Y\r\n7,8\r\n"), false, false, QStringLiteral(","));
    EXPECT_EQ(GridRowCount, 3);
    ParseGridText(QStringLiteral("*X,Y\r\n1,2\r\n*Y,X\r\n7,8\r\n"), false, false, QStringLiteral(","));
    EXPECT_EQ(GridRowCount, 1);
    EXPECT_EQ(GridDataForm[1], 1);
    ParseGridText(QStringLiteral("*X,Y,H,LX=0\r\n"), false, false, QStringLiteral(","));
    EXPECT_EQ(GridRowCount, 0);
}

TEST(CoordText, TabsBlankLinesAndEmptyText)
{
    ParseGridText(QStringLiteral("1\t2\t3\n\n\n4\t5\t6\t\n"), false, true, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(2, "D002", "4", "5", "6", "");

    ParseGridText(QString(), false, false, QStringLiteral(","));
    EXPECT_EQ(GridRowCount, 0);

    ParseGridText(QStringLiteral("\r\n\r\n1,2\r\n"), false, false, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 1);
    ExpectRow(1, "D001", "2", "1", "", "");
}

TEST(CoordText, MoreThan999LinesGive999Rows)
{
    QString t;
    for (int i = 0; i < 1200; ++i)
        t += QStringLiteral("%1,%2\r\n").arg(i + 1).arg(i + 2);
    ParseGridText(t, false, false, QStringLiteral(","));
    EXPECT_EQ(GridRowCount, 999);
    EXPECT_EQ(GridYTexts[999], QStringLiteral("999"));
}

// Every line that holds anything stays, as typed: a line that does not fit
// stands whole in its first coordinate and is named; a line of separators
// only is no point.
TEST(CoordText, MalformedLinesKeepEveryRow)
{
    const GridTextReading reading = ParseGridText(QStringLiteral("*\r\n,,,,,,,,\r\n;;;\r\n\t\r\nabc\r\n-\r\n,1\r\n"),
                                                  false, false, QStringLiteral(","));
    EXPECT_EQ(GridRowCount, 4);
    ExpectRow(1, "D001", "", ";;;", "", "");
    ExpectRow(2, "D002", "", "abc", "", "");
    ExpectRow(3, "D003", "", "-", "", "");
    ExpectRow(4, "D004", "1", "", "", "");
    EXPECT_EQ(reading.misfits, (QStringList{QStringLiteral("第 3 行“;;;”只有 1 项，一行至少要有两个坐标"),
                                            QStringLiteral("第 5 行“abc”只有 1 项，一行至少要有两个坐标"),
                                            QStringLiteral("第 6 行“-”只有 1 项，一行至少要有两个坐标")}));
}

TEST(CoordText, HeaderReadWithoutIdsIsNotWrittenWithTwoStars)
{
    // The X-first header read from a list without IDs keeps its "*"; written
    // again it must still read as X first with its system name.
    ParseGridText(QStringLiteral("*X(A),Y(A)\r\n1,2\r\n"), false, false, QStringLiteral(","));
    ASSERT_EQ(GridXTexts[0], QStringLiteral("*X(A)"));
    const QString written = FormatGridText(false, true, QStringLiteral(","));
    EXPECT_TRUE(written.startsWith(QStringLiteral("*    X(A) ,     Y(A) ,")));
    ParseGridText(written, false, false, QStringLiteral(","));
    EXPECT_EQ(GridDataForm[1], 1);
    ExpectRow(1, "D001", "1", "2", "", "");
    EXPECT_EQ(GridDataSystemName, QStringLiteral("A"));
}

// A line that does not fit the block's map converts nothing and loses
// nothing: it stands whole, as typed, in its row's first coordinate (the Y
// column here, Y first), where it does not read, and the reading names it.
TEST(CoordText, ALineThatDoesNotFitStandsWholeInItsFirstCoordinateAndIsNamed)
{
    const GridTextReading reading = ParseGridText(QStringLiteral("*ID , Y , X , H , LX=0\r\n"
                                                                 "P1 , 564702.598 , 4391819.315 , 23.441\r\n"
                                                                 "P2 564702.598 4391819.315 23.441\r\n"
                                                                 "564702.598 , 4391819.315 , 23.441\r\n"
                                                                 "P4 , 564702.598 , 4391819.315 ,, 23.441\r\n"
                                                                 "P5\r\n"),
                                                  false, false, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 5);
    ExpectRow(1, "P1", "4391819.315", "564702.598", "23.441", "");
    ExpectRow(2, "D002", "", "P2 564702.598 4391819.315 23.441", "", "");
    ExpectRow(3, "D003", "", "564702.598 , 4391819.315 , 23.441", "", "");
    ExpectRow(4, "D004", "", "P4 , 564702.598 , 4391819.315 ,, 23.441", "", "");
    ExpectRow(5, "D005", "", "P5", "", "");
    for (int r = 2; r <= 5; ++r)
        EXPECT_FALSE(ReadGridCoordinate(GridYTexts[size_t(r)], 0).reads()) << r;
    EXPECT_EQ(GridTextMisfitMessage(reading),
              QStringLiteral("文本中有 4 行与各列对不上，这些行整行原样放在该行的第一个坐标格中，转换时不参加转换：\r\n\r\n"
                             "第 3 行“P2 564702.598 4391819.315 23.441”中没有分隔符“,”，各项分不开\r\n"
                             "第 4 行“564702.598 , 4391819.315 , 23.441”的第一项“564702.598”像是一个数，其他行这里是点号：像是少了点号\r\n"
                             "第 5 行“P4 , 564702.598 , 4391819.315 ,, 23.441”中有两个分隔符连在一起，各项分不开\r\n"
                             "第 6 行“P5”只有 1 项，一行至少要有点号和两个坐标\r\n\r\n"
                             "请用逗号分开各项（点号、两个坐标、高程、备注），或修改这些行。"));
    EXPECT_EQ(GridTextMisfitTitle(), QStringLiteral("请修改数据"));

    // Many lines: the first few are named, and how many there are.
    QString many = QStringLiteral("*ID , X , Y\r\n");
    for (int i = 1; i <= 12; ++i)
        many += QStringLiteral("P%1 4391819.315 564702.598\r\n").arg(i);
    const QString message = GridTextMisfitMessage(ParseGridText(many, false, false, QStringLiteral(",")));
    EXPECT_TRUE(message.startsWith(QStringLiteral("文本中有 12 行"))) << qPrintable(message);
    EXPECT_TRUE(message.contains(QStringLiteral("第 9 行“P8 4391819.315 564702.598”")));
    EXPECT_FALSE(message.contains(QStringLiteral("第 10 行")));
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
         2, {"D002", "", "564702.598,23,441", "", ""}, true},
        {"a remark of blanks and signs", QStringLiteral("*ID , Y , X , H\r\nP1 , 564702.598 , 4391819.315 ,   , +5cm east "), 1,
         {"P1", "4391819.315", "564702.598", "", "+5cm east"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTextReading reading = ParseGridText(c.text, false, false, QStringLiteral(","));
        ASSERT_GE(GridRowCount, c.row);
        const size_t i = size_t(c.row);
        EXPECT_EQ((QStringList{GridIds[i], GridXTexts[i], GridYTexts[i], GridHTexts[i], GridRemarks[i]}), c.cells);
        EXPECT_EQ(reading.misfits.size(), c.named ? 1 : 0);
    }
    // Neither slip reads where the cell editor would keep it as typed.
    EXPECT_FALSE(ReadGridHeight(u"o.538").reads());
    EXPECT_FALSE(ReadGridHeight(u"╋23.441").reads());
}
