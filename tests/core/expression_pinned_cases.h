#pragma once
// The cases of the pinned expression results: a large deterministic random set
// of expressions (long chains of + - * / \ ^ with mixed and doubled signs,
// brackets, functions, constants, variables, postfix operators, values near the
// decimal's limits, and texts that fail) and what the engine leaves behind for
// each. Each case runs the raw text through EvaluateExpression (and a
// bracket-free one through EvaluateFlatExpression), and the calculator's road
// (normalising, tidying, evaluating the tidied text); the result, the trust
// figure, the error count, the operation counts, the error log and every
// message box go into one record per case.
//
// The pin file beside this header holds one line per case: the record's digest
// and the values it gave (PinnedResults), so that a test that finds a case moved
// shows what it gave before and what it gives now. Only the separate program
// write_expression_pins writes that file; no test does.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

#include "core/engine.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "tests/support/fakehost.h"

namespace qy::test::pins {

constexpr int kCases = 10000;
constexpr std::uint32_t kSeed = 20260419;

// Generation uses only the raw engine output (gen() % n), so the set is the same
// with every standard library.
class CaseMaker {
public:
    explicit CaseMaker(std::uint32_t seed) : gen_(seed) {}

    unsigned Below(unsigned n) { return gen_() % n; }
    bool Chance(unsigned percent) { return Below(100) < percent; }

