#include <gtest/gtest.h>

#include "tools/columnarrays.h"
#include "fieldtools/listbearings.h"
#include "fieldtools/pointlist.h"
#include "grid/text/linecut.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

const QString kDefaultList = QStringLiteral("A001,4395879.562,40400348.322,23.441\r\n"
                                            " Z02,4394582.954,40397385.291,19.838\r\n"
                                            " Z03,4394926.422,40397410.355,19.851\r\n");
const QString kDefaultTidied = QStringLiteral("A001 ,4395879.562 ,40400348.322 ,23.441 ,\r\n"
                                              " Z02 ,4394582.954 ,40397385.291 ,19.838 ,\r\n"
                                              " Z03 ,4394926.422 ,40397410.355 ,19.851 ,\r\n");

// Column c (1..5) of rows 1..PointListRowCount as texts; "_" for an empty entry.
QString Column(int c)
{
    QStringList out;
    for (int i = 1; i <= PointListRowCount; ++i) {
        const CalcValue& v = ColumnValues[size_t(c - 1)][size_t(i)];
        out << (v.isEmpty() ? QStringLiteral("_") : ColumnEntryText(v));
    }
    return out.join(u'|');
}

std::array<int, 5> Counts() { return ColumnCounts; }

} // namespace

TEST(TidyPointList, SplitsAndAlignsTheList)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    struct Case {
        const char* name;
        QString text;
        int hasIds;
        QString tidied;
        std::array<int, 5> counts;
        QString column1, column2;
        int messages;
    };
    const Case cases[] = {
        {"the window's list", kDefaultList, 1, kDefaultTidied, {3, 3, 3, 3, 0}, "A001|Z02|Z03",
         "4395879.562|4394582.954|4394926.422", 0},
        {"re-tidying changes nothing", kDefaultTidied, 1, kDefaultTidied, {3, 3, 3, 3, 0}, "A001|Z02|Z03",
         "4395879.562|4394582.954|4394926.422", 0},
        // Number fields are read as typed: full-width forms are the reader's,
        // "—1" (an em dash) is no number and stays as typed.
        // IDs are kept as typed; the columns line up in display columns ("、"
        // and "—" take two).
        {"full-width separators, point and signs", QStringLiteral("A1，100．5；－20／＋3\r\nB2、x，1。5，2，—1\r\n"), 1,
         QStringLiteral("   A1 ,100.5 ,-20 ,  3 ,\r\nB2、x ,1.5   ,2   ,—1 ,\r\n"), {2, 2, 2, 2, 0}, "A1|B2、x",
         "100.5|1.5", 0},
        {"last line without a line end", QStringLiteral("P,1,2,3"), 1, QStringLiteral("P ,1 ,2 ,3 ,\r\n"),
         {1, 1, 1, 1, 0}, "P", "1", 0},
        {"every digit typed is kept", QStringLiteral("P1,4391819.3165,500000,23.44159\r\n"), 1,
         QStringLiteral("P1 ,4391819.3165 ,500000 ,23.44159 ,\r\n"), {1, 1, 1, 1, 0}, "P1", "4391819.3165", 0},
        // A line that does not fit the list's columns stores nothing, and the
        // list stays as typed.
        {"only an ID and X", QStringLiteral("Q,7\r\nRR,8,9,10\r\n"), 1, QStringLiteral("Q,7\r\nRR,8,9,10\r\n"),
         {1, 1, 1, 1, 0}, "_|RR", "_|8", 0},
        {"a line with more fields than the list takes stays as typed", QStringLiteral("A,1,2,3,4,5,6\r\n"), 1,
         QStringLiteral("A,1,2,3,4,5,6\r\n"), {0, 0, 0, 0, 0}, "_", "_", 0},
        // Removing "１２" made 125 read as 5, and "高23" as 23: a number field
        // is read whole or kept as typed for the calculation to name. An ID
        // lost its Chinese characters, one message each naming nothing.
        {"nothing is removed from an ID or a number", QStringLiteral("A点,１２5,高23,4\r\n"), 1,
         QStringLiteral("A点 ,125 ,高23 ,4 ,\r\n"), {1, 1, 1, 1, 0}, "A点", "125", 0},
        {"IDs as typed stay apart", QStringLiteral("测站1,1,2,3\r\n甲27,1,2,3\r\nK1+200 左,1,2,3\r\nK1+200 右,1,2,3\r\n"), 1,
         QStringLiteral("    测站1 ,1 ,2 ,3 ,\r\n     甲27 ,1 ,2 ,3 ,\r\nK1+200 左 ,1 ,2 ,3 ,\r\nK1+200 右 ,1 ,2 ,3 ,\r\n"),
         {4, 4, 4, 4, 0}, "测站1|甲27|K1+200 左|K1+200 右", "1|1|1|1", 0},
        {"without IDs: row numbers in column 1", QStringLiteral("1,2,3\r\n\r\n4,5\r\n"), 0,
         QStringLiteral("1 ,1 ,2 ,3 ,\r\n  ,  ,  ,  ,\r\n3 ,4 ,5 ,  ,\r\n"), {0, 2, 2, 1, 0}, "1|_|3", "1|_|4", 0},
        {"without IDs: one number is no point", QStringLiteral("1,2,3\r\n4\r\n"), 0,
         QStringLiteral("1,2,3\r\n4\r\n"), {0, 1, 1, 1, 0}, "1|_", "1|_", 0},
        {"without IDs: a fourth field is one too many", QStringLiteral("1,2,3,4\r\n"), 0,
         QStringLiteral("1,2,3,4\r\n"), {0, 0, 0, 0, 0}, "_", "_", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->messages.clear();
        EXPECT_EQ(TidyPointList(c.text, c.hasIds), c.tidied);
        EXPECT_EQ(Counts(), c.counts);
        EXPECT_EQ(Column(1), c.column1);
        EXPECT_EQ(Column(2), c.column2);
        EXPECT_EQ(host->messages.size(), c.messages);
    }
    TidyPointList(kDefaultList, 1);
    EXPECT_TRUE(ColumnValues[1][1].isDecimal()) << "numbers are calculation numbers";
}

