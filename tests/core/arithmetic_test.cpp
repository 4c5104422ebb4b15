#include <gtest/gtest.h>

#include "core/arithmetic.h"
#include "core/engine.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

using test::S;

std::string Show(const CalcValue& v) { return S(test::Show(v)); }

using Setting = test::ScopedHighPrecision;

const QString kTail = QStringLiteral(" 数值超出计算范围！返回数值用 [1] 表示。");

CalcValue Do(char op, const CalcValue& a, const CalcValue& b)
{
    switch (op) {
    case '+': return CalcAdd(a, b);
    case '-': return CalcSubtract(a, b);
    case '*': return CalcMultiply(a, b);
    case '/': return CalcDivide(a, b);
    default: return CalcRemainder(a, b);
    }
}

struct Row {
    short hp;
    const char* a;
    char op;
    const char* b;
    const char* result;  // Show() of the result
    int digits;          // ResultSignificantDigits afterwards
    QString message;     // the one logged message, or empty
};

void Check(const Row& r)
{
    Setting s(r.hp);
    const CalcValue v = Do(r.op, r.a, r.b);
    const std::string what = std::string(r.a) + " " + r.op + " " + r.b + " hp " + std::to_string(r.hp);
    EXPECT_EQ(Show(v), std::string(r.result)) << what;
    EXPECT_EQ(ResultSignificantDigits, r.digits) << what;
    EXPECT_EQ(CalcErrorCount, r.message.isEmpty() ? 0 : 1) << what;
    EXPECT_EQ(S(CalcFirstError), S(r.message)) << what;
}

} // namespace

TEST(BasicArithmetic, DecimalAndDoublePaths)
{
    const Row rows[] = {
        {-1, "0.1", '+', "0.2", "D:0.3", 29, {}},
        {-1, "1", '/', "3", "D:0.3333333333333333333333333333", 29, {}},
        {-1, "2", '/', "3", "D:0.6666666666666666666666666667", 29, {}},
        {-1, "5", '-', "7.5", "D:-2.5", 29, {}},
        {-1, "007", '*', ".5", "D:3.5", 29, {}},
        {-1, "79228162514264337593543950335", '-', "1", "F:7.92281625142643E+28", 15, {}},
        // The product underflows the decimal: computed again in doubles.
        {-1, "0.000000000000001", '*', "0.000000000000001", "F:1E-30", 15, {}},
        {-1, "0.0000000000000000000000000001", '/', "3", "F:3.33333333333333E-29", 15, {}},
        // It keeps fewer than 15 significant digits at the 28th decimal: doubles too.
        {-1, "3E-15", '*', "4.5E-14", "F:1.35E-28", 15, {}},
        {-1, "0.0105", '*', "1E-26", "F:1.05E-28", 15, {}},
        {-1, "0.00000000000000000001", '/', "3", "F:3.33333333333333E-21", 15, {}},
        // Exact at the 28th decimal, or rounded with 15 digits or more: decimals.
        {-1, "0.1", '*', "0.000000000000000000000000001", "D:0.0000000000000000000000000001", 29, {}},
        {-1, "1", '/', "30", "D:0.0333333333333333333333333333", 29, {}},
        {-1, "1", '/', "30000000000000", "D:0.0000000000000333333333333333", 29, {}},
        {-1, "1", '/', "300000000000000", "F:3.33333333333333E-15", 15, {}},
        // An operand with an exponent goes to doubles at once.
        {-1, "1.5E+300", '*', "2", "F:3E+300", 15, {}},
        {-1, "2", '*', "1.5E+300", "F:3E+300", 15, {}},
        // The decimal overflows.
        {-1, "50000000000000000000000000000", '+', "50000000000000000000000000000", "F:1E+29", 15, {}},
        {-1, "10000000000000000000000", '*', "10000000", "F:1E+29", 15, {}},
        // The check result of two doubles shows an exponent.
        {0, "0.001", '*', "0.01", "F:1E-05", 15, {}},
        // The decimal reading rejects the text: doubles from the leading numbers.
        {-1, "12abc", '+', "1", "F:13", 15, {}},
        // The standard setting: doubles marked, yet the result is a decimal.
        {0, "2", '+', "3", "D:5", 15, {}},
        {0, "0.1", '+', "0.2", "D:0.3", 15, {}},
        // A sum or difference of numbers written without an exponent stays exact
        // there, even where a double would show one (273.15 + t at a
        // picokelvin above 0 K was 1.03E-12 in doubles).
        {0, "-273.149999999999", '+', "273.15", "D:0.000000000001", 15, {}},
        {0, "0.00001", '-', "0.000009", "D:0.000001", 15, {}},
        {0, "900000000000000", '+', "900000000000000", "D:1800000000000000", 15, {}},
        {0, "1E-5", '+', "1", "F:1.00001", 15, {}},
        // Not a number the decimal reads without rounding a digit away.
        {0, "0.00000000000000000000000000001", '+', "0", "F:1E-29", 15, {}},
    };
    for (const Row& r : rows)
        Check(r);
}

