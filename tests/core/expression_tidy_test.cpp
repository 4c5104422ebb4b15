#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/expression.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kUnknownName = QStringLiteral("输入的公式表达式中：%1\r\n\r\n存在无法识读的函数或变量，请修改！");
const QString kNeighbours = QStringLiteral(" 算式中存在多个运算符相临的错误，请修改算式！！！");
const QString kBracketOrder = QStringLiteral(" 算式中--括号顺序--错误,请修改。");
const QString kBracketPairs = QStringLiteral(" 算式中--括号无法配对--错误,请修改。");
const QString kNoDigit = QStringLiteral(" 表达式--无数字--错误！请修改算式后计算。");
const QString kTwoPoints = QStringLiteral(" 表达式--小数点数太多--错误！请修改算式后计算。");
const QString kTwoSigns = QStringLiteral(" 表达式--正负号太多--错误！请修改算式后计算。");
const QString kTwoMarks = QStringLiteral(" 表达式--存在多个 e E 字母--错误！请修改算式后计算。");
QString ForwardFailed(const QString& n)
{
    return QStringLiteral("  进行[向后取数字]运算时， ") + n + QStringLiteral(" 数值超出计算范围，我无法计算！返回错误数值。");
}
QString BackwardFailed(const QString& n)
{
    return QStringLiteral("  进行[向前取数字]运算时， ") + n + QStringLiteral(" 数值超出计算范围，我无法计算！返回错误信息。");
}

class ExpressionTidy : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHp = HighPrecision;
        HighPrecision = -1;
        ResetCalcState();
    }
    void TearDown() override { HighPrecision = savedHp; }

    QStringList Boxes() const
    {
        QStringList b;
        for (const auto& m : host.host.messages)
            b << m.text;
        return b;
    }

    test::ScopedFakeHost host;
    short savedHp = 0;
};

struct TidyRow {
    const char16_t* input;
    const char16_t* expected;
};

TEST_F(ExpressionTidy, CanonicalFormWithoutMessages)
{
    const TidyRow rows[] = {
        {u"", u"0"},
        {u"   ", u"0"},
        {u"算式错误", u"0"},
        {u"(((", u"((("},
        {u"2sin30+3(4-1)", u"2 * Sin30 + 3 * (4 - 1)"},
        {u"sin(x)cos(x)", u"Sin(X) * Cos(X)"},
        {u"2(3+4)π", u"2 * (3 + 4) * π"},
        {u"ΠΕ", u"π * ε"},
        {u"-5", u"- 5"},
        {u"2*-3", u"2 * -3"},
        {u"(+3)", u"(3)"},
        {u"(-3)", u"(-3)"},
        {u"3+-(2)", u"3 - (2)"},
        {u"2--3", u"2 + 3"},
        {u"2+-3", u"2 - 3"},
        {u"5*/2", u"5 / 2"},
        {u"2^^3", u"2 ^ 3"},
        {u"5%%", u"5%"},
        {u"()", u"(0)"},
        {u"sin+1", u"Sin(0) + 1"},
        {u"SEC-1", u"Sec(0) - 1"},
        {u"2RAND", u"2 * Rand"},
        {u"SIGN(-2)", u"Sign(-2)"},
        {u"sinh1+acos0.5", u"Sinh1 + Acos0.5"},
        {u"IN", u"IN"},  // endings of listed names pass the name check
        {u"and+qr+gn+th", u"AND + QR + GN + TH"},
        {u"UN*2", u"UN * 2"},
        {u".5+2.", u"0.5 + 2"},
        {u"007+1.50", u"7 + 1.5"},
        {u"E+1", u"E+1"},
        {u"2*E-1", u"2 * E-1"},
        {u"2E5", u"200000"},
        {u"1.5e-3*x", u"0.0015 * X"},
        {u"x2", u"X * 2"},
        {u"(2)(3)", u"(2) * (3)"},
        {u"3!4", u"3! * 4"},
        {u"2.(3)", u"2 * (3)"},
        {u")3(", u"3"},
        {u"=1+2;", u"1 + 2"},
        {u"2 × 3", u"23"},  // without normalising, "×" is no character of the alphabet
        {u"5\\2", u"5 \\ 2"},
        {u"1000‰+50%", u"1000‰ + 50%"},
        // 28 digits are the decimal's own text; 29 are read: at or beyond
        // 7.92281625142642E+28 they become a double.
        {u"9999999999999999999999999999+1", u"9999999999999999999999999999 + 1"},
        {u"12345678901234567890123456789+1", u"12345678901234567890123456789 + 1"},
        {u"79228162514264337593543950335+1", u"7.92281625142643E+28 + 1"},
        {u"99999999999999999999999999999+1", u"1E+29 + 1"},
        {u"0.99999999999999999999999999999", u"1"},
    };
    for (const TidyRow& r : rows) {
        host->messages.clear();
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(TidyExpression(in), QString::fromUtf16(r.expected)) << in.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << in.toStdString() << " " << CalcErrorLog.toStdString();
        EXPECT_TRUE(host->messages.isEmpty()) << in.toStdString();
    }
}

