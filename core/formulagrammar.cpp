#include "core/formulagrammar.h"

#include "core/brackets.h"
#include "core/engine.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "platform/text.h"

namespace qy {

namespace {

bool IsDigitChar(QChar c) { return c >= u'0' && c <= u'9'; }

// The end of the number that begins at i (a digit or a point): digits and points,
// then an exponent "E", its sign and digits when a digit stands before the "E"
// (after a point, "E" is the letter variable).
qsizetype NumberEnd(const QString& s, qsizetype i)
{
    qsizetype j = i;
    while (j < s.size() && (IsDigitChar(s[j]) || s[j] == u'.'))
        ++j;
    if (j > i && IsDigitChar(s[j - 1]) && j < s.size() && s[j] == u'E') {
        qsizetype k = j + 1;
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-'))
            ++k;
        if (k < s.size() && IsDigitChar(s[k])) {
            while (k < s.size() && IsDigitChar(s[k]))
                ++k;
            j = k;
        }
    }
    return j;
}

// A number text as its significant digits and the power of ten of the last one;
// not `ok` when it is no number (two points, no digit, an overlong exponent).
struct NumberValue {
    bool ok = false;
    QString digits; // without leading or trailing zeros; empty for 0
    long long exponent = 0;
};

NumberValue ValueOf(QStringView t)
{
    NumberValue v;
    qsizetype i = 0;
    int points = 0, fraction = 0;
    bool digit = false;
    QString digits;
    for (; i < t.size() && t[i] != u'E'; ++i) {
        if (t[i] == u'.') {
            ++points;
            continue;
        }
        digit = true;
        digits += t[i];
        if (points > 0)
            ++fraction;
    }
    if (points > 1 || !digit)
        return v;
    long long exponent = 0;
    if (i < t.size()) { // "E", an optional sign, digits
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            negative = t[i++] == u'-';
        if (i == t.size() || t.size() - i > 6)
            return v;
        for (; i < t.size(); ++i)
            exponent = exponent * 10 + (t[i].unicode() - u'0');
        if (negative)
            exponent = -exponent;
    }
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    digits = digits.mid(first);
    exponent -= fraction;
    while (digits.endsWith(u'0')) {
        digits.chop(1);
        ++exponent;
    }
    v.ok = true;
    v.digits = digits;
    v.exponent = digits.isEmpty() ? 0 : exponent;
    return v;
}

// A list item as the interpreter takes it: a sign, digits with at most one point,
// at least one, then an optional exponent "E", its sign and digits.
bool IsNumberItem(QStringView t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    int digits = 0, points = 0;
    for (; i < t.size() && (IsDigitChar(t[i]) || t[i] == u'.'); ++i)
        (t[i] == u'.' ? points : digits) += 1;
    if (digits == 0 || points > 1)
        return false;
    if (i < t.size() && t[i] == u'E') {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (i == t.size())
            return false;
        while (i < t.size() && IsDigitChar(t[i]))
            ++i;
    }
    return i == t.size();
}

bool SameNumber(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    const NumberValue x = ValueOf(a), y = ValueOf(b);
    return x.ok && y.ok && x.digits == y.digits && x.exponent == y.exponent;
}

} // namespace

QString WithoutWhiteSpace(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            r += c;
    return r;
}

QString PrepareFormulaStatement(const QString& statement)
{
    // Only the letters of the language: an "ı" or "ſ" that a full upper-casing
    // would make "I" or "S" stays what it is, a character no expression holds.
    QString r = WithoutWhiteSpace(statement);
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        else if (c == u'σ' || c == u'π' || c == u'ε')
            c = c.toUpper();
    }
    return r;
}

StatementKind FormulaStatementKind(const QString& statement)
{
    if (IsUncorrectedStatement(statement))
        return StatementKind::Uncorrected;
    if (IsDomainStatement(statement))
        return StatementKind::Domain;
    const QString s = PrepareFormulaStatement(statement);
    if (IsUncorrectedStatement(s))
        return StatementKind::Uncorrected;
    if (s.contains(QStringLiteral("IF")))
        return StatementKind::Conditional;
    if (s.contains(u','))
        return StatementKind::Array;
    if (s.contains(u'Σ'))
        return StatementKind::Sum;
    if (s.contains(u'∫'))
        return StatementKind::Integral;
    if (s.contains(u'→'))
        return StatementKind::Output;
    if (s.contains(u'='))
        return StatementKind::Assignment;
    return StatementKind::Expression;
}

QString ReadTypedStatement(const QString& typed)
{
    if (IsUncorrectedStatement(typed) || IsDomainStatement(typed))
        return typed;
    const QString s = TrimFormulaSpace(typed);
    if (s.startsWith(u'→')) {
        for (qsizetype i = 1; i < s.size(); ++i)
            if (const qsizetype n = TypedEqualsSignAt(s, i))
                return u'→' + PrepareFormulaStatement(s.mid(1, i - 1)) + u'='
                       + PrepareFormulaStatement(NormaliseExpressionText(s.mid(i + n)));
    }
    return PrepareFormulaStatement(NormaliseExpressionText(s));
}

