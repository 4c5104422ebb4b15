#include "core/formulatidy.h"

#include <QStringList>

#include "core/brackets.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "core/formulagrammar.h"
#include "platform/text.h"

namespace qy {

namespace {

const QString kToCorrect = QStringLiteral("请修改");
const QString kIntegralTextModel = QStringLiteral("积分算式的格式应为 ∫(0)(2)(X)(100)");

// Each part tidied, left to right (every part is tidied, so that the boxes of
// TidyExpression name every fault); false when a part no longer reads as typed.
bool TidyParts(const QStringList& parts, QStringList& tidied)
{
    bool same = true;
    tidied.clear();
    for (const QString& part : parts) {
        tidied << TidyExpression(part);
        same = SameExpression(part, tidied.last()) && same;
    }
    return same;
}

// An exact assignment "T=e" (a branch of a conditional too) as "T = e".
QString CanonicalAssignment(const AssignmentReading& a)
{
    QStringList e;
    if (!a.formed || !a.exact || !TidyParts({a.expression}, e))
        return {};
    return a.target + QStringLiteral(" = ") + e[0];
}

// The canonical form of a statement of the kind, or the empty text.
QString CanonicalStatement(StatementKind kind, const QString& typed)
{
    switch (kind) {
    case StatementKind::Conditional: return TidyIfStatement(typed);
    case StatementKind::Array: return TidyArrayStatement(typed);
    case StatementKind::Sum: return TidySumAssignment(typed);
    case StatementKind::Integral: return TidyIntegralAssignment(typed);
    case StatementKind::Output: return TidyResultStatement(typed);
    case StatementKind::Assignment: return TidyAssignment(typed);
    case StatementKind::Expression: {
        const QString read = ReadTypedStatement(typed);
        if (read.isEmpty())
            return QStringLiteral("0"); // what an empty statement outputs
        QStringList e;
        return TidyParts({read}, e) ? e[0] : QString();
    }
    case StatementKind::Domain: return TidyDomainStatement(typed);
    case StatementKind::Uncorrected: break;
    }
    return {};
}

} // namespace

QString TidyAssignment(const QString& statement)
{
    return CanonicalAssignment(ReadAssignment(ReadTypedStatement(statement)));
}

QString TidyResultStatement(const QString& statement)
{
    const OutputReading o = ReadOutputStatement(ReadTypedStatement(statement));
    QStringList e;
    if (!o.formed || !TidyParts({o.expression}, e))
        return {};
    return QStringLiteral("→") + o.name + QStringLiteral(" = ") + e[0];
}

QString TidyArrayStatement(const QString& statement)
{
    const ArrayReading a = ReadArrayStatement(ReadTypedStatement(statement));
    QStringList items;
    if (!a.formed || !a.exact || !TidyParts(a.items, items))
        return {};
    QString result = QString(a.target) + QStringLiteral(" = (");
    for (const QString& item : items)
        result += item + u',';
    return result + u')';
}

QString TidySumAssignment(const QString& statement)
{
    const SumReading s = ReadSumStatement(ReadTypedStatement(statement));
    QStringList g;
    if (!s.formed || !s.exact || !TidyParts({s.lower, s.upper, s.term}, g))
        return {};
    return s.target + QStringLiteral(" = Σ(") + g.join(QStringLiteral(")(")) + u')';
}

QString TidyIntegralAssignment(const QString& statement)
{
    const IntegralReading r = ReadIntegralStatement(ReadTypedStatement(statement));
    QStringList g;
    if (!r.formed || !r.exact)
        return {};
    QStringList parts{r.lower, r.upper, r.integrand};
    if (r.hasSteps)
        parts << r.steps; // without it the integral takes its own count, so none is added
    if (!TidyParts(parts, g))
        return {};
    return r.target + QStringLiteral(" = ∫(") + g.join(QStringLiteral(")(")) + u')';
}

QString TidyIfStatement(const QString& statement)
{
    const ConditionalReading r = ReadConditionalStatement(ReadTypedStatement(statement));
    if (!r.formed || !r.exact)
        return {};
    // Left to right, every group, as for the sum.
    QStringList c;
    bool same = TidyParts({r.condition}, c);
    QString result = QStringLiteral("If(") + c[0] + u')';
    for (const QString& branch : r.branches) {
        const QString tidied = branch.isEmpty() ? QString() : CanonicalAssignment(ReadAssignment(branch));
        same = same && (branch.isEmpty() || !tidied.isEmpty());
        result += u'(' + tidied + u')';
    }
    return same ? result : QString();
}

QString TidyIntegralText(const QString& text)
{
    const int sign = PositionOf(text, u'∫');
    if (sign == 0 || BracketGroupsEnd(text, sign) < 7)
        return kIntegralTextModel;
    const BracketGroupPositions g = BracketGroups;
    const QString a = BracketGroupText(text, 1);
    const QString b = BracketGroupText(text, 2);
    const QString f = BracketGroupText(text, 3);
    const bool hasSteps = g.close4 > g.open4 && g.open4 > 7;
    const QString n = hasSteps ? BracketGroupText(text, 4) : QString();
    const QString tidyA = TidyExpression(a);
    const QString tidyB = TidyExpression(b);
    const QString tidyF = TidyExpression(f);
    const QString tidyN = hasSteps ? TidyExpression(n) : QStringLiteral("100");
    return QStringLiteral("∫(") + tidyA + QStringLiteral(")(") + tidyB + QStringLiteral(")(") + tidyF
        + QStringLiteral(")(") + tidyN + u')';
}

QString TidyFormulaStatement(const QString& typed)
{
    if (typed.contains(kToCorrect))
        return typed; // marked: kept as it stands until the author takes the mark away
    const StatementKind kind = TypedStatementKind(typed);
    if (kind == StatementKind::Uncorrected)
        return typed; // an integral format sample of an older program
    const QString tidied = CanonicalStatement(kind, typed);
    // What the interpreter refuses is marked, whatever tidying made of it; what is
    // stored reads, when it is saved again, as itself.
    if (!tidied.isEmpty() && !tidied.contains(kToCorrect) && FindUnreadablePart(kind, ReadTypedStatement(typed)).reads()
        && CanonicalStatement(TypedStatementKind(tidied), tidied) == tidied)
        return tidied;
    return kToCorrect + typed;
}

QString TidyFormulaProgram(const QString& program)
{
    QStringList statements = SplitFormulaProgram(program);
    if (statements.last().isEmpty())
        statements.removeLast(); // the piece after the final ";"
    if (statements.isEmpty())
        statements << QString(); // the empty program is the program "0"
    QString result;
    for (const QString& statement : statements)
        result += TidyFormulaStatement(statement) + QStringLiteral(";  ");
    return result;
}

} // namespace qy
