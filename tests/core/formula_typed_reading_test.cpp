// A typed formula program runs as the program the tidier stores for it: the signs
// a Chinese input method types are signs to both, an output's name is a word to
// both, and a statement holding what the language does not read is refused by the
// interpreter, by name, where the tidier marks it; never run in part.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "core/engine.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/formulatidy.h"
#include "tests/support/fakehost.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

const QString kMark = u"请修改"_s;

class TypedPrograms : public ::testing::Test {
protected:
    // What a run leaves: the outputs, whether it failed, every letter and list.
    static QString RunState(const QString& program)
    {
        InitCalcEngine();
        HighPrecision = -1;
        DecimalPlaces = 4;
        AngleUnit = 60;
        Var('X') = CalcValue(u"3"_s);
        Var('A') = CalcValue(u"5"_s);
        Var('F') = CalcValue(u"7"_s);
        RunArrayAssignment(u"U=(1,2,3)"_s);
        RunArrayAssignment(u"V=(4,5,6)"_s);
        ResetCalcState();
        QString state = RunFormulaProgram(program) + u" | failed "_s + QString::number(CalcErrorCount > 0) + u" |"_s;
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
    test::ScopedFakeHost host;
};

} // namespace

// The signs as typed and as stored give the same outputs, with X = 3 and A = 5.
TEST_F(TypedPrograms, TypedSignsRunAsTheStoredProgram)
{
    struct Row { QString typed, stored, output; };
    const Row rows[] = {
        {u"→F=X*9|9/5+32"_s, u"→F = X * 9 / 9 / 5 + 32;  "_s, u"F = 32.6"_s},
        {u"→F=X*9－9"_s, u"→F = X * 9 - 9;  "_s, u"F = 18"_s},
        {u"→F=X÷2"_s, u"→F = X / 2;  "_s, u"F = 1.5"_s},
        {u"→F=X乘以2"_s, u"→F = X * 2;  "_s, u"F = 6"_s},
        {u"→F=X×2+1"_s, u"→F = X * 2 + 1;  "_s, u"F = 7"_s},
        {u"→F=（X+1）*2"_s, u"→F = (X + 1) * 2;  "_s, u"F = 8"_s},
        {u"B＝X+1；→B=B"_s, u"B = X + 1;  →B = B;  "_s, u"B = 4"_s},
        {u"IF（X－3）（B=1）（B=0）;→B=B"_s, u"If(X - 3)(B = 1)(B = 0);  →B = B;  "_s, u"B = 0"_s},
        {u"U=（1，2，3）;S=Σ(1)(3)(U×U);→S=S"_s, u"U = (1,2,3,);  S = Σ(1)(3)(U * U);  →S = S;  "_s, u"S = 14"_s},
        // Every equals sign a Chinese input method types, in outputs and assignments.
        {u"→A=1"_s, u"→A = 1;  "_s, u"A = 1"_s},
        {u"→A＝1"_s, u"→A = 1;  "_s, u"A = 1"_s},
        {u"→A﹦1"_s, u"→A = 1;  "_s, u"A = 1"_s},
        {u"→A≈1"_s, u"→A = 1;  "_s, u"A = 1"_s},
        {u"→A等于1"_s, u"→A = 1;  "_s, u"A = 1"_s},
        {u"B﹦2;→B=B"_s, u"B = 2;  →B = B;  "_s, u"B = 2"_s},
        {u"B≈2;→B=B"_s, u"B = 2;  →B = B;  "_s, u"B = 2"_s},
        // A name is a word, never normalised, whatever it holds.
        {u"→长，宽=A"_s, u"→长，宽 = A;  "_s, u"长，宽 = 5"_s},
        {u"→一号桩＝X"_s, u"→一号桩 = X;  "_s, u"一号桩 = 3"_s},
        {u"→面积（m²）=X"_s, u"→面积（M²） = X;  "_s, u"面积（M²） = 3"_s},
        {u"→长÷宽=A"_s, u"→长÷宽 = A;  "_s, u"长÷宽 = 5"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed.toStdString());
        const QString stored = TidyFormulaProgram(r.typed);
        EXPECT_EQ(stored, r.stored);
        for (const QString& program : {r.typed, stored}) {
            ResetCalcState();
            EXPECT_EQ(RunState(program), RunState(r.stored)) << program.toStdString();
            EXPECT_EQ(FormulaOutput, r.output) << program.toStdString();
            EXPECT_EQ(CalcErrorCount, 0) << CalcFirstError.toStdString();
        }
    }
}

