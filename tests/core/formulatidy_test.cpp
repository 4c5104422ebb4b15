#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "core/engine.h"
#include "core/formulatidy.h"
#include "tests/support/fakehost.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

struct Line { QString input, expected; };

class FormulaTidier : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        ResetCalcState();
        HighPrecision = -1;
    }
    test::ScopedFakeHost host;
};

} // namespace

TEST_F(FormulaTidier, CanonicalPrograms)
{
    const Line cases[] = {
        {u"a=2;→s=a*b"_s, u"A = 2;  →S = A * B;  "_s},
        {u"if(a-5)(f=1)(f=0)(f=-1)"_s, u"If(A - 5)(F = 1)(F = 0)(F = - 1);  "_s},
        {u"IF(A)(F=1)(F=2)"_s, u"If(A)(F = 1)(F = 2);  "_s},
        {u"IF(A)(F=1)"_s, u"请修改If(1)(F=1)(F=0);  "_s},
        {u"U=(1,3,5)"_s, u"U = (1,3,5,);  "_s},
        {u"q=(1,2)"_s, u"W = (1,2,);  "_s},
        {u"U=,1"_s, u"请修改U=(1,3,5);  "_s},
        {u"S=Σ(1)(3)(U*V)"_s, u"S = Σ(1)(3)(U * V);  "_s},
        {u"S=σ(1)(3)(U)"_s, u"S = Σ(1)(3)(U);  "_s},
        {u"S=Σ(1)(3)(U)(9)"_s, u"S = Σ(1)(3)(U);  "_s},
        {u"S=Σ(1)(3)"_s, u"请修改F=Σ(0)(5)(U);  "_s},
        {u"F=∫(0)(1)(X)"_s, u"F = ∫(0)(1)(X)(100);  "_s},
        {u"∫(0)(1)(X)"_s, u"F = ∫(0)(1)(X)(100);  "_s},
        {u"g=∫(0)(2)(x*x)(50)"_s, u"G = ∫(0)(2)(X * X)(50);  "_s},
        {u"F=∫(0)(1)"_s, u"F = 积分算式的格式应为 ∫(0)(2)(X)(100);  "_s},
        {u"→=5"_s, u"请修改→F=0;  "_s},
        {u"→面积=5"_s, u"请修改→F=0;  "_s}, // the Chinese name is dropped first
        {u"→ABCDEFGHIJKL=5"_s, u"请修改→F=0;  "_s},
        {u"ABCDEFG=5"_s, u";  "_s},
        {u"面积=5"_s, u";  "_s},
        {u"O=1"_s, u"F = 1;  "_s},
        {u"a+1"_s, u"A + 1;  "_s},
        {u"A=1;;B=2;"_s, u"A = 1;  0;  B = 2;  "_s},
        {u""_s, u"0"_s},
        {u"面积　"_s, u"0"_s},
        {u"A=1;\r\n\t\u3000B=2;\r\n"_s, u"A = 1;  B = 2;  "_s},
        // Domain statements: wherever a statement may begin, their words as written.
        {u"须(c<=90)(倾角 δ)(0 ≤ δ < 90°)"_s, u"须(C ≤ 90)(倾角 δ)(0 ≤ δ < 90°);  "_s},
        {u"E=C*2;\n须(C<90)(倾角 δ)(0 ≤ δ < 90°);\n→H=C"_s,
         u"E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "_s},
        {u"E=C*2;\r\n须(C<90)(倾角 δ)(0 ≤ δ < 90°);\r\n→H=C\r\n"_s,
         u"E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "_s},
        {u"E=C*2;\t须(C<90)(倾角 δ)(0 ≤ δ < 90°);→H=C"_s, u"E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "_s},
        {u"E=C*2;\u3000须(C<90)(倾角 δ)(0 ≤ δ < 90°);→H=C"_s,
         u"E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "_s},
        {u"须 (C<90) \t(倾角 δ)\n(0 ≤ δ < 90°)"_s, u"须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  "_s},
        // The condition as written: "<>" is ≠, a chain keeps both comparisons.
        {u"须(X<>0)(x)(x ≠ 0)"_s, u"须(X ≠ 0)(x)(x ≠ 0);  "_s},
        {u"须(X＜＞0)(x)(x ≠ 0)"_s, u"须(X ≠ 0)(x)(x ≠ 0);  "_s},
        {u"须(0<C<90)(x)(0 < x < 90)"_s, u"须(0 < C < 90)(x)(0 < x < 90);  "_s},
        {u"须(90>C>=0)(x)(0 ≤ x < 90)"_s, u"须(90 > C ≥ 0)(x)(0 ≤ x < 90);  "_s},
        {u"须(2c+1小于sin(d))(x)(y)"_s, u"须(2 * C + 1 < Sin(D))(x)(y);  "_s},
        {u"须(X<1E2)(x)(y)"_s, u"须(X < 100)(x)(y);  "_s},
        {u"须(X)(x)(x > 0)"_s, u"须(X)(x)(x > 0);  "_s},
        {u"请修改须(X<>0)(x)(y)"_s, u"须(X ≠ 0)(x)(y);  "_s}, // corrected, the mark goes
        // What cannot be kept as written is marked, its text as it was.
        {u"须(0<C>5)(x)(y)"_s, u"请修改须(0<C>5)(x)(y);  "_s},
        {u"须(Σ(1)(3)(U)>0)(x)(y)"_s, u"请修改须(Σ(1)(3)(U)>0)(x)(y);  "_s},
        {u"须(-!P1)(x)(y)"_s, u"请修改须(-!P1)(x)(y);  "_s},
        {u"须([<1)(x)(y)"_s, u"请修改须([<1)(x)(y);  "_s},
        {u"须(X<90°)(x)(y)"_s, u"请修改须(X<90°)(x)(y);  "_s},
        {u"须(X--1>0)(x)(y)"_s, u"请修改须(X--1>0)(x)(y);  "_s},
        {u"须(X!=0)(x)(y)"_s, u"请修改须(X!=0)(x)(y);  "_s},
        {u"须(C<90)(x)(y)(z)"_s, u"请修改须(C<90)(x)(y)(z);  "_s},
        {u"须(C<90)(x)()"_s, u"请修改须(C<90)(x)();  "_s},
        {u"A=1;IF(A)(须(C<90)(x)(y))(F=0)"_s, u"A = 1;  请修改IF(A)(须(C<90)(x)(y))(F=0);  "_s},
        {u"→H须=1"_s, u"请修改→H须=1;  "_s},
    };
    for (const Line& c : cases)
        EXPECT_EQ(TidyFormulaProgram(c.input), c.expected) << c.input.toStdString();
}

