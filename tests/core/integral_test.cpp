#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "core/engine.h"
#include "core/integral.h"
#include "tests/support/fakehost.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

const QString kDone = u"已经成功处理完积分表达式。"_s;
const QString kStopped = u"你手工终止了---积分算式的计算循环！"_s;
const QString kLoopError = u"在循环计算积分表达式时，出现计算错误！"_s;

class Integral : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        ResetCalcState();
        HighPrecision = -1;
        DecimalPlaces = 8;
        AngleUnit = 3;
    }
    // The question after step 100 reports steps × (seconds for 100 steps) / 6000
    // minutes; with the fake clock advancing 600 s per read that is steps / 10.
    QString EstimateMessage(const QString& text)
    {
        host->secondsStep = 600;
        host->answers.push_back(MessageAnswer::Yes);
        ResetCalcState();
        EXPECT_EQ(DefiniteIntegral(text), 0);
        EXPECT_EQ(IntegralError, kStopped);
        return host->lastMessage();
    }
    static QString Question(const QString& minutes)
    {
        return u"计算此定积分算式的总循环时间可能超过： "_s + minutes + u" 分钟。\r\n\r\n"_s
            + u"是否终止当前循环，改小循环次数(会降低精度)后再进行计算？"_s;
    }
    test::ScopedFakeHost host;
};

} // namespace

