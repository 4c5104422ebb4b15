// A letter variable is written into the expression as the text of its value, so
// a variable that holds a text brings whatever that text holds: operators, a name,
// brackets. Brackets written by a bracket's value take part in the rounds still to
// come, and only those.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/expression.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

class ExpressionVariableText : public test::ExpressionFixture {};

TEST_F(ExpressionVariableText, WrittenAsItStands)
{
    const QString noDigit = QStringLiteral(" 表达式--无数字--错误！请修改算式后计算。");
    struct Row {
        const char16_t* variable;
        const char16_t* input;
        const char16_t* result;
        QString firstError;
    };
    const Row rows[] = {
        {u"2*3", u"X+1", u"7", {}},
        {u"2*3", u"(X)^2", u"18", {}},
        {u"SIN", u"X30", u"0.5000000000000000000000000004", {}},
        // Three "(" give three rounds: "(X)", then the "(4)" it wrote, then "(1)";
        // the brackets of "((1))" are one round short.
        {u"(4)", u"(X)+(1)", u"1", QStringLiteral("(1)") + noDigit},
        {u"(4)", u"(X)+((1))", u"1", QStringLiteral("(1)") + noDigit},
        {u"1)", u"(X)+(2)", u"1", QStringLiteral("1)") + noDigit},
        {u"(2+3)", u"X*2", u"1", QStringLiteral(" (2+3)") + noDigit},
    };
    for (const Row& r : rows) {
        VarX = CalcValue(QString::fromUtf16(r.variable));
        const QString in = QString::fromUtf16(r.input);
        EXPECT_EQ(Eval(in), QString::fromUtf16(r.result)) << in.toStdString();
        EXPECT_EQ(CalcFirstError, r.firstError) << in.toStdString();
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

} // namespace
