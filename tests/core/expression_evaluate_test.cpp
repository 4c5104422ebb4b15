#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/engine.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct EvalRow {
    const char16_t* input;
    const char16_t* expected;
};

class ExpressionEvaluate : public test::ExpressionFixture {
protected:
    // Each input evaluates to its value without a fault.
    template <size_t N>
    void ExpectValues(const EvalRow (&rows)[N])
    {
        for (const EvalRow& r : rows) {
            const QString in = QString::fromUtf16(r.input);
            EXPECT_EQ(Eval(in), QString::fromUtf16(r.expected)) << in.toStdString();
            EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << " " << CalcErrorLog.toStdString();
        }
    }
};

TEST_F(ExpressionEvaluate, OrderOfOperations)
{
    const EvalRow rows[] = {
        {u"", u"0"},
        {u"7", u"7"},
        {u"2^3^2", u"64"},
        {u"2*3^2", u"18"},
        {u"-2^2", u"4"},
        {u"3-2^2", u"-1"},
        {u"2^-3", u"0.125"},
        {u"-2^-3", u"-0.125"},
        {u"-3!", u"-6"},
        {u"2-3!", u"-4"},
        {u"5!", u"120"},
        {u"0!", u"1"},
        {u"2.5!", u"2"},
        {u"3.5!", u"24"},
        {u"26!", u"403291461126605635584000000"},
        {u"50%", u"0.5"},
        {u"-5%", u"-0.05"},
        {u"1000‰", u"1"},
        {u"300%!", u"6"},
        {u"100%*3!", u"6"},
        {u"4\\-3", u"1"},
        {u"-5.12\\3", u"-2.12"},
        {u"7\\2*3", u"3"},        // "*" and "\" are one level, left to right
        {u"8/4/2", u"1"},
        {u"10-4-3", u"3"},
        {u"-3+5", u"2"},
        {u"1-2-3", u"-4"},
        {u"(2+3)*(4-1)", u"15"},
        {u"((2))", u"2"},
        {u"2*(-3)", u"-6"},
        {u"2 - (1 - 4)", u"5"},
        {u"(1+2)^2", u"9"},
        {u"1/3", u"0.3333333333333333333333333333"},
        {u"0.1+0.2", u"0.3"},
        {u"1E3+1", u"1001"},
        {u"2 * -3", u"-6"},
        {u"2 + 3 * (4 - 1) ^ 2 / 9", u"5"},
    };
    ExpectValues(rows);
    EXPECT_TRUE(host->messages.isEmpty());
}

