// The statistics window as a user works it: a table typed key by key or
// pasted into the data box, the buttons pressed, every result box, the data
// box and the message checked afterwards.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/ui/cascade.h"
#include "platform/ui/printing.h"
#include "tests/support/fakehost.h"
#include "toolwindowtest.h"
#include "tools/columnarrays.h"
#include "toolstest.h"

using namespace qy;
using namespace qy::test;

namespace {

class StatisticsWindowUse : public ToolsTest {};

TEST_F(StatisticsWindowUse, StatisticsRunClearAndPrint)
{
    StatisticsWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("数理统计"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w.Combo2->count(), 28);
    EXPECT_EQ(w.ColumnSeparator, QStringLiteral(","));
    EXPECT_EQ(w.Label14->text(), QStringLiteral("结果保留 15 位小数！"));
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_TRUE(w.Text[2]->isReadOnly());
    EXPECT_FALSE(w.Text[42]->isReadOnly());
    EXPECT_FALSE(w.Text[51]->isReadOnly());

    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("例1  , 2 ,  3.468 , 4 , 51.987 ,  \n"
                                                     "例2  , 2 ,  6.324 , 5 , 63.985 ,  \n"
                                                     "例3  , 2 ,  3.236 , 6 ,  45.78 ,  \n"
                                                     "例4  , 2 , -0.235 , 7 ,  98.72 ,  \n"));
    EXPECT_EQ(w.Text[2]->text(), QStringLiteral("4"));       // N of column 1
    EXPECT_EQ(w.Text[6]->text(), QStringLiteral(" "));       // N of column 5
    EXPECT_EQ(w.Text[8]->text(), QStringLiteral("-0.235"));  // min of column 2
    EXPECT_EQ(w.Text[23]->text(), QStringLiteral("12.793")); // sum of column 2
    EXPECT_EQ(w.Text[28]->text(), QStringLiteral("2.685250376283994")); // s of column 2
    EXPECT_EQ(w.Text[33]->text(), QStringLiteral("7.210569583333333")); // s * s of column 2
    EXPECT_EQ(w.Text[53]->text(), QStringLiteral("2.325495041383662")); // sigma of column 2
    EXPECT_EQ(w.resultBox(StatPopulationVariation, 2), w.Text[48]);
    EXPECT_EQ(ColumnCounts[3], 4);

    QTest::mouseClick(w.Command7, Qt::LeftButton);
    for (int n = 2; n <= 56; ++n)
        EXPECT_EQ(w.Text[static_cast<std::size_t>(n)]->text(), QStringLiteral(" ")) << n;
    EXPECT_TRUE(w.Text1->toPlainText().startsWith(QStringLiteral("例1  ,")));

    // Another separator and no leading text column.
    SetListText(w.Combo2, QStringLiteral(";"));
    EXPECT_EQ(w.ColumnSeparator, QStringLiteral(";"));
    SetListText(w.Combo1, QStringLiteral("0"));
    SetBoxText(w.Text1, QStringLiteral("1;2\n3;4\n"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral(" 1 ; 2 ;  ;  ;  \n 3 ; 4 ;  ;  ;  \n"));
    EXPECT_EQ(w.Text[17]->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Text[18]->text(), QStringLiteral("3"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stats.pdf"));
    SetPrintToPdf(pdf);
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    SetPrintToPdf(QString());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// One pasted column with the default "前 1 列为序号": the label column takes the
// only column, so the run says that no column of numbers is left and leaves
// the text as pasted; with "前 0 列为序号" it is counted.
TEST_F(StatisticsWindowUse, StatisticsOfOnePastedColumn)
{
    StatisticsWindow w;
    const QString pasted = QStringLiteral("12.51\n13.20\n11.8\n");
    Paste(w.Text1, pasted);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), pasted);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), NoNumberColumnMessage(1));
    EXPECT_TRUE(host->lastMessage().startsWith(QStringLiteral("前 1 列为序号")));
    for (int n = 2; n <= 56; ++n)
        EXPECT_EQ(w.Text[static_cast<std::size_t>(n)]->text(), QStringLiteral(" ")) << n;

