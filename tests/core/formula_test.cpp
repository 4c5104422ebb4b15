#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include <QRandomGenerator>
#include <QStringList>

#include "core/engine.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "core/formulatidy.h"
#include "core/integral.h"
#include "tests/support/fakehost.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

const QString kOutputError = u"计算常规输出算式时---出错了！"_s;
const QString kSumError = u"计算累计赋值算式时----出现错误了！"_s;
const QString kArrayError = u"计算数组赋值算式时----出现错误了！"_s;
const QString kIfError = u"计算条件判断算式时或之前----出现错误了！"_s;

class FormulaProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        ResetCalcState();
        HighPrecision = -1;
        DecimalPlaces = 0;
        AngleUnit = 60;
        FormulaOutput.clear();
    }
    static QString Text(QChar letter) { return Var(letter).toText(); }
    static QString Run(const QString& program)
    {
        ResetCalcState();
        return RunFormulaProgram(program);
    }
    static void SetArrayU(const QString& list) { ASSERT_TRUE(RunArrayAssignment(u"U=("_s + list + u")"_s)); }
    static void SetArrayV(const QString& list) { ASSERT_TRUE(RunArrayAssignment(u"V=("_s + list + u")"_s)); }
    test::ScopedFakeHost host;
};

QStringList ArrayTexts(const std::vector<CalcValue>& a, int count)
{
    QStringList r;
    for (int i = 1; i <= count; ++i)
        r << a[size_t(i)].toText();
    return r;
}

} // namespace

