#pragma once
// The canonical form in which formula programs are stored. Each statement is
// recognised as the interpreter recognises it and rebuilt from its parts, every
// expression part tidied by TidyExpression; a statement that cannot be rebuilt is
// replaced by a model text that shows the expected form. The tidier runs nothing.
//
//   If(c)(s1)(s2)(s3)    U = (1,3,5,)    S = Σ(1)(3)(U * V)
//   F = ∫(0)(2)(X)(100)  →S = A * B      F = 2 * A          A + 1
//   须(C < 90)(δ)(0 ≤ δ < 90°)             (its words as written)
//
// Every statement, the last included, is followed by ";" and two blanks.
// TidyExpression clears the error log each time, so afterwards the log holds what
// the last tidied expression found; faulty parts carry "请修改" in the result.
#include <QString>

namespace qy {

// The canonical program; "0" for an empty one.
QString TidyFormulaProgram(const QString& program);
QString TidyIfStatement(const QString& statement);
QString TidyArrayStatement(const QString& statement);
QString TidySumAssignment(const QString& statement);
QString TidyIntegralAssignment(const QString& statement);
// "∫(A)(B)(f)(N)" with N "100" when it was missing, or the model text.
QString TidyIntegralText(const QString& text);
QString TidyResultStatement(const QString& statement);
// The canonical assignment, or the empty text when it is malformed.
QString TidyAssignment(const QString& statement);

} // namespace qy
