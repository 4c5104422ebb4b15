// The atlas's computation without a window: the result layout, what the rows
// and choices set in the core, the cleaning of typed parameters.
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "core/resultlayout.h"
#include "core/engine.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

// Builds the leading blanks of an expected fixed-column result: the integer part is right-aligned
// so it ends at column 30 and the decimal point stands at column 31, e.g. 29 blanks + "1.5", or 28
// blanks + "42.".
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}
// Stands for decimal places the result does not fill: "1.5" at 8 places is followed by 7
// underscores, and "42" at 8 places by 8.
QString Fill(int n)
{
    return QString(n, QLatin1Char('_'));
}

// Maps 1-based row numbers to the 0-based array (row 1 goes to index 0); rows not given stay empty
// strings. Each row must lie in 1..kRowCount.
std::array<QString, kRowCount> Rows(std::initializer_list<std::pair<int, QString>> given)
{
    std::array<QString, kRowCount> rows{};
    for (const auto& [row, text] : given)
        rows[size_t(row - 1)] = text;
    return rows;
}

} // namespace

TEST(AtlasResult, StandsInFixedColumnsWithTheApproximateMark)
{
    struct Row {
        // places goes into DecimalPlaces and trusted into ResultSignificantDigits before each
        // layout.
        int places, trusted;
        QString result, expected;
    };
    // In the cut row, 20 places with 15 trusted digits keeps "0.123456789012345" and pads the 5
    // untrusted places with blanks, not underscores. "约数" takes four columns, so 25 blanks still
    // put the point at column 31. A text with no point, like "1E+30", ends at column 30.
    const Row rows[] = {
        {8, 29, QStringLiteral("1.5"), Blanks(29) + QStringLiteral("1.5") + Fill(7)},
        {8, 29, QStringLiteral("42"), Blanks(28) + QStringLiteral("42.") + Fill(8)},
        {0, 29, QStringLiteral("42"), Blanks(28) + QStringLiteral("42.")},
        // Cut to the trusted digits: "约数" in the first four columns, blanks behind.
        {20, 15, QStringLiteral("0.1234567890123456789"),
         QStringLiteral("约数") + Blanks(25) + QStringLiteral("0.123456789012345") + Blanks(5)},
        {8, 15, QStringLiteral("1.23456789012346E+30"), Blanks(29) + QStringLiteral("1.23456789012346E+30")},
        {8, 15, QStringLiteral("1E+30"), Blanks(25) + QStringLiteral("1E+30")},
    };
    // These settings are process-wide globals, so each row sets all three, including
    // HighPrecision, rather than inherit them from the row before.
    for (const Row& r : rows) {
        DecimalPlaces = r.places;
        HighPrecision = -1;
        ResultSignificantDigits = r.trusted;
        EXPECT_EQ(LayoutAtlasResultText(r.result), r.expected) << qPrintable(r.result);
    }
    // Puts the places back to 8 and clears the calculation state, because the later tests run in
    // the same process and read the same globals.
    DecimalPlaces = 8;
    ResetCalcState();
}

TEST(AtlasResult, OutputsShowAsTheyAreAndErrorsShowTheFirstMessage)
{
    auto rows = Rows({{1, QStringLiteral("3")}, {2, QStringLiteral("4")}});
    // The choice triple is places, angle choice and precision choice; see
    // RowsAndChoicesReachTheCoreInOrder for what each sets.
    PrepareFormulaVariables(rows, {8, 0, 1});
    // Named outputs come back as "name = value" joined by "; " with no column layout. A bare
    // expression goes through the fixed-column layout instead.
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→S=X+Y;→P=X*Y;")).resultText, QStringLiteral("S = 7; P = 12"));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("X/2;")).resultText, Blanks(29) + QStringLiteral("1.5") + Fill(7));

    // On a failure, resultText holds only the first logged error, while errorMessage puts a header
    // and CRLF in front of the whole log.
    const FormulaOutcome bad = RunPreparedFormula(QStringLiteral("X/0;"));
    ASSERT_TRUE(bad.failed());
    EXPECT_EQ(bad.resultText, CalcFirstError);
    EXPECT_EQ(bad.errorMessage, QStringLiteral("出错了，全部错误信息：\r\n") + CalcErrorLog);
}

