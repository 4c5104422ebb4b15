// The evaluator rewrites the expression text: each step finds an operator or a
// name, computes its value with the number routines and writes the value back in
// place of the operator and its operands, as a number literal that later steps
// read again. Brackets go innermost first; inside a bracket-free text the levels are
// constants, letter variables, functions, postfix "! % ‰", "^", "* / \" and "+ -",
// each applied strictly from left to right ("2^3^2" is 64). A sign that begins a
// number belongs to it ("-2^2" is 4), while "!" leaves it outside ("-3!" is -6).
//
// Every phase removes at least one operator or name per rewrite, so evaluation
// ends after a number of steps bounded by the length of the text; a guard on the
// number of rewrites makes that explicit.
#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/expr_internal.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "core/powers.h"
#include "platform/host.h"

namespace qy {

using namespace expr;

namespace {

const QString kOne = QStringLiteral("1");

QString Pad(QStringView s)
{
    QString r(s.size() + 2, Qt::Uninitialized);
    QChar* out = r.data();
    out[0] = QLatin1Char(' ');
    std::copy(s.begin(), s.end(), out + 1);
    out[s.size() + 1] = QLatin1Char(' ');
    return r;
}

// Pad(TrimBlanks(s)) without the intermediate text.
QString PadTrimmed(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == u' ')
        ++b;
    while (e > b && s.at(e - 1) == u' ')
        --e;
    return Pad(QStringView(s).mid(b, e - b));
}

// `t` with its 0-based characters [from, to) replaced by `value`, in one allocation.
QString Splice(const QString& t, qsizetype from, qsizetype to, const QString& value)
{
    const QStringView head = QStringView(t).left(from), tail = QStringView(t).mid(to);
    QString r(head.size() + value.size() + tail.size(), Qt::Uninitialized);
    QChar* out = std::copy(head.begin(), head.end(), r.data());
    out = std::copy(value.begin(), value.end(), out);
    std::copy(tail.begin(), tail.end(), out);
    return r;
}

// Raised when a phase has rewritten the text more often than its operators allow;
// never expected, it ends the evaluation through the general failure message.
struct RunawayEvaluation {};

int RewriteLimit(const QString& s) { return int(s.size()) * 4 + 64; }

// The value of an argument as the trimmed text of its calculation number.
QString NumberText(const CalcValue& v)
{
    return ValueText(v);
}

QString VariableText(QChar letter)
{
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

// Failure of a flat evaluation that has already been logged.
struct LoggedFailure {};

// The binary phases ("^", "* / \", "+ -"): finds the operators in `ops`, reads the
// operand on each side, writes the value back and starts again from the left.
template <typename IsOperatorAt, typename Compute, typename AfterRewrite>
void BinaryPhase(QString& t, IsOperatorAt isOperatorAt, Compute compute, AfterRewrite after,
                    qsizetype lastScanPos)
{
    int rewrites = 0;
    const int limit = RewriteLimit(t);
    qsizetype j = 2; // 1-based
    while (j <= t.size() + lastScanPos) {
        if (!isOperatorAt(t, j)) {
            ++j;
            continue;
        }
        if (++rewrites > limit)
            throw RunawayEvaluation{};
        const QString left = ReadNumberBackward(t, int(j - 1));
        const QString right = ReadNumberForward(t, int(j + 1));
        const QString value = NumberText(compute(t, t.at(j - 1).unicode(), left, right));
        const qsizetype first = j - left.size();      // 1-based first character replaced
        const qsizetype last = j + right.size();      // 1-based last character replaced
        t = Splice(t, first - 1, last, value);
        t = after(t);
        j = 2;
    }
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

    // Functions: a name takes the number literal right after it as its argument.
    t = PaddedTidySigns(t);
    for (qsizetype i = 2; i <= t.size(); ++i) { // 1-based
        if (!IsAsciiLetter(t.at(i - 1).unicode()))
            continue;
        const QString run = ReadLetters(t, int(i));
        if (run == QLatin1String("E"))
            continue;
        if (!IsFunctionName(run)) {
            LogCalcError(t.mid(i - 1, 4) + QStringLiteral(" 函数错误！请修改算式后计算。"));
            throw LoggedFailure{};
        }
        qsizetype after = i + run.size(); // 1-based position after the name
        CalcValue x;
        if (FunctionTakesArgument(run)) {
            const QString argument = ReadNumberForward(t, int(after));
            x = ToCalcNumber(CalcValue(argument));
            after += argument.size();
        }
        const std::optional<CalcValue> value = EvaluateFunction(run, x);
        if (!value)
            throw LoggedFailure{};
        t = Splice(t, i - 1, after - 1, NumberText(*value));
        // The scan goes on at i + 1, inside the value written back.
    }

    // Postfix operators "!", "%" and "‰".
    t = PadTrimmed(t);
    for (qsizetype j = 2; j <= t.size(); ++j) { // 1-based
        const char16_t c = t.at(j - 1).unicode();
        if (c != u'!' && c != u'%' && c != kPerMille)
            continue;
        const QString operand = ReadNumberBackward(t, int(j - 1));
        QString value;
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
            value = kept + product.toText();
        } else {
            const Decimal divisor = Decimal::fromInt(c == u'%' ? 100 : 1000);
            value = NumberText(ToCalcNumber(CalcValue(operand)) / CalcValue(divisor));
        }
        const qsizetype first = j - operand.size();
        t = Splice(t, first - 1, j, value);
        j = first + value.size() - 1; // the loop's ++j goes on after the value
    }

    // Powers.
    t = PaddedTidySigns(t);
    BinaryPhase(
        t, [](const QString& s, qsizetype j) { return s.at(j - 1).unicode() == u'^'; },
        [](const QString&, char16_t, const QString& l, const QString& r) {
            return CalcPower(CalcValue(l), CalcValue(r));
        },
        [](const QString& s) { return s; }, 0);

    // "*", "/" and "\".
    t = PadTrimmed(t);
    BinaryPhase(
        t,
        [](const QString& s, qsizetype j) {
            const char16_t c = s.at(j - 1).unicode();
            return c == u'*' || c == u'/' || c == u'\\';
        },
        [](const QString& s, char16_t op, const QString& l, const QString& r) -> CalcValue {
            if (op == u'*')
                return CalcMultiply(CalcValue(l), CalcValue(r));
            if (op == u'\\')
                return CalcRemainder(CalcValue(l), CalcValue(r));
            const CalcValue divisor = ToCalcNumber(CalcValue(TrimBlanks(r)));
            if (Compare(divisor, CalcValue(std::int32_t(0))) == 0) { // a tiny double is no zero
                LogCalcError(s + QStringLiteral("  除数为0错误！请修改算式后计算。"));
                throw LoggedFailure{};
            }
            return CalcDivide(CalcValue(l), CalcValue(r));
        },
        [](const QString& s) { return s; }, 0);

    // "+" and "-": a sign is an operator when something other than a blank or an
    // exponent mark stands before it.
    t = TidySignsStrict(t);
    BinaryPhase(
        t,
        [](const QString& s, qsizetype j) {
            if (j > s.size() - 1)
                return false;
            const char16_t c = s.at(j - 1).unicode(), p = s.at(j - 2).unicode();
            return (c == u'+' || c == u'-') && p != u' ' && p != u'E';
        },
        [](const QString&, char16_t op, const QString& l, const QString& r) {
            return op == u'+' ? CalcAdd(CalcValue(l), CalcValue(r)) : CalcSubtract(CalcValue(l), CalcValue(r));
        },
        [](const QString& s) { return TidySignsStrict(s); }, -1);

    t = TidySignsStrict(t);
    return NumberText(ToCalcNumber(CalcValue(ReadNumberForward(t, 1))));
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
            const QString prefix = t.left(i - 1);
            const int restOpen = opens - prefixOpen, restClose = closes - prefixClose;
            if (prefixClose > prefixOpen) {
                LogAndShow(prefix + QStringLiteral(" 算式中--括号顺序--错误,请修改算式！"));
                return kOne;
            }
            if (restOpen > restClose) {
                LogAndShow(t.mid(i - 1) + QStringLiteral(" 算式中--括号顺序--错误,请修改算式！"));
                return kOne;
            }
        }
    }

    // Innermost brackets first; a bracket's value joins what stood before its "(",
    // so a function name takes it as its argument ("SIN(30)" becomes "SIN30").
    for (int round = 0; round < opens; ++round) {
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
                return kOne;
            break;
        }
    }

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
        return ExpressionBody(text);
    } catch (...) {
        LogCalcError(QStringLiteral("  计算独立表达式过程中：") + TrimBlanks(text)
                     + QStringLiteral("出现超出计算范围错误！返回1值。"));
        return kOne;
    }
}

} // namespace qy
