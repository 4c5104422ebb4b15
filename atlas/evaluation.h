#pragma once
// What the atlas's compute button hands to the calculation core: the 22
// parameter rows bound to the letter variables X Y Z M N, A B C D G, H I J K L,
// P Q R S T and the arrays U and V, and the window's choices of decimals, angle
// unit and precision; then the formula program run and its result laid out.
#include <QString>
#include <QStringList>
#include <array>

#include "atlas/layout.h" // kRowCount
#include "platform/decimal.h"

namespace qy {

// The header's choices, each the leading number of the chosen entry's text:
// Combo小数 (0..26 decimals), Combo角度 (0 radians, hidden; 1 packed degrees;
// 2 decimal degrees; 3 radians) and Combo精度 (0 doubles, 1 decimals).
struct FormulaChoices {
    int decimals = 8;
    int angle = 0;
    int precision = 1;
};

// What the page shows of a parameter row: whether it shows, its caption (the
// plain text of its name box), and whether it takes an angle (its unit shows
// degrees: UnitTakesAngle).
struct PageRow {
    bool shown = false;
    QString caption;
    bool angle = false;
};
using PageRows = std::array<PageRow, kRowCount>;

// True when a row's unit (the plain text of its unit box: "°′″", "°") says the
// row takes an angle in degrees.
bool UnitTakesAngle(const QString& unit);

// What the pre-run check makes of the boxes: each row the page shows read once,
// strictly (core/typedreading.h), before anything is bound or rewritten.
//
// Refusals name the row by its caption and letter ("  参数 Q（X）…"): a row left
// empty that the page does not let stay empty (可空, atlas/pageinputs.h), a row
// 1..20 that is no number (a blank, a comma or a letter inside, a lone sign, a
// second point) or beyond the range of the letter variables (a decimal, below
// 7.92E+28: "…超出计算范围！"), an item of row 21 or 22 that is empty, no number
// or beyond the double range (a blank between two numbers: they are to be
// separated by commas; one final comma ends a list), and, when the program
// pairs U and V,
// lists of unequal length (only lists whose items all read are counted). Rows
// the page hides are not checked.
//
// A row that takes an angle reads an angle written with its marks or colons
// ("-2°15′30″", "45:30") as the angle it writes (ReadAngleText,
// core/angletext.h), in the page's angle unit: a packed degree number, decimal
// degrees or radians, every digit of its pieces kept; one that does not read
// is named with the reader's words ("…的分或秒不小于 60"). A plain number there
// is the number.
struct ParameterRowsRead {
    QStringList refusals; // empty when the run may go on
    // The boxes for the run: a number in its plain form, a list's items joined
    // by ", ", an angle written with its marks and an empty row left as they are.
    std::array<QString, kRowCount> shown;
    // What rows 1..20 bind: the number read, or the number an empty row counts
    // as (a hidden row that does not read binds 0): as a double, and as the
    // 28-digit decimal of the same reading, which a 28-digit page binds.
    std::array<double, 20> numbers{};
    std::array<Decimal, 20> decimals{};
    // The decimal of what was typed, every digit a decimal keeps: what a page's
    // domain statements compare (on a 28-digit page the decimal bound).
    std::array<Decimal, 20> typed{};
    // What U and V bind: their items' plain texts joined by ", "; "" for an
    // empty list that counts as nothing (the core's one item 0).
    std::array<QString, 2> lists;
};
// `precision` is the page's (Combo精度: 0 doubles, else 28-digit decimals): a
// 28-digit page shows and binds a row's number with the digits a decimal
// keeps, and takes every number a decimal holds; a page of doubles shows and
// binds the double's 15 digits. `angle` is its angle unit (Combo角度: 1 packed
// degrees, 2 decimal degrees, any other radians).
ParameterRowsRead ReadParameterRows(const std::array<QString, kRowCount>& boxes, const PageRows& page,
                                    const QString& program, int precision = 1, int angle = 1);

// True when a program takes the lists U and V as pairs: a sum term Σ(m)(n)(f)
// whose f reads both elements U and V, or a comparison of their counts
// ("UN-VN", "VN-UN", or a range statement's "(UN=VN)" or "(VN=UN)"), blanks
// aside.
bool ProgramPairsLists(const QString& program);

// Copies read rows and the choices into the core, in this order: each letter
// variable the decimal of its row's number (on a 28-digit page the decimal of
// the reading, every digit a decimal keeps; on a page of doubles through the
// double's 15-digit text, the typed decimal kept beside it for the page's
// domain statements: SetTypedLetterValue), U and V their lists (converted in the precision
// mode in force before this call), then DecimalPlaces, AngleUnit (60, 100 or
// 3) and HighPrecision last.
void BindFormulaVariables(const ParameterRowsRead& rows, const FormulaChoices& choices);

// What the result box and the error message show after a computation.
struct FormulaOutcome {
    QString resultText;   // the laid-out number, the program's outputs as they are, or the first error
    QString errorMessage; // "出错了，全部错误信息：" CR LF and the whole error log; empty without errors
    bool failed() const { return !errorMessage.isEmpty(); }
};

// Runs a program on bound variables: the calculation state reset, the
// refusals logged (the program then does not run), the program without its
// empty-rows statements run. An output holding ";" or "=" shows as it is, a
// single number in the atlas's fixed-column layout; with errors logged, the
// first of them.
FormulaOutcome RunPreparedFormula(const QString& program, const QStringList& refusals = {});

// The compute button's whole road: the rows read, and when none is refused the
// boxes given their shown texts, the rows and choices bound and the program
// run. `boxes` keeps the typed texts when a row is refused.
FormulaOutcome ComputeParameterRows(const QString& program, std::array<QString, kRowCount>& boxes,
                                    const PageRows& page, const FormulaChoices& choices);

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
// would leave out a character (a letter, a second point, an exponent) or a
// blank inside a number (the cleaner would join "12 8" into 128; a blank typed
// behind a number stays, so that the next digit does not join it either)
// stays exactly as typed, the caret where it was: the run then names it
// (ReadParameterRows). So does a number the cleaner would write as another one
// (digits beyond the double's 15, which a 28-digit page computes with, or a
// number beyond the double range that it would empty).
CleanedInput CleanParameterInput(int row, const QString& text, int caret);

} // namespace qy