TEST(AtlasResult, APackedAngleAsTheOnlyOutputCarriesSixtySeconds)
{
    // 29.99999 degrees is 29°59′59.964″: to 4 decimals 30°, never 29.5960.
    auto rows = Rows({{1, QStringLiteral("29.99999")}});
    // Worked number: at 4 decimals the seconds 59.964 round to 60, which carries the minutes and
    // then the degrees, so the packed value is 30, not 29.5960. The carry is applied when the
    // packed angle is the output itself, directly, through a variable read back or through "→=".
    // Once arithmetic (+0, *1) touches it, it is a plain number: 29.595999… rounds to 29.5960, and
    // the trailing zero shows as one underscore.
    PrepareFormulaVariables(rows, {4, 1, 1});
    const std::pair<const char*, QString> programs[] = {
        {"BTD(X);", Blanks(28) + QStringLiteral("30.") + Fill(4)},
        {"btd(-X)", Blanks(27) + QStringLiteral("-30.") + Fill(4)},
        {"A=BTD(X);A;", Blanks(28) + QStringLiteral("30.") + Fill(4)},
        {"→=BTD(X);", Blanks(28) + QStringLiteral("30.") + Fill(4)},
        {"BTD(X)+0;", Blanks(28) + QStringLiteral("29.596") + Fill(1)},
        {"A=BTD(X);A=A*1;A;", Blanks(28) + QStringLiteral("29.596") + Fill(1)},
    };
    for (const auto& [program, shown] : programs)
        EXPECT_EQ(RunPreparedFormula(QString::fromUtf8(program)).resultText, shown) << program;
    DecimalPlaces = 8;
    ResetCalcState();
}

TEST(AtlasResult, APackedAngleAtNoneOrTwoDecimalsIsTheNearestDegreeOrMinute)
{
    // 29.4930555555555556 degrees is 29°29′35″: to the minute 29°30′, never 29.29;
    // 29.75 degrees is 29°45′: to the degree 30°, never 29.
    auto rows = Rows({{1, QStringLiteral("29.4930555555555556")}, {2, QStringLiteral("29.75")}});
    // At 2 decimals the packed form keeps whole minutes: 35″ rounds 29′ up to 30′, giving 29.30,
    // shown as "29.3" plus one fill.
    PrepareFormulaVariables(rows, {2, 1, 1});
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→R=BTD(X);")).resultText, QStringLiteral("R = 29.3"));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("(BTD(X))")).resultText, Blanks(28) + QStringLiteral("29.3") + Fill(1));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("-BTD(X)")).resultText, Blanks(27) + QStringLiteral("-29.3") + Fill(1));
    // At 0 decimals, 45′ rounds to the next degree: 29.75 gives 30.
    PrepareFormulaVariables(rows, {0, 1, 1});
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→R=BTD(Y);")).resultText, QStringLiteral("R = 30"));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("BTD(Y)")).resultText, Blanks(28) + QStringLiteral("30."));
    DecimalPlaces = 8;
    ResetCalcState();
}