TEST_F(FormulaTidier, StatementTidiers)
{
    EXPECT_EQ(TidyAssignment(u"x = 2a"_s), u"X = 2 * A"_s);
    EXPECT_EQ(TidyAssignment(u"A="_s), u""_s);
    EXPECT_EQ(TidyAssignment(u""_s), u""_s);
    EXPECT_EQ(TidyResultStatement(u"→Area=2*3"_s), u"→Area = 2 * 3"_s);
    EXPECT_EQ(TidyResultStatement(u"→S="_s), u"请修改→F=0"_s);
    EXPECT_EQ(TidyResultStatement(u"S=1"_s), u"请修改→F=0"_s);
    EXPECT_EQ(TidyArrayStatement(u"V=(1,2"_s), u"V = (1,2,)"_s);
    EXPECT_EQ(TidyArrayStatement(u"U=()(1,2)"_s), u"请修改U=(1,3,5)"_s);
    EXPECT_EQ(TidySumAssignment(u""_s), u"请修改F=Σ(0)(5)(U)"_s);
    EXPECT_EQ(TidySumAssignment(u"ABCD=Σ(1)(2)(U)"_s), u"请修改F=Σ(0)(5)(U)"_s);
    EXPECT_EQ(TidyIfStatement(u""_s), u"请修改If(1)(F=1)(F=0)"_s);
    EXPECT_EQ(TidyIfStatement(u"IF(A)(F=1)(F=2)(ABCDEFGH=3)"_s), u"If(A)(F = 1)(F = 2)()"_s);
    EXPECT_EQ(TidyIntegralAssignment(u"F=(0)(1)(X)"_s), u"积分赋值算式的格式应为 F=∫(0)(2)(X)(100)"_s);
    EXPECT_EQ(TidyIntegralAssignment(u"AB=∫(0)(1)(X)"_s), u"A = ∫(0)(1)(X)(100)"_s);
}

