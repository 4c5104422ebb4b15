#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/engine.h"
#include "core/numbers.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

using test::S;

std::string Show(const CalcValue& v) { return S(test::Show(v)); }

using Setting = test::ScopedHighPrecision;

} // namespace

TEST(CalcNumbers, ToCalcNumberChoosesDecimalOrDouble)
{
    struct Row { short hp; QString in; QString out; int digits; };
    const Row rows[] = {
        {-1, "", "D:0", 29},
        {-1, "   ", "D:0", 29},
        {-1, "\t5", "D:0", 29}, // a control character first: counts as empty
        {-1, "0.1", "D:0.1", 29},
        {-1, "007", "D:7", 29},
        {-1, ".5", "D:0.5", 29},
        {-1, " -1.5 ", "D:-1.5", 29},
        {-1, "0.3333333333333333333333333333", "D:0.3333333333333333333333333333", 29},
        {-1, "1E+20", "D:100000000000000000000", 29},
        {-1, "1E-28", "D:0.0000000000000000000000000001", 29},
        {-1, "1E-30", "F:1E-30", 15},
        {-1, "8E+28", "F:8E+28", 15},
        // Beyond the double limit of the range, though within the decimal's.
        {-1, "79228162514264337593543950335", "F:7.92281625142643E+28", 15},
        {-1, "12abc", "F:12", 15},
        {-1, "abc", "F:0", 15},
        // The decimal keeps 4 significant digits, the double 8: the double wins
        // and the trust in the result stays.
        {-1, "0.00000000000000000000000012345678", "F:1.2345678E-25", 29},
        {0, "", "D:0", 29},
        {0, "2", "F:2", 15},
        {0, "0.1", "F:0.1", 15},
    };
    for (const Row& r : rows) {
        Setting s(r.hp);
        EXPECT_EQ(Show(ToCalcNumber(r.in)), S(r.out)) << r.in.toStdString() << " hp " << r.hp;
        EXPECT_EQ(ResultSignificantDigits, r.digits) << r.in.toStdString();
        EXPECT_EQ(CalcErrorCount, 0);
    }
}

TEST(CalcNumbers, ToCalcNumberOfNonTexts)
{
    Setting s(-1);
    EXPECT_EQ(Show(ToCalcNumber(CalcValue(1e20))), "D:100000000000000000000");
    EXPECT_EQ(Show(ToCalcNumber(CalcValue::int16(0))), "D:0");
    EXPECT_EQ(Show(ToCalcNumber(CalcValue())), "D:0");
    EXPECT_EQ(Show(ToCalcNumber(CalcValue(Decimal::fromText(u"2.50")))), "D:2.5");
    EXPECT_EQ(Show(ToCalcNumber(CalcValue(Decimal::fromText(u"-79228162514264000000000000000")))),
              "D:-79228162514264000000000000000");
    EXPECT_EQ(ResultSignificantDigits, 29);
    // The largest decimal reads as a double beyond the range limit.
    EXPECT_EQ(Show(ToCalcNumber(CalcValue(Decimal::maxValue()))), "F:7.92281625142643E+28");
    EXPECT_EQ(ResultSignificantDigits, 15);
}

TEST(CalcNumbers, ToCalcNumberUnreadableGivesOneAndMessage)
{
    Setting s(-1);
    EXPECT_EQ(Show(ToCalcNumber(" 1E999")), "D:1");
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_EQ(S(CalcFirstError), S(QStringLiteral("  进行[数转数]运算时， 1E999 数值超出计算范围！返回数值用[1]表示。")));
}

TEST(CalcNumbers, DigitCounts)
{
    struct Row { QString in; int significant; int digits; };
    const Row rows[] = {
        {"100", 3, 3}, {"0.0", 0, 2}, {"12 34", 4, 4}, {"1.5E+20", 2, 2},
        {"-0.00120", 3, 6}, {"", 0, 0}, {"+7x9", 1, 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CountSignificantDigits(r.in), r.significant) << r.in.toStdString();
        EXPECT_EQ(CountDigits(r.in), r.digits) << r.in.toStdString();
    }
}