TEST(AtlasVariables, RowsAndChoicesReachTheCoreInOrder)
{
    auto rows = Rows({{1, QStringLiteral(" 1,234.5 ")}, {6, QStringLiteral("０.６")}, {20, QStringLiteral(" 2,000.5 ")},
                      {21, QStringLiteral("1, 2, 3")}});
    // An empty list means no row failed. Rows are cleaned in place: thousands commas and outer
    // blanks go, full-width digits become ASCII, and an empty number row becomes "0".
    EXPECT_TRUE(PrepareFormulaVariables(rows, {6, 1, 0}).isEmpty());
    EXPECT_EQ(rows[0], QStringLiteral("1234.5"));
    EXPECT_EQ(rows[19], QStringLiteral("2000.5")) << "the last number row is tidied too";
    EXPECT_EQ(Var('T').toText(), QStringLiteral("2000.5"));
    EXPECT_EQ(rows[1], QStringLiteral("0")); // an empty box
    EXPECT_EQ(rows[5], QStringLiteral("0.6"));
    EXPECT_EQ(Var('X').toText(), QStringLiteral("1234.5"));
    EXPECT_TRUE(Var('A').isDecimal());
    // Row 6 is A. The text passes through a double before it becomes a decimal, and 15 significant
    // digits give back "0.6".
    EXPECT_EQ(Var('A').toText(), QStringLiteral("0.6")); // through the double's 15 digits
    EXPECT_EQ(ArrayUCount, 3);
    // The array text keeps a comma after each element. ArrayU is indexed from 1, so ArrayU[3] is
    // the third number.
    EXPECT_EQ(ArrayUText, QStringLiteral("1, 2, 3,"));
    EXPECT_EQ(ArrayU[3].toText(), QStringLiteral("3"));
    // Row 22 left empty: one element, 0.
    EXPECT_EQ(ArrayVCount, 1);
    EXPECT_EQ(ArrayVText, QStringLiteral(","));
    EXPECT_EQ(DecimalPlaces, 6);
    // Angle choice 1 gives AngleUnit 60, and precision choice 0 gives HighPrecision 0.
    EXPECT_EQ(AngleUnit, 60);
    EXPECT_EQ(HighPrecision, 0);

    // The precision comes last: U and V of this computation are still read as
    // doubles; the next computation reads them as decimals.
    rows = Rows({{21, QStringLiteral("0.1")}});
    // The arrays here are read under HighPrecision 0, left by the call above, so U is still a
    // double; only afterwards does this call set -1. The identical call below reads U under -1 and
    // makes decimals. Angle choices 2 and 3 give units 100 and 3.
    PrepareFormulaVariables(rows, {8, 2, 1});
    EXPECT_TRUE(ArrayU[1].isDouble());
    EXPECT_EQ(AngleUnit, 100);
    EXPECT_EQ(HighPrecision, -1);
    PrepareFormulaVariables(rows, {8, 3, 1});
    EXPECT_TRUE(ArrayU[1].isDecimal());
    EXPECT_EQ(AngleUnit, 3);
    DecimalPlaces = 8;
}

TEST(AtlasVariables, EveryNumberRowReachesItsLetter)
{
    // Rows 1 to 20 each with a value of its own, the last row (T) included.
    std::array<QString, kRowCount> rows{};
    for (int row = 1; row <= 20; ++row)
        rows[size_t(row - 1)] = QString::number(row) + QStringLiteral(".5");
    EXPECT_TRUE(PrepareFormulaVariables(rows, {8, 0, 1}).isEmpty());
    // Row n feeds letters[n-1], so row 20 is T. The last line checks T - X = 20.5 - 1.5 = 19.
    const char letters[] = "XYZMNABCDGHIJKLPQRST";
    for (int row = 1; row <= 20; ++row)
        EXPECT_EQ(Var(QLatin1Char(letters[row - 1])).toText(), QString::number(row) + QStringLiteral(".5"))
            << "row " << row;
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→R=T-X;")).resultText, QStringLiteral("R = 19"));
}

