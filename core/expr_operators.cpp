// The binary operators of a bracket-free text: powers "^", then "* / \", then
// "+ -", each level strictly from left to right.
//
// The rule is a rewrite of the text: the leftmost operator of the level is found,
// its operands are read with the number readers, the value is written back in
// their place as a number literal, and the scan starts again from the left. Done
// literally that costs a scan and a copy of the whole text per operator.
//
// A text that is a plain sequence of signed number literals and operators (what a
// tidied expression becomes once its names and postfix operators are gone) is cut
// once into its operands and operators instead, and each level folds that list
// from the left. Every operation gets exactly the texts that the readers would
// read at that point (an operand keeps the sign that the backward reader counts
// as its own, and values are kept as the texts written back), so results, trust
// figures, counts and messages are those of the rewrite. A text outside that form
// goes through the rewrite itself, and so does the rest of a fold as soon as a
// value would not read back as one literal: the fold then hands over the text as
// the rewrite has it at that point, which is all the state the rewrite keeps.
#include <QVarLengthArray>

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/expr_internal.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "core/powers.h"

namespace qy::expr {

namespace {

// Raised when a phase has rewritten the text more often than its operators allow;
// never expected, it ends the evaluation through the general failure message.
struct RunawayEvaluation {};

int RewriteLimit(qsizetype size) { return int(size) * 4 + 64; }

bool IsPower(char16_t c) { return c == u'^'; }
bool IsMultiplicative(char16_t c) { return c == u'*' || c == u'/' || c == u'\\'; }

// The operations of the three levels, shared by the fold and the rewrite.
// `textNow` gives the whole working text, which the quotient's zero message shows.
// An operand as the operations take it: its text, or, where that text is a
// number already read (see WrittenNumbers), that reading. The product, quotient,
// sum and difference read their operands only through ToCalcNumber (and their
// messages and double path through the operands' texts, which are the same), so
// the reading stands for the text; the power and the remainder take the text.
struct Operand {
    QString text;
    const CalcValue* reading = nullptr;

