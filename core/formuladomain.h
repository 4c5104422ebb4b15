#pragma once
// The domain statement of the formula-script language: a page's own statement of
// which inputs it takes, checked when the program reaches it.
//
//   须(condition)(input)(range)     e.g.  须(C < 90)(倾角 δ)(0 ≤ δ < 90°)
//
// The condition is two expressions joined by one of < > ≤ ≥ = ≠ ("<=" and ">="
// read as ≤ and ≥), or one expression that must be above 0. When it does not hold,
// the statement logs "输入的“<input>”超出本页范围：<range>。请修改输入数据。" in the
// page's words and the program stops there, so the atlas's result box says which
// input the page refuses. The input and range are words: kept exactly as written (blanks,
// letter case and full-width signs included), never normalised; they may not hold
// ";" or "；", which end a statement, and their brackets must pair. A statement
// placed after others may test values the program computed; once an error is
// logged, a later domain statement checks nothing.
#include <QString>

namespace qy {

struct DomainStatement {
    bool valid = false; // the mark and three bracket groups, nothing after them
    QString condition, input, range;
};

// True when the statement, leading blanks passed, begins with the mark "须".
bool IsDomainStatement(const QString& statement);
// The three groups; brackets may be ASCII or full-width, and pair across both.
DomainStatement ReadDomainStatement(const QString& statement);
// The canonical text "须(A < B)(input)(range)": the condition normalised and each
// side tidied as an expression, the words trimmed; a model text with "请修改"
// when the statement is malformed.
QString TidyDomainStatement(const QString& statement);
// Checks the condition; true when it holds or an earlier error makes the check
// moot, false after logging the refusal (or the form's fault).
bool RunDomainStatement(const QString& statement);
// The refusal that a domain statement logs.
QString DomainRefusal(const QString& input, const QString& range);

} // namespace qy
