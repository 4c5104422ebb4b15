// The evaluator's rule is a rewrite of the expression text: each step finds an
// operator or a name, computes its value with the number routines and writes the
// value back in place of the operator and its operands, as a number literal that
// later steps read again. Brackets go innermost first; inside a bracket-free text
// the levels are constants, letter variables, functions, postfix "! % ‰", "^",
// "* / \" and "+ -", each applied strictly from left to right ("2^3^2" is 64). A
// sign that begins a number belongs to it ("-2^2" is 4), while "!" leaves it
// outside ("-3!" is -6).
//
// Each level is carried out in one pass over the text, so that evaluation costs
// time in proportion to the length of the text: brackets are reduced with a stack
// of the open ones, the name and postfix levels write their output once, left to
// right, and the binary operators fold a list of operands (expr_operators.cpp).
// Each pass gives the texts, values, counts and messages of the step-by-step
// rewrite, and where a written value could be read differently from the way the
// pass reads it, the rewrite itself goes on from the text reached.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine.h"
#include "core/expr_internal.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "platform/host.h"

namespace qy {

using namespace expr;

namespace {

const QString kOne = QStringLiteral("1");

QString VariableText(QChar letter)
{
    if (LetterFromDouble(letter))
        MarkDoubleUsed(); // its value came through a double: so does what is computed from it
    const QString t = ValueText(Var(letter));
    return t.isEmpty() ? QStringLiteral("0") : t; // a variable that was never set reads 0
}

// Rounds to the nearest integer, halves to even.
double RoundHalfEven(double d)
{
    const double f = std::floor(d);
    const double diff = d - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

QString Joined(QStringView a, QStringView b)
{
    QString r;
    r.reserve(a.size() + b.size());
    r.append(a);
    r.append(b);
    return r;
}

// The functions from the 1-based position `i` of `t` on, rewriting the text at
// every name: a name takes the number literal right after it as its argument, and
// the scan goes on at i + 1, inside the value written back.
void RewriteFunctions(QString& t, qsizetype i);

// One function at the 0-based position `k` of `t`: the name and its argument
// replaced by the value, given back as `value` with the end of the argument as
// `after`. Throws LoggedFailure after a logged fault.
void EvaluateFunctionAt(const QString& t, qsizetype k, const QString& name, QString& value, qsizetype& after,
                        CalcValue* number = nullptr)
{
    if (!IsFunctionName(name)) {
        LogCalcError(t.mid(k, 4) + QStringLiteral(" 函数错误！请修改算式后计算。"));
        throw LoggedFailure{};
    }
    after = k + name.size(); // 0-based, after the name
    CalcValue x;
    if (FunctionTakesArgument(name)) {
        const QString argument = ReadNumberForward(t, int(after + 1));
        x = ToCalcNumber(CalcValue(argument));
        after += argument.size();
    }
    const std::optional<CalcValue> result = EvaluateFunction(name, x);
    if (!result)
        throw LoggedFailure{};
    value = ValueText(*result);
    if (number)
        *number = *result;
}

void RewriteFunctions(QString& t, qsizetype i)
{
    for (; i <= t.size(); ++i) { // 1-based
        if (!IsAsciiLetter(t.at(i - 1).unicode()))
            continue;
        const QString name = ReadLetters(t, int(i));
        if (name == QLatin1String("E"))
            continue;
        QString value;
        qsizetype after = 0;
        EvaluateFunctionAt(t, i - 1, name, value, after);
        t = Splice(t, i - 1, after, value);
    }
}

// True when the rewrite's scan, going on inside `value` from its second
// character, finds no name there: only exponent marks followed by a non-letter.
bool HoldsNoName(const QString& value)
{
    if (value.isEmpty())
        return false;
    for (qsizetype k = 1; k < value.size(); ++k) {
        const char16_t c = value.at(k).unicode();
        if (!IsAsciiLetter(c))
            continue;
        if (c != u'E' || k + 1 == value.size() || IsAsciiLetter(value.at(k + 1).unicode()))
            return false;
    }
    return true;
}

// Functions, written out once from left to right. The text `t` is padded, so
// position 1 is a blank. The values written are noted in `written`.
void FunctionLevel(QString& t, WrittenNumbers& written)
{
    const QString source = t;
    TextBuilder out(source.size() + 64);
    out.append(source.at(0));
    qsizetype k = 1; // 0-based: source[0, k) is done
    try {
        while (k < source.size()) {
            const QChar ch = source.at(k);
            if (!IsAsciiLetter(ch.unicode())) {
                out.append(ch);
                ++k;
                continue;
            }
            const QString name = ReadLetters(source, int(k + 1));
            if (name == QLatin1String("E")) {
                out.append(ch);
                ++k;
                continue;
            }
            // What follows the name is still the source, so it reads the same.
            QString value;
            qsizetype after = 0;
            CalcValue number;
            EvaluateFunctionAt(source, k, name, value, after, &number);
            if (!HoldsNoName(value)) {
                // The rewrite goes on inside the value: hand it the text.
                t = Joined(out.view(), Joined(value, QStringView(source).mid(after)));
                break;
            }
            out.append(value);
            written.note(value, number);
            k = after;
        }
    } catch (...) {
        t = Joined(out.view(), QStringView(source).mid(k));
        throw;
    }
    if (k < source.size())
        RewriteFunctions(t, out.size() + 2);
    else
        t = out.toString();
}

bool IsPostfix(char16_t c) { return c == u'!' || c == u'%' || c == kPerMille; }

// The value of a postfix operator `c` after `operand`.
QString PostfixValue(char16_t c, const QString& operand)
{
    if (c == u'!') {
        const qsizetype minus = operand.lastIndexOf(u'-');
        const QString kept = operand.left(minus + 1);
        const double n = RoundHalfEven(LeadingNumber(operand.mid(minus + 1)));
        static const Decimal limit = Decimal::fromText(u"10000000000000000000000000000");
        Decimal product = Decimal::fromInt(1);
        for (int k = 1; k <= n; ++k) {
            product = product * Decimal::fromInt(k);
            if (product > limit) {
                LogCalcError(QStringLiteral("阶乘计算时数值太大，超出计算范围。"));
                throw LoggedFailure{};
            }
        }
        return kept + product.toText();
    }
    const Decimal divisor = Decimal::fromInt(c == u'%' ? 100 : 1000);
    return ValueText(ToCalcNumber(CalcValue(operand)) / CalcValue(divisor));
}

// Postfix operators "!", "%" and "‰", written out once from left to right: the
// operand is read back from what has been written, and the scan goes on after
// the operator.
void PostfixLevel(QString& t)
{
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return IsPostfix(c.unicode()); }))
        return;
    const QString source = t;
    TextBuilder out(source.size() + 64);
    out.append(source.at(0));
    qsizetype k = 1;
    try {
        for (; k < source.size(); ++k) {
            const char16_t c = source.at(k).unicode();
            if (!IsPostfix(c)) {
                out.append(QChar(c));
                continue;
            }
            const QString operand = ReadNumberBackwardIn(out.view());
            const QString value = PostfixValue(c, operand);
            out.truncate(out.size() - operand.size());
            out.append(value);
        }
    } catch (...) {
        t = Joined(out.view(), QStringView(source).mid(k));
        throw;
    }
    t = out.toString();
}

