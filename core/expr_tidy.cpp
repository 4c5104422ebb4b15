// Tidying of expressions into the canonical text form.
//
// Every "replace" is QString::replace: all non-overlapping occurrences, scanning
// left to right, in one pass; the order of the replacement tables matters.
#include <QHash>
#include <QList>
#include <QSet>
#include <bitset>
#include <QPair>

#include "core/engine.h"
#include "core/expr_internal.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "platform/host.h"

namespace qy {

using namespace expr;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Every allowed name followed by ";": the 25 letter variables, then the 44 functions.
const QString kAllowedNames = QStringLiteral(
    "A;B;C;D;E;F;G;H;I;J;K;L;M;N;P;Q;R;S;T;U;V;W;X;Y;Z;"
    "SIN;COS;TAN;COT;ASIN;ACOS;ATAN;ACOT;LG;LN;SINH;COSH;TANH;COTH;SEC;CSC;ASEC;ACSC;"
    "ABS;INT;SQR;SIGN;RAND;RTS;STR;BTH;BTD;DTB;DTH;HTD;HUD;JC;"
    "UN;UH;UP;UD;UX;UJ;VN;VH;VP;VD;VX;VJ;");

void LogAndShow(const QString& message)
{
    LogCalcError(message);
    ShowMessage(CalcLastError);
}

// True for a text that the 28-digit decimal reads exactly and writes back
// unchanged: "0" or digits without a leading zero, then possibly a point and
// digits that do not end in zero ("0.05", "12.5"), at most 28 digits in all.
bool IsDecimalFormText(const QString& t)
{
    const qsizetype n = t.size();
    if (n == 0 || n > 29 || !IsDigit(t.at(0).unicode()))
        return false;
    qsizetype i = 0;
    if (t.at(0) == u'0') {
        i = 1;
    } else {
        while (i < n && IsDigit(t.at(i).unicode()))
            ++i;
    }
    int digits = int(i);
    if (i < n) {
        if (t.at(i) != u'.' || i + 1 == n)
            return false;
        for (++i; i < n; ++i) {
            if (!IsDigit(t.at(i).unicode()))
                return false;
            ++digits;
        }
        if (t.at(n - 1) == u'0')
            return false;
    }
    return digits <= 28;
}

// Applies a list of replacements in order.
using Pair = QPair<QString, QString>;
void ApplyAll(QString& s, const QList<Pair>& table)
{
    // The ASCII characters present, kept up to date with what the replacements
    // write: a search text with an absent ASCII character cannot match.
    std::bitset<128> present;
    for (QChar ch : s)
        if (ch.unicode() < 128)
            present.set(ch.unicode());
    for (const Pair& p : table) {
        bool possible = true;
        for (QChar ch : p.first)
            if (ch.unicode() < 128 && !present.test(ch.unicode())) {
                possible = false;
                break;
            }
        if (!possible || !s.contains(p.first))
            continue;
        s.replace(p.first, p.second);
        for (QChar ch : p.second)
            if (ch.unicode() < 128)
                present.set(ch.unicode());
    }
}

// A letter run is an allowed name when the run followed by ";" occurs in the list:
// exactly when it is a non-empty ending of one of the names.
bool IsAllowedName(const QString& run)
{
    static const QSet<QString> endings = [] {
        QSet<QString> set;
        for (const QString& name : kAllowedNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            for (qsizetype i = 0; i < name.size(); ++i)
                set.insert(name.mid(i));
        return set;
    }();
    return endings.contains(run);
}

QList<Pair> BuildCollapseTable()
{
    QList<Pair> t;
    const QList<Pair> doubled = {
        {"..", "."}, {"^^", "^"}, {"**", "*"}, {"//", "/"}, {"\\\\", "\\"}, {"%%", "%"},
        {"!!", "!"}, {"++", "+"}, {"--", "+"}, {"+-", "-"}, {"-+", "-"},
        {QStringLiteral("‰‰"), QStringLiteral("‰")}};
    t += doubled;
    t += doubled;
    for (const QString& f : {QStringLiteral("(!"), QStringLiteral("(%"), QStringLiteral("(‰"),
                            QStringLiteral("(^"), QStringLiteral("(*"), QStringLiteral("(/"),
                            QStringLiteral("(\\"), QStringLiteral("(+")})
        t.append(Pair{f, "("});
    for (const char* f : {"^)", "*)", "/)", "\\)", "+)", "-)", ".)"})
        t.append(Pair{f, ")"});
    t.append(Pair{"()", "(0)"});
    const char* ops[] = {"^", "*", "/", "\\", "+", "-", "."};
    for (const QString& post : {QStringLiteral("!"), QStringLiteral("%"), QStringLiteral("‰")})
        for (const char* o : ops)
            t.append(Pair{QString::fromLatin1(o) + post, post});
    for (const char* f : {"*^", "/^", "+^", "^^", "\\^", "-^"})
        t.append(Pair{f, "^"});
    for (const char* f : {"**", "/*", "+*", "^*", "\\*", "-*"})
        t.append(Pair{f, "*"});
    for (const char* f : {"*/", "//", "+/", "^/", "\\/", "-/"})
        t.append(Pair{f, "/"});
    for (const char* f : {"*\\", "/\\", "+\\", "^\\", "\\\\", "-\\"})
        t.append(Pair{f, "\\"});
    t += QList<Pair>{{"*+", "*"}, {"/+", "/"}, {"++", "+"}, {"^+", "^"},
                     {"\\+", "\\"}, {"-+", "-"}, {"+-", "-"}, {"--", "+"}};
    return t;
}

const QList<Pair>& CollapseTable()
{
    static const QList<Pair> table = BuildCollapseTable();
    return table;
}

// True when a character pair of the text is the search text of some collapse step:
// when none is, no step applies and the text stays as it is.
int CollapseClass(char16_t c)
{
    switch (c) {
    case u'.': return 0;
    case u'^': return 1;
    case u'*': return 2;
    case u'/': return 3;
    case u'\\': return 4;
    case u'%': return 5;
    case u'!': return 6;
    case u'+': return 7;
    case u'-': return 8;
    case kPerMille: return 9;
    case u'(': return 10;
    case u')': return 11;
    default: return -1;
    }
}

bool MayCollapse(const QString& s)
{
    struct Pairs {
        bool found[12][12] = {};
    };
    static const Pairs pairs = [] {
        Pairs p;
        for (const Pair& entry : CollapseTable())
            p.found[CollapseClass(entry.first.at(0).unicode())][CollapseClass(entry.first.at(1).unicode())] = true;
        return p;
    }();
    int prev = -1;
    for (QChar ch : s) {
        const int c = CollapseClass(ch.unicode());
        if (c >= 0 && prev >= 0 && pairs.found[prev][c])
            return true;
        prev = c;
    }
    return false;
}

} // namespace

QString CollapseOperators(const QString& text)
{
    QString s = RemoveBlanks(text);
    if (s == kExpressionError || IsEmptyText(s))
        return QStringLiteral("0");
    if (MayCollapse(s))
        ApplyAll(s, CollapseTable());
    return s;
}

bool IsExpressionCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return IsDigit(c) || IsAsciiLetter(c) || c == u'.' || IsBinaryOperator(c) || c == u'!' || c == u'%'
           || c == kPerMille || c == u'(' || c == u')' || IsConstant(c) || c == kSmallPi || c == kSmallE;
}