TEST(BasicArithmetic, FailuresGiveOneAndTheirMessage)
{
    const Row rows[] = {
        {-1, "1", '/', "0", "D:1", 29, "  进行[求两数商]运算时， 1/0" + kTail},
        {-1, "0", '/', "0", "D:1", 29, "  进行[求两数商]运算时， 0/0" + kTail},
        {-1, " 1E+300 ", '*', "1E+300", "D:1", 15, "  进行[求两数积]运算时， 1E+300*1E+300" + kTail},
        {-1, "1.7E+308", '+', "1.7E+308", "D:1", 15, "  进行[求两数和]运算时， 1.7E+308+1.7E+308" + kTail},
        {-1, "-1.7E+308", '-', "1.7E+308", "D:1", 15, "  进行[求两数差]运算时， -1.7E+308-1.7E+308" + kTail},
        {0, "1", '/', "0", "D:1", 15, "  进行[求两数商]运算时， 1/0" + kTail},
    };
    for (const Row& r : rows)
        Check(r);
}

TEST(BasicArithmetic, RemainderHasTheSignOfTheDividend)
{
    const Row rows[] = {
        {-1, "7", '\\', "2", "D:1", 29, {}},
        {-1, "-7", '\\', "2", "D:-1", 29, {}},
        {-1, "7", '\\', "-2", "D:1", 29, {}},
        {-1, "7.5", '\\', "2", "D:1.5", 29, {}},
        {-1, "-5.12", '\\', "3", "D:-2.12", 29, {}},
        {-1, "0.5", '\\', "2", "D:0.5", 29, {}},
        {-1, "100000000000000000000", '\\', "7", "D:2", 29, {}},
        // A quotient too small for the decimal's places still has the whole part 0:
        // the remainder is the dividend with all its digits.
        {-1, "12345.678901234567891", '\\', "100000000000000000000", "D:12345.678901234567891", 29, {}},
        {-1, "0.1234567890123456789", '\\', "30000000000000000", "D:0.1234567890123456789", 29, {}},
        {-1, "-0.1234567890123456789", '\\', "-30000000000000000", "D:-0.1234567890123456789", 29, {}},
        // By zero: the quotient message, the quotient taken as 1, the dividend back.
        {-1, "5", '\\', "0", "D:5", 29, "  进行[求两数商]运算时， 5/0" + kTail},
    };
    for (const Row& r : rows)
        Check(r);
}

// A quotient computed in doubles shows its integer part only to 15 digits (1E15 / 7
// shows 142857142857143), so the remainder is the exact one of the two doubles
// (1E30 as a double is 1000000000000000019884624838656, hence 1E30 \ 7 is 5).
TEST(BasicArithmetic, RemainderOnTheDoublePathIsExact)
{
    const Row rows[] = {
        {0, "1E15", '\\', "7", "F:6", 15, {}},
        {0, "1234567890123460", '\\', "7", "F:4", 15, {}},
        {-1, "1E30", '\\', "1.5E15", "F:1.01988462483866E+15", 15, {}},
        {-1, "1E+30", '\\', "7", "F:5", 15, {}},
        {-1, "-1E+30", '\\', "7", "F:-5", 15, {}},
        {0, "123456789012345678", '\\', "7", "F:1", 15, {}},
        {-1, "79228162514264337593543950335", '\\', "0.5", "F:0", 15, {}},
    };
    for (const Row& r : rows)
        Check(r);
}
