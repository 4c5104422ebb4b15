// The base calculator's compute: both operands read in the current base as
// 28-digit decimals (bases 8 and 16 through base 2) and written back, the chosen
// operation, and the result written in the current base.
#include "tools/basecalc.h"

#include "core/arithmetic.h"
#include "core/bases.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "core/powers.h"
#include "core/typedreading.h"

namespace qy {

namespace {

Decimal DecimalOf(const CalcValue& value)
{
    return Decimal::fromText(ValueText(value));
}

// Reads an operand in `base` and rewrites its text the way it was read.
Decimal ReadOperand(QString& text, int base)
{
    switch (base) {
    case 2: {
        const Decimal value = DecimalOf(BinaryToDecimal(CalcValue(text)));
        text = ValueText(DecimalToBinary(CalcValue(value)));
        return value;
    }
    case 8: {
        const QString binary = OctalToBinary(CalcValue(text));
        const Decimal value = DecimalOf(BinaryToDecimal(CalcValue(binary)));
        text = BinaryToOctal(CalcValue(binary));
        return value;
    }
    case 16: {
        const QString binary = HexToBinary(CalcValue(text));
        const Decimal value = DecimalOf(BinaryToDecimal(CalcValue(binary)));
        text = BinaryToHex(CalcValue(binary));
        return value;
    }
    default:
        // Base 10 is read by the caller, once (DecimalOperand).
        throw NumberError(NumberError::InvalidText, "a decimal operand is read by DecimalOperand");
    }
}

// A base-10 operand read once: its 28-digit decimal (`value`), or the result
// box's message naming it.
QString DecimalOperand(int box, QStringView text, Decimal& value)
{
    const NumberReading reading = ReadNumber(text);
    std::optional<Decimal> d = reading.decimal();
    const TypedFault fault = !reading.reads() ? reading.fault : !d ? TypedFault::BeyondRange : TypedFault::None;
    if (fault == TypedFault::None) {
        value = *d;
        return QString();
    }
    return (box == 2 ? QStringLiteral("第二个数") : QStringLiteral("第一个数")) + QStringLiteral("“") + text.toString()
        + QStringLiteral("”") + TypedFaultWords(fault) + QStringLiteral("，请修改后再计算。");
}

// The magnitude of an operand as a 32-bit whole number (halves to even);
// beyond 2147483647 the compute fails.
std::int32_t Magnitude(const Decimal& value)
{
    return Decimal::fromText(UnsignedNumberText(CalcValue(value))).toInt32();
}

// AND, OR and XOR of the magnitudes with the sign rule of each.
std::int32_t Logical(BaseOperation operation, const Decimal& a, const Decimal& b)
{
    const std::int32_t x = Magnitude(a);
    const std::int32_t y = Magnitude(b);
    const bool na = a.isNegative();
    const bool nb = b.isNegative();
    switch (operation) {
    case BaseOperation::And:
    case BaseOperation::AndNot:
        return (na && nb) ? -(x & y) : (x & y);
    case BaseOperation::Or:
    case BaseOperation::OrNot:
        return (na || nb) ? -(x | y) : (x | y);
    default:
        return (na != nb) ? -(x ^ y) : (x ^ y);
    }
}

CalcValue Operate(BaseOperation operation, const Decimal& a, const Decimal& b)
{
    switch (operation) {
    case BaseOperation::Add:
        return a + b;
    case BaseOperation::Subtract:
        return a - b;
    case BaseOperation::Multiply:
        return a * b;
    case BaseOperation::Divide:
        return a / b;
    case BaseOperation::Power:
        return CalcPower(CalcValue(a), CalcValue(b));
    case BaseOperation::Remainder:
        return CalcRemainder(CalcValue(a), CalcValue(b));
    case BaseOperation::Not:
        return CalcValue(DecimalLogicalNot(CalcValue(b)));
    case BaseOperation::AndNot:
    case BaseOperation::OrNot:
        return CalcValue(DecimalLogicalNot(CalcValue(Logical(operation, a, b))));
    default:
        return CalcValue(Logical(operation, a, b));
    }
}

QString ResultInBase(const CalcValue& value, int base)
{
    switch (base) {
    case 2:
        return ValueText(DecimalToBinary(value));
    case 8:
        return BinaryToOctal(DecimalToBinary(value));
    case 16:
        return BinaryToHex(DecimalToBinary(value));
    default:
        return ValueText(value);
    }
}

} // namespace

QString DecimalOperandRefusal(int box, QStringView text)
{
    Decimal value;
    return DecimalOperand(box, text, value);
}

void BaseCalculator::computeSteps()
{
    Decimal a, b;
    if (currentBase_ == 10) {
        // Each operand read once, its value from that reading; one that is no
        // number ("-", "."), or none a decimal holds, is named and computes nothing.
        result_ = DecimalOperand(1, operand1_, a);
        if (result_.isEmpty())
            result_ = DecimalOperand(2, operand2_, b);
        if (!result_.isEmpty())
            return;
        operand1_ = a.toText();
        operand2_ = b.toText();
    } else {
        a = ReadOperand(operand1_, currentBase_);
        b = ReadOperand(operand2_, currentBase_);
    }
    result_ = ResultInBase(Operate(operation_, a, b), currentBase_);
}

void BaseCalculator::compute()
{
    ResetCalcState();
    result_.clear();
    const QString before1 = operand1_, before2 = operand2_;
    for (QString* operand : {&operand1_, &operand2_}) {
        if (QString::compare(*operand, QStringLiteral(" ")) <= 0)
            *operand = QStringLiteral("0");
    }
    try {
        computeSteps();
    } catch (...) {
        notePlacedZeros(before1, before2);
        result_ = QStringLiteral("数据有误或超出计算范围，请修改后再计算。");
        return;
    }
    notePlacedZeros(before1, before2);
    if (CalcErrorCount > 0)
        result_ = QStringLiteral("数据有误或超出计算范围，请修改后再计算！");
    lengthNoteShown_ = result_.size() > 36;
    if (lengthNoteShown_)
        lengthNote_ = QStringLiteral("计算结果为 ") + QString::number(result_.size())
            + QStringLiteral(" 位，显示框不能完全显示，敬请注意！");
    ResetCalcState();
}

} // namespace qy