QString FilterExpressionText(const QString& text)
{
    QString s = TrimBlanks(text);
    if (IsEmptyText(s))
        return QStringLiteral("0");
    s = UpperCase(s);

    // Keep the alphabet only.
    {
        TextBuilder kept(s.size());
        for (QChar ch : s)
            if (IsExpressionCharacter(ch))
                kept.append(ch);
        s = kept.toString();
    }
    if (s.isEmpty())
        return QStringLiteral("0");

    // Cut the tail after the last character that may end an expression, and the
    // head before the first one that may begin one.
    auto mayEnd = [](char16_t c) {
        return IsDigit(c) || c == u')' || c == u'!' || c == u'%' || c == kPerMille || IsConstant(c)
               || IsAsciiLetter(c);
    };
    auto mayBegin = [](char16_t c) {
        return IsDigit(c) || c == u'-' || c == u'.' || c == u'(' || IsConstant(c) || IsAsciiLetter(c);
    };
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (mayEnd(s.at(i).unicode())) {
            s.truncate(i + 1);
            break;
        }
    for (qsizetype i = 0; i < s.size(); ++i)
        if (mayBegin(s.at(i).unicode())) {
            s.remove(0, i);
            break;
        }
    if (s.isEmpty())
        return QStringLiteral("0");

    s = CollapseOperators(s);

    // Points: keep a "." only between a digit-or-operator (or the start) and a digit.
    if (s.contains(u'.')) {
        const QString padded = QLatin1Char(' ') + s + QLatin1Char(' ');
        TextBuilder kept(s.size());
        for (qsizetype i = 1; i + 1 < padded.size(); ++i) {
            const char16_t c = padded.at(i).unicode();
            if (c == u'.') {
                const char16_t p = padded.at(i - 1).unicode(), n = padded.at(i + 1).unicode();
                const bool beforeOk = p == u' ' || IsDigit(p) || p == u'(' || p == u')' || IsBinaryOperator(p);
                if (!(beforeOk && IsDigit(n)))
                    continue;
            }
            kept.append(padded.at(i));
        }
        s = kept.toString();
    }

    // Names: check each letter run, and make a multiplication before it explicit.
    {
        const QString src = QLatin1Char(' ') + s;
        TextBuilder out(src.size() + 8);
        qsizetype i = 0;
        while (i < src.size()) {
            const char16_t c = src.at(i).unicode();
            if (!IsAsciiLetter(c)) {
                out.append(src.at(i));
                ++i;
                continue;
            }
            const QString run = ReadLetters(src, int(i + 1));
            if (!IsAllowedName(run)) {
                LogAndShow(QStringLiteral("输入的公式表达式中：") + run + kCrLf + kCrLf
                           + QStringLiteral("存在无法识读的函数或变量，请修改！"));
            } else {
                const char16_t p = src.at(i - 1).unicode(); // i >= 1: src begins with a blank
                const bool noStar = p == u' ' || p == u'(' || IsBinaryOperator(p)
                                    || (run == QLatin1String("E") && IsDigit(p));
                if (!noStar)
                    out.append(QLatin1Char('*'));
            }
            out.append(run);
            i += run.size();
        }
        s = out.toString();
    }

    // After each letter run, a "*" unless what follows may follow it.
    {
        const QString src = s + QLatin1Char(' ');
        TextBuilder out(src.size() + 8);
        qsizetype i = 0;
        while (i < src.size()) {
            if (!IsAsciiLetter(src.at(i).unicode())) {
                out.append(src.at(i));
                ++i;
                continue;
            }
            const QString run = ReadLetters(src, int(i + 1));
            out.append(run);
            i += run.size();
            const char16_t n = src.at(i).unicode(); // the run never reaches the final blank
            bool fits;
            const bool common = n == u' ' || n == u'^' || n == u'*' || n == u'/' || n == u'\\' || n == u'+'
                                || n == u'-';
            if (run == QLatin1String("E"))
                fits = common || IsDigit(n) || n == u')';
            else if (run.size() == 1)
                fits = common || n == u'!' || n == u'%' || n == kPerMille || n == u')';
            else
                fits = common || n == u'!' || n == u'%' || n == kPerMille || n == u'(' || n == u'.'
                       || IsDigit(n);
            if (!fits)
                out.append(QLatin1Char('*'));
        }
        s = out.toString();
        s.chop(1); // the blank added at the end
    }

    // Implicit products around constants, brackets and postfix operators.
    {
        QString t = QLatin1Char(' ') + s + QLatin1Char(' ');
        for (qsizetype i = 1; i < t.size() - 1; ++i) {
            const char16_t c = t.at(i).unicode(), n = t.at(i + 1).unicode();
            if ((c == u'!' || c == u')' || c == u'%' || c == kPerMille || IsConstant(c))
                && (IsDigit(n) || n == u'.' || n == u'(' || IsConstant(n)))
                t.insert(i + 1, QLatin1Char('*'));
        }
        for (qsizetype i = 1; i < t.size() - 1; ++i) {
            const char16_t c = t.at(i).unicode(), p = t.at(i - 1).unicode();
            if ((c == u'(' || IsConstant(c))
                && (IsDigit(p) || p == u'%' || p == kPerMille || p == u'!' || p == u')' || IsConstant(p)))
                t.insert(i, QLatin1Char('*'));
        }
        t.replace(QStringLiteral(")("), QStringLiteral(")*("));
        s = TrimBlanks(t);
    }
    return s;
}

