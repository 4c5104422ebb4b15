#include "core/formuladomain.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "core/engine.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/formulagrammar.h"
#include "core/numbers.h"
#include "platform/doubles.h"

namespace qy {

namespace {

const QString kMark = QStringLiteral("须");
const QString kToCorrect = QStringLiteral("请修改");
const QString kDomainFormError = QStringLiteral("范围语句的格式应为 须(条件)(输入)(范围)，如 须(C<90)(倾角δ)(0≤δ<90°)");
const QString kConditionError =
    QStringLiteral("范围语句的条件应为一个表达式或比较，如 C>0、C<90、C<>0、0<C≤90（连续比较须同向）");
const QString kComparisons = QStringLiteral("≤≥≠<>=");

bool IsOpen(QChar c) { return c == u'(' || c == u'（'; }
bool IsClose(QChar c) { return c == u')' || c == u'）'; }

// A condition read as typed text is read: its parts (normalised, without white
// space) and the signs between them, one fewer. Not readable: an empty part, a
// part whose brackets do not pair, a sign the statement does not take, or a
// chain that turns.
struct Condition {
    bool readable = false;
    QStringList parts;
    QStringList signs;
    QString foreign; // the first character of a part that no expression holds
};

Condition ReadCondition(const QString& written)
{
    Condition out;
    QString c = NormaliseExpressionText(WithoutWhiteSpace(written)); // "<=" "=>" 小于 … become signs
    c.replace(QStringLiteral("<>"), QStringLiteral("≠"));
    if (c.contains(QStringLiteral("!="))) // a factorial or "≠"? neither is guessed
        return out;
    QString part;
    for (QChar ch : c) {
        if (kComparisons.contains(ch)) {
            out.parts << part;
            out.signs << QString(ch);
            part.clear();
        } else {
            part += ch;
        }
    }
    out.parts << part;
    for (const QString& p : out.parts) {
        if (p.isEmpty())
            return out;
        if (out.foreign.isEmpty())
            out.foreign = ForeignCharacter(p);
        int depth = 0; // brackets pair within each part
        for (QChar ch : p)
            if ((depth += ch == u'(' ? 1 : ch == u')' ? -1 : 0) < 0)
                return out;
        if (depth != 0)
            return out;
    }
    if (out.signs.size() >= 2) {
        const auto all = [&out](const QString& allowed) {
            for (const QString& sign : out.signs)
                if (!allowed.contains(sign))
                    return false;
            return true;
        };
        if (!all(QStringLiteral("<≤")) && !all(QStringLiteral(">≥")))
            return out;
    }
    out.readable = true;
    return out;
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

CalcValue ValueOf(const QString& part)
{
    return ToCalcNumber(CalcValue(EvaluateExpression(part.toUpper())));
}

// The outputs the run's domain statements left without a value, by name as the
// output statement reads it, with the words that say why.
QHash<QString, QString> NoValueOutputs;

// Rows bound with fewer digits than were typed: the value bound and the typed one.
struct TypedLetter {
    Decimal bound, typed;
};
std::map<char16_t, TypedLetter> TypedLetters;

// While a condition is evaluated: the 28-digit decimal, whatever the page's
// precision, and each letter that still holds what its row bound reads what was
// typed; both given back afterwards.
class TypedReading {
public:
    TypedReading() : precision_(HighPrecision)
    {
        HighPrecision = -1;
        for (const auto& [letter, t] : TypedLetters) {
            CalcValue& v = Var(QChar(letter));
            if (v.isDecimal() && v.decimal() == t.bound) {
                v = CalcValue(t.typed);
                swapped_.push_back(letter);
            }
        }
    }
    ~TypedReading()
    {
        for (const char16_t letter : swapped_)
            Var(QChar(letter)) = CalcValue(TypedLetters.at(letter).bound);
        HighPrecision = precision_;
    }
    TypedReading(const TypedReading&) = delete;
    TypedReading& operator=(const TypedReading&) = delete;

private:
    short precision_;
    std::vector<char16_t> swapped_;
};

// The words with each "{L}" (a letter variable in braces) replaced by the
// letter's value, written as an output writes it.
QString WordsWithValues(const QString& words)
{
    static const QRegularExpression letter(QStringLiteral("\\{([A-Za-z])\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = letter.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QChar l = m.captured(1).at(0).toUpper();
        if (!HasLetterVariable(l))
            continue;
        out += words.mid(from, m.capturedStart() - from);
        out += OutputValueText(Var(l), LetterFromDouble(l), false);
        from = m.capturedEnd();
    }
    return from == 0 ? words : out + words.mid(from);
}

// True when every comparison of the condition holds; false as soon as one does
// not, or a part cannot be evaluated (the evaluator's error is then in the log).
bool ConditionHolds(const Condition& c)
{
    try {
        CalcValue left = ValueOf(c.parts[0]);
        if (CalcErrorCount > 0)
            return false;
        if (c.signs.isEmpty())
            return Compare(left, CalcValue(Decimal())) > 0;
        for (qsizetype i = 0; i < c.signs.size(); ++i) {
            const CalcValue right = ValueOf(c.parts[i + 1]);
            if (CalcErrorCount > 0 || !Holds(Compare(left, right), c.signs[i]))
                return false;
            left = right;
        }
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool IsDomainStatement(const QString& statement)
{
    return statement.contains(kMark);
}

DomainStatement ReadDomainStatement(const QString& statement)
{
    DomainStatement out;
    QString s = TrimFormulaSpace(statement);
    if (s.endsWith(u';'))
        s = TrimFormulaSpace(s.chopped(1));
    if (!s.startsWith(kMark))
        return out;
    QStringList groups;
    qsizetype i = kMark.size();
    while (i < s.size()) {
        while (i < s.size() && s[i].isSpace())
            ++i;
        if (i == s.size())
            break;
        if (!IsOpen(s[i]))
            return out;
        int depth = 0;
        const qsizetype start = i + 1;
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
    out.input = TrimFormulaSpace(groups[1]);
    out.range = TrimFormulaSpace(groups[2]);
    out.valid = !TrimFormulaSpace(out.condition).isEmpty() && !out.input.isEmpty() && !out.range.isEmpty();
    return out;
}

QString TidyDomainStatement(const QString& statement)
{
    if (statement.contains(kToCorrect))
        return statement; // marked: kept as it stands until the author takes the mark away
    const QString marked = kToCorrect + statement;
    const DomainStatement d = ReadDomainStatement(statement);
    if (!d.valid)
        return marked;
    const Condition c = ReadCondition(d.condition);
    if (!c.readable || !c.foreign.isEmpty())
        return marked;
    QString condition;
    for (qsizetype i = 0; i < c.parts.size(); ++i) {
        const QString tidied = TidyExpression(c.parts[i]);
        if (!SameExpression(c.parts[i], tidied))
            return marked;
        if (i > 0)
            condition += u' ' + c.signs[i - 1] + u' ';
        condition += tidied;
    }
    return kMark + u'(' + condition + QStringLiteral(")(") + d.input + QStringLiteral(")(") + d.range + u')';
}

QString DomainRefusal(const QString& input, const QString& range)
{
    return QStringLiteral("输入的“%1”超出本页范围：%2。请修改输入数据。").arg(input, range);
}

QString NoValueText(const QString& reason)
{
    return QStringLiteral("无值：") + reason;
}

QString NoValueReason(const QString& outputName)
{
    const auto it = NoValueOutputs.constFind(outputName);
    return it == NoValueOutputs.cend() ? QString() : *it;
}

void ClearNoValueOutputs()
{
    NoValueOutputs.clear();
}

void SetTypedLetterValue(QChar letter, const Decimal& typed)
{
    const CalcValue& bound = Var(letter);
    if (HasLetterVariable(letter) && bound.isDecimal() && !(bound.decimal() == typed))
        TypedLetters[letter.unicode()] = {bound.decimal(), typed};
    else
        TypedLetters.erase(letter.unicode());
}

void ClearTypedLetterValues()
{
    TypedLetters.clear();
}

struct DomainStatementReading {
    DomainStatement statement;
    Condition condition; // read only from a valid statement
};

std::shared_ptr<const DomainStatementReading> PrepareDomainStatement(const QString& statement)
{
    auto read = std::make_shared<DomainStatementReading>();
    read->statement = ReadDomainStatement(statement);
    if (read->statement.valid)
        read->condition = ReadCondition(read->statement.condition);
    return read;
}

bool RunDomainStatement(const QString& statement)
{
    return RunDomainStatement(statement, *PrepareDomainStatement(statement));
}

bool RunDomainStatement(const QString& statement, const DomainStatementReading& read)
{
    if (CalcErrorCount > 0)
        return false; // the run has failed already: its first error stands, nothing is checked
    const DomainStatement& d = read.statement;
    if (!d.valid) {
        LogCalcError(kDomainFormError);
        return false;
    }
    const Condition& c = read.condition;
    if (!c.readable) {
        LogCalcError(kConditionError);
        return false;
    }
    if (!c.foreign.isEmpty()) {
        LogCalcError(UnreadableCharacterMessage(statement, c.foreign));
        return false;
    }
    bool holds = false;
    {
        const TypedReading typed;
        holds = ConditionHolds(c);
    }
    if (holds)
        return true;
    if (CalcErrorCount == 0 && d.input.startsWith(u'→')) {
        // An output without a value here: the run goes on, and the output is named.
        NoValueOutputs.insert(PrepareFormulaStatement(d.input.mid(1)), WordsWithValues(d.range));
        return true;
    }
    LogCalcError(DomainRefusal(WordsWithValues(d.input), WordsWithValues(d.range)));
    return false;
}

} // namespace qy
