#pragma once
// What the atlas's compute button hands to the calculation core: the 22
// parameter rows bound to the letter variables X Y Z M N, A B C D G, H I J K L,
// P Q R S T and the arrays U and V, and the window's choices of decimals, angle
// unit and precision; then the formula program run and its result laid out.
#include <QString>
#include <QStringList>
#include <array>

#include "atlas/layout.h" // kRowCount

namespace qy {

// The header's choices, each the leading number of the chosen entry's text:
// Combo小数 (0..26 decimals), Combo角度 (0 radians, hidden; 1 packed degrees;
// 2 decimal degrees; 3 radians) and Combo精度 (0 doubles, 1 decimals).
struct FormulaChoices {
    int decimals = 8;
    int angle = 0;
    int precision = 1;
};

// What the page shows of a parameter row: whether it shows, and its caption
// (the plain text of its name box).
struct PageRow {
    bool shown = false;
    QString caption;
};
using PageRows = std::array<PageRow, kRowCount>;

// The refusals of a run, checked before anything is bound or rewritten, each
// naming the row by its caption and letter ("参数 Q（X）"): a row the page shows
// that is empty, a row 1..20 whose text is not wholly a number (the strict
// reading of calculation numbers: "-", ".", "1.2." and "abc" are none) or is
// a number beyond their range ("1E30", "1E400": "…超出计算范围！"), an item of
// row 21 or 22 that is empty, no number or beyond the range (a final "," ends
// a list), and,
// when `listsPaired`, lists U and V of unequal length. Rows the page hides are
// not checked. Empty when the run may go on.
QStringList RefuseParameterRows(const std::array<QString, kRowCount>& rows, const PageRows& page, bool listsPaired);

// True when a program takes the lists U and V as pairs: a sum term Σ(m)(n)(f)
// whose f reads both elements U and V, or a comparison of their counts
// ("UN-VN" or "VN-UN"), blanks aside.
bool ProgramPairsLists(const QString& program);

// Rows 1..20 become the text of their leading number ("0" for an empty box),
// rows 21 and 22 their number lists joined by ", " ("" for an empty box).
void NormaliseParameterRows(std::array<QString, kRowCount>& rows);

// Copies normalised rows and the choices into the core, in this order: each
// letter variable the decimal of its row's number read as a double, U and V
// their lists (converted in the precision mode in force before this call), then
// DecimalPlaces, AngleUnit (60, 100 or 3) and HighPrecision last. A row whose
// number no decimal can hold (beyond 7.92E+28, or no double at all) sets its
// variable to 0 and gives a message "… 超出计算范围！" in the result.
QStringList BindFormulaVariables(const std::array<QString, kRowCount>& rows, const FormulaChoices& choices);

// Both of the above.
QStringList PrepareFormulaVariables(std::array<QString, kRowCount>& rows, const FormulaChoices& choices);

// What the result box and the error message show after a computation.
struct FormulaOutcome {
    QString resultText;   // the laid-out number, the program's outputs as they are, or the first error
    QString errorMessage; // "出错了，全部错误信息：" CR LF and the whole error log; empty without errors
    bool failed() const { return !errorMessage.isEmpty(); }
};

// Runs a program on prepared variables: the calculation state reset, the
// binding messages logged (the program then does not run), the program run.
// An output holding ";" or "=" shows as it is, a single number in the atlas's
// fixed-column layout; with errors logged, the first of them.
FormulaOutcome RunPreparedFormula(const QString& program, const QStringList& bindingErrors = {});

// A formula program run as the compute button runs it: the rows and choices
// prepared, the calculation state reset, the program run. Returns the program's
// output; CalcErrorCount tells whether it failed.
QString ComputeFormulaProgram(const QString& program, std::array<QString, kRowCount>& rows,
                              const FormulaChoices& choices);

} // namespace qy

namespace qy {

// What a parameter input holds after the cleaning of its change event, and
// where its caret goes.
struct CleanedInput {
    QString text;
    int caret = 0;
};
// Rows 1..20 keep a number as typed so far (CleanScientificInput with
// "-0.123456789"), the caret at the end; rows 21 and 22 a number list
// (CleanNumberListInput with "-0.123456789,"), the caret back at `caret`, or one
// further when the cleaned text is exactly one longer than that (the blank the
// cleaner puts after a comma typed at the end). A text of which the cleaner
// would leave out a character (a letter, a second point) stays exactly as
// typed, the caret where it was: the run then names it (RefuseParameterRows).
CleanedInput CleanParameterInput(int row, const QString& text, int caret);

} // namespace qy