QString NormaliseNumbers(const QString& text)
{
    QString s = TrimBlanks(text);
    if (IsEmptyText(s))
        return QStringLiteral("0");
    s = UpperCase(s);
    TextBuilder out(s.size() + 8);
    qsizetype i = 0;
    while (i < s.size()) {
        const char16_t c = s.at(i).unicode();
        if (c != u'.' && !IsDigit(c)) {
            out.append(s.at(i));
            ++i;
            continue;
        }
        const QString number = ReadNumberForward(s, int(i + 1));
        if (number.isEmpty()) { // cannot happen at a digit; guards the scan
            out.append(s.at(i));
            ++i;
            continue;
        }
        // A number already in the decimal's own form reads back as itself.
        if (HighPrecision == -1 && IsDecimalFormText(number))
            out.append(number);
        else
            out.append(ValueText(ToCalcNumber(CalcValue(number))));
        i += number.size();
    }
    return out.toString();
}

QString CheckOperatorsAndBrackets(const QString& text)
{
    const QString s = RemoveBlanks(text);
    if (s == kExpressionError || IsEmptyText(s))
        return QStringLiteral("0");
    const QString t = QLatin1Char(' ') + s + QLatin1Char(' ');

    auto isAfterFault = [](char16_t n) {
        return n == u'/' || n == u'*' || n == u'^' || n == u'\\' || n == u')' || n == u'!' || n == u'%'
               || n == kPerMille;
    };
    auto isBeforeFault = [](char16_t p) { return IsBinaryOperator(p) || p == u'('; };

    int faults = 0;
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
        const char16_t c = t.at(i).unicode(), p = t.at(i - 1).unicode(), n = t.at(i + 1).unicode();
        switch (c) {
        case u'(':
            faults += isAfterFault(n);
            break;
        case u')': case u'%': case kPerMille:
            faults += isBeforeFault(p);
            break;
        case u'!':
            faults += isBeforeFault(p) || p == u'!';
            break;
        case u'^': case u'/': case u'*': case u'\\':
            faults += isBeforeFault(p);
            faults += isAfterFault(n);
            break;
        case u'+': case u'-':
            faults += isAfterFault(n);
            break;
        case u'.':
            faults += IsAsciiLetter(n);
            break;
        default:
            break;
        }
    }
    if (faults > 0)
        LogAndShow(QStringLiteral(" 算式中存在多个运算符相临的错误，请修改算式！！！"));

    // Brackets: at every character that is no bracket, the text on its left may not
    // close more than it opens, the text on its right may not open more than it
    // closes, and what the left leaves open must be what the right closes.
    const int totalOpen = CountChar(t, u'('), totalClose = CountChar(t, u')');
    int leftOpen = 0, leftClose = 0;
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        // Counts of L = t[0 .. i-1].
        const char16_t prev = t.at(i - 1).unicode();
        leftOpen += prev == u'(';
        leftClose += prev == u')';
        if (c == u'(' || c == u')')
            continue;
        const int rightOpen = totalOpen - leftOpen, rightClose = totalClose - leftClose;
        QString fault;
        if (leftClose > leftOpen || rightOpen > rightClose)
            fault = QStringLiteral(" 算式中--括号顺序--错误,请修改。");
        else if (leftOpen - leftClose != rightClose - rightOpen)
            fault = QStringLiteral(" 算式中--括号无法配对--错误,请修改。");
        if (!fault.isEmpty()) {
            LogAndShow(fault);
            break;
        }
    }
    return s;
}

