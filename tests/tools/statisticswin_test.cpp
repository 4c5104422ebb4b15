// The statistics window as a user works it: a table typed key by key or
// pasted into the data box, the buttons pressed, every result box, the data
// box and the message checked afterwards.
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/ui/cascade.h"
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

} // namespace
