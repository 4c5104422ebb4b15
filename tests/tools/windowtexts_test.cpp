// The statistics window gives the texts that the plain program (tests/plain)
// gets from the statistics run alone.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/cascade.h"
#include "tests/plain/windowtexts.h"
#include "tools/statisticsrun.h"
#include "tools/ui/statisticswin.h"
#include "toolstest.h"

using namespace qy;

namespace {

class StatisticsWindowTexts : public test::ToolsTest {};

} // namespace

TEST_F(StatisticsWindowTexts, DataBoxAndResultBoxes)
{
    HighPrecision = 0; // as an earlier window may have left it: the window's load sets its own
    DecimalPlaces = 3;
    StatisticsWindow w;
    SetBoxText(w.Text1, QString(windowtexts::StatisticsInput).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text1->toPlainText(),
              QString(windowtexts::StatisticsText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (int column = 1; column <= 5; ++column)
        for (int row = 0; row < StatisticRowCount; ++row)
            EXPECT_EQ(w.resultBox(row, column)->text(), windowtexts::StatisticsBoxes[column - 1][row])
                << "column " << column << ", row " << row;
}
