// The statistics window as a user works it: a table typed key by key or
// pasted into the data box, the buttons pressed, every result box, the data
// box and the message checked afterwards.
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/ui/cascade.h"
#include "tests/support/fakehost.h"
#include "statisticswintest.h"
#include "toolstest.h"

using namespace qy;
using namespace qy::test;

namespace {

class StatisticsWindowUse : public ToolsTest {};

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