// `t` is the working text, kept by the caller for the failure message.
QString FlatBody(const QString& input, QString& t)
{
    t = UpperCase(input);
    if (IsEmptyText(t))
        return QStringLiteral("0");
    if (t.size() == 1)
        return EvaluateSingleChar(t);

    // Constants.
    t = PaddedTidySigns(t);
    bool anyConstant = false, anyLetter = false;
    for (QChar ch : t) {
        const char16_t c = ch.unicode();
        anyConstant = anyConstant || c == kPi || c == kSmallPi || c == kE || c == kSmallE;
        anyLetter = anyLetter || IsUpperLetter(c);
    }
    if (anyConstant) {
        TextBuilder out(t.size() + 64);
        for (QChar ch : t) {
            const char16_t c = ch.unicode();
            if (c == kPi || c == kSmallPi)
                out += kPiText;
            else if (c == kE || c == kSmallE)
                out += kEText;
            else
                out.append(ch);
        }
        t = out.toString();
    }

    // Letter variables: a letter with no letter on either side; "E" after a digit is
    // the exponent mark of a number.
    if (anyLetter) {
        TextBuilder out(t.size() + 32);
        out.append(t.at(0));
        for (qsizetype i = 1; i < t.size(); ++i) {
            const char16_t c = t.at(i).unicode();
            const char16_t p = out.isEmpty() ? u' ' : out.back().unicode();
            const char16_t n = i + 1 < t.size() ? t.at(i + 1).unicode() : u' ';
            if (IsUpperLetter(c) && !IsUpperLetter(p) && !IsUpperLetter(n) && !(c == u'E' && IsDigit(p))) {
                if (c == u'O') {
                    LogCalcError(QStringLiteral("出错了！式中出现了英文O字母变量！请修改算式后计算。"));
                    throw LoggedFailure{};
                }
                out += VariableText(t.at(i));
                continue;
            }
            out.append(t.at(i));
        }
        t = out.toString();
    }

    t = PaddedTidySigns(t);
    WrittenNumbers written;
    if (anyLetter)
        FunctionLevel(t, written);

    t = PadTrimmed(t);
    PostfixLevel(t);

    return EvaluateOperators(t, &written);
}

} // namespace

