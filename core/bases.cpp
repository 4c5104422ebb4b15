// Number-base conversions. Octal and hexadecimal go to and from binary by digit
// groups (three or four bits, grouped from the point outwards); binary goes to
// decimal as a sum of powers of two and back by subtracting them, 96 integer
// bits (enough for the largest decimal) and 92 fraction bits.
#include "core/bases.h"

#include "core/engine.h"
#include "core/numbers.h"
#include "core/powers.h"
#include "platform/host.h"

namespace qy {
namespace {

// A bad digit or group inside a conversion.
struct BadDigits {};

// Closing words of the message box shared by every failed conversion; Fail puts the argument and
// the two base names in front of it.
const QString kBoxTail = QStringLiteral("时，出现超出范围的错误！计算结果无效，请修改数据后再计算。");

// The message box and the log entry of a failed conversion; the result is "-1".
QString Fail(const CalcValue& argument, const QString& from, const QString& to, const QString& logText)
{
    // The box offers only OK, the entry goes to the engine's error log, and "-1" comes back as
    // text; the two decimal conversions wrap it in a CalcValue.
    ShowMessage(QStringLiteral("把数") + ValueText(argument) + QStringLiteral("由") + from + QStringLiteral("转换为") + to
                    + kBoxTail,
                QString(), MessageButtons::Ok);
    LogCalcError(logText);
    return QStringLiteral("-1");
}

// The log entry of every failure except BinaryToHex, which logs its own fixed text.
QString LogTail(const QString& from, const QString& to)
{
    return from + QStringLiteral("转换为") + to + QStringLiteral("时，出现超出范围的错误！");
}

// Base names that Fail and LogTail put into the box and the log entry.
const QString kBinary = QStringLiteral("二进制");
const QString kOctal = QStringLiteral("八进制");
const QString kDecimal = QStringLiteral("十进制");
const QString kHex = QStringLiteral("十六进制");

bool IsBinaryRunChar(QChar c)
{
    return c == u'0' || c == u'1' || c == u'.' || c == u'-';
}

bool IsHexRunChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || c == u'.' || c == u'-';
}

// The leading run of accepted characters; a "-" is accepted only in front.
QString LeadingRun(const QString& text, bool hexSet)
{
    // The run ends at the first character outside the set, and at a "-" anywhere but in front:
    // "1-1" gives "1". More than one point stays in the run: "1.0.1" is kept whole, and its second
    // point fails later as a bad digit.
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        const QChar c = text.at(n);
        if (!(hexSet ? IsHexRunChar(c) : IsBinaryRunChar(c)))
            break;
        if (c == u'-' && n > 0)
            break;
    }
    return text.left(n);
}

// hasPoint tells "101." from "101"; both have an empty fraction.
struct Unsigned {
    QString integer;
    QString fraction;
    bool hasPoint = false;
};

// The run without its sign, split at its first point.
Unsigned SplitUnsigned(const QString& run)
{
    // Split at the first point only, so a later point stays in the fraction and makes BitsValue or
    // DigitsToBits throw.
    const QString u = UnsignedNumberText(CalcValue(run));
    Unsigned parts;
    const qsizetype point = u.indexOf(QLatin1Char('.'));
    parts.hasPoint = point >= 0;
    parts.integer = parts.hasPoint ? u.left(point) : u;
    parts.fraction = parts.hasPoint ? u.mid(point + 1) : QString();
    return parts;
}

// Reads the group most significant bit first: "101" is 5. Any other character, such as a second
// point or a "-", throws and reaches Fail.
int BitsValue(const QString& bits)
{
    int v = 0;
    for (const QChar c : bits) {
        if (c != u'0' && c != u'1')
            throw BadDigits{};
        v = v * 2 + (c == u'1' ? 1 : 0);
    }
    return v;
}

// v stays within 0..15 here because GroupBits only passes values below 2^width.
QChar DigitChar(int v)
{
    return QLatin1Char("0123456789ABCDEF"[v]);
}

// Binary to base 2^width by groups of `width` bits.
QString GroupBits(Unsigned parts, int width)
{
    QString result;
    const QString& in = parts.integer;
    // Integer bits are grouped from the right end, so only the leftmost group may be short:
    // "11010" in fours gives "1" and "1010", so "1A". An empty integer gives no digit: ".1"
    // becomes ".8".
    for (qsizetype end = in.size(); end > 0; end -= width) {
        const qsizetype start = end > width ? end - width : 0;
        result.prepend(DigitChar(BitsValue(in.mid(start, end - start))));
    }
    // Fraction bits are grouped from the point onwards. A short last group is filled with zeros on
    // the right by the shift: ".101" in fours is 5 << 1 = 10, so ".A". A short group of zeros is
    // dropped: ".10000" gives ".8".
    if (parts.hasPoint && !parts.fraction.isEmpty()) {
        result += QLatin1Char('.');
        const QString& fr = parts.fraction;
        for (qsizetype start = 0; start < fr.size(); start += width) {
            const QString group = fr.mid(start, width);
            const int value = BitsValue(group);
            if (group.size() == width)
                result += DigitChar(value);
            else if (group.contains(QLatin1Char('1')))
                result += DigitChar(value << (width - group.size()));
        }
    }
    return result;
}

