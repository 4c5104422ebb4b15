// The program the editor and the build store (StoredProgram) over a corpus: every
// shipped page's program, the programs that showed the tidier rewriting what it
// could not read, and generated programs mixing every kind of statement, some
// typed with the signs of a Chinese input method, some with typos. For each:
// storing it again changes nothing; every typed statement gives one stored
// statement, which is either kept behind "请修改" exactly as typed or reads as
// typed, so that a stored program without a mark computes what the typed one
// computes (the same outputs, the same variables, the same failures) when the
// typed program is run as it stands.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "atlas/pageinputs.h"
#include "core/engine.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "platform/text.h"
#include "tests/atlas/shippedsource.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

const QString kMark = u"请修改"_s;

// The typed statements, white space around each trimmed, as the interpreter cuts them.
QStringList TypedStatements(const QString& program)
{
    QStringList s = SplitFormulaProgram(program);
    if (s.last().isEmpty())
        s.removeLast();
    return s;
}

// What a run leaves: the outputs, whether it failed, every letter and list value.
QString RunState(const QString& program)
{
    InitCalcEngine();
    HighPrecision = -1;
    DecimalPlaces = 4;
    AngleUnit = 60;
    const std::pair<char, const char*> values[] = {{'X', "3"}, {'Y', "2"}, {'Z', "0.5"}, {'A', "5"}, {'B', "-1.5"},
                                                   {'C', "30"}};
    for (const auto& [letter, value] : values)
        Var(QChar::fromLatin1(letter)) = CalcValue(QString::fromLatin1(value));
    RunArrayAssignment(u"U=(1,2,3)"_s);
    RunArrayAssignment(u"V=(4,5,6)"_s);
    ResetCalcState();
    const QString output = RunFormulaProgram(CoreProgram(program));
    QString state = output + u" | failed "_s + QString::number(CalcErrorCount > 0) + u" |"_s;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (HasLetterVariable(QChar::fromLatin1(c)))
            state += u' ' + Var(QChar::fromLatin1(c)).toText();
    for (const auto& [array, count] : {std::pair{&ArrayU, ArrayUCount}, std::pair{&ArrayV, ArrayVCount},
                                       std::pair{&ArrayW, ArrayWCount}}) {
        state += u" |"_s;
        for (int i = 1; i <= count; ++i)
            state += u' ' + (*array)[size_t(i)].toText();
    }
    return state;
}

// The checks of one typed program; `run` compares the runs of an unmarked one.
void ExpectStoredMeansTyped(const QString& typed, bool run = true)
{
    SCOPED_TRACE(typed.toStdString());
    const QString stored = StoredProgram(typed);
    SCOPED_TRACE(stored.toStdString());
    EXPECT_EQ(StoredProgram(stored), stored) << "a second save";
    EXPECT_EQ(StoredProgram(TrimBlanks(stored)), stored) << "a second save of what the editor stores";

    const QStringList typedStatements = TypedStatements(typed);
    const QStringList storedStatements = TypedStatements(stored);
    EXPECT_EQ(storedStatements.size(), std::max<qsizetype>(typedStatements.size(), 1));
    for (const QString& s : storedStatements)
        if (s.contains(kMark)) {
            EXPECT_TRUE(typedStatements.contains(s) || (s.startsWith(kMark) && typedStatements.contains(s.mid(3))))
                << "marked, not as typed: " << s.toStdString();
        }
    if (!stored.contains(kMark)) {
        EXPECT_EQ(ReadEmptyRows(stored), ReadEmptyRows(typed));
        if (run) {
            EXPECT_EQ(RunState(stored), RunState(typed));
        }
    }
}

class StoredPrograms : public ::testing::Test {
protected:
    test::ScopedFakeHost host;
};

} // namespace

