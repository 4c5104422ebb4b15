/*
 * Checks how CalcValue mixes its kinds in arithmetic, negation, comparison and conversion. Each
 * result is printed as its kind and its text, so a wrong kind fails as plainly as a wrong number.
 * Dec builds decimals from text, and Describe prints a value. Outcome runs one operation and turns
 * a thrown NumberError into a short word, so each table row can expect either a value or an error.
 */
#include <gtest/gtest.h>

#include "platform/calcvalue.h"

using namespace qy;
using Kind = CalcValue::Kind;

namespace {

CalcValue Dec(const char* t) { return Decimal::fromText(QString::fromLatin1(t)); }

std::string Describe(const CalcValue& v)
{
    // The names are picked by the kind's integer value, so they are right only while Kind lists
    // empty, int16, int32, double, decimal and text in this order, starting from zero.
    const char* kinds[] = {"empty", "int16", "int32", "double", "decimal", "text"};
    return std::string(kinds[static_cast<int>(v.kind())]) + " " + v.toText().toStdString();
}

template <typename F>
std::string Outcome(F f)
{
    try {
        return Describe(f());
    } catch (const NumberError& e) {
        // Any NumberError kind other than the three named prints as "domain". Exceptions of other
        // types are not caught, and they fail the test.
        return e.kind == NumberError::Overflow ? "overflow"
             : e.kind == NumberError::DivisionByZero ? "division by zero"
             : e.kind == NumberError::InvalidText ? "invalid" : "domain";
    }
}

} // namespace

TEST(CalcValue, MixingRules)
{
    const CalcValue i16 = CalcValue::int16(30000), i32 = CalcValue(2147483647), none;
    struct Case {
        CalcValue a;
        char op;
        CalcValue b;
        const char* expected;
    };
    // A decimal on either side makes the result decimal. A double is converted by its 15-digit
    // text, so 1.1 + 0.6 gives 1.7 with no binary tail, and a text is parsed. An int16 result
    // outside the int16 range becomes int32 (30000 + 30000 = 60000), and an int32 result outside
    // its range becomes double (2147483647 + 1). Dividing integers gives a double (7 / 2 = 3.5),
    // and an empty value acts as int16 zero, also as a divisor.
    const Case cases[] = {
        {Dec("1.1"), '+', 0.6, "decimal 1.7"},
        {0.6, '*', Dec("3"), "decimal 1.8"},
        {Dec("1"), '/', CalcValue(3), "decimal 0.3333333333333333333333333333"},
        {Dec("1"), '+', 1e30, "overflow"},
        {Dec("1"), '+', "0.1", "decimal 1.1"},
        {Dec("1"), '+', "abc", "invalid"},
        {Dec("1"), '/', none, "division by zero"},
        {none, '-', Dec("2.5"), "decimal -2.5"},
        {Dec("79228162514264337593543950335"), '+', CalcValue(1), "overflow"},
        {1.5, '+', CalcValue(2), "double 3.5"},
        {0.1, '+', 0.2, "double 0.3"},
        {1e300, '*', 1e300, "overflow"},
        {1.0, '/', 0.0, "division by zero"},
        {"2", '+', "3", "double 5"},
        {" 2.5", '*', CalcValue::int16(2), "double 5"},
        {"12abc", '+', 1.0, "invalid"},
        {CalcValue::int16(3), '+', CalcValue::int16(4), "int16 7"},
        {i16, '+', i16, "int32 60000"},
        {i16, '*', i16, "int32 900000000"},
        {CalcValue::int16(-32768), '-', CalcValue::int16(1), "int32 -32769"},
        {i32, '+', CalcValue::int16(1), "double 2147483648"},
        {i32, '*', i32, "double 4.61168601413242E+18"},
        {CalcValue(5), '-', CalcValue::int16(7), "int32 -2"},
        {CalcValue::int16(7), '/', CalcValue::int16(2), "double 3.5"},
        {CalcValue(7), '/', none, "division by zero"},
        {none, '+', none, "int16 0"},
        {none, '+', 2.5, "double 2.5"},
    };
    for (const Case& c : cases) {
        const std::string got = Outcome([&] {
            // Every branch returns a CalcValue, so the lambda has one return type. Any op other
            // than '+', '-' and '*' divides.
            switch (c.op) {
            case '+': return c.a + c.b;
            case '-': return c.a - c.b;
            case '*': return c.a * c.b;
            default: return c.a / c.b;
            }
        });
        // The message prints both operands with their kinds, which names the failing row.
        EXPECT_EQ(got, c.expected) << Describe(c.a) << ' ' << c.op << ' ' << Describe(c.b);
    }
}