TEST(TidyPointList, TooShortTextsLeaveTheLastSplit)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    TidyPointList(kDefaultList, 1);
    for (const QString& t : {QString(), QStringLiteral("x"), QStringLiteral("点")}) {
        EXPECT_EQ(TidyPointList(t, 1), t);
        EXPECT_EQ(PointListRowCount, 3);
        EXPECT_EQ(Column(1), QStringLiteral("A001|Z02|Z03"));
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST(PointListTable, DistancesAndBearingsFromTheChosenOrigin)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    TidyPointList(kDefaultList, 1);
    const QString fromZero = QStringLiteral("A001 , 40638797.985 , 83.472469 , 40638797.985 , .000012\r\n"
                                            " Z02 , 40635712.098 , 83.472961 , 40635712.098 ,  .00001\r\n"
                                            " Z03 , 40635774.161 , 83.472789 , 40635774.161 ,  .00001\r\n");
    PointListTable t = BuildPointListTable(QStringLiteral("0"));
    EXPECT_EQ(t.text, fromZero);
    EXPECT_EQ(t.originId, QStringLiteral("0"));

    t = BuildPointListTable(QStringLiteral("Z02"));
    EXPECT_EQ(t.text, QStringLiteral("A001 , 3234.308 , 66.215777 , 3234.31 , .034978\r\n"
                                     " Z02 ,        0 ,         0 ,       0 ,       0\r\n"
                                     " Z03 ,  344.381 ,  4.102519 , 344.381 , .000779\r\n"));
    EXPECT_EQ(t.originId, QStringLiteral("Z02"));

    // An ID that is not in the list: the origin (0, 0, 0).
    t = BuildPointListTable(QStringLiteral("Z09"));
    EXPECT_EQ(t.text, fromZero);
    EXPECT_EQ(t.originId, QStringLiteral("0"));
    EXPECT_TRUE(host->messages.isEmpty());

    // A point without H is at height 0; empty lines are no points.
    TidyPointList(QStringLiteral("N,100,0\r\n\r\nE,0,100,0\r\n\r\n"), 1);
    EXPECT_EQ(BuildPointListTable(QStringLiteral("0")).text,
              QStringLiteral("N , 100 ,  0 , 100 , 0\r\nE , 100 , 90 , 100 , 0\r\n"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// A row with an ID and X but no Y was computed as if Y were 0; a line pasted
// from a spreadsheet (TABs between the cells) was one ID at (0, 0, 0).
TEST(PointListTable, ARowWithoutXOrYIsNamedAndTabbedRowsSplitAtTabs)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    TidyPointList(QStringLiteral("N,100\r\nE,0,100,0\r\n"), 1);
    EXPECT_EQ(BuildPointListTable(QStringLiteral("0")).text, QStringLiteral(" "));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n"
                                                  "第 1 行“N,100”只有 2 项，一行至少要有点号和两个坐标。"));
    host->messages.clear();
    TidyPointList(QStringLiteral("N,100,\r\nE,0,100,0\r\n"), 1);
    EXPECT_EQ(BuildPointListTable(QStringLiteral("0")).text, QStringLiteral(" "));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n第 1 行（N）的 Y 值没有输入数值。"));

    host->messages.clear();
    EXPECT_EQ(TidyPointList(QStringLiteral("N\t4000100\t0\t0\r\nE\t4000000\t100\t0\r\n"), 1),
              QStringLiteral("N ,4000100 ,0   ,0 ,\r\nE ,4000000 ,100 ,0 ,\r\n"));
    EXPECT_EQ(BuildPointListTable(QStringLiteral("N")).text,
              QStringLiteral("N ,       0 ,   0 ,       0 , 0\r\nE , 141.421 , 135 , 141.421 , 0\r\n"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// A comma inside a spreadsheet's cell was read as thousands ("6，906" gave a
// height of 6906), and one line copied with TABs among typed comma lines
// refused the list. Each line is cut by its own separators; a comma inside a
// cell is named, as every other list of points names it.
TEST(PointListTable, EachLineIsCutByItsOwnSeparatorsAndACommaInACellIsNamed)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    TidyPointList(QStringLiteral("N,4000100,0,0\r\nE\t4000000\t100\t0\r\n"), 1);
    EXPECT_TRUE(PointListUnread.empty());
    EXPECT_EQ(BuildPointListTable(QStringLiteral("N")).text,
              QStringLiteral("N ,       0 ,   0 ,       0 , 0\r\nE , 141.421 , 135 , 141.421 , 0\r\n"));
    const struct {
        QString list;
        QString refusal;
    } cases[] = {
        {QStringLiteral("N,4000100,0,0\r\nE\t4000000\t100\t6，906\r\n"),
         QStringLiteral("第 2 行（E）的 H 值“6，906”中间有逗号，不是一个数")},
        {QStringLiteral("N\t4000100\t0\t0\r\nE\t4000000\t211，845.753\t0\r\n"),
         QStringLiteral("第 2 行（E）的 Y 值“211，845.753”中间有逗号，不是一个数")},
        {QStringLiteral("N\t4000100\t0\t0\r\nE\t4,000,000\t100\t0\r\n"),
         QStringLiteral("第 2 行（E）的 X 值“4,000,000”中间有逗号，不是一个数")},
        // A height that is no height: a coordinate read in its place.
        {QStringLiteral("N,4000100,0,0\r\nE,4000000,100,4391819.316\r\n"),
         QStringLiteral("第 2 行（E）的 H 值“4391819.316”超出了高程的范围（-12000 至 9000 米）")},
    };
    for (const auto& c : cases) {
        host->messages.clear();
        TidyPointList(c.list, 1);
        EXPECT_EQ(BuildPointListTable(QStringLiteral("N")).text, QStringLiteral(" "));
        EXPECT_EQ(host->lastMessage(),
                  QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n") + c.refusal + QStringLiteral("。"))
            << qPrintable(c.list);
    }
}

// Form214 mapped characters before reading: "500000、12" read 500000.12 with H
// lost, "—500000" and "_500000" read -500000, "╋5" read 5. Every field is read
// as typed, and a line that cannot be cut into its fields stays as typed.
TEST(PointListTable, EveryFieldIsReadAsTypedAndEveryLineCutIntoItsFields)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    const QString kError = QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n");
    const struct {
        const char* line;
        const char* named;
        bool keptAsTyped; // the whole text comes back as it was given
    } cases[] = {
        {"A,4391780.085,500000、12", "第 2 行（A）的 Y 值“500000、12”不是一个数", false},
        {"A,4391780.085,—500000,12", "第 2 行（A）的 Y 值“—500000”不是一个数", false},
        {"A,4391780.085,_500000,12", "第 2 行（A）的 Y 值“_500000”不是一个数", false},
        {"A,4391780.085,500000,╋5", "第 2 行（A）的 H 值“╋5”不是一个数", false},
        {"A,4391780.085,500000,O.538", "第 2 行（A）的 H 值“O.538”不是一个数", false},
        {"A,4391780.085,500000,？23.441", "第 2 行（A）的 H 值“？23.441”不是一个数", false},
        {"A、4391780.085、500000、12", "第 2 行“A、4391780.085、500000、12”中没有分隔符“,”，各项分不开", true},
        {"A 4391780.085 500000 12", "第 2 行“A 4391780.085 500000 12”中没有分隔符“,”，各项分不开", true},
        {"A,4391780.085,500000,23,441", "第 2 行（A）“A,4391780.085,500000,23,441”分成了 5 项，一行只能有点号、X、Y 和 H",
         true},
        {"A,4391780.085,500000,,23.441",
         "第 2 行（A）“A,4391780.085,500000,,23.441”分成了 5 项，一行只能有点号、X、Y 和 H", true},
        {"A,4391780.085,,500000,23.441",
         "第 2 行（A）“A,4391780.085,,500000,23.441”分成了 5 项，一行只能有点号、X、Y 和 H", true},
        // A line without its ID was computed with X as the ID, Y as X and H as Y.
        {"4391780.085,500000.12,12",
         "第 2 行“4391780.085,500000.12,12”的第一项“4391780.085”像是一个数，其他行这里是点号：像是少了点号", true},
        {"A 4391780.085,500000,12", "第 2 行“A 4391780.085,500000,12”的点号“A 4391780.085”中有空格：点号和坐标之间少了分隔符",
         true},
        {"A,4391780.085,500000,12,5", "第 2 行（A）“A,4391780.085,500000,12,5”分成了 5 项，一行只能有点号、X、Y 和 H",
         true},
        {"A,4391780.085,500000,12,5,", "第 2 行（A）“A,4391780.085,500000,12,5,”分成了 5 项，一行只能有点号、X、Y 和 H",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        host->messages.clear();
        const QString text = QStringLiteral("B,4391780.085,500000,0\r\n") + QString::fromUtf8(c.line)
                             + QStringLiteral("\r\nC,4391790.085,500010,0\r\n");
        const QString tidied = TidyPointList(text, 1);
        EXPECT_EQ(tidied == text, c.keptAsTyped) << tidied.toStdString();
        EXPECT_TRUE(host->messages.isEmpty()) << "nothing removed, nothing said";
        EXPECT_EQ(BuildPointListTable(QStringLiteral("0")).text, QStringLiteral(" "));
        EXPECT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), kError + QString::fromUtf8(c.named) + QStringLiteral("。"));
    }
    // Slashes and semicolons separate as commas do.
    for (const QString& list : {QStringLiteral("A/0/0/0\r\nB/100/0/0\r\n"), QStringLiteral("A／0／0／0\r\nB；100；0；0\r\n")}) {
        host->messages.clear();
        TidyPointList(list, 1);
        EXPECT_EQ(BuildPointListTable(QStringLiteral("A")).text.remove(u' '), QStringLiteral("A,0,0,0,0\r\nB,100,0,100,0\r\n"))
            << qPrintable(list);
        EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    }
    // A trailing comma, as the tidy writes its rows, is no field.
    host->messages.clear();
    TidyPointList(QStringLiteral("A,0,0,0,\r\nB,100,0,0, \r\n"), 1);
    EXPECT_EQ(BuildPointListTable(QStringLiteral("A")).text.remove(u' '), QStringLiteral("A,0,0,0,0\r\nB,100,0,100,0\r\n"));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A list kept as typed because a line does not fit removes no character of
// an ID and says nothing of it; once the line fits, the ID is kept as typed too.
TEST(TidyPointList, AListKeptAsTypedSaysNothingOfItsIds)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    const QString kept = QStringLiteral("甲A,4391780.085,500000,0\r\nB,4391790.085,500010,23,441\r\n");
    EXPECT_EQ(TidyPointList(kept, 1), kept);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    ASSERT_EQ(PointListUnread.size(), 1u);
    EXPECT_EQ(PointListUnread[0].row, 2);

    TidyPointList(QStringLiteral("甲A,4391780.085,500000,0\r\nB,4391790.085,500010,23.441\r\n"), 1);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(Column(1), QStringLiteral("甲A|B"));
}

TEST(PointListTable, NoListIsAnError)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    TidyPointList(QStringLiteral("\r\n  \r\n"), 1); // blank lines: no points
    EXPECT_EQ(PointListRowCount, 0);
    const PointListTable t = BuildPointListTable(QStringLiteral("0"));
    EXPECT_EQ(t.text, QStringLiteral(" "));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。"));
}