// Every shipped page, with its check values computed from the stored and from the
// typed program as the page computes them.
TEST_F(StoredPrograms, EveryShippedPageMeansWhatWasTyped)
{
    const QString folder = QStringLiteral(QY_TEST_DATA_DIR "/atlas/");
    int pages = 0;
    for (const QString& file : QDir(folder).entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        QFile f(folder + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
        QStringList errors;
        for (const FormulaSource& source : ParseFormulaText(QString::fromUtf8(f.readAll()), file, errors)) {
            ++pages;
            const QString typed = source.value(u"算式"_s);
            ExpectStoredMeansTyped(typed);
            const FormulaRecord record = RecordFromSource(source, errors);
            EXPECT_FALSE(record.program.contains(kMark)) << qPrintable(source.id);
            const PageRows page = test::ShippedPageRows(source, record.parameters);
            for (const FormulaCheck& check : source.checks) {
                std::array<QString, kRowCount> storedBoxes = check.rows, typedBoxes = check.rows;
                const FormulaChoices choices{check.decimals, record.angle, record.precision};
                const FormulaOutcome s = ComputeParameterRows(record.program, storedBoxes, page, choices);
                const FormulaOutcome t = ComputeParameterRows(typed, typedBoxes, page, choices);
                EXPECT_EQ(s.resultText, t.resultText) << qPrintable(source.id) << " line " << check.line;
                EXPECT_EQ(s.errorMessage, t.errorMessage) << qPrintable(source.id) << " line " << check.line;
            }
        }
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(u'\n'));
    }
    EXPECT_GE(pages, 100);
}

// The programs that showed statements rewritten into something else.
TEST_F(StoredPrograms, TheRewrittenProgramsMeanWhatWasTyped)
{
    const QString programs[] = {
        u"可空(W)(0); →S=X"_s,
        u"可空(Y)(); →S=X"_s,
        u"可空(Y)(零); →S=X"_s,
        u"可空(MN)(0); →S=X"_s,
        u"可空（y，z）(0)；→S=X+Y+Z"_s,
        u"须(X>0)(长度; 宽度)(X > 0); →S=X"_s,
        u"须(X>0)(长度 x)(x > 0；且为整数)"_s,
        u"A=X>0; →S=A"_s,
        u"→长度=X*2"_s,
        u"→S=Σ(1)(UN)(U*V)"_s,
        u"A=1;甲甲D(44.9)=45)(b)(b);B=2"_s,
        u"请修改If(1)(F=1)(F=0)"_s,
        u"请修改U=(1,3,5)"_s,
        u"请修改F=Σ(0)(5)(U)"_s,
        u"积分赋值算式的格式应为 F=∫(0)(2)(X)(100)"_s,
        u"A=1%%;→A=A"_s,
        u"须(A0)(a)(b); →S=A"_s,
        u"须(...=.)(a)(b); →S=A"_s,
        u"须(X<1234567890123456789012345678901)(a)(b); →S=X"_s,
        u"A=2﹔→B=A"_s,
        u"须(C<90)(x)\n;A=1"_s,
        u"F=∫(0)(1)(X*X); →F=F"_s,
        u"IF(A-5)(F=1); →F=F"_s,
        u"U=1,2,3; →S=UH"_s,
    };
    for (const QString& p : programs)
        ExpectStoredMeansTyped(p);
}

