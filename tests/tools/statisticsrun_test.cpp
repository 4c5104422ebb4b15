#include <gtest/gtest.h>

#include <random>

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

// The coefficient of a column with a zero mean: the pole value 1E+28, which
// rounding reads as a decimal.
const char* kPole = "10000000000000000000000000000";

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
        {"zero mean gives the pole value", "-1|1|", 0, 1, {"2", "-1", "1", "0", "0", "2", "1.414213562373095", kPole, "1", "1", kPole}},
        {"single value", "7.5|", 0, 1, {"1", "7.5", "7.5", "7.5", "7.5", "0", "0", "0", "0", "0", "0"}},
        {"identifier counted as a number without text columns", "例1 , 3|4 , 5|", 0, 1,
         {"2", "0", "4", "2", "4", "8", "2.82842712474619", "1.414213562373095", "4", "2", "1"}},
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
