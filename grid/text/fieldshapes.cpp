#include "grid/text/fieldshapes.h"

#include <algorithm>

#include "core/typedreading.h"

namespace qy {

namespace listtext {

namespace {

// A digit, a point or a sign, as the core's reader takes them: the reader's
// own character table decides, so that no second table can disagree with it.
bool NumberStart(QChar c)
{
    // No number begins with a blank or an ASCII letter (a quick answer for
    // the IDs of a long list); any other character is the reader's to judge.
    if (IsBlank(c) || (c.unicode() < 0x80 && QChar::isLetter(c.unicode())))
        return false;
    const QChar text[2] = {c, QLatin1Char('1')};
    return ReadNumber(QStringView(text, 2)).reads();
}

// A digit or a point, as the reader takes them.
bool DigitOrPoint(QChar c)
{
    if (IsBlank(c))
        return false;
    const QChar text[2] = {QLatin1Char('1'), c};
    return ReadNumber(QStringView(text, 2)).reads();
}

// A key slipped for a digit, a point or a sign: a letter that looks like 0 or
// 1 (full-width, Cyrillic and Greek look-alikes too), and keys next to or
// shifted from the minus, plus and point.
bool IsSlip(QChar c)
{
    switch (c.unicode()) {
    case u'O': case u'o': case 0xFF2F: case 0xFF4F: case 0x041E: case 0x043E: case 0x039F: case 0x03BF: case 0x3007:
    case u'l': case u'I': case u'|': case 0xFF4C: case 0xFF29: case 0xFF5C: case 0x0406: case 0x0456: case 0x0399:
    case u'=': case 0xFF1D: case u'_': case 0xFF3F: case u'?': case 0xFF1F: case 0x2014: case u'~': case 0xFF5E:
    case 0x254B:
        return true;
    default:
        return false;
    }
}

// The field begins like a number through a slipped key: the slip is followed
// by a digit, or by a point or sign and a digit ("O.538", "l-23.441").
bool BeginsWithSlip(QStringView t)
{
    if (t.size() < 2 || !IsSlip(t[0]) || NumberStart(t[0]))
        return false;
    if (IsDigit(t[1]))
        return true;
    return t.size() >= 3 && NumberStart(t[1]) && (IsDigit(t[2]) || (DigitOrPoint(t[2]) && t.size() >= 4 && IsDigit(t[3])));
}

// A mark a list may be cut by when its separator was left out; with
// `commas`, also a comma or a colon (in an ID field).
bool PieceMark(QChar c, bool commas)
{
    const char16_t u = c.unicode();
    return u == u'、' || u == u';' || u == u'；' || u == u'|' || u == u'/' || u == u'／'
        || (commas && (u == u',' || u == u'，' || u == u':' || u == u'：'));
}

} // namespace

QStringView Trimmed(QStringView t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && IsBlank(t[b]))
        ++b;
    while (e > b && IsBlank(t[e - 1]))
        --e;
    return t.mid(b, e - b);
}

bool IsDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19);
}

// The field (blanks around it ignored) begins like a number: with a digit, a
// point or a sign as the reader takes them, or with a slipped key for one.
bool BeginsLikeNumber(QStringView field)
{
    const QStringView t = Trimmed(field);
    return !t.isEmpty() && (NumberStart(t[0]) || BeginsWithSlip(t));
}

bool HoldsIdeograph(QStringView t)
{
    for (QChar c : t)
        if (c.unicode() >= 0x2E80 && c.unicode() < 0xFF00)
            return true;
    return false;
}

// A first field that stands where a coordinate stands rather than an ID: it
// begins like a number ("100001", "-5", "O69094.147" with a slip), holds no
// ideograph ("1号" is an ID), and a slip counts only in a field that holds a
// point, an angle mark or a colon ("O1" is an ID). A letter typed for a digit
// that looks like it ("S64702.598", "G69094.147") counts when the rest is a
// coordinate with a point and four integer digits or more: "P1001" and
// "K12.5" are IDs.
bool FirstIsNumber(QStringView field)
{
    const QStringView t = Trimmed(field);
    if (t.isEmpty() || HoldsIdeograph(t))
        return false;
    if (NumberStart(t[0]))
        return true;
    // A degree mark is a latitude's or a longitude's, never an ID's
    // ("O°03′03.5290″" with a letter typed for the zero).
    for (QChar c : t)
        if (c == u'°' || c == QChar(0x00BA) || c == QChar(0x02DA))
            return true;
    if (t[0].isLetter() && !IsSlip(t[0])) {
        const NumberReading rest = ReadNumber(t.mid(1));
        return rest.reads() && rest.shape.decimals > 0 && rest.shape.integerDigits >= 4;
    }
    if (!BeginsWithSlip(t))
        return false;
    for (qsizetype i = 1; i < t.size(); ++i)
        if (DigitOrPoint(t[i]) && !IsDigit(t[i]))
            return true;
    return HoldsAngleMarks(t);
}

