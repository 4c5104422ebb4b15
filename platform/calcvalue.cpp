// The tagged calculation value and its mixing rules:
//  - a decimal with any other operand computes in decimals (a double or a text
//    operand enters through the double's 15-digit text; beyond the decimal range
//    that throws Overflow);
//  - otherwise a double or a text operand makes the operation a double one (a text
//    is read strictly as a double);
//  - two integers (empty counts as the 16-bit 0) stay integers: 16-bit when both
//    are 16-bit and the result fits, else 32-bit when it fits, else double; "/"
//    of integers is always a double.
#include "platform/calcvalue.h"

#include <limits>

namespace qy {

namespace {

enum class Op { Add, Sub, Mul, Div };

using Kind = CalcValue::Kind;

Decimal decimalOperand(const CalcValue& v)
{
    switch (v.kind()) {
    case Kind::Decimal:
        return v.decimal();
    case Kind::Double:
    case Kind::Text:
        return Decimal::fromDouble(v.toDouble());
    default:
        return Decimal::fromInt(v.toInt32());
    }
}

std::int64_t integerOperand(const CalcValue& v)
{
    return v.isEmpty() ? 0 : v.toInt32();
}

CalcValue integerResult(std::int64_t r, bool sixteen)
{
    if (sixteen && r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max())
        return CalcValue::int16(static_cast<std::int16_t>(r));
    if (r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())
        return CalcValue(static_cast<std::int32_t>(r));
    return CalcValue(static_cast<double>(r));
}

CalcValue apply(const CalcValue& a, const CalcValue& b, Op op)
{
    if (a.isDecimal() || b.isDecimal()) {
        const Decimal x = decimalOperand(a), y = decimalOperand(b);
        switch (op) {
        case Op::Add: return x + y;
        case Op::Sub: return x - y;
        case Op::Mul: return x * y;
        case Op::Div: return x / y;
        }
    }
    const bool floating = a.isDouble() || b.isDouble() || a.isText() || b.isText();
    if (floating || op == Op::Div) {
        const double x = a.toDouble(), y = b.toDouble();
        switch (op) {
        case Op::Add: return CheckedAdd(x, y);
        case Op::Sub: return CheckedSubtract(x, y);
        case Op::Mul: return CheckedMultiply(x, y);
        case Op::Div: return CheckedDivide(x, y);
        }
    }
    const std::int64_t x = integerOperand(a), y = integerOperand(b);
    const bool sixteen = a.kind() != Kind::Int32 && b.kind() != Kind::Int32;
    switch (op) {
    case Op::Add: return integerResult(x + y, sixteen);
    case Op::Sub: return integerResult(x - y, sixteen);
    default: return integerResult(x * y, sixteen);
    }
}

} // namespace

QString CalcValue::toText() const
{
    switch (kind()) {
    case Kind::Empty: return QString();
    case Kind::Int16: return QString::number(std::get<std::int16_t>(v_));
    case Kind::Int32: return QString::number(std::get<std::int32_t>(v_));
    case Kind::Double: return DoubleToText(dbl());
    case Kind::Decimal: return decimal().toText();
    case Kind::Text: return text();
    }
    return QString();
}

double CalcValue::toDouble() const
{
    switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Int16: return std::get<std::int16_t>(v_);
    case Kind::Int32: return std::get<std::int32_t>(v_);
    case Kind::Double: return dbl();
    case Kind::Decimal: return decimal().toDouble();
    case Kind::Text: return StrictTextToDouble(text());
    }
    return 0.0;
}

Decimal CalcValue::toDecimal() const
{
    switch (kind()) {
    case Kind::Empty: return Decimal();
    case Kind::Int16: return Decimal::fromInt(std::get<std::int16_t>(v_));
    case Kind::Int32: return Decimal::fromInt(std::get<std::int32_t>(v_));
    case Kind::Double: return Decimal::fromDouble(dbl());
    case Kind::Decimal: return decimal();
    case Kind::Text: return Decimal::fromText(text());
    }
    return Decimal();
}

std::int32_t CalcValue::toInt32() const
{
    switch (kind()) {
    case Kind::Empty: return 0;
    case Kind::Int16: return std::get<std::int16_t>(v_);
    case Kind::Int32: return std::get<std::int32_t>(v_);
    case Kind::Decimal: return decimal().toInt32();
    default: return DoubleToInt32(toDouble());
    }
}

CalcValue operator+(const CalcValue& a, const CalcValue& b) { return apply(a, b, Op::Add); }
CalcValue operator-(const CalcValue& a, const CalcValue& b) { return apply(a, b, Op::Sub); }
CalcValue operator*(const CalcValue& a, const CalcValue& b) { return apply(a, b, Op::Mul); }
CalcValue operator/(const CalcValue& a, const CalcValue& b) { return apply(a, b, Op::Div); }

CalcValue CalcValue::operator-() const
{
    switch (kind()) {
    case Kind::Empty: return int16(0);
    case Kind::Int16: return integerResult(-std::int64_t(std::get<std::int16_t>(v_)), true);
    case Kind::Int32: return integerResult(-std::int64_t(std::get<std::int32_t>(v_)), false);
    case Kind::Double: return -dbl();
    case Kind::Decimal: return -decimal();
    case Kind::Text: return -toDouble();
    }
    return CalcValue();
}

int Compare(const CalcValue& a, const CalcValue& b)
{
    if (a.isDecimal() || b.isDecimal()) {
        const CalcValue& other = a.isDecimal() ? b : a;
        const int flip = a.isDecimal() ? 1 : -1;
        const Decimal& d = a.isDecimal() ? a.decimal() : b.decimal();
        if (other.isDouble() || other.isText()) {
            const double x = other.toDouble();
            Decimal y;
            if (!Decimal::fromDoubleExactly(x, y)) {
                // Beyond the decimal's range, or with digits below its 28th decimal
                // (a tiny double is no decimal 0): as doubles.
                const double dd = d.toDouble();
                return flip * (dd < x ? -1 : (dd > x ? 1 : 0));
            }
            const auto c = d <=> y;
            return flip * (c < 0 ? -1 : (c > 0 ? 1 : 0));
        }
        const auto c = a.toDecimal() <=> b.toDecimal();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.isDouble() || b.isDouble() || a.isText() || b.isText()) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const std::int64_t x = integerOperand(a), y = integerOperand(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace qy