// The groups of a statement are tidied left to right: the boxes come in that order
// and the log keeps what the last group found.
TEST_F(FormulaTidier, GroupsAreTidiedLeftToRight)
{
    struct Case {
        QString statement;
        QString (*tidy)(const QString&);
        int errors;            // CalcErrorCount afterwards
        QStringList boxOrder;  // the faulty group each box names, in order
    };
    const Case cases[] = {
        {u"S=Σ(1)(2)(XY)"_s, TidySumAssignment, 1, {u"XY"_s}},
        {u"S=Σ(XY)(2)(1)"_s, TidySumAssignment, 0, {u"XY"_s}},
        {u"IF(AB)(F=CD)(F=XY)(F=GH)"_s, TidyIfStatement, 1, {u"AB"_s, u"CD"_s, u"XY"_s, u"GH"_s}},
        {u"IF(AB)(F=CD)(F=XY)"_s, TidyIfStatement, 1, {u"AB"_s, u"CD"_s, u"XY"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement.toStdString());
        host->messages.clear();
        ResetCalcState();
        c.tidy(c.statement);
        EXPECT_EQ(CalcErrorCount, c.errors);
        ASSERT_EQ(host->messages.size(), c.boxOrder.size());
        for (qsizetype i = 0; i < c.boxOrder.size(); ++i)
            EXPECT_TRUE(host->messages[i].text.contains(c.boxOrder[i])) << host->messages[i].text.toStdString();
    }
}

TEST_F(FormulaTidier, IntegralText)
{
    const Line cases[] = {
        {u"∫(0)(2)(X)"_s, u"∫(0)(2)(X)(100)"_s},
        {u"x∫(0)(2)(X)(50)abc"_s, u"∫(0)(2)(X)(50)"_s},
        {u"∫(0)(2)(x^2)(1000)"_s, u"∫(0)(2)(X ^ 2)(1000)"_s},
        {u"∫(0)(1)"_s, u"积分算式的格式应为 ∫(0)(2)(X)(100)"_s},
        {u"(0)(1)(X)"_s, u"积分算式的格式应为 ∫(0)(2)(X)(100)"_s},
        {u"∫()()()"_s, u"∫(0)(0)(0)(100)"_s}, // the bracket check is the interpreter's
    };
    for (const Line& c : cases)
        EXPECT_EQ(TidyIntegralText(c.input), c.expected) << c.input.toStdString();
}

TEST_F(FormulaTidier, FaultyExpressionsAreMarked)
{
    const QString tidied = TidyFormulaProgram(u"A=QQ+1;B=1"_s);
    EXPECT_TRUE(tidied.startsWith(u"A = 请修改"_s)) << tidied.toStdString();
    EXPECT_TRUE(tidied.endsWith(u"B = 1;  "_s)) << tidied.toStdString();
}

TEST_F(FormulaTidier, TidyingIsStable)
{
    for (const QString& program :
         {u"a=2;→s=a*b"_s, u"if(a-5)(f=1)(f=0)(f=-1)"_s, u"U=(1,3,5)"_s, u"S=Σ(1)(3)(U*V)"_s, u"F=∫(0)(1)(X)"_s,
          u"a+1"_s, u"E=C*2;\n须(C<90)(倾角 δ)(0 ≤ δ < 90°);\n→H=C"_s, u"须(X<>0)(x)(y)"_s, u"须(0<C≤90)(x)(y)"_s,
          u"须(-!P1)(x)(y)"_s, u"须([<1)(x)(y)"_s, u"须(Σ(1)(3)(U)>0)(x)(y)"_s, u"IF(A)(须(C<90)(x)(y))(F=0)"_s,
          u"须(2c+1小于sin(d))(x)(y)"_s, u"须(X<1E2)(x)(y)"_s}) {
        const QString once = TidyFormulaProgram(program);
        EXPECT_EQ(TidyFormulaProgram(once), once) << program.toStdString();
    }
}