// A field after a height that is more of the height: it begins like a number
// and holds no ideograph ("441" of "23,441"; "1号点" is a remark).
bool LooksLikeMoreNumber(QStringView field)
{
    const QStringView t = Trimmed(field);
    return BeginsLikeNumber(t) && !HoldsIdeograph(t);
}

// A piece between blanks that is a coordinate: a number with a point or four
// digits or more, or a marked angle, that reads.
bool CoordinateLike(QStringView piece)
{
    if (HoldsAngleMarks(piece))
        return ReadAngle(piece, AngleNotation::Decimal).reads();
    const NumberReading r = ReadNumber(piece);
    return r.reads() && (r.shape.decimals > 0 || r.shape.integerDigits >= 4);
}

// The pieces of a text between blanks and the marks a list may be cut by
// when the separator was left out.
// With `commas`, also at commas and colons (the pieces of an ID field).
QList<QStringView> Pieces(QStringView text, bool commas)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !IsBlank(text[i]) && !PieceMark(text[i], commas))
            continue;
        if (i > start)
            pieces.append(text.mid(start, i - start));
        start = i + 1;
    }
    return pieces;
}

bool IsColon(QChar c) { return c == u':' || c == u'：'; }

// A coordinate written with its decimals or as an angle, that reads: what
// stands after a colon that ends an ID.
bool WrittenCoordinate(QStringView t)
{
    if (HoldsAngleMarks(t))
        return ReadAngle(t, AngleNotation::Decimal).reads();
    const NumberReading r = ReadNumber(t);
    return r.reads() && r.shape.decimals > 0;
}

// The ID holds a blank, a comma or a colon and then a coordinate: the
// separator after the ID was left out or mistyped ("P1 4391819.316",
// "G5-7,2823434.057" in a TAB row).
bool IdRunsOn(QStringView id)
{
    // An ID without a blank or a mark between its characters is one piece.
    if (std::none_of(id.begin(), id.end(), [](QChar c) { return IsBlank(c) || PieceMark(c, true); }))
        return false;
    const QList<QStringView> pieces = Pieces(id, true);
    for (qsizetype i = 1; i < pieces.size(); ++i)
        if (CoordinateLike(pieces.at(i)))
            return true;
    return false;
}

// Fields up to the last that holds something.
int Meaningful(const QStringList& fields)
{
    int m = int(fields.size());
    while (m > 0 && fields.at(m - 1).isEmpty())
        --m;
    return m;
}

// The same, notes of result rows at the end left out.
int CoreFields(const QStringList& fields, PointRest rest)
{
    int m = Meaningful(fields);
    if (rest == PointRest::Notes)
        while (m > 0 && (fields.at(m - 1).isEmpty() || IsResultNote(fields.at(m - 1))))
            --m;
    return m;
}

} // namespace listtext

bool IsResultNote(QStringView field)
{
    static const char16_t* const notes[] = {
        u"R≈", u"Err", u"?", u"跨带", u"跳带", u"按带号转换", u"纬度极值", u"经度归中", u"W=", u"忽略带号", u"公里网异常",
    };
    const QStringView t = listtext::Trimmed(field);
    if (t.isEmpty() || listtext::BeginsLikeNumber(t))
        return false;
    for (const char16_t* note : notes)
        if (t.startsWith(QStringView(note)))
            return true;
    return false;
}

bool RunsNumbersTogether(QStringView line)
{
    int coordinates = 0;
    for (QStringView piece : listtext::Pieces(line))
        if (listtext::CoordinateLike(piece) && ++coordinates >= 2)
            return true;
    return false;
}

} // namespace qy
