// A program run again, after other programs or with other values and settings,
// computes from what its own run finds: nothing of an earlier run stays with it.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "core/engine.h"
#include "core/formula.h"
#include "tests/support/fakehost.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

class FormulaRerun : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        ResetCalcState();
        HighPrecision = -1;
        DecimalPlaces = 4;
        AngleUnit = 60;
    }
    void TearDown() override
    {
        DecimalPlaces = 8;
        AngleUnit = 60;
        ResetCalcState();
    }
    test::ScopedFakeHost host;
};

} // namespace

TEST_F(FormulaRerun, EachRunReadsItsOwnProgramValuesAndSettings)
{
    const QString sine = u"IF(X-90)(A=1)(A=0)(A=-1); →S=SIN(X); →A=A"_s;
    const QString third = u"→T = X / 3"_s;
    const QString guarded = u"须(X<10)(第 {X} 个数)(小于 10); →Y=X*2"_s;
    const QString unreadable = u"A=X°; →A=A"_s;
    const QString refused = u"公式语句“A=X°”中的“°”不能计算！请按格式修改后再计算。"_s;
    struct Run {
        QString program;
        int x, angleUnit, places;
        QString output, firstError;
    };
    // Alternating programs, the same program with another value, another angle
    // unit or other decimals, a domain statement that holds in one run and not
    // in the next, and a refused statement named again in every run.
    const Run runs[] = {
        {sine, 30, 60, 4, u"S = 0.5; A = -1"_s, {}},
        {third, 1, 60, 4, u"T = 0.3333"_s, {}},
        {sine, 90, 60, 4, u"S = 1; A = 0"_s, {}},
        {sine, 30, 3, 4, u"S = -0.988; A = -1"_s, {}}, // sin of 30 radians: -0.98803162…
        {third, 1, 60, 2, u"T = 0.33"_s, {}},
        {guarded, 3, 60, 4, u"Y = 6"_s, {}},
        {guarded, 12, 60, 4, {}, u"输入的“第 12 个数”超出本页范围：小于 10。请修改输入数据。"_s},
        {guarded, 4, 60, 4, u"Y = 8"_s, {}},
        {unreadable, 5, 60, 4, u"A = 0"_s, refused},
        {unreadable, 5, 60, 4, u"A = 0"_s, refused},
        {sine, 150, 60, 4, u"S = 0.5; A = 1"_s, {}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE((r.program + u" X="_s + QString::number(r.x)).toStdString());
        ResetCalcState();
        Var('X') = CalcValue(Decimal::fromInt(r.x));
        Var('A') = CalcValue(Decimal());
        AngleUnit = r.angleUnit;
        DecimalPlaces = r.places;
        const QString output = RunFormulaProgram(r.program);
        EXPECT_EQ(CalcFirstError, r.firstError);
        if (r.firstError.isEmpty()) {
            EXPECT_EQ(output, r.output);
        }
    }
}

// More programs than any run keeps at hand, run in turn and then again.
TEST_F(FormulaRerun, ManyProgramsInTurnEachGiveTheirOwnOutput)
{
    DecimalPlaces = 0;
    for (int round = 0; round < 2; ++round) {
        for (int k = 1; k <= 20; ++k) {
            ResetCalcState();
            Var('X') = CalcValue(Decimal::fromInt(round));
            const QString program = u"A=%1; →B=A*10+X"_s.arg(k);
            EXPECT_EQ(RunFormulaProgram(program), u"B = %1"_s.arg(k * 10 + round)) << program.toStdString();
        }
    }
}
