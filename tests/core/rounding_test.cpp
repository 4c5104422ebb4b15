#include <gtest/gtest.h>

#include <random>

#include "platform/format.h"

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/rounding.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

using test::S;

std::string Show(const CalcValue& v) { return S(test::Show(v)); }

using Setting = test::ScopedHighPrecision;

} // namespace

TEST(Rounding, HighPrecisionRoundsHalfAwayFromZero)
{
    struct Row { CalcValue in; int places; QString out; };
    const Row rows[] = {
        {"2.5", 0, "D:3"},
        {"-2.5", 0, "D:-3"},
        {"0.5", 0, "D:1"},
        {"1.23456", 3, "D:1.235"},
        {"1.2345", 3, "D:1.235"},
        {"-1.2345", 3, "D:-1.235"},
        {"2.5", -3, "D:3"},
        {"0.00000000005", 10, "D:0.0000000001"},
        {"123456789012345678901234567.85", 1, "D:123456789012345678901234567.9"},
        {"0.3333333333333333333333333333", 40, "D:0.3333333333333333333333333333"},
    };
    for (const Row& r : rows) {
        Setting s(-1);
        EXPECT_EQ(Show(RoundToDecimals(r.in, r.places)), S(r.out)) << r.in.toText().toStdString();
        EXPECT_EQ(ResultSignificantDigits, 29);
        EXPECT_EQ(CalcErrorCount, 0);
    }
    Setting s(-1);
    EXPECT_EQ(Show(RoundToDecimals(CalcDivide("1", "3"), 28)), "D:0.3333333333333333333333333333");
}

TEST(Rounding, StandardSettingRoundsHalfToEven)
{
    struct Row { CalcValue in; int places; QString out; };
    const Row rows[] = {
        {"2.5", 0, "F:2"},
        {"3.5", 0, "F:4"},
        {"-2.5", 0, "F:-2"},
        {"1.23456", 3, "F:1.235"},
        {"0.125", 2, "F:0.12"},
        {"0.375", 2, "F:0.38"},
        {"1E+300", 2, "F:1E+300"},
    };
    for (const Row& r : rows) {
        Setting s(0);
        EXPECT_EQ(Show(RoundToDecimals(r.in, r.places)), S(r.out)) << r.in.toText().toStdString();
        EXPECT_EQ(ResultSignificantDigits, 15);
    }
    Setting s(0);
    // 20 places act as 15.
    EXPECT_EQ(RoundToDecimals("0.1234567890123456", 20).dbl(), 0.123456789012346);
}

TEST(Rounding, ValueWithExponentTakesTheDoublePath)
{
    for (short hp : {short(-1), short(0)}) {
        Setting s(hp);
        EXPECT_EQ(Show(RoundToDecimals(CalcValue(1e-30), 8)), "F:0");
        EXPECT_EQ(ResultSignificantDigits, 15);
    }
}

TEST(Rounding, ScientificText)
{
    const std::pair<CalcValue, QString> rows[] = {
        {"612345000", "6.12345000E+8"},
        {"123.45", "1.2345E+2"},
        {"0.00123", "1.23E-3"},
        {"0.5", "5E-1"},
        {"-0.5", "-5E-1"},
        {"-123.45", "-1.2345E+2"},
        {"5", "5E0"},
        {"100", "1.00E+2"},
        {"0", "0E+0"},
        {"", "0E+0"},
        {"1E+20", "1E+20"},
        {"-0.0000000612345", "-6.12345E-08"},
        {CalcValue(Decimal::fromText(u"0.3333333333333333333333333333")), "3.33333333333333E-1"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(S(ToScientificText(in)), S(out)) << in.toText().toStdString();
}

TEST(Rounding, DisplayWidthCountsDoubleByteCharactersTwice)
{
    const std::pair<QString, int> rows[] = {
        {"", 0},
        {"ab", 2},
        {"中文", 4},
        {"117°45′15.857″", 17},
        {"πΣε", 6},
        {"（１）", 6},
        {"é", 2},      // a pinyin letter of the code page
        {"ő", 1},      // not in the code page
        {"a😀", 3},    // a character outside the code page: each half counts one
    };
    for (const auto& [in, width] : rows)
        EXPECT_EQ(DisplayWidth(in), width) << in.toStdString();
}

// A decimal is rounded without writing the pattern's text and reading it back:
// the result is that reading exactly, scale and sign included.
TEST(Rounding, ADecimalRoundsAsThePatternTextReadsBack)
{
    test::ScopedHighPrecision setting(-1);
    std::mt19937 random(20261215);
    const auto throughText = [](const Decimal& d, int places) {
        const QString pattern = places == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, u'0');
        return Decimal::fromText(FormatNumber(CalcValue(d), pattern));
    };
    const auto exactly = [](const Decimal& d) {
        return d.toText() + QStringLiteral(" scale ") + QString::number(d.scale())
               + (d.isNegative() ? QStringLiteral(" -") : QString());
    };
    for (int i = 0; i < 20000; ++i) {
        const int width = int(random() % 4);
        const Decimal d = Decimal::fromParts(width > 0 ? random() : 0, width > 1 ? random() : 0,
                                             width > 2 ? random() : 0, int(random() % 29), random() % 2 == 0);
        const int places = int(random() % 29);
        const CalcValue r = RoundToDecimals(CalcValue(d), places);
        ASSERT_TRUE(r.isDecimal());
        EXPECT_EQ(exactly(r.decimal()), exactly(throughText(d, places)))
            << d.toText().toStdString() << " at " << places;
    }
    // Halves, a value that rounds to zero from below, and one too long to hold its scale.
    for (const auto& [text, places] : std::initializer_list<std::pair<const char16_t*, int>>{
             {u"2.5", 0}, {u"-2.5", 0}, {u"0.125", 2}, {u"-0.004", 2}, {u"-0.005", 2},
             {u"1234567890123456789012.123456", 8}, {u"12345678901234567890.12345678", 10}}) {
        const Decimal d = Decimal::fromText(text);
        EXPECT_EQ(exactly(RoundToDecimals(CalcValue(d), places).decimal()), exactly(throughText(d, places)))
            << QString::fromUtf16(text).toStdString();
    }
}