TEST(CalcValue, NegationPromotesAtTheIntegerLimits)
{
    // int16 cannot hold 32768 and int32 cannot hold 2147483648, so negating each lowest value
    // moves the result one kind up. A text operand is parsed and negates as a double.
    EXPECT_EQ(Describe(-CalcValue::int16(-32768)), "int32 32768");
    EXPECT_EQ(Describe(-CalcValue(INT32_MIN)), "double 2147483648");
    EXPECT_EQ(Describe(-CalcValue()), "int16 0");
    EXPECT_EQ(Describe(-Dec("0.5")), "decimal -0.5");
    EXPECT_EQ(Describe(-CalcValue("1.5")), "double -1.5");
}

TEST(CalcValue, ComparesValues)
{
    EXPECT_TRUE(Dec("0.6") == CalcValue(0.6)); // the double by its 15-digit text
    EXPECT_TRUE(CalcValue(0.1 + 0.2) == Dec("0.3"));
    // The double compares as its rounded 15-digit text, so the decimal's longer run of threes is
    // larger.
    EXPECT_TRUE(Dec("0.3333333333333333333333333333") > CalcValue(0.333333333333333));
    // Doubles beyond the decimal range still compare as doubles, on either side of that range.
    EXPECT_TRUE(Dec("79228162514264337593543950335") < CalcValue(1e30));
    EXPECT_TRUE(CalcValue(-1e30) < Dec("-79228162514264337593543950335"));
    // A double with digits below the 28th decimal compares as a double: no decimal 0.
    EXPECT_TRUE(CalcValue(1e-30) > Dec("0"));
    EXPECT_TRUE(CalcValue(-6.626e-34) < Dec("0"));
    EXPECT_TRUE(Dec("0.0000000000000000000000000002") > CalcValue(1.5e-28));
    // Trailing zeros and the kind do not matter: decimal 1.00 equals int32 1.
    EXPECT_TRUE(Dec("1.00") == CalcValue(1));
    // An empty value compares as zero.
    EXPECT_TRUE(Dec("-0.5") < CalcValue());
    // Two texts compare as numbers. Compared as text, "10" would come before "9".
    EXPECT_TRUE(CalcValue("10") > CalcValue("9"));
    EXPECT_TRUE(CalcValue::int16(3) < CalcValue(40000));
    EXPECT_TRUE(CalcValue(2.5) >= CalcValue(2));
    // Comparing with a text that is no number throws instead of giving an order.
    EXPECT_THROW((void)(CalcValue("abc") < CalcValue(1)), NumberError);
}

TEST(CalcValue, Conversions)
{
    EXPECT_EQ(CalcValue().toText(), "");
    EXPECT_EQ(CalcValue::int16(-5).toText(), "-5");
    // A double's text uses exponent form, while a decimal prints every digit.
    EXPECT_EQ(CalcValue(1e28).toText(), "1E+28");
    EXPECT_EQ(Dec("1E+28").toText(), "10000000000000000000000000000");
    // A text value keeps its blanks when printed.
    EXPECT_EQ(CalcValue(" 7 ").toText(), " 7 ");
    // Converting text to decimal keeps all its digits, more than a double would hold.
    EXPECT_EQ(CalcValue("0.1234567890123456789").toDecimal().toText(), "0.1234567890123456789");
    EXPECT_EQ(CalcValue(0.6).toDecimal().toText(), "0.6");
    EXPECT_THROW(CalcValue(1e29).toDecimal(), NumberError);
    // The toInt32 rows round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives
    // -2. A result beyond int32, such as 3e9, throws.
    EXPECT_EQ(CalcValue(2.5).toInt32(), 2);
    EXPECT_EQ(CalcValue(" 3.5").toInt32(), 4);
    EXPECT_EQ(Dec("-2.5").toInt32(), -2);
    EXPECT_THROW(CalcValue(3e9).toInt32(), NumberError);
    // Parsing accepts a leading point and an exponent written with E, but not one written with D.
    EXPECT_EQ(CalcValue("-.5E-2").toDouble(), -0.005);
    EXPECT_THROW(CalcValue("1D3").toDouble(), NumberError);
    EXPECT_EQ(CalcValue().toDouble(), 0.0);
}
