#include "geodesy/linefields.h"

#include "core/typedreading.h"

namespace qy {

namespace {

bool IsBlankChar(QChar c) { return c.isSpace() || c.unicode() == 0x3000; }

QStringView Trimmed(QStringView t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && IsBlankChar(t[b]))
        ++b;
    while (e > b && IsBlankChar(t[e - 1]))
        --e;
    return t.mid(b, e - b);
}

// A digit, a point or a sign, as the core's reader takes them: the reader's
// own character table decides, so that no second table can disagree with it.
bool NumberStart(QChar c)
{
    if (IsBlankChar(c))
        return false;
    const QChar text[2] = {c, QLatin1Char('1')};
    return ReadNumber(QStringView(text, 2)).reads();
}

// A digit or a point, as the reader takes them.
bool DigitOrPoint(QChar c)
{
    if (IsBlankChar(c))
        return false;
    const QChar text[2] = {QLatin1Char('1'), c};
    return ReadNumber(QStringView(text, 2)).reads();
}

bool IsDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19);
}

// A key slipped for a digit, a point or a sign.
bool IsSlip(QChar c)
{
    switch (c.unicode()) {
    // Looks like 0: O, o, full-width, Cyrillic, Greek, the ideographic zero.
    case u'O': case u'o': case 0xFF2F: case 0xFF4F: case 0x041E: case 0x043E: case 0x039F: case 0x03BF: case 0x3007:
    // Looks like 1: l, I, |, full-width, Cyrillic, Greek.
    case u'l': case u'I': case u'|': case 0xFF4C: case 0xFF29: case 0xFF5C: case 0x0406: case 0x0456: case 0x0399:
    // Keys next to or shifted from the minus, plus and point.
    case u'=': case 0xFF1D: case u'_': case 0xFF3F: case u'?': case 0xFF1F: case 0x2014: case u'~': case 0xFF5E:
    case 0x254B:
        return true;
    default:
        return false;
    }
}

bool HoldsDigit(QStringView t)
{
    for (QChar c : t)
        if (IsDigit(c))
            return true;
    return false;
}

} // namespace

bool BeginsLikeNumber(QStringView field)
{
    const QStringView t = Trimmed(field);
    if (t.isEmpty())
        return false;
    return NumberStart(t[0]) || BeginsWithSlip(t);
}

bool BeginsWithSlip(QStringView field)
{
    const QStringView t = Trimmed(field);
    if (t.size() < 2 || !IsSlip(t[0]) || NumberStart(t[0]))
        return false;
    // The slip stands for a digit or a sign: a digit follows, or a point and a digit.
    if (IsDigit(t[1]))
        return true;
    return t.size() >= 3 && DigitOrPoint(t[1]) && IsDigit(t[2]);
}

bool SlipLooksLikeCoordinate(QStringView field)
{
    const QStringView t = Trimmed(field);
    if (!BeginsWithSlip(t))
        return false;
    for (qsizetype i = 1; i < t.size(); ++i)
        if (DigitOrPoint(t[i]) && !IsDigit(t[i]))
            return true;
    return HoldsAngleMarks(t);
}

bool LooksLikeMoreNumber(QStringView field)
{
    const QStringView t = Trimmed(field);
    if (!BeginsLikeNumber(t))
        return false;
    for (QChar c : t)
        if (c.unicode() >= 0x2E80 && c.unicode() < 0xFF00)
            return false; // an ideograph: a remark such as "1号点"
    return true;
}

bool RunsFieldsTogether(QStringView line)
{
    // The pieces between blanks and "、", up to the third.
    QStringView pieces[3];
    int count = 0;
    qsizetype start = 0;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i <= n && count < 3; ++i) {
        if (i < n && !IsBlankChar(line[i]) && line[i] != u'、')
            continue;
        if (i > start)
            pieces[count++] = line.mid(start, i - start);
        start = i + 1;
    }
    auto numberLike = [](QStringView piece) {
        return HoldsDigit(piece) && (BeginsLikeNumber(piece) || HoldsAngleMarks(piece));
    };
    // An ID, or none, and then two coordinates: a note that merely holds
    // numbers among its words ("…方法：117 [F5] 45 [F6]") is none.
    const int first = count > 0 && numberLike(pieces[0]) ? 0 : 1;
    return first + 1 < count && numberLike(pieces[first]) && numberLike(pieces[first + 1]);
}

} // namespace qy
