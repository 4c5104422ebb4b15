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
// A statement that holds "须" anywhere else (inside a conditional, after an
// assignment), a malformed one, and one whose condition the tidier cannot keep as
// written (a sign it does not take, a chain that turns, a part that tidying would
// read otherwise, SameExpression in core/formulagrammar.h) is never rewritten: the
// tidier puts "请修改" in front of its text as written, and the interpreter stops
// the run with a message that says the form. A statement that holds "请修改" is
// kept as it stands by every later tidying, until the author takes the mark away.
#include <QString>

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
// The refusal that a domain statement logs.
QString DomainRefusal(const QString& input, const QString& range);

} // namespace qy
