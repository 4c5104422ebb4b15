// The coordinate text format: writer and lenient reader.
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

    ParseGridText(QStringLiteral("P1,20542697.738,4429727.124\n1001,20542697.738,4429727.124"), false, false,
                  QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(1, "P1", "4429727.124", "20542697.738", "", "");
    ExpectRow(2, "D002", "20542697.738", "1001", "4429727.124", "");
    EXPECT_EQ(GridIdFlag, 0);
}

TEST(CoordText, NumericIdsUnderAnIdHeaderMoveToTheCoordinates)
{
    ParseGridText(QStringLiteral("*ID,X,Y,H,LX=0\r\n3951234.5,20512345.6,4451234.7\r\n3951235.5,20512346.6,4451235.7\r\n"),
                  false, false, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(1, "D001", "3951234.5", "20512345.6", "4451234.7", "");
    ExpectRow(2, "D002", "3951235.5", "20512346.6", "4451235.7", "");
    EXPECT_EQ(GridIdFlag, 1);
    EXPECT_EQ(GridDataForm[1], 1);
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
    ExpectRow(2, "P2", "1", "2", "", "note,more");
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
    ParseGridText(QStringLiteral("*X,Y\r\nP2,4391819.316,564702.598\r\nO1,4391819.316,564702.598\r\n"), false,
                  false, QStringLiteral(","));
    ExpectRow(2, "O1", "4391819.316", "564702.598", "", "");
    ParseGridText(QStringLiteral("*X,Y\r\nP2,4391819.316,564702.598\r\nO391819.316,564702.598\r\n"), false,
                  false, QStringLiteral(","));
    ExpectRow(2, "D002", "O391819.316", "564702.598", "", "");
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
    ASSERT_EQ(GridRowCount, 1);
    ExpectRow(1, "D001", "", "", "", "");

    ParseGridText(QStringLiteral("\r\n\r\n1,2\r\n"), false, false, QStringLiteral(","));
    ASSERT_EQ(GridRowCount, 2);
    ExpectRow(1, "D001", "", "", "", "");
    ExpectRow(2, "D002", "2", "1", "", "");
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

TEST(CoordText, MalformedLinesKeepEveryRow)
{
    ParseGridText(QStringLiteral("*\r\n,,,,,,,,\r\n;;;\r\n\t\r\nabc\r\n-\r\n,1\r\n"), false, false,
                  QStringLiteral(","));
    EXPECT_EQ(GridRowCount, 5);
    ExpectRow(1, "D001", "", "", "", "");
    ExpectRow(2, ";;;", "", "", "", "");
    ExpectRow(3, "abc", "", "", "", "");
    ExpectRow(4, "D004", "", "-", "", "");
    ExpectRow(5, "D005", "", "1", "", "");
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
