#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/engine.h"
#include "core/statistics.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

using test::Show;

using StatSetting = test::ScopedHighPrecision;

// A 1-based array: index 0 stays empty.
CalcArray Array(std::initializer_list<CalcValue> items)
{
    CalcArray a{CalcValue()};
    a.insert(a.end(), items);
    return a;
}

using ArrayRoutine = CalcValue (*)(int, const CalcArray&);

struct Named {
    ArrayRoutine routine;
    const char* name;
};

const Named kRoutines[] = {
    {ArraySum, "sum"},
    {ArrayMax, "max"},
    {ArrayMin, "min"},
    {ArrayMean, "mean"},
    {ArraySampleStdDev, "s"},
    {ArrayPopulationStdDev, "sigma"},
    {ArraySampleVariation, "cv"},
    {ArrayPopulationVariation, "cv-n"},
};

::testing::AssertionResult Near(const CalcValue& a, const char* expected)
{
    if (!a.isDecimal())
        return ::testing::AssertionFailure() << "not a decimal: " << a.toText().toStdString();
    const Decimal diff = (a.decimal() - Decimal::fromText(QString::fromLatin1(expected))).abs();
    if (diff <= Decimal::fromText(u"0.000000000000000000000000001"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.toText().toStdString() << " differs from " << expected;
}

} // namespace

TEST(ArrayStatistics, ExactResults)
{
    struct Row {
        CalcArray values;
        int n;
        const char* expected[8]; // in the order of kRoutines
    };
    const Row rows[] = {
        {Array({}), 0, {"D:0", "D:0", "D:0", "D:0", "D:0", "D:0", "D:0", "D:0"}},
        {Array({7}), -3, {"D:0", "D:0", "D:0", "D:0", "D:0", "D:0", "D:0", "D:0"}},
        {Array({7}), 1, {"D:7", "D:7", "D:7", "D:7", "D:0", "D:0", "D:0", "D:0"}},
        {Array({QStringLiteral("2"), QStringLiteral("-2")}), 2, {"D:0", "D:2", "D:-2", "D:0", "D:2.8284271247461900976033774484", "D:2", "F:1E+28", "F:1E+28"}},
        {Array({0, 0}), 2, {"D:0", "D:0", "D:0", "D:0", "D:0", "D:0", "F:1E+28", "F:1E+28"}},
        {Array({3, 3, 3}), 3, {"D:9", "D:3", "D:3", "D:3", "D:0", "D:0", "D:0", "D:0"}},
        {Array({-1, -3}), 2, {"D:-4", "D:-1", "D:-3", "D:-2", "D:1.4142135623730950488016887242", "D:1",
                              "D:-0.7071067811865475244008443621", "D:-0.5"}},
        // Only the first n elements take part.
        {Array({5, 1, 100}), 2, {"D:6", "D:5", "D:1", "D:3", "D:2.8284271247461900976033774484", "D:2",
                                 "D:0.9428090415820633658677924828", "D:0.6666666666666666666666666667"}},
    };
    for (const Row& r : rows) {
        for (int i = 0; i < 8; ++i) {
            StatSetting s;
            const CalcValue v = kRoutines[i].routine(r.n, r.values);
            EXPECT_EQ(Show(v), QString::fromLatin1(r.expected[i])) << kRoutines[i].name << " n=" << r.n;
            EXPECT_EQ(CalcErrorCount, 0) << kRoutines[i].name;
        }
    }
}

TEST(ArrayStatistics, DeviationsOfOneToFour)
{
    StatSetting s;
    const CalcArray a = Array({1, 2, 3, 4});
    EXPECT_EQ(Show(ArraySum(4, a)), QStringLiteral("D:10"));
    EXPECT_EQ(Show(ArrayMean(4, a)), QStringLiteral("D:2.5"));
    EXPECT_TRUE(Near(ArraySampleStdDev(4, a), "1.2909944487358056283930884666"));
    EXPECT_TRUE(Near(ArrayPopulationStdDev(4, a), "1.1180339887498948482045868344"));
    EXPECT_TRUE(Near(ArraySampleVariation(4, a), "0.51639777949432225135723538664"));
    EXPECT_TRUE(Near(ArrayPopulationVariation(4, a), "0.44721359549995793928183473375"));
    EXPECT_EQ(CalcErrorCount, 0);
    EXPECT_EQ(ResultSignificantDigits, 28);
}

TEST(ArrayStatistics, EmptyTextElementCountsAsZero)
{
    StatSetting s;
    const CalcArray a = Array({QStringLiteral("3"), QStringLiteral(""), QStringLiteral("5")});
    EXPECT_EQ(ArraySum(3, a).toText(), QStringLiteral("8"));
    EXPECT_EQ(ArrayMean(3, a).toText(), QStringLiteral("2.6666666666666666666666666667"));
    EXPECT_EQ(Show(ArrayMin(3, a)), QStringLiteral("D:0"));
    // Deviations 1/3, -8/3, 7/3: s = sqrt(114/18). The empty text has no decimal
    // reading, so its addition went through doubles and the root is a double.
    EXPECT_EQ(Show(ArraySampleStdDev(3, a)), QStringLiteral("F:2.51661147842358"));
    EXPECT_EQ(ResultSignificantDigits, 15);
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST(ArrayStatistics, MixedDecimalDoubleIntegerAndTextElements)
{
    StatSetting s;
    const CalcArray a = Array({Decimal::fromText(u"0.1"), 0.2, QStringLiteral("0.3"), CalcValue::int16(4)});
    EXPECT_EQ(Show(ArraySum(4, a)), QStringLiteral("D:4.6"));
    EXPECT_EQ(Show(ArrayMean(4, a)), QStringLiteral("D:1.15"));
    EXPECT_EQ(Show(ArrayMax(4, a)), QStringLiteral("D:4"));
    EXPECT_EQ(Show(ArrayMin(4, a)), QStringLiteral("D:0.1"));
    EXPECT_TRUE(Near(ArrayPopulationStdDev(4, a), "1.6469669092000604005335166804"));
    EXPECT_EQ(CalcErrorCount, 0);
    EXPECT_EQ(ResultSignificantDigits, 28);

    // A double within the decimal's range is taken by its 15-digit text: the
    // double 0.3 is below the decimal 0.30000000000000001, never equal to it.
    ResetCalcState();
    const CalcArray close = Array({Decimal::fromText(u"0.30000000000000001"), 0.3});
    EXPECT_EQ(Show(ArrayMax(2, close)), QStringLiteral("D:0.30000000000000001"));
    EXPECT_EQ(Show(ArrayMin(2, close)), QStringLiteral("D:0.3"));

    // A double beyond the decimal range compares as a double ...
    ResetCalcState();
    const CalcArray wide = Array({1, 1e30, QStringLiteral("-1E+30")});
    EXPECT_EQ(Show(ArrayMax(3, wide)), QStringLiteral("F:1E+30"));
    EXPECT_EQ(Show(ArrayMin(3, wide)), QStringLiteral("F:-1E+30"));
    EXPECT_EQ(Show(ArraySum(2, wide)), QStringLiteral("F:1E+30"));
    EXPECT_EQ(CalcErrorCount, 0);
    // ... but a deviation mixes a decimal with it and fails.
    EXPECT_EQ(Show(ArraySampleStdDev(2, wide)), QStringLiteral("I:1"));
    EXPECT_EQ(CalcFirstError, QStringLiteral("对数组[求均方差]时超出本程序计算范围！返回 [1] 。"));
}

// A double that the decimal cannot hold exactly (digits below its 28th decimal)
// compares as the double it is: a tiny double is neither 0 nor a rounded decimal.
TEST(ArrayStatistics, ExtremesCompareTinyDoublesAsDoubles)
{
    struct Row {
        CalcArray values;
        const char* max;
        const char* min;
    };
    const Row rows[] = {
        {Array({QStringLiteral("0"), QStringLiteral("1E-30"), QStringLiteral("-5")}), "F:1E-30", "D:-5"},
        {Array({QStringLiteral("0"), QStringLiteral("-1E-30"), QStringLiteral("5")}), "D:5", "F:-1E-30"},
        {Array({Decimal::fromText(u"0.0000000000000000000000000002"), 1.5e-28}), "D:0.0000000000000000000000000002",
         "F:1.5E-28"},
    };
    for (const Row& r : rows) {
        StatSetting s;
        EXPECT_EQ(Show(ArrayMax(int(r.values.size()) - 1, r.values)), QString::fromLatin1(r.max)) << r.max;
        EXPECT_EQ(Show(ArrayMin(int(r.values.size()) - 1, r.values)), QString::fromLatin1(r.min)) << r.min;
        EXPECT_EQ(CalcErrorCount, 0);
    }
}

TEST(ArrayStatistics, CountBeyondTheArrayFails)
{
    const char* messages[] = {"求合计值", "求最大值", "求最小值", "求平均值", "求均方差", "求均方差n"};
    const CalcArray a = Array({1, 2, 3});
    for (int i = 0; i < 6; ++i) {
        StatSetting s;
        EXPECT_EQ(Show(kRoutines[i].routine(5, a)), QStringLiteral("I:1")) << kRoutines[i].name;
        EXPECT_EQ(CalcErrorCount, 1) << kRoutines[i].name;
        EXPECT_EQ(CalcFirstError, QStringLiteral("对数组[") + QString::fromUtf8(messages[i])
                                      + QStringLiteral("]时超出本程序计算范围！返回 [1] 。"));
    }
}

// The coefficient of variation used to come back empty, with nothing logged,
// when the final division overflowed.
TEST(ArrayStatistics, VariationDivisionOverflowIsLoggedAndGivesOne)
{
    const CalcArray a = Array({QStringLiteral("100000000000000"), QStringLiteral("-100000000000000"),
                               QStringLiteral("0.0000000000000000000000000003")});
    struct Row {
        ArrayRoutine routine;
        const char* message;
    };
    for (const Row& r : {Row{ArraySampleVariation, "对数组[求变异系数]时超出本程序计算范围！返回 [1] 。"},
                         Row{ArrayPopulationVariation, "对数组[求变异系数n]时超出本程序计算范围！返回 [1] 。"}}) {
        StatSetting s;
        EXPECT_EQ(Show(r.routine(3, a)), QStringLiteral("I:1"));
        EXPECT_EQ(CalcErrorCount, 1);
        EXPECT_EQ(CalcFirstError, QString::fromUtf8(r.message));
    }
}

// The extremes of decimals are the first least and the first greatest element,
// equal values of other scales (1.5 and 1.50) left where they come; random
// columns of such decimals, ties and zeros included.
TEST(ArrayStatistics, ExtremesOfDecimalsAreTheFirstLeastAndGreatest)
{
    StatSetting setting;
    std::mt19937 random(1215);
    const char* const pool[] = {"1.5", "1.50", "-1.5", "-1.500", "0", "0.000", "2", "2.0", "-0.25", "7",
                                "123456789012345678901234.5678", "-9999999999999999999999999999", "0.0000000000001"};
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + int(random() % 12);
        CalcArray values{CalcValue()};
        std::vector<Decimal> decimals;
        for (int i = 0; i < n; ++i) {
            decimals.push_back(Decimal::fromText(QString::fromLatin1(pool[random() % std::size(pool)])));
            values.emplace_back(decimals.back());
        }
        const Decimal least = *std::min_element(decimals.begin(), decimals.end());
        const Decimal greatest = *std::max_element(decimals.begin(), decimals.end());
        ArrayPass pass(n, values);
        EXPECT_TRUE(SameNumber(pass.Max(), greatest)) << round;
        EXPECT_TRUE(SameNumber(pass.Min(), least)) << round;
        EXPECT_TRUE(SameNumber(ArrayMin(n, values), least)) << round;
        EXPECT_TRUE(SameNumber(ArrayMax(n, values), greatest)) << round;
    }
}

// A pass over one array gives, call after call, what the routines give one by
// one: the same results, trust and messages, also where a gathering logs (its
// messages come again each time), fails, or runs on doubles, and where the
// trust drops between two calls (the root is then taken on doubles).
TEST(ArrayStatistics, OnePassGivesWhatEachRoutineGives)
{
    using Member = CalcValue (ArrayPass::*)();
    struct Step {
        ArrayRoutine routine;
        Member member;
        bool lowerTrustAfter;
    };
    // The statistics window's order, with the trust lowered halfway as a double
    // square of the deviation does.
    const Step steps[] = {
        {ArraySampleStdDev, &ArrayPass::SampleStdDev, false},
        {ArrayPopulationStdDev, &ArrayPass::PopulationStdDev, false},
        {ArrayMin, &ArrayPass::Min, false},
        {ArrayMax, &ArrayPass::Max, false},
        {ArrayMean, &ArrayPass::Mean, false},
        {ArraySum, &ArrayPass::Sum, true},
        {ArraySampleVariation, &ArrayPass::SampleVariation, false},
        {ArrayPopulationVariation, &ArrayPass::PopulationVariation, false},
    };
    const CalcArray arrays[] = {
        Array({Decimal::fromText(u"1.5"), Decimal::fromText(u"2.25"), Decimal::fromText(u"-3"),
               Decimal::fromText(u"7.0")}),
        Array({QStringLiteral("3"), QStringLiteral(""), QStringLiteral("1E-30"), QStringLiteral("abc")}),
        Array({1e308, 1e308, Decimal::fromText(u"2")}), // the sum overflows doubles
        Array({Decimal::fromText(u"100000000000000000000"), Decimal::fromText(u"300000000000000000000")}),
        Array({Decimal::fromText(u"0.000000000000000000000000001"), Decimal(), Decimal()}), // a double mean
        Array({Decimal::fromText(u"40000000000000000000000000000"),
               Decimal::fromText(u"39228162514264100000000000000")}), // a sum near the top
    };
    for (const CalcArray& values : arrays) {
        const int n = int(values.size()) - 1;
        auto trace = [&](auto call) {
            StatSetting setting;
            QStringList lines;
            for (const Step& step : steps) {
                const CalcValue v = call(step);
                lines << Show(v) + QStringLiteral(" trust ") + QString::number(ResultSignificantDigits)
                             + QStringLiteral(" errors ") + QString::number(CalcErrorCount) + QLatin1Char(' ')
                             + CalcLastError;
                if (step.lowerTrustAfter)
                    MarkDoubleUsed();
            }
            return lines;
        };
        const QStringList single = trace([&](const Step& step) { return step.routine(n, values); });
        ArrayPass pass(n, values);
        const QStringList shared = trace([&](const Step& step) { return (pass.*step.member)(); });
        EXPECT_EQ(shared, single) << values[1].toText().toStdString();
    }
}

TEST(PermutationsCombinations, CountsAndFailures)
{
    struct Row {
        bool combinations;
        CalcValue n, m;
        const char* result;
        const char* message; // logged text, or nullptr
    };
    const Row rows[] = {
        {false, 5, 2, "D:20", nullptr},
        {false, 2, 5, "D:20", nullptr},
        {false, 5, 0, "I:1", nullptr},
        {false, 0, 0, "I:1", nullptr},
        {false, 5, 5, "D:120", nullptr},
        {false, QStringLiteral("5.7"), QStringLiteral("2.2"), "D:20", nullptr},
        {false, 27, 27, "D:10888869450418352160768000000", nullptr},
        {false, QStringLiteral("1E+20"), 1, "D:100000000000000000000", nullptr},
        {false, 28, 28, "D:0", "计算[排列]运算时，M= 28；N= 28数值超出计算范围！返回数值 0。"},
        {false, -1, 2, "D:0", "计算[排列]运算时，M= 2；N= -1数值超出计算范围！返回数值 0。"},
        {false, QStringLiteral(" x "), 2, "D:0", "计算[排列]运算时，M= 2；N= x数值超出计算范围！返回数值 0。"},
        // A number, not a text: its whole part is the floor, -1, not the truncation 0.
        {false, -0.5, 1, "D:0", "计算[排列]运算时，M= 1；N= -0.5数值超出计算范围！返回数值 0。"},
        {true, 5, 2, "D:10", nullptr},
        {true, 5, 3, "D:10", nullptr},
        {true, 2, 5, "D:10", nullptr},
        {true, 5, 5, "I:1", nullptr},
        {true, 5, 0, "I:1", nullptr},
        {true, 0, 0, "I:1", nullptr},
        {true, 52, 5, "D:2598960", nullptr},
        {true, 100, 98, "D:4950", nullptr},
        {true, 60, 30, "D:0", "计算[组合]运算时，M= 30；N= 60数值超出计算范围！返回数值 0。"},
        {true, QStringLiteral("-0.5"), 1, "D:0", "计算[组合]运算时，M= 1；N= -0.5数值超出计算范围！返回数值 0。"},
    };
    for (const Row& r : rows) {
        StatSetting s;
        const CalcValue v = r.combinations ? Combinations(r.n, r.m) : Permutations(r.n, r.m);
        const std::string what = std::string(r.combinations ? "C(" : "P(") + r.n.toText().toStdString() + ","
            + r.m.toText().toStdString() + ")";
        EXPECT_EQ(Show(v), QString::fromUtf8(r.result)) << what;
        EXPECT_EQ(CalcErrorCount, r.message ? 1 : 0) << what;
        if (r.message) {
            EXPECT_EQ(CalcFirstError, QString::fromUtf8(r.message)) << what;
        }
    }
}