// "*", "/" and "\\" are one level, taken strictly from the left, each step
// rounded by the decimal: a quotient is never put off behind a product. The
// values were computed independently, one operation at a time, with Python's
// decimal module rounding each result as the 96-bit decimal does.
TEST_F(ExpressionEvaluate, StrictlyLeftToRightAtEachLevel)
{
    const EvalRow rows[] = {
        {u"433 / 76 * 7.80", u"44.439473684210526315789473685"},
        {u"916635074.8266978745678855/4265837874922925293.750725377*(60564641.276075214+9392188571058968.22890855)"
         u"*92311.35048083602727542",
         u"186300506842.6966342053904662"},
        {u"6606065.3238579584887210203050/567726299820.885 * (868341640736299428625057.412  -94.95859782695636090461)",
         u"10104026542261254478.929147065"},
        {u"22.568-429-46.50*78/46^2*58.92717340*18756270^3\\27.1514075-308/-26/380\\60.2*1.0-18.072*77.0*870",
         u"-1211072.1589359109311740890688"},
        {u"1/3*3", u"0.9999999999999999999999999999"},
        {u"0-14/3300*1000", u"-4.2424242424242424242424242"},
        {u"2/3*3\\2", u"0.0000000000000000000000000001"},
        {u"-6/-4*2", u"3"},
    };
    ExpectValues(rows);
    // A division by zero names the step as the user wrote it.
    EXPECT_EQ(Eval(QStringLiteral("5/(3-3)*2")), QStringLiteral("1"));
    EXPECT_EQ(CalcFirstError, QStringLiteral(" 5/0*2   除数为0错误！请修改算式后计算。"));
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(ExpressionEvaluate, ConstantsAndVariables)
{
    VarX = CalcValue(Decimal::fromInt(-3));
    VarE = CalcValue(Decimal::fromInt(5));
    VarR = CalcValue(Decimal::fromText(u"0.5"));
    const EvalRow rows[] = {
        {u"x", u"-3"},
        {u"X^2", u"9"},
        {u"2-X", u"5"},
        {u"2*X", u"-6"},
        {u"X*X*X", u"-27"},
        {u"E+1", u"6"},
        {u"2E3", u"2000"},
        {u"2*E", u"10"},
        {u"R*4", u"2"},
        {u"π", u"3.1415926535897932384626433833"},
        {u"Π*2", u"6.2831853071795864769252867666"},
        {u"ε", u"2.7182818284590452353602874714"},
        {u"(X)", u"-3"},
        {u"Y", u"0"},
    };
    ExpectValues(rows);
}

struct FailRow {
    const char16_t* input;
    QString firstError;
    bool box;
    const char16_t* result = u"1";
};

// A failure gives "1", also in a text without brackets where a reader's or an
// operation's fault lets the flat evaluation go on with what it read.
TEST_F(ExpressionEvaluate, FailuresAreLogged)
{
    VarX = CalcValue(Decimal::fromInt(-3));
    const QString div0 = QStringLiteral("  除数为0错误！请修改算式后计算。");
    const QString fn = QStringLiteral(" 函数错误！请修改算式后计算。");
    const FailRow rows[] = {
        {u"o", QStringLiteral("赋值单字符表达式过程中：[ O ] 字符错误！返回 1 值。"), false},
        {u"#", QStringLiteral("赋值单字符表达式过程中：[ # ] 字符错误！返回 1 值。"), false},
        {u"1+O", QStringLiteral("出错了！式中出现了英文O字母变量！请修改算式后计算。"), false},
        {u"27!", QStringLiteral("阶乘计算时数值太大，超出计算范围。"), false},
        {u"1/0", QStringLiteral(" 1/0   除数为0错误！请修改算式后计算。"), false},
        {u"1/(2-2)", QStringLiteral(" 1/0 ") + div0, false},
        {u"ABCDE+1", QStringLiteral("ABCD") + fn, false},
        {u"2*ABC", QStringLiteral("ABC ") + fn, false},
        {u"SINX", QStringLiteral("SINX") + fn, false},
        {u"(1+2", QStringLiteral("(1+2 算式中--括号不能配对--错误,请修改算式！"), true},
        {u"1+2)", QStringLiteral("1+2) 算式中--括号不能配对--错误,请修改算式！"), true},
        {u"1))+(2)+((3", QStringLiteral("1))+( 算式中--括号顺序--错误,请修改算式！"), true},
        // Before this "(" stand as many "(" as ")": no order fault is seen here (the
        // tidying catches it); the evaluation fails on the stray brackets instead.
        {u"1)+(2+3", QStringLiteral("1) 表达式--无数字--错误！请修改算式后计算。"), false},
        {u"(1+(2", QStringLiteral("(1+(2 算式中--括号不能配对--错误,请修改算式！"), true},
        // Two signs after substituting X = -3 into "2*-X": reported, as documented.
        {u"(2*-X)", QStringLiteral("--3 ") + QStringLiteral(" 表达式--正负号太多--错误！请修改算式后计算。"), false},
        {u"2*-X", QStringLiteral("--3 ") + QStringLiteral(" 表达式--正负号太多--错误！请修改算式后计算。"), false},
        {u"2*--3", QStringLiteral("--3 ") + QStringLiteral(" 表达式--正负号太多--错误！请修改算式后计算。"), false},
        {u"5\\0", QStringLiteral("  进行[求两数商]运算时， 5/0 数值超出计算范围！返回数值用 [1] 表示。"), false},
        // A first character outside the expression alphabet: the reader finds no number.
        {u"$5", QStringLiteral("$5 表达式--无数字--错误！请修改算式后计算。"), false},
        {u"(5\\0)", QStringLiteral("  进行[求两数商]运算时， 5/0 数值超出计算范围！返回数值用 [1] 表示。"), false},
    };
    for (const FailRow& r : rows) {
        host->messages.clear();
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(Eval(in), QString::fromUtf16(r.result)) << in.toStdString();
        EXPECT_EQ(CalcFirstError, r.firstError) << in.toStdString();
        if (r.box) {
            ASSERT_EQ(host->messages.size(), 1) << in.toStdString();
            EXPECT_EQ(host->messages[0].text, r.firstError);
        } else {
            EXPECT_TRUE(host->messages.isEmpty()) << in.toStdString();
        }
    }
}

TEST_F(ExpressionEvaluate, AnEarlierFailureMakesEveryEvaluationOne)
{
    ResetCalcState();
    LogCalcError(QStringLiteral("earlier"));
    EXPECT_EQ(EvaluateExpression(QStringLiteral("2+3")), QStringLiteral("1"));
    EXPECT_EQ(EvaluateFlatExpression(QStringLiteral("2+3")), QStringLiteral("1"));
    EXPECT_EQ(EvaluateExpression(QStringLiteral("(1+2")), QStringLiteral("1"));
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(ExpressionEvaluate, FlatEvaluatorReturnsWhatItReadAfterAReaderFault)
{
    // The flat evaluator itself documents that a reader fault does not stop it.
    ResetCalcState();
    EXPECT_EQ(EvaluateFlatExpression(QStringLiteral("1..5+1")), QStringLiteral("2"));
    EXPECT_GT(CalcErrorCount, 0);
    // The whole-expression evaluator gives the failure value for the same text.
    ResetCalcState();
    EXPECT_EQ(EvaluateExpression(QStringLiteral("1..5+1")), QStringLiteral("1"));
    EXPECT_GT(CalcErrorCount, 0);
}

TEST_F(ExpressionEvaluate, DecimalAndDoubleResults)
{
    struct Row {
        short hp;
        const char16_t* input;
        const char16_t* expected;
        int digits;
    };
    const Row rows[] = {
        {-1, u"1/3", u"0.3333333333333333333333333333", 29},
        {-1, u"0.1+0.2", u"0.3", 29},
        {-1, u"2^10", u"1024", 28},
        {-1, u"2^100", u"1.26765060022823E+30", 15},
        {-1, u"SQR4", u"2", 29},
        {-1, u"SQR2", u"1.4142135623730950488016887242", 28},
        {-1, u"2^0.5", u"1.4142135623730950488016887242", 28},
        {-1, u"LG100", u"2", 15},
        // Standard setting: the operations still compute in decimals, but every
        // number is read as a double, so the result is a double's text.
        {0, u"2+3", u"5", 15},
        {0, u"1/3", u"0.333333333333333", 15},
    };
    for (const Row& r : rows) {
        HighPrecision = r.hp;
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(Eval(in), QString::fromUtf16(r.expected)) << in.toStdString();
        EXPECT_EQ(ResultSignificantDigits, r.digits) << in.toStdString();
    }
}

} // namespace

namespace {

// The calculator's road: normalise, tidy (no fault), reset, evaluate.
TEST_F(ExpressionEvaluate, WholeRoadFromTypedText)
{
    const EvalRow rows[] = {
        {u"２×（３＋４）", u"14"},
        {u"三点五乘以二", u"7"},
        {u"负5加2", u"-3"},
        {u"5求余2", u"1"},
        {u"2(3+4)", u"14"},
        {u"［1+2］÷3", u"1"},
        {u"10％×3！", u"0.6"},
        {u"2^3^2", u"64"},
        {u"--3", u"3"},
        {u"3+-(2)", u"1"},
        {u"sin+1", u"1"},
        {u"()", u"0"},
    };
    for (const EvalRow& r : rows) {
        const QString in = QString::fromUtf16(r.input);
        const QString tidied = TidyExpression(NormaliseExpressionText(in));
        ASSERT_EQ(CalcErrorCount, 0) << in.toStdString() << " " << CalcErrorLog.toStdString();
        EXPECT_EQ(Eval(tidied), QString::fromUtf16(r.expected)) << in.toStdString() << " tidied " << tidied.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << " " << CalcErrorLog.toStdString();
    }
}

} // namespace

// The operators take a function's value as the number it is instead of reading
// its text again: the result must be the one the text gives. Each function call
// is replaced by its value's text, typed as a literal, and both texts must give
// the same result and the same messages.
TEST_F(ExpressionEvaluate, FunctionValuesActAsTheirTexts)
{
    const QRegularExpression call(QStringLiteral("[A-Z]+\\([^()]*\\)"));
    const auto typedValues = [&call](QString text) {
        for (QRegularExpressionMatch m = call.match(text); m.hasMatch(); m = call.match(text)) {
            ResetCalcState();
            text.replace(m.capturedStart(), m.capturedLength(),
                         QLatin1Char('(') + EvaluateExpression(m.captured()) + QLatin1Char(')'));
        }
        return text;
    };
    const QString rows[] = {
        QStringLiteral("SIN(30)+COS(60)"),
        QStringLiteral("SIN(30)-COS(60)"),
        QStringLiteral("SIN(30)*COS(60)-TAN(10)/COS(20)"),
        QStringLiteral("-SIN(30)-COS(60)+SIN(45)*SIN(45)"),
        QStringLiteral("SQR(2)*SQR(2)-2"),
        QStringLiteral("SIN(30)/COS(90)"),           // a zero divisor
        QStringLiteral("2^SIN(30)+SIN(45)\\COS(60)"), // the power and the remainder read texts
        QStringLiteral("LN(10)+LN(10)+LN(10)+LN(10)+LN(10)+LN(10)+LN(10)+LN(10)+LN(10)+LN(10)"),
        QStringLiteral("1E20*SIN(30)+SIN(30)"),
        QStringLiteral("ATAN(0.3)*3-ATAN(0.3)/7+ATAN(0.3)"), // doubles: their texts are read
    };
    // The decimal setting: only there are numbers taken as read (in the double
    // setting a double's value is more than its 15-digit text).
    {
        test::ScopedHighPrecision setting(-1);
        for (const QString& row : rows) {
            const QString literal = typedValues(row);
            ResetCalcState();
            const QString viaFunctions = EvaluateExpression(row);
            const QString log = CalcErrorLog;
            ResetCalcState();
            const QString viaTexts = EvaluateExpression(literal);
            EXPECT_EQ(viaFunctions, viaTexts) << row.toStdString() << " / " << literal.toStdString();
            EXPECT_EQ(log.isEmpty(), CalcErrorLog.isEmpty()) << row.toStdString();
        }
    }
}
