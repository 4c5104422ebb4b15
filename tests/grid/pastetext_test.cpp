// A pasted block cut into lines and fields, and each line's cells checked for
// their kind.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "grid/text/pastetext.h"

using namespace qy;

TEST(PastedText, OnlyLinesUpToTheLastOneHoldingDataCount)
{
    QString t;
    for (int i = 1; i <= 999; ++i)
        t += QStringLiteral("P%1\t%1\t%1\r\n").arg(i);
    // An empty row below a spreadsheet's selection, copied with its TABs.
    EXPECT_EQ(ReadPastedText(t + QStringLiteral("\r\n")).given, 999);
    EXPECT_EQ(ReadPastedText(t + QStringLiteral("\t\t\r\n\r\n")).given, 999);
    const PastedBlock more = ReadPastedText(t + QStringLiteral("P1000\t1\t1\r\n\r\n"));
    EXPECT_EQ(more.given, 1000);
    EXPECT_EQ(more.lines.size(), 999u);
    // Empty lines between the data are rows of the block.
    EXPECT_EQ(ReadPastedText(QStringLiteral("A\t1\t2\r\n\r\nB\t3\t4\r\n\r\n")).given, 3);
    // A text without data pastes as one empty line.
    const PastedBlock empty = ReadPastedText(QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(empty.given, 1);
    EXPECT_EQ(empty.lines, (std::vector<QStringList>{QStringList{QString()}}));
}

TEST(PastedText, LinesWhoseFieldsRunTogetherAreFoundWhereTheyWouldBeCut)
{
    const PastedBlock block = ReadPastedText(QStringLiteral("P0\t4391819.316\t564702.598\r\n"
                                                            "P1 117°45′14.1234″ 39°39′20.0000″ 23.441\r\n"));
    EXPECT_FALSE(block.table == false);
    EXPECT_EQ(FirstRunTogetherLine(block, 5), 2);
    EXPECT_EQ(FirstRunTogetherLine(block, 1), 0) << "one column takes the line as one cell";
    EXPECT_EQ(FirstRunTogetherLine(ReadPastedText(QStringLiteral("A1、4391819.316、564702.598、23.441")), 5), 1);
    EXPECT_EQ(FirstRunTogetherLine(ReadPastedText(QStringLiteral("P 1\r\n备 注")), 5), 0);
    // A number with a blank inside cannot be told from two numbers: pasted
    // into one column it is one cell, kept as typed.
    EXPECT_EQ(FirstRunTogetherLine(ReadPastedText(QStringLiteral("656 256.123")), 5), 1);
    EXPECT_EQ(FirstRunTogetherLine(ReadPastedText(QStringLiteral("656 256.123")), 1), 0);
    EXPECT_EQ(ReadPastedText(QStringLiteral("Ｐ１ 39°39′20″ 117°45′\n")).typed, QStringList{QStringLiteral("Ｐ１ 39°39′20″ 117°45′")});
    EXPECT_EQ(RunTogetherPasteMessage(2, QStringLiteral("P1 1 2")),
              QStringLiteral("粘贴的数据第 2 行“P1 1 2”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
                             "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。"));
}

TEST(PastedText, AListWithoutIdsIsToldByItsFirstFields)
{
    EXPECT_TRUE(PastedListWithoutIds(ReadPastedText(QStringLiteral("4391819.316,564702.598,23.441\r\n"
                                                                   "O391819.316,564702.598,23.441\r\n\r\n"))));
    EXPECT_FALSE(PastedListWithoutIds(ReadPastedText(QStringLiteral("P1,4391819.316,564702.598\r\n"
                                                                    "4391819.316,564702.598,23.441\r\n"))));
    EXPECT_FALSE(PastedListWithoutIds(ReadPastedText(QStringLiteral("1,2,3")))) << "a short first field is an ID";
}

TEST(PastedText, EachLinesCellsAreCheckedForTheirKind)
{
    const struct {
        const char* name;
        QStringList fields;
        int first, last;
        bool table;
        std::vector<QString> cells;
        int used;
        bool leftOut;
    } cases[] = {
        {"a decimal comma stays in the height", {"P1", "4391819.316", "564702.598", "23", "441"}, 0, 4, false,
         {"P1", "4391819.316", "564702.598", "23,441", ""}, 4, false},
        {"a doubled comma", {"P1", "4391819.316", "564702.598", "", "23.441"}, 0, 4, false,
         {"P1", "4391819.316", "564702.598", ",23.441", ""}, 4, false},
        {"a remark after the height, nothing dropped", {"P1", "1", "2", "12", "备 注", "x"}, 0, 4, false,
         {"P1", "1", "2", "12", "备注,x"}, 5, false},
        {"a word in the height's place stays there", {"P1", "1", "2", "备注", "x"}, 0, 4, false,
         {"P1", "1", "2", "备注", "x"}, 5, false},
        {"a spreadsheet's thousands in a TAB cell", {"P1", "4,391,819.316", "564702.598", "23,441"}, 0, 4, true,
         {"P1", "4391819.316", "564702.598", "23441", ""}, 4, false},
        {"TAB fields beyond the grid", {"1", "2", "3", "4", "5", "6", "7"}, 0, 4, true, {"1", "2", "3", "4", "5"}, 5,
         true},
        {"fields beyond a selection", {"1", "2", "3"}, 3, 4, true, {"1", "2"}, 2, true},
        {"blank fields beyond are nothing left out", {"1", "2", "", ""}, 1, 2, true, {"1", "2"}, 2, false},
        {"a list without IDs from the first coordinate", {"4391819.316", "564702.598", "O.538"}, 1, 4, false,
         {"4391819.316", "564702.598", "O.538", ""}, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PastedCells p = CellsOfPastedLine(c.fields, c.first, c.last, c.table);
        EXPECT_EQ(p.cells, c.cells);
        EXPECT_EQ(p.used, c.used);
        EXPECT_EQ(p.leftOut, c.leftOut);
    }
}