    CalcValue value() const { return reading ? *reading : CalcValue(text); }
};

CalcValue PowerStep(char16_t, const Operand& l, const Operand& r)
{
    return CalcPower(CalcValue(l.text), CalcValue(r.text));
}

template <typename TextNow>
CalcValue MultiplicativeStep(char16_t op, const Operand& l, const Operand& r, TextNow textNow)
{
    if (op == u'*')
        return CalcMultiply(l.value(), r.value());
    if (op == u'\\')
        return CalcRemainder(CalcValue(l.text), CalcValue(r.text));
    const CalcValue divisor = r.reading ? ToCalcNumber(*r.reading) : ToCalcNumber(CalcValue(TrimBlanks(r.text)));
    if (Compare(divisor, CalcValue(std::int32_t(0))) == 0) { // a tiny double is no zero
        LogCalcError(textNow() + QStringLiteral("  除数为0错误！请修改算式后计算。"));
        throw LoggedFailure{};
    }
    return CalcDivide(l.value(), r.value());
}

CalcValue AdditiveStep(char16_t op, const Operand& l, const Operand& r)
{
    return op == u'+' ? CalcAdd(l.value(), r.value()) : CalcSubtract(l.value(), r.value());
}

// ---- The rewrite ----------------------------------------------------------------

// One level: finds the operators at `isOperatorAt`, reads the operand on each
// side, writes the value back and starts again from the left. `rewrites` and
// `limit` carry on the count of a phase begun by the fold.
template <typename IsOperatorAt, typename Compute, typename AfterRewrite>
void RewriteLevel(QString& t, IsOperatorAt isOperatorAt, Compute compute, AfterRewrite after,
                  qsizetype lastScanPos, int rewrites, int limit)
{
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
        const QString value = ValueText(compute(t, t.at(j - 1).unicode(), Operand{left}, Operand{right}));
        const qsizetype first = j - left.size(); // 1-based first character replaced
        const qsizetype last = j + right.size(); // 1-based last character replaced
        t = Splice(t, first - 1, last, value);
        t = after(t);
        j = 2;
    }
}

void RewritePowers(QString& t, int rewrites, int limit)
{
    RewriteLevel(
        t, [](const QString& s, qsizetype j) { return IsPower(s.at(j - 1).unicode()); },
        [](const QString&, char16_t op, const Operand& l, const Operand& r) { return PowerStep(op, l, r); },
        [](const QString& s) { return s; }, 0, rewrites, limit);
}

void RewriteMultiplicative(QString& t, int rewrites, int limit)
{
    RewriteLevel(
        t, [](const QString& s, qsizetype j) { return IsMultiplicative(s.at(j - 1).unicode()); },
        [](const QString& s, char16_t op, const Operand& l, const Operand& r) {
            return MultiplicativeStep(op, l, r, [&s] { return s; });
        },
        [](const QString& s) { return s; }, 0, rewrites, limit);
}

// A sign is an operator when something other than a blank or an exponent mark
// stands before it; the last character is never one.
void RewriteAdditive(QString& t, int rewrites, int limit)
{
    RewriteLevel(
        t,
        [](const QString& s, qsizetype j) {
            if (j > s.size() - 1)
                return false;
            const char16_t c = s.at(j - 1).unicode(), p = s.at(j - 2).unicode();
            return IsSign(c) && p != u' ' && p != u'E';
        },
        [](const QString&, char16_t op, const Operand& l, const Operand& r) { return AdditiveStep(op, l, r); },
        [](const QString& s) { return TidySignsStrict(s); }, -1, rewrites, limit);
}

// ---- The fold -------------------------------------------------------------------

// Length of the signed number literal at the start of `s`, 0 when there is none:
// one optional sign, digits with at most one point (at least one digit), and an
// optional exponent mark "E" with an optional sign and at least one digit. Both
// readers read exactly such a literal, without a fault, when an operator or a
// blank stands on either side of it.
qsizetype SignedLiteralLength(QStringView s)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    if (i < n && IsSign(s.at(i).unicode()))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        if (IsDigit(c))
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return 0;
    if (i < n && s.at(i).unicode() == u'E') {
        qsizetype j = i + 1;
        if (j < n && IsSign(s.at(j).unicode()))
            ++j;
        const qsizetype first = j;
        while (j < n && IsDigit(s.at(j).unicode()))
            ++j;
        if (j == first)
            return 0;
        i = j;
    }
    return i;
}

bool IsSignedLiteral(QStringView s) { return !s.isEmpty() && SignedLiteralLength(s) == s.size(); }

// A bracket-free text cut into operands and operators: operators[i] stands between
// operands[i] and operands[i + 1]. Each operand is the text the readers read there:
// a piece of the text cut, or a value written back, which its slot of `values`
// holds. The lists stay on the stack for expressions of common length, and an
// operand becomes a text of its own only when an operation takes it.
struct OperatorList {
    QString source; // the text cut
    QVarLengthArray<QStringView, 128> operands;
    QVarLengthArray<QString, 128> values;
    QVarLengthArray<CalcValue, 128> readings; // of a value written back, when noted
    QVarLengthArray<char16_t, 128> operators;
    const WrittenNumbers* written = nullptr;

    // Cuts `body` (the text without its padding blanks); false when it is not a
    // plain sequence of literals and operators.
    bool cut(const QString& text)
    {
        source = text;
        const QStringView body = QStringView(source).mid(1, source.size() - 2);
        qsizetype pos = 0;
        for (;;) {
            const qsizetype length = SignedLiteralLength(body.mid(pos));
            if (length == 0)
                return false;
            operands.push_back(body.mid(pos, length));
            pos += length;
            if (pos == body.size())
                break;
            const char16_t op = body.at(pos).unicode();
            if (!IsBinaryOperator(op))
                return false;
            operators.push_back(op);
            ++pos;
        }
        values.resize(operands.size());
        readings.resize(operands.size());
        return true;
    }