StatementKind TypedStatementKind(const QString& typed)
{
    return FormulaStatementKind(ReadTypedStatement(typed));
}

QString ForeignCharacter(QStringView text, QStringView marks)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsExpressionCharacter(c) || marks.contains(c))
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.mid(i, pair ? 2 : 1).toString();
    }
    return {};
}

UnreadablePart FindUnreadablePart(StatementKind kind, const QString& s)
{
    UnreadablePart r;
    QStringView statement = s; // without the name of an output
    QStringList expressions;
    QStringList items;
    switch (kind) {
    case StatementKind::Conditional: {
        const ConditionalReading c = ReadConditionalStatement(s);
        r.passedOver = c.formed && !c.whole;
        if (c.formed) {
            expressions << c.condition;
            for (const QString& branch : c.branches)
                if (const AssignmentReading a = ReadAssignment(branch); a.formed)
                    expressions << a.expression;
        }
        break;
    }
    case StatementKind::Array: {
        const ArrayReading a = ReadArrayStatement(s);
        r.passedOver = a.formed && !a.whole;
        if (a.formed)
            items = a.items;
        break;
    }
    case StatementKind::Sum: {
        const SumReading m = ReadSumStatement(s);
        r.passedOver = m.formed && !m.whole;
        if (m.formed)
            expressions << m.lower << m.upper << m.term;
        break;
    }
    case StatementKind::Integral: {
        const IntegralReading g = ReadIntegralStatement(s);
        r.passedOver = g.formed && !g.whole;
        if (g.formed)
            expressions << g.lower << g.upper << g.integrand;
        if (g.formed && g.hasSteps)
            expressions << g.steps;
        break;
    }
    case StatementKind::Output: {
        if (!s.startsWith(u'→')) { // "→" begins an output and stands nowhere else
            r.character = QStringLiteral("→");
            return r;
        }
        const OutputReading o = ReadOutputStatement(s);
        if (s.contains(u'=')) // the name is a word
            statement = QStringView(s).mid(s.indexOf(u'=') + 1);
        if (o.formed)
            expressions << o.expression;
        break;
    }
    case StatementKind::Assignment: {
        const AssignmentReading a = ReadAssignment(s);
        if (a.formed)
            expressions << a.expression;
        break;
    }
    case StatementKind::Expression:
        if (!s.isEmpty()) // the empty statement outputs 0
            expressions << s;
        break;
    case StatementKind::Domain:
    case StatementKind::Uncorrected: return r;
    }
    r.character = ForeignCharacter(statement, u"=,→Σ∫");
    for (const QString& e : expressions) {
        if (r.character.isEmpty())
            r.character = ForeignCharacter(e);
        r.emptyExpression = r.emptyExpression || e.isEmpty();
    }
    for (const QString& item : items)
        if (!r.badItem && !IsNumberItem(item)) {
            r.badItem = true;
            r.item = item;
        }
    return r;
}

bool IsTargetLetter(const QString& target)
{
    return target.size() == 1 && HasLetterVariable(target.at(0));
}

AssignmentReading ReadAssignment(const QString& s)
{
    AssignmentReading r;
    const int p = PositionOf(s, u'=');
    if (p == 0)
        return r;
    r.formed = true;
    r.target = s.left(p - 1);
    r.expression = s.mid(p);
    r.exact = IsTargetLetter(r.target);
    return r;
}

OutputReading ReadOutputStatement(const QString& s)
{
    OutputReading r;
    const int p = PositionOf(s, u'=');
    r.name = p > 2 ? s.mid(1, p - 2) : QString();
    r.expression = p > 0 ? s.mid(p) : s;
    int depth = 0; // the brackets of the name pair, so that a ";" after it ends the statement
    for (QChar c : r.name)
        if ((depth += (c == u'(' || c == u'（') ? 1 : (c == u')' || c == u'）') ? -1 : 0) < 0)
            break;
    r.formed = s.startsWith(u'→') && p > 0 && depth == 0;
    return r;
}

ArrayReading ReadArrayStatement(const QString& s)
{
    ArrayReading r;
    const int comma = PositionOf(s, u',');
    const int equals = PositionOf(s, u'=');
    int open = 0, close = 0;
    QString list;
    if (comma >= 4 && equals >= 2) {
        open = PositionOf(s, u'(', equals + 1);
        if (open > 0) {
            close = MatchingBracket(s, open);
            list = close > 0 ? s.mid(open, close - open - 1) : s.mid(open);
        } else {
            list = s.mid(equals);
        }
    }
    if (list.isEmpty())
        return r;
    r.formed = true;
    const QChar first = s.at(0);
    r.target = (first == u'U' || first == u'V' || first == u'W') ? first : QChar(u'W');
    const QString written = s.left(equals - 1);
    r.whole = open == 0 || (open == equals + 1 && (close == s.size() || close == 0));
    r.exact = written.size() == 1 && written.at(0) == first && first == r.target && r.whole
              && (open == 0 || close != 0);
    if (!list.endsWith(u','))
        list += u',';
    r.list = list;
    r.items = list.split(u',');
    r.items.removeLast(); // the piece after the final ","
    return r;
}

