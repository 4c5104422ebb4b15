#pragma once
// The grammar of one statement of the formula-script language (core/formula.h):
// the one reading of a statement that the interpreter runs and that the program
// tidier (core/formulatidy.h) rebuilds, so that a stored statement computes what
// its typed text computes.
//
// A statement is read in its prepared form (ReadTypedStatement below): white
// space removed, the signs a Chinese input method types mapped, letters
// upper-cased ("σ" is then "Σ", "π" "Π"). A statement that holds "请修改" (or an
// integral format sample of an older program) is uncorrected, one that holds "须"
// a domain statement (core/formuladomain.h); both are judged on the text as
// written. Any other statement is of the kind of the first mark it holds, in this
// order: "IF" conditional, "," array, "Σ" sum, "∫" integral, "→" output, "="
// assignment, else a bare expression.
//
// Each reading gives the parts as the interpreter takes them and whether the
// interpreter takes the statement for one of its kind at all (`formed`); `whole`
// says that it passes over nothing around the parts (the interpreter refuses a
// statement it would run in part, FindUnreadablePart). `exact` says that the
// statement is nothing but those parts in the written form below, so that a
// target read as another letter, or a bracket left open, is never lost by
// rebuilding the statement from its parts:
//
//   assignment   T=e                   T one letter variable (A to Z, not O)
//   output       →name=e               name any text without "=" whose brackets
//                                      ("(" "（" and ")" "）") pair
//   array        T=(i,i,…) or T=i,i,…  T one of U V W, a final "," optional
//   sum          T=Σ(m)(n)(f)
//   integral     T=∫(A)(B)(f) or T=∫(A)(B)(f)(N)
//   conditional  IF(c)(s1), IF(c)(s1)(s2) or IF(c)(s1)(s2)(s3), each branch
//                empty or an exact assignment
#include <QString>
#include <QStringList>

namespace qy {

enum class StatementKind { Uncorrected, Domain, Conditional, Array, Sum, Integral, Output, Assignment, Expression };

// A text without its white space.
QString WithoutWhiteSpace(const QString& text);
// The statement without white space, its letters a to z and σ π ε upper-cased
// (any other character as it stands).
QString PrepareFormulaStatement(const QString& statement);
// The kind of a statement, as written or prepared.
StatementKind FormulaStatementKind(const QString& statement);

// A typed statement (as SplitFormulaProgram cuts it) as the interpreter runs it
// and the tidier rebuilds it. A domain or uncorrected statement stays as written.
// In any other the signs a Chinese input method types are the signs
// (NormaliseExpressionText: "＝", "×", "乘以", "（", "，" …), white space goes and
// letters are upper-cased (PrepareFormulaStatement); only the name of an output is a word, never
// normalised: in a statement that begins with "→" the text up to the first
// equals sign as typed (TypedEqualsSignAt: "=", "＝", "﹦", "≈", "等于") loses its
// white space and is upper-cased, nothing else ("→长，宽＝a" reads "→长，宽=A").
QString ReadTypedStatement(const QString& typed);
// The kind of a typed statement: FormulaStatementKind of ReadTypedStatement.
StatementKind TypedStatementKind(const QString& typed);

// What the interpreter cannot read in a statement of the kind, read as above (not
// a domain or uncorrected one), so that it never computes a part of it:
//   - the first character, outside the name of an output, that is neither of the
//     expression alphabet (IsExpressionCharacter) nor a mark of a statement ("=",
//     ",", "→", "Σ", "∫"), or that no expression holds where an expression stands
//     (the expression of an assignment or output, a condition, a branch's
//     expression, a bound, a term, an integrand, a step count), and a "→" that
//     does not begin an output;
//   - an expression left empty there ("A=", "IF()(F=1)"; an empty branch of a
//     conditional does nothing, and an empty statement outputs 0);
//   - the first item of an array that is no number (a sign, digits with at most
//     one point, an optional exponent "E"), an empty one included;
//   - text that an array, a sum, an integral or a conditional would pass over
//     (`whole` below: "U=(1,2)+3", "F=∫(0)(1)(X)+1", "IF(A)(F=1)X(F=2)").
// Its target and the rest of its form are judged by the readings below.
struct UnreadablePart {
    QString character;
    bool emptyExpression = false;
    bool badItem = false;
    QString item; // the bad item, as read
    bool passedOver = false;
    bool reads() const { return character.isEmpty() && !emptyExpression && !badItem && !passedOver; }
};
UnreadablePart FindUnreadablePart(StatementKind kind, const QString& statement);
// The first character of a text that is neither of the expression alphabet nor
// one of `marks` (a pair of surrogates as one), or the empty text.
QString ForeignCharacter(QStringView text, QStringView marks = {});

struct AssignmentReading {
    bool formed = false; // it has a "="
    bool exact = false;
    QString target;      // the text in front of "="
    QString expression;  // the text after it
};
AssignmentReading ReadAssignment(const QString& statement);

struct OutputReading {
    bool formed = false; // it begins with "→" and has a "=", and the brackets of its name pair
    QString name;        // between "→" and "=", may be empty
    QString expression;
};
OutputReading ReadOutputStatement(const QString& statement);

struct ArrayReading {
    bool formed = false; // first "," at position 4 or later, first "=" at 2 or later, a list
    bool exact = false;
    bool whole = false; // formed, and nothing passed over around its parts
    QChar target;        // U, V or W (any other target is W)
    QString list;        // as the interpreter takes it, a final "," added
    QStringList items;   // the pieces in front of each ","
};
ArrayReading ReadArrayStatement(const QString& statement);

struct SumReading {
    bool formed = false;
    bool exact = false;
    bool whole = false; // formed, and nothing passed over around its parts
    QString target;
    QString lower, upper, term;
};
SumReading ReadSumStatement(const QString& statement);

struct IntegralReading {
    bool formed = false;
    bool exact = false;
    bool whole = false; // formed, and nothing passed over around its parts
    QString target;
    QString text; // "∫(A)(B)(f)(N)" as the integral takes it
    QString lower, upper, integrand, steps;
    bool hasSteps = false;
};
IntegralReading ReadIntegralStatement(const QString& statement);

struct ConditionalReading {
    bool formed = false;
    bool exact = false;
    bool whole = false; // formed, and nothing passed over around its parts
    QString condition;
    QStringList branches; // above, equal to and below 0; those written (one to three)
};
ConditionalReading ReadConditionalStatement(const QString& statement);

// True for a target that names one letter variable.
bool IsTargetLetter(const QString& target);

// True when the tidied expression is the typed one as the evaluator reads it:
// the same text once white space is gone and letters are upper-cased, apart from
// numbers written in another form of exactly the same value ("1E2" and "100",
// ".50" and "0.5"). A "*" made explicit is a change ("2A" puts the digits of A
// after the 2), and so is any character dropped, merged or added.
bool SameExpression(const QString& typed, const QString& tidied);

} // namespace qy
