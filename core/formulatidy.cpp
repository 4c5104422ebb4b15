#include "core/formulatidy.h"

#include <QStringList>

#include "core/brackets.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "platform/text.h"

namespace qy {

namespace {

const QString kOutputModel = QStringLiteral("请修改→F=0");
const QString kArrayModel = QStringLiteral("请修改U=(1,3,5)");
const QString kSumModel = QStringLiteral("请修改F=Σ(0)(5)(U)");
const QString kIfModel = QStringLiteral("请修改If(1)(F=1)(F=0)");
const QString kIntegralTextModel = QStringLiteral("积分算式的格式应为 ∫(0)(2)(X)(100)");
const QString kIntegralStatementModel = QStringLiteral("积分赋值算式的格式应为 F=∫(0)(2)(X)(100)");

constexpr int kMaxExpressionLength = 9999;

QString WithoutBlanks(const QString& s)
{
    QString r = s;
    r.remove(QChar(u' '));
    return r;
}

// The characters a formula program may hold: the expression alphabet, small
// letters, and the statement signs.
bool InFormulaAlphabet(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    return QStringView(u".+-*/\\^!%‰()ΠΕπε∫Σσ;,→=").contains(c);
}

} // namespace

QString TidyAssignment(const QString& statement)
{
    const QString s = WithoutBlanks(statement);
    if (s.isEmpty())
        return {};
    const int equals = PositionOf(s, u'=');
    if (equals < 2 || equals > 7)
        return {};
    const QChar target = FormulaTargetLetter(s.left(equals - 1));
    const QString expression = s.mid(equals, kMaxExpressionLength);
    if (expression.isEmpty())
        return {};
    return QString(target) + QStringLiteral(" = ") + TidyExpression(expression);
}

QString TidyResultStatement(const QString& statement)
{
    const QString s = WithoutBlanks(statement);
    if (!s.startsWith(u'→'))
        return kOutputModel;
    const int equals = PositionOf(s, u'=', 2);
    if (equals < 3 || equals > 13)
        return kOutputModel;
    const QString name = s.mid(1, equals - 2);
    const QString expression = s.mid(equals, kMaxExpressionLength);
    if (expression.isEmpty())
        return kOutputModel;
    return QStringLiteral("→") + name + QStringLiteral(" = ") + TidyExpression(expression);
}

QString TidyArrayStatement(const QString& statement)
{
    QString s = WithoutBlanks(statement);
    if (PositionOf(s, u',') < 4)
        return kArrayModel;
    s = s.toUpper();
    const QChar first = s.at(0);
    const QChar target = (first == u'U' || first == u'V' || first == u'W') ? first : QChar(u'W');
    const int equals = PositionOf(s, u'=', 2);
    if (equals < 2 || equals > 12)
        return kArrayModel;
    QString list;
    const int open = PositionOf(s, u'(', equals + 1);
    if (open > 0) {
        const int close = MatchingBracket(s, open);
        list = close > 0 ? s.mid(open, close - open - 1) : s.mid(open);
    } else {
        list = s.mid(equals);
    }
    if (list.isEmpty())
        return kArrayModel;
    if (!list.endsWith(u','))
        list += u',';
    QStringList items = list.split(u',');
    items.removeLast(); // the piece after the final ","
    if (items.isEmpty())
        return kArrayModel;
    QString result = QString(target) + QStringLiteral(" = (");
    for (const QString& item : items)
        result += TidyExpression(item) + u',';
    return result + u')';
}

QString TidySumAssignment(const QString& statement)
{
    QString s = WithoutBlanks(statement);
    if (s.isEmpty())
        return kSumModel;
    s = s.toUpper();
    const int sigma = PositionOf(s, u'Σ');
    if (sigma < 3 || sigma > 5 || !FindBracketGroups(s, sigma + 1))
        return kSumModel;
    const QString m = BracketGroupText(s, 1);
    const QString n = BracketGroupText(s, 2);
    const QString f = BracketGroupText(s, 3);
    const QChar target = FormulaTargetLetter(s.left(sigma - 2));
    // One statement per group: the groups are tidied (and their messages shown)
    // from left to right, and the log keeps what the last one found.
    const QString tidyM = TidyExpression(m);
    const QString tidyN = TidyExpression(n);
    const QString tidyF = TidyExpression(f);
    return QString(target) + QStringLiteral(" = Σ(") + tidyM + QStringLiteral(")(") + tidyN + QStringLiteral(")(")
        + tidyF + u')';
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

QString TidyIntegralAssignment(const QString& statement)
{
    const QString s = WithoutBlanks(statement);
    const int sign = PositionOf(s, u'∫');
    if (sign == 0)
        return kIntegralStatementModel;
    const QChar target = sign <= 2 ? QChar(u'F') : FormulaTargetLetter(s.left(sign - 2));
    return QString(target) + QStringLiteral(" = ") + TidyIntegralText(s.mid(sign - 1));
}

QString TidyIfStatement(const QString& statement)
{
    QString s = WithoutBlanks(statement);
    if (s.isEmpty())
        return kIfModel;
    s = s.toUpper();
    const int at = PositionOf(s, QStringLiteral("IF"));
    if (at < 1 || at > 2 || !FindBracketGroups(s, at + 2))
        return kIfModel;
    const BracketGroupPositions g = BracketGroups;
    const QString c = BracketGroupText(s, 1);
    const QString s1 = BracketGroupText(s, 2);
    const QString s2 = BracketGroupText(s, 3);
    const QString s3 = g.close4 >= 8 ? BracketGroupText(s, 4) : QString();
    // Left to right, one statement per group, as for the sum.
    const QString tidyC = TidyExpression(c);
    const QString tidyS1 = TidyAssignment(s1);
    const QString tidyS2 = TidyAssignment(s2);
    QString result = QStringLiteral("If(") + tidyC + QStringLiteral(")(") + tidyS1 + QStringLiteral(")(") + tidyS2 + u')';
    if (g.close4 >= 8)
        result += u'(' + TidyAssignment(s3) + u')';
    return result;
}

QString TidyFormulaProgram(const QString& program)
{
    // Split first, as the interpreter does: a domain statement keeps its words.
    QStringList statements = SplitFormulaProgram(program);
    for (QString& statement : statements) {
        if (IsDomainStatement(statement))
            continue;
        QString kept;
        for (QChar c : statement)
            if (c != u' ' && InFormulaAlphabet(c))
                kept += c;
        statement = kept.toUpper();
    }
    if (statements.last().isEmpty())
        statements.removeLast(); // the piece after the final ";"
    if (statements.isEmpty())
        return QStringLiteral("0");

    QString result;
    for (const QString& statement : statements) {
        QString tidied;
        if (IsDomainStatement(statement))
            tidied = TidyDomainStatement(statement);
        else if (statement.contains(QStringLiteral("IF")))
            tidied = TidyIfStatement(statement);
        else if (statement.contains(u','))
            tidied = TidyArrayStatement(statement);
        else if (statement.contains(u'Σ'))
            tidied = TidySumAssignment(statement);
        else if (statement.contains(u'∫'))
            tidied = TidyIntegralAssignment(statement);
        else if (statement.contains(u'→'))
            tidied = TidyResultStatement(statement);
        else if (!statement.contains(u'='))
            tidied = TidyExpression(statement);
        else
            tidied = TidyAssignment(statement);
        result += tidied + QStringLiteral(";  ");
    }
    return result;
}

} // namespace qy