// The list as TidyPointList writes it is read back as it was written: a cell
// its reader would cut (an ID holding a separator, a colon or a quote) is
// quoted as the grid's text quotes it, and tidying a tidied list changes
// nothing.
TEST(TidyPointList, ATidiedListTidiesToItself)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    const QString ids[] = {QStringLiteral("K1/2"), QStringLiteral("A,B"), QStringLiteral("P;1"), QStringLiteral("\"Q\""),
                           QStringLiteral("测站1"), QStringLiteral("K1+200 左"), QStringLiteral("T：5"), QStringLiteral("*K2")};
    for (const QString& id : ids) {
        for (const QString& sep : {QStringLiteral("\t"), QStringLiteral(",")}) {
            // The row as a spreadsheet copies it, or as the list's writer writes a cell.
            const QString row = (sep == u"," ? QuotedField(id, u',', true, u"，;；／/") : QuotedField(id, u'\t', true)) + sep
                + QStringLiteral("4391780.085") + sep + QStringLiteral("500000") + sep + QStringLiteral("1.5");
            const QString text = QStringLiteral("B,4391000,500100,0\r\n") + row + QStringLiteral("\r\n");
            SCOPED_TRACE(text.toStdString());
            const QString once = TidyPointList(text, 1);
            ASSERT_TRUE(PointListUnread.empty()) << qPrintable(PointListUnread.front().words);
            EXPECT_EQ(ColumnEntryText(ColumnValues[0][2]), id);
            EXPECT_EQ(TidyPointList(once, 1), once);
            EXPECT_EQ(ColumnEntryText(ColumnValues[0][2]), id);
            EXPECT_EQ(ColumnEntryText(ColumnValues[1][2]), QStringLiteral("4391780.085"));
        }
    }
}