TEST_F(FormulaProgram, OutputsAndStatementKinds)
{
    struct Case { QString program, output; };
    const Case cases[] = {
        {u"A=2;B=A*3;→B=B"_s, u"B = 6"_s},
        {u"→=2*3"_s, u"6"_s},
        {u"→A=1;→B=2"_s, u"A = 1; B = 2"_s},
        {u"A=2;A+1"_s, u"3"_s},           // a bare expression is not rounded
        {u"A=1;;B=2"_s, u"0"_s},          // the empty statement outputs "0"
        {u"A=1;"_s, u""_s},
        {u"A=1"_s, u""_s},
        {u"a = 2 ; → b = a * 3"_s, u"B = 6"_s}, // blanks and small letters
        {u"→面积=2*3"_s, u"面积 = 6"_s},
        // Lines, TABs and full-width blanks around statements, as the editor's box holds them.
        {u"A=2;\n→B=A*3\n"_s, u"B = 6"_s},
        {u"A=2;\r\n\tB=3;\u3000→C=A+B;\r\n"_s, u"C = 5"_s},
        {u"1/4;→X=1/4"_s, u"0.25; X = 0"_s},
        // A double too small for the decimal is no decimal 0 in a condition.
        {u"H=6.626E-34;IF(H)(F=1)(F=0)(F=-1);→F=F"_s, u"F = 1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        EXPECT_EQ(Run(c.program), c.output);
        EXPECT_EQ(FormulaOutput, c.output);
        EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
    }
}

// An output begins with "→"; one elsewhere is named, and nothing is output.
TEST_F(FormulaProgram, AnArrowInsideAStatementIsRefused)
{
    Var('B') = CalcValue(u"7"_s);
    EXPECT_EQ(Run(u"A→B=1;→C=2"_s), kOutputError);
    EXPECT_EQ(CalcFirstError, u"公式语句“A→B=1”中的“→”不能计算！请按格式修改后再计算。"_s);
    EXPECT_EQ(Text(u'B'), u"7"_s);
    EXPECT_EQ(RunOutputStatement(u"A→B=1"_s), kOutputError);
}

TEST_F(FormulaProgram, OutputsRoundToDecimalPlaces)
{
    DecimalPlaces = 2;
    EXPECT_EQ(Run(u"→X=1/3;→=-1/4;→Y=2/3"_s), u"X = 0.33; -0.25; Y = 0.67"_s);
    DecimalPlaces = 0;
    EXPECT_EQ(Run(u"→=2.5;→=-2.5"_s), u"3; -3"_s); // half away from zero
}

// A 28-digit output shows the digits its value carries: all of a decimal
// computation's, a double's 15 once the value came through one, whether in its
// own statement or in a letter, a sum or an integral it reads.
TEST_F(FormulaProgram, AValueThatCameThroughADoubleShowsADoublesDigits)
{
    DecimalPlaces = 26;
    struct Case { QString program, output; };
    const Case cases[] = {
        {u"→A=1/3"_s, u"A = 0.33333333333333333333333333"_s},
        {u"→A=LN(2)/3"_s, u"A = 0.231049060186648"_s},
        {u"B=LN(2);→A=B/3"_s, u"A = 0.231049060186648"_s},
        {u"B=LN(2);C=B+1;→A=C/3"_s, u"A = 0.564382393519982"_s},
        {u"B=LN(2);→A=1/3"_s, u"A = 0.33333333333333333333333333"_s}, // computed from no double
        {u"B=LN(2);B=1;→A=B/3"_s, u"A = 0.33333333333333333333333333"_s}, // B given a decimal again
        {u"IF(1)(B=LN(2))(B=0)(B=0);→A=B/3"_s, u"A = 0.231049060186648"_s},
        {u"U=(1,2,3);S=Σ(1)(3)(LN(U));→A=S/7"_s, u"A = 0.255965638461151"_s},
        {u"U=(1,2,3);S=Σ(1)(3)(U);→A=S/7"_s, u"A = 0.85714285714285714285714286"_s},
        {u"U=(1,2);U=LN(2);S=Σ(1)(2)(U/7);→A=S"_s, u"A = 0.42857142857142857142857143"_s}, // U: the elements
        {u"F=∫(0)(1)(X)(10);→A=F/3"_s, u"A = 0.166666666666667"_s},
        // A whole number of more than 15 digits: its 15 and zeros, no noise digit.
        {u"→A=LN(2)*123456789012345678"_s, u"A = 85573725224891400"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        EXPECT_EQ(Run(c.program), c.output);
        EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
    }
    // Rounded once: 28·0.693147180559945 = 19.40812105567846 is 19.408121055678
    // to 12 decimals, never 19.4081210556785 rounded again.
    DecimalPlaces = 12;
    EXPECT_EQ(Run(u"→A=LN(2)*28"_s), u"A = 19.408121055678"_s);
    DecimalPlaces = 26;
    // A new calculation starts with no marks: the letter keeps its value.
    Run(u"B=LN(2)"_s);
    EXPECT_EQ(Run(u"→A=B/3"_s), u"A = 0.23104906018664833333333333"_s);
}

TEST_F(FormulaProgram, PackedAngleOutputsCarrySixtySeconds)
{
    // 29.99999 degrees is 29°59′59.964″: to 4 decimals 30°, never 29.5960.
    struct Row {
        int unit;
        const char* program;
        const char* output;
        const char* before = nullptr; // a program run first
    };
    const Row rows[] = {
        {60, "→B=BTD(29.99999)", "B = 30"},
        {100, "→B=BTD(29.99999)", "B = 30"},
        {60, "A=BTD(29.99999);→A=A", "A = 30"},
        {60, "→B=HTD(0.5235985)", "B = 30"},
        {60, "→B=ATAN(0.577350260)", "B = 30"},
        {100, "→B=ATAN(0.57734)", "B = 29.9996"}, // decimal degrees: no packing, no carry
        {60, "→B=BTD(29.99999)+0", "B = 29.596"},     // not an angle as a whole: rounded as a number
        {60, "A=BTD(29.99999);A=A+0;→A=A", "A = 29.596"},
        {60, "→B=BTD(12.5)", "B = 12.3"},
        // A letter packed by an earlier program is a number in the next one.
        {60, "→A=A", "A = 29.596", "A=BTD(29.99999)"},
        {60, "→A=A", "A = 29.596", "A=BTD(29.99999);→A=A"},
        {60, "B=A;→B=B", "B = 29.596", "A=BTD(29.99999)"},
        {60, "A=BTD(29.99999);B=A;→B=B", "B = 30", "A=1"},
        {60, "→B=B", "B = 29.596", "A=BTD(29.99999);B=A"},
    };
    for (const Row& r : rows) {
        AngleUnit = r.unit;
        DecimalPlaces = 4;
        if (r.before)
            Run(QString::fromUtf8(r.before));
        EXPECT_EQ(Run(QString::fromUtf8(r.program)), QString::fromUtf8(r.output)) << r.program << " unit " << r.unit;
        EXPECT_EQ(CalcErrorCount, 0) << r.program;
    }
}

TEST_F(FormulaProgram, EmptyProgramKeepsOutput)
{
    Run(u"→=7"_s);
    EXPECT_EQ(Run(u""_s), u"0"_s);
    EXPECT_EQ(Run(u"   "_s), u"0"_s);
    EXPECT_EQ(FormulaOutput, u"7"_s);
}

TEST_F(FormulaProgram, AssignmentTargets)
{
    struct Case { QString program; QChar letter; QString value; };
    const Case cases[] = {
        {u"O=5"_s, u'F', u"5"_s},
        {u"=5"_s, u'F', u"5"_s},
        {u"2X=5"_s, u'F', u"5"_s},
        {u"AB=3"_s, u'A', u"3"_s},
        {u"x=1+2"_s, u'X', u"3"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        InitCalcEngine();
        Run(c.program);
        EXPECT_EQ(Text(c.letter), c.value);
        EXPECT_EQ(CalcErrorCount, 0);
    }
    EXPECT_FALSE(RunAssignment(u"A+1"_s));
}

TEST_F(FormulaProgram, FailedAssignmentStoresNothing)
{
    Var('A') = CalcValue(u"4"_s);
    Run(u"A=1/0"_s);
    EXPECT_GT(CalcErrorCount, 0);
    EXPECT_EQ(Text(u'A'), u"4"_s);
}

TEST_F(FormulaProgram, Arrays)
{
    Run(u"U=(1,3,5)"_s);
    EXPECT_EQ(ArrayUCount, 3);
    EXPECT_EQ(ArrayTexts(ArrayU, 3), (QStringList{u"1"_s, u"3"_s, u"5"_s}));
    EXPECT_EQ(ArrayUText, u"1,3,5,"_s);
    EXPECT_EQ(ArrayU.size(), 4u);

    Run(u"Q=(1,2)"_s);
    EXPECT_EQ(ArrayWCount, 2);
    EXPECT_EQ(ArrayWText, u"1,2,"_s);

    Run(u"U=(1,3,5,)"_s); // the tidied form: three items
    EXPECT_EQ(ArrayUCount, 3);
    Run(u"V=7,8"_s);      // without brackets: all the text after "="
    EXPECT_EQ(ArrayTexts(ArrayV, ArrayVCount), (QStringList{u"7"_s, u"8"_s}));
    Run(u"V=(1.5,2"_s);   // no closing bracket: to the end
    EXPECT_EQ(ArrayTexts(ArrayV, ArrayVCount), (QStringList{u"1.5"_s, u"2"_s}));
    EXPECT_EQ(CalcErrorCount, 0);

    for (const QString& bad : {u"U=,1,2"_s, u"U(1,2)"_s, u"U=()(1,2)"_s}) {
        SCOPED_TRACE(bad.toStdString());
        Run(u"U=(9,9)"_s);
        Run(bad);
        EXPECT_EQ(CalcFirstError, kArrayError);
        EXPECT_EQ(ArrayUText, u"9,9,"_s);
    }
    // Items are numbers: an empty item, or one that is an expression, is never
    // taken as 0 or as the number it begins with.
    struct Refused { QString statement, message; };
    const Refused refused[] = {
        {u"U=(1,,3)"_s, u"公式语句“U=(1,,3)”中有空的数组元素，不能计算！请按格式修改后再计算。"_s},
        {u"U=(,1)"_s, u"公式语句“U=(,1)”中有空的数组元素，不能计算！请按格式修改后再计算。"_s},
        {u"U=(2*3,4)"_s, u"公式语句“U=(2*3,4)”中的数组元素“2*3”不是数，不能计算！请按格式修改后再计算。"_s},
        {u"U=(x,4)"_s, u"公式语句“U=(x,4)”中的数组元素“X”不是数，不能计算！请按格式修改后再计算。"_s},
        {u"U=(1e2.5,4)"_s, u"公式语句“U=(1e2.5,4)”中的数组元素“1E2.5”不是数，不能计算！请按格式修改后再计算。"_s},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.statement.toStdString());
        Run(u"U=(9,9)"_s);
        Run(r.statement);
        EXPECT_EQ(CalcErrorCount, 1);
        EXPECT_EQ(CalcFirstError, r.message);
        EXPECT_EQ(ArrayUText, u"9,9,"_s);
    }
    Run(u"U=(-1.5,+2,1E2,.5,3.)"_s);
    EXPECT_EQ(CalcErrorCount, 0);
    EXPECT_EQ(ArrayTexts(ArrayU, ArrayUCount), (QStringList{u"-1.5"_s, u"2"_s, u"100"_s, u"0.5"_s, u"3"_s}));
}

TEST_F(FormulaProgram, SumsOverArrays)
{
    SetArrayU(u"1,2,3"_s);
    SetArrayV(u"4,5"_s);
    Var('U') = CalcValue(u"100"_s);
    Var('V') = CalcValue(u"200"_s);
    struct Case { QString program; QString s; };
    const Case cases[] = {
        {u"S=Σ(1)(3)(U*V)"_s, u"14"_s},   // 1*4 + 2*5 + 3*0
        {u"S=Σ(3)(1)(U)"_s, u"6"_s},      // bounds exchanged
        {u"S=Σ(0)(0)(U)"_s, u"1"_s},      // raised to 1
        {u"S=Σ(0)(0)(1)"_s, u"1"_s},      // one term: the bound 0 is raised, not kept
        {u"S=σ(1)(2)(W)"_s, u"0"_s},      // W holds its one element 0
        {u"S=Σ(1)(2*2)(U+1)"_s, u"10"_s}, // 2+3+4+1
        {u"S=Σ(1.5)(2.5)(U)"_s, u"2"_s},  // 2 to 2: halves go to the even neighbour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        Run(c.program);
        EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
        EXPECT_EQ(Text(u'S'), c.s);
        EXPECT_EQ(Text(u'U'), u"100"_s);
        EXPECT_EQ(Text(u'V'), u"200"_s);
    }
    // "→S=Σ..." is a sum into F and outputs nothing.
    EXPECT_EQ(Run(u"→S=Σ(1)(3)(U)"_s), u""_s);
    EXPECT_EQ(Text(u'F'), u"6"_s);
}

TEST_F(FormulaProgram, FailingSumsLogAndKeepTarget)
{
    SetArrayU(u"1,2,0"_s);
    for (const QString& bad : {u"S=Σ(1)(2)"_s, u"=Σ(1)(2)(U)"_s, u"SΣ=(1)(2)(U)"_s, u"S=Σ(1)(3)(U)+1"_s,
                               u"S=Σ(1)(3)(1/U)"_s, u"S=Σ(1E20)(1)(U)"_s}) {
        SCOPED_TRACE(bad.toStdString());
        Var('S') = CalcValue(u"42"_s);
        Var('U') = CalcValue(u"9"_s);
        Run(bad);
        EXPECT_GT(CalcErrorCount, 0);
        EXPECT_EQ(CalcLastError, kSumError);
        EXPECT_EQ(Text(u'S'), u"42"_s);
        EXPECT_EQ(Text(u'U'), u"9"_s);
    }
}

// A long sum estimates its running time after its 100th term, as the integral
// does, and a user may stop it; a stopped sum stores nothing.
TEST_F(FormulaProgram, LongSumsMayBeStopped)
{
    const auto question = [](const QString& minutes) {
        return u"计算此累计赋值算式的总循环时间可能超过： "_s + minutes
            + u" 分钟。\r\n\r\n是否终止当前循环，改小累计范围后再进行计算？"_s;
    };
    struct Case {
        QString program;
        double secondsPerRead; // the fake clock moves this much between its two readings
        MessageAnswer answer;
        QString asked;         // the estimate shown, or empty when nothing is asked
        QString s;             // S afterwards
    };
    const Case cases[] = {
        {u"S=Σ(1)(1000)(1)"_s, 11.9, MessageAnswer::Yes, {}, u"1000"_s},
        {u"S=Σ(1)(1000)(1)"_s, 12, MessageAnswer::No, u"2.000"_s, u"1000"_s},
        {u"S=Σ(1)(1000)(1)"_s, 12, MessageAnswer::Yes, u"2.000"_s, u"42"_s},
        {u"S=Σ(1)(100)(1)"_s, 1000, MessageAnswer::Yes, {}, u"100"_s}, // no step after the 100th
        {u"S=Σ(1)(2147483647)(U)"_s, 0.001, MessageAnswer::Yes, u"357.914"_s, u"42"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString() + " " + std::to_string(c.secondsPerRead));
        host->messages.clear();
        host->answers = {c.answer};
        host->secondsStep = c.secondsPerRead;
        Var('S') = CalcValue(u"42"_s);
        Var('U') = CalcValue(u"9"_s);
        Run(c.program);
        EXPECT_EQ(Text(u'S'), c.s);
        EXPECT_EQ(Text(u'U'), u"9"_s);
        if (c.asked.isEmpty()) {
            EXPECT_TRUE(host->messages.isEmpty());
        } else {
            ASSERT_EQ(host->messages.size(), 1);
            EXPECT_EQ(host->messages[0].text, question(c.asked));
            EXPECT_EQ(host->messages[0].title, u"提醒：耗时太多！"_s);
            EXPECT_EQ(host->messages[0].buttons, MessageButtons::YesNo);
        }
        const bool stopped = c.s == u"42"_s;
        EXPECT_EQ(CalcErrorCount, stopped ? 1 : 0);
        EXPECT_EQ(CalcFirstError, stopped ? u"你手工终止了---累计赋值算式的计算循环！"_s : QString());
    }
}

TEST_F(FormulaProgram, Conditionals)
{
    struct Case { QString a; QString program; QString f; };
    const Case cases[] = {
        {u"6"_s, u"IF(A-5)(F=1)(F=0)(F=-1)"_s, u"1"_s},
        {u"5"_s, u"IF(A-5)(F=1)(F=0)(F=-1)"_s, u"0"_s},
        {u"4"_s, u"IF(A-5)(F=1)(F=0)(F=-1)"_s, u"-1"_s},
        {u"0"_s, u"IF(A)(F=1)"_s, u"7"_s},          // no branch for 0
        {u"-1"_s, u"IF(A)(F=1)(F=2)"_s, u"7"_s},    // no branch for below 0
        {u"1"_s, u"IF(A)(F)(F=2)"_s, u"7"_s},       // a branch shorter than 3 does nothing
        {u"1"_s, u"if(a)(f=2*a+1)"_s, u"3"_s},
        {u"0"_s, u"If(A - 5)(F = 1)(F = 0)(F = - 1)"_s, u"-1"_s}, // the tidied form runs
        {u"-1E-30"_s, u"IF(A)(F=1)(F=0)(F=-1)"_s, u"-1"_s},          // tiny doubles are not 0
        {u"0"_s, u"IF(A-1E-30)(F=1)(F=0)(F=-1)"_s, u"-1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString() + " A=" + c.a.toStdString());
        Var('A') = CalcValue(c.a);
        Var('F') = CalcValue(u"7"_s);
        Run(c.program);
        EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
        EXPECT_EQ(Text(u'F'), c.f);
    }
    for (const QString& bad : {u"F=IF(1)(G=2)"_s, u"IF(1/0)(F=1)"_s, u"IF(1)"_s, u"IF"_s}) {
        SCOPED_TRACE(bad.toStdString());
        Var('F') = CalcValue(u"7"_s);
        Var('G') = CalcValue(u"7"_s);
        Run(bad);
        EXPECT_EQ(CalcLastError, kIfError);
        EXPECT_EQ(Text(u'F'), u"7"_s);
        EXPECT_EQ(Text(u'G'), u"7"_s);
    }
}

TEST_F(FormulaProgram, DomainStatementsRefuseInputsInThePagesWords)
{
    // Input words as written (blanks, small letters, full-width signs); the condition
    // with any comparison, or one value that must be above 0.
    const QString refusal = u"输入的“倾角 δ”超出本页范围：0 ≤ δ < 90°（直立岩层）。请修改输入数据。"_s;
    const QString words = u"(倾角 δ)(0 ≤ δ < 90°（直立岩层）)"_s;
    struct Case { QString c; QString program; bool refused; };
    const Case cases[] = {
        {u"89.9"_s, u"须(C<90)(倾角 δ)(0 ≤ δ < 90°（直立岩层）);→H=C"_s, false},
        {u"90"_s, u"须(C<90)(倾角 δ)(0 ≤ δ < 90°（直立岩层）);→H=C"_s, true},
        {u"90"_s, u"须(c <= 90)(倾角 δ)(0 ≤ δ < 90°（直立岩层）)"_s, false},
        {u"90"_s, u"须（C ≥ 90.5）（倾角 δ）（0 ≤ δ < 90°（直立岩层））"_s, true},
        {u"2"_s, u"须(C*2=4)(倾角 δ)(0 ≤ δ < 90°（直立岩层）)"_s, false},
        {u"2"_s, u"须(C≠2)(倾角 δ)(0 ≤ δ < 90°（直立岩层）)"_s, true},
        {u"0"_s, u"须(C)(倾角 δ)(0 ≤ δ < 90°（直立岩层）)"_s, true},
        {u"3"_s, u"G=C-5;须(G>0)(倾角 δ)(0 ≤ δ < 90°（直立岩层）)"_s, true}, // a computed value
        // "<=" is ≤ also as typed, and the bounds themselves.
        {u"89"_s, u"须(C<=90)"_s + words, false},
        {u"90.001"_s, u"须(C<=90)"_s + words, true},
        {u"89.999"_s, u"须(C<90)"_s + words, false},
        {u"90"_s, u"须(C>=90)"_s + words, false},
        {u"89.999"_s, u"须(C>=90)"_s + words, true},
        {u"90"_s, u"须(C>90)"_s + words, true},
        // "<>" is ≠.
        {u"5"_s, u"须(C<>0)"_s + words, false},
        {u"-5"_s, u"须(C<>0)"_s + words, false},
        {u"0"_s, u"须(C<>0)"_s + words, true},
        // A chain holds as both of its comparisons.
        {u"45"_s, u"须(0<C<90)"_s + words, false},
        {u"90"_s, u"须(0<C<90)"_s + words, true},
        {u"0"_s, u"须(0<C<90)"_s + words, true},
        {u"90"_s, u"须(0<C≤90)"_s + words, false},
        {u"95"_s, u"须(90>C>0)"_s + words, true},
        {u"-1"_s, u"须(90 > C ≥ 0)"_s + words, true},
        // On a line of its own, after a TAB, after a full-width blank.
        {u"95"_s, u"E=C*2;\n"_s + u"须(C<90)"_s + words + u";\n→H=C"_s, true},
        {u"45"_s, u"E=C*2;\n"_s + u"须(C<90)"_s + words + u";\n→H=C"_s, false},
        {u"95"_s, u"E=C*2;\r\n\t"_s + u"须(C<90)"_s + words + u";\r\n→H=C"_s, true},
        {u"95"_s, u"E=C*2;\u3000"_s + u"须(C<90)"_s + words + u";→H=C"_s, true},
        {u"45"_s, u"E=C*2;\u3000"_s + u"须(C<90)"_s + words + u";→H=C"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString() + " C=" + c.c.toStdString());
        Var('C') = CalcValue(c.c);
        const QString out = Run(c.program);
        EXPECT_EQ(CalcErrorCount, c.refused ? 1 : 0) << CalcErrorLog.toStdString();
        if (c.refused) {
            EXPECT_EQ(CalcFirstError, refusal);
            EXPECT_FALSE(out.contains(u"H = "_s)) << out.toStdString();
        } else if (c.program.contains(u"→H=C"_s)) {
            EXPECT_TRUE(out.contains(u"H = "_s)) << out.toStdString();
        }
        // The stored form runs alike and keeps the words.
        const QString tidied = TidyFormulaProgram(c.program);
        EXPECT_TRUE(tidied.contains(u"须("_s) && tidied.contains(words)) << tidied.toStdString();
        EXPECT_FALSE(tidied.contains(u"请修改"_s)) << tidied.toStdString();
        Run(tidied);
        EXPECT_EQ(CalcErrorCount, c.refused ? 1 : 0) << tidied.toStdString();
        if (c.refused) {
            EXPECT_EQ(CalcFirstError, refusal);
        }
    }
    EXPECT_EQ(TidyFormulaProgram(u"a=1;须( c<=90 )(δ)(δ ≤ 90°);→b = a"_s), u"A = 1;  须(C ≤ 90)(δ)(δ ≤ 90°);  →B = A;  "_s);

    // A refusal ends the run: nothing after it is stored or logged.
    Var('C') = CalcValue(u"95"_s);
    Var('F') = CalcValue(u"7"_s);
    EXPECT_EQ(Run(u"→A=1;须(C<90)(δ)(δ < 90°);F=2;B=1/0;→B=2"_s), u"A = 1"_s);
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_EQ(Text(u'F'), u"7"_s);

}

// An output that a domain statement leaves without a value is named with the
// page's words beside the outputs that have one, and never computed; the run
// goes on. Words carry the values of letters written in braces.
TEST_F(FormulaProgram, AnOutputWithoutAValueIsNamedBesideTheOthers)
{
    DecimalPlaces = 4;
    const QString program = u"须(W≠0)(→ hv )(岩层直立时没有铅直厚度);→H=5;→HV=1/W;→G=2"_s;
    struct Case { QString w, output; };
    const Case cases[] = {
        {u"0"_s, u"H = 5; HV = 无值：岩层直立时没有铅直厚度; G = 2"_s},
        {u"4"_s, u"H = 5; HV = 0.25; G = 2"_s},
        {u"0"_s, u"H = 5; HV = 无值：岩层直立时没有铅直厚度; G = 2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("W=" + c.w.toStdString());
        Var('W') = CalcValue(c.w);
        for (const QString& p : {program, TidyFormulaProgram(program)}) {
            EXPECT_EQ(Run(p), c.output) << p.toStdString();
            EXPECT_EQ(CalcErrorCount, 0) << CalcErrorLog.toStdString();
        }
    }
    EXPECT_EQ(TidyFormulaProgram(program), u"须(W ≠ 0)(→ hv)(岩层直立时没有铅直厚度);  →H = 5;  →HV = 1 / W;  →G = 2;  "_s);
    // Only the output of that name, and only after the statement.
    Var('W') = CalcValue(u"0"_s);
    EXPECT_EQ(Run(u"→HV=7;须(W≠0)(→HV)(无)"_s), u"HV = 7"_s);
    EXPECT_EQ(Run(u"须(W≠0)(→HV)(无);→HVX=7"_s), u"HVX = 7"_s);
    // A condition that cannot be evaluated stops the run with the core's message.
    EXPECT_EQ(Run(u"须(1/W>0)(→HV)(无);→HV=1"_s), QString());
    EXPECT_TRUE(CalcFirstError.contains(u"除数为0错误"_s)) << CalcFirstError.toStdString();

    // Words with the values of letters: rounded as outputs are, a letter from a
    // double to its 15 digits; "{O}", "{IJ}" and a brace alone are words.
    struct Words { QString program, refusal; };
    const Words words[] = {
        {u"I=2;J=4;须(I=0)(边界)(第 {I} 边与第 {j} 边相交)"_s, u"输入的“边界”超出本页范围：第 2 边与第 4 边相交。请修改输入数据。"_s},
        {u"A=1/3;须(A>1)(A 为 {A})(A > 1)"_s, u"输入的“A 为 0.3333”超出本页范围：A > 1。请修改输入数据。"_s},
        {u"须(0)(x)({O}、{IJ}、{、}、{)"_s, u"输入的“x”超出本页范围：{O}、{IJ}、{、}、{。请修改输入数据。"_s},
    };
    for (const Words& w : words) {
        Run(w.program);
        EXPECT_EQ(CalcFirstError, w.refusal) << w.program.toStdString();
    }
    DecimalPlaces = 26;
    EXPECT_EQ(Run(u"B=LN(2);须(0)(→A)(差 {B});→A=1"_s), u"A = 无值：差 0.693147180559945"_s);
}

// A double that one statement uses (a guard's logarithm) lowers the digits only
// of what reads the letter it stored, never those of a later statement that
// computes from typed decimals: its powers, roots and sines keep 28 digits.
TEST_F(FormulaProgram, AGuardsDoubleCostsNoLaterStatementItsDigits)
{
    DecimalPlaces = 26;
    struct Case { QString program, output; };
    const Case cases[] = {
        {u"X=1.5;Y=1.03;Z=12;G=Z*LN(ABS(Y));须(G<690)(n)(n);→AN=X*Y^(Z-1)"_s, u"AN = 2.07635080608666836715705"_s},
        {u"须(LN(2)<1)(x)(x);→A=SQR(2)"_s, u"A = 1.41421356237309504880168872"_s},
        {u"W=ATAN(1);→R=SQR(2)"_s, u"R = 1.41421356237309504880168872"_s},
        {u"B=LN(2);→A=SQR(2+B*0)"_s, u"A = 1.4142135623731"_s}, // reads the letter: 15 digits
        {u"B=LN(2);→A=SIN(30)+B*0"_s, u"A = 0.5"_s},
    };
    AngleUnit = 100;
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.program), c.output) << c.program.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << CalcErrorLog.toStdString();
    }
    // A sole bare value is laid out with the trust of its own statement.
    Run(u"B=LN(2);SQR(2)"_s);
    EXPECT_EQ(FormulaOutput, u"1.4142135623730950488016887242"_s);
    EXPECT_GT(ResultSignificantDigits, 15);
    Run(u"SQR(2);B=LN(2)"_s);
    EXPECT_GT(ResultSignificantDigits, 15);
    Run(u"B=LN(2);B*2"_s);
    EXPECT_EQ(ResultSignificantDigits, 15);
}

// A domain condition compares what was typed into a row, where the page bound
// the letter with fewer digits (a page of doubles binds the double's 15), while
// the letter still holds what was bound; and in decimals, whatever the page's
// precision.
TEST_F(FormulaProgram, AConditionComparesTheNumbersAsTyped)
{
    HighPrecision = 0;
    const QString program = u"须(Y<N)(降深 s)(0 < s < H);→K=1"_s;
    const QString refusal = u"输入的“降深 s”超出本页范围：0 < s < H。请修改输入数据。"_s;
    Var('N') = CalcValue(Decimal::fromText(u"1000000000000"));
    Var('Y') = CalcValue(Decimal::fromText(u"1000000000000")); // the double of 999999999999.999999999999
    SetTypedLetterValue(u'Y', Decimal::fromText(u"999999999999.999999999999"));
    EXPECT_EQ(Run(program), u"K = 1"_s);
    EXPECT_EQ(CalcErrorCount, 0) << CalcErrorLog.toStdString();
    EXPECT_EQ(HighPrecision, 0);
    EXPECT_EQ(Text(u'Y'), u"1000000000000"_s); // the letter keeps what was bound
    // Once the program gives the letter a value of its own, that value counts.
    Run(u"Y=N;"_s + program);
    EXPECT_EQ(CalcFirstError, refusal);
    Var('Y') = CalcValue(Decimal::fromText(u"1000000000000"));
    ClearTypedLetterValues();
    Run(program);
    EXPECT_EQ(CalcFirstError, refusal);
    // A typed number equal to the one bound is no other reading.
    SetTypedLetterValue(u'Y', Decimal::fromText(u"1000000000000"));
    Run(program);
    EXPECT_EQ(CalcFirstError, refusal);
    ClearTypedLetterValues();
}

TEST_F(FormulaProgram, ADomainStatementThatCannotBeCheckedStopsTheRun)
{
    // An earlier error stands as the first, and the run stops at the statement.
    Var('C') = CalcValue(u"45"_s);
    EXPECT_EQ(Run(u"→A=1;A=1/0;须(C<90)(δ)(δ < 90°);B=1/0;→B=2"_s), u"A = 1"_s);
    EXPECT_EQ(CalcErrorCount, 1);
    EXPECT_TRUE(CalcFirstError.contains(u"除数为0错误"_s)) << CalcFirstError.toStdString();

    // A condition whose evaluation fails never holds: the core's error, then the refusal.
    Var('X') = CalcValue(u"0"_s);
    for (const QString& program : {u"→A=1;须(1/X>0)(x)(x ≠ 0);B=1/0;→B=2"_s, u"→A=1;须(1/X)(x)(x ≠ 0);B=1/0;→B=2"_s,
                                   u"→A=1;须(-1/X<5)(x)(x ≠ 0);B=1/0;→B=2"_s, u"→A=1;须(0<1/X)(x)(x ≠ 0);B=1/0;→B=2"_s,
                                   u"→A=1;须(-5<1/X<5)(x)(x ≠ 0);B=1/0;→B=2"_s}) {
        SCOPED_TRACE(program.toStdString());
        EXPECT_EQ(Run(program), u"A = 1"_s);
        EXPECT_EQ(CalcErrorCount, 2) << CalcErrorLog.toStdString();
        EXPECT_TRUE(CalcFirstError.contains(u"除数为0错误"_s)) << CalcFirstError.toStdString();
        EXPECT_EQ(CalcLastError, u"输入的“x”超出本页范围：x ≠ 0。请修改输入数据。"_s);
    }

    // A malformed statement says its form, stops the run and is marked when stored,
    // its text kept as written.
    const QString form = u"范围语句的格式应为 须(条件)(输入)(范围)，如 须(C<90)(倾角δ)(0≤δ<90°)"_s;
    const QString condition = u"范围语句的条件应为一个表达式或比较，如 C>0、C<90、C<>0、0<C≤90（连续比较须同向）"_s;
    struct Bad { QString statement, message; };
    const Bad bads[] = {
        {u"须(C<90)(δ)"_s, form},
        {u"须(C<90)(δ)(δ < 90°"_s, form},
        {u"须(C<90)(δ)(δ < 90°)X"_s, form},
        {u"须(C<90)(δ)(δ < 90°)(多余)"_s, form},
        {u"须(C<90)(δ)()"_s, form},
        {u"须(C<90)( )(δ < 90°)"_s, form},
        {u"须()(δ)(δ < 90°)"_s, form},
        {u"须 C<90 (δ)(δ < 90°)"_s, form},
        {u"IF(C)(须(C<90)(δ)(δ < 90°))(F=0)"_s, form}, // inside another statement
        {u"F=1须(C<90)(δ)(δ < 90°)"_s, form},
        {u"须(0<C>5)(δ)(δ < 90°)"_s, condition},
        {u"须(C=90=C)(δ)(δ < 90°)"_s, condition},
        {u"须(C<<90)(δ)(δ < 90°)"_s, condition},
        {u"须(<90)(δ)(δ < 90°)"_s, condition},
        {u"须(C<)(δ)(δ < 90°)"_s, condition},
        {u"须(C!=90)(δ)(δ < 90°)"_s, condition},
    };
    Var('C') = CalcValue(u"45"_s);
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.statement.toStdString());
        EXPECT_EQ(Run(u"→A=1;"_s + bad.statement + u";B=1/0;→B=2"_s), u"A = 1"_s);
        EXPECT_EQ(CalcErrorCount, 1) << CalcErrorLog.toStdString();
        EXPECT_EQ(CalcFirstError, bad.message);
        EXPECT_EQ(TidyFormulaProgram(bad.statement), u"请修改"_s + bad.statement + u";  "_s);
    }
    // The marked statement as stored stops the run too.
    EXPECT_EQ(Run(u"→A=1;请修改须(C<>0)(δ)(δ ≠ 0 (;B=1/0;→B=2"_s), u"A = 1"_s);
    EXPECT_EQ(CalcErrorCount, 1) << CalcErrorLog.toStdString();
    EXPECT_EQ(CalcFirstError, u"公式语句“请修改须(C<>0)(δ)(δ ≠ 0 (”尚待修改，不能计算！请按格式修改后再计算。"_s);
}

