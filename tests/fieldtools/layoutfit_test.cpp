// The distance and bearing window's column heads stand over the table's text,
// and its texts fit their controls, with the program's faces; and a look at it:
//   QY_LAYOUT_LOOK=Form214 QT_QPA_PLATFORM=xcb tests_fieldtools
//       --gtest_also_run_disabled_tests --gtest_filter='DistanceLayoutFit.*'   (one command line)
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "fieldtools/ui/distancewindow.h"
#include "tests/support/fakehost.h"
#include "tests/support/textfit.h"

using namespace qy;

namespace {

class DistanceLayoutFit : public ::testing::Test {
protected:
    test::ScopedFakeHost host;
    test::ScopedProgramLook look;
};

TEST_F(DistanceLayoutFit, HeadsStartWhereTheTableStarts)
{
    DistanceBearingWindow w;
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(test::FitFaultsUnder(&w), QStringList());
    // The first character of the heads and of the table's first line stand in one column.
    const QRect heads = w.Label7->contentsRect();
    const int headsLeft = w.Label7->x() + heads.x() + w.Label7->indent();
    const int tableLeft =
        w.Text2->x() + w.Text2->viewport()->x() + int(w.Text2->document()->documentMargin());
    EXPECT_NEAR(headsLeft, tableLeft, 1);
    EXPECT_EQ(w.Label7->font().family(), w.Text2->font().family());
}

TEST_F(DistanceLayoutFit, DISABLED_Look)
{
    if (qEnvironmentVariable("QY_LAYOUT_LOOK") != QStringLiteral("Form214"))
        GTEST_SKIP() << "QY_LAYOUT_LOOK names no window";
    DistanceBearingWindow w;
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    w.exec();
}

} // namespace
