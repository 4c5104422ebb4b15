// The atlas's computation without a window: the result layout, what the rows
// and choices set in the core, the cleaning of typed parameters.
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "core/resultlayout.h"
#include "core/engine.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}
QString Fill(int n)
{
    return QString(n, QLatin1Char('_'));
}

std::array<QString, kRowCount> Rows(std::initializer_list<std::pair<int, QString>> given)
{
    std::array<QString, kRowCount> rows{};
    for (const auto& [row, text] : given)
        rows[size_t(row - 1)] = text;
    return rows;
}

// A page showing the rows given (captions "r1" …), read and, without
// refusals, bound as the compute button binds them.
ParameterRowsRead Prepare(const std::array<QString, kRowCount>& rows, const FormulaChoices& choices)
{
    PageRows page;
    for (int row = 1; row <= kRowCount; ++row)
        page[size_t(row - 1)] = {!rows[size_t(row - 1)].isEmpty(), QStringLiteral("r%1").arg(row)};
    const ParameterRowsRead read = ReadParameterRows(rows, page, QString());
    if (read.refusals.isEmpty())
        BindFormulaVariables(read, choices);
    return read;
}

} // namespace

TEST(AtlasResult, StandsInFixedColumnsWithTheApproximateMark)
{
    struct Row {
        int places, trusted;
        QString result, expected;
    };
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
    for (const Row& r : rows) {
        DecimalPlaces = r.places;
        HighPrecision = -1;
        ResultSignificantDigits = r.trusted;
        EXPECT_EQ(LayoutAtlasResultText(r.result), r.expected) << qPrintable(r.result);
    }
    DecimalPlaces = 8;
    ResetCalcState();
}

TEST(AtlasResult, OutputsShowAsTheyAreAndErrorsShowTheFirstMessage)
{
    Prepare(Rows({{1, QStringLiteral("3")}, {2, QStringLiteral("4")}}), {8, 0, 1});
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→S=X+Y;→P=X*Y;")).resultText, QStringLiteral("S = 7; P = 12"));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("X/2;")).resultText, Blanks(29) + QStringLiteral("1.5") + Fill(7));

    const FormulaOutcome bad = RunPreparedFormula(QStringLiteral("X/0;"));
    ASSERT_TRUE(bad.failed());
    EXPECT_EQ(bad.resultText, CalcFirstError);
    EXPECT_EQ(bad.errorMessage, QStringLiteral("出错了，全部错误信息：\r\n") + CalcErrorLog);
}

TEST(AtlasResult, APackedAngleAsTheOnlyOutputCarriesSixtySeconds)
{
    // 29.99999 degrees is 29°59′59.964″: to 4 decimals 30°, never 29.5960.
    Prepare(Rows({{1, QStringLiteral("29.99999")}}), {4, 1, 1});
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
    Prepare(rows, {2, 1, 1});
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→R=BTD(X);")).resultText, QStringLiteral("R = 29.3"));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("(BTD(X))")).resultText, Blanks(28) + QStringLiteral("29.3") + Fill(1));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("-BTD(X)")).resultText, Blanks(27) + QStringLiteral("-29.3") + Fill(1));
    Prepare(rows, {0, 1, 1});
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→R=BTD(Y);")).resultText, QStringLiteral("R = 30"));
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("BTD(Y)")).resultText, Blanks(28) + QStringLiteral("30."));
    DecimalPlaces = 8;
    ResetCalcState();
}