    SetListText(w.Combo1, QStringLiteral("0"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_EQ(w.Text[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(w.Text[22]->text(), QStringLiteral("37.51"));
    EXPECT_TRUE(w.Text1->toPlainText().startsWith(QStringLiteral(" 12.51 ,")));

    // An empty box is no refusal: it stays empty and says nothing.
    SetListText(w.Combo1, QStringLiteral("1"));
    SetBoxText(w.Text1, QString());
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(host->messages.size(), 1);
}

// A spreadsheet's copy (TABs between the columns) gives its columns, whatever
// separator is chosen; a letter among the numbers stays as typed, out of the
// statistics, and one message says where it is.
TEST_F(StatisticsWindowUse, StatisticsOfASpreadsheetPasteAndOfALetter)
{
    StatisticsWindow w;
    Activate(&w);
    SetListText(w.Combo1, QStringLiteral("0"));
    Paste(w.Text1, QStringLiteral("1\t2.5\n2\t3.5\n3\t4.5\n"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral(" 1 , 2.5 ,  ,  ,  \n 2 , 3.5 ,  ,  ,  \n 3 , 4.5 ,  ,  ,  \n"));
    auto box = [&w](StatisticRow row, int column) { return w.resultBox(row, column)->text(); };
    EXPECT_EQ(box(StatCount, 1), QStringLiteral("3"));
    EXPECT_EQ(box(StatMean, 1), QStringLiteral("2"));
    EXPECT_EQ(box(StatCount, 2), QStringLiteral("3"));
    EXPECT_EQ(box(StatMean, 2), QStringLiteral("3.5"));
    EXPECT_EQ(box(StatMin, 2), QStringLiteral("2.5"));
    EXPECT_EQ(box(StatCount, 3), QStringLiteral(" "));
    EXPECT_TRUE(host->messages.isEmpty());

    Paste(w.Text1, QStringLiteral("12.5，3\n13.5，ab\n14.5，4\n"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(),
              QStringLiteral(" 12.5 ,  3 ,  ,  ,  \n 13.5 , ab ,  ,  ,  \n 14.5 ,  4 ,  ,  ,  \n"));
    EXPECT_EQ(box(StatCount, 1), QStringLiteral("3"));
    EXPECT_EQ(box(StatCount, 2), QStringLiteral("2"));
    EXPECT_EQ(box(StatMin, 2), QStringLiteral("3"));
    EXPECT_EQ(box(StatMean, 2), QStringLiteral("3.5"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("有 1 个数据没有参加统计：\r\n"
                                                  "第 2 行第 2 项（第 2 列数字）：“ab”不是一个数。"));
}

// Two columns copied from a spreadsheet that shows thousands separators: each
// TAB line is split at its TABs only, "1,000" is the number 1000, and the
// results are those of the two columns, without a message.
TEST_F(StatisticsWindowUse, StatisticsOfASpreadsheetCopyWithThousandsSeparators)
{
    StatisticsWindow w;
    Activate(&w);
    w.Combo1->setFocus();
    QTest::keyClick(w.Combo1, Qt::Key_Up); // 前 0 列为序号
    ASSERT_EQ(w.Combo1->currentText(), QStringLiteral("0"));
    Paste(w.Text1, QStringLiteral("1,000\t2\r\n2,500\t3\r\n"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral(" 1000 , 2 ,  ,  ,  \n 2500 , 3 ,  ,  ,  \n"));
    ExpectResultBoxes(w, {{{"2", "1000", "2500", "1750", "3500", "1125000", "1060.660171779821287", "0.606091526731326",
                            "562500", "750", "0.428571428571429"},
                           {"2", "2", "3", "2.5", "5", "0.5", "0.707106781186548", "0.282842712474619", "0.25", "0.5",
                            "0.2"},
                           kBlankBoxes, kBlankBoxes, kBlankBoxes}});
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w.ColumnSeparator, QStringLiteral(","));

    // Pressed again on the rewritten rows: the same rows and results.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral(" 1000 , 2 ,  ,  ,  \n 2500 , 3 ,  ,  ,  \n"));
    EXPECT_EQ(w.resultBox(StatSum, 1)->text(), QStringLiteral("3500"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// Cells typed with a blank or a comma inside, a lone sign or a second point
// stay as typed and out of the statistics; one message gives their count and
// names the first three by row and column.
TEST_F(StatisticsWindowUse, StatisticsNameTheFirstCellsLeftOut)
{
    StatisticsWindow w;
    Activate(&w);
    w.Text1->setFocus();
    w.Text1->selectAll();
    QTest::keyClick(w.Text1, Qt::Key_Delete);
    QTest::keyClicks(w.Text1, QStringLiteral("A,656 256.123,2"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClicks(w.Text1, QStringLiteral("B,-,3"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClicks(w.Text1, QStringLiteral("C,1.2.3,4"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClicks(w.Text1, QStringLiteral("D,5,x"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("A  , 656 256.123 , 2 ,  ,  ,  \n"
                                                     "B  ,           - , 3 ,  ,  ,  \n"
                                                     "C  ,       1.2.3 , 4 ,  ,  ,  \n"
                                                     "D  ,           5 , x ,  ,  ,  \n"));
    ExpectResultBoxes(w, {{{"1", "5", "5", "5", "5", "0", "0", "0", "0", "0", "0"},
                           {"3", "2", "4", "3", "9", "1", "1", "0.333333333333333", "0.666666666666667",
                            "0.816496580927726", "0.272165526975909"},
                           kBlankBoxes, kBlankBoxes, kBlankBoxes}});
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("有 4 个数据没有参加统计，前 3 个是：\r\n"
                                                  "第 1 行第 2 项（第 1 列数字）：“656 256.123”中间有空格，不是一个数；\r\n"
                                                  "第 2 行第 2 项（第 1 列数字）：“-”不是一个数；\r\n"
                                                  "第 3 行第 2 项（第 1 列数字）：“1.2.3”不是一个数。"));
}

// Six numbers pasted under the example rows (前 1 列为序号) fall in the label
// column: the results are the examples', and one message says that six rows
// were read that way, from row 5 on.
TEST_F(StatisticsWindowUse, StatisticsOfAColumnPastedUnderTheExamples)
{
    StatisticsWindow w;
    Activate(&w);
    w.Text1->setFocus();
    QTest::keyClick(w.Text1, Qt::Key_End, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("11\n12\n13\n14\n15\n16\n"));
    QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(w.Text1->toPlainText().endsWith(QStringLiteral("98.72\n11\n12\n13\n14\n15\n16\n")));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("例1  , 2 ,  3.468 , 4 , 51.987 ,  \n"
                                                     "例2  , 2 ,  6.324 , 5 , 63.985 ,  \n"
                                                     "例3  , 2 ,  3.236 , 6 ,  45.78 ,  \n"
                                                     "例4  , 2 , -0.235 , 7 ,  98.72 ,  \n"
                                                     "11   ,   ,        ,   ,        ,  \n"
                                                     "12   ,   ,        ,   ,        ,  \n"
                                                     "13   ,   ,        ,   ,        ,  \n"
                                                     "14   ,   ,        ,   ,        ,  \n"
                                                     "15   ,   ,        ,   ,        ,  \n"
                                                     "16   ,   ,        ,   ,        ,  \n"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(w.resultBox(StatCount, k)->text(), QStringLiteral("4")) << k;
    EXPECT_EQ(w.resultBox(StatSum, 1)->text(), QStringLiteral("8"));
    EXPECT_EQ(w.resultBox(StatCount, 5)->text(), QStringLiteral(" "));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("第 5、6、7、8、9、10 行与第 1 行的形式不同（数据项比第 1 行少，或前 1 列序号中是数字），"
                             "已按“前 1 列为序号”读取：序号列中的数字不参加统计。\r\n"
                             "如果这些数字也要统计，请把它们放在与第 1 行相同的列中，或修改“前 1 列为序号”。"));
}

// A decimal comma "13,5" was named on the first click only: the box was
// rewritten "13 , 5 , 4", and the next click gave the same wrong mean 13.17
// without a word; in the first row, the message named the two good rows.
// The row is named by its line on every click, left out of the figures and
// kept as typed.
TEST_F(StatisticsWindowUse, StatisticsNameADecimalCommaOnEveryClick)
{
    StatisticsWindow w;
    SetListText(w.Combo1, QStringLiteral("0"));
    const struct {
        const char *typed, *line;
        int other;
    } cases[] = {{"12.5 , 4\n13,5 , 4\n14 , 6\n", "13,5 , 4", 1}, {"13,5 , 4\n12.5 , 4\n14 , 6\n", "13,5 , 4", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.Text1->setFocus();
        w.Text1->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            host->messages.clear();
            QTest::mouseClick(w.Command1, Qt::LeftButton);
            ASSERT_EQ(host->messages.size(), 1);
            const int line = c.other == 1 ? 2 : 1;
            EXPECT_EQ(host->lastMessage(),
                      QStringLiteral("第 %1 行的数据项比第 %2 行多（数中间写了分隔符，例如用逗号作小数点），"
                                     "这些行的数会错列，没有参加统计，保留原样。")
                          .arg(line)
                          .arg(c.other));
            EXPECT_EQ(w.Text1->toPlainText().split(u'\n').at(line - 1), QString::fromUtf8(c.line));
            EXPECT_EQ(w.resultBox(StatCount, 1)->text(), QStringLiteral("2"));
            EXPECT_EQ(w.resultBox(StatMean, 1)->text(), QStringLiteral("13.25"));
            EXPECT_EQ(w.resultBox(StatMean, 2)->text(), QStringLiteral("5"));
        }
    }
}

// Columns beyond the range of the core's numbers: a statistic the core could
// not compute shows the failure text (the core's message in its tooltip),
// never the core's fallback 1, and nothing computed from it shows a number.
TEST_F(StatisticsWindowUse, StatisticsBeyondTheNumberRangeShowFailures)
{
    StatisticsWindow w;
    SetListText(w.Combo1, QStringLiteral("0"));
    Paste(w.Text1, QStringLiteral("1E+300 , 8E+307\n-1E+300 , 8E+307\n , 8E+307\n"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    auto box = [&w](StatisticRow row, int column) { return w.resultBox(row, column); };

    // Column 1: the squared deviations pass every range.
    EXPECT_EQ(box(StatCount, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(box(StatSum, 1)->text(), QStringLiteral("0"));
    for (StatisticRow row : {StatSampleStdDev, StatSampleVariance, StatPopulationStdDev, StatPopulationVariance}) {
        EXPECT_EQ(box(row, 1)->text(), StatisticFailedText) << row;
        EXPECT_TRUE(box(row, 1)->toolTip().contains(QStringLiteral("超出"))) << row;
    }
    // Column 2: the sum passes the largest double, and so every statistic
    // computed from it fails; the extremes stand.
    EXPECT_EQ(box(StatCount, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(box(StatMax, 2)->text(), QStringLiteral("8E+307"));
    for (StatisticRow row : {StatMean, StatSum, StatSampleStdDev, StatSampleVariance, StatSampleVariation,
                             StatPopulationStdDev, StatPopulationVariance, StatPopulationVariation})
        EXPECT_EQ(box(row, 2)->text(), StatisticFailedText) << row;
    EXPECT_TRUE(box(StatMax, 2)->toolTip().isEmpty());
    EXPECT_TRUE(host->messages.isEmpty());
}

// 打印屏幕 without a printer says that no printer is available; a print job
// that fails says so too.
TEST_F(StatisticsWindowUse, StatisticsPrintWithoutAPrinterSaysSo)
{
    StatisticsWindow w;
    SetPrinterMissing(true);
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    SetPrinterMissing(false);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), NoPrinterMessage);

    QTemporaryDir dir;
    SetPrintToPdf(dir.filePath(QStringLiteral("no such folder/stats.pdf")));
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    SetPrintToPdf(QString());
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->lastMessage(), PrintFailedMessage);
}

// A column whose mean is 0 has no coefficient of variation: both boxes say so
// in words (they showed 10000000000000000000000000000, the core's pole value
// 1E+28 rounded), the reason stands in their tooltips, and every other box
// shows its number.
TEST_F(StatisticsWindowUse, ZeroMeanColumnsShowNoCoefficient)
{
    StatisticsWindow w;
    Activate(&w);
    SetListText(w.Combo1, QStringLiteral("0"));
    TypeInto(w.Text1, QStringLiteral("-2.5\t-3.5\n0\t0\n2.5\t3.5"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral(" -2.5 , -3.5 ,  ,  ,  \n    0 ,    0 ,  ,  ,  \n"
                                                     "  2.5 ,  3.5 ,  ,  ,  \n"));
    ExpectResultBoxes(w, {{{"3", "-2.5", "2.5", "0", "0", "6.25", "2.5", "无值（平均值为 0）", "4.166666666666667",
                            "2.041241452319315", "无值（平均值为 0）"},
                           {"3", "-3.5", "3.5", "0", "0", "12.25", "3.5", "无值（平均值为 0）", "8.166666666666667",
                            "2.857738033247041", "无值（平均值为 0）"},
                           kBlankBoxes, kBlankBoxes, kBlankBoxes}});
    for (int k = 1; k <= 2; ++k) {
        for (StatisticRow row : {StatSampleVariation, StatPopulationVariation})
            EXPECT_EQ(w.resultBox(row, k)->toolTip(), QStringLiteral("平均值为 0，变异系数（均方差 / 平均值）没有值。"))
                << k;
        EXPECT_TRUE(w.resultBox(StatMean, k)->toolTip().isEmpty()) << k;
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

// The figures, the data box and the message of one click.
struct Click {
    QString text;
    std::array<std::array<QString, StatisticRowCount>, 5> boxes;
    QStringList messages;
    bool operator==(const Click&) const = default;
    friend void PrintTo(const Click& c, std::ostream* os)
    {
        *os << c.text.toStdString() << "\n" << c.messages.join(QStringLiteral("\n")).toStdString();
    }
};

Click Press(StatisticsWindow& w, ScopedFakeHost& host)
{
    host->messages.clear();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    Click c{w.Text1->toPlainText(), {}, {}};
    for (int k = 1; k <= 5; ++k)
        for (int row = 0; row < StatisticRowCount; ++row)
            c.boxes[size_t(k - 1)][size_t(row)] = w.resultBox(row, k)->text();
    for (const auto& shown : host->messages)
        c.messages << shown.text;
    return c;
}

// A row typed with a TAB after a cell that holds a full-width comma: the
// first click names the cell and leaves it out; the rewritten row keeps its
// TAB, so the second click reads it as the first did (it was written back
// cut at its "，", and the second click counted 3 and 4 without a word).
TEST_F(StatisticsWindowUse, SecondClickReadsAsTheFirst)
{
    StatisticsWindow w;
    Activate(&w);
    SetListText(w.Combo1, QStringLiteral("0"));
    TypeInto(w.Text1, QStringLiteral("1,2\n3，4\t\n5,6"));
    const Click first = Press(w, host);
    EXPECT_EQ(first.text, QStringLiteral("    1 , 2 ,  ,  ,  \n 3，4 \t   \t  \t  \t  \n    5 , 6 ,  ,  ,  \n"));
    ExpectResultBoxes(w, {{{"2", "1", "5", "3", "6", "8", "2.82842712474619", "0.942809041582063", "4", "2",
                            "0.666666666666667"},
                           {"2", "2", "6", "4", "8", "8", "2.82842712474619", "0.707106781186548", "4", "2", "0.5"},
                           kBlankBoxes, kBlankBoxes, kBlankBoxes}});
    EXPECT_EQ(first.messages, QStringList{QStringLiteral("有 1 个数据没有参加统计：\r\n"
                                                         "第 2 行第 1 项（第 1 列数字）：“3，4”中间有逗号，不是一个数。\r\n\r\n"
                                                         "第 2 行的数据项比第 1 行少，这些行缺少的列没有数据参加统计。")});
    EXPECT_EQ(Press(w, host), first);
}

// A row typed with full-width commas, seven fields for five number columns:
// the two beyond the columns stay in the box as typed (they were lost on the
// first click), a second click gives the same, and Ctrl+Z in the box brings
// back the row as typed.
TEST_F(StatisticsWindowUse, FieldsBeyondTheColumnsStayAndTheRewriteUndoes)
{
    StatisticsWindow w;
    Activate(&w);
    SetListText(w.Combo1, QStringLiteral("0"));
    const QString typed = QStringLiteral("1，2，3，4，5，6，7");
    TypeInto(w.Text1, typed);
    const Click first = Press(w, host);
    EXPECT_EQ(first.text, QStringLiteral(" 1 , 2 , 3 , 4 , 5 ,6，7\n"));
    std::array<ColumnBoxes, 5> one;
    const char* const values[] = {"1", "2", "3", "4", "5"};
    for (std::size_t k = 0; k < 5; ++k)
        one[k] = {"1", values[k], values[k], values[k], values[k], "0", "0", "0", "0", "0", "0"};
    ExpectResultBoxes(w, one);
    EXPECT_TRUE(first.messages.isEmpty());
    EXPECT_EQ(Press(w, host), first);

    w.Text1->setFocus();
    QTest::keyClick(w.Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Text1->toPlainText(), typed);
    ExpectResultBoxes(w, one); // the results stay until the next click
}

// A CSV export with its cells in double quotes, a number grouped in
// thousands among them: each quoted cell is the number it quotes (each was
// refused as no number), with no message; the second click gives the same.
TEST_F(StatisticsWindowUse, QuotedCsvCellsAreTheirNumbers)
{
    StatisticsWindow w;
    Activate(&w);
    Paste(w.Text1, QStringLiteral("\"P1\",\"2.35\",\"1.20\"\r\n\"P2\",\"3.5\",\"4\"\r\n\"P3\",\"1,234.5\",\"0.5\"\r\n"));
    ASSERT_EQ(w.Combo1->currentText(), QStringLiteral("1"));
    const Click first = Press(w, host);
    EXPECT_EQ(first.text, QStringLiteral("P1  ,   2.35 , 1.2 ,  ,  ,  \nP2  ,    3.5 ,   4 ,  ,  ,  \n"
                                         "P3  , 1234.5 , 0.5 ,  ,  ,  \n"));
    ExpectResultBoxes(w, {{{"3", "2.35", "1234.5", "413.45", "1240.35", "505592.6575", "711.050390267806547",
                            "1.719797775469359", "337061.771666666666667", "580.570212520989288", "1.404209003557841"},
                           {"3", "0.5", "4", "1.9", "5.7", "3.43", "1.852025917745213", "0.974750483023797",
                            "2.286666666666667", "1.512172829628501", "0.795880436646579"},
                           kBlankBoxes, kBlankBoxes, kBlankBoxes}});
    EXPECT_TRUE(first.messages.isEmpty()) << first.messages.join(u'\n').toStdString();
    EXPECT_EQ(Press(w, host), first);
}

} // namespace
