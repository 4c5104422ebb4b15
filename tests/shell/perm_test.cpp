#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "shell/permwin.h"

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
        {true, "-3", "4", "0", "4", " 1"},            // negatives become 0
        {true, "2.5", "4.5", "2", "4", " 12"},        // halves to even
        {false, "1", "1E+15", "1", "1E+15", " 1000000000000000"},
        {true, "27", "27", "27", "27", " 10888869450418352160768000000"}, // 27! still fits
        {true, "28", "28", "28", "28", " 数据太大，超出可计算范围？"},       // 28! does not
        {false, "14", "28", "14", "28", " 40116600"},
        {true, "30", "100", "30", "100", " 数据太大，超出可计算范围？"},
        {false, "1", "1E999", "1", "1E999", " 数据太大，超出可计算范围！！！"}, // no number at all: boxes stay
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