TEST(AtlasVariables, RowsAndChoicesReachTheCoreInOrder)
{
    const auto rows = Rows({{1, QStringLiteral(" 1234.5 ")}, {6, QStringLiteral("０.６")}, {20, QStringLiteral(" 2E3 ")},
                            {21, QStringLiteral("1, 2.50,3")}});
    const ParameterRowsRead read = Prepare(rows, {6, 1, 0});
    ASSERT_TRUE(read.refusals.isEmpty()) << qPrintable(read.refusals.join(QLatin1Char('\n')));
    EXPECT_EQ(read.shown[0], QStringLiteral("1234.5"));
    EXPECT_EQ(read.shown[19], QStringLiteral("2000")) << "the last number row is shown in its plain form too";
    EXPECT_EQ(Var('T').toText(), QStringLiteral("2000"));
    EXPECT_EQ(read.shown[1], QString()); // a hidden, empty box
    EXPECT_EQ(read.shown[5], QStringLiteral("0.6"));
    EXPECT_EQ(read.shown[20], QStringLiteral("1, 2.5, 3"));
    EXPECT_EQ(Var('X').toText(), QStringLiteral("1234.5"));
    EXPECT_TRUE(Var('A').isDecimal());
    EXPECT_EQ(Var('A').toText(), QStringLiteral("0.6")); // through the double's 15 digits
    EXPECT_EQ(ArrayUCount, 3);
    EXPECT_EQ(ArrayUText, QStringLiteral("1, 2.5, 3,"));
    EXPECT_EQ(ArrayU[3].toText(), QStringLiteral("3"));
    // Row 22 hidden and empty: one element, 0.
    EXPECT_EQ(ArrayVCount, 1);
    EXPECT_EQ(ArrayVText, QStringLiteral(","));
    EXPECT_EQ(DecimalPlaces, 6);
    EXPECT_EQ(AngleUnit, 60);
    EXPECT_EQ(HighPrecision, 0);

    // The precision comes last: U and V of this computation are still read as
    // doubles; the next computation reads them as decimals.
    Prepare(Rows({{21, QStringLiteral("0.1")}}), {8, 2, 1});
    EXPECT_TRUE(ArrayU[1].isDouble());
    EXPECT_EQ(AngleUnit, 100);
    EXPECT_EQ(HighPrecision, -1);
    Prepare(Rows({{21, QStringLiteral("0.1")}}), {8, 3, 1});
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
    EXPECT_TRUE(Prepare(rows, {8, 0, 1}).refusals.isEmpty());
    const char letters[] = "XYZMNABCDGHIJKLPQRST";
    for (int row = 1; row <= 20; ++row)
        EXPECT_EQ(Var(QLatin1Char(letters[row - 1])).toText(), QString::number(row) + QStringLiteral(".5"))
            << "row " << row;
    EXPECT_EQ(RunPreparedFormula(QStringLiteral("→R=T-X;")).resultText, QStringLiteral("R = 19"));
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
        // A number beyond the range, or a blank inside or behind a number, stays
        // as typed: the cleaner would empty the box or join "12 8" into 128.
        {4, QStringLiteral("1E309"), 5, QStringLiteral("1E309"), 5},
        {5, QStringLiteral("12 8"), 4, QStringLiteral("12 8"), 4},
        {5, QStringLiteral("12 "), 3, QStringLiteral("12 "), 3},
        {5, QStringLiteral(" 12"), 3, QStringLiteral("12"), 2},
        {21, QStringLiteral("12 8 30.5"), 9, QStringLiteral("12 8 30.5"), 9},
        {21, QStringLiteral("1, 12 "), 6, QStringLiteral("1, 12 "), 6},
        {22, QStringLiteral("1,  2"), 5, QStringLiteral("1, 2"), 5},
    };
    for (const Row& r : rows) {
        const CleanedInput c = CleanParameterInput(r.row, r.typed, r.caret);
        EXPECT_EQ(c.text, r.text) << qPrintable(r.typed);
        EXPECT_EQ(c.caret, r.caretAfter) << qPrintable(r.typed);
    }
}

