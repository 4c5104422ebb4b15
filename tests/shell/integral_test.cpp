#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/numbers.h"
#include "shell/integralwin.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

class IntegralWindowTest : public ::testing::Test {
protected:
    void SetUp() override { InitCalcEngine(); }
    void TearDown() override { InitCalcEngine(); }

    void run(IntegralWindow& w, const QString& a, const QString& b, const QString& s, const QString& n)
    {
        w.TextA->setText(a);
        w.TextB->setText(b);
        w.TextS->setText(s);
        w.TextN->setText(n);
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
    }

    test::ScopedFakeHost host;
};

} // namespace

TEST_F(IntegralWindowTest, InitialFormIntegratesTheLinearExample)
{
    IntegralWindow w;
    w.show();
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("∫(1.1)(5.2)(3*X+2.5)(1000)\n"));
    QTest::mouseClick(w.Command计算, Qt::LeftButton);
    EXPECT_EQ(w.Text2->text(), QStringLiteral(" 48.995"));
    EXPECT_EQ(w.Text3->toPlainText(), QString());
    EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("已经成功处理完积分表达式。"));
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(IntegralWindowTest, SquareFromZeroToThreeIsNine)
{
    IntegralWindow w;
    w.show();
    const CalcValue keptX = Var('X') = CalcValue(7);
    run(w, "0", "3", "X^2", "10000");
    // The midpoint rule falls short of 9 by h^2/4 with h = 3/N.
    const double y = w.Text2->text().toDouble();
    EXPECT_NEAR(y, 9.0, 3e-8);
    EXPECT_TRUE(w.Text2->text().startsWith(QLatin1Char(' ')));
    EXPECT_EQ(w.TextS->text(), QStringLiteral("X ^ 2"));
    EXPECT_EQ(ValueText(Var('X')), ValueText(keptX));
}

// The integrand typed key by key: "X²" is X squared; an operator left at its end
// is named and nothing is integrated.
TEST_F(IntegralWindowTest, ATypedIntegrandIsReadOrNamed)
{
    IntegralWindow w;
    w.show();
    const auto type = [&w](const QString& text) {
        w.TextS->clear();
        w.TextS->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w.TextS, &press);
            QCoreApplication::sendEvent(w.TextS, &release);
        }
    };
    w.TextA->setText(QStringLiteral("0"));
    w.TextB->setText(QStringLiteral("1"));
    type(QStringLiteral("X²"));
    QTest::mouseClick(w.Command计算, Qt::LeftButton);
    EXPECT_EQ(w.TextS->text(), QStringLiteral("X ^ 2"));
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("∫(0)(1)(X ^ 2)(1000)"));
    // The midpoint rule with 1000 steps: 1/3 - 1/12000000.
    EXPECT_NEAR(w.Text2->text().toDouble(), 1.0 / 3 - 1.0 / 12e6, 1e-12);
    EXPECT_EQ(w.Text3->toPlainText(), QString());
    EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("已经成功处理完积分表达式。"));
    EXPECT_TRUE(host->messages.isEmpty());

    type(QStringLiteral("3*X+"));
    QTest::mouseClick(w.Command计算, Qt::LeftButton);
    const QString named = QStringLiteral("算式“3*X+”末尾的运算符“+”后面缺少数，不能计算！请修改算式后再计算。");
    EXPECT_EQ(w.TextS->text(), QStringLiteral("请修改3*X+"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("出错了!"));
    EXPECT_EQ(w.Text3->toPlainText(), named);
    EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("没有计算：请修改被积函数后再计算。"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages.front().text, named);
}

TEST_F(IntegralWindowTest, LimitsAreOrderedAndStepsClamped)
{
    IntegralWindow w;
    w.show();
    struct Case { const char *a, *b, *n, *shownA, *shownB, *shownN; };
    const Case cases[] = {
        {"5.2", "1.1", "1000", "1.1", "5.2", "1000"},
        {"1.1", "5.2", "5", "1.1", "5.2", "10"},
        {"1.1", "5.2", "20000", "1.1", "5.2", "10000"},
        {"1.1", "5.2", "10", "1.1", "5.2", "10"},
        {"1.10", "+5.2", " 1000 ", "1.1", "5.2", "1000"},
    };
    for (const Case& c : cases) {
        run(w, c.a, c.b, " 3 * X + 2.5", c.n);
        EXPECT_EQ(w.TextA->text(), QString::fromUtf8(c.shownA)) << c.a << " " << c.b << " " << c.n;
        EXPECT_EQ(w.TextB->text(), QString::fromUtf8(c.shownB));
        EXPECT_EQ(w.TextN->text(), QString::fromUtf8(c.shownN));
        EXPECT_TRUE(w.Text1->toPlainText().endsWith(QStringLiteral(")(") + QString::fromUtf8(c.shownN) + ")"))
            << qPrintable(w.Text1->toPlainText());
        // Exact for a linear integrand, up to the step rounded to 12 decimals.
        EXPECT_NEAR(w.Text2->text().toDouble(), 48.995, 1e-9);
    }
}