QString EvaluateSingleChar(const QString& text)
{
    const QString t = UpperCase(TrimBlanks(text));
    const char16_t c = t.size() == 1 ? t.at(0).unicode() : 0;
    if (t.size() == 1) {
        if (IsDigit(c))
            return t;
        if (IsUpperLetter(c) && c != u'O')
            return VariableText(t.at(0));
        if (c == kPi || c == kSmallPi)
            return kPiText;
        if (c == kE || c == kSmallE)
            return kEText;
    }
    LogCalcError(QStringLiteral("赋值单字符表达式过程中：[ ") + t + QStringLiteral(" ] 字符错误！返回 1 值。"));
    return kOne;
}

QString EvaluateFlatExpression(const QString& text)
{
    if (CalcErrorCount > 0)
        return kOne;
    if (IsOwnDecimalText(text))
        return text; // what the levels below would give back, read and written again
    QString working;
    try {
        return FlatBody(text, working);
    } catch (const LoggedFailure&) {
        return kOne;
    } catch (...) {
        // A number service failed (overflow, invalid argument) or the text could not
        // be reduced.
        LogCalcError(QStringLiteral("计算无括号表达式过程中，") + TrimBlanks(working)
                     + QStringLiteral("出现超出计算范围错误！返回[1]。"));
        return kOne;
    }
}

namespace {

void LogAndShow(const QString& message)
{
    LogCalcError(message);
    ShowMessage(CalcLastError);
}

// Innermost brackets first, `rounds` times, rewriting the text: each round finds
// the first "(" with no bracket between it and the next ")", and writes the value
// of what stands between them in their place. False when a bracket's evaluation
// logged a fault.
bool RewriteBrackets(QString& t, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        const qsizetype length = t.size();
        for (qsizetype k = 2; k <= length - 1; ++k) { // 1-based
            if (t.at(k - 2).unicode() != u'(' || t.at(k - 1).unicode() == u'(')
                continue;
            qsizetype close = -1;
            for (qsizetype m = k; m <= length; ++m) {
                const char16_t c = t.at(m - 1).unicode();
                if (c == u'(')
                    break;
                if (c == u')') {
                    close = m;
                    break;
                }
            }
            if (close < 0)
                continue;
            const QString value = EvaluateFlatExpression(t.mid(k - 1, close - k));
            t = Splice(t, k - 2, close, value);
            if (CalcErrorCount > 0)
                return false;
            break;
        }
    }
    return true;
}