TEST_F(FormulaProgram, Integrals)
{
    Run(u"F=∫(0)(1)(X)"_s);
    EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
    EXPECT_TRUE(Var('F').isDouble());
    EXPECT_NEAR(Var('F').toDouble(), 0.5, 1e-9);
    EXPECT_EQ(ResultSignificantDigits, 15);

    Run(u"G=∫(0)(2)(X*X)(2)"_s);
    EXPECT_NEAR(Var('G').toDouble(), 2.5, 1e-12);
    // Text after the groups would be passed over: the statement is refused.
    Var('H') = CalcValue(u"7"_s);
    Run(u"H=∫(0)(1)(X)(100)+5"_s);
    EXPECT_EQ(CalcFirstError, u"公式语句“H=∫(0)(1)(X)(100)+5”中有格式之外的部分，不能计算！请按格式修改后再计算。"_s);
    EXPECT_EQ(Text(u'H'), u"7"_s);
}

TEST_F(FormulaProgram, IntegralStatementThatIsNoIntegralIsLogged)
{
    // Such a statement must not pass silently and leave a stale F as the result.
    for (const QString& bad : {u"F=∫(0)(1)"_s, u"∫(0)(1)(X)"_s, u"F∫(0)(1)(X)"_s, u"→∫(0)(1)(X)"_s}) {
        SCOPED_TRACE(bad.toStdString());
        Var('F') = CalcValue(u"7"_s);
        Run(bad);
        EXPECT_EQ(CalcErrorCount, 1);
        EXPECT_EQ(CalcFirstError, u"积分赋值算式的格式应为 F=∫(0)(2)(X)(100)"_s);
        EXPECT_EQ(Text(u'F'), u"7"_s);
    }
    Var('F') = CalcValue(u"7"_s);
    Run(u"F=∫(0)(1)(1/(X-X))"_s);
    EXPECT_EQ(CalcLastError, u"在循环计算积分表达式时，出现计算错误！"_s);
    EXPECT_EQ(Text(u'F'), u"7"_s);
}

