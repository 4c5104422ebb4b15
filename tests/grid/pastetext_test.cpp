// A pasted block: where it goes and what each cell takes.
#include <gtest/gtest.h>

#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

#include "grid/text/pastetext.h"

using namespace qy;

namespace {

using Cells = std::vector<std::vector<QString>>;

PasteTarget At(int row, int col, bool xFirst = true)
{
    PasteTarget t;
    t.row = row;
    t.col = t.lastCol = col;
    t.single = true;
    t.xFirst = xFirst;
    return t;
}

// A paste planned as the grid plans it: the decision, its open question
// asked, the plan.
PastePlan PlanAsking(const QString& text, const PasteTarget& target)
{
    PointListDecision decision = DecidePaste(text, target);
    if (PasteReadsByMap(decision, target))
        AskThreeNumbers(decision);
    return PlanPaste(std::move(decision), target);
}

PasteTarget Selected(int row, int col, int lastCol, bool xFirst = true)
{
    PasteTarget t = At(row, col, xFirst);
    t.lastCol = lastCol;
    t.single = false;
    return t;
}

// A block pasted into `target`: the column it goes from, the cells of its
// rows, and the lines whose fields go beyond the target's columns.
struct Placed {
    const char* name;
    QString text;
    PasteTarget target;
    int firstCol;
    Cells rows;
    int leftOut = 0;
};

void ExpectPlaced(const std::vector<Placed>& cases)
{
    for (const Placed& c : cases) {
        SCOPED_TRACE(c.name);
        const PastePlan plan = PlanPaste(c.text, c.target);
        EXPECT_EQ(plan.refusal, QString());
        EXPECT_EQ(plan.firstCol, c.firstCol);
        EXPECT_EQ(plan.rows, c.rows);
        EXPECT_EQ(plan.leftOut, c.leftOut);
    }
}

} // namespace

TEST(PastedText, EachKindOfBlockGoesWhereItWasPut)
{
    ExpectPlaced({
        {"a spreadsheet's copy from the selected cell", "a\tb\tc\td\te\tf\tg", At(4, 2), 2, {{"a", "b", "c"}}, 1},
        {"as wide as a larger selection", "1\t2\t3\r\n4\t5\t6", Selected(5, 3, 4), 3, {{"1", "2"}, {"4", "5"}}, 2},
        {"a TAB cell with a comma is kept as typed", "P1\t4391819.316\t564702.598\t19,838", At(1, 0), 0,
         {{"P1", "4391819.316", "564702.598", "19,838"}}},
        {"IDs and remarks as every road writes them", "P 1\t656 256.123\t4,400,010.5\t1,000\t 备 注 ", At(1, 0), 0,
         {{"P 1", "656 256.123", "4,400,010.5", "1,000", "备 注"}}},
        {"a grid's own copy, its order", " Id \tY (西安80)\tX (西安80)\t　　H（M）\t　LX=0\rP1\t1\t2\t\t", At(1, 0, false), 0,
         {{"P1", "1", "2", "", ""}}},
        {"a grid's own copy into the other order", " Id \tY (西安80)\tX (西安80)\t　　H（M）\t　LX=0\rP1\t1\t2\t\t",
         At(1, 0, true), 0, {{"P1", "2", "1", "", ""}}},
        {"the text view's copy with its header", "*ID\tY (北京54)\tX (北京54)\tH\tLX=0\r\nP1\t1\t2\t3", At(1, 0, true), 0,
         {{"P1", "2", "1", "3"}}},
        {"a header of two columns pasted into the ID column puts X and Y in their columns",
         "X (北京54)\tY (北京54)\r1\t2", At(1, 0, false), 1, {{"2", "1"}}},
        {"one value fills one cell", "5,538", At(3, 3), 3, {{"5,538"}}},
        {"values, one a line", "4391819.316\r\n4391820.5\r\n\r\n", At(2, 1), 1, {{"4391819.316"}, {"4391820.5"}}},
        {"a list into the ID column by its map", "P1,4391819.316,564702.598,23,441", At(1, 0), 0,
         {{"P1", "4391819.316", "564702.598", "23,441"}}},
        {"a list without IDs from the first coordinate", "4391819.316,564702.598,23.441\r\n4391820.3,564703.5,o.538\r\n,,,\r\n",
         At(1, 0), 1, {{"4391819.316", "564702.598", "23.441"}, {"4391820.3", "564703.5", "o.538"}}},
        {"the text view's own lines into a grid of the other order",
         "*ID , Y , X , H , LX=0\r\nP1 , 564702.598 , 4391819.315 , 23.441 , 2m", At(1, 0, true), 0,
         {{"P1", "4391819.315", "564702.598", "23.441", "2m"}}},
        {"a list in order from another cell", "1,2,3", At(4, 2), 2, {{"1", "2", "3"}}},
    });
}

