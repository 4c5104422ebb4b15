#pragma once
// The formula-script language of the atlas and the integral window: statements
// separated by ";" (white space around a statement is no part of it; a ";" inside
// brackets that close later does not end a statement). A statement that begins
// with "须" states the inputs the page takes (core/formuladomain.h) and keeps its
// words as written, as does any statement holding a "须"; any other is of one kind
// decided by the first mark it holds, in this order: "IF" conditional, "," array,
// "Σ" cumulative sum, "∫" integral, "→" output, "=" assignment, else a bare
// expression whose value is output. Such a statement is read as typed text is
// read: white space is ignored, letters are upper-cased, and the signs a Chinese
// input method types ("＝", "×", "乘以", "（", "，" …) are the signs, except in the
// name of an output, which is a word. The grammar of each kind is written once, in
// core/formulagrammar.h, for this interpreter and the program tidier.
//
//   须(C<90)(δ)(0 ≤ δ < 90°)  refuses the run in the page's words unless C < 90
//   IF(c)(s1)(s2)(s3)   runs s1, s2 or s3 for c above, equal to or below 0
//   U=(1,3,5)           fills the array U (V, W; any other target means W)
//   S=Σ(m)(n)(f)        the sum of f for i = m..n, U, V, W standing for element i
//   F=∫(A)(B)(f)(N)     the definite integral of f in X
//   →name=expression    outputs "name = value", rounded to DecimalPlaces; a
//                       packed angle as a whole (BTD(…), HTD(…), with AngleUnit 60
//                       an inverse function, or a letter assigned one) carries
//                       seconds and minutes that round to 60; a value that came
//                       through a double (computed with one, or from a letter
//                       that did: MarkLetterFromDouble) shows no more than the
//                       double's 15 significant digits; an output that a
//                       domain statement left without a value ("须(W≠0)(→HV)(…)")
//                       shows "HV = 无值：" and the page's words instead
//
// Each statement computes with the decimal's full trust: a double used by an
// earlier statement (a guard's logarithm) lowers the digits only of what reads
// the letter it was stored in, so a guard never costs a later result its 28
// digits (ResultSignificantDigits after a run is the trust of its outputs).
//
// The interpreter never clears the error log; its callers reset it before a run and
// judge the run by CalcErrorCount afterwards. Only a domain statement stops the
// program: one that refuses, is malformed or is reached after an error; after any
// other error the run goes on, but every later evaluation fails, so nothing more is
// stored.
//
// A statement that holds "请修改" (the program tidier's mark in front of a statement
// it keeps as typed) or an integral format sample of an older program is never
// run: it logs a message that names it as it stands and changes nothing. So is a
// statement that holds a character the language does not read ("°", "米", "X>0"
// outside "须", "=" inside an expression), an expression left empty ("A=") or a
// list item that is no number (FindUnreadablePart): run in part, it would compute
// another value in silence. An output that begins with "→" but has no "=", or a
// name whose brackets do not pair, logs "计算常规输出算式时---出错了！" too.
#include <QChar>
#include <QString>
#include <QStringList>

#include "platform/calcvalue.h"

namespace qy {

// The outputs of the running (or last) program joined by "; ".
extern QString FormulaOutput;
// True when FormulaOutput is one unrounded packed angle: the value of a bare
// expression that is a packed angle as a whole (see the output statement), the
// program's only output. Whoever rounds it for display carries 60 seconds.
extern bool FormulaOutputPacked;

// The pieces of a program between its statement ends: ";", and the full-width
// "；" and the small "﹔" that a Chinese input method types. An end inside
// brackets ("(" or "（") that a later ")" or "）" closes belongs to the statement
// ("须(X>0)(长度；宽度)(X > 0)" is one statement); inside a bracket that is never
// closed it ends the statement as any other. Each piece is trimmed of white space
// (blanks, TABs, line ends, full-width blanks), so that a statement may begin on
// a line of its own. The last piece is the one after the final end (empty when
// the program ends with one); each user drops it when it is empty. The
// interpreter, the tidier and the editor's stored form all split with this one
// routine.
QStringList SplitFormulaProgram(const QString& program);
// The text without white space at either end (QChar::isSpace).
QString TrimFormulaSpace(const QString& text);

// FormulaOutput after running every statement; "0" for an empty program (then
// FormulaOutput is left as it was). What a run reads of the text alone (its
// statements, their kinds and parts, what it cannot read) is kept for the last
// few programs and taken again when the same text runs again; values, settings
// and messages come from each run itself.
QString RunFormulaProgram(const QString& program);
// The output text of an output statement ("→name=expression").
QString RunOutputStatement(const QString& statement);
// True when a letter variable was set.
bool RunAssignment(const QString& statement);
bool RunSumAssignment(const QString& statement);
bool RunArrayAssignment(const QString& statement);
// True unless the conditional itself failed (a branch that fails does not count).
bool RunIfStatement(const QString& statement);
bool RunIntegralAssignment(const QString& statement);

// The target letter of a sum, integral or assignment from the text in front of its
// "=": the first letter of the letter run at the first position, upper-cased; F when
// there is none and F instead of O (which names no variable).
QChar FormulaTargetLetter(const QString& textInFront);
// The message that a run logs for a statement that holds a character it cannot
// read, naming the statement as written.
QString UnreadableCharacterMessage(const QString& statement, const QString& character);
// A value as an output statement writes it: rounded to DecimalPlaces (a value
// that came through a double to at most its 15 significant digits, a packed
// angle carrying 60 seconds and minutes), "0" before a leading point.
QString OutputValueText(const CalcValue& value, bool fromDouble, bool packed);
// True for a statement that is marked as still to be corrected ("请修改") or is
// an integral format sample that older programs may hold.
bool IsUncorrectedStatement(const QString& statement);

} // namespace qy