// The rounds of RewriteBrackets in one pass. A round reduces the first "(" whose
// next bracket is a ")". The text is written out left to right, and a ")" that
// comes when the last bracket written is a "(" replaces that bracket by its value
// at once; what has been written then holds no such pair, and as a value holds no
// bracket, the brackets go in the order of the rounds. An empty bracket at the
// very end of the text stays, as the rounds leave it (they look for a "(" at most
// at the third-to-last position).
bool ReduceBrackets(QString& t, int rounds)
{
    const QString source = t;
    TextBuilder out(source.size());
    std::vector<qsizetype> brackets; // positions in `out` of the brackets written
    int reduced = 0;
    for (qsizetype k = 0; k < source.size(); ++k) {
        const QChar ch = source.at(k);
        const bool closes = ch.unicode() == u')' && !brackets.empty() && out.view().at(brackets.back()) == u'(';
        if (!closes || (brackets.back() == out.size() - 1 && k == source.size() - 1)) {
            if (ch.unicode() == u'(' || ch.unicode() == u')')
                brackets.push_back(out.size());
            out.append(ch);
            continue;
        }
        const qsizetype open = brackets.back();
        brackets.pop_back();
        const QString value = EvaluateFlatExpression(out.view().mid(open + 1).toString());
        out.truncate(open);
        ++reduced;
        if (CalcErrorCount > 0)
            return false;
        if (value.contains(u'(') || value.contains(u')')) {
            // A bracket in a value (a text variable's) takes part in later rounds.
            t = Joined(out.view(), Joined(value, QStringView(source).mid(k + 1)));
            return RewriteBrackets(t, rounds - reduced);
        }
        out.append(value);
    }
    t = out.toString();
    return true;
}

QString ExpressionBody(const QString& input)
{
    QString t = UpperCase(TrimBlanks(input));
    if (IsEmptyText(t))
        return QStringLiteral("0");
    if (t.size() == 1)
        return EvaluateSingleChar(t);

    const int opens = CountChar(t, u'('), closes = CountChar(t, u')');
    if (opens != closes) {
        LogAndShow(t + QStringLiteral(" 算式中--括号不能配对--错误,请修改算式！"));
        return kOne;
    }
    if (opens == 0) {
        // Unchanged: after a reader's fault the flat evaluator goes on with what the
        // reader gave, and its last reading is the value ("5\0" gives 5 with the
        // quotient message logged); the caller judges the run by the error log.
        return EvaluateFlatExpression(t);
    }

    // Bracket order, at every "(" that is not followed by another "(".
    {
        int prefixOpen = 0, prefixClose = 0; // counts over t[0 .. i-2] (1-based 1 .. i-1)
        for (qsizetype i = 2; i <= t.size() - 1; ++i) {
            const char16_t before = t.at(i - 2).unicode();
            prefixOpen += before == u'(';
            prefixClose += before == u')';
            if (before != u'(' || t.at(i - 1).unicode() == u'(')
                continue;
            const int restOpen = opens - prefixOpen, restClose = closes - prefixClose;
            if (prefixClose > prefixOpen) {
                LogAndShow(t.left(i - 1) + QStringLiteral(" 算式中--括号顺序--错误,请修改算式！"));
                return kOne;
            }
            if (restOpen > restClose) {
                LogAndShow(t.mid(i - 1) + QStringLiteral(" 算式中--括号顺序--错误,请修改算式！"));
                return kOne;
            }
        }
    }

    // A bracket's value joins what stood before its "(", so a function name takes
    // it as its argument ("SIN(30)" becomes "SIN30").
    if (!ReduceBrackets(t, opens))
        return kOne;

    const QString value = EvaluateFlatExpression(TidySigns(t));
    if (CalcErrorCount > 0)
        return kOne;
    return TrimBlanks(value);
}

} // namespace

QString EvaluateExpression(const QString& text)
{
    if (CalcErrorCount > 0)
        return kOne;
    try {
        // A fault logged on the way makes the result the failure value, also
        // where a text without brackets went on with what a reader gave.
        const QString value = ExpressionBody(text);
        return CalcErrorCount > 0 ? kOne : value;
    } catch (...) {
        LogCalcError(QStringLiteral("  计算独立表达式过程中：") + TrimBlanks(text)
                     + QStringLiteral("出现超出计算范围错误！返回1值。"));
        return kOne;
    }
}

} // namespace qy