// A comma line ",,," below the points was counted as a row: the empty row
// was written over the grid row below the points.
TEST(PastedText, OnlyLinesUpToTheLastOneHoldingDataCount)
{
    QString t;
    for (int i = 1; i <= 999; ++i)
        t += QStringLiteral("P%1\t%1\t%1\r\n").arg(i);
    // An empty row below a spreadsheet's selection, copied with its TABs.
    EXPECT_EQ(PlanPaste(t + QStringLiteral("\r\n"), At(1, 0)).given, 999);
    EXPECT_EQ(PlanPaste(t + QStringLiteral("\t\t\r\n\r\n"), At(1, 0)).given, 999);
    const PastePlan more = PlanPaste(t + QStringLiteral("P1000\t1\t1\r\n\r\n"), At(1, 0));
    EXPECT_EQ(more.given, 1000);
    EXPECT_EQ(more.rows.size(), 999u);
    // Empty lines between the data are rows of the block.
    EXPECT_EQ(PlanPaste(QStringLiteral("A\t1\t2\r\n\r\nB\t3\t4\r\n\r\n"), At(1, 0)).given, 3);
    for (const QString& list : {QStringLiteral("P1,4391819.316,564702.598\r\nP2,4391820.316,564703.598\r\n,,,\r\n"),
                                QStringLiteral("P1,4391819.316,564702.598\r\nP2,4391820.316,564703.598\r\n，，，\r\n \r\n")}) {
        const PastePlan plan = PlanPaste(list, At(1, 0));
        EXPECT_EQ(plan.given, 2) << qPrintable(list);
        EXPECT_EQ(plan.rows.size(), 2u) << qPrintable(list);
    }
    // A text without data still pastes as one empty cell.
    const PastePlan empty = PlanPaste(QStringLiteral("\r\n\r\n"), At(1, 0));
    EXPECT_EQ(empty.rows, (Cells{{QString()}}));
}