TEST_F(IntegralWindowTest, LongRunAsksWhetherToStopWithTheEstimatedTime)
{
    IntegralWindow w;
    w.show();
    // 1.5 s for the first 100 of 10000 steps: 2.5 minutes in all.
    host->secondsStep = 1.5;
    host->answers.push_back(MessageAnswer::Yes);
    run(w, "0", "3", "X^2", "10000");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("计算此定积分算式的总循环时间可能超过： 2.500 分钟。\r\n\r\n"
                                                     "是否终止当前循环，改小循环次数(会降低精度)后再进行计算？"));
    EXPECT_EQ(host->messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("出错了!"));
    EXPECT_EQ(w.Text3->toPlainText(), QStringLiteral("你手工终止了---积分算式的计算循环！"));
    EXPECT_EQ(w.Text4->toPlainText(), QString());

    // Answered No, the loop runs to its end.
    host->messages.clear();
    host->answers.push_back(MessageAnswer::No);
    run(w, "0", "3", "X^2", "10000");
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_NEAR(w.Text2->text().toDouble(), 9.0, 3e-8);
    EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("已经成功处理完积分表达式。"));

    // Under two minutes nobody is asked.
    host->messages.clear();
    host->secondsStep = 1.0; // 1.667 minutes
    run(w, "0", "3", "X^2", "10000");
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(IntegralWindowTest, FaultyIntegrandShowsTheIntegralsError)
{
    IntegralWindow w;
    w.show();
    run(w, "0", "1", "1/(X-X)", "10");
    // The integral's 0 for a failure is no result.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("出错了!"));
    EXPECT_FALSE(w.Text3->toPlainText().isEmpty());
    EXPECT_EQ(w.Text4->toPlainText(), QString());
}

TEST_F(IntegralWindowTest, LengthLimitsApplyToTypingNotToTextWrittenBack)
{
    IntegralWindow w;
    w.show();
    run(w, "0.000012345678901234", "1", "1", "10");
    EXPECT_EQ(w.TextA->text(), QStringLiteral("1.2345678901234E-05")); // 19 characters in a 16-character box
    w.TextN->clear();
    w.TextN->setFocus();
    QTest::keyClicks(w.TextN, QStringLiteral("12345678"));
    EXPECT_EQ(w.TextN->text(), QStringLiteral("123456"));
    // Over the limit, typing can still delete.
    w.TextA->setFocus();
    w.TextA->end(false);
    QTest::keyClick(w.TextA, Qt::Key_Backspace);
    EXPECT_EQ(w.TextA->text(), QStringLiteral("1.2345678901234E-0"));
    QTest::keyClicks(w.TextA, QStringLiteral("7"));
    EXPECT_EQ(w.TextA->text(), QStringLiteral("1.2345678901234E-0"));
}

// A box that is no number, or a step count that is no whole number, is named
// in the error box and kept as typed; nothing is computed and no result shown.
TEST_F(IntegralWindowTest, BoxesThatDoNotReadAreNamedAndNothingIsComputed)
{
    IntegralWindow w;
    w.show();
    struct Case {
        const char *a, *b, *n;
        const char* error;
    };
    const Case cases[] = {
        {"1.1", "5.2", "1,000", "步数 N“1,000”中间有逗号，不是一个数"},
        {"1.1", "5.2", "12.5", "步数 N“12.5”只能是正整数（10 至 10000）"},
        {"1.1", "5.2", "-50", "步数 N“-50”只能是正整数（10 至 10000）"},
        {"1O", "5.2", "1000", "下限 A“1O”不是一个数"},
        {"", "5 2", "1e3", "下限 A没有输入数值\n上限 B“5 2”中间有空格，不是一个数\n步数 N“1e3”只能是正整数（10 至 10000）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        for (auto [box, text] : {std::pair{w.TextA, c.a}, std::pair{w.TextB, c.b}, std::pair{w.TextN, c.n}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromUtf8(text));
        }
        QTest::mouseClick(w.Command计算, Qt::LeftButton);
        EXPECT_EQ(w.Text2->text(), QString());
        EXPECT_EQ(w.Text3->toPlainText(), QString::fromUtf8(c.error));
        EXPECT_EQ(w.Text4->toPlainText(), QStringLiteral("没有计算：请修改输入框中的数值后再计算。"));
        EXPECT_EQ(w.Text1->toPlainText(), QString());
        EXPECT_EQ(w.TextA->text(), QString::fromUtf8(c.a));
        EXPECT_EQ(w.TextB->text(), QString::fromUtf8(c.b));
        EXPECT_EQ(w.TextN->text(), QString::fromUtf8(c.n));
        EXPECT_EQ(w.TextS->text(), QStringLiteral(" 3 * X + 2.5"));
    }
    EXPECT_TRUE(host->messages.isEmpty());
}
