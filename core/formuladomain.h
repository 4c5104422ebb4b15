#pragma once
// The domain statement of the formula-script language: a page's own statement of
// which inputs it takes, checked when the program reaches it.
//
//   须(condition)(input)(range)     e.g.  须(C < 90)(倾角 δ)(0 ≤ δ < 90°)
//
// It stands as a statement of its own: "须" first (white space before it passes),
// then exactly three bracket groups and nothing after them, none empty.
//
// The condition is one expression that must be above 0, two expressions joined by
// one of < > ≤ ≥ = ≠ ("<=" and ">=" read as ≤ and ≥, "<>" as ≠), or a chain of
// comparisons that all point one way (< and ≤, or > and ≥: "0 < C ≤ 90"), which
// holds when each of its comparisons holds. It is read as typed text is read
// (full-width signs, 小于 and 大于 are the signs); one that holds a character no
// expression holds ("90°") is named in a message and stops the run. When it does
// not hold, the statement logs "输入的“<input>”超出本页范围：<range>。请修改输入数据。"
// in the page's words and the program stops there, so the atlas's result box says
// which input the page refuses. A condition that cannot be evaluated never holds. The
// input and range are words: kept exactly as written (blanks, letter case and
// full-width signs included), never normalised; their brackets must pair, and a
// ";" or "；" inside them belongs to the statement.
//
// Its words may carry computed numbers: "{L}" in the input or the range (L a
// letter variable) is the letter's value when the statement is reached, written
// as an output writes it ("第 {I} 边与第 {J} 边交叉" names the edges found).
//
// An output that has no value where the others have one is stated the same
// way, with the output's name after "→" as the second group:
//
//   须(W≠0)(→HV)(岩层直立时没有铅直厚度)
//
// When the condition does not hold, the run goes on, and the output statement
// of that name (after this statement) is not computed: it shows
// "HV = 无值：岩层直立时没有铅直厚度", in the page's words, beside the outputs
// that have a value.
//
// A condition compares the numbers as typed: it is evaluated in 28-digit
// decimals on a page of either precision, and a letter still holding what its
// row bound with fewer digits (SetTypedLetterValue) reads the typed number.
//
// A statement that holds "须" anywhere else (inside a conditional, after an
// assignment), a malformed one, and one whose condition the tidier cannot keep as
// written (a sign it does not take, a chain that turns, a part that tidying would
// read otherwise, SameExpression in core/formulagrammar.h) is never rewritten: the
// tidier puts "请修改" in front of its text as written, and the interpreter stops
// the run with a message that says the form. A statement that holds "请修改" is
// kept as it stands by every later tidying, until the author takes the mark away.
#include <QChar>
#include <QString>
#include <memory>

#include "platform/decimal.h"

namespace qy {

struct DomainStatement {
    bool valid = false; // the mark and three bracket groups, nothing after them
    QString condition, input, range;
};

// True when the statement holds the mark "须" anywhere: a domain statement, or
// a statement that a misplaced "须" makes malformed. Such a statement is tidied
// and run by the routines below, never normalised or upper-cased.
bool IsDomainStatement(const QString& statement);
// The three groups; brackets may be ASCII or full-width, and pair across both.
DomainStatement ReadDomainStatement(const QString& statement);
// The canonical text "须(A < B)(input)(range)": each part of the condition tidied
// as an expression, the signs as ≤ ≥ ≠, the words trimmed; otherwise "请修改" and
// the statement as written (as SplitFormulaProgram cuts it). A statement that
// holds "请修改" comes back as it is.
QString TidyDomainStatement(const QString& statement);
// Checks the condition; true when it holds. False, and the program is to stop,
// when it does not hold (the refusal logged), when the statement is malformed
// (its form logged) or when the run has already failed (nothing more logged: the
// first error stands).
bool RunDomainStatement(const QString& statement);
// What RunDomainStatement reads of a statement before it checks anything: its
// groups and its condition. It depends on the text alone (no setting, no
// variable), so a program run again keeps it; run with it, the statement does
// exactly what RunDomainStatement does with the text it was read from.
struct DomainStatementReading;
std::shared_ptr<const DomainStatementReading> PrepareDomainStatement(const QString& statement);
bool RunDomainStatement(const QString& statement, const DomainStatementReading& read);
// The refusal that a domain statement logs.
QString DomainRefusal(const QString& input, const QString& range);

// What an output without a value shows after its name and " = ": "无值：" and
// the words.
QString NoValueText(const QString& reason);
// The words of the running program's domain statement that left the output
// `outputName` (as the output statement reads its name) without a value; a
// null text for an output that has one.
QString NoValueReason(const QString& outputName);
// Forgets them; a program's run begins with it.
void ClearNoValueOutputs();

// The number typed into the row bound to `letter`, where the letter holds fewer
// of its digits (a page of doubles binds the double's 15): a domain condition
// reads it while the letter still holds the value bound now. A typed number
// equal to the bound one is forgotten.
void SetTypedLetterValue(QChar letter, const Decimal& typed);
void ClearTypedLetterValues();

} // namespace qy
