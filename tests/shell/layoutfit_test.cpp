// The integral window's texts fit their controls and its compute button keeps
// a margin to the window's edge, with the program's faces; and a look at it:
//   QY_LAYOUT_LOOK=FormJiFen QT_QPA_PLATFORM=xcb tests_shell
//       --gtest_also_run_disabled_tests --gtest_filter='IntegralLayoutFit.*'   (one command line)
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "shell/integralwin.h"
#include "tests/support/fakehost.h"
#include "tests/support/textfit.h"

using namespace qy;

namespace {

class IntegralLayoutFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
    }
    void TearDown() override { InitCalcEngine(); }
    test::ScopedFakeHost host;
    test::ScopedProgramLook look;
};

TEST_F(IntegralLayoutFit, TextsFitAndTheButtonKeepsItsMargin)
{
    IntegralWindow w;
    w.show();
    EXPECT_EQ(test::FitFaultsUnder(&w), QStringList());
    const QRect button = w.Command计算->geometry();
    EXPECT_GE(w.height() - 1 - button.bottom(), 16);
    EXPECT_GE(button.left(), 9);
    EXPECT_GE(w.width() - 1 - button.right(), 9);
}

TEST_F(IntegralLayoutFit, DISABLED_Look)
{
    if (qEnvironmentVariable("QY_LAYOUT_LOOK") != QStringLiteral("FormJiFen"))
        GTEST_SKIP() << "QY_LAYOUT_LOOK names no window";
    IntegralWindow w;
    w.exec();
}

} // namespace