    // The operand `k` as a text.
    QString operand(qsizetype k) const
    {
        const QString& value = values[k];
        return operands[k].size() == value.size() ? value : operands[k].toString();
    }

    // The operand `k` with its reading where there is one: a value this fold
    // wrote, or a number an earlier step wrote into the text.
    Operand operandWithReading(qsizetype k) const
    {
        const QString& value = values[k];
        if (operands[k].size() == value.size())
            return Operand{value, readings[k].isEmpty() ? nullptr : &readings[k]};
        return Operand{operands[k].toString(), written ? written->reading(operands[k]) : nullptr};
    }

    // The operand `k` as the power and the remainder take it: its text.
    Operand operandText(qsizetype k) const { return Operand{operand(k)}; }

    // A value written back, as the text of `number`; a decimal that
    // ToCalcNumber keeps is read back from the number itself.
    void setValue(qsizetype k, const CalcValue& number)
    {
        values[k] = ValueText(number);
        readings[k] = ToCalcNumberKeeps(number) ? ToCalcNumberOfText(number) : CalcValue();
        operands[k] = values[k];
    }

    void move(qsizetype to, qsizetype from)
    {
        operands[to] = operands[from];
        values[to] = std::move(values[from]);
        readings[to] = std::move(readings[from]);
    }

    // The text of a fold in progress: operands [0, folded] with the operators
    // between them, then the operators from `from` on, each with its right operand.
    QString text(qsizetype folded, qsizetype from, bool padded) const
    {
        TextBuilder out(256);
        if (padded)
            out.append(QLatin1Char(' '));
        out.append(operands[0]);
        for (qsizetype k = 1; k <= folded; ++k) {
            out.append(QChar(operators[k - 1]));
            out.append(operands[k]);
        }
        for (qsizetype k = from; k < operators.size(); ++k) {
            out.append(QChar(operators[k]));
            out.append(operands[k + 1]);
        }
        if (padded)
            out.append(QLatin1Char(' '));
        return out.toString();
    }

    qsizetype textLength(bool padded) const
    {
        qsizetype n = operators.size() + (padded ? 2 : 0);
        for (QStringView s : operands)
            n += s.size();
        return n;
    }

    void resize(qsizetype n)
    {
        operands.resize(n);
        values.resize(n);
        readings.resize(n);
        operators.resize(n - 1);
    }
};

// Folds the operators of one level from the left (the padded levels "^" and
// "* / \"), in place: operands [0, w] and the operators between them are done.
// False when the fold stops: `t` then holds the text as the rewrite has it and
// `rewrites` the rewrites made.
template <typename IsLevel, typename Compute>
bool FoldLevel(OperatorList& list, IsLevel isLevel, Compute compute, QString& t, int& rewrites)
{
    qsizetype w = 0;
    const qsizetype n = list.operators.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t op = list.operators[i];
        if (!isLevel(op)) {
            list.operators[w] = op;
            ++w;
            if (w != i + 1)
                list.move(w, i + 1);
            continue;
        }
        const auto textNow = [&] { return list.text(w, i, true); };
        CalcValue value;
        try {
            value = compute(op, list, w, i + 1, textNow);
        } catch (...) {
            t = textNow();
            throw;
        }
        ++rewrites;
        list.setValue(w, value);
        if (!IsSignedLiteral(list.operands[w])) {
            t = list.text(w, i + 1, true);
            return false;
        }
    }
    list.resize(w + 1);
    return true;
}

enum class Level { Powers, Multiplicative, Additive };

// Goes on with the rewrite at `level`, whose phase has made `rewrites` of its
// `limit`, through the remaining levels; the value of the text.
QString RewriteFrom(QString& t, Level level, int rewrites, int limit)
{
    if (level == Level::Powers) {
        RewritePowers(t, rewrites, limit);
        t = PadTrimmed(t);
        rewrites = 0;
        limit = RewriteLimit(t.size());
        level = Level::Multiplicative;
    }
    if (level == Level::Multiplicative) {
        RewriteMultiplicative(t, rewrites, limit);
        t = TidySignsStrict(t);
        rewrites = 0;
        limit = RewriteLimit(t.size());
    }
    RewriteAdditive(t, rewrites, limit);
    t = TidySignsStrict(t);
    return ValueText(ToCalcNumber(CalcValue(ReadNumberForward(t, 1))));
}

} // namespace