// A block with a line that cannot be told apart, or that does not fit the
// list's map, is not pasted: the line is named by its number in the text.
TEST(PastedText, ALineThatDoesNotFitIsNamedAndNothingPasted)
{
    const struct {
        const char* name;
        QString text;
        PasteTarget target;
        QString refusal;
    } cases[] = {
        {"blanks for separators in a spreadsheet's copy",
         "P0\t4391819.316\t564702.598\r\nP1 117°45′14.1234″ 39°39′20.0000″ 23.441\r\n", At(1, 0),
         "粘贴的数据第 2 行“P1 117°45′14.1234″ 39°39′20.0000″ 23.441”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
         "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。"},
        {"after a header row the faulty line itself",
         "X (北京54)\tY (北京54)\r\n1\t2\r\nP1 4391819.316 564702.598\r\n", At(1, 1),
         "粘贴的数据第 3 行“P1 4391819.316 564702.598”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
         "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。"},
        {"a line of a list without separators", "P1,4391819.316,564702.598\r\nP2、4391819.316、564702.598\r\n", At(1, 0),
         "粘贴的数据第 2 行“P2、4391819.316、564702.598”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
         "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。"},
        {"a line that lost its ID", "P1,1,2,3\r\n564702.598,4391819.315,23.441\r\nP3,1,2,3", At(1, 0),
         "粘贴的数据第 2 行“564702.598,4391819.315,23.441”的第一项“564702.598”像是一个数，其他行这里是点号：像是少了点号。\r\n\r\n"
         "各列依次为：点号、X、Y、高程（多数行的第一项是点号）。\r\n\r\n"
         "本次没有粘贴任何数据：请修改这一行后再粘贴。"},
        {"numbers running together into the ID column", "P1 4391819.316 564702.598", At(2, 0),
         "粘贴的数据第 1 行“P1 4391819.316 564702.598”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
         "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。"},
        {"a blank for the TAB after the ID", "G1\t4391800\t564700\t1\r\nP7 4391819.316\t564702.598\t23.441\r\n",
         At(1, 0),
         "粘贴的数据第 2 行“P7 4391819.316\t564702.598\t23.441”的点号“P7 4391819.316”中有空格：点号和坐标之间少了分隔符。"
         "\r\n\r\n本次没有粘贴任何数据：请修改这一行后再粘贴。"},
        {"a comma for the TAB after the ID", "G1\t4391800\t564700\t1\r\nG5-7,2823434.057\t728981.812\t6268.703\r\n",
         At(1, 0),
         "粘贴的数据第 2 行“G5-7,2823434.057\t728981.812\t6268.703”的点号“G5-7,2823434.057”中有逗号：点号和坐标之间少了分隔符。"
         "\r\n\r\n本次没有粘贴任何数据：请修改这一行后再粘贴。"},
        {"a TAB line that lost its ID", "G1\t4391800\t564700\t1\r\n4391819.316\t564702.598\t23.441\r\n", At(1, 0),
         "粘贴的数据第 2 行“4391819.316\t564702.598\t23.441”的第一项“4391819.316”像是一个数，其他行这里是点号：像是少了点号。"
         "\r\n\r\n各列依次为：点号、X、Y、高程（多数行的第一项是点号）。"
         "\r\n\r\n本次没有粘贴任何数据：请修改这一行后再粘贴。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PastePlan plan = PlanPaste(c.text, c.target);
        EXPECT_EQ(plan.refusal, c.refusal);
    }
    // One column takes such a line as one value, kept as typed.
    EXPECT_EQ(PlanPaste(QStringLiteral("656 256.123"), At(1, 1)).rows, (Cells{{"656 256.123"}}));
    EXPECT_EQ(PlanPaste(QStringLiteral("P1 4391819.316 564702.598"), At(1, 4)).refusal, QString());
}

// A paste beside the ID column goes in order from the selected cell: a header
// line is no row (its X/Y order put into the grid's), lines of commas only
// below the block are no rows, and what goes beyond the selection is said by
// the line in the pasted text where it first happens.
TEST(PastedText, ABlockBesideTheIdColumnKeepsToItsRows)
{
    const struct {
        const char* name;
        QString text;
        PasteTarget target;
        Cells rows;
        int leftOut = 0, firstLeftOut = 0;
    } cases[] = {
        {"a comma header is no row", "*点号 , X , Y , 高程\r\n1 , 2\r\n3 , 4", At(1, 1), {{"1", "2"}, {"3", "4"}}},
        {"commas only below the list", "1,2,3\r\n4,5,6\r\n，，，\r\n", At(1, 1), {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"beyond the selection, after a header row", "X (北京54)\tY (北京54)\r\n1\t2\r\n3\t4\t5",
         Selected(1, 1, 2), {{"1", "2"}, {"3", "4"}}, 1, 3},
        {"empty cells at the end are nothing left out", "1\t2\t\r\n3\t4\t\t", Selected(1, 1, 2),
         {{"1", "2"}, {"3", "4"}}},
        {"one row's X and Y selected", "1\t2\t3", Selected(1, 1, 2), {{"1", "2"}}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PastePlan plan = PlanPaste(c.text, c.target);
        EXPECT_EQ(plan.refusal, QString());
        EXPECT_EQ(plan.firstCol, 1);
        EXPECT_EQ(plan.rows, c.rows);
        EXPECT_EQ(plan.leftOut, c.leftOut);
        EXPECT_EQ(plan.firstLeftOut, c.firstLeftOut);
    }
}

// The same lines pasted into the ID cell as a list or as a spreadsheet's copy
// read by one map: numbered points without heights as the user answers, the
// answer asked once.
TEST(PastedText, AListAndItsTabCopyReadAlikeIntoTheIdColumn)
{
    test::ScopedFakeHost host;
    for (const QString& text : {QStringLiteral("100001,564702.598,4391819.316\r\n100002,564703.598,4391820.316"),
                                QStringLiteral("100001\t564702.598\t4391819.316\r\n100002\t564703.598\t4391820.316")}) {
        SCOPED_TRACE(text.toStdString());
        host->messages.clear();
        host->answers.push_back(MessageAnswer::Yes);
        const PastePlan ids = PlanAsking(text, At(1, 0, false));
        EXPECT_EQ(host->messages.size(), 1);
        EXPECT_EQ(ids.firstCol, 0);
        EXPECT_EQ(ids.rows, (Cells{{"100001", "564702.598", "4391819.316"}, {"100002", "564703.598", "4391820.316"}}));
        host->messages.clear();
        const PastePlan coordinates = PlanAsking(text, At(1, 0, false));
        EXPECT_EQ(host->messages.size(), 1);
        EXPECT_EQ(coordinates.firstCol, 1);
        EXPECT_EQ(coordinates.rows,
                  (Cells{{"100001", "564702.598", "4391819.316"}, {"100002", "564703.598", "4391820.316"}}));
        // Beside the ID column the fields go in order, and nothing is asked.
        host->messages.clear();
        EXPECT_EQ(PlanAsking(text, At(1, 1, false)).firstCol, 1);
        EXPECT_TRUE(host->messages.isEmpty());
    }
}

// The text view's copy cuts its lines with the one routine and joins their
// cells with TABs: a decimal comma stays in its height, and a line that does
// not fit stands whole in its first coordinate cell, as the view switch puts it.
TEST(PastedText, TheTextViewIsCopiedCellByCell)
{
    const QString text = QStringLiteral("*ID ,           Y ,           X ,      H , LX=0\r\n"
                                        "P1  ,  564702.598 , 4391819.316 , 23,441\r\n"
                                        "P2  ,  564703.598 , 4391820.316 ,        , 2m\r\n"
                                        "P3 564704.598 4391821.316\r\n");
    EXPECT_EQ(GridTextAsTable(text, text), QStringLiteral("*ID\tY\tX\tH\tLX=0\r\n"
                                                          "P1\t564702.598\t4391819.316\t23,441\r\n"
                                                          "P2\t564703.598\t4391820.316\t\t2m\r\n"
                                                          "\tP3 564704.598 4391821.316"));
    // A selection without the header line is cut by the header's map.
    EXPECT_EQ(GridTextAsTable(QStringLiteral("100001 , 564702.598 , 4391819.316"), text),
              QStringLiteral("100001\t564702.598\t4391819.316"));
    EXPECT_EQ(GridTextAsTable(QStringLiteral("1 , 2 , 3"), QStringLiteral("1 , 2 , 3")), QStringLiteral("1\t2\t3"));
}

// A text from outside pasted into the grid is read by the one decision of
// every road: each fault a paste met is a row.
TEST(PastedText, TheFaultsOfATextFromOutsideAreReadAsAFileReadsThem)
{
    QString doubleSpaced;
    Cells points600;
    for (int i = 1; i <= 600; ++i) {
        doubleSpaced += QStringLiteral("P%1,4391819.316,564702.598\r\n\r\n").arg(i);
        points600.push_back({QStringLiteral("P%1").arg(i), "4391819.316", "564702.598"});
    }
    ExpectPlaced({
        // A point whose ID begins with "*" after the first line is a point.
        {"*K2 in a spreadsheet's copy", "P1\t4391819.316\t564702.598\t1\r\n*K2\t4391820.316\t564703.598\t2\r\n"
                                        "P3\t4391821.316\t564704.598\t3",
         At(1, 0), 0,
         {{"P1", "4391819.316", "564702.598", "1"}, {"*K2", "4391820.316", "564703.598", "2"},
          {"P3", "4391821.316", "564704.598", "3"}}},
        {"*K4 on line 4 of five", "P1,1.5,2.5\r\nP2,1.5,2.5\r\nP3,1.5,2.5\r\n*K4,1.5,2.5\r\nP5,1.5,2.5", At(1, 0), 0,
         {{"P1", "1.5", "2.5"}, {"P2", "1.5", "2.5"}, {"P3", "1.5", "2.5"}, {"*K4", "1.5", "2.5"}, {"P5", "1.5", "2.5"}}},
        // Two coordinates into row 2's ID cell go into its coordinates.
        {"two coordinates into the ID cell", "564703.598,4391820.316", At(2, 0, false), 1,
         {{"564703.598", "4391820.316"}}},
        {"written with \" , \"", "564703.598 , 4391820.316", At(2, 0, false), 1, {{"564703.598", "4391820.316"}}},
        // X, Y and H into a selection of whole rows, ID to remark.
        {"X Y H into whole rows", "4391819.316,564702.598,23.441\r\n4391820.316,564703.598,24.441", Selected(1, 0, 4), 1,
         {{"4391819.316", "564702.598", "23.441"}, {"4391820.316", "564703.598", "24.441"}}},
        // A comma list with a blank line between its points: no empty rows.
        {"blank lines between points", "P1,4391819.316,564702.598\r\n\r\nP2,4391820.316,564703.598", At(1, 0), 0,
         {{"P1", "4391819.316", "564702.598"}, {"P2", "4391820.316", "564703.598"}}},
        {"600 double-spaced points", doubleSpaced, At(1, 0), 0, points600},
        // Full-width commas, each followed by a TAB: the commas separate.
        {"full-width commas before TABs", "P1，\t4391819.316，\t564702.598，\t23.4", At(1, 0), 0,
         {{"P1", "4391819.316", "564702.598", "23.4"}}},
        // The grid's TAB copy of the ID "P1," and the remark "，" comes back whole.
        {"the grid's copy of P1, and ，", "\"P1,\"\t4391800.000\t564700.000\t\t\"，\"", At(1, 0), 0,
         {{"P1,", "4391800.000", "564700.000", "", "，"}}},
        {"in order into four columns", "\"P1,\"\t4391800.000\t564700.000\t\"，\"", Selected(1, 0, 3), 0,
         {{"P1,", "4391800.000", "564700.000", "，"}}},
        // A spreadsheet's "CSV UTF-8" header decides the columns.
        {"a CSV UTF-8 header", "\uFEFFID,Y,X,H\r\n1,564702.598,4391819.316,23.441", At(1, 0), 0,
         {{"1", "4391819.316", "564702.598", "23.441"}}},
    });
}
