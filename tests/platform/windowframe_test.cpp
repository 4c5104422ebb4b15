// The frame fixed-size windows ask the window manager for.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/ui/windowframe.h"

using namespace qy;

namespace {

constexpr Qt::WindowFlags kExtraButtons = Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint
    | Qt::WindowFullscreenButtonHint;

TEST(WindowFrame, FixedWindowsAskForACloseButtonOnly)
{
    const Qt::WindowFlags plain = FixedFrameFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(plain & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(plain & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(plain & Qt::CustomizeWindowHint) << "the buttons are the ones asked for, not the defaults";
    EXPECT_FALSE(plain & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(plain & kExtraButtons);
    // A window that asks for a minimise button keeps it.
    EXPECT_TRUE(FixedFrameFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint) & Qt::WindowMinimizeButtonHint);
}

// Every window shown goes through the watch: a fixed-size one gets the close
// button only on its native window, whatever it set itself; one that can
// grow keeps its buttons.
TEST(WindowFrame, TheWatchGivesShownFixedWindowsTheirFrame)
{
    WatchWindowFrames(*qApp);
    const Qt::WindowFlags asked = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    QDialog fixed;
    fixed.setWindowFlags(asked);
    fixed.setFixedSize(300, 200);
    fixed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixed));
    ASSERT_NE(fixed.windowHandle(), nullptr);
    for (const Qt::WindowFlags flags : {fixed.windowFlags(), fixed.windowHandle()->flags()}) {
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | kExtraButtons));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    }
    EXPECT_EQ(fixed.size(), QSize(300, 200));

    QDialog growing;
    growing.setWindowFlags(asked);
    growing.resize(300, 200);
    growing.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&growing));
    EXPECT_TRUE(growing.windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
}

} // namespace