QString EvaluateOperators(QString& t, const WrittenNumbers* written)
{
    t = PaddedTidySigns(t);
    OperatorList list;
    list.written = written;
    if (!list.cut(t))
        return RewriteFrom(t, Level::Powers, 0, RewriteLimit(t.size()));

    // Powers.
    int rewrites = 0;
    int limit = RewriteLimit(t.size());
    const auto power = [](char16_t op, const OperatorList& l, qsizetype a, qsizetype b, auto&&) {
        return PowerStep(op, l.operandText(a), l.operandText(b));
    };
    if (!FoldLevel(list, IsPower, power, t, rewrites))
        return RewriteFrom(t, Level::Powers, rewrites, limit);

    // "*", "/" and "\" (trimming and padding between the levels leave the text as
    // it is).
    rewrites = 0;
    limit = RewriteLimit(list.textLength(true));
    const auto multiplicative = [](char16_t op, const OperatorList& l, qsizetype a, qsizetype b, auto&& textNow) {
        if (op == u'\\')
            return MultiplicativeStep(op, l.operandText(a), l.operandText(b), textNow);
        return MultiplicativeStep(op, l.operandWithReading(a), l.operandWithReading(b), textNow);
    };
    if (!FoldLevel(list, IsMultiplicative, multiplicative, t, rewrites))
        return RewriteFrom(t, Level::Multiplicative, rewrites, limit);

    // "+" and "-". The strict sign tidying drops the padding and joins each
    // operator with the sign of the operand after it ("2--3" becomes "2+3"), so
    // that only "+" and "-" stand between unsigned operands; the first operand
    // keeps its sign.
    for (qsizetype i = 0; i < list.operators.size(); ++i) {
        QStringView& operand = list.operands[i + 1];
        const char16_t sign = operand.front().unicode();
        if (IsSign(sign)) {
            list.operators[i] = list.operators[i] == sign ? u'+' : u'-';
            operand = operand.mid(1);
        }
    }
    rewrites = 0;
    limit = RewriteLimit(list.textLength(false));
    for (qsizetype i = 0; i < list.operators.size(); ++i) {
        CalcValue value;
        try {
            value = AdditiveStep(list.operators[i], list.operandWithReading(0), list.operandWithReading(i + 1));
        } catch (...) {
            t = list.text(0, i, false);
            throw;
        }
        ++rewrites;
        list.setValue(0, value);
        if (!IsSignedLiteral(list.operands[0])) {
            t = TidySignsStrict(list.text(0, i + 1, false));
            return RewriteFrom(t, Level::Additive, rewrites, limit);
        }
    }
    // The text is now the one literal, which the forward reader reads whole.
    // A number already read (written back by the fold or noted) reads back as
    // its own text: reading a kept decimal's text gives the decimal without the
    // trailing zeros its text leaves out.
    const Operand last = list.operandWithReading(0);
    t = last.text;
    if (last.reading || IsOwnDecimalText(t))
        return t;
    return ValueText(ToCalcNumber(CalcValue(t)));
}

void WrittenNumbers::note(const QString& text, const CalcValue& number)
{
    if (ToCalcNumberKeeps(number))
        entries_.push_back(Entry{text, ToCalcNumberOfText(number)});
}

const CalcValue* WrittenNumbers::reading(QStringView text) const
{
    // From the entry after the last one found: a few entries on, then from the start.
    const qsizetype n = entries_.size();
    const qsizetype window = n <= 16 ? n : 8;
    for (qsizetype step = 0; step < window; ++step) {
        const qsizetype k = (next_ + step) % n;
        if (QStringView(entries_[k].text) == text) {
            next_ = k + 1;
            return &entries_[k].reading;
        }
    }
    return nullptr;
}

} // namespace qy::expr