TEST(AtlasVariables, ARowBeyondTheDecimalRangeFailsTheComputation)
{
    for (const QString& text : {QStringLiteral("1E30"), QStringLiteral("-8E28")}) {
        auto rows = Rows({{2, text}});
        // 1E30 and -8E28 lie outside the decimal range, so each gives exactly one error.
        const QStringList errors = PrepareFormulaVariables(rows, {8, 0, 1});
        ASSERT_EQ(errors.size(), 1) << qPrintable(text);
        EXPECT_TRUE(errors[0].contains(QStringLiteral("超出计算范围"))) << qPrintable(errors[0]);
        // Passing the preparation errors makes the run show the first of them as its result and
        // log it as the only error.
        const FormulaOutcome out = RunPreparedFormula(QStringLiteral("Y+1;"), errors);
        EXPECT_EQ(out.resultText, errors[0]);
        EXPECT_EQ(CalcErrorCount, 1);
    }
    // The largest value a decimal holds still computes; a number no double holds
    // reads as 0 already when the row is normalised.
    auto rows = Rows({{2, QStringLiteral("7.9E28")}, {3, QStringLiteral("1E999")}});
    // 7.9E28 still fits a decimal. 1E999 overflows the double during normalisation and becomes "0"
    // without an error.
    EXPECT_TRUE(PrepareFormulaVariables(rows, {8, 0, 1}).isEmpty());
    EXPECT_EQ(rows[2], QStringLiteral("0"));
}

TEST(AtlasInputs, TypingIsCleanedAndTheCaretFollows)
{
    struct Row {
        int row;
        QString typed;
        int caret;
        QString text;
        int caretAfter;
    };
    const Row rows[] = {
        {1, QStringLiteral("１２.5"), 2, QStringLiteral("12.5"), 4},
        {20, QStringLiteral("--3"), 3, QStringLiteral("-3"), 2},
        // A character the cleaner would leave out keeps the text as typed.
        {1, QStringLiteral("１２a.5"), 3, QStringLiteral("１２a.5"), 3},
        {1, QStringLiteral("abc"), 3, QStringLiteral("abc"), 3},
        {2, QStringLiteral("1.2."), 4, QStringLiteral("1.2."), 4},
        {3, QStringLiteral("1E3"), 3, QStringLiteral("1E3"), 3},
        // "2" typed after "1,": the blank after the comma moves the caret one on.
        {21, QStringLiteral("1,2"), 3, QStringLiteral("1, 2"), 4},
        {22, QStringLiteral("1,，2"), 2, QStringLiteral("1, 2"), 2},
        {21, QStringLiteral("1, 2x, 3"), 5, QStringLiteral("1, 2x, 3"), 5},
        {22, QStringLiteral("1, 2.5.1"), 8, QStringLiteral("1, 2.5.1"), 8},
    };
    for (const Row& r : rows) {
        // The cleaner gets the row number, the typed text and the caret, and returns the text and
        // the caret to show. Rows 21 and 22 are lists: a comma gains a following blank (caret 3 to
        // 4 in "1,2"), and "，" after "," is dropped. A doubled minus collapses and the caret moves
        // back by one. Any character the cleaner would drop leaves both text and caret exactly as
        // typed.
        const CleanedInput c = CleanParameterInput(r.row, r.typed, r.caret);
        EXPECT_EQ(c.text, r.text) << qPrintable(r.typed);
        EXPECT_EQ(c.caret, r.caretAfter) << qPrintable(r.typed);
    }
}

