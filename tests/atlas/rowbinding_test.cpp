// A page binds its rows at its own precision: a 28-digit page binds every
// digit a decimal keeps of what was typed, a page of doubles the double's 15.
#include <gtest/gtest.h>

#include <cmath>

#include "atlas/evaluation.h"
#include "core/engine.h"
#include "tests/atlas/shippedsource.h"

using namespace qy;
using qy::test::ComputeAsTyped;
using qy::test::ShippedSource;
using qy::test::TypedRows;

namespace {

// The value of output `name` in a result text "D = 5; A = 53.1; …".
QString Output(const QString& result, const QString& name)
{
    for (const QString& part : result.split(QStringLiteral("; "))) {
        const QString label = part.section(QStringLiteral(" = "), 0, 0).trimmed();
        if (label == name)
            return part.section(QStringLiteral(" = "), 1).trimmed();
    }
    return {};
}

} // namespace

// 坐标反算 (a 28-digit page): two points 3 and 4 nanometres apart in X and Y
// of coordinates typed with 16 digits and more, which the double's 15 digits
// make one point. Typed key by key, the boxes keep the digits, and the page computes
// the distance and the azimuth that a second route gives.
TEST(AtlasRowBinding, A28DigitPageBindsEveryDigitTyped)
{
    const FormulaSource page = ShippedSource(QStringLiteral("CeLiang0100002"));
    const auto computed = ComputeAsTyped(
        page, TypedRows(QStringLiteral("X=4391819.3160000000; Y=3512345.6780000000; Z=4391819.3160000030; M=3512345.6780000040")),
        12);
    ASSERT_FALSE(computed.outcome.failed()) << qPrintable(computed.outcome.errorMessage);
    EXPECT_EQ(computed.boxes[2], QStringLiteral("4391819.316000003"));
    EXPECT_EQ(computed.boxes[3], QStringLiteral("3512345.678000004"));

    // Second route: the differences are 3E-9 and 4E-9, a 3-4-5 triangle, and
    // the azimuth from the X axis is atan2(ΔY, ΔX).
    const double dx = 3e-9, dy = 4e-9;
    EXPECT_EQ(Output(computed.outcome.resultText, QStringLiteral("D")), QStringLiteral("0.000000005"));
    const double azimuth = std::atan2(dy, dx) * 180 / M_PI;
    EXPECT_NEAR(Output(computed.outcome.resultText, QStringLiteral("A")).toDouble(), azimuth, 1e-11)
        << qPrintable(computed.outcome.resultText);
    EXPECT_NEAR(std::hypot(dx, dy), 5e-9, 1e-24);
}

// The reading of the rows at either precision: the shown text and the
// decimal bound are those of the page's precision.
TEST(AtlasRowBinding, ShownAndBoundAtThePagesPrecision)
{
    std::array<QString, kRowCount> rows{};
    rows[0] = QStringLiteral(" 4391819.3160000030 ");
    rows[1] = QStringLiteral("１２.５０");
    PageRows page;
    page[0] = {true, QStringLiteral("X")};
    page[1] = {true, QStringLiteral("Y")};
    const struct {
        int precision;
        const char *shown0, *bound0;
    } cases[] = {
        {1, "4391819.316000003", "4391819.316000003"},
        {0, "4391819.316", "4391819.316"},
    };
    for (const auto& c : cases) {
        const ParameterRowsRead read = ReadParameterRows(rows, page, QString(), c.precision);
        ASSERT_TRUE(read.refusals.isEmpty()) << c.precision;
        EXPECT_EQ(read.shown[0], QString::fromLatin1(c.shown0)) << c.precision;
        EXPECT_EQ(read.decimals[0].toText(), QString::fromLatin1(c.bound0)) << c.precision;
        EXPECT_EQ(read.shown[1], QStringLiteral("12.5")) << c.precision;
        BindFormulaVariables(read, {8, 0, c.precision});
        EXPECT_EQ(Var('X').toText(), QString::fromLatin1(c.bound0)) << c.precision;
    }
    // The largest decimal: every digit on a 28-digit page.
    rows[0] = QStringLiteral("79228162514264337593543950335");
    const ParameterRowsRead top = ReadParameterRows(rows, page, QString(), 1);
    ASSERT_TRUE(top.refusals.isEmpty());
    EXPECT_EQ(top.decimals[0], Decimal::maxValue());
    HighPrecision = -1;
    ResetCalcState();
}
