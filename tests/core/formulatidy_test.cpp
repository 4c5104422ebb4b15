#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include <QRandomGenerator>

#include "core/engine.h"
#include "core/expression.h"
#include "core/formulagrammar.h"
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

// Every statement is stored in its canonical form when that reads as typed, else
// behind "请修改" exactly as typed; either way a second tidy changes nothing.
TEST_F(FormulaTidier, CanonicalPrograms)
{
    const Line cases[] = {
        {u"a=2;→s=a*b"_s, u"A = 2;  →S = A * B;  "_s},
        {u"if(a-5)(f=1)(f=0)(f=-1)"_s, u"If(A - 5)(F = 1)(F = 0)(F = - 1);  "_s},
        {u"IF(A)(F=1)(F=2)"_s, u"If(A)(F = 1)(F = 2);  "_s},
        {u"IF(A)(F=1)"_s, u"If(A)(F = 1);  "_s},          // the interpreter runs two groups
        {u"IF(A)(F=1)()(F=2)"_s, u"If(A)(F = 1)()(F = 2);  "_s}, // an empty branch does nothing
        {u"U=(1,3,5)"_s, u"U = (1,3,5,);  "_s},
        {u"U=1,3,5"_s, u"U = (1,3,5,);  "_s},
        {u"V=(1.50,.5,)"_s, u"V = (1.5,0.5,);  "_s},
        {u"S=Σ(1)(3)(U*V)"_s, u"S = Σ(1)(3)(U * V);  "_s},
        {u"S=σ(1)(3)(U)"_s, u"S = Σ(1)(3)(U);  "_s},
        {u"F=∫(0)(1)(X)"_s, u"F = ∫(0)(1)(X);  "_s},      // no step count added: it runs 1000
        {u"g=∫(0)(2)(x*x)(50)"_s, u"G = ∫(0)(2)(X * X)(50);  "_s},
        {u"→=5"_s, u"→ = 5;  "_s},
        {u"→面积=5"_s, u"→面积 = 5;  "_s},
        {u"→ABCDEFGHIJKL=5"_s, u"→ABCDEFGHIJKL = 5;  "_s},
        {u"→长度＝x×2"_s, u"→长度 = X * 2;  "_s},
        {u"→一号桩=1"_s, u"→一号桩 = 1;  "_s},           // a name is a word: never normalised
        {u"→面积(m²)=1"_s, u"→面积(M²) = 1;  "_s},
        {u"→面积(m=1"_s, u"请修改→面积(m=1;  "_s},        // its brackets pair
        {u"a+1"_s, u"A + 1;  "_s},
        {u"x=1e2+.50"_s, u"X = 100 + 0.5;  "_s},          // numbers in another form of their value
        {u"A=1;;B=2;"_s, u"A = 1;  0;  B = 2;  "_s},     // the empty statement outputs 0
        {u""_s, u"0;  "_s},
        {u";"_s, u"0;  "_s},
        {u"A=1;\r\n\t\u3000B=2;\r\n"_s, u"A = 1;  B = 2;  "_s},
        {u"A = 1 +\n 2"_s, u"A = 1 + 2;  "_s},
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
        {u"须(2*c+1小于sin(d))(x)(y)"_s, u"须(2 * C + 1 < Sin(D))(x)(y);  "_s},
        {u"须(X<1E2)(x)(y)"_s, u"须(X < 100)(x)(y);  "_s},
        {u"须(X)(x)(x > 0)"_s, u"须(X)(x)(x > 0);  "_s},
        // A ";" inside brackets belongs to the statement.
        {u"须(X>0)(长度; 宽度)(X > 0); →S=X"_s, u"须(X > 0)(长度; 宽度)(X > 0);  →S = X;  "_s},
        {u"须(X>0)(长度 x)(x > 0；且为整数)"_s, u"须(X > 0)(长度 x)(x > 0；且为整数);  "_s},
        // What cannot be kept as it reads is marked, its text as typed.
        {u"请修改须(X<>0)(x)(y)"_s, u"请修改须(X<>0)(x)(y);  "_s}, // the author takes the mark away
        {u"须(0<C>5)(x)(y)"_s, u"请修改须(0<C>5)(x)(y);  "_s},
        {u"须(Σ(1)(3)(U)>0)(x)(y)"_s, u"请修改须(Σ(1)(3)(U)>0)(x)(y);  "_s},
        {u"须(-!P1)(x)(y)"_s, u"请修改须(-!P1)(x)(y);  "_s},
        {u"须([<1)(x)(y)"_s, u"请修改须([<1)(x)(y);  "_s},
        {u"须(X<90°)(x)(y)"_s, u"请修改须(X<90°)(x)(y);  "_s},
        {u"须(X--1>0)(x)(y)"_s, u"请修改须(X--1>0)(x)(y);  "_s},
        {u"须(X!=0)(x)(y)"_s, u"请修改须(X!=0)(x)(y);  "_s},
        {u"须(2c+1<9)(x)(y)"_s, u"请修改须(2c+1<9)(x)(y);  "_s}, // "2C" puts C's digits after the 2
        {u"须(A0)(a)(b)"_s, u"请修改须(A0)(a)(b);  "_s},
        {u"须(...=.)(a)(b)"_s, u"请修改须(...=.)(a)(b);  "_s},
        {u"须(X<1234567890123456789012345678901)(a)(b)"_s, u"请修改须(X<1234567890123456789012345678901)(a)(b);  "_s},
        {u"须(C<90)(x)(y)(z)"_s, u"请修改须(C<90)(x)(y)(z);  "_s},
        {u"须(C<90)(x)()"_s, u"请修改须(C<90)(x)();  "_s},
        {u"须(C<90)(x)\n;A=1"_s, u"请修改须(C<90)(x);  A = 1;  "_s}, // white space after it is no part of it
        {u"须(C<90)(x)\t;A=1"_s, u"请修改须(C<90)(x);  A = 1;  "_s},
        {u"A=1;IF(A)(须(C<90)(x)(y))(F=0)"_s, u"A = 1;  请修改IF(A)(须(C<90)(x)(y))(F=0);  "_s},
        {u"→H须=1"_s, u"请修改→H须=1;  "_s},
        {u"IF(A)(F=1)X(F=2)"_s, u"请修改IF(A)(F=1)X(F=2);  "_s},   // text the interpreter passes over
        {u"IF(A)(AB=1)"_s, u"请修改IF(A)(AB=1);  "_s},
        {u"IF(A)(F)"_s, u"请修改IF(A)(F);  "_s},
        {u"A=1; IF(A)(B=1..2)(B=3); →B=B"_s, u"A = 1;  请修改IF(A)(B=1..2)(B=3);  →B = B;  "_s}, // never If(A)()(B = 3)
        {u"→长，宽=A"_s, u"→长，宽 = A;  "_s},            // a name is a word: its "，" no list
        {u"→A﹦1"_s, u"→A = 1;  "_s},
        {u"If(1)(F=1)(F=0)X"_s, u"请修改If(1)(F=1)(F=0)X;  "_s},
        {u"→DIFF=1"_s, u"请修改→DIFF=1;  "_s},                    // "IF": a conditional that fails
        {u"U=,1"_s, u"请修改U=,1;  "_s},
        {u"q=(1,2)"_s, u"请修改q=(1,2);  "_s},                    // any target but U, V, W is W
        {u"U=(1,,3)"_s, u"请修改U=(1,,3);  "_s},
        {u"U=(1,2)+3"_s, u"请修改U=(1,2)+3;  "_s},
        {u"S=Σ(1)(3)(U)(9)"_s, u"请修改S=Σ(1)(3)(U)(9);  "_s},    // fails when run
        {u"S=Σ(1)(3)"_s, u"请修改S=Σ(1)(3);  "_s},
        {u"S=2Σ(1)(3)(U)"_s, u"请修改S=2Σ(1)(3)(U);  "_s},
        {u"→S=Σ(1)(UN)(U*V)"_s, u"请修改→S=Σ(1)(UN)(U*V);  "_s}, // a sum into F, no output
        {u"∫(0)(1)(X)"_s, u"请修改∫(0)(1)(X);  "_s},
        {u"F=∫(0)(1)"_s, u"请修改F=∫(0)(1);  "_s},
        {u"F=∫(0)(1)(X)+1"_s, u"请修改F=∫(0)(1)(X)+1;  "_s},
        {u"→=X"_s, u"→ = X;  "_s},
        {u"→S"_s, u"请修改→S;  "_s},
        {u"A→B=1"_s, u"请修改A→B=1;  "_s},
        {u"ABCDEFG=5"_s, u"请修改ABCDEFG=5;  "_s},
        {u"面积=5"_s, u"请修改面积=5;  "_s},
        {u"O=1"_s, u"请修改O=1;  "_s},
        {u"=5"_s, u"请修改=5;  "_s},
        {u"A="_s, u"请修改A=;  "_s},
        {u"面积　"_s, u"请修改面积;  "_s},
        {u"A=X>0; →S=A"_s, u"请修改A=X>0;  →S = A;  "_s},
        {u"x = 2a"_s, u"请修改x = 2a;  "_s},
        {u"A=sin+1"_s, u"请修改A=sin+1;  "_s},                      // "Sin(0) + 1" is another sum
        {u"A=1%%"_s, u"请修改A=1%%;  "_s},
        {u"A=2--3"_s, u"请修改A=2--3;  "_s},
        {u"A=1;甲甲D(44.9)=45)(b)(b);B=2"_s, u"A = 1;  请修改甲甲D(44.9)=45)(b)(b);  B = 2;  "_s},
        {u"A=(1;B=2"_s, u"请修改A=(1;  B = 2;  "_s},                  // a bracket never closed
        {u"A=(1;B=2);C=3"_s, u"请修改A=(1;B=2);  C = 3;  "_s},
        // Marked before: kept as they stand, the older model texts too.
        {u"请修改If(1)(F=1)(F=0)"_s, u"请修改If(1)(F=1)(F=0);  "_s},
        {u"请修改U=(1,3,5)"_s, u"请修改U=(1,3,5);  "_s},
        {u"请修改F=Σ(0)(5)(U)"_s, u"请修改F=Σ(0)(5)(U);  "_s},
        {u"请修改→F=0"_s, u"请修改→F=0;  "_s},
        {u"F = 积分算式的格式应为 ∫(0)(2)(X)(100)"_s, u"F = 积分算式的格式应为 ∫(0)(2)(X)(100);  "_s},
        {u"A = 请修改QQ + 1"_s, u"A = 请修改QQ + 1;  "_s},
    };
    for (const Line& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const QString tidied = TidyFormulaProgram(c.input);
        EXPECT_EQ(tidied, c.expected);
        EXPECT_EQ(TidyFormulaProgram(tidied), tidied) << "a second tidy";
    }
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

TEST_F(FormulaTidier, FaultyExpressionsAreMarkedAsTyped)
{
    EXPECT_EQ(TidyFormulaProgram(u"A=QQ+1;B=1"_s), u"请修改A=QQ+1;  B = 1;  "_s);
    ASSERT_FALSE(host->messages.isEmpty());
    EXPECT_TRUE(host->messages[0].text.contains(u"QQ"_s)) << host->messages[0].text.toStdString();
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

// What the tidier keeps of an expression (SameExpression) the evaluator reads as
// typed: random expressions with numbers in odd forms, products written without
// "*", postfix signs and functions, each kept one evaluated both ways.
TEST_F(FormulaTidier, KeptExpressionsEvaluateAsTyped)
{
    QRandomGenerator rng(5602);
    const QStringList atoms{u"2"_s, u"07"_s, u".5"_s, u"2.50"_s, u"1E2"_s, u"1e-3"_s, u"1E+2"_s, u"3."_s,
                            u"a"_s, u"X"_s, u"π"_s, u"Π"_s, u"sin30"_s, u"SIN(30)"_s, u"abs(-2)"_s, u"(A+1)"_s,
                            u"(x)"_s, u"E"_s, u"0"_s, u"12345678901234567890123456789"_s, u"sin1e-3"_s,
                            u"2.5E-1"_s, u"(1e-3)"_s, u"0.0"_s, u"1E400"_s, u"00.10"_s,
                            u"1.5E3.2"_s, u"2E"_s, u"."_s, u"1..2"_s, u"3.E2"_s, u"2E+A"_s, u"5\\2"_s, u"3‰"_s,
                            u"SIN+1"_s, u"int(2.5)"_s, u"BTD(12.5)"_s, u"((2))"_s, u"-(-2)"_s, u"+3"_s, u"0.5e1"_s,
                            u"1E-30"_s, u"79228162514264337593543950335"_s};
    const QStringList joins{u"+"_s, u"-"_s, u"*"_s, u"/"_s, u"^"_s, u""_s, u" "_s,
                            u"*-"_s, u"--"_s, u"\\"_s, u"^-"_s, u"("_s, u")"_s};
    const QStringList posts{u""_s, u""_s, u""_s, u"!"_s, u"%"_s};
    int kept = 0, checked = 0;
    for (int round = 0; round < 5000; ++round) {
        QString e = atoms.at(rng.bounded(int(atoms.size())));
        for (int i = rng.bounded(4); i > 0; --i)
            e += joins.at(rng.bounded(int(joins.size()))) + atoms.at(rng.bounded(int(atoms.size())))
                 + posts.at(rng.bounded(int(posts.size())));
        const QString tidied = TidyExpression(e);
        if (!SameExpression(e, tidied))
            continue;
        ++kept;
        for (const auto& [a, x] : {std::pair{u"3"_s, u"7"_s}, std::pair{u"-2.5"_s, u"0.25"_s}}) {
            Var('A') = CalcValue(a);
            Var('X') = CalcValue(x);
            ResetCalcState();
            const QString typedValue = EvaluateExpression(e.toUpper().remove(u' '));
            const int typedErrors = CalcErrorCount;
            ResetCalcState();
            const QString tidiedValue = EvaluateExpression(tidied);
            EXPECT_EQ(tidiedValue, typedValue) << e.toStdString() << " kept as " << tidied.toStdString();
            EXPECT_EQ(CalcErrorCount > 0, typedErrors > 0) << e.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(kept, 300);
    EXPECT_GT(checked, 600);
}
