#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/numbers.h"
#include "shell/sumwin.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

class SumWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        VarU = CalcValue(41);
        VarV = CalcValue(42);
        VarW = CalcValue(43);
    }
    void TearDown() override { InitCalcEngine(); }

    void run(SumWindow& w, const QString& m, const QString& n, const QString& s)
    {
        w.TextM->setText(m);
        w.TextN->setText(n);
        w.TextS->setText(s);
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
    }

    test::ScopedFakeHost host;
};

} // namespace

TEST_F(SumWindowTest, InitialFormSumsTheFirstFivePairs)
{
    SumWindow w;
    w.show();
    QTest::mouseClick(w.Command计算, Qt::LeftButton);
    // (1,0) (4,2) (6,3) (7,5) (9,7): 3 * (1 + 4 + 9 + 4 + 4)
    EXPECT_EQ(w.Text2->text(), QStringLiteral(" 66"));
    EXPECT_EQ(w.Text3->toPlainText(), QString());
    EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("已经成功计算了此算式的值。"));
    EXPECT_TRUE(w.Text1->toPlainText().startsWith(QStringLiteral("∑(1)(5)(")));
    // The lists stay for later formula programs; U, V and W get their values back.
    EXPECT_EQ(ArrayUCount, 7);
    EXPECT_EQ(ArrayVCount, 7);
    EXPECT_EQ(ValueText(ArrayU[7]), QStringLiteral("15"));
    EXPECT_EQ(ArrayUText, QStringLiteral("1, 4, 6, 7, 9, 12, 15,"));
    EXPECT_EQ(ValueText(VarU), QStringLiteral("41"));
    EXPECT_EQ(ValueText(VarV), QStringLiteral("42"));
    EXPECT_EQ(ValueText(VarW), QStringLiteral("43"));
}