// Before a run, every row the page shows must read as a number; the refusal
// names the row by its caption and letter, and what is wrong with the text.
// Hidden rows are not looked at.
TEST(AtlasInputs, RowsThePageShowsAreRefusedUnlessTheyReadAsNumbers)
{
    PageRows page;
    page[0] = {true, QStringLiteral("Q")};
    page[1] = {true, QStringLiteral("s ")};
    page[19] = {true, QStringLiteral("t")};
    page[20] = {true, QStringLiteral("h")};
    page[21] = {true, QStringLiteral("n")};
    const QString paired = QStringLiteral("须(VN=UN)(h 与 n)(个数须相等); →N=UN");
    struct Row {
        std::array<QString, kRowCount> rows;
        QString program;
        QStringList refusals;
    };
    const Row cases[] = {
        {Rows({{1, QStringLiteral("520")}, {2, QStringLiteral(" -3.2E1 ")}, {3, QStringLiteral("abc")},
               {20, QStringLiteral("1e-3")}, {21, QStringLiteral("1, 2,")}, {22, QStringLiteral("3,4")}}),
         paired, {}},
        {Rows({{1, QStringLiteral("abc")}, {2, QString()}, {20, QStringLiteral(" ")}, {21, QStringLiteral("1")},
               {22, QStringLiteral("2")}}),
         QString(),
         {QStringLiteral("  参数 Q（X）的输入“abc”不是一个数！"), QStringLiteral("  参数 s（Y）没有输入数值！"),
          QStringLiteral("  参数 t（T）没有输入数值！")}},
        {Rows({{1, QStringLiteral("-")}, {2, QStringLiteral("1.2.")}, {20, QStringLiteral("1,234.5")},
               {21, QStringLiteral("1")}, {22, QStringLiteral("2")}}),
         QString(),
         {QStringLiteral("  参数 Q（X）的输入“-”不是一个数！"), QStringLiteral("  参数 s（Y）的输入“1.2.”不是一个数！"),
          QStringLiteral("  参数 t（T）的输入“1,234.5”中间有逗号，不是一个数！")}},
        // Beyond the double range, beyond a decimal's: named, never taken as 0.
        {Rows({{1, QStringLiteral("1E309")}, {2, QStringLiteral("-1e999")}, {20, QStringLiteral("1E30")},
               {21, QStringLiteral("1, 1E309")}, {22, QStringLiteral("12 8")}}),
         QString(),
         {QStringLiteral("  参数 Q（X）的输入“1E309”超出计算范围！"),
          QStringLiteral("  参数 s（Y）的输入“-1e999”超出计算范围！"), QStringLiteral("  参数 t（T）的输入“1E30”超出计算范围！"),
          QStringLiteral("  参数 h（U）的第 2 个数“1E309”超出计算范围！"),
          QStringLiteral("  参数 n（V）的第 1 个数“12 8”中间有空格，不是一个数：几个数请用逗号分隔！")}},
        {Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {20, QStringLiteral("3")},
               {21, QStringLiteral(", 2, 3x")}, {22, QStringLiteral(" ")}}),
         paired,
         {QStringLiteral("  参数 h（U）的第 1 个数是空的！"), QStringLiteral("  参数 h（U）的第 3 个数“3x”不是一个数！"),
          QStringLiteral("  参数 n（V）没有输入数值！")}},
        {Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {20, QStringLiteral("3")},
               {21, QStringLiteral("1, 2, 3")}, {22, QStringLiteral("1, 2")}}),
         paired, {QStringLiteral("  参数 h（U）有 3 个数，参数 n（V）有 2 个数，两组数应一样多！")}},
        // A list whose items do not all read is not counted: its item is named.
        {Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {20, QStringLiteral("3")},
               {21, QStringLiteral("1, 2, x")}, {22, QStringLiteral("1, 2")}}),
         paired, {QStringLiteral("  参数 h（U）的第 3 个数“x”不是一个数！")}},
        {Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {20, QStringLiteral("3")},
               {21, QStringLiteral("1, 2, 3")}, {22, QStringLiteral("1, 2")}}),
         QStringLiteral("→N=UN"), {}},
        // Rows the page lets stay empty; a list left empty counts as no items.
        {Rows({{1, QStringLiteral("1")}, {22, QStringLiteral("1, 2")}}),
         QStringLiteral("可空(Y T U V)(0);  ") + paired,
         {QStringLiteral("  参数 h（U）有 0 个数，参数 n（V）有 2 个数，两组数应一样多！")}},
        {Rows({{1, QStringLiteral("1")}}), QStringLiteral("可空(Y, T, U, V)(0);  ") + paired, {}},
        // Beyond the range of the calculation numbers: named as such, never
        // carried on as 0 (no double holds 1E400, no decimal 1E30).
        {Rows({{1, QStringLiteral("1E400")}, {2, QStringLiteral("-1E30")}, {20, QStringLiteral("3")},
               {21, QStringLiteral("1, -1E400, 1E30")}, {22, QStringLiteral("7.9E28")}}),
         QString(),
         {QStringLiteral("  参数 Q（X）的输入“1E400”超出计算范围！"), QStringLiteral("  参数 s（Y）的输入“-1E30”超出计算范围！"),
          QStringLiteral("  参数 h（U）的第 2 个数“-1E400”超出计算范围！")}},
    };
    for (const Row& c : cases)
        EXPECT_EQ(ReadParameterRows(c.rows, page, c.program).refusals, c.refusals) << qPrintable(c.rows[0]);

    // Hidden rows are not read; a row refused keeps every box as typed.
    PageRows one;
    one[0] = {true, QStringLiteral("Q")};
    const auto rows = Rows({{1, QStringLiteral(" 1E309")}, {2, QStringLiteral("abc")}, {21, QStringLiteral("x")}});
    EXPECT_EQ(ReadParameterRows(rows, one, QString()).refusals,
              QStringList{QStringLiteral("  参数 Q（X）的输入“1E309”超出计算范围！")});
    auto boxes = rows;
    EXPECT_TRUE(ComputeParameterRows(QStringLiteral("→A=X"), boxes, one, {}).failed());
    EXPECT_EQ(boxes, rows);
}

