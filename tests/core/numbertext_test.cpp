#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "tests/support/printers.h"

using namespace qy;

TEST(NumberText, SignColumnAndDefaultTexts)
{
    struct Row { CalcValue value; const char* signColumn; const char* plain; };
    const Row rows[] = {
        {CalcValue(0.5), " .5", "0.5"},
        {CalcValue(-0.25), "-.25", "-0.25"},
        {CalcValue(0.0), " 0", "0"},
        {CalcValue(-0.0), " 0", "0"},
        {CalcValue(1.0), " 1", "1"},
        {CalcValue(-2.5), "-2.5", "-2.5"},
        {CalcValue(1E-05), " 1E-05", "1E-05"},
        {CalcValue(0.0001), " .0001", "0.0001"},
        {CalcValue(1E15), " 1E+15", "1E+15"},
        {CalcValue(999999999999999.0), " 999999999999999", "999999999999999"},
        {CalcValue(1.0 / 3.0), " .333333333333333", "0.333333333333333"},
        {CalcValue(Decimal::fromText(u"0.0000001")), " .0000001", "0.0000001"},
        {CalcValue(Decimal::fromText(u"-1234567890.1234567890123456789")), "-1234567890.1234567890123456789",
         "-1234567890.1234567890123456789"},
        {CalcValue(Decimal::fromText(u"2.50")), " 2.5", "2.5"},
        {CalcValue(std::int32_t(-7)), "-7", "-7"},
        {CalcValue(), " 0", "0"},
        {CalcValue(QStringLiteral(" 0.75 ")), " .75", "0.75"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SignColumnText(r.value), QString::fromUtf8(r.signColumn)) << r.plain;
        EXPECT_EQ(DefaultNumberText(r.value), QString::fromUtf8(r.plain)) << r.plain;
    }
}
