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

TEST(EngineState, LetterVariablesByNameAndByLetter)
{
    InitCalcEngine();
    VarZ = CalcValue(Decimal::fromInt(9));
    EXPECT_EQ(&Var('Z'), &VarZ);
    EXPECT_EQ(&Var(QLatin1Char('A')), &VarA);
    EXPECT_EQ(Var('Z').decimal().toText(), QStringLiteral("9"));
    // A character that names no variable never reaches a letter variable.
    Var('O') = CalcValue(1.0);
    Var('a') = CalcValue(1.0);
    EXPECT_TRUE(VarN.decimal().isZero());
    EXPECT_TRUE(VarP.decimal().isZero());
    InitCalcEngine();
    EXPECT_TRUE(VarZ.decimal().isZero());
}

TEST(EngineState, InitDiscardsArrayContent)
{
    InitCalcEngine();
    ArrayV.resize(10, CalcValue(2.0));
    ArrayVCount = 9;
    ArrayVText = QStringLiteral("1,2,");
    InitCalcEngine();
    EXPECT_EQ(ArrayV.size(), 2u);
    EXPECT_TRUE(ArrayV[0].isEmpty());
    EXPECT_EQ(ArrayVCount, 1);
    EXPECT_EQ(ArrayVText, QStringLiteral("0"));
}

TEST(EngineState, CountersAndTrust)
{
    ResetCalcState();
    MarkDoubleUsed();
    CountDecimalOperation();
    EXPECT_EQ(ResultSignificantDigits, 15);
    EXPECT_EQ(DoubleOperationCount, 1);
    EXPECT_EQ(DecimalOperationCount, 1);
    DoubleOperationCount = 999999999;
    DecimalOperationCount = 999999999;
    ResultSignificantDigits = 28;
    MarkDoubleUsed();
    CountDecimalOperation();
    EXPECT_EQ(DoubleOperationCount, 999999999);
    EXPECT_EQ(DecimalOperationCount, 999999999);
    EXPECT_EQ(ResultSignificantDigits, 28);
    ResetCalcState();
    EXPECT_EQ(DoubleOperationCount, 0);
}
