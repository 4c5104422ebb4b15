#include <gtest/gtest.h>

#include "core/engine.h"

using namespace qy;

TEST(EngineState, ResetClearsLogAndTrust)
{
    LogCalcError(QStringLiteral("x"));
    MarkDoubleUsed();
    ResetCalcState();
    EXPECT_EQ(CalcErrorCount, 0);
    EXPECT_TRUE(CalcFirstError.isEmpty());
    EXPECT_TRUE(CalcLastError.isEmpty());
    EXPECT_TRUE(CalcErrorLog.isEmpty());
    EXPECT_TRUE(CalcNotice.isEmpty());
    EXPECT_EQ(ResultSignificantDigits, 29);
}

TEST(EngineState, LogKeepsFirstLastAndOrder)
{
    ResetCalcState();
    LogCalcError(QStringLiteral("a"));
    LogCalcError(QStringLiteral("b"));
    EXPECT_EQ(CalcFirstError, QStringLiteral("a"));
    EXPECT_EQ(CalcLastError, QStringLiteral("b"));
    EXPECT_EQ(CalcErrorCount, 2);
    EXPECT_EQ(CalcErrorLog, QStringLiteral("a\r\nb\r\n"));
}

TEST(EngineState, LogStopsCountingAt9999)
{
    ResetCalcState();
    for (int i = 0; i < 9999; ++i)
        LogCalcError(QStringLiteral("m"));
    const QString log = CalcErrorLog;
    LogCalcError(QStringLiteral("late"));
    EXPECT_EQ(CalcErrorCount, 9999);
    EXPECT_EQ(CalcErrorLog, log);
    EXPECT_EQ(CalcFirstError, QStringLiteral("m"));
    EXPECT_EQ(CalcLastError, QStringLiteral("late"));
}

TEST(EngineState, InitGivesZeroVariablesAndOneElementArrays)
{
    InitCalcEngine();
    EXPECT_FALSE(HasLetterVariable(QLatin1Char('O')));
    EXPECT_TRUE(HasLetterVariable(QLatin1Char('Z')));
    EXPECT_TRUE(Var('A').isDecimal());
    EXPECT_TRUE(Var('A').decimal().isZero());
    EXPECT_EQ(ArrayUCount, 1);
    EXPECT_EQ(ArrayU.size(), 2u);
    EXPECT_EQ(ArrayU[1].kind(), CalcValue::Kind::Int16);
    EXPECT_EQ(ArrayUText, QStringLiteral("0"));
}
