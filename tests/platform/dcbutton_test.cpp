/*
 * Checks DcButton in a QDialog: Return clicks the default button, Escape clicks the cancel button
 * without closing the dialog, a mouse click takes focus, and twip geometry maps to pixels.
 */
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/dcbutton.h"

using namespace qy;

TEST(DcButton, EnterClicksDefaultEscClicksCancel)
{
    QDialog dlg;
    auto* ok = new DcButton(QStringLiteral("计 算"), &dlg);
    auto* clear = new DcButton(QStringLiteral("清 零"), &dlg);
    ok->setDefaultButton(true);
    clear->setCancelButton(true);
    clear->move(0, 40);
    QSignalSpy okSpy(ok, &QPushButton::clicked), clearSpy(clear, &QPushButton::clicked);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(okSpy.count(), 1);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    // Waits up to a second for the Escape click, so a click that arrives after keyClick returns
    // still counts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clearSpy.count() == 1; }, 1000));
    EXPECT_TRUE(dlg.isVisible()) << "Esc must click the cancel button, not close the window";
}

TEST(DcButton, TakesFocusWhenClickedAndPlacesByTwips)
{
    QDialog dlg;
    auto* a = new DcButton(QStringLiteral("A"), &dlg);
    auto* b = new DcButton(QStringLiteral("B"), &dlg);
    b->setTwipGeometry(1200, 960, 4245, 615);
    // Here each twip value is divided by 15: 1200/15 = 80, 960/15 = 64, 4245/15 = 283.
    EXPECT_EQ(b->geometry(), QRect(80, 64, 283, 41));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    a->setFocus();
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->hasFocus());
}