    QString Digits(int n, bool leadingNonZero)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + ((i == 0 && leadingNonZero) ? 1 + Below(9) : Below(10)));
        return s;
    }

    // A number literal without sign.
    QString Number()
    {
        static const char* const kEdges[] = {
            "79228162514264337593543950335", "79228162514264337593543950336", "7.9228162514264337593543950335",
            "0.0000000000000000000000000001", "0.00000000000000000000000000005",
            "0.00000000000000000000000000015", "0.00000000000000000000000012345678", "1E-28", "1E-29",
            "9.99E-29", "1E+28", "7.9E+28", "8E+28", "1E+300", "1E-300", "1.5E-05", "1E15",
            "999999999999999", "123456789012345678901234567.89", "0.1234567890123456789012345678",
            "3.14159265358979", "0.1", "0.3", "1E-5", "2.5E3", "4E+2", "12345678901234567890",
            "0.000000000000001", "1E-14", "5E-15", "26", "27", "0", "0.0", "00", "007", ".5", "5.", "1.",
            "0.5", "2.5", "3.5", "100", "1000", "1E308", "2E-308", "4.9E-324", "1e5", "2.5e-3"};
        const unsigned r = Below(100);
        if (r < 40)
            return QString::number(Below(r < 10 ? 3 : 21));
        if (r < 60)
            return Digits(1 + int(Below(5)), true) + QLatin1Char('.') + Digits(1 + int(Below(10)), false);
        if (r < 68) {
            const int total = 20 + int(Below(12));
            const int point = int(Below(unsigned(total)));
            return Digits(point == 0 ? 1 : point, true) + QLatin1Char('.') + Digits(total - point, false);
        }
        if (r < 78) {
            QString s = Digits(1, true);
            if (Chance(50))
                s += QLatin1Char('.') + Digits(1 + int(Below(6)), false);
            s += QLatin1Char('E');
            const unsigned sign = Below(3);
            if (sign)
                s += QLatin1Char(sign == 1 ? '+' : '-');
            s += QString::number(Chance(90) ? Below(36) : 280 + Below(40));
            return s;
        }
        return QString::fromLatin1(kEdges[Below(std::size(kEdges))]);
    }

    QString Sign()
    {
        static const char* const kSigns[] = {"-", "-", "-", "+", "--", "+-", "-+", "++", "---"};
        return Chance(25) ? QString::fromLatin1(kSigns[Below(std::size(kSigns))]) : QString();
    }

    QChar Operator()
    {
        const unsigned r = Below(100);
        return QLatin1Char(r < 25 ? '+' : r < 50 ? '-' : r < 70 ? '*' : r < 85 ? '/' : r < 93 ? '\\' : '^');
    }

    // An operand of a flat text: a number, or with `names` also a constant, a
    // variable, a function with its argument, an array statistic or a postfix.
    QString Operand(bool names)
    {
        if (!names || Chance(50))
            return Sign() + Number();
        static const char* const kFunctions[] = {
            "SIN", "COS", "TAN", "COT", "ASIN", "ACOS", "ATAN", "ACOT", "LG", "LN", "SINH", "COSH", "TANH",
            "COTH", "SEC", "CSC", "ASEC", "ACSC", "ABS", "INT", "SQR", "SIGN", "RTS", "STR", "BTH", "BTD",
            "DTB", "DTH", "HTD", "HUD", "sin", "Sqr"};
        static const char* const kArrays[] = {"UN", "UH", "UP", "UD", "UX", "UJ", "VN", "VH", "VP", "VD", "VX", "VJ"};
        static const char16_t kConstants[] = {u'Π', u'π', u'Ε', u'ε'};
        static const char16_t kPostfix[] = {u'!', u'%', u'‰'};
        const unsigned r = Below(100);
        if (r < 20)
            return Sign() + QChar(kConstants[Below(4)]);
        if (r < 40) {
            const unsigned letter = Below(27);
            if (letter == u'O' - u'A' && Chance(70))
                return Sign() + QStringLiteral("Q"); // "O" names no variable: rarely
            return Sign() + (letter == 26 ? QStringLiteral("e") : QString(QChar(u'A' + letter)));
        }
        if (r < 65) {
            QString argument = Sign() + (Chance(60) ? QString::number(Below(181)) : Number());
            if (Chance(10))
                argument = QString(); // a function with nothing after it
            if (Chance(3))
                return QString::fromLatin1(Chance(50) ? "SINX" : "ABC") + argument; // no function
            return QString::fromLatin1(kFunctions[Below(std::size(kFunctions))]) + argument;
        }
        if (r < 75)
            return Sign() + QString::fromLatin1(kArrays[Below(std::size(kArrays))]);
        const QString operand = Chance(60) ? QString::number(Below(Chance(90) ? 27 : 40)) : Number();
        QString s = Sign() + operand + QChar(kPostfix[Below(3)]);
        if (Chance(15))
            s += QChar(kPostfix[Below(3)]);
        return s;
    }

    int Length()
    {
        const unsigned r = Below(100);
        if (r < 60)
            return 1 + int(Below(6));
        if (r < 88)
            return 6 + int(Below(15));
        return 20 + int(Below(61));
    }

    QString Chain(int operands, bool names, bool spaced)
    {
        QString s;
        for (int k = 0; k < operands; ++k) {
            if (k > 0) {
                if (spaced)
                    s += QLatin1Char(' ');
                s += Operator();
                if (spaced)
                    s += QLatin1Char(' ');
            }
            s += Operand(names);
        }
        return s;
    }

    QString GentleSign()
    {
        static const char* const kSigns[] = {"+", "--", "+-", "-+"};
        if (Chance(20))
            return QStringLiteral("-");
        return Chance(2) ? QString::fromLatin1(kSigns[Below(std::size(kSigns))]) : QString();
    }

    // A chain that mostly gets through: no zero, powers with small exponents.
    QString GentleChain(int operands)
    {
        QString s = GentleSign() + QString::number(1 + Below(99));
        for (int k = 1; k < operands; ++k) {
            const QChar op = Operator();
            s += op;
            if (op == u'^')
                s += QString::number(Below(4));
            else if (Chance(50))
                s += GentleSign() + QString::number(1 + Below(999));
            else
                s += GentleSign() + Digits(1 + int(Below(4)), true) + QLatin1Char('.') + Digits(1 + int(Below(8)), false);
        }
        return s;
    }

    QString Bracketed(int depth)
    {
        const int operands = 1 + int(Below(depth == 0 ? 8 : 4));
        QString s;
        for (int k = 0; k < operands; ++k) {
            if (k > 0)
                s += Operator();
            if (depth < 4 && Chance(30)) {
                static const char* const kPrefix[] = {"", "", "", "-", "SIN", "ABS", "SQR", "INT", "LG", "2*", "-("};
                QString inner = QLatin1Char('(') + (Chance(5) ? QString() : Bracketed(depth + 1)) + QLatin1Char(')');
                QString prefix = QString::fromLatin1(kPrefix[Below(std::size(kPrefix))]);
                if (prefix.endsWith(QLatin1Char('(')))
                    inner += QLatin1Char(')');
                s += prefix + inner;
                if (Chance(10))
                    s += QLatin1Char(Chance(50) ? '!' : '%');
            } else {
                s += Operand(Chance(40));
            }
        }
        return s;
    }

    // Small faults: a bracket dropped, moved or added; operators doubled or left
    // at an end; a point or an exponent mark too many.
    QString Damage(QString s)
    {
        static const char* const kInserts[] = {"(", ")", ")(", "*", "/", "^", "+", "..", "E", "O", " ", "!", "#", "()", "\\0", "/0", "--"};
        const int edits = 1 + int(Below(2));
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = s.isEmpty() ? 0 : qsizetype(Below(unsigned(s.size() + 1)));
            if (Chance(30) && !s.isEmpty() && at < s.size())
                s.remove(at, 1);
            else
                s.insert(at, QString::fromLatin1(kInserts[Below(std::size(kInserts))]));
        }
        return s;
    }

    QString Junk()
    {
        static const QString kAlphabet = QStringLiteral(
            "0123456789.........ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz+-*/\\^+-*/\\^!%‰(((()))) ΠΕπεE"
            "，。．×÷（）［］点负加减乘除以余等于一二三十派　 =<>;,\t\x01");
        static const char* const kWords[] = {"SIN", "COS", "ASIN", "LG", "LN", "COTH", "SEC", "ABS", "INT", "SQR",
                                             "STR", "RTS", "UN", "VJ", "1E+30", "9.99E-29", "26!", "1E300",
                                             "79228162514264337593543950335"};
        QString text;
        const int length = 1 + int(Below(30));
        for (int i = 0; i < length; ++i) {
            if (Below(6) == 0)
                text += QString::fromLatin1(kWords[Below(std::size(kWords))]);
            else
                text += kAlphabet.at(qsizetype(Below(unsigned(kAlphabet.size()))));
        }
        return text;
    }

    QString Expression()
    {
        const unsigned shape = Below(100);
        if (shape < 15)
            return GentleChain(Length());
        if (shape < 35)
            return Chain(Length(), false, Chance(15));
        if (shape < 55)
            return Chain(Length(), true, Chance(15));
        if (shape < 78)
            return Bracketed(0);
        if (shape < 90)
            return Damage(Chance(50) ? Chain(Length(), Chance(50), false) : Bracketed(0));
        return Junk();
    }

