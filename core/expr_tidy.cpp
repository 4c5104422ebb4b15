// Tidying of expressions into the canonical text form, and the low-level readers
// (letters, numbers forward and backward, sign collapsing) that the evaluator and
// the formula statements share.
//
// Every "replace" is QString::replace: all non-overlapping occurrences, scanning
// left to right, in one pass; the order of the replacement tables matters.
#include <algorithm>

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
namespace expr {

QString RemoveBlanks(const QString& s)
{
    bool any = false;
    for (QChar ch : s)
        if (ch.unicode() == u' ' || ch.unicode() == kFullWidthBlank) {
            any = true;
            break;
        }
    if (!any)
        return s;
    QString r(s.size(), Qt::Uninitialized);
    QChar* out = r.data();
    qsizetype n = 0;
    for (QChar ch : s)
        if (ch.unicode() != u' ' && ch.unicode() != kFullWidthBlank)
            out[n++] = ch;
    r.truncate(n);
    return r;
}

QString UpperCase(const QString& s)
{
    auto changes = [](char16_t c) {
        if (c < 0x80)
            return c >= u'a' && c <= u'z';
        return QChar(c).toUpper().unicode() != c;
    };
    qsizetype i = 0;
    while (i < s.size() && !changes(s.at(i).unicode()))
        ++i;
    if (i == s.size())
        return s;
    QString r = s;
    for (; i < r.size(); ++i) {
        const char16_t c = r.at(i).unicode();
        if (c < 0x80) {
            if (c >= u'a' && c <= u'z')
                r[i] = QChar(char16_t(c - 32));
        } else if (!QChar::isSurrogate(c)) {
            r[i] = QChar(c).toUpper();
        }
    }
    return r;
}

QString PadTrimmed(const QString& s)
{
    const qsizetype n = s.size();
    if (n >= 3 && s.at(0) == u' ' && s.at(1) != u' ' && s.at(n - 1) == u' ' && s.at(n - 2) != u' ')
        return s; // already one blank at each end
    qsizetype b = 0, e = n;
    while (b < e && s.at(b) == u' ')
        ++b;
    while (e > b && s.at(e - 1) == u' ')
        --e;
    QString r(e - b + 2, Qt::Uninitialized);
    QChar* out = r.data();
    out[0] = QLatin1Char(' ');
    std::copy(s.constData() + b, s.constData() + e, out + 1);
    out[e - b + 1] = QLatin1Char(' ');
    return r;
}

QString Splice(const QString& t, qsizetype from, qsizetype to, const QString& value)
{
    const QStringView head = QStringView(t).left(from), tail = QStringView(t).mid(to);
    QString r(head.size() + value.size() + tail.size(), Qt::Uninitialized);
    QChar* out = std::copy(head.begin(), head.end(), r.data());
    out = std::copy(value.begin(), value.end(), out);
    std::copy(tail.begin(), tail.end(), out);
    return r;
}

} // namespace expr

using namespace expr;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kExpressionError = QStringLiteral("算式错误");