TEST(CalcNumbers, TruncateSignificantCutsOnlyAfterThePoint)
{
    struct Row { QString in; short digits; QString out; };
    const Row rows[] = {
        {"123456", 3, "123456"},
        {"12345.678", 3, "12345."},
        {"3.14159", 3, "3.14"},
        {"1.23456E-05", 3, "1.23E-05"},
        {"0.000123456", 3, "0.000123"},
        {"-1.23456", 3, "-1.23"},
        {"2.5", 29, "2.5"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(S(TruncateSignificant(r.in, r.digits)), S(r.out)) << r.in.toStdString();
}

TEST(CalcNumbers, SignPointAndExponentCounts)
{
    EXPECT_EQ(CountMinusSigns("--5"), 2);
    EXPECT_EQ(CountMinusSigns("1E-5"), 0);
    EXPECT_EQ(CountMinusSigns("-1e-5"), 1);
    EXPECT_EQ(CountPoints("1.2.3"), 2);
    EXPECT_EQ(CountPoints("1.5e.3"), 1);
    EXPECT_EQ(ExponentPosition("1.5e3"), 4);
    EXPECT_EQ(ExponentPosition(" 2E+20"), 2);
    EXPECT_EQ(ExponentPosition(CalcValue(Decimal::fromText(u"100000000000000000000"))), 0);
    EXPECT_EQ(ExponentPosition(CalcValue(1e20)), 2);
}

TEST(CalcNumbers, IntegerAndFractionParts)
{
    struct Row { short hp; CalcValue in; QString integer; QString fraction; };
    const Row rows[] = {
        {0, CalcValue(1e20), "1E+20", "0"},
        {0, CalcValue(1.5e-5), "0", "1.5E-05"},
        {0, "-1.5E-05", "-0", "-1.5E-05"},
        {-1, CalcValue(1e20), "100000000000000000000", "0"},
        {-1, "-7.9", "-7", "9"},
        {-1, "0.5", "0", "5"},
        {-1, "-0.5", "-0", "5"},
        {-1, "-3.25", "-3", "25"},
        {-1, "12", "12", "0"},
        {-1, "12.", "12", "0"},
        {-1, "1E-30", "0", "1E-30"},
        {-1, "-2E+40", "-2E+40", "0"},
    };
    for (const Row& r : rows) {
        Setting s(r.hp);
        EXPECT_EQ(S(IntegerPartText(r.in)), S(r.integer)) << r.in.toText().toStdString();
        EXPECT_EQ(S(FractionPartText(r.in)), S(r.fraction)) << r.in.toText().toStdString();
    }
}

TEST(CalcNumbers, UnsignedNumberText)
{
    const std::pair<QString, QString> rows[] = {
        {"-5", "5"}, {"--5", "5"}, {"---5", "5"}, {"5-3", "5-3"}, {"", "0"},
        {"-", "0"}, {"-.", "0"}, {".", "0"}, {" 7 ", "7"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(S(UnsignedNumberText(in)), S(out)) << in.toStdString();
}

TEST(CalcNumbers, AddDoublesExactAddsInDecimals)
{
    Setting s(-1);
    EXPECT_EQ(AddDoublesExact(0.1, 0.2), 0.3);
    EXPECT_EQ(ResultSignificantDigits, 15);
    EXPECT_EQ(AddDoublesExact(-2.5, 2.5), 0.0);
}

// Terms too small for the decimal used to vanish from the sum (1E-30 + 2E-30 gave 0).
TEST(CalcNumbers, AddDoublesExactKeepsTermsTheDecimalCannotCarry)
{
    Setting s(-1);
    EXPECT_DOUBLE_EQ(AddDoublesExact(1e-30, 2e-30), 3e-30);
    EXPECT_DOUBLE_EQ(AddDoublesExact(1.23456789012345e-20, 1e-20), 1.23456789012345e-20 + 1e-20);
    EXPECT_EQ(AddDoublesExact(1e30, 1.0), 1e30 + 1.0);
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST(CalcNumbers, AddDoublesExactOverflowLogsWithoutMarking)
{
    Setting s(-1);
    EXPECT_EQ(AddDoublesExact(1.7e308, 1.7e308), 1.0);
    EXPECT_EQ(S(CalcFirstError), S(QStringLiteral("进行[Double两数和]运算时，[1.7E+308 + 1.7E+308]出现错误！")));
    EXPECT_EQ(ResultSignificantDigits, 29);
}

// ToCalcNumber skips the digit comparison for plain texts of at most 28 digits
// and for decimals below the top of the range, on the ground that there the
// decimal reading is exact and a double cannot keep more digits. This checks
// that ground against the full decision on many generated numbers.
TEST(CalcNumbers, ToCalcNumberShortcutsAgreeWithTheFullDecision)
{
    Setting s(-1);
    auto full = [](const QString& t) -> std::string {
        const double x = LeadingNumber(t);
        try {
            const Decimal d = Decimal::fromText(t);
            const int a = CountSignificantDigits(CalcValue(DoubleToText(x)));
            const int b = CountSignificantDigits(CalcValue(d.toText()));
            return a > b ? "F:" + DoubleToText(x).toStdString() : "D:" + d.toText().toStdString();
        } catch (const NumberError&) {
            return "F:" + DoubleToText(x).toStdString();
        }
    };
    std::uint64_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((seed >> 33) % std::uint64_t(n));
    };
    for (int i = 0; i < 5000; ++i) {
        const int digits = 1 + next(28);
        QString t;
        if (next(2))
            t += u'-';
        for (int k = 0; k < digits; ++k)
            t += QChar(u'0' + (k == 0 && next(3) ? 1 + next(9) : next(10)));
        t.insert(t.startsWith(u'-') ? 1 + next(digits + 1) : next(digits + 1), u'.');
        if (t.endsWith(u'.') || next(4) == 0)
            t += u'5';
        // Stay inside the decimal range so the shortcut is the one taken.
        if (std::fabs(LeadingNumber(t)) >= 7.9E28 || (LeadingNumber(t) != 0 && std::fabs(LeadingNumber(t)) < 1E-28))
            continue;
        ResetCalcState();
        const CalcValue n = ToCalcNumber(t);
        EXPECT_EQ(Show(n), full(t)) << t.toStdString();
        if (n.isDecimal()) {
            EXPECT_EQ(Show(ToCalcNumber(n)), Show(n)) << t.toStdString();
        }
    }
}
