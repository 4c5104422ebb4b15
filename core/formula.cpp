#include "core/formula.h"

#include <QStringList>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/arithmetic.h"
#include "core/brackets.h"
#include "core/engine.h"
#include "core/expression.h"
#include "core/formuladomain.h"
#include "core/formulagrammar.h"
#include "core/integral.h"
#include "core/looptime.h"
#include "core/numbers.h"
#include "core/resultlayout.h"
#include "core/rounding.h"
#include "platform/doubles.h"
#include "platform/text.h"

namespace qy {

QString FormulaOutput;
bool FormulaOutputPacked = false;

namespace {

const QString kOutputError = QStringLiteral("计算常规输出算式时---出错了！");
const QString kSumError = QStringLiteral("计算累计赋值算式时----出现错误了！");
const QString kSumStopped = QStringLiteral("你手工终止了---累计赋值算式的计算循环！");
const QString kArrayError = QStringLiteral("计算数组赋值算式时----出现错误了！");
const QString kIfError = QStringLiteral("计算条件判断算式时或之前----出现错误了！");
const QString kIntegralFormError = QStringLiteral("积分赋值算式的格式应为 F=∫(0)(2)(X)(100)");

QString DropFinalSemicolon(const QString& s)
{
    return s.endsWith(u';') ? s.chopped(1) : s;
}

// The value text of an expression as a calculation number; check CalcErrorCount after.
CalcValue EvaluateToNumber(const QString& expression)
{
    return ToCalcNumber(CalcValue(EvaluateExpression(expression)));
}

void SetArray(QChar target, std::vector<CalcValue>&& items, const QString& text)
{
    const int count = int(items.size()) - 1;
    if (target == u'U') {
        ArrayU = std::move(items);
        ArrayUCount = count;
        ArrayUText = text;
    } else if (target == u'V') {
        ArrayV = std::move(items);
        ArrayVCount = count;
        ArrayVText = text;
    } else {
        ArrayW = std::move(items);
        ArrayWCount = count;
        ArrayWText = text;
    }
}

CalcValue ArrayElementOrZero(const std::vector<CalcValue>& array, long long i)
{
    if (i >= 0 && i < static_cast<long long>(array.size()))
        return array[size_t(i)];
    return CalcValue(Decimal());
}

} // namespace

QChar FormulaTargetLetter(const QString& textInFront)
{
    const QString run = ReadLetters(textInFront, 1);
    if (run.isEmpty())
        return QChar(u'F');
    const QChar letter = run.at(0).toUpper();
    return HasLetterVariable(letter) ? letter : QChar(u'F');
}

QString UnreadableCharacterMessage(const QString& statement, const QString& character)
{
    return QStringLiteral("公式语句“") + statement + QStringLiteral("”中的“") + character
           + QStringLiteral("”不能计算！请按格式修改后再计算。");
}

namespace {

QString UnreadableMessage(const QString& statement, const UnreadablePart& part)
{
    if (!part.character.isEmpty())
        return UnreadableCharacterMessage(statement, part.character);
    if (part.passedOver)
        return QStringLiteral("公式语句“") + statement
               + QStringLiteral("”中有格式之外的部分，不能计算！请按格式修改后再计算。");
    if (part.emptyExpression)
        return QStringLiteral("公式语句“") + statement + QStringLiteral("”中缺少算式，不能计算！请按格式修改后再计算。");
    if (part.item.isEmpty())
        return QStringLiteral("公式语句“") + statement + QStringLiteral("”中有空的数组元素，不能计算！请按格式修改后再计算。");
    return QStringLiteral("公式语句“") + statement + QStringLiteral("”中的数组元素“") + part.item
           + QStringLiteral("”不是数，不能计算！请按格式修改后再计算。");
}

} // namespace

bool IsUncorrectedStatement(const QString& statement)
{
    return statement.contains(QStringLiteral("请修改"))
        || statement.contains(QStringLiteral("积分算式的格式应为"))
        || statement.contains(QStringLiteral("积分赋值算式的格式应为"));
}

namespace {

// Letters whose last assignment stored a packed angle (see PackedAngleExpression).
QString PackedLetters;

// True when an expression is a packed degree angle as a whole (a call that
// PackedAngleCall takes), or one letter whose last assignment was such a call.
// Its output is rounded as an angle: seconds and minutes that round to 60 carry.
bool PackedAngleExpression(const QString& expression)
{
    const QString e = TrimBlanks(expression);
    if (e.size() == 1)
        return PackedLetters.contains(e[0].toUpper());
    return PackedAngleCall(e);
}

} // namespace

QString OutputValueText(const CalcValue& number, bool fromDouble, bool packed)
{
    CalcValue value = number;
    int places = DecimalPlaces;
    if (fromDouble && value.isDecimal() && !value.decimal().isZero()) {
        // The digits beyond a double's 15 are noise: rounded once, at the 15th
        // digit where that stands before the decimals asked for.
        const int fifteenth = FifteenthDigitPlace(value.decimal());
        if (fifteenth < 0)
            value = DigitsADoubleCarries(value); // no decimal left: a whole number of 15 digits
        places = std::clamp(fifteenth, 0, places);
    }
    const CalcValue rounded = packed ? RoundPackedAngle(value, places) : RoundToDecimals(value, places);
    QString text = ValueText(rounded).trimmed();
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QStringLiteral("-.")))
        text = QStringLiteral("-0.") + text.mid(2);
    return text;
}