SumReading ReadSumStatement(const QString& s)
{
    SumReading r;
    const int equals = PositionOf(s, u'=');
    const int sigma = PositionOf(s, u'Σ');
    if (equals <= 1 || sigma < 3)
        return r;
    BracketGroupsEnd(s, sigma);
    const BracketGroupPositions g = BracketGroups;
    if (g.close3 != s.size())
        return r;
    r.formed = true;
    r.target = s.left(equals - 1);
    r.lower = BracketGroupText(s, 1);
    r.upper = BracketGroupText(s, 2);
    r.term = BracketGroupText(s, 3);
    r.whole = sigma == equals + 1 && g.open1 == sigma + 1 && g.open2 == g.close1 + 1 && g.open3 == g.close2 + 1;
    r.exact = IsTargetLetter(r.target) && r.whole;
    return r;
}

IntegralReading ReadIntegralStatement(const QString& s)
{
    IntegralReading r;
    const int sign = FindIntegralSign(s, 1);
    const int end = sign >= 3 ? BracketGroupsEnd(s, sign) : 0;
    if (sign < 3 || end < 7)
        return r;
    r.formed = true;
    r.target = s.left(sign - 2);
    r.text = s.mid(sign - 1, end - sign + 1);
    // The groups as the integral reads them from its own text.
    BracketGroupsEnd(r.text, 1);
    const BracketGroupPositions g = BracketGroups;
    r.lower = BracketGroupText(r.text, 1);
    r.upper = BracketGroupText(r.text, 2);
    r.integrand = BracketGroupText(r.text, 3);
    r.hasSteps = g.close4 > g.open4 && g.open4 > 7;
    r.steps = r.hasSteps ? BracketGroupText(r.text, 4) : QString();
    const bool groupsOnly = g.open1 == 2 && g.open2 == g.close1 + 1 && g.open3 == g.close2 + 1
                            && (r.hasSteps ? g.open4 == g.close3 + 1 && g.close4 == r.text.size()
                                           : g.close3 == r.text.size());
    r.whole = s.at(sign - 2) == u'=' && end == s.size() && groupsOnly;
    r.exact = IsTargetLetter(r.target) && r.whole;
    return r;
}

ConditionalReading ReadConditionalStatement(const QString& s)
{
    ConditionalReading r;
    if (!s.startsWith(QStringLiteral("IF")))
        return r;
    BracketGroupsEnd(s, 1);
    const BracketGroupPositions g = BracketGroups;
    if (!(g.close2 > 5 && g.close2 <= s.size()))
        return r;
    r.formed = true;
    r.condition = BracketGroupText(s, 1);
    r.branches << BracketGroupText(s, 2);
    int last = g.close2;
    bool contiguous = g.open1 == 3 && g.open2 == g.close1 + 1;
    if (g.close3 >= 8) {
        r.branches << BracketGroupText(s, 3);
        contiguous = contiguous && g.open3 == g.close2 + 1;
        last = g.close3;
    }
    if (g.close4 >= 10) {
        r.branches << BracketGroupText(s, 4);
        contiguous = contiguous && g.open4 == g.close3 + 1;
        last = g.close4;
    }
    r.whole = contiguous && last == s.size();
    r.exact = r.whole;
    for (const QString& branch : r.branches)
        r.exact = r.exact && (branch.isEmpty() || ReadAssignment(branch).exact);
    return r;
}

bool SameExpression(const QString& typed, const QString& tidied)
{
    if (tidied.contains(QStringLiteral("请修改")))
        return false;
    const QString a = PrepareFormulaStatement(typed), b = PrepareFormulaStatement(tidied);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool numberA = IsDigitChar(a[i]) || a[i] == u'.';
        const bool numberB = IsDigitChar(b[j]) || b[j] == u'.';
        if (numberA && numberB) {
            const qsizetype endA = NumberEnd(a, i), endB = NumberEnd(b, j);
            const QStringView x = QStringView(a).mid(i, endA - i), y = QStringView(b).mid(j, endB - j);
            // A postfix sign reads its operand back as written ("1E-3!" is not "0.001!").
            const bool postfix = endA < a.size() && QStringView(u"!%‰").contains(a[endA]);
            if (postfix ? x != y : !SameNumber(x, y))
                return false;
            i = endA;
            j = endB;
        } else if (a[i] == b[j]) {
            ++i;
            ++j;
        } else {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

} // namespace qy