// A statement the interpreter would run in part, or read as another, is refused
// by name and changes nothing; the tidier keeps it behind the mark as typed.
TEST_F(TypedPrograms, WhatTheLanguageDoesNotReadIsRefusedAndMarked)
{
    const auto named = [](const QString& statement, const QString& what) {
        return u"公式语句“"_s + statement + u"”中的“"_s + what + u"”不能计算！请按格式修改后再计算。"_s;
    };
    const auto empty = [](const QString& statement) {
        return u"公式语句“"_s + statement + u"”中缺少算式，不能计算！请按格式修改后再计算。"_s;
    };
    struct Row { QString statement, message; };
    const Row rows[] = {
        {u"F=X>0"_s, named(u"F=X>0"_s, u">"_s)},
        {u"F=X=2"_s, named(u"F=X=2"_s, u"="_s)},
        {u"F=X*9°"_s, named(u"F=X*9°"_s, u"°"_s)},
        {u"F=2十"_s, named(u"F=2十"_s, u"十"_s)},
        {u"F=6:3"_s, named(u"F=6:3"_s, u":"_s)},
        {u"F=X#2"_s, named(u"F=X#2"_s, u"#"_s)},
        {u"F=X😀"_s, named(u"F=X😀"_s, u"😀"_s)},
        {u"面积=5"_s, named(u"面积=5"_s, u"面"_s)},
        {u"→F=X米"_s, named(u"→F=X米"_s, u"米"_s)},
        {u"X米"_s, named(u"X米"_s, u"米"_s)},
        {u"IF(X°)(F=1)"_s, named(u"IF(X°)(F=1)"_s, u"°"_s)},
        {u"IF(X)(F=1)(F=2米)"_s, named(u"IF(X)(F=1)(F=2米)"_s, u"米"_s)}, // a branch that would not run
        {u"F=Σ(1)(3)(U米)"_s, named(u"F=Σ(1)(3)(U米)"_s, u"米"_s)},
        {u"F=∫(0)(1)(X°)"_s, named(u"F=∫(0)(1)(X°)"_s, u"°"_s)},
        {u"须(X<90°)(x)(x < 90°)"_s, named(u"须(X<90°)(x)(x < 90°)"_s, u"°"_s)},
        {u"F="_s, empty(u"F="_s)},
        {u"→F="_s, empty(u"→F="_s)},
        {u"IF()(F=1)"_s, empty(u"IF()(F=1)"_s)},
        {u"F=Σ()(3)(U)"_s, empty(u"F=Σ()(3)(U)"_s)},
        {u"F=∫(0)(1)(X)()"_s, empty(u"F=∫(0)(1)(X)()"_s)},
        // "," makes a list: the items are numbers, never letters.
        {u"→F=X*9,9/5+32"_s, u"公式语句“→F=X*9,9/5+32”中的数组元素“X*9”不是数，不能计算！请按格式修改后再计算。"_s},
        {u"U=(1,X,Y)"_s, u"公式语句“U=(1,X,Y)”中的数组元素“X”不是数，不能计算！请按格式修改后再计算。"_s},
        // An output whose name leaves a bracket open.
        {u"→面积(m=1"_s, u"计算常规输出算式时---出错了！"_s},
    };
    const QString untouched = RunState(QString());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.statement.toStdString());
        EXPECT_EQ(TidyFormulaProgram(r.statement), kMark + r.statement + u";  "_s);
        const QString state = RunState(r.statement + u";B=1"_s);
        EXPECT_EQ(CalcFirstError, r.message);
        EXPECT_EQ(state.section(u" | "_s, 2), untouched.section(u" | "_s, 2)) << "nothing stored";
    }
}

