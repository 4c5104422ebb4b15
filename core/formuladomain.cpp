#include "core/formuladomain.h"

#include <QStringList>

#include "core/engine.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "platform/doubles.h"
#include "platform/text.h"

namespace qy {

namespace {

const QString kMark = QStringLiteral("须");
const QString kDomainModel = QStringLiteral("请修改须(X>0)(输入)(范围)");
const QString kDomainFormError = QStringLiteral("范围语句的格式应为 须(条件)(输入)(范围)，如 须(C<90)(倾角δ)(0≤δ<90°)");
const QString kComparisons = QStringLiteral("≤≥≠<>=");

bool IsOpen(QChar c) { return c == u'(' || c == u'（'; }
bool IsClose(QChar c) { return c == u')' || c == u'）'; }

// A condition split at its comparison sign; an empty sign when it has none.
struct Comparison {
    QString left, sign, right;
};

Comparison SplitComparison(const QString& condition)
{
    for (int i = 0; i < condition.size(); ++i) {
        if (!kComparisons.contains(condition[i]))
            continue;
        QString sign(condition[i]);
        int after = i + 1;
        if ((sign == u'<' || sign == u'>') && after < condition.size() && condition[after] == u'=') {
            sign = sign == u'<' ? QStringLiteral("≤") : QStringLiteral("≥");
            ++after;
        }
        return {condition.left(i), sign, condition.mid(after)};
    }
    return {condition, {}, {}};
}

bool Holds(int order, const QString& sign)
{
    if (sign == u'<')
        return order < 0;
    if (sign == u'>')
        return order > 0;
    if (sign == u'≤')
        return order <= 0;
    if (sign == u'≥')
        return order >= 0;
    if (sign == u'=')
        return order == 0;
    return order != 0; // ≠
}

CalcValue ValueOf(const QString& expression)
{
    QString e = expression;
    e.remove(QChar(u' '));
    return ToCalcNumber(CalcValue(EvaluateExpression(e.toUpper())));
}

} // namespace

bool IsDomainStatement(const QString& statement)
{
    return TrimBlanks(statement).startsWith(kMark);
}

DomainStatement ReadDomainStatement(const QString& statement)
{
    DomainStatement out;
    QString s = TrimBlanks(statement);
    if (s.endsWith(u';'))
        s.chop(1);
    s = TrimBlanks(s);
    if (!s.startsWith(kMark))
        return out;
    QStringList groups;
    int i = int(kMark.size());
    while (i < s.size()) {
        while (i < s.size() && s[i] == u' ')
            ++i;
        if (i == s.size())
            break;
        if (!IsOpen(s[i]))
            return out;
        int depth = 0;
        const int start = i + 1;
        for (; i < s.size(); ++i) {
            if (IsOpen(s[i]))
                ++depth;
            else if (IsClose(s[i]) && --depth == 0)
                break;
        }
        if (i == s.size())
            return out; // a bracket left open
        groups << s.mid(start, i - start);
        ++i;
    }
    if (groups.size() != 3)
        return out;
    out.condition = groups[0];
    out.input = TrimBlanks(groups[1]);
    out.range = TrimBlanks(groups[2]);
    out.valid = !TrimBlanks(out.condition).isEmpty() && !out.input.isEmpty() && !out.range.isEmpty();
    return out;
}

QString TidyDomainStatement(const QString& statement)
{
    const DomainStatement d = ReadDomainStatement(statement);
    if (!d.valid)
        return kDomainModel;
    QString condition = NormaliseExpressionText(d.condition);
    condition.remove(QChar(u' '));
    const Comparison c = SplitComparison(condition);
    QString tidied = TidyExpression(c.left);
    if (!c.sign.isEmpty())
        tidied += u' ' + c.sign + u' ' + TidyExpression(c.right);
    return kMark + u'(' + tidied + QStringLiteral(")(") + d.input + QStringLiteral(")(") + d.range + u')';
}

QString DomainRefusal(const QString& input, const QString& range)
{
    return QStringLiteral("输入的“%1”超出本页范围：%2。请修改输入数据。").arg(input, range);
}

bool RunDomainStatement(const QString& statement)
{
    if (CalcErrorCount > 0)
        return true; // the run has failed already; its first error stands
    const DomainStatement d = ReadDomainStatement(statement);
    if (!d.valid) {
        LogCalcError(kDomainFormError);
        return false;
    }
    const Comparison c = SplitComparison(d.condition);
    bool holds = false;
    try {
        const CalcValue left = ValueOf(c.left);
        const CalcValue right = c.sign.isEmpty() ? CalcValue(Decimal()) : ValueOf(c.right);
        holds = CalcErrorCount == 0 && Holds(Compare(left, right), c.sign.isEmpty() ? QStringLiteral(">") : c.sign);
    } catch (...) {
        holds = false;
    }
    if (holds)
        return true;
    LogCalcError(DomainRefusal(d.input, d.range));
    return false;
}

} // namespace qy