// Base 2^width digits to binary, `width` bits per digit.
QString DigitsToBits(const Unsigned& parts, int width)
{
    // Each digit gives exactly `width` bits, so leading zeros appear: hexadecimal "1" becomes
    // "0001". A digit too large for the base throws, for example octal "8", because 8 >= 1 << 3.
    auto bits = [width](QChar c) {
        int v;
        if (c >= u'0' && c <= u'9')
            v = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            v = c.unicode() - u'A' + 10;
        else
            throw BadDigits{};
        if (v >= (1 << width))
            throw BadDigits{};
        return QStringLiteral("%1").arg(v, width, 2, QLatin1Char('0'));
    };
    QString result;
    // The integer digits go right to left and are prepended, so the result keeps their order.
    for (qsizetype i = parts.integer.size() - 1; i >= 0; --i)
        result.prepend(bits(parts.integer.at(i)));
    if (parts.hasPoint && !parts.fraction.isEmpty()) {
        result += QLatin1Char('.');
        for (const QChar c : parts.fraction)
            result += bits(c);
    }
    return result;
}

// The sign comes from the run. The digit work above sees only the unsigned parts.
QString WithSign(const QString& run, const QString& result)
{
    return run.startsWith(QLatin1Char('-')) ? QStringLiteral("-") + result : result;
}

} // namespace

QString BinaryToHex(const CalcValue& binary)
{
    try {
        // A text that does not begin with a binary digit, a point or a "-" gives "0" and no error.
        const QString run = LeadingRun(ValueText(binary), false);
        if (run.isEmpty())
            return QStringLiteral("0");
        return WithSign(run, GroupBits(SplitUnsigned(run), 4));
    } catch (...) {
        return Fail(binary, kBinary, kHex, QStringLiteral("PVuj转换2To16  Error!"));
    }
}

QString HexToBinary(const CalcValue& hex)
{
    try {
        // Upper-casing lets lower-case digits through the hexadecimal set.
        const QString run = LeadingRun(ValueText(hex).toUpper(), true);
        if (run.isEmpty())
            return QStringLiteral("0");
        return WithSign(run, DigitsToBits(SplitUnsigned(run), 4));
    } catch (...) {
        return Fail(hex, kHex, kBinary, LogTail(kHex, kBinary));
    }
}

QString BinaryToOctal(const CalcValue& binary)
{
    try {
        const QString run = LeadingRun(ValueText(binary), false);
        if (run.isEmpty())
            return QStringLiteral("0");
        // Only one group of three zeros is dropped: "000000" becomes "000" and gives "0". The
        // exception keeps "000." whole, so "000.1" gives "0.4" and not ".4".
        Unsigned parts = SplitUnsigned(run);
        // Three leading zeros are one whole octal digit 0: drop them once.
        if (parts.integer.startsWith(QStringLiteral("000")) && !(parts.integer.size() == 3 && parts.hasPoint))
            parts.integer.remove(0, 3);
        // An integer left empty without a point comes from "000" or "-000".
        if (parts.integer.isEmpty() && !parts.hasPoint)
            return WithSign(run, QStringLiteral("0"));
        return WithSign(run, GroupBits(parts, 3));
    } catch (...) {
        return Fail(binary, kBinary, kOctal, LogTail(kBinary, kOctal));
    }
}

QString OctalToBinary(const CalcValue& octal)
{
    try {
        // The hexadecimal set is used, so 8, 9 and A–F stay in the run and make DigitsToBits throw
        // rather than end it: "19" fails instead of giving the bits of "1".
        const QString run = LeadingRun(ValueText(octal), true);
        if (run.isEmpty())
            return QStringLiteral("0");
        return WithSign(run, DigitsToBits(SplitUnsigned(run), 3));
    } catch (...) {
        return Fail(octal, kOctal, kBinary, LogTail(kOctal, kBinary));
    }
}