namespace {

// What a Chinese input method's signs read as, written out: a character or a
// word on the left, the expression text it stands for on the right.
struct Reading {
    const char16_t* typed;
    const char16_t* read;
};
const Reading kTypedSigns[] = {
    {u"！", u"!"}, {u"﹗", u"!"}, {u"％", u"%"}, {u"﹪", u"%"}, {u"＾", u"^"},
    {u"﹒", u"."}, {u"。", u"."}, {u"．", u"."}, {u"·", u"."}, {u"点", u"."}, {u"、", u"."},
    {u"＼", u"\\"}, {u"﹨", u"\\"}, {u"余", u"\\"},
    {u"＋", u"+"}, {u"╋", u"+"}, {u"﹢", u"+"}, {u"正", u"+"}, {u"加", u"+"},
    {u"负", u"-"}, {u"减", u"-"}, {u"_", u"-"}, {u"﹣", u"-"}, {u"‐", u"-"}, {u"＿", u"-"}, {u"－", u"-"},
    {u"―", u"-"}, {u"±", u"-"},
    {u"＊", u"*"}, {u"×", u"*"}, {u"﹡", u"*"}, {u"乘", u"*"}, {u"χ", u"*"},
    {u"｜", u"/"}, {u"|", u"/"}, {u"﹕", u"/"}, {u"︰", u"/"}, {u"：", u"/"}, {u"÷", u"/"}, {u"／", u"/"}, {u"除", u"/"},
    {u"[", u"("}, {u"{", u"("}, {u"［", u"("}, {u"｛", u"("}, {u"﹙", u"("}, {u"﹛", u"("}, {u"﹝", u"("}, {u"（", u"("},
    {u"〔", u"("}, {u"《", u"("},
    {u"]", u")"}, {u"}", u")"}, {u"］", u")"}, {u"｝", u")"}, {u"﹚", u")"}, {u"﹜", u")"}, {u"﹞", u")"}, {u"）", u")"},
    {u"〕", u")"}, {u"》", u")"},
    {u"∏", u"Π"}, {u"派", u"Π"},
    {u"另", u"0"}, {u"零", u"0"}, {u"一", u"1"}, {u"壹", u"1"}, {u"二", u"2"}, {u"贰", u"2"}, {u"三", u"3"}, {u"叁", u"3"},
    {u"四", u"4"}, {u"肆", u"4"}, {u"五", u"5"}, {u"伍", u"5"}, {u"六", u"6"}, {u"陆", u"6"}, {u"七", u"7"}, {u"柒", u"7"},
    {u"八", u"8"}, {u"捌", u"8"}, {u"九", u"9"}, {u"玖", u"9"},
    // Signs the expressions do not hold: a statement's marks and comparisons.
    {u"；", u";"}, {u"﹔", u";"}, {u"，", u","}, {u"﹐", u","}, {u"＜", u"<"}, {u"〈", u"<"}, {u"﹤", u"<"},
    {u"＞", u">"}, {u"〉", u">"}, {u"﹥", u">"}, {u"≧", u"≥"}, {u"≦", u"≤"}, {u"﹦", u"="}, {u"＝", u"="}, {u"≈", u"="},
    // Words.
    {u"乘以", u"*"}, {u"除以", u"/"}, {u"求余", u"\\"}, {u"等于", u"="}, {u"大于等于", u"≥"}, {u"小于等于", u"≤"},
    {u"=>", u"≥"}, {u">=", u"≥"}, {u"<=", u"≤"}, {u"=<", u"≤"}, {u"PAI", u"Π"}, {u"pai", u"Π"}, {u"Pai", u"Π"},
};

// The reading of a typed text from the table above; the full-width digits and
// letters read as their ASCII forms; any other text as itself.
QString ReadingOf(const QString& typed)
{
    for (const Reading& r : kTypedSigns)
        if (typed == QStringView(r.typed))
            return QString::fromUtf16(r.read);
    if (typed.size() == 1) {
        const char16_t c = typed[0].unicode();
        if (c >= 0xFF10 && c <= 0xFF19)
            return QString(QChar(char16_t(u'0' + c - 0xFF10)));
        if (c >= 0xFF21 && c <= 0xFF3A)
            return QString(QChar(char16_t(u'A' + c - 0xFF21)));
        if (c >= 0xFF41 && c <= 0xFF5A)
            return QString(QChar(char16_t(u'a' + c - 0xFF41)));
    }
    return typed;
}

} // namespace

