// TidyTypedExpression: an expression as a user types it into the calculator's
// box, the integrand of the integral window or the term of the cumulative sum,
// read so that no typed character is dropped into a number. The tidier drops
// what the expression alphabet does not hold and collapses operators, which
// runs "116°52′30.5″" together into 1165230.5, reads "2,5" as 25 and "X²" as
// X, and makes "2**3" 2 * 3 and "3+" 3. Here each such character is read as
// what it writes or named:
//
//   - "²", "³" (any run of superscript digits) are the power they write: X² is
//     X^2;
//   - a comma between groups of exactly three digits ("1,000", "12,345.5") is a
//     thousands separator; any other comma ("2,5", "f(1,2)") is named;
//   - an angle written with "°′″" or 度分秒 is named with the number it is in
//     the calculator's angle unit (a value, not a character of the alphabet);
//   - any other character the language has no reading for is named;
//   - an operator the tidier would drop is named: two in a row ("**", "+*",
//     "(*"), one at either end ("*3", "3+", "2^"), one before ")", a postfix
//     sign where no operand stands before it or typed twice ("!!"), a point that
//     stands in no number ("X.5", "1..2"). Sign pairs ("--", "+-", "*-") are the
//     rule of signs the tidier applies, and stay.
//
// A leading label of words ("示例  计算圆的面积  π* r^2") is set aside as the
// tidier sets it aside, unless it is itself an expression ("负5加2", "三点一四").
#include <QStringList>
#include <algorithm>

#include "core/angles.h"
#include "core/engine.h"
#include "core/expr_internal.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "core/typedreading.h"
#include "platform/host.h"

namespace qy {

namespace {

using expr::IsBinaryOperator;
using expr::IsDigit;
using expr::kPerMille;

const QString kToCorrect = QStringLiteral("请修改");
const QString kAfter = QStringLiteral("不能计算！请修改算式后再计算。");

bool IsIdeograph(char16_t c) { return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF); }
bool IsBlankOrBreak(char16_t c) { return c == u' ' || c == 0x3000 || c == u'\t' || c == u'\r' || c == u'\n'; }

// The leading words of a typed text, when they are a label: ideographs and
// blanks that the normaliser does not make wholly into the expression alphabet,
// with something after them.
qsizetype LabelLength(const QString& typed)
{
    qsizetype n = 0;
    while (n < typed.size() && (IsIdeograph(typed[n].unicode()) || IsBlankOrBreak(typed[n].unicode())))
        ++n;
    if (n == 0 || n == typed.size())
        return 0;
    for (QChar c : NormaliseExpressionText(typed.left(n)))
        if (!IsExpressionCharacter(c))
            return n;
    return 0;
}

int SuperscriptDigit(char16_t c)
{
    switch (c) {
    case 0x2070: return 0;
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default: return c >= 0x2074 && c <= 0x2079 ? c - 0x2070 : -1;
    }
}

// Every run of superscript digits as the power it writes.
QString ReadSuperscripts(const QString& s)
{
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return SuperscriptDigit(c.unicode()) >= 0; }))
        return s;
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const int d = SuperscriptDigit(s[i].unicode());
        if (d < 0) {
            out += s[i];
            continue;
        }
        if (i == 0 || SuperscriptDigit(s[i - 1].unicode()) < 0)
            out += u'^';
        out += QChar(char16_t(u'0' + d));
    }
    return out;
}

bool IsAngleMark(char16_t c)
{
    return c == u'°' || c == u'′' || c == u'″' || c == u'度' || c == u'分' || c == u'秒';
}

bool IsAngleTextChar(char16_t c) { return IsDigit(c) || c == u'.' || c == u' ' || IsAngleMark(c); }

// The first angle written with marks ("116°52′30.5″", "45度59分"), or empty.
QString FirstMarkedAngle(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!IsAngleMark(s[i].unicode()) || i == 0 || !IsDigit(s[i - 1].unicode()))
            continue;
        qsizetype a = i, b = i;
        while (a > 0 && IsAngleTextChar(s[a - 1].unicode()))
            --a;
        while (b + 1 < s.size() && IsAngleTextChar(s[b + 1].unicode()))
            ++b;
        return s.mid(a, b - a + 1).trimmed();
    }
    return {};
}

// What to type for the marked angle in the calculator's angle unit.
QString AngleAdvice(const QString& angle)
{
    QString marked = angle;
    marked.replace(u'度', u'°').replace(u'分', u'′').replace(u'秒', u'″');
    ResetCalcState();
    const CalcValue packed = DecDmsTextToNumber(CalcValue(marked));
    const QString number = CalcErrorCount == 0 ? ValueText(packed) : QString();
    ResetCalcState();
    switch (AngleUnit) {
    case 60:
        return QStringLiteral("当前角度单位为度分秒.5959，请写成 ") + (number.isEmpty() ? QStringLiteral("度.分秒") : number)
               + QStringLiteral("（度分秒.5959 格式的角度相加减时，请先用 DTB 化为百分度）");
    case 100:
        return QStringLiteral("当前角度单位为百分度，请写成 DTB") + (number.isEmpty() ? QStringLiteral("度.分秒") : number);
    default:
        return QStringLiteral("当前角度单位为弧度，请写成 DTH") + (number.isEmpty() ? QStringLiteral("度.分秒") : number);
    }
}