private:
    std::mt19937 gen_;
};

// The values one case gave: the raw evaluation (E), the bracket-free one (F,
// where the text has no bracket), and the evaluation of the tidied text (V,
// where tidying found no fault). An absent value is empty.
struct PinnedResults {
    QString e, f, v;
    bool hasF = false, hasV = false;

    bool operator==(const PinnedResults&) const = default;

    // "E=… F=… V=…" with the absent ones left out.
    QString describe() const
    {
        QString s = QStringLiteral("E=") + e;
        if (hasF)
            s += QStringLiteral("  F=") + f;
        if (hasV)
            s += QStringLiteral("  V=") + v;
        return s;
    }
};

// A text with its line breaks and control characters escaped, so that it
// stands on one line of the pin file and of a test's output.
inline QString OneLine(const QString& s)
{
    QString out;
    for (QChar c : s) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

// One line of the pin file: the digest, then the values, TAB-separated; F and V
// are "=" when they are E's and "-" when absent.
inline QString PinLine(const QString& digest, const PinnedResults& r)
{
    const auto other = [&r](bool has, const QString& v) {
        return !has ? QStringLiteral("-") : v == r.e ? QStringLiteral("=") : OneLine(v);
    };
    return digest + u'\t' + OneLine(r.e) + u'\t' + other(r.hasF, r.f) + u'\t' + other(r.hasV, r.v);
}

// The values as a pin line writes them (OneLine), to compare with one read back.
inline PinnedResults Escaped(const PinnedResults& r)
{
    PinnedResults out = r;
    out.e = OneLine(r.e);
    out.f = OneLine(r.f);
    out.v = OneLine(r.v);
    return out;
}

// A line of the pin file read back: the digest and the values (as escaped).
inline bool ReadPinLine(const QString& line, QString& digest, PinnedResults& r)
{
    const QStringList f = line.split(u'\t');
    if (f.size() != 4)
        return false;
    digest = f[0];
    r = PinnedResults{};
    r.e = f[1];
    r.hasF = f[2] != QStringLiteral("-");
    r.f = f[2] == QStringLiteral("=") ? r.e : f[2];
    r.hasV = f[3] != QStringLiteral("-");
    r.v = f[3] == QStringLiteral("=") ? r.e : f[3];
    if (!r.hasF)
        r.f.clear();
    if (!r.hasV)
        r.v.clear();
    return true;
}

// FNV-1a over the code units, then a 64-bit finaliser; the top 32 bits.
inline QString Digest(const QString& s)
{
    std::uint64_t h = 14695981039346656037ull;
    for (QChar c : s) {
        h = (h ^ (c.unicode() & 0xFF)) * 1099511628211ull;
        h = (h ^ (c.unicode() >> 8)) * 1099511628211ull;
    }
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return QStringLiteral("%1").arg(quint32(h >> 32), 8, 16, QLatin1Char('0'));
}

// The engine as every case starts: high precision, every kind of value a
// variable can hold (decimals, doubles beyond the decimal's range and below
// it, integers, zero), and two arrays.
inline void PrepareEngine()
{
    InitCalcEngine();
    HighPrecision = -1;
    AngleUnit = 100;
    ResetCalcState();
    const struct {
        char letter;
        const char* value;
    } decimals[] = {{'A', "0"}, {'B', "1"}, {'C', "-1"}, {'D', "0.5"}, {'E', "2"},
                    {'G', "79228162514264337593543950335"}, {'I', "-2.5"}, {'J', "3"},
                    {'K', "0.0000000000000000000000000001"}, {'L', "12.5"},
                    {'P', "3.1415926535897932384626433833"}, {'R', "100"}, {'S', "-0.0001"},
                    {'U', "4"}, {'V', "-4"}, {'W', "10"}, {'X', "-3"}, {'Y', "1.5"}, {'Z', "2"}};
    for (const auto& d : decimals)
        Var(d.letter) = CalcValue(Decimal::fromText(QString::fromLatin1(d.value)));
    VarF = CalcValue(1e-30);
    VarH = CalcValue(1e200);
    VarM = CalcValue::int16(7);
    VarN = CalcValue(std::int32_t(-40000));
    VarQ = CalcValue(0.1);
    VarT = CalcValue(1e28);
    LoadArrayFromList(QStringLiteral("1,2,3,4"), ArrayU, ArrayUCount, ArrayUText);
    LoadArrayFromList(QStringLiteral("0.5,-2,1E-30,7"), ArrayV, ArrayVCount, ArrayVText);
}

// One case: its text, the settings it ran with, its whole record, the values.
struct PinnedCase {
    QString text;
    short highPrecision = -1;
    int angleUnit = 100;
    QString record;
    PinnedResults results;
};

// Runs the cases in order, each with the settings the maker draws for it.
// Messages are taken by `host`, which must be the installed host.
class PinnedCaseRunner {
public:
    explicit PinnedCaseRunner(FakeHost& host) : host_(host), maker_(kSeed) {}

    PinnedCase next()
    {
        static const int units[] = {100, 60, 3};
        PinnedCase c;
        HighPrecision = maker_.Below(6) == 0 ? 0 : -1;
        AngleUnit = units[maker_.Below(3)];
        c.highPrecision = HighPrecision;
        c.angleUnit = AngleUnit;
        c.text = maker_.Expression();
        record(c);
        return c;
    }

private:
    // What one evaluation leaves behind, as one text.
    QString state(const QString& result)
    {
        QString s = QStringLiteral("R=") + result + QStringLiteral("|D=") + QString::number(ResultSignificantDigits)
                    + QStringLiteral("|N=") + QString::number(CalcErrorCount) + QStringLiteral("|c=")
                    + QString::number(DecimalOperationCount) + QLatin1Char('/') + QString::number(DoubleOperationCount)
                    + QStringLiteral("|L=") + CalcErrorLog + QStringLiteral("|F=") + CalcFirstError
                    + QStringLiteral("|Z=") + CalcLastError + QStringLiteral("|n=") + CalcNotice;
        for (const FakeHost::Shown& m : host_.messages)
            s += QStringLiteral("|M=") + m.text + QLatin1Char('/') + m.title + QLatin1Char('/')
                 + QString::number(int(m.buttons));
        host_.messages.clear();
        return s;
    }

    void record(PinnedCase& c)
    {
        const QString& text = c.text;
        host_.messages.clear();
        ResetCalcState();
        c.results.e = EvaluateExpression(text);
        QString r = QStringLiteral("E:") + state(c.results.e);
        if (!text.contains(u'(') && !text.contains(u')')) {
            ResetCalcState();
            c.results.hasF = true;
            c.results.f = EvaluateFlatExpression(text);
            r += QStringLiteral("\nF:") + state(c.results.f);
        }
        const QString tidied = TidyExpression(NormaliseExpressionText(text));
        r += QStringLiteral("\nT:") + tidied + QLatin1Char('|') + state(QString());
        if (CalcErrorCount == 0) {
            ResetCalcState();
            c.results.hasV = true;
            c.results.v = EvaluateExpression(tidied);
            r += QStringLiteral("\nV:") + state(c.results.v);
        }
        c.record = r;
    }

    FakeHost& host_;
    CaseMaker maker_;
};

} // namespace qy::test::pins