// Every character of the basic plane, and the words of the Chinese input method,
// typed into statements of every kind: the stored program runs as the typed one
// did, or the tidier marks it and the typed run fails. A character that reads
// (by the table above) as none of the expression alphabet written out below
// (or a blank) is always one of the two; in an output's name every character
// is. A sign that reads as a character of the alphabet behaves in every kind of
// statement as that character typed, stored or marked alike. The ideographs,
// syllables and private characters that no sign stands for are typed into the
// first statement only, as they all read alike.
TEST_F(TypedPrograms, EveryCharacterReadsAlikeTypedAndStored)
{
    const QString alphabet = u"0123456789.ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-*/\\^!%‰()ΠΕπε"_s;
    QStringList typed, words;
    for (char16_t c = 1; c < 0xFFFF; ++c) {
        const QString w(QChar{c});
        const bool plain = ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xE000 && c <= 0xF8FF))
                           && ReadingOf(w) == w;
        if (!QChar::isSurrogate(c))
            (plain ? words : typed) << w;
    }
    typed << u"乘以"_s << u"除以"_s << u"等于"_s << u"求余"_s << u"大于等于"_s << u"小于等于"_s << u"=>"_s << u">="_s
          << u"<="_s << u"=<"_s << u"<>"_s << u"PAI"_s << u"pai"_s << u"Pai"_s << u"pAi"_s << u"😀"_s;
    struct Context { QString before, after; bool name; };
    const Context contexts[] = {
        {u"F="_s, u""_s, false},
        {u"→F=X*9"_s, u"9/5+32"_s, false},
        {u"IF(X"_s, u"1)(F=1)(F=2)"_s, false},
        {u"S=Σ(1)(3)(U"_s, u"V)"_s, false},
        {u"G=∫(0)(1)(X"_s, u"2)(10)"_s, false},
        {u"U=(1,"_s, u"2)"_s, false},
        {u"须(X"_s, u"0)(x)(x)"_s, false},
        {u"→长"_s, u"宽=A"_s, true},
    };
    int unmarked = 0, refused = 0;
    const auto check = [&](const QString& w, const Context& context) {
        const QString read = ReadingOf(w);
        const bool foreign =
            std::any_of(read.begin(), read.end(), [&](QChar c) { return !alphabet.contains(c) && !c.isSpace(); });
        const QString program = context.before + w + context.after;
        const QString stored = TidyFormulaProgram(program);
        const QString typedRun = RunState(program);
        const bool failed = CalcErrorCount > 0;
        if (!stored.contains(kMark)) {
            ++unmarked;
            EXPECT_EQ(RunState(stored), typedRun) << program.toStdString() << " stored as " << stored.toStdString();
        } else if (foreign || context.name) {
            ++refused;
            EXPECT_TRUE(failed) << program.toStdString() << " is marked, but runs to " << typedRun.toStdString();
        }
        if (read != w && !foreign && !context.name) {
            // A sign for a character of the alphabet: as that character typed.
            const QString as = context.before + read + context.after;
            EXPECT_EQ(RunState(as), typedRun) << program.toStdString() << " runs otherwise than " << as.toStdString();
            EXPECT_EQ(TidyFormulaProgram(as).contains(kMark), stored.contains(kMark)) << program.toStdString();
        }
    };
    for (const QString& w : typed)
        for (const Context& context : contexts) {
            check(w, context);
            if (HasFailure())
                return;
        }
    for (const QString& w : words) {
        check(w, contexts[0]);
        if (HasFailure())
            return;
    }
    EXPECT_GT(unmarked, 10000);
    EXPECT_GT(refused, 150000);
}