TEST_F(FormulaProgram, ErrorsCarryThroughTheRun)
{
    Var('F') = CalcValue(u"7"_s);
    EXPECT_EQ(Run(u"A=1/0;→F=F;F=2;3"_s), kOutputError + u"; 1"_s);
    EXPECT_EQ(Text(u'F'), u"7"_s);
    EXPECT_GT(CalcErrorCount, 0);
}

TEST_F(FormulaProgram, ModelTextsNeverRun)
{
    // The texts the tidier puts in place of statements it cannot rebuild.
    const QString models[] = {
        u"请修改→F=0"_s,
        u"请修改U=(1,3,5)"_s,
        u"请修改F=Σ(0)(5)(U)"_s,
        u"请修改If(1)(F=1)(F=0)"_s,
        u"F = 积分算式的格式应为 ∫(0)(2)(X)(100)"_s,
        u"积分赋值算式的格式应为 F=∫(0)(2)(X)(100)"_s,
        u"F = 请修改2 + "_s,
    };
    for (const QString& model : models) {
        SCOPED_TRACE(model.toStdString());
        InitCalcEngine();
        SetArrayU(u"2,4"_s);
        Var('F') = CalcValue(u"7"_s);
        Run(u"A=3;"_s + model + u";B=4"_s);
        EXPECT_EQ(Text(u'A'), u"3"_s);
        EXPECT_EQ(Text(u'F'), u"7"_s);
        EXPECT_EQ(Text(u'B'), u"0"_s); // the run failed
        EXPECT_EQ(ArrayUText, u"2,4,"_s);
        EXPECT_EQ(CalcErrorCount, 1);
        // Named as it stands in the program.
        EXPECT_EQ(CalcFirstError, u"公式语句“"_s + model.trimmed() + u"”尚待修改，不能计算！请按格式修改后再计算。"_s);
    }
    // A tidied program with a marked statement fails the same way.
    const QString tidied = TidyFormulaProgram(u"F=1;IF(A)(F=1)X"_s);
    ASSERT_EQ(tidied, u"F = 1;  请修改IF(A)(F=1)X;  "_s);
    Var('F') = CalcValue(u"7"_s);
    Run(tidied);
    EXPECT_EQ(Text(u'F'), u"1"_s);
    EXPECT_EQ(CalcErrorCount, 1);
}