TEST_F(ExpressionTidy, FilterMakesProductsExplicit)
{
    const TidyRow rows[] = {
        {u"2sin30+3(4-1)", u"2*SIN30+3*(4-1)"},
        {u"x2", u"X*2"},
        {u"(2)(3)", u"(2)*(3)"},
        {u"2(3+4)π", u"2*(3+4)*Π"},
        {u"sin(x)cos(x)", u"SIN(X)*COS(X)"},
        {u"3!4", u"3!*4"},
        {u"2.(3)", u"2*(3)"},
        {u")3(", u"3"},
        {u"xy", u"XY"},
        {u"2x(y)", u"2*X*(Y)"},
        {u"  ", u"0"},
    };
    for (const TidyRow& r : rows) {
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(FilterExpressionText(in), QString::fromUtf16(r.expected)) << in.toStdString();
    }
}

TEST_F(ExpressionTidy, EmptyTextsGiveZeroFromEveryStep)
{
    for (auto step : {&FilterExpressionText, &NormaliseNumbers, &CollapseOperators, &CheckOperatorsAndBrackets,
                      &PrettyPrintExpression}) {
        EXPECT_EQ(step(QString()), QStringLiteral("0"));
        EXPECT_EQ(step(QStringLiteral("  ")), QStringLiteral("0"));
    }
    EXPECT_EQ(CollapseOperators(QStringLiteral("算式错误")), QStringLiteral("0"));
    EXPECT_EQ(CheckOperatorsAndBrackets(QStringLiteral("算式错误")), QStringLiteral("0"));
    EXPECT_EQ(CalcErrorCount, 0);
    EXPECT_TRUE(host->messages.isEmpty());
}

struct FaultRow {
    const char16_t* input;
    const char16_t* expected;   // whole result, "请修改" included
    QStringList log;            // the messages logged, in order
    QStringList boxes;          // the message boxes shown, in order
};

TEST_F(ExpressionTidy, FaultsAreLoggedShownAndMarked)
{
    const FaultRow rows[] = {
        {u"SING(1)", u"请修改SinG(1)", {kUnknownName.arg("SING")}, {kUnknownName.arg("SING")}},
        {u"a b", u"请修改AB", {kUnknownName.arg("AB")}, {kUnknownName.arg("AB")}},
        {u"abc", u"请修改ABC", {kUnknownName.arg("ABC")}, {kUnknownName.arg("ABC")}},
        {u"a.b", u"请修改AB", {kUnknownName.arg("AB")}, {kUnknownName.arg("AB")}},
        {u"ab+cd", u"请修改AB + CD",
         {kUnknownName.arg("AB"), kUnknownName.arg("CD")}, {kUnknownName.arg("AB"), kUnknownName.arg("CD")}},
        {u"o+1", u"请修改O + 1", {kUnknownName.arg("O")}, {kUnknownName.arg("O")}},
        {u"xsin1", u"请修改XSin1", {kUnknownName.arg("XSIN")}, {kUnknownName.arg("XSIN")}},
        {u"((1+2)", u"请修改((1 + 2)", {kBracketPairs}, {kBracketPairs}},
        {u"1+2)", u"请修改1 + 2)", {kBracketPairs}, {kBracketPairs}},
        {u"(1+2))(3", u"请修改(1 + 2)) * (3", {kBracketOrder}, {kBracketOrder}},
        {u"2E", u"请修改2", {QStringLiteral("2E") + kNoDigit, ForwardFailed("2E")}, {}},
        {u"1.2.3", u"请修改1.2", {QStringLiteral("1.2.3") + kTwoPoints, ForwardFailed("1.2.3")}, {}},
    };
    for (const FaultRow& r : rows) {
        host->messages.clear();
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(TidyExpression(in), QString::fromUtf16(r.expected)) << in.toStdString();
        EXPECT_EQ(CalcErrorLog, r.log.join(kCrLf) + kCrLf) << in.toStdString();
        EXPECT_EQ(Boxes(), r.boxes) << in.toStdString();
    }
}

