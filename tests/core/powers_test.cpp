#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/powers.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

using test::Show;

using Setting = test::ScopedHighPrecision;

const QString kPowerTail = QStringLiteral(" 乘方计算超出本程序计算范围！返回 [1] 。");
const QString kSqrtHead = QStringLiteral("  进行[G开平方]运算时， ");
const QString kSqrtTail = QStringLiteral(" 数值超出计算范围！返回数值用 [1] 表示。");
const QString kTrigTail = QStringLiteral(" 数值超出计算范围，我无法计算！返回数值用 [1] 表示。");

// |a - b| <= tolerance, all as decimals.
::testing::AssertionResult Near(const CalcValue& a, const char* expected, const char* tolerance)
{
    if (!a.isDecimal())
        return ::testing::AssertionFailure() << "not a decimal: " << a.toText().toStdString();
    const Decimal diff = (a.decimal() - Decimal::fromText(QString::fromLatin1(expected))).abs();
    if (diff <= Decimal::fromText(QString::fromLatin1(tolerance)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.toText().toStdString() << " differs from " << expected << " by "
                                         << diff.toText().toStdString();
}

} // namespace

TEST(CalcPower, ExactResultsPathsAndTrust)
{
    struct Row {
        short hp;
        bool doubleUsed;
        const char* x;
        const char* y;
        const char* result;
        int digits; // ResultSignificantDigits afterwards, -1: not checked
        QString message;
    };
    const Row rows[] = {
        // Final answers of the first steps: no count, no change of trust.
        {-1, false, "2", "0", "D:1", 29, {}},
        {-1, false, "1", "12.5", "D:1", 29, {}},
        {-1, false, "0", "3", "D:0", 29, {}},
        {0, false, "2", "0", "D:1", -1, {}},
        {0, false, "0", "3", "D:0", -1, {}},
        // The decimal algorithm.
        {-1, false, "2", "10", "D:1024", 28, {}},
        {-1, false, "2", "95", "D:39614081257132168796771975168", 28, {}},
        {-1, false, "10", "28", "D:10000000000000000000000000000", 28, {}},
        {-1, false, "3", "9", "D:19683", 28, {}},
        {-1, false, "-2", "63", "D:-9223372036854775808", 28, {}},
        {-1, false, "2", "0.5", "D:1.4142135623730950488016887242", 28, {}},
        {-1, false, "4", "-0.5", "D:0.5", 28, {}},
        {-1, false, "2", "-1", "D:0.5", 28, {}},
        {-1, false, "0.5", "-3", "D:8", 28, {}},
        // A fraction made of whole bits takes each bit once, so a root that is
        // exact stays exact: 4^2.5 = 16 * 2, 16^0.75 = 4 * 2, 4^-1.5 = 1 / (4 * 2).
        {-1, false, "4", "2.5", "D:32", 28, {}},
        {-1, false, "16", "0.75", "D:8", 28, {}},
        {-1, false, "4", "-1.5", "D:0.125", 28, {}},
        // Beyond the decimal range, or a double already used: doubles.
        {-1, false, "2", "100", "F:1.26765060022823E+30", 15, {}},
        {-1, true, "2", "10", "F:1024", 15, {}},
        {0, false, "2", "10", "F:1024", 15, {}},
        // ε to a power in doubles is the double nearest to it (checked with
        // Python's decimal at 80 digits); the power of the double nearest ε is
        // off in the 15th digit (10686474581524.4, 3.11498335545429E+180,
        // 2.2937831594696E+27).
        {0, false, "2.7182818284590452353602874714", "30", "F:10686474581524.5", 15, {}},
        {0, false, "2.7182818284590452353602874714", "415.6015405478", "F:3.11498335545427E+180", 15, {}},
        {0, false, "2.7182818284590452353602874714", "63", "F:2.29378315946961E+27", 15, {}},
        // An integer exponent beyond 2^31 - 1 leaves the decimal algorithm.
        {-1, false, "-1", "3000000000", "F:1", 15, {}},
        {-1, false, "0.5", "3000000000", "F:0", 15, {}},
        // Failures.
        {-1, false, "-8", "0.3333333333333333333333333333", "D:1", 29,
         QStringLiteral("-8^0.3333333333333333333333333333") + kPowerTail},
        {-1, false, "0", "-1", "D:1", 29, QStringLiteral("0^-1") + kPowerTail},
        {-1, false, " 10 ", "400", "D:1", 29, QStringLiteral("10^400") + kPowerTail},
    };
    for (const Row& r : rows) {
        Setting s(r.hp, r.doubleUsed);
        const CalcValue v = CalcPower(QString::fromUtf8(r.x), QString::fromUtf8(r.y));
        const std::string what = std::string(r.x) + "^" + r.y + " hp " + std::to_string(r.hp);
        EXPECT_EQ(Show(v), QString::fromUtf8(r.result)) << what;
        if (r.digits >= 0) {
            EXPECT_EQ(ResultSignificantDigits, r.digits) << what;
        }
        EXPECT_EQ(CalcErrorCount, r.message.isEmpty() ? 0 : 1) << what;
        EXPECT_EQ(CalcFirstError, r.message) << what;
    }
}

TEST(CalcPower, FractionalExponentsAgreeTo27Digits)
{
    struct Row {
        const char* x;
        const char* y;
        const char* reference;
        const char* tolerance;
    };
    const Row rows[] = {
        // Exactly 1.5^2 times the 28-decimal root of 1.5 (1.2247448713915890490986420374),
        // rounded: two units above the true 2.75567596063107536047194458404…
        {"1.5", "2.5", "2.7556759606310753604719445842", "0"},
        {"2", "-0.75", "0.59460355750136053335874998528", "0"},
        // Each squaring of the running power doubles the rounding error of the
        // squares before it: a million-fold power keeps about 23 digits.
        {"0.9999999999", "1000000", "0.99990000499982833799989133560", "0.00000000000000000000001"},
    };
    for (const Row& r : rows) {
        Setting s(-1);
        const CalcValue v = CalcPower(QString::fromUtf8(r.x), QString::fromUtf8(r.y));
        EXPECT_TRUE(Near(v, r.reference, r.tolerance)) << r.x << "^" << r.y;
        EXPECT_EQ(ResultSignificantDigits, 28);
        EXPECT_EQ(CalcErrorCount, 0);
    }
}

// Exponents like 3 * (2^29 - 1) left a run of hundreds of millions of single
// multiplications at the end of the integer power (tens of seconds).
TEST(CalcPower, LongFinalRunOfTheIntegerPowerEndsQuickly)
{
    Setting s(-1);
    EXPECT_TRUE(Near(CalcPower(QStringLiteral("0.9999999999"), QStringLiteral("1610612733")),
                     "0.85123991122385568299184814281", "0.0000000000000000001"));
    EXPECT_EQ(Show(CalcPower(QStringLiteral("0.5"), QStringLiteral("1073741820"))), QStringLiteral("D:0"));
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST(CalcPower, SquareRootByExponentEqualsCalcSqrt)
{
    Setting s(-1);
    const CalcValue viaPower = CalcPower(QStringLiteral("2"), QStringLiteral("0.5"));
    const CalcValue viaRoot = CalcSqrt(QStringLiteral("2"));
    EXPECT_EQ(Show(viaPower), Show(viaRoot));
}

TEST(CalcSqrt, DecimalDoubleAndFailurePaths)
{
    struct Row {
        short hp;
        bool doubleUsed;
        const char* x;
        const char* result;
        int digits;
        bool fails;
    };
    const Row rows[] = {
        {-1, false, "4", "D:2", 29, false},
        {-1, false, "0", "D:0", 29, false},
        {-1, false, "0.0001", "D:0.01", 29, false},
        {-1, false, "2", "D:1.4142135623730950488016887242", 28, false},
        {-1, false, "1E-4", "D:0.01", 29, false},
        {-1, true, "2", "F:1.4142135623731", 15, false},
        {0, false, "2", "F:1.4142135623731", 15, false},
        {-1, false, "-1", "D:1", 29, true},
        {0, false, "-1", "D:1", 29, true},
        {0, false, "abc", "D:1", 29, true},
        {-1, false, "abc", "D:1", 29, true},
        // The largest decimal: the square of the seed would overflow; the root
        // is still found.
        {-1, false, "79228162514264337593543950335", "D:281474976710656", 28, false},
    };
    for (const Row& r : rows) {
        Setting s(r.hp, r.doubleUsed);
        const CalcValue v = CalcSqrt(QString::fromUtf8(r.x));
        const std::string what = std::string("sqrt ") + r.x + " hp " + std::to_string(r.hp);
        EXPECT_EQ(Show(v), QString::fromUtf8(r.result)) << what;
        EXPECT_EQ(ResultSignificantDigits, r.digits) << what;
        EXPECT_EQ(CalcErrorCount, r.fails ? 1 : 0) << what;
        if (r.fails) {
            EXPECT_EQ(CalcFirstError, kSqrtHead + QString::fromUtf8(r.x) + kSqrtTail) << what;
        }
    }
}

// The seed's square rounds to N at 28 decimals although the seed is only the
// 15-digit double root: the result must not be trusted beyond 15 digits.
TEST(CalcSqrt, RoundedSquareOfDoubleSeedIsTrustedTo15Digits)
{
    Setting s(-1);
    const CalcValue v = CalcSqrt(QStringLiteral("0.0000000001524157875323866912"));
    EXPECT_EQ(Show(v), QStringLiteral("D:0.0000123456789012345"));
    EXPECT_EQ(ResultSignificantDigits, 15);
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST(CalcSin, ExactValuesSeriesAndDoubles)
{
    struct Row {
        short hp;
        bool doubleUsed;
        const char* x;
        const char* result; // exact Show() text, or empty to compare with reference
        const char* reference;
        int digits;
    };
    const Row rows[] = {
        {-1, false, "0", "D:0", nullptr, 29},
        {-1, false, "1.5707963267948966192313216916", "D:1", nullptr, 29},
        {-1, false, "3.1415926535897932384626433833", "D:0", nullptr, 29},
        {-1, false, "4.7123889803846898576939650749", "D:-1", nullptr, 29},
        // -pi/2 + 2pi is not the 3pi/2 text at the last digit: the series gives -1.
        {-1, false, "-1.5707963267948966192313216916", "D:-1", nullptr, 27},
        {-1, false, "0.5", "", "0.47942553860420300027328793522", 27},
        {-1, false, "-0.5", "", "-0.47942553860420300027328793522", 27},
        {-1, false, "2.641592653589793238462643383", "", "0.47942553860420300027328793522", 27},
        {-1, false, "4", "", "-0.75680249530792825137263909451", 27},
        {-1, false, "18.3", "", "-0.52230858962673211852935374895", 27},
        {-1, true, "1", "F:0.841470984807897", nullptr, 15},
        {0, false, "1", "F:0.841470984807897", nullptr, 15},
    };
    for (const Row& r : rows) {
        Setting s(r.hp, r.doubleUsed);
        const CalcValue v = CalcSin(QString::fromUtf8(r.x));
        const std::string what = std::string("sin ") + r.x;
        if (r.reference)
            EXPECT_TRUE(Near(v, r.reference, "0.000000000000000000000000001")) << what;
        else
            EXPECT_EQ(Show(v), QString::fromUtf8(r.result)) << what;
        EXPECT_EQ(ResultSignificantDigits, r.digits) << what;
        EXPECT_EQ(CalcErrorCount, 0) << what;
    }
}

TEST(CalcSin, UnreadableTextFailsWithSineMessage)
{
    Setting s(0);
    EXPECT_EQ(Show(CalcSin(QStringLiteral("abc"))), QStringLiteral("D:1"));
    EXPECT_EQ(CalcFirstError, QStringLiteral("  进行G正弦运算时， abc") + kTrigTail);
}

TEST(CalcCosTanCot, ValuesAndPoles)
{
    Setting s(-1);
    EXPECT_EQ(Show(CalcCos(QStringLiteral("0"))), QStringLiteral("D:1"));
    EXPECT_TRUE(Near(CalcCos(QStringLiteral("1")), "0.54030230586813971740093660744", "0.000000000000000000000000001"));
    EXPECT_TRUE(Near(CalcTan(QStringLiteral("0.5")), "0.54630248984379051325517946578", "0.00000000000000000000000001"));
    EXPECT_TRUE(Near(CalcCot(QStringLiteral("0.5")), "1.8304877217124519192680194390", "0.00000000000000000000000001"));
    EXPECT_EQ(CalcErrorCount, 0);

    ResetCalcState();
    EXPECT_EQ(Show(CalcTan(QStringLiteral("1.5707963267948966192313216916"))), QStringLiteral("D:1"));
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_EQ(CalcFirstError, QStringLiteral("  进行G正切运算时， 1.5707963267948966192313216916") + kTrigTail);

    ResetCalcState();
    EXPECT_EQ(Show(CalcCot(QStringLiteral("0"))), QStringLiteral("D:1"));
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_EQ(CalcFirstError, QStringLiteral("  进行G余切运算时， 0") + kTrigTail);
}
