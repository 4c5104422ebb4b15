// The whole output of the statistics run over tables that take every path of
// the column statistics: decimals of mixed scales, doubles and exponent values,
// empty cells, a zero mean, a single row, sums and deviations beyond the
// decimal's range, and the standard setting. Besides the texts, the trust in
// the result and the error log that the run leaves behind are compared.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "tools/statisticsrun.h"
#include "toolstest.h"

using namespace qy;
using qy::test::Rows;

namespace {

class StatisticsTables : public test::ToolsTest {};

// Count, min, max, mean, sum, sample variance, s, v, population variance, sigma, delta.
using Column = std::array<const char*, StatisticRowCount>;

struct Table {
    const char* name;
    short highPrecision;
    const char* text; // "|" for CR LF
    int leading;
    const char* rewritten;
    std::array<Column, 5> columns;
    int trust;         // ResultSignificantDigits after the run
    const char* log;   // the calculation error log after the run, "|" for CR LF
};

// The coefficient of a column with a zero mean: no value, said in words (never
// the core's pole value 1E+28, nor 1E+28 rounded).
const char* const kNoValue = "无值（平均值为 0）";
// A statistic the core could not compute: never its fallback value 1, nor
// anything computed from it.
const char* const kFail = "超出范围，无法计算";
const Column kBlank = {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "};

const Table kTables[] = {
    {"decimals of mixed scales, identifiers and empty cells", -1,
     "A1 , 12.5 , -3 , 0.001 , 1000000 , 7|"
     "A2 , 13.25 ,  , 0.002 , 2000000.5 , 7|"
     "A3 , -4.125 , 3 ,  , 3000000.25 , 7|"
     "A4 , 0 , 0 , 0.003|"
     "A5 ,  , 1.5 , -0.006 , 4 , 7|"
     "|"
     "A7 , .5 , -1.5 , 0.000 , 007 , 7.0|",
     1,
     "A1  ,   12.5 ,   -3 ,  0.001 ,    1000000 , 7 |"
     "A2  ,  13.25 ,      ,  0.002 ,  2000000.5 , 7 |"
     "A3  , -4.125 ,    3 ,        , 3000000.25 , 7 |"
     "A4  ,      0 ,    0 ,  0.003 ,            ,   |"
     "A5  ,        ,  1.5 , -0.006 ,          4 , 7 |"
     "    ,        ,      ,        ,            ,   |"
     "A7  ,    0.5 , -1.5 ,      0 ,          7 , 7 |",
     {{
         {"5", "-4.125", "13.25", "4.425", "22.125", "62.79375", "7.924250753225822", "1.790791130672502", "50.235",
          "7.087665341986739", "1.601732280674969"},
         {"5", "-3", "3", "0", "0", "5.625", "2.371708245126284", kNoValue, "4.5", "2.121320343559643", kNoValue},
         {"5", "-0.006", "0.003", "0", "0", "0.0000125", "0.003535533905933", kNoValue, "0.00001", "0.003162277660168",
          kNoValue},
         {"5", "4", "3000000.25", "1200002.35", "6000011.75", "1699993825009.425", "1303838.11303759064489",
          "1.086529633077461", "1359995060007.54", "1166188.260962842997182", "0.971821647651643"},
         {"5", "7", "7", "7", "35", "0", "0", "0", "0", "0", "0"},
     }},
     28,
     ""},
    {"doubles and exponent values", -1,
     "1E-30 , 8E+28 , 2.5E+3 , 0.00000000000000000000000012345678 , abc|"
     "2.5E-30 , 1E+29 , 1.25 , 123456789012345678901234567890 , 12abc|"
     "3E-30 , -7E+28 , -0.75 , 0.1 , 3.5|",
     0,
     "   1E-30 ,                          8E+28 ,  2500 ,        1.2345678E-25 ,   abc |"
     " 2.5E-30 ,                          1E+29 ,  1.25 , 1.23456789012346E+29 , 12abc |"
     "   3E-30 , -70000000000000000000000000000 , -0.75 ,                  0.1 ,   3.5 |",
     {{
         {"3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {"3", "-70000000000000000000000000000", "1E+29", "36666666666666700000000000000", "1.1E+29", kFail, kFail,
          kFail, kFail, kFail, kFail},
         {"3", "-0.75", "2500", "833.5", "2500.5", "2082917.687499995908369", "1443.23168185153",
          "1.73153171187946", "1388611.791666673565717", "1178.39373371835", "1.413789722517516"},
         {"3", "0", "1.23456789012346E+29", "41152263004115300000000000000", "1.23456789012346E+29", kFail, kFail,
          kFail, kFail, kFail, kFail},
         // The texts that are no number keep their place and stay out.
         {"1", "3.5", "3.5", "3.5", "3.5", "0", "0", "0", "0", "0", "0"},
     }},
     15,
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"},
    {"a single row", -1,
     "名称 , 甲 , 1.5 , -2 , 0 , 1E-5 , 79228162514264337593543950335|",
     2,
     "名称  , 甲 , 1.5 , -2 , 0 , 0.00001 , 7.92281625142643E+28 |",
     {{
         {"1", "1.5", "1.5", "1.5", "1.5", "0", "0", "0", "0", "0", "0"},
         {"1", "-2", "-2", "-2", "-2", "0", "0", "0", "0", "0", "0"},
         {"1", "0", "0", "0", "0", "0", "0", kNoValue, "0", "0", kNoValue},
         {"1", "0.00001", "0.00001", "0.00001", "0.00001", "0", "0", "0", "0", "0", "0"},
         {"1", "7.92281625142643E+28", "7.92281625142643E+28", "7.92281625142643E+28", "7.92281625142643E+28", "0",
          "0", "0", "0", "0", "0"},
     }},
     15,
     ""},
    {"sums and deviations beyond the decimal", -1,
     "1E+20 , 1E+308 , 40000000000000000000000000000 , 50000000000000000000000000000 , -1E+20|"
     "3E+20 , 1E+308 , 39228162514264100000000000000 , 50000000000000000000000000000 , 1E+20|",
     0,
     " 100000000000000000000 , 1E+308 , 40000000000000000000000000000 , 50000000000000000000000000000 , -100000000000000000000 |"
     " 300000000000000000000 , 1E+308 , 39228162514264100000000000000 , 50000000000000000000000000000 ,  100000000000000000000 |",
     {{
         {"2", "100000000000000000000", "300000000000000000000", "200000000000000000000", "400000000000000000000",
          kFail, kFail, kFail, kFail, kFail, kFail},
         {"2", "1E+308", "1E+308", kFail, kFail, kFail, kFail, kFail, kFail, kFail, kFail},
         {"2", "39228162514264100000000000000", "40000000000000000000000000000", "39614081257132050000000000000",
          "79228162514264100000000000000", kFail, kFail, kFail, kFail, kFail, kFail},
         {"2", "50000000000000000000000000000", "50000000000000000000000000000", "50000000000000000000000000000",
          "1E+29", "0", "0", "0", "0", "0", "0"},
         {"2", "-100000000000000000000", "100000000000000000000", "0", "0", kFail, kFail, kNoValue, kFail, kFail, kNoValue},
     }},
     15,
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "  进行[求两数和]运算时， 1E+308+1E+308 数值超出计算范围！返回数值用 [1] 表示。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差]时超出本程序计算范围！返回 [1] 。|"
     "对数组[求均方差n]时超出本程序计算范围！返回 [1] 。|"},
    {"trust lowered between the deviation and its coefficient", -1,
     "1 , 100|1.0000000000001 , 100.5|",
     0,
     "               1 ,   100 ,  ,  ,  | 1.0000000000001 , 100.5 ,  ,  ,  |",
     {{
         {"2", "1", "1.0000000000001", "1.00000000000005", "2.0000000000001", "0", "0.000000000000071",
          "0.000000000000071", "0", "0.00000000000005", "0.00000000000005"},
         {"2", "100", "100.5", "100.25", "200.5", "0.125", "0.353553390593274", "0.00352671711315", "0.0625",
          "0.25", "0.002493765586035"},
         kBlank,
         kBlank,
         kBlank,
     }},
     15,
     ""},
    {"the standard setting", 0,
     "P1 , 1.5 , 2|P2 , 2.5 , -2|P3 , 3.25 , 0|",
     1,
     "P1  ,  1.5 ,  2 ,  ,  ,  |P2  ,  2.5 , -2 ,  ,  ,  |P3  , 3.25 ,  0 ,  ,  ,  |",
     {{
         {"3", "1.5", "3.25", "2.41666666666667", "7.25", "0.770833333333334", "0.877971146071062",
          "0.363298405270784", "0.513888888888889", "0.716860438920219", "0.296631905760091"},
         {"3", "-2", "2", "0", "0", "4", "2", kNoValue, "2.66666666666666", "1.63299316185545", kNoValue},
         kBlank,
         kBlank,
         kBlank,
     }},
     15,
     ""},
};

QString Joined(const ColumnStatisticTexts& texts)
{
    QStringList parts;
    for (const QString& t : texts)
        parts << t;
    return parts.join(QStringLiteral(" ; "));
}

QString Joined(const Column& column)
{
    QStringList parts;
    for (const char* t : column)
        parts << QString::fromUtf8(t);
    return parts.join(QStringLiteral(" ; "));
}

} // namespace

TEST_F(StatisticsTables, WholeOutputOfTheRun)
{
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        HighPrecision = t.highPrecision;
        ResetCalcState();
        const StatisticsRun run = RunStatistics(Rows(t.text), t.leading, QStringLiteral(","), 15);
        EXPECT_EQ(run.text, Rows(t.rewritten));
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(Joined(run.columns[k]), Joined(t.columns[k])) << "column " << k + 1;
        EXPECT_EQ(ResultSignificantDigits, t.trust);
        EXPECT_EQ(CalcErrorLog, Rows(t.log));
    }
}