TEST_F(ExpressionTidy, OperatorCheckCountsNeighboursOnceAndShowsOneBox)
{
    // The collapsing has already removed what the tidier would; the check itself
    // is what reports a hand-made text.
    EXPECT_EQ(CheckOperatorsAndBrackets(QStringLiteral("(*2+)^!")), QStringLiteral("(*2+)^!"));
    EXPECT_EQ(CalcErrorLog, kNeighbours + kCrLf);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, kNeighbours);
    EXPECT_EQ(host->messages[0].buttons, MessageButtons::Ok);

    ResetCalcState();
    host->messages.clear();
    EXPECT_EQ(CheckOperatorsAndBrackets(QStringLiteral(" 1 . X ")), QStringLiteral("1.X"));
    EXPECT_EQ(CalcErrorCount, 1);

    ResetCalcState();
    EXPECT_EQ(CheckOperatorsAndBrackets(QStringLiteral(")1(")), QStringLiteral(")1("));
    EXPECT_EQ(CalcErrorLog, kBracketOrder + kCrLf);
}

TEST_F(ExpressionTidy, TidyClearsTheLogOfEarlierWork)
{
    LogCalcError(QStringLiteral("earlier"));
    ResultSignificantDigits = 15;
    EXPECT_EQ(TidyExpression(QStringLiteral("1+1")), QStringLiteral("1 + 1"));
    EXPECT_EQ(CalcErrorCount, 0);
    EXPECT_EQ(ResultSignificantDigits, 29);
}

// A text tidied once is tidied again under the other precision setting: the
// standard setting reads its numbers as doubles.
TEST_F(ExpressionTidy, TheSameTextUnderEachPrecisionSetting)
{
    const QString text = QStringLiteral("0.12345678901234567890+1");
    const struct {
        short precision;
        const char* tidied;
        int digits;
    } rows[] = {
        {-1, "0.1234567890123456789 + 1", 29},
        {0, "0.123456789012346 + 1", 15},
        {-1, "0.1234567890123456789 + 1", 29},
        {0, "0.123456789012346 + 1", 15},
    };
    for (const auto& r : rows) {
        HighPrecision = r.precision;
        ResultSignificantDigits = 7;
        EXPECT_EQ(TidyExpression(text), QString::fromLatin1(r.tidied)) << r.precision;
        EXPECT_EQ(ResultSignificantDigits, r.digits) << r.precision;
        EXPECT_EQ(CalcErrorCount, 0);
    }
}

TEST_F(ExpressionTidy, CollapseOperatorsByTheRuleOfSigns)
{
    const TidyRow rows[] = {
        {u"5*/2", u"5/2"},     {u"2+-3", u"2-3"},     {u"2--3", u"2+3"},   {u"2---3", u"2-3"},
        {u"(*3)", u"(3)"},     {u"(-3)", u"(-3)"},    {u"2*-3", u"2*-3"},  {u"(3+)", u"(3)"},
        {u"3.!", u"3!"},       {u"3+%", u"3%"},       {u"()", u"(0)"},     {u"1 . . 5", u"1.5"},
        {u"2^-3", u"2^-3"},    {u"2\\+3", u"2\\3"},
    };
    for (const TidyRow& r : rows) {
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(CollapseOperators(in), QString::fromUtf16(r.expected)) << in.toStdString();
    }
}

TEST_F(ExpressionTidy, PrettyPrintSpacesOperatorsAndTitleCasesNames)
{
    const TidyRow rows[] = {
        {u"-5", u"- 5"},
        {u"2*-3", u"2 * -3"},
        {u"1E+30*2", u"1E+30 * 2"},
        {u"ASIN1+SINH2", u"Asin1 + Sinh2"},
        {u"SIN+COS", u"Sin(0) + Cos"},
        {u"IFX=1", u"If X = 1"},
        {u"(-X)", u"(-X)"},
    };
    for (const TidyRow& r : rows) {
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(PrettyPrintExpression(in), QString::fromUtf16(r.expected)) << in.toStdString();
    }
}

// ---- readers ----------------------------------------------------------------------

struct ReaderRow {
    const char16_t* text;
    int position;
    const char16_t* expected;
    int errors;
};