QString RunOutputStatement(const QString& statement)
{
    const QString s = TrimBlanks(DropFinalSemicolon(statement));
    if (!s.startsWith(u'→'))
        return kOutputError;
    const OutputReading r = ReadOutputStatement(s);
    if (!r.formed) {
        LogCalcError(kOutputError); // no "=", or a name whose brackets do not pair
        return kOutputError;
    }
    const QString& name = r.name;
    const QString& expression = r.expression;
    if (CalcErrorCount == 0 && !name.isEmpty()) {
        // A domain statement said the output has no value here: it is named, not computed.
        const QString reason = NoValueReason(name);
        if (!reason.isNull())
            return name + QStringLiteral(" = ") + NoValueText(reason);
    }
    const int doubles = DoubleOperationCount;
    const CalcValue value = EvaluateToNumber(expression);
    if (CalcErrorCount > 0)
        return kOutputError;
    const QString text = OutputValueText(value, DoubleUsedSince(doubles), PackedAngleExpression(expression));
    return name.isEmpty() ? text : name + QStringLiteral(" = ") + text;
}

bool RunAssignment(const QString& statement)
{
    const AssignmentReading r = ReadAssignment(DropFinalSemicolon(statement));
    if (!r.formed)
        return false;
    const QChar target = FormulaTargetLetter(r.target);
    const int doubles = DoubleOperationCount;
    const CalcValue value = EvaluateToNumber(r.expression);
    if (CalcErrorCount > 0)
        return false;
    Var(target) = value;
    MarkLetterFromDouble(target, DoubleUsedSince(doubles));
    PackedLetters.remove(target);
    if (PackedAngleExpression(r.expression))
        PackedLetters += target;
    return true;
}

bool RunArrayAssignment(const QString& statement)
{
    const ArrayReading r = ReadArrayStatement(TrimBlanks(DropFinalSemicolon(statement)));
    if (!r.formed) {
        LogCalcError(kArrayError);
        return false;
    }
    // Items are numbers, not expressions; an empty item is 0.
    std::vector<CalcValue> items;
    items.reserve(size_t(r.items.size()) + 1);
    items.emplace_back();
    for (const QString& item : r.items)
        items.push_back(ToCalcNumber(CalcValue(item)));
    SetArray(r.target, std::move(items), r.list);
    return true;
}

bool RunSumAssignment(const QString& statement)
{
    const auto fail = [] {
        LogCalcError(kSumError);
        return false;
    };
    const SumReading r = ReadSumStatement(TrimBlanks(DropFinalSemicolon(statement)));
    if (!r.formed)
        return fail();
    const QChar target = FormulaTargetLetter(r.target);
    const QString& lowerText = r.lower;
    const QString& upperText = r.upper;
    const QString& term = r.term;

    int m = 0, n = 0;
    try {
        const QString mText = EvaluateExpression(lowerText);
        if (CalcErrorCount > 0)
            return fail();
        const QString nText = EvaluateExpression(upperText);
        if (CalcErrorCount > 0)
            return fail();
        m = DoubleToInt32(LeadingNumber(mText));
        n = DoubleToInt32(LeadingNumber(nText));
    } catch (...) {
        return fail();
    }
    if (m > n)
        std::swap(m, n);
    m = std::max(m, 1);
    n = std::max(n, 1);

    // U, V and W stand for the elements here, which came through no double.
    const CalcValue keptU = Var('U'), keptV = Var('V'), keptW = Var('W');
    const bool fromDoubleU = LetterFromDouble(u'U'), fromDoubleV = LetterFromDouble(u'V'),
               fromDoubleW = LetterFromDouble(u'W');
    for (const char16_t letter : {u'U', u'V', u'W'})
        MarkLetterFromDouble(letter, false);
    const auto restore = [&] {
        Var('U') = keptU;
        Var('V') = keptV;
        Var('W') = keptW;
        MarkLetterFromDouble(u'U', fromDoubleU);
        MarkLetterFromDouble(u'V', fromDoubleV);
        MarkLetterFromDouble(u'W', fromDoubleW);
    };
    const int doubles = DoubleOperationCount;
    CalcValue sum{Decimal()};
    // A long sum can be stopped as a long integral can.
    LoopTimeCheck timeCheck(double(n) - double(m) + 1, QStringLiteral("计算此累计赋值算式"),
                            QStringLiteral("是否终止当前循环，改小累计范围后再进行计算？"));
    for (long long i = m; i <= n; ++i) {
        Var('U') = ArrayElementOrZero(ArrayU, i);
        Var('V') = ArrayElementOrZero(ArrayV, i);
        Var('W') = ArrayElementOrZero(ArrayW, i);
        sum = CalcAdd(sum, CalcValue(EvaluateExpression(term)));
        if (CalcErrorCount > 0) {
            restore();
            return fail();
        }
        if (i < n && timeCheck.stopAfter(i - m + 1)) { // nothing to stop after the last term
            restore();
            LogCalcError(kSumStopped);
            return false;
        }
    }
    restore();
    Var(target) = sum;
    MarkLetterFromDouble(target, DoubleUsedSince(doubles));
    return true;
}

