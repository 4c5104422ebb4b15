/*
 * Tests FormatNumber, which lays out a CalcValue by a pattern of 0, #, comma and point with
 * literal text kept. It also tests FormattedNumberValue, which must return the value the formatted
 * text reads as. Decimals round half away from zero, and doubles are formatted from their
 * 15-significant-digit text. Random doubles and a run of patterns used in turn check the output
 * against DoubleToText and fixed results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/doubles.h"
#include "platform/format.h"

using namespace qy;

namespace {
CalcValue Dec(const char* t) { return Decimal::fromText(QString::fromLatin1(t)); }
} // namespace

TEST(Format, PatternsRoundHalfAwayFromZero)
{
    struct Case {
        CalcValue value;
        const char* pattern;
        const char* expected;
    };
    // A # drops a zero digit at either end, so 0.5 with #.00 gives .50 and 0 with # gives nothing;
    // the point stays even with no digits after it. A numeric string such as "12.345" is formatted
    // as a number, and other text comes back unchanged. An empty CalcValue counts as 0, and an
    // empty pattern gives the plain text.
    const Case cases[] = {
        {Dec("2.5"), "0", "3"},
        {Dec("-2.5"), "0", "-3"},
        {Dec("3.5"), "0", "4"},
        {Dec("0.125"), "0.00", "0.13"},
        {Dec("-0.125"), "0.00", "-0.13"},
        {Dec("1.23456"), "0.000", "1.235"},
        {Dec("3.14159"), "0000000.000", "0000003.142"},
        {Dec("-3.14159"), "00000000.000", "-00000003.142"},
        {Dec("1234.5"), "###0.000", "1234.500"},
        {Dec("0.5"), "###0.000", "0.500"},
        {Dec("5.5"), "00.00000", "05.50000"},
        {Dec("59.999996"), "00.00000", "60.00000"},
        {Dec("9.9996"), "0.000", "10.000"},
        {Dec("0.3333333333333333333333333333"), "0.0000000000000000000000000000", "0.3333333333333333333333333333"},
        {Dec("0.6666666666666666666666666667"), "0.00000000000000000000000000", "0.66666666666666666666666667"},
        {Dec("79228162514264337593543950335"), "0", "79228162514264337593543950335"},
        {Dec("79228162514264337593543950335"), "0.00", "79228162514264337593543950335.00"},
        {Dec("7.9228162514264337593543950335"), "0", "8"},
        {Dec("12345.678"), "0", "12346"},
        {Dec("-0.0004"), "0.000", "0.000"}, // no "-" before a zero
        {Dec("0"), "0.00", "0.00"},
        {Dec("0.5"), "#.00", ".50"},
        {Dec("5"), "#.##", "5."},
        {Dec("5.25"), "0.0#", "5.25"},
        {Dec("5.2"), "0.0#", "5.2"},
        {Dec("0"), "#", ""},
        {Dec("1234567.891"), "#,##0.00", "1,234,567.89"},
        {Dec("12.5"), "0.0 m", "12.5 m"},
        {1.005, "0.00", "1.01"},    // the 15-digit text of the double, not its binary value
        {2.675, "0.00", "2.68"},
        {0.6, "0.0000000000000000000", "0.6000000000000000000"},
        {-2.5, "0", "-3"},
        {1e30, "0.000", "1000000000000000000000000000000.000"},
        {1e-30, "0.00", "0.00"},
        {123456789012345678.0, "0", "123456789012346000"},
        // Whole doubles of 16 digits are written through their 15 digits too.
        {1234567890123456.0, "0", "1234567890123460"},
        {-9007199254740992.0, "0.0", "-9007199254740990.0"},
        {1000000000000001.0, "0", "1000000000000000"},
        // A fraction that rounds to nothing under "0.##" leaves the point alone.
        {Dec("0"), "0.##", "0."},
        {0.001, "0.##", "0."},
        {-0.004, "0.##", "0."},
        {Dec("5.004"), "0.##", "5."},
        {1.996, "0.##", "2."},
        {Dec("12.10"), "0.##", "12.1"},
        {CalcValue::int16(7), "00", "07"},
        {CalcValue(-12), "0.0", "-12.0"},
        {"12.345", "0.00", "12.35"},
        {"abc", "0.00", "abc"},
        {CalcValue(), "0.0", "0.0"},
        {Dec("1.50"), "", "1.5"},
        {0.1, "", "0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected)
            << c.value.toText().toStdString() << " with \"" << c.pattern << '"';
    EXPECT_EQ(FormatNumber(2.5, u"0"), "3");
    EXPECT_EQ(FormatNumber(0.125, u"0.00"), "0.13");
}

// Whole numbers take a shorter way to their digits: the same texts as the
// 15-digit reading of any other double.
TEST(Format, WholeDoublesWriteTheirDigits)
{
    // 1e15 and 1e16 have DoubleToText forms with an exponent, so the loop skips them; 1e15 is
    // checked on its own after the loop.
    const double values[] = {1, 7, 10, 60, 100, 114, 120, 1000, 4500000, 39000000, 123456789012345,
                             999999999999999, 100000000000000, 987654321000000, 1e15, 1e16, 123456789012345678.0};
    for (double v : values) {
        for (double s : {1.0, -1.0}) {
            const double x = s * v;
            const QString plain = DoubleToText(x);
            if (plain.contains(QLatin1Char('E')))
                continue;
            EXPECT_EQ(FormatNumber(x, u"0"), plain) << x;
            // With a two-digit integer part, values below 10 gain one leading zero after any minus
            // sign, so -7 becomes -07.00.
            EXPECT_EQ(FormatNumber(x, u"00.00"), (std::fabs(x) < 10 ? (x < 0 ? QStringLiteral("-0") + plain.mid(1) : QStringLiteral("0") + plain) : plain) + QStringLiteral(".00")) << x;
        }
    }
    EXPECT_EQ(FormatNumber(1e15, u"0"), QStringLiteral("1000000000000000"));
    EXPECT_EQ(FormatNumber(-1234567.0, u"#,##0.0"), QStringLiteral("-1,234,567.0"));
}

// The value of a formatted number is that of its text, whichever way it is read.
TEST(Format, FormattedValueIsTheTextsValue)
{
    // -0.000004 under 0.000 is written as 0.000 with no minus, so the direct value must also be a
    // positive zero; the sign bit is compared as well as the value.
    const double values[] = {0.0, -0.0, 35.123449999, 59.999996, -59.999996, 0.000004, -0.000004, 1e-300, 12.5,
                             -1234567.125, 1e20, 3.0e-7, 4.99999999999999e-6, 1234567890123456.0, 0.004, 1.996};
    // The patterns include a trailing degree sign, grouping, and the 0.## form that can leave a
    // bare point.
    const char16_t* patterns[] = {u"00.00000", u"0.000", u"0", u"#.00", u"#,##0.00", u"00°", u"0000000.000", u"0.##"};
    for (double v : values)
        for (const char16_t* p : patterns) {
            const double viaText = LeadingNumber(FormatNumber(v, p));
            const double direct = FormattedNumberValue(v, p);
            EXPECT_EQ(std::signbit(direct), std::signbit(viaText)) << v << " " << QString::fromUtf16(p).toStdString();
            EXPECT_EQ(direct, viaText) << v << " " << QString::fromUtf16(p).toStdString();
        }
}

// Doubles of every size write their 15-digit reading.
TEST(Format, DoublesWriteTheirFifteenDigits)
{
    // A xorshift generator with a fixed seed, so the 20000 rounds are the same on each run.
    std::uint64_t state = 88172645463325252ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        // An 18-digit mantissa below 1, scaled by a power of ten from -4 to 14, gives values of
        // many sizes with more than 15 digits.
        const double mantissa = double(next() % 1000000000000000000ull) / 1e18;
        const int exponent = int(next() % 19) - 4;
        const double v = (next() % 2 ? -1 : 1) * mantissa * std::pow(10.0, exponent);
        const double values[] = {v, 35.12340 + i * 1e-5, 3512345.678901 + i * 0.001, i * 0.1};
        for (double x : values) {
            // Twenty-four optional decimals are more than any 15-digit plain text needs, so
            // nothing is cut; a whole value ends in a bare point, which is chopped before
            // comparing.
            QString written = FormatNumber(x, u"0.########################");
            if (written.endsWith(QLatin1Char('.')))
                written.chop(1);
            const QString plain = DoubleToText(x);
            // A value whose plain text uses an exponent has no plain written form to match, so it
            // is skipped.
            if (plain.contains(QLatin1Char('E')))
                continue;
            ASSERT_EQ(written, plain == QStringLiteral("0") ? QStringLiteral("0") : plain) << x;
        }
    }
}

// Patterns are kept between calls: more patterns than are kept, in turn and
// again, each lay the number out by its own text.
TEST(Format, EveryPatternByItsOwnTextWhenManyAreUsedInTurn)
{
    const struct {
        const char* pattern;
        const char* expected;
    } rows[] = {
        {"0", "1"},          {"00", "01"},         {"000", "001"},     {"0.0", "1.3"},      {"00.0", "01.3"},
        {"0.00", "1.25"},    {"00.00", "01.25"},   {"0.000", "1.250"}, {"#.#", "1.3"},      {"#.##", "1.25"},
        {"#.###", "1.25"},   {"0.0#", "1.25"},     {"0.#", "1.3"},     {"#", "1"},          {"##0.0", "1.3"},
        {"0.0000", "1.2500"}, {"000.00", "001.25"}, {"0 m", "1 m"},    {"0.0 m", "1.3 m"},  {"#0.0", "1.3"},
    };
    // The same twenty patterns run three times. 1.25 rounds half away from zero to 1.3 at one
    // decimal, and #.### gives 1.25 because # drops trailing zeros.
    for (int round = 0; round < 3; ++round)
        for (const auto& r : rows) {
            EXPECT_EQ(FormatNumber(Dec("1.25"), QString::fromLatin1(r.pattern)), QString::fromLatin1(r.expected))
                << r.pattern << " in round " << round;
            EXPECT_EQ(FormatNumber(1.25, QString::fromLatin1(r.pattern)), QString::fromLatin1(r.expected))
                << r.pattern << " in round " << round;
        }
}