TEST_F(FormulaProgram, TidiedProgramsRunAsWritten)
{
    const QString program = u"a=2;b=3;u=(1,2,3);s=σ(1)(3)(u*a);if(s-12)(c=1)(c=0)(c=-1);→s=s+b;→c=c"_s;
    const QString plain = Run(program);
    const QStringList plainValues{Text(u'A'), Text(u'B'), Text(u'S'), Text(u'C')};
    EXPECT_EQ(plain, u"S = 15; C = 0"_s);
    InitCalcEngine();
    const QString tidied = TidyFormulaProgram(program);
    EXPECT_EQ(Run(tidied), plain) << tidied.toStdString();
    EXPECT_EQ((QStringList{Text(u'A'), Text(u'B'), Text(u'S'), Text(u'C')}), plainValues);
}

// An integral keeps the step count it was typed with, none included: a tidied
// integral runs as the typed one.
TEST_F(FormulaProgram, TidiedIntegralKeepsItsStepCount)
{
    const QString typed = u"F=∫(0)(1)(X*X);G=∫(0)(1)(X*X)(100)"_s;
    const QString tidied = TidyFormulaProgram(typed);
    ASSERT_EQ(tidied, u"F = ∫(0)(1)(X * X);  G = ∫(0)(1)(X * X)(100);  "_s);
    for (const QString& program : {typed, tidied}) {
        Run(program);
        EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
        EXPECT_NEAR(Var('F').toDouble(), 1.0 / 3 - 1.0 / 12000000, 1e-12); // 1000 steps
        EXPECT_NEAR(Var('G').toDouble(), 1.0 / 3 - 1.0 / 120000, 1e-12);
    }
}