namespace {

ConditionalReading ReadConditional(const QString& statement)
{
    return ReadConditionalStatement(TrimBlanks(DropFinalSemicolon(statement)));
}

// A conditional as read from its statement (ReadConditional).
bool RunConditional(const ConditionalReading& r)
{
    const auto fail = [] {
        LogCalcError(kIfError);
        return false;
    };
    if (!r.formed)
        return fail();
    const QString whenAbove = r.branches.value(0);
    const QString whenZero = r.branches.value(1);
    const QString whenBelow = r.branches.value(2);

    const CalcValue value = EvaluateToNumber(r.condition);
    if (CalcErrorCount > 0)
        return fail();
    int sign = 0;
    try {
        sign = Compare(value, CalcValue(Decimal()));
    } catch (...) {
        return fail();
    }
    const QString& branch = sign > 0 ? whenAbove : sign == 0 ? whenZero : whenBelow;
    if (branch.size() >= 3)
        RunAssignment(branch);
    return true;
}

} // namespace

bool RunIfStatement(const QString& statement)
{
    return RunConditional(ReadConditional(statement));
}

bool RunIntegralAssignment(const QString& statement)
{
    const IntegralReading r = ReadIntegralStatement(TrimBlanks(statement));
    if (!r.formed) {
        // Logged, so that the run fails and no stale target is shown as its result.
        LogCalcError(kIntegralFormError);
        return false;
    }
    const QChar target = FormulaTargetLetter(r.target);
    const double value = DefiniteIntegral(r.text);
    if (IntegralError.isEmpty() && CalcErrorCount == 0) {
        Var(target) = CalcValue(value);
        MarkDoubleUsed();
        MarkLetterFromDouble(target, true);
        return true;
    }
    if (!IntegralError.isEmpty())
        LogCalcError(IntegralError);
    return false;
}

QString TrimFormulaSpace(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].isSpace())
        ++b;
    while (e > b && text[e - 1].isSpace())
        --e;
    return b == 0 && e == text.size() ? text : text.mid(b, e - b);
}