// Every allowed name followed by ";": the 25 letter variables, then the 43 functions.
const QString kAllowedNames = QStringLiteral(
    "A;B;C;D;E;F;G;H;I;J;K;L;M;N;P;Q;R;S;T;U;V;W;X;Y;Z;"
    "SIN;COS;TAN;COT;ASIN;ACOS;ATAN;ACOT;LG;LN;SINH;COSH;TANH;COTH;SEC;CSC;ASEC;ACSC;"
    "ABS;INT;SQR;SIGN;RAND;RTS;STR;BTH;BTD;DTB;DTH;HTD;HUD;"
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

namespace {

// Replaces every pair `a b`, non-overlapping from the left like QString::replace,
// by `r`, in place; returns the new length.
qsizetype ReplacePairs(char16_t* p, qsizetype n, char16_t a, char16_t b, char16_t r)
{
    qsizetype o = 0;
    for (qsizetype i = 0; i < n;) {
        if (i + 1 < n && p[i] == a && p[i + 1] == b) {
            p[o++] = r;
            i += 2;
        } else {
            p[o++] = p[i++];
        }
    }
    return o;
}

bool ChangesWhenUpperCased(char16_t c)
{
    if (c < 0x80)
        return c >= u'a' && c <= u'z';
    return !QChar::isSurrogate(c) && QChar(c).toUpper().unicode() != c;
}

// True when TidySignsIn would give the text back as it is: (padded: one blank at
// each end and) no blank inside, nothing to upper-case, no sign pair to replace,
// and not one of the texts that become "0".
bool IsTidy(const QString& text, bool strict, bool pad)
{
    QStringView body(text);
    if (pad) {
        if (body.size() < 3 || body.front() != u' ' || body.back() != u' ')
            return false;
        body = body.mid(1, body.size() - 2);
    }
    if (body.isEmpty() || body.front().unicode() < 0x20 || body == kExpressionError)
        return false;
    char16_t previous = 0;
    for (QChar ch : body) {
        const char16_t c = ch.unicode();
        if (c == u' ' || c == kFullWidthBlank || ChangesWhenUpperCased(c))
            return false;
        if (IsSign(previous) && (c == u'+' || (strict && c == u'-')))
            return false;
        previous = c;
    }
    return true;
}

// TidySigns and TidySignsStrict in one buffer: removes the blanks, replaces "++"
// by "+" and "-+" by "-" (strict: then "--" by "+" and "+-" by "-"), each over the
// whole text in turn, and upper-cases; the text itself comes back when nothing
// changes.
QString TidySignsIn(const QString& text, bool strict, bool pad)
{
    if (IsTidy(text, strict, pad))
        return text; // shared, not copied
    // One pass removes the blanks, upper-cases (signs and letters never meet, so
    // the order of the two steps does not matter) and notes whether two signs
    // stand side by side: only then is there anything to replace.
    QString result(text.size() + 2, Qt::Uninitialized);
    char16_t* const buf = reinterpret_cast<char16_t*>(result.data());
    char16_t* const p = buf + (pad ? 1 : 0); // buf[0] holds the leading blank of a padded result
    qsizetype n = 0;
    bool signPair = false;
    char16_t previous = 0;
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        if (c == u' ' || c == kFullWidthBlank)
            continue;
        if (c < 0x80) {
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - 32);
            else if (IsSign(c) && IsSign(previous))
                signPair = true;
        } else if (!QChar::isSurrogate(c)) {
            c = QChar(c).toUpper().unicode();
        }
        p[n++] = c;
        previous = c;
    }
    if (n == 0 || p[0] < 0x20 || QStringView(p, n) == kExpressionError)
        return pad ? QStringLiteral(" 0 ") : QStringLiteral("0");
    if (signPair) {
        n = ReplacePairs(p, n, u'+', u'+', u'+');
        n = ReplacePairs(p, n, u'-', u'+', u'-');
        if (strict) {
            n = ReplacePairs(p, n, u'-', u'-', u'+');
            n = ReplacePairs(p, n, u'+', u'-', u'-');
        }
    }
    if (pad) {
        buf[0] = u' ';
        p[n] = u' ';
        n += 2;
    }
    result.truncate(n);
    return result;
}

} // namespace

QString TidySigns(const QString& text)
{
    return TidySignsIn(text, false, false);
}

QString expr::PaddedTidySigns(const QString& text)
{
    return TidySignsIn(text, false, true);
}

QString TidySignsStrict(const QString& text)
{
    return TidySignsIn(text, true, false);
}

QString ReadLetters(const QString& text, int start)
{
    if (start < 1)
        start = 1;
    qsizetype i = start - 1;
    const qsizetype b = i;
    while (i < text.size() && IsAsciiLetter(text.at(i).unicode()))
        ++i;
    return text.mid(b, i - b);
}

QString ReadNumberForward(const QString& text, int start)
{
    const QString readerMessage = QStringLiteral("  进行[向后取数字]运算时， %1 数值超出计算范围，我无法计算！返回错误数值。");
    if (start > text.size())
        start = int(text.size());
    if (start < 1) {
        LogCalcError(readerMessage.arg(QString()));
        return QString();
    }
    // Read through a view: only the returned number becomes a new text.
    const QStringView rest = QStringView(text).mid(start - 1);
    int points = 0, digits = 0, signs = 0, marks = 0;
    qsizetype last = -1;
    QString fault;
    for (qsizetype k = 0; k < rest.size(); ++k) {
        const qsizetype i = k + 1;
        const char16_t ch = rest.at(k).unicode();
        if (ch == u' ' && digits == 0) {
            last = i;
            continue;
        }
        const bool sign = ch == u'+' || ch == u'-';
        if (sign && digits > 0) {
            last = i - 1;
            break;
        }
        if (ch == u'.') {
            ++points;
            last = i;
        } else if (IsDigit(ch)) {
            ++digits;
            last = i;
        } else if (sign) {
            ++signs;
        } else if (ch == u'E' || ch == u'e') {
            ++marks;
            points = digits = signs = 0;
        }
        if (points > 1) {
            fault = QStringLiteral(" 表达式--小数点数太多--错误！请修改算式后计算。");
            break;
        }
        if (signs > 1) {
            fault = QStringLiteral(" 表达式--正负号太多--错误！请修改算式后计算。");
            break;
        }
        if (!IsDigit(ch) && ch != u'.' && ch != u'E' && ch != u'e' && !sign) {
            last = i - 1;
            break;
        }
    }
    if (fault.isEmpty()) {
        if (digits == 0)
            fault = QStringLiteral(" 表达式--无数字--错误！请修改算式后计算。");
        else if (marks > 1)
            fault = QStringLiteral(" 表达式--存在多个 e E 字母--错误！请修改算式后计算。");
    }
    if (!fault.isEmpty()) {
        const QString restText = rest.toString();
        LogCalcError(restText + fault);
        LogCalcError(readerMessage.arg(TrimBlanks(restText)));
        return restText;
    }
    return last < 1 ? QString() : rest.left(last).toString();
}

