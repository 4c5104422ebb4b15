#include "core/arithmetic.h"

#include <cmath>
#include <exception>

#include "core/engine.h"
#include "core/numbers.h"

// The four operations first try the 28-digit decimal: both operands are turned
// into calculation numbers, the operation is checked on them (an operand or a
// result with an exponent, or a product or quotient of non-zero operands that
// underflows to 0 or keeps fewer than 15 significant digits at the 28th decimal,
// is beyond the decimal's reach), and the result is then
// computed again from the decimal readings of the arguments themselves. Anything
// the decimal cannot do (overflow, division by zero, an unreadable text) falls
// back to doubles read with the leading-number reading; only a failure there is
// logged, and the operation then returns decimal 1.

namespace qy {

namespace {

enum class Op { Add, Subtract, Multiply, Divide };

struct OpInfo {
    const char16_t* name; // the bracketed operation name of the message
    const char16_t* symbol;
};

const OpInfo& Info(Op op)
{
    static const OpInfo infos[] = {
        {u"求两数和", u"+"}, {u"求两数差", u"-"}, {u"求两数积", u"*"}, {u"求两数商", u"/"}};
    return infos[int(op)];
}

template <typename T>
T Apply(Op op, const T& a, const T& b)
{
    switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    case Op::Divide: break;
    }
    return a / b;
}

double ApplyDouble(Op op, double a, double b)
{
    switch (op) {
    case Op::Add: return CheckedAdd(a, b);
    case Op::Subtract: return CheckedSubtract(a, b);
    case Op::Multiply: return CheckedMultiply(a, b);
    case Op::Divide: break;
    }
    return CheckedDivide(a, b);
}

bool IsZero(const CalcValue& v)
{
    if (v.isDecimal())
        return v.decimal().isZero();
    if (v.isDouble())
        return v.dbl() == 0;
    return Compare(v, CalcValue(0)) == 0;
}

// The decimal result of the operation on two decimals; `rounded` tells whether
// rounding changed the exact result (sums and differences within range never).
Decimal ApplyDecimal(Op op, const Decimal& a, const Decimal& b, bool& rounded)
{
    rounded = false;
    switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return Decimal::multiply(a, b, rounded);
    case Op::Divide: break;
    }
    return Decimal::divide(a, b, rounded);
}

// A rounded result below 1E-14 kept fewer than 15 significant digits at the
// decimal's 28th decimal (3E-15 * 4.5E-14 would be 1E-28): a double holds it better.
bool LostDigitsToTheScale(const Decimal& result, bool rounded)
{
    static const Decimal limit = Decimal::fromText(u"0.00000000000001");
    return rounded && result.abs() < limit;
}

// True when the decimal reads a value without rounding a digit away: a
// decimal, an integer, a double (as its 15-digit text), or a plain number text
// with at most 28 decimals (trailing zeros aside) whose digits, leading zeros
// aside, make a magnitude of at most 96 bits.
bool ReadsExactly(const CalcValue& v)
{
    if (!v.isText())
        return true;
    static const QStringView kLargest = u"79228162514264337593543950335";
    const QString& text = v.text();
    char16_t digits[64];
    int count = 0, decimals = 0, trailingZeros = 0;
    bool point = false;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'.') {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            if (count == 0 && c == u'0') {
                decimals += point;
                continue; // a leading zero
            }
            if (count == 64)
                return false;
            digits[count++] = c;
            decimals += point;
            trailingZeros = point && c == u'0' ? trailingZeros + 1 : 0;
        }
    }
    count -= trailingZeros;
    decimals -= trailingZeros;
    if (decimals > 28 || count > 29)
        return false;
    return count < 29 || QStringView(digits, count) <= kLargest;
}