CalcValue BinaryToDecimal(const CalcValue& binary)
{
    try {
        const QString run = LeadingRun(ValueText(binary), false);
        if (run.isEmpty())
            return CalcValue::int16(0);
        const qsizetype point = run.indexOf(QLatin1Char('.'));
        const QString integer = point >= 0 ? run.left(point) : run;
        const QString fraction = point >= 0 ? run.mid(point + 1) : QString();
        // Decimal while the powers are decimals; once a power comes back as a
        // double (2^96 and up, 2^-92 and below, or any power in the standard
        // setting) the sum becomes a double, instead of failing on the decimal's
        // range or taking the double in through its 15-digit text.
        CalcValue sum = Decimal();
        const auto add = [&sum](const CalcValue& power) {
            if (sum.isDouble() || power.isDouble())
                sum = CheckedAdd(sum.toDouble(), power.toDouble());
            else
                sum = sum + power;
        };
        // The i-th integer bit is worth 2^(length-1-i): "101" gives 4 + 1 = 5. A leading "-" only
        // lengthens the string, and it stands in front of every bit.
        for (qsizetype i = 0; i < integer.size(); ++i) {
            if (integer.at(i) == u'1')
                add(CalcPower(CalcValue(2), CalcValue(static_cast<int>(integer.size() - 1 - i))));
        }
        // The i-th fraction bit is worth 0.5^(i+1): ".11" gives 0.5 + 0.25 = 0.75.
        for (qsizetype i = 0; i < fraction.size(); ++i) {
            if (fraction.at(i) == u'1')
                add(CalcPower(CalcValue(QStringLiteral("0.5")), CalcValue(static_cast<int>(i + 1))));
        }
        // The sum's text gets the run's sign back: "-101" gives "-5".
        return CalcValue(WithSign(run, ValueText(sum)));
    } catch (...) {
        return CalcValue(Fail(binary, kBinary, kDecimal, LogTail(kBinary, kDecimal)));
    }
}

CalcValue DecimalToBinary(const CalcValue& number)
{
    try {
        const QString text = ValueText(number);
        if (text.isEmpty())
            return CalcValue::int16(0);
        // The sign and digits are read from the decimal's text. No digits before the point mean an
        // integer part of 0.
        const QString t = ArgumentDecimal(number).toText();
        const bool negative = t.startsWith(QLatin1Char('-'));
        const QString digits = negative ? t.mid(1) : t;
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        QString integer = point >= 0 ? digits.left(point) : digits;
        const QString fraction = point >= 0 ? digits.mid(point + 1) : QString();
        if (integer.isEmpty())
            integer = QStringLiteral("0");

        QString bits;
        CalcValue r = Decimal::fromText(integer);
        // Powers of two from 2^95 down are subtracted greedily. Zeros count only after the first
        // 1: 13 takes 8, 4 and 1 and gives "1101".
        for (int n = 95; n >= 0; --n) {
            const CalcValue p = CalcPower(CalcValue(2), CalcValue(n));
            if (r >= p) {
                r = r - p;
                bits += QLatin1Char('1');
            } else if (!bits.isEmpty()) {
                bits += QLatin1Char('0');
            }
        }
        if (bits.isEmpty())
            bits = QStringLiteral("0");

        if (!fraction.isEmpty()) {
            // Each step halves p and takes a 1 when what is left still covers it: 0.625 gives 0.5
            // (1), 0.25 (0) and 0.125 (1), so ".101". A fraction that binary cannot show exactly
            // stops after 92 bits.
            Decimal rest = Decimal::fromText(QStringLiteral(".") + fraction);
            const Decimal half = Decimal::fromText(u"0.5");
            Decimal p = Decimal::fromInt(1);
            bits += QLatin1Char('.');
            for (int i = 0; i < 92; ++i) {
                p = half * p;
                if (!(rest - p).isNegative()) {
                    rest = rest - p;
                    bits += QLatin1Char('1');
                } else {
                    bits += QLatin1Char('0');
                }
            }
            // The trimming stops at the point, so integer zeros survive: 4.0 becomes "100." and
            // then "100".
            while (bits.endsWith(QLatin1Char('0')))
                bits.chop(1);
            if (bits.endsWith(QLatin1Char('.')))
                bits.chop(1);
        }
        return CalcValue(negative ? QStringLiteral("-") + bits : bits);
    } catch (...) {
        return CalcValue(Fail(number, kDecimal, kBinary, LogTail(kDecimal, kBinary)));
    }
}

QString DecimalLogicalNot(const CalcValue& number)
{
    // The same log text serves an empty argument and any thrown error. Unlike the conversions,
    // this shows no box itself.
    const QString failure = QStringLiteral("PVuj计算逻辑非 Error!");
    try {
        if (ValueText(number).isEmpty()) {
            LogCalcError(failure);
            return QStringLiteral("-1");
        }
        // The inversion flips the sign and every bit, and keeps the point: 5 becomes "101", then
        // "-010", then -2.
        QString bits = ValueText(DecimalToBinary(number));
        QString inverse;
        if (bits.startsWith(QLatin1Char('-')))
            bits.remove(0, 1);
        else
            inverse = QStringLiteral("-");
        for (const QChar c : bits) {
            if (c == u'1')
                inverse += QLatin1Char('0');
            else if (c == u'0')
                inverse += QLatin1Char('1');
            else
                inverse += c;
        }
        return ValueText(BinaryToDecimal(CalcValue(inverse)));
    } catch (...) {
        LogCalcError(failure);
        return QStringLiteral("-1");
    }
}

} // namespace qy
