// Random texts through the whole road of a calculation: normalising, tidying and
// evaluating (both the tidied text and the raw one). Nothing may crash, the work
// of one evaluation stays bounded (counted in number operations, not timed), every
// result is a number text, and an evaluation that logged a fault gives the
// failure value "1".
#include <gtest/gtest.h>

#include <random>

#include "core/engine.h"
#include "core/expression.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

class ExpressionFuzz : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHp = HighPrecision;
        savedUnit = AngleUnit;
        InitCalcEngine();
        for (char c = 'A'; c <= 'Z'; ++c)
            if (c != 'O')
                Var(c) = CalcValue(Decimal::fromInt(c - 'A' - 10));
        VarX = CalcValue(1e200); // a double beyond the decimal range
    }
    void TearDown() override
    {
        HighPrecision = savedHp;
        AngleUnit = savedUnit;
        InitCalcEngine();
    }

    // One text through the calculator's road; checks the failure contract.
    void RunOne(const QString& raw)
    {
        const QString normalised = NormaliseExpressionText(raw);
        const QString tidied = TidyExpression(normalised);
        const bool tidyFailed = CalcErrorCount > 0;
        EXPECT_EQ(tidyFailed, tidied.startsWith(QStringLiteral("请修改"))) << Show(raw);
        if (tidyFailed) {
            EXPECT_FALSE(CalcFirstError.isEmpty()) << Show(raw);
        }
        if (!tidyFailed)
            Evaluate(tidied, raw);
        Evaluate(normalised, raw);
        Evaluate(raw, raw);
    }

    void Evaluate(const QString& text, const QString& raw)
    {
        ResetCalcState();
        const QString result = EvaluateExpression(text);
        EXPECT_LE(DecimalOperationCount + DoubleOperationCount, kMaxOperations) << Show(raw);
        EXPECT_LE(result.size(), 40) << Show(raw) << " -> " << result.toStdString();
        EXPECT_NO_THROW(StrictTextToDouble(result)) << Show(raw) << " -> " << result.toStdString();
        if (CalcErrorCount > 0) {
            EXPECT_EQ(result, QStringLiteral("1")) << Show(raw) << " -> " << result.toStdString();
            EXPECT_FALSE(CalcFirstError.isEmpty()) << Show(raw);
        }
    }

    // Far above what any of these short texts needs; a runaway loop exceeds it.
    static constexpr int kMaxOperations = 20000;

    static std::string Show(const QString& s)
    {
        QString out;
        for (QChar c : s)
            out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c)
                                                              : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        return out.toStdString();
    }

    test::ScopedFakeHost host;
    short savedHp = 0;
    int savedUnit = 0;
};

const QString kAlphabet = QStringLiteral(
    "0123456789.........ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz+-*/\\^+-*/\\^!%‰(((()))) ΠΕπεE"
    "，。．×÷（）［］点负加减乘除以余等于大于小于一二三十派pai　 =<>;,");
const char* const kWords[] = {"SIN", "COS", "TAN", "COT", "ASIN", "ACOS", "ATAN", "ACOT", "LG", "LN",
                              "SINH", "COSH", "TANH", "COTH", "SEC", "CSC", "ASEC", "ACSC", "ABS", "INT",
                              "SQR", "SIGN", "RAND", "RTS", "STR", "BTH", "BTD", "DTB", "DTH", "HTD",
                              "HUD", "UN", "UH", "UP", "UD", "UX", "UJ", "VN", "VH", "VP", "VD", "VX",
                              "VJ", "1E+30", "9.99E-29", "79228162514264337593543950335", "26!", "1E300"};

TEST_F(ExpressionFuzz, RandomTextsNeverCrashHangOrFailSilently)
{
    std::mt19937 gen(20261214);
    const int units[] = {60, 100, 3, 0, 400};
    for (int n = 0; n < 2500; ++n) {
        HighPrecision = (n % 5 == 4) ? 0 : -1;
        AngleUnit = units[n % 5];
        QString text;
        const int length = int(gen() % 24) + 1;
        for (int i = 0; i < length; ++i) {
            if (gen() % 6 == 0)
                text += QString::fromLatin1(kWords[gen() % std::size(kWords)]);
            else
                text += kAlphabet.at(qsizetype(gen() % kAlphabet.size()));
        }
        RunOne(text);
    }
}

TEST_F(ExpressionFuzz, RandomCodeUnitsNeverCrash)
{
    std::mt19937 gen(77);
    HighPrecision = -1;
    AngleUnit = 60;
    for (int n = 0; n < 800; ++n) {
        QString text;
        const int length = int(gen() % 16) + 1;
        for (int i = 0; i < length; ++i) {
            // Mostly bytes (control characters included), sometimes any UTF-16 code
            // unit, lone surrogates included.
            const char16_t c = gen() % 4 ? char16_t(gen() % 256) : char16_t(gen() % 65536);
            text += QChar(c);
        }
        RunOne(text);
    }
}

TEST_F(ExpressionFuzz, LongAndDeepTextsFinish)
{
    HighPrecision = -1;
    AngleUnit = 100;
    RunOne(QString(200, QLatin1Char('(')) + QStringLiteral("1") + QString(200, QLatin1Char(')')));
    RunOne(QStringLiteral("1+").repeated(300) + QStringLiteral("1"));
    RunOne(QStringLiteral("2^").repeated(100) + QStringLiteral("2"));
    RunOne(QStringLiteral("-").repeated(200) + QStringLiteral("5!"));
    RunOne(QStringLiteral("9!!!!!!!!!!!!!"));
    RunOne(QStringLiteral("1E9999999999"));
    RunOne(QStringLiteral("SIN").repeated(100) + QStringLiteral("1"));
    ResetCalcState();
    EXPECT_EQ(EvaluateExpression(QStringLiteral("1+").repeated(300) + QStringLiteral("1")), QStringLiteral("301"));
}

} // namespace
