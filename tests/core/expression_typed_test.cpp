// An expression as a user types it: every character read or named, never
// dropped into a number (TidyTypedExpression).
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/expression.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

class TypedExpression : public test::ExpressionFixture {};

const QString kAfter = QStringLiteral("不能计算！请修改算式后再计算。");

// What is read: the tidied text, and no message.
TEST_F(TypedExpression, WhatTheLanguageReadsIsTidied)
{
    struct Row {
        const char16_t* typed;
        const char16_t* tidied;
    };
    const Row rows[] = {
        {u"X²", u"X ^ 2"},
        {u"2³+1", u"2 ^ 3 + 1"},
        {u"1,000*4", u"1000 * 4"},       // a thousands separator
        {u"12,345.5+1", u"12345.5 + 1"},
        {u"2--3", u"2 + 3"},              // the rule of signs stays
        {u"2*-3", u"2 * -3"},
        {u"(+3)", u"(3)"},
        {u"-5", u"- 5"},
        {u".5+2.", u"0.5 + 2"},
        {u"2(3+4)π", u"2 * (3 + 4) * π"},
        {u"Sin+1", u"Sin(0) + 1"},
        {u"负5加2", u"- 5 + 2"},          // words that are an expression
        {u"三点一四", u"3.14"},
        // A label of words before the expression is set aside, numerals and all.
        {u"示例  计算直角三角型的弦长  （r^2 + s^2) ^ 0.5", u"(R ^ 2 + S ^ 2) ^ 0.5"},
        {u"面积 3*4", u"3 * 4"},
    };
    for (const Row& r : rows) {
        const QString typed = QString::fromUtf16(r.typed);
        EXPECT_EQ(TidyTypedExpression(typed), QString::fromUtf16(r.tidied)) << typed.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << typed.toStdString() << " " << CalcErrorLog.toStdString();
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

// What would be dropped into a number, or lose an operator, is named: logged,
// shown in a box, and the text comes back as typed after "请修改".
TEST_F(TypedExpression, WhatWouldBeDroppedIsNamed)
{
    struct Row {
        int unit;
        const char16_t* typed;
        QString message;
    };
    const Row rows[] = {
        {60, u"116°52′30.5″+1°07′29.5″",
         QStringLiteral("算式“116°52′30.5″+1°07′29.5″”中的角度“116°52′30.5″”不能计算！算式不识读角度符号，"
                        "当前角度单位为度分秒.5959，请写成 116.52305（度分秒.5959 格式的角度相加减时，请先用 DTB "
                        "化为百分度）。")},
        {100, u"SIN(30°)", QStringLiteral("算式“SIN(30°)”中的角度“30°”不能计算！算式不识读角度符号，当前角度单位为百分度，请写成 DTB30。")},
        {3, u"45度59分59.99秒",
         QStringLiteral("算式“45度59分59.99秒”中的角度“45度59分59.99秒”不能计算！算式不识读角度符号，当前角度单位为弧度，"
                        "请写成 DTH45.595999。")},
        {60, u"2,5*4",
         QStringLiteral("算式“2,5*4”中的“2,5”：逗号不是千位分隔符（其后须为三位数字），小数点请用“.”，") + kAfter},
        {60, u"0,500", QStringLiteral("算式“0,500”中的“0,500”：逗号不是千位分隔符（其后须为三位数字），小数点请用“.”，") + kAfter},
        {60, u"2=3", QStringLiteral("算式“2=3”中的“=”") + kAfter},
        {60, u"二十", QStringLiteral("算式“二十”中的“十”") + kAfter},
        {60, u"2**3", QStringLiteral("算式“2**3”中的“**”是相连的运算符，") + kAfter},
        {60, u"5*/2", QStringLiteral("算式“5*/2”中的“*/”是相连的运算符，") + kAfter},
        {60, u"3!!", QStringLiteral("算式“3!!”中的“!!”是相连的运算符，") + kAfter},
        {60, u"(2+)", QStringLiteral("算式“(2+)”中的“+)”：运算符后面缺少数，") + kAfter},
        {60, u"3+", QStringLiteral("算式“3+”末尾的运算符“+”后面缺少数，") + kAfter},
        {60, u"2^", QStringLiteral("算式“2^”末尾的运算符“^”后面缺少数，") + kAfter},
        {60, u"*3", QStringLiteral("算式“*3”开头的运算符“*”前面缺少数，") + kAfter},
        {60, u")3(", QStringLiteral(" 算式中--括号顺序--错误,请修改。")},
        {60, u"1..2", QStringLiteral("算式“1..2”中的“..2”：小数点不在数中，") + kAfter},
        {60, u"X.5", QStringLiteral("算式“X.5”中的“X.5”：小数点不在数中，") + kAfter},
    };
    for (const Row& r : rows) {
        AngleUnit = r.unit;
        host->messages.clear();
        const QString typed = QString::fromUtf16(r.typed);
        EXPECT_EQ(TidyTypedExpression(typed), QStringLiteral("请修改") + typed);
        EXPECT_EQ(CalcFirstError, r.message) << typed.toStdString();
        ASSERT_EQ(host->messages.size(), 1) << typed.toStdString();
        EXPECT_EQ(host->messages.front().text, r.message);
    }
}

} // namespace