// The rows a page lets stay empty count as its number; the boxes stay empty.
TEST(AtlasInputs, RowsThePageLetsStayEmptyCountAsItsNumber)
{
    PageRows page;
    for (int row : {1, 2, 20, 21, 22})
        page[size_t(row - 1)] = {true, QStringLiteral("r%1").arg(row)};
    const QString program = QStringLiteral("可空(Y T)(2.5);  可空(U)(0);  可空(V)(-1);  →S=X+Y+T;  →U=UN*10+UH;  →V=VN*10+VH");
    auto boxes = Rows({{1, QStringLiteral("1")}});
    const FormulaOutcome out = ComputeParameterRows(program, boxes, page, {8, 0, 1});
    EXPECT_EQ(out.resultText, QStringLiteral("S = 6; U = 10; V = 9"));
    EXPECT_EQ(boxes, Rows({{1, QStringLiteral("1")}}));
    // Filled, they count as typed.
    boxes = Rows({{1, QStringLiteral("1")}, {2, QStringLiteral("0")}, {20, QStringLiteral("0")},
                  {21, QStringLiteral("1,2")}, {22, QStringLiteral("3")}});
    EXPECT_EQ(ComputeParameterRows(program, boxes, page, {8, 0, 1}).resultText, QStringLiteral("S = 1; U = 23; V = 13"));
    EXPECT_EQ(boxes[20], QStringLiteral("1, 2"));
}

TEST(AtlasInputs, ProgramsThatPairTheListsSaySoThemselves)
{
    const std::pair<const char*, bool> programs[] = {
        {"W = Σ(1)(UN)(U * V);  →MP = W;", true},
        {"E=Σ(1)(UN)((U-V)^2); M=SQR(E/(2*UN))", true},
        {"IF(UN - VN)(E = 1 / 0)(E = 0)(E = 1 / 0);  →N = UN;", true},
        {"须(UN=VN)(顶点坐标 U 与 V)(个数须相等); N=UN; →N=N", true},
        {"须(VN = UN)(x 与 y)(个数须相等);  →N = UN;", true},
        {"须(UN≥3)(x 值 U)(至少 3 对); →N=UN", false},
        {"E=Σ(1)(UN)(U); F=Σ(1)(VN)(V); →S=E+F", false}, // two sums of their own
        {"E=UH; F=VH; →W=E-F", false},
        {"E=Σ(1)(UN)(SQR(U)*VH)", false}, // VH is the sum of V, no element
    };
    for (const auto& [program, paired] : programs)
        EXPECT_EQ(ProgramPairsLists(QString::fromUtf8(program)), paired) << program;
}