TEST_F(ExpressionTidy, ReadNumberForward)
{
    const ReaderRow rows[] = {
        {u"-2.5E-3*4", 1, u"-2.5E-3", 0},
        {u"5-3", 1, u"5", 0},
        {u" 5", 1, u" 5", 0},
        {u"2*-3", 3, u"-3", 0},
        {u"12", 9, u"2", 0},          // a start past the end reads the last character
        {u"1E5+2", 1, u"1E5", 0},
        {u"1..2", 1, u"1..2", 2},
        {u"-", 1, u"-", 2},
        {u"--3", 1, u"--3", 2},
        {u"1E5E2", 1, u"1E5E2", 2},
        {u"", 1, u"", 1},
        {u"5", 0, u"", 1},
    };
    for (const ReaderRow& r : rows) {
        ResetCalcState();
        const QString t = QString::fromUtf16(r.text);
        EXPECT_EQ(ReadNumberForward(t, r.position), QString::fromUtf16(r.expected)) << t.toStdString();
        EXPECT_EQ(CalcErrorCount, r.errors) << t.toStdString();
    }
    ResetCalcState();
    ReadNumberForward(QStringLiteral("1..2"), 1);
    EXPECT_EQ(CalcErrorLog, QStringLiteral("1..2") + kTwoPoints + kCrLf + ForwardFailed("1..2") + kCrLf);
    ResetCalcState();
    ReadNumberForward(QStringLiteral("-"), 1);
    EXPECT_EQ(CalcFirstError, QStringLiteral("-") + kNoDigit);
    ResetCalcState();
    ReadNumberForward(QStringLiteral("--3"), 1);
    EXPECT_EQ(CalcFirstError, QStringLiteral("--3") + kTwoSigns);
    ResetCalcState();
    ReadNumberForward(QStringLiteral("1E5E2"), 1);
    EXPECT_EQ(CalcFirstError, QStringLiteral("1E5E2") + kTwoMarks);
    ResetCalcState();
    ReadNumberForward(QString(), 1);
    EXPECT_EQ(CalcFirstError, ForwardFailed(QString()));
}

TEST_F(ExpressionTidy, ReadNumberBackward)
{
    const ReaderRow rows[] = {
        {u"2*-3", 4, u"-3", 0},
        {u"5-3", 3, u"3", 0},
        {u"1E-5", 4, u"1E-5", 0},
        {u"A-5", 3, u"5", 0},
        {u"-3+5", 2, u"-3", 0},
        {u" -2^2", 3, u"-2", 0},
        {u"2^3", 1, u"2", 0},
        {u"12", 9, u"12", 0},
        {u"1.2.3", 5, u"1.2.3", 2},
        {u"*", 1, u"*", 2},
        {u"5", 0, u"", 1},
    };
    for (const ReaderRow& r : rows) {
        ResetCalcState();
        const QString t = QString::fromUtf16(r.text);
        EXPECT_EQ(ReadNumberBackward(t, r.position), QString::fromUtf16(r.expected)) << t.toStdString();
        EXPECT_EQ(CalcErrorCount, r.errors) << t.toStdString();
    }
    ResetCalcState();
    ReadNumberBackward(QStringLiteral("1.2.3"), 5);
    EXPECT_EQ(CalcErrorLog, QStringLiteral("1.2.3") + kTwoPoints + kCrLf + BackwardFailed("1.2.3") + kCrLf);
}

TEST_F(ExpressionTidy, ReadLettersAndSigns)
{
    EXPECT_EQ(ReadLetters(QStringLiteral("2SIN30"), 2), QStringLiteral("SIN"));
    EXPECT_EQ(ReadLetters(QStringLiteral("2SIN30"), 1), QString());
    EXPECT_EQ(ReadLetters(QStringLiteral("SIN30"), 0), QStringLiteral("SIN"));
    EXPECT_EQ(ReadLetters(QStringLiteral("aBc1"), 1), QStringLiteral("aBc"));
    EXPECT_EQ(ReadLetters(QStringLiteral("AB"), 7), QString());

    EXPECT_EQ(TidySigns(QStringLiteral(" 1 ++ 2 -+ x ")), QStringLiteral("1+2-X"));
    EXPECT_EQ(TidySigns(QStringLiteral("5--5")), QStringLiteral("5--5"));
    EXPECT_EQ(TidySignsStrict(QStringLiteral("5--5+-1")), QStringLiteral("5+5-1"));
    EXPECT_EQ(TidySigns(QStringLiteral("算式错误")), QStringLiteral("0"));
    EXPECT_EQ(TidySignsStrict(QStringLiteral("\u3000")), QStringLiteral("0"));
    EXPECT_EQ(CalcErrorCount, 0);
}

} // namespace
