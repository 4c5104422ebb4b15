#pragma once
// The expression language of the calculator and of formula programs: normalising
// typed text onto the expression alphabet, tidying it into the canonical form, the
// number and letter readers, and the evaluator that rewrites the text step by step
// (innermost brackets first, then constants, variables, functions, postfix
// operators, powers, "* / \" and "+ -", each level strictly left to right).
//
// None of these routines raises an error: faults go to the calculation error log
// (LogCalcError) and the routine returns its fallback ("0" for an empty text, "1"
// for a failed evaluation, the unread text from a failed number reader).
#include <QString>

namespace qy {

// Full-width signs, look-alikes, Chinese operator words and numerals mapped to the
// expression alphabet; blanks removed. Checks nothing, never fails.
QString NormaliseExpressionText(const QString& text);
// The length of the equals sign that a typed text writes at the 0-based position
// `i`: 1 for "=" and for the forms NormaliseExpressionText reads as "=" ("＝", "﹦",
// "≈"), 2 for "等于"; 0 for none.
qsizetype TypedEqualsSignAt(const QString& text, qsizetype i);

// True for a character of the expression alphabet, the characters a tidied
// expression keeps: the digits, ".", the letters A to Z and a to z, the operators
// + - * / \ ^, the postfix operators ! % ‰, round brackets and the constants Π Ε
// (also written π ε).
bool IsExpressionCharacter(QChar c);

// Canonical form of an expression; "请修改" in front when a fault was logged.
// Clears the error log first (ResetCalcState).
QString TidyExpression(const QString& text);
// The steps of TidyExpression, in its order.
QString FilterExpressionText(const QString& text);
QString NormaliseNumbers(const QString& text);
QString CollapseOperators(const QString& text);
QString CheckOperatorsAndBrackets(const QString& text);
QString PrettyPrintExpression(const QString& text);

// An expression as a user types it into the calculator's box, the integrand of
// the integral window or the term of the cumulative sum: normalised and tidied
// (a leading label of words set aside), with every character read or named,
// never dropped into a number. "²" "³" are powers and a comma between groups of
// three digits a thousands separator; an angle with "°′″" or 度分秒, any other
// comma or character the language has no reading for, and an operator the
// tidier would drop (doubled, at either end, before ")") are named: logged,
// the first shown in a message box, and the result is "请修改" followed by the
// text as typed. Clears the error log first, as TidyExpression does.
QString TidyTypedExpression(const QString& typed);

// Readers. Positions are 1-based and count UTF-16 code units.
QString ReadLetters(const QString& text, int start);
QString ReadNumberForward(const QString& text, int start);
QString ReadNumberBackward(const QString& text, int end);
// Blank-free, "++" and "-+" collapsed, upper-case; the strict form also "--", "+-".
QString TidySigns(const QString& text);
QString TidySignsStrict(const QString& text);

// Evaluation. Each returns the text of a calculation number, "0" for an empty
// text and "1" after a failure, which is logged; an evaluation started while
// CalcErrorCount is above zero returns "1" at once. Bracket faults also show a
// message box. Angles of the trigonometric functions are in the unit AngleUnit.
QString EvaluateExpression(const QString& text);
// A text without brackets. After a fault of a number reader it goes on with what
// the reader gave and returns what its last step read (the fault is logged);
// EvaluateExpression returns "1" after any logged fault, that one included.
QString EvaluateFlatExpression(const QString& text);
// One character: a digit, a letter variable or a constant.
QString EvaluateSingleChar(const QString& text);

} // namespace qy
