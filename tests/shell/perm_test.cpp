#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "platform/host.h"
#include "platform/ui/desktophost.h"
#include "shell/permwin.h"
#include "tests/support/fakehost.h"

using namespace qy;

TEST(PermutationWindow, KindLabelsFollowTheOption)
{
    PermutationWindow w;
    w.show();
    EXPECT_EQ(w.LabPc->text(), QStringLiteral("P"));
    EXPECT_EQ(w.LabAA->text(), QStringLiteral("= n!/(n-m)!        其中：！代表阶乘"));
    w.OptionC->click();
    EXPECT_EQ(w.LabPc->text(), QStringLiteral("C"));
    EXPECT_EQ(w.LabBB->text(), QStringLiteral("组合：从n个元素中，任取m个(n≥m)，没有顺序地进行组合。用 C 标识"));
}

TEST(PermutationWindow, CountsAtTheirLimits)
{
    struct Case { bool perm; const char *m, *n, *shownM, *shownN, *result; };
    const Case cases[] = {
        {true, "2", "5", "2", "5", " 20"},
        {false, "2", "5", "2", "5", " 10"},
        {true, "5", "2", "2", "5", " 20"},            // swapped
        {false, "5", "2", "2", "5", " 10"},
        {true, "0", "0", "0", "0", " 1"},
        {false, "0", "0", "0", "0", " 1"},
        {false, "1", "1000000000000000", "1", "1000000000000000", " 1000000000000000"},
        {false, "+1", " 4 ", "1", "4", " 4"},
        {true, "27", "27", "27", "27", " 10888869450418352160768000000"}, // 27! still fits
        {true, "28", "28", "28", "28", " 数据太大，超出可计算范围？"},       // 28! does not
        {false, "14", "28", "14", "28", " 40116600"},
        {true, "30", "100", "30", "100", " 数据太大，超出可计算范围？"},
        {true, "99999999999999999999", "99999999999999999999", "99999999999999999999", "99999999999999999999",
         " 数据太大，超出可计算范围？"},
    };
    PermutationWindow w;
    w.show();
    for (const Case& c : cases) {
        (c.perm ? w.OptionP : w.OptionC)->setChecked(true);
        w.TextM->setText(QString::fromUtf8(c.m));
        w.TextN->setText(QString::fromUtf8(c.n));
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
        EXPECT_EQ(w.Text1->text(), QString::fromUtf8(c.result)) << c.perm << " " << c.m << " " << c.n;
        EXPECT_EQ(w.TextM->text(), QString::fromUtf8(c.shownM));
        EXPECT_EQ(w.TextN->text(), QString::fromUtf8(c.shownN));
    }
}

// "1,0" is no 1, and nothing is swapped: a box that is no count is named in a
// message and kept as typed, and no result is shown.
TEST(PermutationWindow, ABoxThatIsNoCountIsNamed)
{
    test::ScopedFakeHost host;
    PermutationWindow w;
    w.show();
    QTest::mouseClick(w.Command计算, Qt::LeftButton);
    ASSERT_EQ(w.Text1->text(), QStringLiteral(" 20"));
    struct Case { const char *m, *n, *message; };
    const Case cases[] = {
        {"2", "1,0", "N“1,0”中间有逗号，不是一个数\r\n\r\n请修改后再计算。"},
        {"-3", "4", "M“-3”只能是 0 或正整数\r\n\r\n请修改后再计算。"},
        {"2.5", "1E999", "M“2.5”只能是 0 或正整数\r\nN“1E999”超出了数值范围\r\n\r\n请修改后再计算。"},
        {"", "5", "M没有输入数值\r\n\r\n请修改后再计算。"},
        {"2", "5e1", "N“5e1”只能是 0 或正整数\r\n\r\n请修改后再计算。"},
        // An angle mark or a power sign is never dropped into the count.
        {"2°", "5", "M“2°”不是一个数\r\n\r\n请修改后再计算。"},
        {"2", "5²", "N“5²”不是一个数\r\n\r\n请修改后再计算。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        for (auto [box, text] : {std::pair{w.TextM, c.m}, std::pair{w.TextN, c.n}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromUtf8(text));
        }
        host->messages.clear();
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(w.Text1->text(), QString());
        EXPECT_EQ(w.TextM->text(), QString::fromUtf8(c.m));
        EXPECT_EQ(w.TextN->text(), QString::fromUtf8(c.n));
    }
}

// A look at the refusal of "1,0" in N, with the message box the program shows:
//   QY_LAYOUT_LOOK=FormPaiLei QT_QPA_PLATFORM=xcb tests_shell
//       --gtest_also_run_disabled_tests --gtest_filter='PermutationWindow.DISABLED_Look'   (one command line)
TEST(PermutationWindow, DISABLED_Look)
{
    if (qEnvironmentVariable("QY_LAYOUT_LOOK") != QStringLiteral("FormPaiLei"))
        GTEST_SKIP() << "QY_LAYOUT_LOOK names no window";
    PermutationWindow w;
    QTimer::singleShot(300, &w, [&w] {
        w.TextN->setFocus();
        w.TextN->selectAll();
        QTest::keyClicks(w.TextN, QStringLiteral("1,0"));
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
    });
    DesktopHost desktop(QStringLiteral("Velmora计算"));
    SetHost(&desktop);
    w.exec();
    SetHost(nullptr);
}