// Before a run, every row the page shows must read as a number; the refusal
// names the row by its caption and letter. Hidden rows are not looked at.
TEST(AtlasInputs, RowsThePageShowsAreRefusedUnlessTheyReadAsNumbers)
{
    // Each entry is whether the page shows the row, plus its caption; indexes 0, 1, 20 and 21 are
    // X, Y, U and V. The caption "s " is trimmed in the refusal, and row 3 is never checked
    // because the page does not show it.
    PageRows page;
    page[0] = {true, QStringLiteral("Q")};
    page[1] = {true, QStringLiteral("s ")};
    page[20] = {true, QStringLiteral("h")};
    page[21] = {true, QStringLiteral("n")};
    struct Row {
        std::array<QString, kRowCount> rows;
        bool paired;
        QStringList refusals;
    };
    // U and V must hold equally many numbers only when paired is true (the fifth case against the
    // sixth). A trailing comma is accepted, an empty element is named by position, and a row of
    // blanks counts as no input.
    const Row cases[] = {
        {Rows({{1, QStringLiteral("520")}, {2, QStringLiteral(" -3.2E1 ")}, {3, QStringLiteral("abc")},
               {21, QStringLiteral("1, 2,")}, {22, QStringLiteral("3,4")}}),
         true, {}},
        {Rows({{1, QStringLiteral("abc")}, {2, QString()}, {21, QStringLiteral("1")}, {22, QStringLiteral("2")}}), false,
         {QStringLiteral("  参数 Q（X）的输入“abc”不是数值！"), QStringLiteral("  参数 s（Y）没有输入数值！")}},
        {Rows({{1, QStringLiteral("-")}, {2, QStringLiteral("1.2.")}, {21, QStringLiteral("1")}, {22, QStringLiteral("2")}}),
         false,
         {QStringLiteral("  参数 Q（X）的输入“-”不是数值！"), QStringLiteral("  参数 s（Y）的输入“1.2.”不是数值！")}},
        {Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {21, QStringLiteral(", 2, 3x")}, {22, QStringLiteral(" ")}}),
         true,
         {QStringLiteral("  参数 h（U）的第 1 个数是空的！"), QStringLiteral("  参数 h（U）的第 3 个数“3x”不是数值！"),
          QStringLiteral("  参数 n（V）没有输入数值！")}},
        {Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {21, QStringLiteral("1, 2, 3")}, {22, QStringLiteral("1, 2")}}),
         true, {QStringLiteral("  参数 h（U）有 3 个数，参数 n（V）有 2 个数，两组数应一样多！")}},
        {Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {21, QStringLiteral("1, 2, 3")}, {22, QStringLiteral("1, 2")}}),
         false, {}},
        // Beyond the range of the calculation numbers: named as such, never
        // carried on as 0 (no double holds 1E400, no decimal 1E30).
        {Rows({{1, QStringLiteral("1E400")}, {2, QStringLiteral("-1E30")}, {21, QStringLiteral("1, -1E400, 1E30")},
               {22, QStringLiteral("7.9E28")}}),
         false,
         {QStringLiteral("  参数 Q（X）的输入“1E400”超出计算范围！"), QStringLiteral("  参数 s（Y）的输入“-1E30”超出计算范围！"),
          QStringLiteral("  参数 h（U）的第 2 个数“-1E400”超出计算范围！"),
          QStringLiteral("  参数 h（U）的第 3 个数“1E30”超出计算范围！")}},
    };
    for (const Row& c : cases)
        EXPECT_EQ(RefuseParameterRows(c.rows, page, c.paired), c.refusals) << qPrintable(c.rows[0]);
}

TEST(AtlasInputs, ProgramsThatPairTheListsSaySoThemselves)
{
    // Pairing is true when U and V are stepped together over UN, or UN is compared with VN.
    // Separate sums over UN and VN, or VH as a whole, do not pair them.
    const std::pair<const char*, bool> programs[] = {
        {"W = Σ(1)(UN)(U * V);  →MP = W;", true},
        {"E=Σ(1)(UN)((U-V)^2); M=SQR(E/(2*UN))", true},
        {"IF(UN - VN)(E = 1 / 0)(E = 0)(E = 1 / 0);  →N = UN;", true},
        {"须(UN=VN)(顶点坐标 U 与 V)(个数须相等); N=UN; →N=N", true},
        {"须(UN≥3)(x 值 U)(至少 3 对); →N=UN", false},
        {"E=Σ(1)(UN)(U); F=Σ(1)(VN)(V); →S=E+F", false}, // two sums of their own
        {"E=UH; F=VH; →W=E-F", false},
        {"E=Σ(1)(UN)(SQR(U)*VH)", false}, // VH is the sum of V, no element
    };
    for (const auto& [program, paired] : programs)
        EXPECT_EQ(ProgramPairsLists(QString::fromUtf8(program)), paired) << program;
}