// The decimal attempt; false when the operation has to go to doubles.
bool TryDecimal(Op op, const CalcValue& a, const CalcValue& b, Decimal& result)
{
    if ((op == Op::Add || op == Op::Subtract) && HighPrecision != -1 && !ShowsExponent(a) && !ShowsExponent(b)) {
        // Computing in doubles, a sum or a difference of numbers written without
        // an exponent is still taken in decimals, where it is the exact sum
        // rounded once: 273.15 + t at t = -273.149999999999 is 1E-12, where the
        // doubles give 1.03E-12. Only for numbers the decimal reads without
        // rounding a digit away; the general path below takes the others.
        try {
            const Decimal x = DecimalReading(a), y = DecimalReading(b);
            if (ReadsExactly(a) && ReadsExactly(b)) {
                bool rounded = false;
                result = ApplyDecimal(op, x, y, rounded);
                ToCalcNumber(a); // the readings the doubles take, which trust no more than 15 digits
                ToCalcNumber(b);
                CountDecimalOperation();
                return true;
            }
        } catch (const std::exception&) {
            // beyond the decimal: the general path below decides
        }
    }
    try {
        bool aIsReading = false, bIsReading = false;
        const CalcValue x = ToCalcNumber(a, aIsReading);
        if (ShowsExponent(x))
            return false;
        const CalcValue y = ToCalcNumber(b, bIsReading);
        if (ShowsExponent(y))
            return false;
        bool rounded = false;
        if (aIsReading && bIsReading) {
            // Both operands already are the decimal readings of the arguments: the
            // check result is the result.
            result = ApplyDecimal(op, x.decimal(), y.decimal(), rounded);
            if ((op == Op::Multiply || op == Op::Divide) && result.isZero() && !x.decimal().isZero()
                && !y.decimal().isZero())
                return false; // the decimal underflowed
        } else {
            const CalcValue e = Apply(op, x, y);
            if ((op == Op::Multiply || op == Op::Divide) && IsZero(e) && !IsZero(x) && !IsZero(y))
                return false; // the decimal underflowed
            if (ShowsExponent(e))
                return false;
            // The result comes from the decimal readings of the arguments themselves.
            result = ApplyDecimal(op, DecimalReading(a), DecimalReading(b), rounded);
        }
        if (LostDigitsToTheScale(result, rounded))
            return false;
        CountDecimalOperation();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The double path of an operation that the decimal could not take.
CalcValue OperateInDoubles(Op op, const CalcValue& a, const CalcValue& b)
{
    try {
        const double r = ApplyDouble(op, DoubleReading(a), DoubleReading(b));
        MarkDoubleUsed();
        return CalcValue(r);
    } catch (const std::exception&) {
        const OpInfo& info = Info(op);
        LogCalcError(QStringLiteral("  进行[") + QString::fromUtf16(info.name) + QStringLiteral("]运算时， ")
                     + ValueText(a) + QString::fromUtf16(info.symbol) + ValueText(b)
                     + QStringLiteral(" 数值超出计算范围！返回数值用 [1] 表示。"));
        return CalcValue(Decimal::fromInt(1));
    }
}

CalcValue Operate(Op op, const CalcValue& a, const CalcValue& b)
{
    Decimal d;
    if (TryDecimal(op, a, b, d))
        return CalcValue(d);
    return OperateInDoubles(op, a, b);
}

} // namespace

CalcValue CalcAdd(const CalcValue& a, const CalcValue& b) { return Operate(Op::Add, a, b); }
CalcValue CalcSubtract(const CalcValue& a, const CalcValue& b) { return Operate(Op::Subtract, a, b); }
CalcValue CalcMultiply(const CalcValue& a, const CalcValue& b) { return Operate(Op::Multiply, a, b); }
CalcValue CalcDivide(const CalcValue& a, const CalcValue& b) { return Operate(Op::Divide, a, b); }

// a - IntegerPart(a / b) * b: the remainder has the sign of the dividend. A
// remainder by zero leaves the quotient message, takes the quotient as 1 and
// returns the dividend.
CalcValue CalcRemainder(const CalcValue& a, const CalcValue& b)
{
    try {
        if (ToCalcNumberKeeps(a) && ToCalcNumberKeeps(b)) {
            // Both are decimals that need no reading: the steps of the general
            // path below, without reading them again, and a whole part of 0
            // leaves the dividend as it is (x - 0 * y is x, digit for digit).
            const Decimal& x = a.decimal();
            const Decimal& y = b.decimal();
            bool rounded = false;
            Decimal q;
            bool ok = false;
            try {
                q = Decimal::divide(x, y, rounded);
                ok = !(q.isZero() && !x.isZero() && !y.isZero()) && !LostDigitsToTheScale(q, rounded)
                     && ToCalcNumberKeeps(CalcValue(q));
            } catch (const std::exception&) {
                ok = false;
            }
            if (ok) {
                CountDecimalOperation();
                const Decimal whole = q.truncated();
                if (whole.isZero()) {
                    CountDecimalOperation(); // the product 0 * y
                    CountDecimalOperation(); // and the difference
                    return a;
                }
                return CalcSubtract(a, CalcMultiply(CalcValue(whole), b));
            }
        }
        const CalcValue x = ToCalcNumber(a);
        const CalcValue y = ToCalcNumber(b);
        Decimal quotient;
        const bool decimalQuotient = TryDecimal(Op::Divide, x, y, quotient);
        if (!decimalQuotient && x.isDecimal() && y.isDecimal() && x.decimal().abs() < y.decimal().abs()) {
            // The quotient is too small for the decimal's 28 places (or underflows),
            // but its whole part is 0 all the same: the remainder is the dividend,
            // exactly, and a double would keep only 15 of its digits.
            return CalcSubtract(x, CalcMultiply(CalcValue(Decimal()), y));
        }
        const CalcValue q = decimalQuotient ? CalcValue(quotient) : OperateInDoubles(Op::Divide, x, y);
        if (q.isDouble()) {
            // The division ran on doubles: the quotient's 15-digit text may have
            // rounded its integer part (1E15 / 7 shows 142857142857143), so
            // x - IntegerPart(q) * y would be off by a multiple of y. Take the
            // exact remainder of the two doubles instead (fmod is exact and keeps
            // the dividend's sign).
            const double r = std::fmod(DoubleReading(x), DoubleReading(y));
            MarkDoubleUsed();
            return CalcValue(CheckedResult(r));
        }
        // The quotient's whole part: a decimal that ToCalcNumber keeps is cut
        // where its text shows the point, and that text would read back as it.
        const CalcValue whole = ToCalcNumberKeeps(q) ? CalcValue(q.decimal().truncated())
                                                     : CalcValue(IntegerPartText(q));
        const CalcValue p = CalcMultiply(whole, y);
        return CalcSubtract(x, p);
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("  进行[求两数余]运算时， ") + ValueText(a) + QStringLiteral("余") + ValueText(b)
                     + QStringLiteral(" 数值超出计算范围！返回数值用 [1] 表示。"));
        return CalcValue(Decimal::fromInt(1));
    }
}

} // namespace qy
