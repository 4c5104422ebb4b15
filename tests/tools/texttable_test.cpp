#include <gtest/gtest.h>

#include "tools/columnarrays.h"
#include "tools/texttable.h"
#include "toolstest.h"

using namespace qy;
using qy::test::Rows;

namespace {

class TextTable : public test::ToolsTest {};

QStringList ColumnTexts(int column)
{
    QStringList texts;
    const std::size_t k = static_cast<std::size_t>(column - 1);
    for (int i = 1; i <= ColumnCounts[k]; ++i)
        texts << ColumnValues[k][static_cast<std::size_t>(i)].toText();
    return texts;
}

QString SplitAndBuild(const QString& text, const QString& separator, const QString& format, bool align = true)
{
    SplitTextTable(text, separator, format);
    return BuildColumnArrays(TiQvSeparator, format, align);
}

TEST_F(TextTable, AlignsColumnsByDisplayWidthAndRebuildsTheSameText)
{
    const QString out = SplitAndBuild(Rows("A, 2, 10.5|BB, 12, 3|"), QStringLiteral(","), QStringLiteral("123"));
    EXPECT_EQ(out, Rows("A   ,  2 , 10.5 |BB  , 12 ,    3 |"));
    EXPECT_EQ(SlotWidths[1], 2);
    EXPECT_EQ(SlotWidths[2], 2);
    EXPECT_EQ(SlotWidths[3], 4);
    EXPECT_EQ(ColumnTexts(1), QStringList({"2", "12"}));
    EXPECT_EQ(ColumnTexts(2), QStringList({"10.5", "3"}));
    EXPECT_EQ(ColumnCounts[2], 0);
    // Entry 0 stays empty; the arrays run to the row count.
    EXPECT_TRUE(ColumnValues[0][0].isEmpty());
    EXPECT_EQ(ColumnValues[0].size(), 3u);

    // Splitting and building the output again changes nothing.
    EXPECT_EQ(SplitAndBuild(out, QStringLiteral(","), QStringLiteral("123")), out);
    EXPECT_EQ(ColumnTexts(2), QStringList({"10.5", "3"}));
}

TEST_F(TextTable, RowsFieldsAndColumns)
{
    struct Row {
        const char* name;
        QString text, separator, format;
        bool align;
        QString output;
        int rows;
        QStringList column1, column2;
    };
    const Row rows[] = {
        {"empty text", QString(), ",", "123", true, QString(), 0, {}, {}},
        {"no final line end", "1,2\r\n3,4", ",", "23", true, Rows(" 1 , 2 | 3 , 4 |"), 2, {"1", "3"}, {"2", "4"}},
        {"final CR alone", "1,2\r3,4\r", ",", "23", false, Rows("1,2|3,4|"), 2, {"1", "3"}, {"2", "4"}},
        {"lone LF inside a field", "1\n5,2\r\n", ",", "23", false, Rows("15,2|"), 1, {"15"}, {"2"}},
        {"blank line adds nothing", "1,2\r\n\r\n3,4\r\n", ",", "23", true, Rows(" 1 , 2 |   ,   | 3 , 4 |"), 3,
         {"1", "3"}, {"2", "4"}},
        {"short rows and dropped fields", "1,2,9\r\n3\r\n", ",", "23", false, Rows("1,2|3,|"), 2, {"1", "3"}, {"2"}},
        {"two separators give an empty field", "1,,4\r\n", ",", "234", false, Rows("1,,4|"), 1, {"1"}, {}},
        {"full-width space splits at every blank", "1 2\r\n3  4\r\n", "\u3000", "23", true, Rows("1 2|3 |"), 2,
         {"1", "3"}, {"2"}},
        {"TAB by name", "1\t2\r\n", "tab", "23", false, Rows("1\t2|"), 1, {"1"}, {"2"}},
        {"empty separator is TAB", "1\t2\r\n", "", "23", false, Rows("1\t2|"), 1, {"1"}, {"2"}},
        {"format digit 0 drops a field", "x,5,6\r\n", ",", "02", true, Rows(", 5 |"), 1, {"5"}, {}},
        {"later field overwrites a repeated slot", "1,2\r\n", ",", "22", false, Rows("2,2|"), 1, {"2"}, {}},
        {"text evaluates to its leading number", "12abc,x\r\n", ",", "23", false, Rows("12,0|"), 1, {"12"}, {"0"}},
        {"field starting with TAB is absent", "\t7,1\r\n", ",", "23", false, Rows("\t7,1|"), 1, {}, {"1"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(SplitAndBuild(r.text, r.separator, r.format, r.align), r.output);
        EXPECT_EQ(TiQvRowCount, r.rows);
        EXPECT_EQ(ColumnTexts(1), r.column1);
        EXPECT_EQ(ColumnTexts(2), r.column2);
    }
}

TEST_F(TextTable, AllNineSlotsTheLastOnesIncluded)
{
    // Slots 8 and 9 keep their text; slot 7 is evaluated but feeds no column;
    // slot 6 feeds the fifth column.
    const QString out = SplitAndBuild(QStringLiteral("A,2,3,4,5,6x,7x,8x,9x\r\nB,,,,,16,17\r\n"), QStringLiteral(","),
                                      QStringLiteral("123456789"), false);
    EXPECT_EQ(out, QStringLiteral("A,2,3,4,5,6,7,8x,9x\r\nB,,,,,16,17,,\r\n"));
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(ColumnTexts(column), QStringList{QString::number(column + 1)}) << column;
    EXPECT_EQ(ColumnTexts(5), QStringList({"6", "16"}));
    EXPECT_EQ(SlotWidths[7], 2);
    EXPECT_EQ(SlotWidths[9], 2);
}

TEST_F(TextTable, ChineseIdentifiersCountTwoColumnsPerCharacter)
{
    const QString out = SplitAndBuild(Rows("甲组,1|B,22|"), QStringLiteral(","), QStringLiteral("12"));
    EXPECT_EQ(SlotWidths[1], 4);
    EXPECT_EQ(out, Rows("甲组  ,  1 |B     , 22 |"));
}

TEST_F(TextTable, SeparatorRule)
{
    EXPECT_EQ(TableSeparator(QString()), QStringLiteral("\t"));
    EXPECT_EQ(TableSeparator(QStringLiteral("TaB")), QStringLiteral("\t"));
    EXPECT_EQ(TableSeparator(QStringLiteral(",;")), QStringLiteral("\t"));
    EXPECT_EQ(TableSeparator(QStringLiteral("\u3000")), QStringLiteral(" "));
    EXPECT_EQ(TableSeparator(QStringLiteral("|")), QStringLiteral("|"));
}

} // namespace