namespace {

QString BackwardReaderMessage(const QString& number)
{
    return QStringLiteral("  进行[向前取数字]运算时， %1 数值超出计算范围，我无法计算！返回错误信息。").arg(number);
}

} // namespace

QString ReadNumberBackward(const QString& text, int end)
{
    if (end > text.size())
        end = int(text.size());
    return expr::ReadNumberBackwardIn(QStringView(text).left(std::max(end, 0)));
}

QString expr::ReadNumberBackwardIn(QStringView head)
{
    const qsizetype end = head.size();
    if (end < 1) {
        LogCalcError(BackwardReaderMessage(QString()));
        return QString();
    }
    // Read through a view: only the returned number becomes a new text.
    qsizetype begin = end + 1;
    int points = 0, digits = 0, signs = 0, marks = 0;
    for (qsizetype i = end; i >= 1; --i) {
        const char16_t ch = head.at(i - 1).unicode();
        const bool sign = ch == u'+' || ch == u'-';
        if (ch == u'.')
            ++points;
        else if (IsDigit(ch))
            ++digits;
        else if (sign)
            ++signs;
        else if (ch == u'E' || ch == u'e') {
            ++marks;
            points = digits = signs = 0;
        }
        if (ch == u' ' && digits == 0) {
            begin = i;
            continue;
        }
        if (sign && digits > 0) {
            if (i == 1) {
                begin = 1;
                break;
            }
            const char16_t left = head.at(i - 2).unicode();
            if (left == u' ' || IsBinaryOperator(left)) {
                begin = i;
                break;
            }
            if (left != u'E' && left != u'e') {
                begin = i + 1;
                break;
            }
        }
        if (sign && signs > 1) {
            begin = i + 1;
            break;
        }
        if (!IsDigit(ch) && ch != u'E' && ch != u'e' && ch != u'.' && !sign) {
            begin = i + 1;
            break;
        }
        begin = i;
    }
    QString fault;
    if (points > 1)
        fault = QStringLiteral(" 表达式--小数点数太多--错误！请修改算式后计算。");
    else if (digits == 0)
        fault = QStringLiteral(" 表达式--无数字--错误！请修改算式后计算。");
    else if (marks > 1)
        fault = QStringLiteral(" 表达式--存在多个 e E 字母--错误！请修改算式后计算。");
    if (!fault.isEmpty()) {
        const QString headText = head.toString();
        LogCalcError(headText + fault);
        LogCalcError(BackwardReaderMessage(TrimBlanks(headText)));
        return headText;
    }
    if (begin < 1 || begin > end)
        return QString();
    return head.mid(begin - 1, end - begin + 1).toString();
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
        for (QChar ch : s) {
            const char16_t c = ch.unicode();
            if (IsDigit(c) || IsAsciiLetter(c) || c == u'.' || IsBinaryOperator(c) || c == u'!' || c == u'%'
                || c == kPerMille || c == u'(' || c == u')' || IsConstant(c) || c == kSmallPi
                || c == kSmallE)
                kept.append(ch);
        }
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

QString TidyExpression(const QString& text)
{
    ResetCalcState();
    QString s = FilterExpressionText(text);
    s = NormaliseNumbers(s);
    s = CollapseOperators(s);
    s = CheckOperatorsAndBrackets(s);
    s = PrettyPrintExpression(s);
    if (CalcErrorCount > 0)
        return QStringLiteral("请修改") + s;
    return s;
}

} // namespace qy
