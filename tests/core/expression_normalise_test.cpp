#include <gtest/gtest.h>

#include "core/expression.h"

using namespace qy;

namespace {

struct NormaliseRow {
    const char16_t* input;
    const char16_t* expected;
};

TEST(ExpressionNormalise, MapsInputMethodFormsOntoTheAlphabet)
{
    const NormaliseRow rows[] = {
        {u"", u""},
        {u"   ", u""},
        {u"\u3000 \u3000", u""},
        {u" 1 + 2 ", u"1+2"},
        {u"１２．５×３", u"12.5*3"},
        {u"（1+2）÷3", u"(1+2)/3"},
        {u"［1+2］", u"(1+2)"},
        {u"{1+2}", u"(1+2)"},
        {u"《1》", u"(1)"},
        {u"三点一四", u"3.14"},
        {u"一、五", u"1.5"},
        {u"负5加2", u"-5+2"},
        {u"二十", u"2十"},
        {u"壹贰叁肆伍陆柒捌玖零另", u"12345678900"},
        {u"大于等于", u"≥"},
        {u"小于等于", u"≤"},
        {u"＜＝", u"≤"},
        {u"＞＝", u"≥"},
        {u"=>", u"≥"},
        {u"=<", u"≤"},
        {u"1≈2", u"1=2"},
        {u"2派", u"2Π"},
        {u"2pai", u"2Π"},
        {u"2PAI+Pai", u"2Π+Π"},
        {u"2pAi", u"2pAi"},
        {u"π", u"Π"},
        {u"ε", u"Ε"},
        {u"a_b", u"a-b"},
        {u"a|b", u"a/b"},
        {u"6：3", u"6/3"},
        {u"5求余2", u"5\\2"},
        {u"5余2", u"5\\2"},
        {u"2乘以3", u"2*3"},
        {u"2乘3", u"2*3"},
        {u"2χ3", u"2*3"},
        {u"2x3", u"2x3"},
        {u"2除以3", u"2/3"},
        {u"2除3", u"2/3"},
        {u"±5", u"-5"},
        {u"５！＋１０％", u"5!+10%"},
        {u"ｓｉｎ３０", u"sin30"},
        {u"ＳＩＮ（３０）", u"SIN(30)"},
        {u"2＾3", u"2^3"},
        {u"a；b，c", u"a;b,c"},
        {u"X＝1", u"X=1"},
    };
    for (const NormaliseRow& r : rows)
        EXPECT_EQ(NormaliseExpressionText(QString::fromUtf16(r.input)), QString::fromUtf16(r.expected))
            << QString::fromUtf16(r.input).toStdString();
}

TEST(ExpressionNormalise, ChecksNothingAndLogsNothing)
{
    // Characters outside every table pass through untouched.
    EXPECT_EQ(NormaliseExpressionText(QStringLiteral("算式@#")), QStringLiteral("算式@#"));
}

} // namespace
