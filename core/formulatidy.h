#pragma once
// The form in which formula programs are stored. The tidier reads a program as
// the interpreter does (core/formulagrammar.h: one grammar for both), statement
// by statement, each as ReadTypedStatement reads it (full-width signs, 乘以, 小于 …
// are the signs, an output's name is a word), and for each statement stores
//
//   - its canonical form, when that reads exactly as the statement typed: every
//     expression part tidied by TidyExpression and still the same expression
//     (SameExpression), nothing the interpreter passes over dropped or refuses
//     (FindUnreadablePart), no target read as another letter, and the canonical
//     form its own canonical form; or
//   - "请修改" followed by the statement exactly as typed.
//
// A statement that holds "请修改" is kept as it stands by every later tidying, so
// the author takes the mark away once the statement is mended, and a tidied
// program tidies to itself. A name (of an output) and the words of a domain
// statement are kept as written, never normalised.
//
//   If(c)(s1)(s2)(s3)    U = (1,3,5,)    S = Σ(1)(3)(U * V)
//   F = ∫(0)(2)(X)(100)  →S = A * B      F = 2 * A          A + 1
//   须(C < 90)(δ)(0 ≤ δ < 90°)             (its words as written)
//
// Every statement, the last included, is followed by ";" and two blanks; an
// empty statement is "0" (which it outputs), an empty program the program "0".
// TidyExpression clears the error log each time, so afterwards the log holds what
// the last tidied expression found. The tidier runs nothing.
#include <QString>

namespace qy {

// The stored program.
QString TidyFormulaProgram(const QString& program);
// One statement as typed, as SplitFormulaProgram cuts it: its canonical form, or
// "请修改" and the statement as typed.
QString TidyFormulaStatement(const QString& statement);

// The canonical form of one statement of the kind, typed as it is given, or the
// empty text when no canonical form reads as the statement does.
QString TidyIfStatement(const QString& statement);
QString TidyArrayStatement(const QString& statement);
QString TidySumAssignment(const QString& statement);
QString TidyIntegralAssignment(const QString& statement);
QString TidyResultStatement(const QString& statement);
QString TidyAssignment(const QString& statement);

// The integral window's text: "∫(A)(B)(f)(N)" with N "100" when it was missing,
// or the model text "积分算式的格式应为 ∫(0)(2)(X)(100)".
QString TidyIntegralText(const QString& text);

} // namespace qy