TEST_F(Integral, MidpointRule)
{
    struct Case { QString text; double value; double tolerance; };
    const Case cases[] = {
        {u"∫(0)(1)(X)"_s, 0.5, 1e-9},
        {u"∫(0)(1)(X)(10)"_s, 0.5, 1e-12},
        {u"∫(0)(2)(X*X)(2)"_s, 2.5, 1e-12},
        {u"∫(1)(0)(X)"_s, 0.5, 1e-9},                     // limits exchanged, not negated
        {u"∫(0)(1)(X*X)(100)"_s, 1.0 / 3 - 1.0 / 120000, 1e-12},
        {u"∫(0)(1)(X*X)"_s, 1.0 / 3 - 1.0 / 12000000, 1e-12}, // 1000 steps
        {u"∫(0)(1)(X*X)(0)"_s, 1.0 / 3 - 1.0 / 120000, 1e-12},  // below 1: 100 steps
        {u"∫(0)(1)(X*X)(-5)"_s, 1.0 / 3 - 1.0 / 120000, 1e-12},
        {u"∫(0)(1)(X*X)(2.5)"_s, 0.3125, 1e-12},          // rounds to 2 steps
        {u"  ∫(0)(Π)(Sin(X))(100)  "_s, 2.0000822, 1e-6}, // radians
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ResetCalcState();
        EXPECT_NEAR(DefiniteIntegral(c.text), c.value, c.tolerance);
        EXPECT_EQ(IntegralError, QString());
        EXPECT_EQ(IntegralNote, kDone);
        EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(Integral, EqualLimitsGiveZeroWithoutNote)
{
    EXPECT_EQ(DefiniteIntegral(u"∫(2)(2)(X)"_s), 0);
    EXPECT_EQ(IntegralError, QString());
    EXPECT_EQ(IntegralNote, QString());
}

TEST_F(Integral, Failures)
{
    struct Case { QString text; QString error; };
    const Case cases[] = {
        {u"2+3"_s, u"没有定积分符号错误！"_s},
        {u"F∫(0)(1)(X)"_s, u"定积分符号前有字符错误！"_s},
        {u"∫(0)(1)(X)+1"_s, u"定积分算式后有字符错误！"_s},
        {u"∫(0)(1)"_s, u"定积分算式后有字符错误！"_s},
        {u"∫()()()"_s, u"处理定积分表达式时，发现错误 -- 括号不符合积分配对格式！需要修改表达式！"_s},
        {u"∫(0)(1E-13)(X)"_s, u"定积分表达式---dx间隔太小错误！"_s},
        {u"∫(1/0)(1)(X)"_s, u"定积分表达式---参数A计算错误！"_s},
        {u"∫(0)(1/0)(X)"_s, u"定积分表达式---参数B计算错误！"_s},
        {u"∫(0)(1)(X)(1/0)"_s, u"定积分表达式---参数N计算错误！"_s},
        {u"∫(0)(1)(1/(X-X))"_s, kLoopError},
        {u"∫(0)(1)(X)(1E20)"_s, u""_s}, // capped at 100000: checked below
    };
    for (const Case& c : cases) {
        if (c.error.isEmpty())
            continue;
        SCOPED_TRACE(c.text.toStdString());
        ResetCalcState();
        Var('X') = CalcValue(u"7"_s);
        EXPECT_EQ(DefiniteIntegral(c.text), 0);
        EXPECT_EQ(IntegralError, c.error);
        EXPECT_EQ(IntegralNote, QString());
        EXPECT_EQ(Var('X').toText(), u"7"_s);
    }
}

TEST_F(Integral, EarlierErrorFailsLimitA)
{
    LogCalcError(u"earlier"_s);
    EXPECT_EQ(DefiniteIntegral(u"∫(0)(1)(X)"_s), 0);
    EXPECT_EQ(IntegralError, u"定积分表达式---参数A计算错误！"_s);
}

TEST_F(Integral, StepCountShowsInTheEstimate)
{
    EXPECT_EQ(EstimateMessage(u"∫(0)(1)(X)(100)"_s), Question(u"10.000"_s));
    EXPECT_EQ(EstimateMessage(u"∫(0)(1)(X)"_s), Question(u"100.000"_s));
    EXPECT_EQ(EstimateMessage(u"∫(0)(1)(X)(1E6)"_s), Question(u"10000.000"_s));
    EXPECT_EQ(EstimateMessage(u"∫(0)(1)(X)(1E20)"_s), Question(u"10000.000"_s));
    EXPECT_EQ(host->messages.last().title, u"提醒：耗时太多！"_s);
    EXPECT_EQ(host->messages.last().buttons, MessageButtons::YesNo);
}

TEST_F(Integral, StopQuestion)
{
    // Quick enough: no question.
    host->secondsStep = 1;
    EXPECT_NEAR(DefiniteIntegral(u"∫(0)(1)(X)"_s), 0.5, 1e-9);
    EXPECT_TRUE(host->messages.isEmpty());

    // Slow, the user goes on: asked once, the integral runs to its end.
    Var('X') = CalcValue(u"7"_s);
    host->secondsStep = 12; // 1000 × 12 / 6000 = 2 minutes
    host->answers.push_back(MessageAnswer::No);
    EXPECT_NEAR(DefiniteIntegral(u"∫(0)(1)(X)"_s), 0.5, 1e-9);
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), Question(u"2.000"_s));
    EXPECT_EQ(IntegralNote, kDone);
    EXPECT_EQ(Var('X').toText(), u"7"_s);

    // Slow, the user stops: 0, and X is given back.
    host->answers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(DefiniteIntegral(u"∫(0)(1)(X)"_s), 0);
    EXPECT_EQ(IntegralError, kStopped);
    EXPECT_EQ(IntegralNote, QString());
    EXPECT_EQ(Var('X').toText(), u"7"_s);

    // Across midnight the estimate is negative and nothing is asked.
    host->messages.clear();
    host->seconds = 86399;
    host->secondsStep = -86000;
    EXPECT_NEAR(DefiniteIntegral(u"∫(0)(1)(X)"_s), 0.5, 1e-9);
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(Integral, XIsGivenBack)
{
    Var('X') = CalcValue(u"7"_s);
    EXPECT_NEAR(DefiniteIntegral(u"∫(0)(1)(X)(10)"_s), 0.5, 1e-12);
    EXPECT_EQ(Var('X').toText(), u"7"_s);
}