// Generated programs: every kind of statement, typed with the signs of an input
// method, with blanks and small letters, and now and then with a typo.
TEST_F(StoredPrograms, GeneratedProgramsMeanWhatWasTyped)
{
    QRandomGenerator rng(5657);
    const auto pick = [&rng](const QStringList& list) { return list.at(rng.bounded(int(list.size()))); };
    const auto chance = [&rng](int percent) { return int(rng.bounded(100)) < percent; };
    const QStringList expressions{u"X"_s, u"A"_s, u"2"_s, u"X*2"_s, u"(A+1)/2"_s, u"SIN(C)"_s, u"ABS(A-X)"_s,
                                  u"X^2"_s, u"UN"_s, u"UH"_s, u"BTD(1.5)"_s, u"2.50"_s, u".5"_s, u"1E2"_s,
                                  u"-X"_s, u"A*-2"_s, u"5!"_s, u"50%"_s, u"π*Z"_s, u"SQR(X-Y)"_s, u"1/(X-3)"_s};
    const auto expression = [&] {
        QString e = pick(expressions);
        if (chance(40)) {
            const QString next = pick(expressions); // no doubled signs but by a typo
            e += pick({u"+"_s, u"-"_s, u"*"_s, u"/"_s}) + (next.startsWith(u'-') ? u'(' + next + u')' : next);
        }
        return e;
    };
    const auto statement = [&]() -> QString {
        switch (rng.bounded(11)) {
        case 0: return pick({u"A"_s, u"B"_s, u"D"_s, u"F"_s, u"X"_s}) + u"="_s + expression();
        case 1: return u"→"_s + pick({u"S"_s, u"XB"_s, u"长度"_s, u"面积(m²)"_s, u""_s}) + u"="_s + expression();
        case 2: return expression();
        case 3: return pick({u"U"_s, u"V"_s, u"W"_s}) + pick({u"=(1,2.50,.5)"_s, u"=1,-2,3,"_s, u"=(4,5)"_s});
        case 4: return u"S=Σ(1)("_s + pick({u"UN"_s, u"3"_s, u"2"_s}) + u")("_s + pick({u"U*V"_s, u"U"_s, u"(U-V)^2"_s}) + u")"_s;
        case 5: return u"G=∫(0)("_s + pick({u"1"_s, u"X"_s}) + u")("_s + pick({u"X*X"_s, u"SIN(X)"_s}) + u")"_s
                       + pick({u"(10)"_s, u"(20)"_s, u""_s});
        case 6: {
            QString s = u"IF("_s + expression() + u")(F="_s + expression() + u")"_s;
            for (int i = rng.bounded(3); i > 0; --i)
                s += u"(F="_s + expression() + u")"_s;
            return s;
        }
        case 7: return pick({u"须(X>0)(长度 x)(x > 0)"_s, u"须(0<C≤90)(角 α)(0° < α ≤ 90°)"_s, u"须(A<>0)(a)(a ≠ 0)"_s,
                             u"须(X>=Y)(x)(x ≥ y；整数)"_s});
        case 8: return pick({u"可空(Y Z)(0)"_s, u"可空(M，N)(1.50)"_s});
        case 9: return u"→="_s + expression();
        default: return u"E="_s + expression() + u";→E=E"_s;
        }
    };
    // Signs as a Chinese input method types them: the stored program reads them as signs.
    const auto asTyped = [&](QString s) {
        if (IsDomainStatement(s))
            return s;
        if (chance(30))
            s = s.toLower();
        if (chance(20))
            s.replace(u"*"_s, pick({u"×"_s, u" * "_s, u"乘以"_s}));
        if (chance(25)) // every equals sign an input method types
            s.replace(u"="_s, pick({u"＝"_s, u"﹦"_s, u"≈"_s, u"等于"_s, u" = "_s}));
        if (chance(15))
            s.replace(u"("_s, u"（"_s).replace(u")"_s, u"）"_s);
        if (chance(15))
            s.replace(u","_s, u"，"_s);
        return s;
    };
    // Typos: a product without "*", a sign that is no sign, a character of no
    // expression, doubled signs, a letter O for a zero, a bracket left open,
    // text after the last group, a row that is none.
    const auto withTypo = [&](QString s) {
        switch (rng.bounded(9)) {
        case 0: return s.replace(u"*"_s, QString());
        case 1: return s + u">0"_s;
        case 2: return s + u"米"_s;
        case 3: return s.replace(u"+"_s, u"++"_s).replace(u"-"_s, u"--"_s) + u"%%"_s;
        case 4: return s.replace(u"0"_s, u"O"_s) + u"+1O"_s;
        case 5: return s.replace(u")"_s, QString());
        case 6: return s + u"X"_s;
        case 7: return u"可空("_s + pick({u"W"_s, u"MN"_s, u"O"_s}) + u")(0)"_s;
        default: return u"2"_s + s;
        }
    };
    int unmarked = 0;
    for (int round = 0; round < 1500; ++round) {
        QString program;
        bool typo = false;
        for (int i = rng.bounded(1, 6); i > 0; --i) {
            QString s = asTyped(statement());
            if (chance(12)) {
                s = withTypo(s);
                typo = true;
            }
            program += s + pick({u";"_s, u"；"_s, u"﹔"_s, u";\n"_s, u"; \t"_s});
        }
        if (chance(50))
            program.chop(1);
        ExpectStoredMeansTyped(program);
        const bool marked = StoredProgram(program).contains(kMark);
        unmarked += !marked;
        // Signs an input method types are no typo: such a program is stored unmarked.
        EXPECT_TRUE(typo || !marked) << program.toStdString() << " stored as " << StoredProgram(program).toStdString();
        if (HasFailure())
            break;
    }
    EXPECT_GT(unmarked, 300) << "most programs store unmarked, so their runs are compared";
}