QString PrettyPrintExpression(const QString& text)
{
    QString s = RemoveBlanks(text);
    if (IsEmptyText(s))
        return QStringLiteral("0");
    s = UpperCase(s);

    TextBuilder spaced(s.size() * 3);
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (IsBinaryOperator(c) || c == u'=') {
            spaced.append(QLatin1Char(' '));
            spaced.append(ch);
            spaced.append(QLatin1Char(' '));
        } else {
            spaced.append(ch);
        }
    }
    s = spaced.toString();

    // The replacement rows in their order, in groups; a group whose rows cannot
    // match (no letter, no "E", ...) is skipped as a whole.
    static const QList<Pair> adjacent = {{"  ", " "},
                                         {"+ - ", "+ -"}, {"- - ", "- -"}, {"* - ", "* -"},
                                         {"/ - ", "/ -"}, {"\\ - ", "\\ -"}, {"^ - ", "^ -"}};
    static const QList<Pair> names = [] {
        QList<Pair> t;
        for (const char* name : {"Sinh", "Cosh", "Tanh", "Coth", "Asin", "Acos", "Atan", "Acot", "Asec",
                                 "Acsc", "Sign", "Rand", "Sin", "Cos", "Tan", "Cot", "Sec", "Csc", "Abs",
                                 "Int", "Sqr", "Lg", "Ln"}) {
            const QString title = QString::fromLatin1(name);
            t.append(Pair{title.toUpper(), title});
        }
        t.append(Pair{"IF", "If "});
        return t;
    }();
    static const QList<Pair> exponents = {{"E + ", "E+"}, {"E - ", "E-"}};
    static const QList<Pair> emptyArguments = [] {
        QList<Pair> t;
        for (const char* c : {"c", "d", "g", "h", "n", "r", "s", "t"})
            t.append(Pair{QString::fromLatin1(c) + QLatin1Char(' '), QString::fromLatin1(c) + QStringLiteral("(0) ")});
        return t;
    }();
    static const QList<Pair> constants = {{QString(QChar(kPi)), QString(QChar(kSmallPi))},
                                          {QString(QChar(kE)), QString(QChar(kSmallE))}};
    static const QList<Pair> brackets = {{")(", ")*("}, {"( - ", "(-"}, {"( + ", "("}};

    bool anyLetter = false, anyE = false, anyConstant = false, anyBracket = false;
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        anyLetter = anyLetter || IsUpperLetter(c);
        anyE = anyE || c == u'E';
        anyConstant = anyConstant || IsConstant(c);
        anyBracket = anyBracket || c == u'(';
    }
    if (s.contains(QLatin1String("  ")))
        ApplyAll(s, adjacent);
    if (anyLetter) {
        const QString before = s;
        ApplyAll(s, names);
        if (anyE)
            ApplyAll(s, exponents);
        if (s != before) // only title-cased names end in a small letter
            ApplyAll(s, emptyArguments);
    }
    if (anyConstant)
        ApplyAll(s, constants);
    if (anyBracket)
        ApplyAll(s, brackets);
    return TrimBlanks(s);
}