QStringList SplitFormulaProgram(const QString& program)
{
    // The brackets that are closed later on: each ")" closes the last "(" still
    // open; a "(" that no ")" closes lets the statement end inside it.
    const auto opens = [](QChar c) { return c == u'(' || c == u'（'; };
    const auto closes = [](QChar c) { return c == u')' || c == u'）'; };
    std::vector<bool> paired(size_t(program.size()), false);
    {
        std::vector<qsizetype> open;
        for (qsizetype i = 0; i < program.size(); ++i) {
            if (opens(program[i])) {
                open.push_back(i);
            } else if (closes(program[i]) && !open.empty()) {
                paired[size_t(open.back())] = true;
                open.pop_back();
            }
        }
    }
    QStringList pieces;
    qsizetype start = 0;
    int depth = 0; // paired brackets open at i
    for (qsizetype i = 0; i < program.size(); ++i) {
        const QChar c = program[i];
        if (opens(c) && paired[size_t(i)])
            ++depth;
        else if (closes(c) && depth > 0)
            --depth;
        else if (depth == 0 && (c == u';' || c == u'；' || c == u'﹔')) {
            pieces << TrimFormulaSpace(program.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces << TrimFormulaSpace(program.mid(start));
    return pieces;
}

namespace {

// A statement as the run takes it, with all that the run reads of its text
// before it computes anything.
struct PreparedStatement {
    QString written;   // as SplitFormulaProgram cut it: messages name it so
    QString statement; // ReadTypedStatement
    StatementKind kind = StatementKind::Expression;
    UnreadablePart unreadable;
    ConditionalReading conditional;                // of a conditional
    std::shared_ptr<const DomainStatementReading> domain; // of a domain statement
};
using PreparedProgram = std::vector<PreparedStatement>;

// Split first: a domain statement keeps its words as written; every other
// statement is read as typed text is read (ReadTypedStatement), and runs only
// when the interpreter reads all of it (FindUnreadablePart).
PreparedProgram PrepareProgram(const QString& program)
{
    QStringList statements = SplitFormulaProgram(program);
    if (statements.last().isEmpty())
        statements.removeLast(); // the piece after the final ";"
    PreparedProgram prepared;
    prepared.reserve(size_t(statements.size()));
    for (const QString& written : statements) {
        PreparedStatement p;
        p.written = written;
        p.statement = ReadTypedStatement(written);
        p.kind = FormulaStatementKind(p.statement);
        p.unreadable = FindUnreadablePart(p.kind, p.statement);
        if (p.kind == StatementKind::Conditional)
            p.conditional = ReadConditional(p.statement);
        else if (p.kind == StatementKind::Domain)
            p.domain = PrepareDomainStatement(p.statement);
        prepared.push_back(std::move(p));
    }
    return prepared;
}

// The preparations of the programs run last, the latest first. A preparation
// reads the program's text and nothing else (no setting, no variable, no
// earlier run), so the same text run again (the atlas's page on every click)
// takes it as it was made.
std::shared_ptr<const PreparedProgram> PreparedFor(const QString& program)
{
    constexpr size_t kKept = 8;
    static std::vector<std::pair<QString, std::shared_ptr<const PreparedProgram>>> recent;
    const auto it =
        std::find_if(recent.begin(), recent.end(), [&program](const auto& e) { return e.first == program; });
    if (it != recent.end()) {
        std::rotate(recent.begin(), it, it + 1);
        return recent.front().second;
    }
    if (recent.size() == kKept)
        recent.pop_back();
    recent.insert(recent.begin(), {program, std::make_shared<const PreparedProgram>(PrepareProgram(program))});
    return recent.front().second;
}

} // namespace

QString RunFormulaProgram(const QString& program)
{
    const std::shared_ptr<const PreparedProgram> prepared = PreparedFor(program);
    if (prepared->empty())
        return QStringLiteral("0");
    FormulaOutput.clear();
    FormulaOutputPacked = false;
    PackedLetters.clear();
    ClearNoValueOutputs();

    // Each statement starts from the full trust of the decimal: a double that an
    // earlier statement used (a guard's logarithm) lowers only what is computed
    // from its value, through the letter that holds it (MarkLetterFromDouble),
    // never the digits of a statement that does not read it. What the run
    // leaves is the trust of its outputs.
    int outputTrust = ResultSignificantDigits;
    bool anyOutput = false;
    for (const PreparedStatement& p : *prepared) {
        ResultSignificantDigits = 29;
        QString output;
        bool outputs = false, packed = false;
        const QString& written = p.written;
        const QString& statement = p.statement;
        const StatementKind kind = p.kind;
        const UnreadablePart& unreadable = p.unreadable;
        // Named as it stands in the program, so that the author finds it.
        if (kind == StatementKind::Uncorrected) {
            LogCalcError(QStringLiteral("公式语句“") + written
                         + QStringLiteral("”尚待修改，不能计算！请按格式修改后再计算。"));
            if (IsDomainStatement(written))
                break; // an input check that cannot be made: nothing after it may run
        } else if (!unreadable.reads()) {
            // Run in part, it would compute another value without a word.
            LogCalcError(UnreadableMessage(written, unreadable));
        } else if (kind == StatementKind::Domain) {
            if (!RunDomainStatement(statement, *p.domain))
                break; // refused, malformed or after an error: nothing after it can mean anything
        } else if (kind == StatementKind::Conditional) {
            RunConditional(p.conditional);
        } else if (kind == StatementKind::Array) {
            RunArrayAssignment(statement);
        } else if (kind == StatementKind::Sum) {
            RunSumAssignment(statement);
        } else if (kind == StatementKind::Integral) {
            RunIntegralAssignment(statement);
        } else if (kind == StatementKind::Output) {
            output = RunOutputStatement(statement);
            outputs = true;
        } else if (kind == StatementKind::Assignment) {
            RunAssignment(statement);
        } else {
            output = EvaluateExpression(statement);
            outputs = true;
            packed = PackedAngleExpression(statement);
        }
        if (outputs) {
            FormulaOutputPacked = packed && FormulaOutput.isEmpty();
            FormulaOutput = FormulaOutput.isEmpty() ? output : FormulaOutput + QStringLiteral("; ") + output;
            outputTrust = anyOutput ? std::min(outputTrust, ResultSignificantDigits) : ResultSignificantDigits;
            anyOutput = true;
        }
    }
    if (anyOutput)
        ResultSignificantDigits = outputTrust;
    return FormulaOutput;
}

} // namespace qy
