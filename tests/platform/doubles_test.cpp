/*
 * Tests the double helpers. DoubleToText writes at most 15 significant digits, with an E form for
 * very small or large values. LeadingNumber leniently reads a number from the start of text, and
 * StrictTextToDouble accepts only a whole number. The checked operations and integer conversions
 * throw NumberError on overflow, NaN, division by zero or out-of-range results.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/doubles.h"

using namespace qy;

TEST(Doubles, TextFormHasFifteenSignificantDigits)
{
    // Plain notation runs from 0.0001 up to 15 integer digits. 999999999999999.9 rounds at the
    // 15th digit to 1E+15 and so takes the E form, whose exponent has at least two digits.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e-4, "0.0001"},
        {0.00012345678901234567, "0.000123456789012346"},
        {9.99999e-5, "9.99999E-05"},
        {1.5e-5, "1.5E-05"},
        {-1.5e-5, "-1.5E-05"},
        {1e28, "1E+28"},
        {1e15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {1e-30, "1E-30"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {7.92281625142642e28, "7.92281625142642E+28"},
        {100.0, "100"},
        {123456.789, "123456.789"},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(DoubleToText(v).toStdString(), expected) << v;
}

TEST(Doubles, LeadingNumberReading)
{
    // Whitespace is skipped anywhere, so "1 2 3" reads 123 and "1e 2" reads 100. D also marks an
    // exponent, and &H and &O read hex and octal. Reading stops at the first character that cannot
    // continue the number, an incomplete exponent is ignored, and text with no number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"  12abc", 12},
        {"1D3", 1000},
        {"1d-2", 0.01},
        {"&HFF", 255},
        {"&h1f", 31},
        {"&O17", 15},
        {"&HFFFFFFFF", 4294967295.0},
        {"&HZZ", 0},
        {"&", 0},
        {"", 0},
        {"abc", 0},
        {"-.5E-2", -0.005},
        {".5", 0.5},
        {"+5", 5},
        {"--5", 0},
        {"1 2 3", 123},
        {"\t-\n4.5", -4.5},
        {"1.2.3", 1.2},
        {"12,345", 12},
        {"1E", 1},
        {"1E+", 1},
        {"1e 2", 100},
        {"0x10", 0},
        {"1e-400", 0},
        {"-", 0},
        {"1.5E+20", 1.5e20},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(text)), expected) << '"' << text << '"';
    // Underflow reads as 0, but overflow throws, for both E and D exponents.
    EXPECT_THROW(LeadingNumber(u"1e400"), NumberError);
    EXPECT_THROW(LeadingNumber(u"-1D99999999999"), NumberError);
}

TEST(Doubles, StrictReadingRejectsAnythingButANumber)
{
    EXPECT_EQ(StrictTextToDouble(u"  12.5 "), 12.5);
    EXPECT_EQ(StrictTextToDouble(u"-.5e-2"), -0.005);
    EXPECT_EQ(StrictTextToDouble(u"+7."), 7);
    // Underflow quietly becomes 0 here too; only overflow is reported, as Overflow rather than
    // InvalidText.
    EXPECT_EQ(StrictTextToDouble(u"1E-400"), 0);
    for (const char16_t* bad : {u"", u"  ", u"12abc", u"1D3", u"&HFF", u"1.2.3", u"1E", u".", u"- 1", u"1 2", u"1,5"}) {
        try {
            StrictTextToDouble(bad);
            ADD_FAILURE() << "accepted " << QString::fromUtf16(bad).toStdString();
        } catch (const NumberError& e) {
            EXPECT_EQ(e.kind, NumberError::InvalidText);
        }
    }
    try {
        StrictTextToDouble(u"1E400");
        ADD_FAILURE() << "1E400 accepted";
    } catch (const NumberError& e) {
        EXPECT_EQ(e.kind, NumberError::Overflow);
    }
}

TEST(Doubles, CheckedArithmeticAndIntegerConversions)
{
    EXPECT_EQ(CheckedAdd(0.1, 0.2), 0.1 + 0.2);
    EXPECT_EQ(CheckedDivide(1, 4), 0.25);
    EXPECT_THROW(CheckedMultiply(1e300, 1e300), NumberError);
    EXPECT_THROW(CheckedSubtract(-1e308, 1e308), NumberError);
    try {
        CheckedDivide(1, 0);
        ADD_FAILURE();
    } catch (const NumberError& e) {
        EXPECT_EQ(e.kind, NumberError::DivisionByZero);
    }
    EXPECT_THROW(CheckedResult(std::nan("")), NumberError);

    // Rounding is half to even, so 2.5 gives 2 and 3.5 gives 4. The range check comes after
    // rounding: 2147483647.4 fits, but 2147483647.5 rounds past INT32_MAX.
    EXPECT_EQ(DoubleToInt32(2.5), 2);
    EXPECT_EQ(DoubleToInt32(3.5), 4);
    EXPECT_EQ(DoubleToInt32(-2.5), -2);
    EXPECT_EQ(DoubleToInt32(-2147483648.4), INT32_MIN);
    EXPECT_EQ(DoubleToInt32(2147483647.4), INT32_MAX);
    EXPECT_THROW(DoubleToInt32(2147483647.5), NumberError);
    EXPECT_THROW(DoubleToInt32(std::nan("")), NumberError);
    EXPECT_EQ(DoubleToInt16(-32768.5), -32768);
    EXPECT_THROW(DoubleToInt16(32767.5), NumberError);
}