// The run of digits, commas and points around position `i` of `s`.
QString NumberRunAround(const QString& s, qsizetype i)
{
    const auto inRun = [&s](qsizetype k) { return IsDigit(s[k].unicode()) || s[k] == u',' || s[k] == u'.'; };
    qsizetype a = i, b = i;
    while (a > 0 && inRun(a - 1))
        --a;
    while (b + 1 < s.size() && inRun(b + 1))
        ++b;
    return s.mid(a, b - a + 1);
}

// A character of the expression alphabet as the normaliser leaves it (no small
// letter of the Greek constants): the quick test before the closer look.
bool IsPlainExpressionCharacter(char16_t c)
{
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return true;
    switch (c) {
    case u'+': case u'-': case u'*': case u'/': case u'\\': case u'^': case u'!': case u'%': case u'(': case u')':
    case u'.': case kPerMille: case 0x03A0: case 0x0395:
        return true;
    default:
        return false;
    }
}

bool IsPostfix(char16_t c) { return c == u'!' || c == u'%' || c == kPerMille; }
bool IsStrongOperator(char16_t c) { return c == u'*' || c == u'/' || c == u'\\' || c == u'^'; }

// The operators and points the tidier would drop, named: the stretch where
// each stands, as typed in the normalised text.
QStringList OperatorFaults(const QString& s, const QString& typed)
{
    QStringList faults;
    const auto at = [&typed](const QString& where, const QString& why) {
        return QStringLiteral("算式“") + typed + QStringLiteral("”中的“") + where + QStringLiteral("”") + why + kAfter;
    };
    const qsizetype n = s.size();
    if (n == 0)
        return faults;
    const char16_t first = s.front().unicode(), last = s.back().unicode();
    if (IsStrongOperator(first) || IsPostfix(first))
        faults << QStringLiteral("算式“") + typed + QStringLiteral("”开头的运算符“") + QChar(first)
                      + QStringLiteral("”前面缺少数，") + kAfter;
    if (IsBinaryOperator(last))
        faults << QStringLiteral("算式“") + typed + QStringLiteral("”末尾的运算符“") + QChar(last)
                      + QStringLiteral("”后面缺少数，") + kAfter;
    if (first == u')' || last == u'(')
        faults << QStringLiteral(" 算式中--括号顺序--错误,请修改。");
    for (qsizetype i = 1; i < n; ++i) {
        const char16_t p = s[i - 1].unicode(), c = s[i].unicode();
        if ((IsStrongOperator(c) && (IsBinaryOperator(p) || p == u'('))
            || (IsPostfix(c) && (IsBinaryOperator(p) || p == u'(' || p == c)))
            faults << at(s.mid(i - 1, 2), QStringLiteral("是相连的运算符，"));
        else if (c == u')' && IsBinaryOperator(p))
            faults << at(s.mid(i - 1, 2), QStringLiteral("：运算符后面缺少数，"));
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] != u'.')
            continue;
        const char16_t p = i > 0 ? s[i - 1].unicode() : u' ';
        const char16_t c = i + 1 < n ? s[i + 1].unicode() : u' ';
        const bool trailing = IsDigit(p);
        const bool leading = IsDigit(c) && (i == 0 || IsBinaryOperator(p) || p == u'(' || p == u')');
        if (!trailing && !leading)
            faults << at(s.mid(qMax<qsizetype>(0, i - 1), i == 0 ? 2 : 3), QStringLiteral("：小数点不在数中，"));
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

QString TidyTypedExpression(const QString& typed)
{
    const QString body = typed.mid(LabelLength(typed));
    QString s = NormaliseExpressionText(body);
    QStringList faults;
    const QString shown = typed.trimmed();
    // Most texts hold only characters of the alphabet by now: one look decides.
    if (!std::all_of(s.begin(), s.end(), [](QChar c) { return IsPlainExpressionCharacter(c.unicode()); })) {
        const QString angle = FirstMarkedAngle(body);
        if (!angle.isEmpty())
            faults << QStringLiteral("算式“") + shown + QStringLiteral("”中的角度“") + angle
                          + QStringLiteral("”不能计算！算式不识读角度符号，") + AngleAdvice(angle) + QStringLiteral("。");
        s = ReadSuperscripts(s);
        s.remove(u'\t').remove(u'\r').remove(u'\n');
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] != u',')
                continue;
            const QString run = NumberRunAround(s, i);
            if (!ThousandsGrouped(run)) {
                faults << QStringLiteral("算式“") + shown + QStringLiteral("”中的“") + run
                              + QStringLiteral("”：逗号不是千位分隔符（其后须为三位数字），小数点请用“.”，") + kAfter;
                break;
            }
        }
        if (faults.isEmpty())
            s.remove(u','); // thousands separators only
        for (qsizetype i = 0; i < s.size() && angle.isEmpty(); ++i) {
            if (IsExpressionCharacter(s[i]) || s[i] == u',')
                continue;
            const bool pair = s[i].isHighSurrogate() && i + 1 < s.size();
            faults << QStringLiteral("算式“") + shown + QStringLiteral("”中的“") + s.mid(i, pair ? 2 : 1)
                          + QStringLiteral("”") + kAfter;
            break;
        }
    }
    if (faults.isEmpty())
        faults << OperatorFaults(s, shown);

    if (faults.isEmpty())
        return TidyExpression(s);
    ResetCalcState();
    for (const QString& fault : faults)
        LogCalcError(fault);
    ShowMessage(CalcFirstError);
    return kToCorrect + shown;
}

} // namespace qy