namespace {

// A tidied text and the calculation state its tidying left (the tidying starts
// from ResetCalcState, so that state depends on the text and the precision
// setting only). Texts whose tidying logged a fault are not kept.
struct TidiedText {
    QString tidied;
    QString notice;
    int decimalOperations = 0;
    int doubleOperations = 0;
    int significantDigits = 0;
};

QHash<QString, TidiedText>& TidiedTexts(short precision)
{
    static QHash<QString, TidiedText> decimals, doubles;
    return precision == -1 ? decimals : doubles;
}

} // namespace

QString TidyExpression(const QString& text)
{
    if (HighPrecision == -1 || HighPrecision == 0) {
        QHash<QString, TidiedText>& kept = TidiedTexts(HighPrecision);
        const auto it = kept.constFind(text);
        if (it != kept.constEnd()) {
            ResetCalcState();
            CalcNotice = it->notice;
            DecimalOperationCount = it->decimalOperations;
            DoubleOperationCount = it->doubleOperations;
            ResultSignificantDigits = it->significantDigits;
            return it->tidied;
        }
    }
    ResetCalcState();
    QString s = FilterExpressionText(text);
    s = NormaliseNumbers(s);
    s = CollapseOperators(s);
    s = CheckOperatorsAndBrackets(s);
    s = PrettyPrintExpression(s);
    if (CalcErrorCount > 0)
        return QStringLiteral("请修改") + s;
    if ((HighPrecision == -1 || HighPrecision == 0) && CalcLastError.isEmpty() && CalcErrorLog.isEmpty()
        && CalcFirstError.isEmpty()) {
        QHash<QString, TidiedText>& kept = TidiedTexts(HighPrecision);
        if (kept.size() >= 256)
            kept.clear();
        kept.insert(text, TidiedText{s, CalcNotice, DecimalOperationCount, DoubleOperationCount, ResultSignificantDigits});
    }
    return s;
}

} // namespace qy
