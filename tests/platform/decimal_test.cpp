/*
 * Tests the Decimal type, a magnitude of three words with a scale of 0 to 28 and a sign. Each
 * table pairs inputs with the expected text or, through Outcome, the name of the NumberError kind
 * thrown. The tables cover arithmetic rounded half to even, strict text reading, the text form,
 * the rounded flag of multiply and divide, and conversions to and from doubles and integers.
 * Ordering is checked against a string-based reference over random values.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/decimal.h"

using namespace qy;

namespace {

const char* const kOverflow = "overflow";
const char* const kInvalid = "invalid";
const char* const kDivZero = "division by zero";

// Builds operands through the same strict reading under test, so a bad text throws InvalidText.
Decimal D(const char* t) { return Decimal::fromText(QString::fromLatin1(t)); }

// The text of a result, or the name of the error it throws.
template <typename F>
std::string Outcome(F f)
{
    // Turns a thrown NumberError into one of the k-constants, so one string comparison covers both
    // results and failures; any other kind becomes "domain", which no case expects.
    try {
        return f().toText().toStdString();
    } catch (const NumberError& e) {
        switch (e.kind) {
        case NumberError::Overflow: return kOverflow;
        case NumberError::DivisionByZero: return kDivZero;
        case NumberError::InvalidText: return kInvalid;
        default: return "domain";
        }
    }
}

} // namespace

TEST(Decimal, ArithmeticRoundsHalfToEvenToTheScaleThatFits)
{
    // op is one of + - * /, and expected is either the result's text or kOverflow or kDivZero.
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* expected;
    };
    // Ties go to even: one smallest step times 0.5 gives 0, and three steps times 0.5 give 2. The
    // scale shrinks until the magnitude fits. 10000000000000000000000000000 + 0.05 cannot keep
    // even one decimal, so it stays whole. 1000000000000000000000000000 + 0.05 keeps one decimal
    // and ties to .0. 79228162514264337593543950334 + 0.5 ties to the even ...334, but ...335 +
    // 0.5 would tie to ...336, which is past the maximum and so overflows.
    const Case cases[] = {
        {"0.0000000000000000000000000001", '*', "0.5", "0"},
        {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000001", '*', "0.51", "0.0000000000000000000000000001"},
        {"7922816251426433759354395033.5", '*', "3", "23768448754279301278063185100"},
        {"7922816251426433759354395033.5", '*', "-1.4", "-11091942751997007263096153047"},
        {"79228162514264337593543950335", '*', "79228162514264337593543950335", kOverflow},
        {"3.3333333333333333333333333333", '*', "3", "10"},
        {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
        {"0.1", '*', "0.1", "0.01"},
        {"79228162514264337593543950335", '+', "-79228162514264337593543950335", "0"},
        {"79228162514264337593543950335", '+', "0.5", kOverflow},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950334", '+', "0.49", "79228162514264337593543950334"},
        {"1", '+', "0.00000000000000000000000000005", "1"},
        {"0.1", '+', "0.2", "0.3"},
        {"0", '-', "0.0000000000000000000000000001", "-0.0000000000000000000000000001"},
        {"7922816251426433759354395033.5", '+', "0.01", "7922816251426433759354395033.5"},
        {"10000000000000000000000000000", '+', "0.05", "10000000000000000000000000000"},
        {"10000000000000000000000000000", '+', "0.15", "10000000000000000000000000000"},
        {"1000000000000000000000000000", '+', "0.05", "1000000000000000000000000000"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"-2", '/', "3", "-0.6666666666666666666666666667"},
        {"1", '/', "7", "0.1428571428571428571428571429"},
        {"79228162514264337593543950335", '/', "0.1", kOverflow},
        {"79228162514264337593543950335", '/', "10", "7922816251426433759354395033.5"},
        {"79228162514264337593543950335", '/', "3", "26409387504754779197847983445"},
        {"1", '/', "79228162514264337593543950335", "0"},
        {"0.0000000000000000000000000001", '/', "3", "0"},
        {"0.0000000000000000000000000001", '/', "2", "0"},
        {"0.0000000000000000000000000003", '/', "2", "0.0000000000000000000000000002"},
        {"10", '/', "4", "2.5"},
        {"100", '/', "0.5", "200"},
        {"1", '/', "0.0000000000000000000000000001", "10000000000000000000000000000"},
        {"10", '/', "0.0000000000000000000000000001", kOverflow},
        {"7.5", '/', "2.5", "3"},
        {"22", '/', "7", "3.1428571428571428571428571429"},
        {"0", '/', "5", "0"},
        {"1", '/', "0", kDivZero},
        {"0", '/', "0.000", kDivZero},
        {"-0", '+', "0", "0"},
        {"-1.50", '*', "2", "-3"},
    };
    // Operands are parsed outside Outcome, so each operand text here must be valid; only errors
    // from the operation itself are turned into names.
    for (const Case& c : cases) {
        const Decimal a = D(c.a), b = D(c.b);
        const std::string got = Outcome([&] {
            switch (c.op) {
            case '+': return a + b;
            case '-': return a - b;
            case '*': return a * b;
            default: return a / b;
            }
        });
        EXPECT_EQ(got, c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(Decimal, ReadsTextStrictlyAndRoundsExtraDigits)
{
    // Digits past the last place that fits are rounded half to even:
    // 0.00000000000000000000000000015 and ...25 both become two smallest steps, and
    // 12345678901234567890.123456789012345 keeps only nine decimals. Surrounding spaces, a sign, a
    // missing integer or fraction part and E exponents are accepted. Thousands separators, D
    // exponents, &H prefixes, currency signs and parentheses are InvalidText.
    const std::pair<const char*, const char*> cases[] = {
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"79228162514264337593543950336", kOverflow},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"79228162514264337593543950335.4", "79228162514264337593543950335"},
        {"79228162514264337593543950335.5", kOverflow},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"0.00000000000000000000000000005", "0"},            // a tie at half the smallest step
        {"0.000000000000000000000000000051", "0.0000000000000000000000000001"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"1.00000000000000000000000000005", "1"},
        {"1.00000000000000000000000000015", "1.0000000000000000000000000002"},
        {"1.23456789012345678901234567890123", "1.2345678901234567890123456789"},
        {"12345678901234567890.123456789012345", "12345678901234567890.123456789"},
        // A tie at the 28th decimal broken by a non-zero digit beyond the 30th
        // significant one, after zeros and before trailing zeros.
        {"1.000000000000000000000000000050000001", "1.0000000000000000000000000001"},
        {"-1.0000000000000000000000000000500100", "-1.0000000000000000000000000001"},
        {"1.23456789012345678901234567885", "1.2345678901234567890123456788"},
        {"1.234567890123456789012345678850000000001", "1.2345678901234567890123456789"},
        {"0.00000000000000000000000000005000000000000000000000000000000001", "0.0000000000000000000000000001"},
        {"5.0000000000000000000000000000001E-29", "0.0000000000000000000000000001"},
        {"  -12.50  ", "-12.5"},
        {"+.5", "0.5"},
        {"5.", "5"},
        {"007", "7"},
        {"-0", "0"},
        {"-0.000", "0"},
        {"1E+28", "10000000000000000000000000000"},
        {"1e-28", "0.0000000000000000000000000001"},
        {"1E-29", "0"},
        {"7.9228162514264337593543950335E28", "79228162514264337593543950335"},
        {"1E29", kOverflow},
        {"0E99999", "0"},
        {"12.5E-1", "1.25"},
        {"", kInvalid},
        {"   ", kInvalid},
        {".", kInvalid},
        {"-", kInvalid},
        {"1.2.3", kInvalid},
        {"12abc", kInvalid},
        {"1,000", kInvalid},
        {"&HFF", kInvalid},
        {"1D3", kInvalid},
        {"1E", kInvalid},
        {"1E+", kInvalid},
        {"- 5", kInvalid},
        {"(5)", kInvalid},
        {"$5", kInvalid},
        {"--5", kInvalid},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Outcome([&] { return D(text); }), expected) << '"' << text << '"';
    // Long digit runs are read several characters at a time: a character next
    // to the digits (just below '0', just above '9', a digit of another script,
    // a full-width digit, a unit whose low byte is a digit) anywhere in them is
    // still refused.
    const char16_t strangers[] = {u'/', u':', 0x0660, 0xFF10, 0x0130, 0x8039};
    for (const char16_t c : strangers) {
        // Steps of three over the 34-character text hit twelve places, all digits on both sides of
        // the point; the point at index 25 is never replaced.
        for (int at = 0; at < 34; at += 3) {
            QString text = QStringLiteral("1234567890123456789012345.67890123");
            text[at] = QChar(c);
            EXPECT_EQ(Outcome([&] { return Decimal::fromText(text); }), kInvalid) << text.toStdString();
        }
    }
}

TEST(Decimal, TextFormHasNoExponentAndNoTrailingZeros)
{
    // fromParts takes three magnitude words (lowest first, since 1, 0, 0 is one), a scale and a
    // sign flag; the text drops trailing zeros and the sign of a zero.
    EXPECT_EQ(Decimal::fromParts(1, 0, 0, 28, false).toText(), "0.0000000000000000000000000001");
    EXPECT_EQ(Decimal::fromParts(1500, 0, 0, 3, true).toText(), "-1.5");
    EXPECT_EQ(Decimal::fromParts(1000, 0, 0, 3, false).toText(), "1");
    EXPECT_EQ(Decimal::fromParts(0, 0, 0, 5, true).toText(), "0");
    EXPECT_EQ(Decimal::maxValue().toText(), "79228162514264337593543950335");
    // All three words full at scale 28 is the maximum magnitude with its point moved 28 places
    // left.
    EXPECT_EQ(Decimal::fromParts(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 28, false).toText(), "7.9228162514264337593543950335");
    // INT64_MIN has a magnitude with no positive int64 counterpart, so this checks that its digits
    // come out whole.
    EXPECT_EQ(Decimal::fromInt(INT64_MIN).toText(), "-9223372036854775808");
    EXPECT_EQ(Decimal::fromInt(0).toText(), "0");
}

// Products and quotients say whether rounding changed the exact result.
TEST(Decimal, ProductsAndQuotientsTellWhetherTheyWereRounded)
{
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* expected;
        bool rounded;
    };
    // Rounded means the value changed, not the scale. 0.0105 * 0.00000000000000000000000001 is
    // exactly 1.05 steps and rounds to one. 0.5 * two steps is exactly one step at scale 29, so
    // only a zero is dropped and the flag stays false.
    const Case cases[] = {
        {"0.0105", '*', "0.00000000000000000000000001", "0.0000000000000000000000000001", true},
        {"0.1", '*', "0.000000000000000000000000001", "0.0000000000000000000000000001", false},
        {"0.5", '*', "0.0000000000000000000000000002", "0.0000000000000000000000000001", false},
        {"7922816251426433759354395033.5", '*', "3", "23768448754279301278063185100", true},
        {"1.5", '*', "2", "3", false},
        {"1", '/', "3", "0.3333333333333333333333333333", true},
        {"1", '/', "4", "0.25", false},
        {"0.0000000000000000000000000003", '/', "2", "0.0000000000000000000000000002", true},
        {"79228162514264337593543950335", '/', "10", "7922816251426433759354395033.5", false},
        {"0", '/', "7", "0", false},
    };
    for (const Case& c : cases) {
        // The flag starts opposite to the expected answer, so a call that never writes it fails
        // the check below.
        bool rounded = !c.rounded;
        const Decimal r = c.op == '*' ? Decimal::multiply(D(c.a), D(c.b), rounded) : Decimal::divide(D(c.a), D(c.b), rounded);
        EXPECT_EQ(r.toText().toStdString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
        EXPECT_EQ(rounded, c.rounded) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(Decimal, FromDoubleGoesThroughFifteenDigits)
{
    struct Case {
        double v;
        const char* expected;
        bool exactly; // fromDoubleExactly: the 15-digit text fits without rounding
    };
    // fromDouble starts from the 15-significant-digit text, so 0.1 + 0.2 gives 0.3 and 1.0/3.0
    // gives fifteen 3s. 1.5e-28 would need a 29th decimal, so it ties to the even two steps and is
    // not exact. Whole numbers of 16 digits are rounded at the 15th and end in a zero.
    const Case cases[] = {
        {0.6, "0.6", true},
        {0.1 + 0.2, "0.3", true},
        {1.0 / 3.0, "0.333333333333333", true},
        {-2.5, "-2.5", true},
        {1e-28, "0.0000000000000000000000000001", true},
        {1.5e-28, "0.0000000000000000000000000002", false},
        {4e-29, "0", false},
        {1.23456789012345e-20, "0.0000000000000000000123456789", false},
        {7.92281625142642e28, "79228162514264200000000000000", true},
        {7.92281625142643e28, "79228162514264300000000000000", true}, // 2^96 as a double
        {7.92281625142644e28, kOverflow, false},
        {-1e30, kOverflow, false},
        {123456789012345678.0, "123456789012346000", true},
        {1234567890123456.0, "1234567890123460", true}, // 16 digits
        {-9007199254740992.0, "-9007199254740990", true},
        {-0.0, "0", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Outcome([&] { return Decimal::fromDouble(c.v); }), c.expected) << c.v;
        // d starts at 42 so the check below can see that a failing fromDoubleExactly leaves its
        // output untouched.
        Decimal d = D("42");
        EXPECT_EQ(Decimal::fromDoubleExactly(c.v, d), c.exactly) << c.v;
        EXPECT_EQ(d.toText().toStdString(), c.exactly ? c.expected : "42") << c.v;
    }
    // Infinity here and NaN on the next call both report Overflow.
    EXPECT_EQ(Outcome([] { return Decimal::fromDouble(std::numeric_limits<double>::infinity()); }), kOverflow);
    EXPECT_EQ(Outcome([] { return Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()); }), kOverflow);
}

TEST(Decimal, ToDoubleIsTheNearestDouble)
{
    EXPECT_EQ(D("0.1").toDouble(), 0.1);
    EXPECT_EQ(D("-2.5").toDouble(), -2.5);
    EXPECT_EQ(D("0.3333333333333333333333333333").toDouble(), 1.0 / 3.0);
    // The maximum has more digits than a double holds, and its nearest double is one above it.
    EXPECT_EQ(D("79228162514264337593543950335").toDouble(), 79228162514264337593543950336.0);
    EXPECT_EQ(D("0.0000000000000000000000000001").toDouble(), 1e-28);
    EXPECT_EQ(D("123456789012345678.9").toDouble(), 123456789012345678.9);
}

TEST(Decimal, CompareNegateAbs)
{
    EXPECT_TRUE(D("1.50") == D("1.5"));
    EXPECT_TRUE(D("-0") == D("0"));
    EXPECT_TRUE(D("0.0000000000000000000000000001") > D("0"));
    EXPECT_TRUE(D("-1") < D("-0.9999999999999999999999999999"));
    EXPECT_TRUE(D("79228162514264337593543950335") > D("7.9228162514264337593543950335"));
    EXPECT_TRUE(D("-79228162514264337593543950335") < D("-7.9228162514264337593543950335"));
    EXPECT_EQ((-D("2.5")).toText(), "-2.5");
    EXPECT_EQ((-D("0")).toText(), "0");
    // Negating zero must not set the sign flag, not merely hide it in the text.
    EXPECT_FALSE((-D("0")).isNegative());
    EXPECT_EQ(D("-2.5").abs().toText(), "2.5");
}

TEST(Decimal, IntegerPartsAndRounding)
{
    struct Case {
        const char* v;
        const char* trunc;
        const char* floor;
        const char* even2;
        const char* away2;
    };
    // roundedEven and roundedAway differ only on ties: at two places 1.005 gives 1 (1.00 with
    // zeros dropped) or 1.01, and 0.125 gives 0.12 or 0.13. 1.015 goes to 1.02 either way. floored
    // moves negatives down, so -0.004 floors to -1 while truncation gives 0.
    const Case cases[] = {
        {"2.5", "2", "2", "2.5", "2.5"},
        {"-2.5", "-2", "-3", "-2.5", "-2.5"},
        {"1.005", "1", "1", "1", "1.01"},
        {"1.015", "1", "1", "1.02", "1.02"},
        {"-1.005", "-1", "-2", "-1", "-1.01"},
        {"-0.004", "0", "-1", "0", "0"},
        {"7", "7", "7", "7", "7"},
        {"0.125", "0", "0", "0.12", "0.13"},
    };
    for (const Case& c : cases) {
        const Decimal d = D(c.v);
        EXPECT_EQ(d.truncated().toText(), c.trunc) << c.v;
        EXPECT_EQ(d.floored().toText(), c.floor) << c.v;
        EXPECT_EQ(d.roundedEven(2).toText(), c.even2) << c.v;
        EXPECT_EQ(d.roundedAway(2).toText(), c.away2) << c.v;
    }
    EXPECT_EQ(D("2.5").roundedEven(0).toText(), "2");
    EXPECT_EQ(D("3.5").roundedEven(0).toText(), "4");
    EXPECT_EQ(D("2.5").roundedAway(0).toText(), "3");
    EXPECT_EQ(D("-2.5").roundedAway(0).toText(), "-3");
    EXPECT_EQ(D("0.3333333333333333333333333333").roundedEven(40).toText(), "0.3333333333333333333333333333");
}

TEST(Decimal, IntegerConversionsRoundHalfToEvenAndCheckRange)
{
    // Rounding comes before the range check: -2147483648.5 ties to the even -2147483648, which
    // fits, while 2147483647.5 ties to 2147483648, one past INT32_MAX, and throws.
    EXPECT_EQ(D("2.5").toInt32(), 2);
    EXPECT_EQ(D("3.5").toInt32(), 4);
    EXPECT_EQ(D("-2.5").toInt32(), -2);
    EXPECT_EQ(D("-0.4").toInt32(), 0);
    EXPECT_EQ(D("2147483647.4").toInt32(), 2147483647);
    EXPECT_EQ(D("-2147483648.5").toInt32(), INT32_MIN);
    EXPECT_THROW(D("2147483647.5").toInt32(), NumberError);
    EXPECT_THROW(D("-2147483648.6").toInt32(), NumberError);
    EXPECT_EQ(D("32767").toInt16(), 32767);
    EXPECT_EQ(D("-32768.5").toInt16(), -32768);
    EXPECT_THROW(D("32767.5").toInt16(), NumberError);
    EXPECT_EQ(D("-9223372036854775808").toInt64(), INT64_MIN);
    EXPECT_THROW(D("9223372036854775807.5").toInt64(), NumberError);
}

// Ordering of decimals of every scale against the order of their digits, set
// out in columns: 29 before the point, 28 after.
TEST(Decimal, OrdersValuesOfEveryScale)
{
    // Pads the magnitude's text to 29 integer digits and 28 decimals; 1.5 becomes 28 zeros, "1.5"
    // and 27 zeros. Plain string comparison then orders magnitudes as numbers.
    const auto columns = [](const Decimal& d) {
        QString t = d.abs().toText();
        qsizetype point = t.indexOf(u'.');
        // A whole value gets a point appended, so the decimal padding below counts from it.
        if (point < 0) {
            point = t.size();
            t += u'.';
        }
        return QString(29 - point, u'0') + t + QString(28 - (t.size() - point - 1), u'0');
    };
    const auto reference = [&](const Decimal& a, const Decimal& b) {
        const int sa = a.isNegative() ? -1 : (a.isZero() ? 0 : 1), sb = b.isNegative() ? -1 : (b.isZero() ? 0 : 1);
        if (sa != sb)
            return sa < sb ? -1 : 1;
        const int c = QString::compare(columns(a), columns(b));
        // For negatives a larger magnitude is the smaller value, so the string order is reversed.
        return sa < 0 ? -(c > 0) + (c < 0) : (c > 0) - (c < 0);
    };
    std::mt19937 random(20261215);
    const auto draw = [&random] {
        // width picks how many of the three magnitude words are non-zero, from 0 to 3; the scale
        // is 0 to 28 and the sign is random.
        const int width = int(random() % 4);
        return Decimal::fromParts(width > 0 ? random() : 0, width > 1 ? random() : 0, width > 2 ? random() : 0,
                                  int(random() % 29), random() % 2 == 0);
    };
    for (int i = 0; i < 50000; ++i) {
        const Decimal a = draw();
        // Often a value close to the other, or the same value at another scale.
        Decimal b = draw();
        // Multiplying by 1.000 keeps the value at a scale that can differ. The other branch adds
        // one step at a's scale or up to two places finer (capped at 28), with either sign, to
        // give a near neighbour.
        if (i % 3 == 0)
            b = a * Decimal::fromText(u"1.000");
        else if (i % 3 == 1 && a.scale() > 0)
            b = a + Decimal::fromParts(1, 0, 0, std::min(28, a.scale() + int(random() % 3)), random() % 2 == 0);
        const int expected = reference(a, b);
        const auto order = a <=> b;
        const int got = order < 0 ? -1 : (order > 0 ? 1 : 0);
        ASSERT_EQ(got, expected) << a.toText().toStdString() << " scale " << a.scale() << " vs "
                                 << b.toText().toStdString() << " scale " << b.scale();
        // Equality must agree with the ordering, including for equal values stored at different
        // scales.
        ASSERT_EQ(a == b, expected == 0);
    }
}
