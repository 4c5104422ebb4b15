// The base calculator's keypad, focus and caret handling, its change of base
// and its choice of operation (the compute is in basecompute.cpp).
#include "tools/basecalc.h"

#include "core/bases.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "platform/text.h"

namespace qy {

namespace {

const QString kDigits = QStringLiteral("0123456789ABCDEF");

// True when every character of the text is a digit of the base, "-" or ".".
bool ReadableInBase(const QString& text, int base)
{
    for (const QChar c : text) {
        if (c == u'-' || c == u'.')
            continue;
        const qsizetype value = kDigits.indexOf(c);
        if (value < 0 || value >= base)
            return false;
    }
    return true;
}

} // namespace

BaseCalculator::BaseCalculator() : operationCaption_(BaseOperationCaption(BaseOperation::Add)) {}

void BaseCalculator::gotFocus(int box)
{
    secondOperandActive_ = box == 2;
}

void BaseCalculator::lostFocus(int box, int selectionStart, int selectionLength)
{
    (box == 2 ? savedStart2_ : savedStart1_) = selectionStart;
    (box == 2 ? savedLength2_ : savedLength1_) = selectionLength;
}

std::optional<BaseCalculator::FocusRequest> BaseCalculator::takeFocusRequest()
{
    std::optional<FocusRequest> f = focus_;
    focus_.reset();
    return f;
}

bool BaseCalculator::digitEnabled(QChar digit) const
{
    const qsizetype value = kDigits.indexOf(digit);
    return value >= 0 && value < currentBase_;
}

void BaseCalculator::splitActive(QString& left, QString& right)
{
    const QString& text = activeText();
    int& caret = activeStart();
    if (caret > text.size())
        caret = static_cast<int>(text.size());
    if (caret < 0)
        caret = 0;
    left = text.left(caret);
    right = text.mid(qsizetype(caret) + qMax(activeLength(), 0));
}

// A caret before the leading "-" types nothing: it moves to the end of the text.
bool BaseCalculator::caretBeforeSign()
{
    if (activeStart() >= CountMinusSigns(CalcValue(activeText())))
        return false;
    activeStart() = static_cast<int>(activeText().size());
    return true;
}

// Base 10 takes at most 29 digits; bases 8, 10 and 16 at most 31 characters
// (both limits look at the text before the key); base 2 has no limit.
bool BaseCalculator::refusedAsTooLong()
{
    const QString& text = activeText();
    const bool tooLong = (currentBase_ == 10 && CountDigits(CalcValue(text)) > 28)
        || (currentBase_ > 7 && text.size() > 30);
    if (tooLong)
        result_ = secondOperandActive_ ? QStringLiteral("第二个数字太长了！") : QStringLiteral("第一个数字太长了！");
    return tooLong;
}

void BaseCalculator::typeCharacter(const QString& left, QChar c, const QString& right)
{
    result_.clear();
    forgetPlacedZero();
    activeText() = left + c + right;
    activeStart() += 1;
    activeLength() = 0;
    focusActive();
}

// True when the active operand is only the "0" (or, after the minus key,
// "-0") that the window itself put there: what an empty box becomes when the
// base changes or a compute reads it. A "0" the user typed stays a digit.
bool BaseCalculator::activeIsStartingZero()
{
    const QString& text = activeText();
    return (secondOperandActive_ ? placedZero2_ : placedZero1_)
        && (text == QStringLiteral("0") || text == QStringLiteral("-0"));
}

void BaseCalculator::notePlacedZeros(const QString& before1, const QString& before2)
{
    const QString zero = QStringLiteral("0");
    placedZero1_ = operand1_ == zero && (before1 != zero || placedZero1_);
    placedZero2_ = operand2_ == zero && (before2 != zero || placedZero2_);
}

void BaseCalculator::forgetPlacedZero()
{
    (secondOperandActive_ ? placedZero2_ : placedZero1_) = false;
}

void BaseCalculator::digitKey(QChar digit)
{
    if (activeIsStartingZero()) {
        // The first digit takes the place of the zero, as on any calculator,
        // wherever the caret stood.
        result_.clear();
        QString& text = activeText();
        text.chop(1);
        text += digit;
        forgetPlacedZero();
        activeStart() = static_cast<int>(text.size());
        activeLength() = 0;
        focusActive();
        return;
    }
    QString left, right;
    splitActive(left, right);
    if (caretBeforeSign() || refusedAsTooLong())
        return;
    typeCharacter(left, digit, right);
}

void BaseCalculator::pointKey()
{
    if (activeIsStartingZero()) {
        activeStart() = static_cast<int>(activeText().size()); // "0." whatever the caret
        activeLength() = 0;
    }
    QString left, right;
    splitActive(left, right);
    if (activeText().contains(QLatin1Char('.'))) {
        focusActive();
        return;
    }
    if (caretBeforeSign()) {
        focusActive();
        return;
    }
    if (refusedAsTooLong())
        return;
    typeCharacter(left, QLatin1Char('.'), right);
}

void BaseCalculator::minusKey()
{
    QString& text = activeText();
    const QString trimmed = TrimBlanks(text);
    if (!trimmed.startsWith(QLatin1Char('-'))) {
        text = QStringLiteral("-") + trimmed;
        activeStart() += 1;
        activeLength() = 0;
    }
    focusActive();
}

void BaseCalculator::deleteKey()
{
    QString left, right;
    splitActive(left, right);
    if (!left.isEmpty()) {
        left.chop(1);
        activeStart() -= 1;
    }
    activeText() = left + right;
    forgetPlacedZero();
    activeLength() = 0;
    focusActive();
    result_.clear();
}

void BaseCalculator::clearKey()
{
    activeText().clear();
    forgetPlacedZero();
    activeStart() = 0;
    activeLength() = 0;
    focusActive();
    result_.clear();
}

// An operand in base `from` rewritten in base `to`, always through base 2. When
// a routine cannot read it (it shows its own message box), the operand stays as
// it was when its characters still belong to the new base, else it is emptied:
// the routines' "-1" would be a valid operand and be computed silently.
QString BaseCalculator::convertOperand(const QString& text, int from, int to) const
{
    const int errorsBefore = CalcErrorCount;
    QString binary;
    switch (from) {
    case 8:
        binary = OctalToBinary(CalcValue(text));
        break;
    case 10:
        binary = ValueText(DecimalToBinary(CalcValue(text)));
        break;
    case 16:
        binary = HexToBinary(CalcValue(text));
        break;
    default:
        binary = text;
        break;
    }
    QString converted;
    switch (to) {
    case 8:
        converted = BinaryToOctal(CalcValue(binary));
        break;
    case 10:
        converted = ValueText(BinaryToDecimal(CalcValue(binary)));
        break;
    case 16:
        converted = BinaryToHex(CalcValue(binary));
        break;
    default:
        converted = binary;
        break;
    }
    if (CalcErrorCount == errorsBefore)
        return converted;
    return ReadableInBase(text, to) ? text : QString();
}

void BaseCalculator::chooseBase(int base)
{
    ResetCalcState();
    note_ = BaseNote(base);
    previousBase_ = currentBase_;
    currentBase_ = base;
    note_ += QStringLiteral("\r\n   以前为 ") + QString::number(previousBase_) + QStringLiteral("进制，当前为 ")
        + QString::number(currentBase_) + QStringLiteral("进制。");
    if (previousBase_ == currentBase_)
        return;
    const QString before1 = operand1_, before2 = operand2_;
    operand1_ = convertOperand(operand1_, previousBase_, currentBase_);
    operand2_ = convertOperand(operand2_, previousBase_, currentBase_);
    notePlacedZeros(before1, before2);
    result_.clear();
}

void BaseCalculator::chooseOperation(BaseOperation operation)
{
    operation_ = operation;
    operationCaption_ = BaseOperationCaption(operation);
    result_.clear();
    const QString note = LogicalOperationNote(operation);
    if (!note.isEmpty())
        note_ = note;
}

} // namespace qy