// A program is cut into statements at ";", "；" and the small "﹔", never inside
// brackets that close later; white space around a statement is no part of it.
TEST_F(FormulaProgram, StatementsEndAtSemicolonsOutsideBrackets)
{
    struct Case { QString program; QStringList statements; };
    const Case cases[] = {
        {u"A=2;→B=A"_s, {u"A=2"_s, u"→B=A"_s}},
        {u"A=2；→B=A"_s, {u"A=2"_s, u"→B=A"_s}},
        {u"A=2﹔→B=A"_s, {u"A=2"_s, u"→B=A"_s}},
        {u"A=2;\n\t→B=A\r\n;"_s, {u"A=2"_s, u"→B=A"_s, u""_s}},
        {u"须(X>0)(长度; 宽度)(X > 0); →S=X"_s, {u"须(X>0)(长度; 宽度)(X > 0)"_s, u"→S=X"_s}},
        {u"须(X>0)（长度；宽度）(X > 0)﹔→S=X"_s, {u"须(X>0)（长度；宽度）(X > 0)"_s, u"→S=X"_s}},
        {u"A=(1;B=2"_s, {u"A=(1"_s, u"B=2"_s}},              // never closed: it ends there
        {u"A=(1;B=(2);C=3"_s, {u"A=(1"_s, u"B=(2)"_s, u"C=3"_s}},
        {u"A=(1;B=2);C=3"_s, {u"A=(1;B=2)"_s, u"C=3"_s}},
        {u"A=1);B=2"_s, {u"A=1)"_s, u"B=2"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFormulaProgram(c.program), c.statements) << c.program.toStdString();
    DecimalPlaces = 0;
    for (const QString& program : {u"A=2﹔→B=A"_s, u"A=2；→B=A"_s}) {
        EXPECT_EQ(Run(program), u"B = 2"_s) << program.toStdString();
        EXPECT_EQ(CalcErrorCount, 0) << program.toStdString();
    }
}

// The flag that the output is one unrounded packed angle is set only when the
// program's only output is a bare expression that is one.
TEST_F(FormulaProgram, OnlyASoleBareAngleOutputIsPacked)
{
    struct Case { QString program; bool packed; };
    const Case cases[] = {
        {u"BTD(29.99999)"_s, true},
        {u"A=1;BTD(29.99999)"_s, true},
        {u"BTD(29.99999);1"_s, false},
        {u"1;BTD(29.99999)"_s, false},
        {u"→A=1;BTD(29.99999)"_s, false},
        {u"BTD(29.99999);→A=1"_s, false},
        {u"BTD(29.99999)+0"_s, false},
        {u"→A=BTD(29.99999)"_s, false}, // an output statement rounds it itself
    };
    for (const Case& c : cases) {
        FormulaOutputPacked = !c.packed;
        Run(c.program);
        EXPECT_EQ(FormulaOutputPacked, c.packed) << c.program.toStdString();
    }
}

// Random programs, built from the statement kinds and from loose characters, never
// crash or hang (bounds and step counts kept small so that each run is short).
TEST_F(FormulaProgram, RandomProgramsNeverCrashOrHang)
{
    QRandomGenerator rng(20261214);
    const auto pick = [&rng](const QStringList& list) { return list.at(rng.bounded(int(list.size()))); };
    const QStringList atoms{u"1"_s, u"2.5"_s, u"-3"_s, u"0"_s, u"A"_s, u"X"_s, u"U"_s, u"Π"_s, u"(A+1)"_s,
                            u"SIN(30)"_s, u"1/0"_s, u"2^3"_s, u"5!"_s, u""_s, u"1E30"_s, u"请修改"_s};
    const QStringList ops{u"+"_s, u"-"_s, u"*"_s, u"/"_s, u"^"_s, u""_s, u"("_s, u")"_s};
    const auto expr = [&] {
        QString e = pick(atoms);
        for (int i = rng.bounded(3); i > 0; --i)
            e += pick(ops) + pick(atoms);
        return e;
    };
    const auto small = [&] { return QString::number(rng.bounded(-2, 6)); };
    const auto statement = [&]() -> QString {
        switch (rng.bounded(10)) {
        case 0: return u"IF("_s + expr() + u")(F="_s + expr() + u")(G="_s + expr() + u")"_s;
        case 1: return pick({u"U"_s, u"V"_s, u"W"_s, u"Q"_s}) + u"=("_s + small() + u","_s + expr() + u",)"_s;
        case 2: return u"S=Σ("_s + small() + u")("_s + small() + u")("_s + expr() + u")"_s;
        case 3: return u"T=∫("_s + small() + u")("_s + small() + u")("_s + expr() + u")("_s + small() + u")"_s;
        case 4: return u"→R="_s + expr();
        case 5: return pick({u"A"_s, u"B"_s, u"O"_s, u"2"_s, u""_s}) + u"="_s + expr();
        case 6: return expr();
        case 7: {
            const QString loose = u"()=,;→ΣσIF∫AX1.-"_s;
            QString s;
            for (int i = rng.bounded(12); i > 0; --i)
                s += loose.at(rng.bounded(int(loose.size())));
            return s;
        }
        case 8: return pick({u"请修改→F=0"_s, u"请修改U=(1,3,5)"_s, u"请修改F=Σ(0)(5)(U)"_s,
                             u"请修改If(1)(F=1)(F=0)"_s, u"F = 积分算式的格式应为 ∫(0)(2)(X)(100)"_s});
        default: return QString();
        }
    };
    for (int round = 0; round < 1000; ++round) {
        QStringList parts;
        for (int i = rng.bounded(1, 6); i > 0; --i)
            parts << statement();
        const QString program = parts.join(u';');
        SCOPED_TRACE(program.toStdString());
        InitCalcEngine();
        Run(program);
        // A statement still marked for correction never passes as a success.
        if (program.contains(u"请修改"_s) || program.contains(u"格式应为"_s)) {
            EXPECT_GT(CalcErrorCount, 0);
        }
        const QString tidied = TidyFormulaProgram(program);
        EXPECT_FALSE(tidied.isEmpty());
        Run(tidied);
        if (tidied.contains(u"请修改"_s) || tidied.contains(u"格式应为"_s)) {
            EXPECT_GT(CalcErrorCount, 0) << tidied.toStdString();
        }
    }
}
