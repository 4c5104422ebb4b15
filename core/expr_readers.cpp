// The low-level readers of expression texts that the tidying, the evaluator and
// the formula statements share: letters, numbers forward and backward, sign
// collapsing, and the small text helpers of the expression routines.
#include <algorithm>

#include "core/engine.h"
#include "core/expr_internal.h"
#include "core/expression.h"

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

namespace {

const QString kTooManyPoints = QStringLiteral(" 表达式--小数点数太多--错误！请修改算式后计算。");
const QString kTooManySigns = QStringLiteral(" 表达式--正负号太多--错误！请修改算式后计算。");
const QString kNoDigit = QStringLiteral(" 表达式--无数字--错误！请修改算式后计算。");
const QString kTooManyMarks = QStringLiteral(" 表达式--存在多个 e E 字母--错误！请修改算式后计算。");

QString ForwardReaderMessage(const QString& number)
{
    return QStringLiteral("  进行[向后取数字]运算时， %1 数值超出计算范围，我无法计算！返回错误数值。").arg(number);
}

QString BackwardReaderMessage(const QString& number)
{
    return QStringLiteral("  进行[向前取数字]运算时， %1 数值超出计算范围，我无法计算！返回错误信息。").arg(number);
}

// Logs a reader's fault: the text read followed by the fault, then the reader's
// own message; gives back the text read.
QString ReaderFault(QStringView read, const QString& fault, QString (*readerMessage)(const QString&))
{
    const QString text = read.toString();
    LogCalcError(text + fault);
    LogCalcError(readerMessage(TrimBlanks(text)));
    return text;
}

} // namespace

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
    if (start > text.size())
        start = int(text.size());
    if (start < 1) {
        LogCalcError(ForwardReaderMessage(QString()));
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
            fault = kTooManyPoints;
            break;
        }
        if (signs > 1) {
            fault = kTooManySigns;
            break;
        }
        if (!IsDigit(ch) && ch != u'.' && ch != u'E' && ch != u'e' && !sign) {
            last = i - 1;
            break;
        }
    }
    if (fault.isEmpty()) {
        if (digits == 0)
            fault = kNoDigit;
        else if (marks > 1)
            fault = kTooManyMarks;
    }
    if (!fault.isEmpty())
        return ReaderFault(rest, fault, ForwardReaderMessage);
    return last < 1 ? QString() : rest.left(last).toString();
}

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
        fault = kTooManyPoints;
    else if (digits == 0)
        fault = kNoDigit;
    else if (marks > 1)
        fault = kTooManyMarks;
    if (!fault.isEmpty())
        return ReaderFault(head, fault, BackwardReaderMessage);
    if (begin < 1 || begin > end)
        return QString();
    return head.mid(begin - 1, end - begin + 1).toString();
}

} // namespace qy
