#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "tools/columnarrays.h"
#include "tools/statisticsrun.h"
#include "toolstest.h"

using namespace qy;
using qy::test::Rows;

namespace {

class Statistics : public test::ToolsTest {};

const char* kExample = "例1 , 2 , 3.468 , 4 , 51.987|例2 , 2 , 6.324 , 5 , 63.985|"
                       "例3 , 2 , 3.236 , 6 , 45.78|例4 , 2 , -.235 , 7 , 98.72|";

// Count, min, max, mean, sum, sample variance, s, v, population variance, sigma, delta.
using Expected = std::array<const char*, StatisticRowCount>;

void ExpectColumn(const ColumnStatisticTexts& actual, const Expected& expected)
{
    for (int row = 0; row < StatisticRowCount; ++row)
        EXPECT_EQ(actual[static_cast<std::size_t>(row)], QString::fromUtf8(expected[static_cast<std::size_t>(row)]))
            << "row " << row;
}

// The coefficient of a column with a zero mean has no value: words, never the
// core's pole value 1E+28.
const char* kNoValue = "无值（平均值为 0）";

const Expected kBlankColumn = {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "};

TEST_F(Statistics, ExampleTableWithOneLeadingTextColumn)
{
    const StatisticsRun run = RunStatistics(Rows(kExample), 1, QStringLiteral(","), 15);
    EXPECT_EQ(run.separator, QStringLiteral(","));
    EXPECT_EQ(run.text, Rows("例1  , 2 ,  3.468 , 4 , 51.987 ,  |"
                             "例2  , 2 ,  6.324 , 5 , 63.985 ,  |"
                             "例3  , 2 ,  3.236 , 6 ,  45.78 ,  |"
                             "例4  , 2 , -0.235 , 7 ,  98.72 ,  |"));
    ExpectColumn(run.columns[0], {"4", "2", "2", "2", "8", "0", "0", "0", "0", "0", "0"});
    ExpectColumn(run.columns[1], {"4", "-0.235", "6.324", "3.19825", "12.793", "7.210569583333333", "2.685250376283994",
                                  "0.839599898783395", "5.4079271875", "2.325495041383662", "0.727114841361264"});
    ExpectColumn(run.columns[2], {"4", "4", "7", "5.5", "22", "1.666666666666667", "1.290994448735806",
                                  "0.23472626340651", "1.25", "1.118033988749895", "0.203278907045435"});
    ExpectColumn(run.columns[3], {"4", "45.78", "98.72", "65.118", "260.472", "558.919832666666667",
                                  "23.64148541582501", "0.363056073832504", "419.1898745", "20.474126953303772",
                                  "0.314415782937187"});
    ExpectColumn(run.columns[4], kBlankColumn);

    // Running again over the rewritten text gives the same text and results.
    const StatisticsRun again = RunStatistics(run.text, 1, QStringLiteral(","), 15);
    EXPECT_EQ(again.text, run.text);
    EXPECT_EQ(again.columns, run.columns);
}

TEST_F(Statistics, SpecialColumns)
{
    struct Row {
        const char* name;
        const char* text;
        int leading;
        int column;
        Expected expected;
    };
    const Row rows[] = {
        {"zero mean: no coefficient", "-1|1|", 0, 1, {"2", "-1", "1", "0", "0", "2", "1.414213562373095", kNoValue, "1", "1", kNoValue}},
        {"single value", "7.5|", 0, 1, {"1", "7.5", "7.5", "7.5", "7.5", "0", "0", "0", "0", "0", "0"}},
        {"an identifier without text columns is no number of column 1", "例1 , 3|4 , 5|", 0, 1,
         {"1", "4", "4", "4", "4", "0", "0", "0", "0", "0", "0"}},
        {"rows of different lengths", "1,2|3|", 0, 2, {"1", "2", "2", "2", "2", "0", "0", "0", "0", "0", "0"}},
        {"three text columns", "a,b,c,10|d,e,f,20|", 3, 1,
         {"2", "10", "20", "15", "30", "50", "7.071067811865475", "0.471404520791032", "25", "5", "0.333333333333333"}},
        {"five number columns: the last one counts too", "1,2,3,4,5|6,7,8,9,10|", 0, 5,
         {"2", "5", "10", "7.5", "15", "12.5", "3.535533905932738", "0.471404520791032", "6.25", "2.5", "0.333333333333333"}},
        {"empty text", "", 1, 1, kBlankColumn},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const StatisticsRun run = RunStatistics(Rows(r.text), r.leading, QStringLiteral(","), 15);
        ExpectColumn(run.columns[static_cast<std::size_t>(r.column - 1)], r.expected);
    }
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST_F(Statistics, FullWidthSeparatorsAndChineseNumeralsAreNormalisedFirst)
{
    const StatisticsRun run = RunStatistics(Rows("第一组，1，2|第二组，3，4|"), 1, QStringLiteral(","), 15);
    EXPECT_EQ(run.text, Rows("第1组  , 1 , 2 ,  ,  ,  |第2组  , 3 , 4 ,  ,  ,  |"));
    EXPECT_EQ(ColumnCounts[0], 2);
    EXPECT_EQ(run.columns[1][StatSum], QStringLiteral("6"));
}

// What a pasted text means is what the run reads: a TAB separates columns, a
// cell that is no number (or a number beyond the range) stays out of its
// column and keeps its text, and rows shaped otherwise than the first are
// said; each message names how many and where the first one is.
TEST_F(Statistics, PastedTextIsReadAsMeant)
{
    struct Row {
        const char* name;
        const char* text;
        int leading;
        const char* rewritten;
        std::array<int, 2> counts; // N of columns 1 and 2
        const char* min2;          // the minimum of column 2
        const char* notice;
    };
    const Row rows[] = {
        {"a spreadsheet's TABs separate columns", "1\t2.5|2\t3.5|3\t4.5|", 0,
         " 1 , 2.5 ,  ,  ,  | 2 , 3.5 ,  ,  ,  | 3 , 4.5 ,  ,  ,  |", {3, 3}, "2.5", ""},
        {"a spreadsheet's cells with thousands separators", "1,000\t2|2,500\t3|", 0,
         " 1000 , 2 ,  ,  ,  | 2500 , 3 ,  ,  ,  |", {2, 2}, "2", ""},
        // A line with a TAB is split at its TABs only: the chosen separator in
        // it is part of a cell, which keeps the line's TABs when written back.
        {"TABs beside the chosen separator", "A\t1,2|B,3\t4|", 1,
         "A    \t 1,2 \t  \t  \t  \t  |B,3  \t   4 \t  \t  \t  \t  |", {1, 0}, " ",
         "有 1 个数据没有参加统计：|第 1 行第 2 项（第 1 列数字）：“1,2”中间有逗号，不是一个数。"},
        {"lines without a TAB under a pasted one", "A\t1,5\t2|B,3,4|", 1,
         "A  \t 1,5 \t 2 \t  \t  \t  |B  ,   3 , 4 ,  ,  ,  |",
         {1, 2}, "2",
         "有 1 个数据没有参加统计：|第 1 行第 2 项（第 1 列数字）：“1,5”中间有逗号，不是一个数。"},
        {"a letter is no number", "12.5，3|13.5，ab|14.5，4|", 0,
         " 12.5 ,  3 ,  ,  ,  | 13.5 , ab ,  ,  ,  | 14.5 ,  4 ,  ,  ,  |", {3, 2}, "3",
         "有 1 个数据没有参加统计：|第 2 行第 2 项（第 2 列数字）：“ab”不是一个数。"},
        {"beyond the range, never read as another number", "1,1e400|2,5|3,x|", 0,
         " 1 , 1e400 ,  ,  ,  | 2 ,     5 ,  ,  ,  | 3 ,     x ,  ,  ,  |", {3, 1}, "5",
         "有 2 个数据没有参加统计：|第 1 行第 2 项（第 2 列数字）：“1e400”超出了数值范围；|"
         "第 3 行第 2 项（第 2 列数字）：“x”不是一个数。"},
        {"two numbers in one cell are not joined", "P,1 2.5,7|", 1, "P  , 1 2.5 , 7 ,  ,  ,  |", {0, 1}, "7",
         "有 1 个数据没有参加统计：|第 1 行第 2 项（第 1 列数字）：“1 2.5”中间有空格，不是一个数。"},
        {"many cells left out: the count and the first three", "1,-,1.2.3|2,+,.|3,656 256.123,4|4,1e,5|", 0,
         " 1 ,           - , 1.2.3 ,  ,  | 2 ,           + ,     . ,  ,  | 3 , 656 256.123 ,     4 ,  ,  |"
         " 4 ,          1e ,     5 ,  ,  |",
         {4, 0}, " ",
         "有 6 个数据没有参加统计，前 3 个是：|第 1 行第 2 项（第 2 列数字）：“-”不是一个数；|"
         "第 1 行第 3 项（第 3 列数字）：“1.2.3”不是一个数；|第 2 行第 2 项（第 2 列数字）：“+”不是一个数。"},
        {"a column pasted under the examples", "例1 , 2 , 3.468 , 4 , 51.987|例2 , 2 , 6.324 , 5 , 63.985|1|2|3|", 1,
         "例1  , 2 , 3.468 , 4 , 51.987 ,  |例2  , 2 , 6.324 , 5 , 63.985 ,  |1    ,   ,       ,   ,        ,  |"
         "2    ,   ,       ,   ,        ,  |3    ,   ,       ,   ,        ,  |",
         {2, 2}, "3.468",
         "第 3、4、5 行与第 1 行的形式不同（数据项比第 1 行少，或前 1 列序号中是数字），已按“前 1 列为序号”读取：序号列中的数字不参加统计。"
         "|如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 1 列为序号”。"},
        {"a number in the label column under labels", "A,1,2|7,3,4|", 1, "A  , 1 , 2 ,  ,  ,  |7  , 3 , 4 ,  ,  ,  |",
         {2, 2}, "2",
         "第 2 行与第 1 行的形式不同（数据项比第 1 行少，或前 1 列序号中是数字），已按“前 1 列为序号”读取：序号列中的数字不参加统计。"
         "|如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 1 列为序号”。"},
        {"shorter rows without label columns", "1,2,3|4||5,6|", 0, " 1 , 2 , 3 ,  ,  | 4 ,   ,   ,  ,  |   ,   ,   ,  ,  | 5 , 6 ,   ,  ,  |",
         {3, 2}, "2", "第 2、4 行的数据项比第 1 行少，这些行缺少的列没有数据参加统计。"},
        {"serial numbers in every row are no other shape", "1,5,6|2,7,8|", 1, "1  , 5 , 6 ,  ,  ,  |2  , 7 , 8 ,  ,  ,  |",
         {2, 2}, "6", ""},
        {"the last row one field short, without a line end", "1,2,3|4,5", 0, " 1 , 2 , 3 ,  ,  | 4 , 5 ,   ,  ,  |",
         {2, 2}, "2", "第 2 行的数据项比第 1 行少，这些行缺少的列没有数据参加统计。"},
        // Fields beyond the format count, and are written back as typed.
        {"fields beyond the format count too", "1,2,3,4,5,6,7|1,2,3,4,5|", 0,
         " 1 , 2 , 3 , 4 , 5 ,6,7| 1 , 2 , 3 , 4 , 5 |", {2, 2}, "2",
         "第 2 行的数据项比第 1 行少，这些行缺少的列没有数据参加统计。"},
        // A decimal comma splits a number in two: the row gains a field, and
        // every number after it would move into the next column. The row is
        // named by its line, left out of the figures and kept as typed, so
        // that the next click reads the same (the rows were rewritten
        // "13 , 5 , 4" and computed shifted, named on the first click only).
        {"a decimal comma in a row under labels", "例1 , 2 , 3.468|例2 , 2 , 3,468|", 1,
         "例1  , 2 , 3.468 ,  ,  ,  |例2 , 2 , 3,468|", {1, 1}, "3.468",
         "第 2 行的数据项比第 1 行多（数中间写了分隔符，例如用逗号作小数点），这些行的数会错列，没有参加统计，保留原样。"},
        {"a decimal comma without labels", "12.5 , 4|13,5 , 4|14 , 6|", 0,
         " 12.5 , 4 ,  ,  ,  |13,5 , 4|   14 , 6 ,  ,  ,  |", {2, 2}, "4",
         "第 2 行的数据项比第 1 行多（数中间写了分隔符，例如用逗号作小数点），这些行的数会错列，没有参加统计，保留原样。"},
        // In the first row, it does not decide the block: the two good rows
        // below it were named instead.
        {"a decimal comma in the first row", "13,5 , 4|12.5 , 4|14 , 6|", 0,
         "13,5 , 4| 12.5 , 4 ,  ,  ,  |   14 , 6 ,  ,  ,  |", {2, 2}, "4",
         "第 1 行的数据项比第 2 行多（数中间写了分隔符，例如用逗号作小数点），这些行的数会错列，没有参加统计，保留原样。"},
        {"a decimal comma beyond the format's columns", "1,2,3,4,5|1,2,3,4,5,5|", 0,
         " 1 , 2 , 3 , 4 , 5 |1,2,3,4,5,5|", {1, 1}, "2",
         "第 2 行的数据项比第 1 行多（数中间写了分隔符，例如用逗号作小数点），这些行的数会错列，没有参加统计，保留原样。"},
        {"longer and shorter rows in one message", "A,1,2|B,3,4,5|C,6|", 1,
         "A  , 1 , 2 ,  ,  ,  |B,3,4,5|C  , 6 ,   ,  ,  ,  |", {2, 1}, "2",
         "第 2 行的数据项比第 1 行多（数中间写了分隔符，例如用逗号作小数点），这些行的数会错列，没有参加统计，保留原样。|"
         "第 3 行与第 1 行的形式不同（数据项比第 1 行少，或前 1 列序号中是数字），已按“前 1 列为序号”读取：序号列中的数字不参加统计。"
         "|如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 1 列为序号”。"},
        // Blank cells after a row's last value are no fields of it; a
        // spreadsheet's column may hold a value where the first row has none.
        {"a trailing TAB", "12\t4\t|13\t5|", 0, " 12 , 4 ,  ,  ,  | 13 , 5 ,  ,  ,  |", {2, 2}, "4", ""},
        {"a pasted row with a cell more than the first", "1\t2|3\t4\t5|", 0,
         " 1 , 2 ,   ,  ,  | 3 \t 4 \t 5 \t  \t  |", {2, 2}, "2", ""},
        {"an empty label in the first row is no text", " ,1,2|7,3,4|", 1, "   , 1 , 2 ,  ,  ,  |7  , 3 , 4 ,  ,  ,  |",
         {2, 2}, "2", ""},
        {"a thousands number in a pasted label column is a number", "A\t1\t2|1,000\t3\t4|", 1,
         "A      , 1 , 2 ,  ,  ,  |1,000  \t 3 \t 4 \t  \t  \t  |", {2, 2}, "2",
         "第 2 行与第 1 行的形式不同（数据项比第 1 行少，或前 1 列序号中是数字），已按“前 1 列为序号”读取：序号列中的数字不参加统计。"
         "|如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 1 列为序号”。"},
        // Cells read as typed: a full-width or small comma groups thousands
        // in a pasted cell; a decimal comma ("0,500": no first group starts
        // with 0), a Chinese numeral or a box-drawing cross is no number.
        {"full-width and small commas in a pasted cell's groups", "1，000\t2|1﹐000\t3|", 0,
         " 1000 , 2 ,  ,  ,  | 1000 , 3 ,  ,  ,  |", {2, 2}, "2", ""},
        {"a decimal comma in a pasted cell", "0,500\t2|", 0, " 0,500 \t 2 \t  \t  \t  |", {0, 1}, "2",
         "有 1 个数据没有参加统计：|第 1 行第 1 项（第 1 列数字）：“0,500”中间有逗号，不是一个数。"},
        {"no character is mapped before a number is read", "五,1|╋5,2|", 0, "  五 , 1 ,  ,  ,  | ╋5 , 2 ,  ,  ,  |",
         {0, 2}, "1",
         "有 2 个数据没有参加统计：|第 1 行第 1 项（第 1 列数字）：“五”不是一个数；|第 2 行第 1 项（第 1 列数字）：“╋5”不是一个数。"},
        // The rewrite writes each row as the split cut it: a pasted cell whose
        // full-width comma the split read as the separator keeps its row's
        // TABs (it was written back cut at its "，", and the next click
        // counted 3 and 4); fields beyond the format are written from where
        // the split found them ("6，7" were lost, looked for at a ",").
        {"a pasted cell with a full-width comma", "1,2|3，4\t|5,6|", 0,
         "    1 , 2 ,  ,  ,  | 3，4 \t   \t  \t  \t  |    5 , 6 ,  ,  ,  |", {2, 2}, "2",
         "有 1 个数据没有参加统计：|第 2 行第 1 项（第 1 列数字）：“3，4”中间有逗号，不是一个数。||"
         "第 2 行的数据项比第 1 行少，这些行缺少的列没有数据参加统计。"},
        {"fields beyond the format after full-width commas", "1，2，3，4，5，6，7|", 0, " 1 , 2 , 3 , 4 , 5 ,6，7|",
         {1, 1}, "2", ""},
        // A field in double quotes is the text it quotes, as in the grid: a
        // CSV export's numbers, quoted cells between TABs (each was left out
        // as no number), a quoted label holding the separator (written back
        // in quotes), a quoted number grouped in thousands as a spreadsheet
        // writes it, and quotes inside a label.
        {"a CSV export's quoted numbers", "\"2.35\",\"1.20\"|\"3.5\",\"4\"|", 0,
         " 2.35 , 1.2 ,  ,  ,  |  3.5 ,   4 ,  ,  ,  |", {2, 2}, "1.2", ""},
        {"quoted cells between TABs", "\"2.35\"\t\"1.20\"|\"3.5\"\t\"4\"|", 0,
         " 2.35 , 1.2 ,  ,  ,  |  3.5 ,   4 ,  ,  ,  |", {2, 2}, "1.2", ""},
        {"a quoted label holding the separator", "\"Smith, J\",1,2|\"Lee, K\",3,4|", 1,
         "\"Smith, J\"  , 1 , 2 ,  ,  ,  |\"Lee, K\"    , 3 , 4 ,  ,  ,  |", {2, 2}, "2", ""},
        {"quoted numbers in thousands", "\"1,234.5\",\"2\"|\"0,500\",\"3\"|", 0,
         "  1234.5 , 2 ,  ,  ,  | \"0,500\" , 3 ,  ,  ,  |", {1, 2}, "2",
         "有 1 个数据没有参加统计：|第 2 行第 1 项（第 1 列数字）：“0,500”中间有逗号，不是一个数。"},
        {"quotes inside labels", "\"12\"\" pipe\",7,1|\"\"\"Q\"\" 1\",8,2|", 1,
         "12\" pipe   , 7 , 1 ,  ,  ,  |\"\"\"Q\"\" 1\"  , 8 , 2 ,  ,  ,  |", {2, 2}, "1", ""},
        // Every leading text column is checked, not only the first.
        {"a number in the second label column", "A,B,1,2|C,7,3,4|", 2,
         "A  , B , 1 , 2 ,  ,  ,  |C  , 7 , 3 , 4 ,  ,  ,  |", {2, 2}, "2",
         "第 2 行与第 1 行的形式不同（数据项比第 1 行少，或前 2 列序号中是数字），已按“前 2 列为序号”读取：序号列中的数字不参加统计。"
         "|如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 2 列为序号”。"},
        {"a number in the third label column", "A,B,C,1|D,E,7,2|", 3,
         "A  , B , C , 1 ,  ,  ,  ,  |D  , E , 7 , 2 ,  ,  ,  ,  |", {2, 0}, " ",
         "第 2 行与第 1 行的形式不同（数据项比第 1 行少，或前 3 列序号中是数字），已按“前 3 列为序号”读取：序号列中的数字不参加统计。"
         "|如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 3 列为序号”。"},
        {"both kinds in one message", "A,1,2|B,x|", 1, "A  , 1 , 2 ,  ,  ,  |B  , x ,   ,  ,  ,  |", {1, 1}, "2",
         "有 1 个数据没有参加统计：|第 2 行第 2 项（第 1 列数字）：“x”不是一个数。||"
         "第 2 行与第 1 行的形式不同（数据项比第 1 行少，或前 1 列序号中是数字），已按“前 1 列为序号”读取：序号列中的数字不参加统计。"
         "|如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 1 列为序号”。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const StatisticsRun run = RunStatistics(Rows(r.text), r.leading, QStringLiteral(","), 15);
        EXPECT_EQ(run.text, Rows(r.rewritten));
        EXPECT_EQ(run.columns[0][StatCount], r.counts[0] ? QString::number(r.counts[0]) : QStringLiteral(" "));
        EXPECT_EQ(run.columns[1][StatCount], r.counts[1] ? QString::number(r.counts[1]) : QStringLiteral(" "));
        EXPECT_EQ(run.columns[1][StatMin], QString::fromUtf8(r.min2));
        EXPECT_EQ(run.notice, Rows(r.notice));
        EXPECT_TRUE(run.refusal.isEmpty());
        EXPECT_EQ(CalcErrorCount, 0);
        // The rewritten text reads as the text did: the next click gives the
        // same text, figures and notice.
        const StatisticsRun again = RunStatistics(run.text, r.leading, QStringLiteral(","), 15);
        EXPECT_EQ(again.text, run.text);
        EXPECT_EQ(again.columns, run.columns);
        EXPECT_EQ(again.notice, run.notice);
    }
}

// A spreadsheet's copy whose first row is its longest keeps that row: a
// pasted cell holds no separator, so the row is no decimal comma's split
// (it was left out as longer, and column 1 gave the mean 5 of 4 and 6). The
// row keeps its TABs when written back, so that the second click reads it
// alike (written with commas, it was left out then). The same rows typed
// with commas leave the first row out as longer.
TEST_F(Statistics, FirstRowLongerThanTheRest)
{
    struct Row {
        const char* text;
        const char* means; // columns 1 to 3
        const char* rewritten;
        const char* notice;
    };
    const Row rows[] = {
        {"1\t2\t3|4\t5|6\t7|", "3.666666666666667 4.666666666666667 3",
         " 1 \t 2 \t 3 \t  \t  | 4 , 5 ,   ,  ,  | 6 , 7 ,   ,  ,  |",
         "第 2、3 行的数据项比第 1 行少，这些行缺少的列没有数据参加统计。"},
        {"1,2,3|4,5|6,7|", "5 6  ", "1,2,3| 4 , 5 ,  ,  ,  | 6 , 7 ,  ,  ,  |",
         "第 1 行的数据项比第 2 行多（数中间写了分隔符，例如用逗号作小数点），这些行的数会错列，没有参加统计，保留原样。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const StatisticsRun run = RunStatistics(Rows(r.text), 0, QStringLiteral(","), 15);
        EXPECT_EQ(run.columns[0][StatMean] + u' ' + run.columns[1][StatMean] + u' ' + run.columns[2][StatMean],
                  QString::fromUtf8(r.means));
        EXPECT_EQ(run.text, Rows(r.rewritten));
        EXPECT_EQ(run.notice, Rows(r.notice));
        const StatisticsRun again = RunStatistics(run.text, 0, QStringLiteral(","), 15);
        EXPECT_EQ(again.text, run.text);
        EXPECT_EQ(again.columns, run.columns);
        EXPECT_EQ(again.notice, run.notice);
    }
}

// Rows of another shape are named by their line numbers, all of them up to
// eight, and beyond eight the first eight and how many.
TEST_F(Statistics, RowsOfAnotherShapeNamedUpToEight)
{
    const struct {
        int longer;
        const char* lines;
    } rows[] = {
        {7, "第 2、3、4、5、6、7、8 行"},
        {8, "第 2、3、4、5、6、7、8、9 行"},
        {9, "第 2、3、4、5、6、7、8、9 等 9 行"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.longer);
        QString text = QStringLiteral("1,2\r\n");
        for (int i = 0; i < r.longer; ++i)
            text += QStringLiteral("3,4,5\r\n");
        EXPECT_EQ(RunStatistics(text, 0, QStringLiteral(","), 15).notice,
                  QString::fromUtf8(r.lines)
                      + QStringLiteral("的数据项比第 1 行多（数中间写了分隔符，例如用逗号作小数点），"
                                       "这些行的数会错列，没有参加统计，保留原样。"));
    }
}

// The rewritten text reads as the text did, whatever its lines hold: random
// tables of numbers, labels and cells that are no number, with commas of both
// widths inside cells, TABs, quoted fields (holding the separator, a TAB or
// quotes), rows of other lengths and fields beyond the columns. The second
// click gives the same text, figures and notice as the first.
TEST_F(Statistics, RewrittenTextReadsAsTheTextDid)
{
    std::mt19937 random(20260716);
    const char* const cells[] = {"1.5", "-2", "1,000", "0,500", "3，4", "abc", "Smith, J", "\"2.35\"", "\"1,234.5\"",
                                 "\"a\tb\"", "\"12\"\" pipe\"", "\"\"\"Q\"\"\"", "12\"", "", " ", "五", "1e400", "-",
                                 "\"-7\"", "7-8"};
    const char* const separators[] = {",", "，", "\t", "\t", "-"};
    for (int round = 0; round < 2000; ++round) {
        const char* const chosen[] = {",", ",", "-", ";", "\""};
        const QString separator = QString::fromUtf8(chosen[random() % std::size(chosen)]);
        QString text;
        const int rows = 1 + int(random() % 6);
        // Most rows as long as the block's, some shorter or longer.
        const int blockFields = 1 + int(random() % 7);
        for (int r = 0; r < rows; ++r) {
            const int fields = std::max(1, blockFields + (random() % 4 == 0 ? int(random() % 5) - 2 : 0));
            for (int f = 0; f < fields; ++f) {
                if (f > 0)
                    text += random() % 3 == 0 ? QString::fromUtf8(separators[random() % 5]) : separator;
                text += QString::fromUtf8(cells[random() % std::size(cells)]);
            }
            text += QStringLiteral("\r\n");
        }
        const int leading = int(random() % 4);
        SCOPED_TRACE(text.toStdString());
        const StatisticsRun run = RunStatistics(text, leading, separator, 15);
        if (!run.refusal.isEmpty())
            continue;
        const StatisticsRun again = RunStatistics(run.text, leading, separator, 15);
        EXPECT_EQ(again.text, run.text);
        EXPECT_EQ(again.columns, run.columns);
        EXPECT_EQ(again.notice, run.notice);
    }
}

#if defined(__GLIBC__)
// Bytes the program holds from the heap.
std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// A run of a small table after a long one gives back what the long one's rows
// took: the heap holds about what it held after small runs alone.
TEST_F(Statistics, SmallRunAfterALongOneGivesTheRowsBack)
{
    QString small;
    for (int i = 0; i < 10; ++i)
        small += QStringLiteral("P%1 , %2.5 , -%3 , 0.25 , 7 , 12.125\r\n").arg(i).arg(i * 7).arg(i);
    QString big;
    big.reserve(100000 * 48);
    for (int i = 0; i < 100000; ++i)
        big += QStringLiteral("P%1 , %2.5 , -%3 , 0.25 , 7 , 12.125\r\n").arg(i).arg(i % 977).arg(i % 89);
    RunStatistics(small, 1, QStringLiteral(","), 15);
    RunStatistics(small, 1, QStringLiteral(","), 15);
    const std::size_t before = HeapInUse();
    EXPECT_EQ(RunStatistics(big, 1, QStringLiteral(","), 15).columns[0][StatCount], QStringLiteral("100000"));
    // The long run's rows stay until the next run (a run of the same table reuses them).
    if (HeapInUse() < before + 10'000'000)
        GTEST_SKIP() << "the heap's figures are not available (a sanitizer's allocator)";
    const StatisticsRun again = RunStatistics(small, 1, QStringLiteral(","), 15);
    EXPECT_EQ(again.columns[0][StatCount], QStringLiteral("10"));
    EXPECT_LT(HeapInUse(), before + 1'000'000);
}
#endif

// A refused run hands back the text exactly as given: not normalised, not
// rewritten, and the next run reads it again.
TEST_F(Statistics, RefusedRunHandsBackTheText)
{
    const QString text = Rows("１２.５|13 |第一|");
    const StatisticsRun run = RunStatistics(text, 1, QStringLiteral(","), 15);
    EXPECT_EQ(run.refusal, NoNumberColumnMessage(1));
    EXPECT_EQ(run.text, text);
    EXPECT_TRUE(run.notice.isEmpty());
    EXPECT_EQ(run.columns[0][StatCount], QStringLiteral(" "));
}

// The run's statistics of each column are those of the column's texts read
// again (ColumnStatistics), the log and the trust they leave included,
// whichever way the run takes to its numbers: random
// tables of plain numbers, trailing zeros, leading zeros, exponents, texts that
// are no number, more digits than a double shows and empty cells, from a
// single row on, in both settings.
TEST_F(Statistics, RunGivesTheStatisticsOfTheColumnTexts)
{
    std::mt19937 random(15122026);
    const char* const others[] = {"1.50", "007", ".5", "-0", "0.000", "1.5E3", "2e-5", "abc", "", "12.0", "-3.10",
                                  "79228162514264337593543950335", "0.00000000000000000000000000001",
                                  "0.12345678901234567", "-1234567.8901234567"};
    // First a column whose spread lies in digits beyond a double's text, in
    // the standard setting: the statistics are those of the numbers as written.
    const QString spread = QStringLiteral("A , 1000000.123456789 , 1\r\nB , 1000000.12345678 , 2\r\n"
                                          "C , 1000000.123456781 , 3\r\n");
    for (int round = -1; round < 40; ++round) {
        // Every fourth round in the standard setting, where the numbers are doubles.
        HighPrecision = round % 4 == 3 || round < 0 ? 0 : -1;
        const int rows = 1 + int(random() % 30);
        QString text = round < 0 ? spread : QString();
        for (int r = 0; r < rows && round >= 0; ++r) {
            text += QStringLiteral("P%1").arg(r);
            for (int k = 0; k < 5; ++k) {
                // Column k holds only plain numbers in some rounds, a mix in others.
                const bool mixed = (round + k) % 3 == 0 && random() % 4 == 0;
                const QString cell = mixed ? QString::fromLatin1(others[random() % std::size(others)])
                                           : QString::number(int(random() % 20001) - 10000) + QStringLiteral(".")
                                                 + QString::number(1 + random() % 9);
                text += QStringLiteral(" , ") + cell;
            }
            text += QStringLiteral("\r\n");
        }
        SCOPED_TRACE(text.toStdString());
        const StatisticsRun run = RunStatistics(text, 1, QStringLiteral(","), 15);
        const QString log = CalcErrorLog;
        const int trust = ResultSignificantDigits;
        // The run starts its statistics afresh, as here.
        ResetCalcState();
        for (int column = 1; column <= 5; ++column)
            EXPECT_EQ(run.columns[static_cast<std::size_t>(column - 1)], ColumnStatistics(column, 15))
                << "column " << column;
        EXPECT_EQ(CalcErrorLog, log);
        EXPECT_EQ(ResultSignificantDigits, trust);
    }
}

} // namespace