TEST_F(SumWindowTest, BoundsAreClampedOrderedAndMissingElementsAreZero)
{
    SumWindow w;
    w.show();
    run(w, "0", "2000", "U");
    EXPECT_EQ(w.TextM->text(), QStringLiteral("1"));
    EXPECT_EQ(w.TextN->text(), QStringLiteral("1000"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral(" 54"));

    // Elements 8 and 9 do not exist: U and V are 0 there and the term is 1.
    run(w, "9", "3", "U+V+1");
    EXPECT_EQ(w.TextM->text(), QStringLiteral("3"));
    EXPECT_EQ(w.TextN->text(), QStringLiteral("9"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral(" 94"));
}

TEST_F(SumWindowTest, DecimalListsSumExactly)
{
    SumWindow w;
    w.show();
    w.TextU->setText(QStringLiteral("0.1, 0.2, 0.3"));
    w.TextV->setText(QString());
    run(w, "1", "3", "U*3");
    EXPECT_EQ(w.Text2->text(), QStringLiteral(" 1.8"));
    EXPECT_EQ(ArrayVCount, 1); // an empty list is one element 0
}

// The term typed key by key: a character the language does not read, or an
// operator left at its end, is named and nothing is summed; "U²" is U squared.
TEST_F(SumWindowTest, ATypedTermIsReadOrNamed)
{
    SumWindow w;
    w.show();
    const QString after = QStringLiteral("不能计算！请修改算式后再计算。");
    struct Row {
        QString typed, named;
    };
    const Row rows[] = {
        {QStringLiteral("S = U^2+"), QStringLiteral("算式“S = U^2+”中的“=”") + after},
        {QStringLiteral("U^2+"), QStringLiteral("算式“U^2+”末尾的运算符“+”后面缺少数，") + after},
    };
    for (const Row& r : rows) {
        host->messages.clear();
        w.TextS->clear();
        QTest::keyClicks(w.TextS, r.typed);
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
        EXPECT_EQ(w.TextS->text(), QStringLiteral("请修改") + r.typed);
        EXPECT_EQ(w.Text2->text(), QStringLiteral("出错了!"));
        EXPECT_EQ(w.Text3->toPlainText(), r.named);
        EXPECT_EQ(w.Text4->toPlainText(), r.named + u'\n'); // the log
        ASSERT_EQ(host->messages.size(), 1) << qPrintable(r.typed);
        EXPECT_EQ(host->messages.front().text, r.named);
        EXPECT_EQ(ValueText(VarU), QStringLiteral("41"));
    }
    w.TextS->clear();
    w.TextS->insert(QStringLiteral("U²"));
    QTest::mouseClick(w.Command计算, Qt::LeftButton);
    EXPECT_EQ(w.TextS->text(), QStringLiteral("U ^ 2"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral(" 183")); // 1 + 16 + 36 + 49 + 81
    EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("已经成功计算了此算式的值。"));
}

TEST_F(SumWindowTest, AnErrorStopsTheLoopAndShowsTheLog)
{
    SumWindow w;
    w.show();
    w.TextV->setText(QStringLiteral("1, 0, 2"));
    run(w, "1", "3", "U/V");
    EXPECT_EQ(w.Text2->text(), QStringLiteral("出错了!"));
    EXPECT_FALSE(w.Text3->toPlainText().isEmpty());
    EXPECT_EQ(w.Text4->toPlainText(), QString(CalcErrorLog).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(ValueText(VarU), QStringLiteral("41"));
}

TEST_F(SumWindowTest, ListBoxesAreCleanedAsTyped)
{
    SumWindow w;
    w.show();
    w.TextU->clear();
    w.TextU->setFocus();
    QTest::keyClicks(w.TextU, QStringLiteral("1,2"));
    EXPECT_EQ(w.TextU->text(), QStringLiteral("1, 2"));
    EXPECT_EQ(w.TextU->cursorPosition(), 4);
    // A letter is no part of a number: the list stays as typed.
    QTest::keyClicks(w.TextU, QStringLiteral("x"));
    EXPECT_EQ(w.TextU->text(), QStringLiteral("1, 2x"));
    QTest::keyClick(w.TextU, Qt::Key_Backspace);
    EXPECT_EQ(w.TextU->text(), QStringLiteral("1, 2"));
    // A blank typed after a number is kept: the next digit is no part of it.
    QTest::keyClicks(w.TextU, QStringLiteral(" 8,-.5"));
    EXPECT_EQ(w.TextU->text(), QStringLiteral("1, 2 8,-.5"));
}

// An item that is no number, and a bound that is no whole number, are named
// in the error box and kept as typed; nothing is computed, and the engine's
// arrays and letter variables keep what they held.
TEST_F(SumWindowTest, ItemsAndBoundsThatDoNotReadAreNamed)
{
    SumWindow w;
    w.show();
    QTest::mouseClick(w.Command计算, Qt::LeftButton);
    ASSERT_EQ(w.Text2->text(), QStringLiteral(" 66"));
    struct Case {
        const char *m, *n, *u, *v;
        const char* error;
    };
    const Case cases[] = {
        {"1", "5", "12 8 30.5", "1, 2", "数组 U 的第 1 项“12 8 30.5”中间有空格，不是一个数"},
        {"1", "5", "1, 2", "1, 2x", "数组 V 的第 2 项“2x”不是一个数"},
        {"1", "5", "1,,2", "1", "数组 U 的第 2 项没有输入数值"},
        {"1,0", "5", "1", "1", "M“1,0”中间有逗号，不是一个数"},
        {"1", "2.5", "1", "1", "N“2.5”只能是正整数（1 至 1000）"},
        {"-1", "", "1", "1", "M“-1”只能是正整数（1 至 1000）\nN没有输入数值"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        w.TextM->setText(QString::fromUtf8(c.m));
        w.TextN->setText(QString::fromUtf8(c.n));
        QApplication::clipboard()->setText(QString::fromUtf8(c.u));
        w.TextU->selectAll();
        w.TextU->paste();
        QApplication::clipboard()->setText(QString::fromUtf8(c.v));
        w.TextV->selectAll();
        w.TextV->paste();
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
        EXPECT_EQ(w.Text2->text(), QString());
        EXPECT_EQ(w.Text3->toPlainText(), QString::fromUtf8(c.error));
        EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("没有计算：请修改输入框中的数值后再计算。"));
        EXPECT_EQ(w.TextM->text(), QString::fromUtf8(c.m));
        EXPECT_EQ(w.TextN->text(), QString::fromUtf8(c.n));
        EXPECT_EQ(w.TextU->text(), QString::fromUtf8(c.u));
        EXPECT_EQ(w.TextV->text(), QString::fromUtf8(c.v));
        // The lists of the run before stay.
        EXPECT_EQ(ArrayUText, QStringLiteral("1, 4, 6, 7, 9, 12, 15,"));
        EXPECT_EQ(ValueText(VarU), QStringLiteral("41"));
    }
}
