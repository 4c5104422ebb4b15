#include "grid/text/pointlines.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/quotedfield.h"
#include "core/typedreading.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "platform/host.h"

namespace qy {

namespace {

// Blanks between and around fields: every space character (the ideographic
// one too) and, outside a TAB block, the TAB.
bool IsBlank(QChar c) { return IsFieldBlank(c); }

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

// A digit, a point or a sign, as the core's reader takes them: the reader's
// own character table decides, so that no second table can disagree with it.
bool NumberStart(QChar c)
{
    if (IsBlank(c))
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
QList<QStringView> Pieces(QStringView text, bool commas = false)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n) {
            const char16_t u = text[i].unicode();
            const bool mark = u == u'、' || u == u';' || u == u'；' || u == u'|' || u == u'/' || u == u'／'
                || (commas && (u == u',' || u == u'，' || u == u':' || u == u'：'));
            if (!IsBlank(text[i]) && !mark)
                continue;
        }
        if (i > start)
            pieces.append(text.mid(start, i - start));
        start = i + 1;
    }
    return pieces;
}

// One line cut into its fields, with what the cut saw.
struct Cut {
    QStringList fields;
    std::vector<qsizetype> starts; // where each field's text begins in the line (before trimming)
    bool spaced = false;           // separators written with blanks (" , "): the program's way
    int doubled = -1;              // a spaced line: the first empty field between two separators with nothing between
    unsigned quoted = 0;           // bit k: field k stood in double quotes (the first 32 fields)
    bool quotedAt(qsizetype k) const { return k < 32 && (quoted >> k & 1u); }
};

bool AlsoSeparates(QChar c, const PointLineRules& rules)
{
    for (QChar a : rules.alsoSeparators) // a character or a few: no search call for every character of a line
        if (a == c)
            return true;
    return false;
}

// A character other than a blank that separates the fields of a line that
// is no TAB row.
bool Separates(QChar c, const PointLineRules& rules)
{
    return (rules.separator != u' ' && c == rules.separator) || (rules.separator == u',' && c == u'，')
        || AlsoSeparates(c, rules);
}

// A character that separates fields, or may (a comma between two characters
// of a line written with " , " does not; a quoted field ends before it all the same).
bool SeparatorChar(QChar c, const PointLineRules& rules, bool tabs)
{
    if (tabs)
        return c == u'\t';
    return Separates(c, rules) || (rules.separator == u' ' && IsBlank(c));
}

// The quoted fields of a line cut at TABs (`tabs`) or at its separators.
std::vector<QuotedSpan> QuotedSpans(QStringView line, const PointLineRules& rules, bool tabs)
{
    return qy::QuotedSpans(line, [&](QChar c) { return SeparatorChar(c, rules, tabs); });
}

// Which characters of a line stand inside its quoted fields (empty when none
// do), the line cut at TABs (`tabs`) or at its separators.
std::vector<bool> QuotedChars(QStringView line, const std::vector<QuotedSpan>& spans)
{
    std::vector<bool> inside;
    if (spans.empty())
        return inside;
    inside.assign(size_t(line.size()), false);
    for (const QuotedSpan& q : spans)
        for (qsizetype i = q.open; i <= q.close; ++i)
            inside[size_t(i)] = true;
    return inside;
}

Cut CutFields(QStringView line, const PointLineRules& rules, bool tabs)
{
    Cut cut;
    const qsizetype n = line.size();
    const QChar sep = rules.separator;
    // A quoted field is taken whole: nothing inside it separates.
    const std::vector<QuotedSpan> spans = QuotedSpans(line, rules, tabs);
    const std::vector<bool> quotedChar = QuotedChars(line, spans);
    auto inQuotes = [&](qsizetype i) { return !quotedChar.empty() && quotedChar[size_t(i)]; };
    // A field (trimmed) as it stands, or the text of the quoted field it is.
    size_t nextSpan = 0;
    auto take = [&](QStringView field) {
        if (field.isEmpty() || spans.empty()) {
            cut.fields.append(field.toString());
            return;
        }
        const qsizetype from = field.data() - line.data();
        while (nextSpan < spans.size() && spans[nextSpan].open < from)
            ++nextSpan;
        if (nextSpan < spans.size() && spans[nextSpan].open == from
            && spans[nextSpan].close == from + field.size() - 1) {
            if (cut.fields.size() < 32)
                cut.quoted |= 1u << cut.fields.size();
            cut.fields.append(Unquoted(line, spans[nextSpan]));
            return;
        }
        cut.fields.append(field.toString());
    };
    std::vector<bool> at(size_t(n), false); // where a separator stands
    if (tabs) {
        for (qsizetype i = 0; i < n; ++i)
            at[size_t(i)] = line[i] == u'\t';
    } else if (sep == u' ') {
        for (qsizetype i = 0; i < n; ++i)
            at[size_t(i)] = IsBlank(line[i]) || AlsoSeparates(line[i], rules);
    } else if (sep == u',') {
        auto blankAt = [&](qsizetype i) { return i >= 0 && i < n && IsBlank(line[i]); };
        for (qsizetype i = 0; i < n && !cut.spaced; ++i)
            cut.spaced = line[i] == u',' && !inQuotes(i) && blankAt(i - 1) && blankAt(i + 1);
        // A full-width comma follows the comma's rule: between two
        // characters of a line written with " , " it stays in its field
        // (a cell the program wrote, "4391819，316").
        for (qsizetype i = 0; i < n; ++i) {
            if (line[i] == u',' || line[i] == u'，')
                at[size_t(i)] = !cut.spaced || blankAt(i - 1) || blankAt(i + 1);
            else if (AlsoSeparates(line[i], rules))
                at[size_t(i)] = true;
        }
    } else {
        for (qsizetype i = 0; i < n; ++i)
            at[size_t(i)] = line[i] == sep || AlsoSeparates(line[i], rules);
    }
    for (const QuotedSpan& q : spans)
        for (qsizetype i = q.open; i <= q.close; ++i)
            at[size_t(i)] = false;
    if (sep == u' ' && !tabs) {
        // Runs of blanks are one separator; blanks at the ends are none.
        const QStringView t = Trimmed(line);
        const qsizetype offset = t.data() - line.data();
        qsizetype i = 0;
        while (i < t.size()) {
            const qsizetype from = i;
            while (i < t.size() && !at[size_t(offset + i)])
                ++i;
            cut.starts.push_back(offset + from);
            take(t.mid(from, i - from));
            const qsizetype before = i;
            while (i < t.size() && IsBlank(t[i]))
                ++i;
            if (i < t.size() && at[size_t(offset + i)] && !IsBlank(t[i])) {
                ++i; // a mark that separates, blanks around it
                while (i < t.size() && IsBlank(t[i]))
                    ++i;
            }
            if (i == before && i < t.size())
                ++i;
        }
        if (cut.fields.isEmpty()) {
            cut.fields.append(QString());
            cut.starts.push_back(0);
        }
        return cut;
    }
    qsizetype from = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !at[size_t(i)])
            continue;
        if (cut.spaced && i < n && i == from && from > 0 && cut.doubled < 0)
            cut.doubled = int(cut.fields.size()); // ",," with nothing between
        cut.starts.push_back(from);
        take(Trimmed(line.mid(from, i - from)));
        from = i + 1;
    }
    return cut;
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

// A colon right after the ID and before a coordinate separates them
// ("P1：564702.598", "D1:39°39′20″"): the first field is cut there. The ID
// before it holds no blank and cannot be a number.
void SplitIdColon(Cut& cut, QStringView line)
{
    if (cut.fields.isEmpty() || cut.quotedAt(0))
        return; // a quoted ID is taken whole
    const QString& f = cut.fields.at(0);
    qsizetype c = 0;
    while (c < f.size() && !IsColon(f[c]))
        ++c;
    if (c == 0 || c >= f.size())
        return;
    const QStringView id = Trimmed(QStringView(f).left(c));
    const QStringView after = Trimmed(QStringView(f).mid(c + 1));
    if (id.isEmpty() || FirstIsNumber(id) || std::any_of(id.begin(), id.end(), IsBlank) || !WrittenCoordinate(after))
        return;
    qsizetype at = cut.starts[0];
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    const QString first = id.toString(), second = after.toString();
    cut.fields[0] = first;
    cut.fields.insert(1, second);
    cut.starts.insert(cut.starts.begin() + 1, at + c + 1);
    cut.quoted <<= 1; // the first field was not quoted
    if (cut.doubled >= 1)
        ++cut.doubled;
}

Cut CutLine(QStringView line, const PointLineRules& rules, bool tabs)
{
    Cut cut = CutFields(line, rules, tabs);
    SplitIdColon(cut, line);
    return cut;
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

// The free text's test of a data line: a separator, two digits, and at least
// as many digits as separators.
bool HoldsData(const Cut& cut, QStringView line)
{
    const int separators = int(cut.fields.size()) - 1;
    int digits = 0;
    for (QChar c : line)
        if (IsDigit(c))
            ++digits;
    return separators >= 1 && digits >= 2 && digits >= separators;
}

// What a grid's header line says of the columns: ID column and order, when
// it says anything ("*ID", "*X , Y", "*Y , X", "… , X , Y", "… , Y , X").
struct HeaderColumns {
    int ids = -1;
    int xFirst = -1;
    int x = -1, y = -1; // the fields naming X and Y
};

// A column head naming X (纬度, the latitude) or Y (经度, the longitude).
bool NamesX(const QString& head) { return head.startsWith(u'X') || head.startsWith(QStringLiteral("纬")); }
bool NamesY(const QString& head) { return head.startsWith(u'Y') || head.startsWith(QStringLiteral("经")); }

HeaderColumns ReadHeader(const QStringList& fields)
{
    auto f = [&fields](int i) {
        return i < fields.size() ? NormaliseGridChars(fields.at(i)).toUpper() : QString();
    };
    QString f1 = f(0);
    const QString f2 = f(1), f3 = f(2);
    HeaderColumns h;
    if (!f1.startsWith(u'*'))
        f1.prepend(u'*'); // the grid's own copy writes its heads without it
    const QString first = f1.mid(1);
    if (first.startsWith(QLatin1String("ID")))
        h.ids = 1;
    if (NamesX(first) && NamesY(f2))
        h = {0, 1, 0, 1};
    if (NamesY(first) && NamesX(f2))
        h = {0, 0, 1, 0};
    if (NamesX(f2) && NamesY(f3))
        h = {1, 1, 1, 2};
    if (NamesY(f2) && NamesX(f3))
        h = {1, 0, 2, 1};
    return h;
}

// The ID holds a blank, a comma or a colon and then a coordinate: the
// separator after the ID was left out or mistyped ("P1 4391819.316",
// "G5-7,2823434.057" in a TAB row).
bool IdRunsOn(QStringView id)
{
    const QList<QStringView> pieces = Pieces(id, true);
    for (qsizetype i = 1; i < pieces.size(); ++i)
        if (CoordinateLike(pieces.at(i)))
            return true;
    return false;
}

// The roles of a line's fields by the block's map.
void GiveRoles(PointLine& p, const Cut& cut, QStringView line, const PointBlock& block, const PointLineRules& rules)
{
    const QStringList& f = p.fields;
    auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
    int k = 0;
    if (block.ids)
        p.id = field(k++);
    p.first = field(k++);
    p.second = field(k++);
    if (k >= f.size())
        return;
    switch (rules.rest) {
    case PointRest::Remark: {
        p.height = f.at(k++);
        if (!cut.spaced && !p.tabs) {
            // Text from outside in bare commas: what looks like more of the
            // height stays with it, as typed ("23,441"), where the reader
            // names it.
            while (k < f.size() && LooksLikeMoreNumber(f.at(k)))
                p.height += rules.separator + f.at(k++);
        }
        if (k + 1 == f.size() && cut.quotedAt(k))
            p.rest = f.at(k); // a quoted remark, whole
        else if (k < f.size())
            p.rest = Trimmed(line.mid(cut.starts[size_t(k)])).toString();
        return;
    }
    case PointRest::Notes: {
        QStringList notes;
        if (IsResultNote(f.at(k)))
            notes.append(f.at(k));
        else
            p.height = f.at(k);
        for (++k; k < f.size(); ++k) {
            if (f.at(k).isEmpty())
                continue;
            if (!IsResultNote(f.at(k))) {
                p.misfit = PointMisfit::TooMany;
                return;
            }
            notes.append(f.at(k));
        }
        p.rest = notes.join(rules.separator);
        return;
    }
    case PointRest::Nothing:
        p.height = f.at(k++);
        for (; k < f.size(); ++k)
            if (!f.at(k).isEmpty())
                p.misfit = PointMisfit::TooMany;
        return;
    }
}

} // namespace

bool IsResultNote(QStringView field)
{
    static const char16_t* const notes[] = {
        u"R≈", u"Err", u"?", u"跨带", u"跳带", u"按带号转换", u"纬度极值", u"经度归中", u"W=", u"忽略带号", u"公里网异常",
    };
    const QStringView t = Trimmed(field);
    if (t.isEmpty() || BeginsLikeNumber(t))
        return false;
    for (const char16_t* note : notes)
        if (t.startsWith(QStringView(note)))
            return true;
    return false;
}

bool RunsNumbersTogether(QStringView line)
{
    int coordinates = 0;
    for (QStringView piece : Pieces(line))
        if (CoordinateLike(piece) && ++coordinates >= 2)
            return true;
    return false;
}

std::vector<PointTextLine> SplitPointText(QStringView text)
{
    std::vector<PointTextLine> lines;
    int number = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.push_back({++number, text.mid(start, end - start)});
        start = end + (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
}

bool IsTabRow(QStringView line, const PointLineRules& rules)
{
    const qsizetype n = line.size();
    if (!line.contains(u'\t'))
        return false;
    // A TAB inside a quoted field of a line cut at its separators is a
    // character of that field.
    const std::vector<bool> quoted = QuotedChars(line, QuotedSpans(line, rules, false));
    auto inQuotes = [](const std::vector<bool>& q, qsizetype i) { return !q.empty() && q[size_t(i)]; };
    bool between = false;
    for (qsizetype i = 0; i < n && !between; ++i) {
        if (line[i] != u'\t' || inQuotes(quoted, i))
            continue;
        qsizetype l = i - 1, r = i + 1;
        while (l >= 0 && IsBlank(line[l]))
            --l;
        while (r < n && IsBlank(line[r]))
            ++r;
        // A TAB at the start ends an empty first cell.
        between = r < n && (l < 0 || !Separates(line[l], rules)) && !Separates(line[r], rules);
    }
    if (!between) {
        // Empty cells at the end of a spreadsheet's row ("K7⇥⇥⇥⇥"): a line whose
        // TABs follow a field and that holds no separator besides them.
        const QStringView t = Trimmed(line);
        bool separated = false, tabAfterField = false;
        for (qsizetype i = 0; i < n && !separated; ++i) {
            if (inQuotes(quoted, i))
                continue;
            separated = Separates(line[i], rules);
            tabAfterField = tabAfterField || (line[i] == u'\t' && !t.isEmpty() && line.data() + i > t.data());
        }
        if (separated || !tabAfterField)
            return false;
    }
    // A line that writes its commas with blanks (" , ") is a comma line with a
    // TAB typed for a blank; a comma inside a quoted cell of a TAB row is none.
    const std::vector<bool> cells = QuotedChars(line, QuotedSpans(line, rules, true));
    auto space = [&](qsizetype i) { return i >= 0 && i < n && IsBlank(line[i]) && line[i] != u'\t'; };
    for (qsizetype i = 0; i < n; ++i)
        if ((line[i] == u',' || line[i] == u'，') && !inQuotes(cells, i) && space(i - 1) && space(i + 1))
            return false;
    return true;
}

QStringList CutPointLine(QStringView line, const PointLineRules& rules)
{
    return CutLine(line, rules, IsTabRow(line, rules)).fields;
}

QString ThreeNumbersTitle()
{
    return QStringLiteral("三个数的行怎样读？");
}

QString ThreeNumbersQuestion(int number, const QString& typed, const QStringList& fields, bool xFirst)
{
    auto field = [&fields](int i) { return i < fields.size() ? fields.at(i) : QString(); };
    const QString a = field(0), b = field(1), c = field(2);
    const QString first = xFirst ? QStringLiteral("X") : QStringLiteral("Y");
    const QString second = xFirst ? QStringLiteral("Y") : QStringLiteral("X");
    return QStringLiteral("第 %1 行“%2”是三个数，可以有两种读法：\r\n\r\n").arg(number).arg(typed)
        + QStringLiteral("    是：点号 %1，%2 %3，%4 %5（没有高程）\r\n").arg(a, first, b, second, c)
        + QStringLiteral("    否：%1 %2，%3 %4，高程 %5（没有点号）\r\n\r\n").arg(first, a, second, b, c)
        + QStringLiteral("各行的第一项是点号吗？所有三个数的行都按这一选择读取。\r\n")
        + QStringLiteral("（数据前有一行标题，如“*ID , %1 , %2”或“* %1 , %2 , H”，就不再询问。）").arg(first, second);
}

QString QuotedField(const QString& cell, QChar separator, bool id)
{
    const QStringView t = Trimmed(cell);
    if (t.isEmpty())
        return cell; // blanks only: an empty field to every reader
    bool quote = t.size() != cell.size() || cell.front() == u'"' || cell.front() == u'*' || cell.front() == u'＊';
    for (qsizetype i = 0; i < cell.size() && !quote; ++i) {
        const QChar c = cell[i];
        // A colon in an ID could cut it.
        quote = c == u'\t' || c == u'\r' || c == u'\n' || c == separator || (separator == u',' && c == u'，')
                || (id && (c == u':' || c == u'：'));
    }
    // In a TAB row, a comma written with blanks on both sides (" , ") or at a
    // cell's edge (beside the TAB) would make the row a comma line.
    if (!quote && separator == u'\t') {
        auto comma = [](QChar c) { return c == u',' || c == u'，'; };
        quote = comma(cell.front()) || comma(cell.back());
        for (qsizetype i = 1; i + 1 < cell.size() && !quote; ++i)
            quote = comma(cell[i]) && IsBlank(cell[i - 1]) && IsBlank(cell[i + 1]);
    }
    if (!quote && id)
        quote = IdRunsOn(cell);
    return quote ? Quoted(cell) : cell;
}

PointBlock ReadPointLines(QStringView text, const PointLineRules& rules, int maxLines, int* more)
{
    PointBlock block;
    block.xFirst = rules.xFirst;
    block.separator = rules.separator;
    if (more)
        *more = 0;
    const size_t limit = size_t(std::max(maxLines, 0));

    using Line = PointTextLine;
    struct Kept {
        Line line;
        Cut cut;
        bool tabs = false;        // a spreadsheet's row
        bool unseparated = false; // no separator, numbers running together
        bool numberFirst = false; // its first field can be a number
    };
    std::vector<Kept> kept;
    HeaderColumns header;
    int beyond = 0;

    // The header, the title, the end of the block; the lines that hold data,
    // each cut by its own separator. Past the lines kept, lines are only
    // counted (a list's lines beyond what the grid takes are never cut).
    const std::vector<Line> lines = SplitPointText(text);
    kept.reserve(std::min(lines.size(), limit));
    for (const Line& l : lines) {
        const QStringView t = Trimmed(l.text);
        if (t.isEmpty())
            continue;
        block.blank = false;
        const bool star = t.startsWith(u'*');
        if (star && rules.gridHeader) {
            if (block.headerLine > 0 || kept.size() >= 3) {
                block.endedAt = l.number;
                break;
            }
            block.headerLine = l.number;
            block.header = CutLine(l.text, rules, IsTabRow(l.text, rules)).fields;
            header = ReadHeader(block.header);
            block.headerX = header.x;
            block.headerY = header.y;
            continue;
        }
        if (!rules.notes && kept.size() >= limit) {
            ++beyond;
            continue;
        }
        const bool tabs = IsTabRow(l.text, rules);
        Cut cut = CutLine(l.text, rules, tabs);
        // A header line of the free text (a "*" line before the data that
        // names its columns), and the grid's own copy of its heads.
        if (kept.empty() && block.headerLine == 0 && (star || IsGridHeaderLine(cut.fields))) {
            const HeaderColumns h = ReadHeader(cut.fields);
            if (star ? h.ids >= 0 || h.xFirst >= 0 : h.xFirst >= 0) {
                block.headerLine = l.number;
                block.header = cut.fields;
                header = h;
                block.headerX = h.x;
                block.headerY = h.y;
                if (star && rules.notes && block.title.isEmpty())
                    block.title = t.toString();
                continue;
            }
        }
        const bool unseparated = cut.fields.size() == 1 && RunsNumbersTogether(t);
        if (rules.notes && !HoldsData(cut, l.text) && !unseparated) {
            if (star && block.title.isEmpty())
                block.title = t.toString();
            continue;
        }
        if (kept.size() >= limit) {
            ++beyond;
            continue;
        }
        const bool numberFirst = FirstIsNumber(cut.fields.at(0));
        kept.push_back({l, std::move(cut), tabs, unseparated, numberFirst});
    }
    if (more)
        *more = beyond;
    if (header.xFirst >= 0)
        block.xFirst = header.xFirst == 1;

    // The map, decided once from the lines that give points.
    int idFirst = 0, numberFirst = 0, tabRows = 0;
    std::array<int, 5> counts{}; // lines by their fields up to the height, capped at 4
    for (const Kept& k : kept) {
        // A line of separators only (",,," below a list) says nothing of the map.
        if (k.unseparated || Meaningful(k.cut.fields) == 0)
            continue;
        // Only a line of two fields or more, its first not empty, says what
        // its first column holds.
        if (Meaningful(k.cut.fields) >= 2 && !k.cut.fields.at(0).isEmpty())
            ++(k.numberFirst ? numberFirst : idFirst);
        tabRows += k.tabs;
        ++counts[size_t(std::min(CoreFields(k.cut.fields, rules.rest), 4))];
    }
    block.tabs = tabRows * 2 > std::accumulate(counts.cbegin(), counts.cend(), 0);
    auto mostCommon = [](const std::array<int, 5>& c) {
        int best = 0;
        for (int k = 1; k < 5; ++k)
            if (c[size_t(k)] > 0 && c[size_t(k)] >= c[size_t(best)])
                best = k; // the larger of two as common
        return best;
    };
    const int usual = mostCommon(counts);
    bool decided = true;
    if (header.ids >= 0) {
        block.ids = header.ids == 1;
        block.source = PointMapSource::Header;
    } else if (rules.idSetting >= 0) {
        block.ids = rules.idSetting == 1;
        block.source = PointMapSource::Setting;
    } else if (idFirst > 0 && idFirst >= numberFirst) {
        block.ids = true;
        block.source = PointMapSource::FirstColumn;
    } else if (usual != 3) {
        // Two fields are two coordinates; four or more carry an ID (a list
        // without IDs holds two coordinates and a height; a remark without an
        // ID is no list from outside the program).
        block.ids = usual >= 4;
    } else {
        decided = false;
    }
    const bool byLines = block.source != PointMapSource::Header && block.source != PointMapSource::Setting;

    // The fields of a line up to its height, an empty one counted: a remark or
    // a note after it makes no line longer than another.
    const int toHeight = 4;
    auto upToHeight = [&](const QStringList& f) {
        int n = int(f.size());
        if (rules.rest == PointRest::Notes)
            for (int i = toHeight - 1; i < n; ++i)
                if (IsResultNote(f.at(i))) {
                    n = i;
                    break;
                }
        return std::min(n, toHeight);
    };
    // The fields the lines with an ID usually have (of the lines that begin
    // with a field that cannot be a number, when there are such).
    std::array<int, 5> idCounts{};
    for (const Kept& k : kept)
        if (!k.unseparated && Meaningful(k.cut.fields) > 0 && k.cut.fields.size() > 1
            && (!k.numberFirst || idFirst == 0))
            ++idCounts[size_t(upToHeight(k.cut.fields))];
    const int usualIdFields = mostCommon(idCounts);

    // Lines of three numbers: an ID, X and Y, or X, Y and a height? Where
    // the header or the setting decided, the map reads them; else they are
    // asked about (or read as X, Y and H), once for the block.
    // In a block whose lines carry IDs, a line of exactly three fields (an
    // empty fourth one, "100002,X,Y,", is a height left empty) is in doubt
    // when the ID lines hold three fields too.
    auto three = [&](const Kept& k) {
        return !k.unseparated && k.numberFirst && CoreFields(k.cut.fields, rules.rest) == 3;
    };
    auto exactlyThree = [&](const Kept& k) { return three(k) && upToHeight(k.cut.fields) == 3; };
    const Kept* doubt = nullptr;
    if (byLines) {
        for (const Kept& k : kept) {
            if (decided ? block.ids && usualIdFields == 3 && exactlyThree(k) : three(k)) {
                doubt = &k;
                break;
            }
        }
    }
    if (doubt) {
        block.threeNumbers = true;
        if (rules.threeNumbers == ThreeNumbers::Ask) {
            block.asked = true;
            block.threeAreIds =
                ShowMessage(ThreeNumbersQuestion(doubt->line.number, Trimmed(doubt->line.text).toString(),
                                                 doubt->cut.fields, block.xFirst),
                            ThreeNumbersTitle(), MessageButtons::YesNo, MessageIcon::Question)
                == MessageAnswer::Yes;
        }
        if (!decided) {
            block.ids = block.threeAreIds;
            block.source = block.asked ? PointMapSource::Answer : PointMapSource::Default;
        } else if (block.source == PointMapSource::Fields) {
            block.source = block.asked ? PointMapSource::Answer : PointMapSource::Default;
        }
    } else if (!decided) {
        block.ids = idFirst > 0; // every line of three begins with an ID
    }
    // Under a header or a setting, a line that lost its ID stands among lines
    // that mostly hold IDs.
    const bool othersHoldIds = idFirst > 0 && idFirst >= numberFirst;

    block.lines.reserve(kept.size());
    for (const Kept& k : kept) {
        const Cut& cut = k.cut;
        PointLine p;
        p.line = k.line.number;
        p.typed = Trimmed(k.line.text).toString();
        p.fields = cut.fields;
        p.tabs = k.tabs;
        const int needs = block.ids ? 3 : 2;
        const bool otherFields = upToHeight(cut.fields) != usualIdFields;
        if (k.unseparated)
            p.misfit = PointMisfit::NoSeparator;
        else if (int(cut.fields.size()) < needs)
            p.misfit = PointMisfit::TooFew;
        else if (block.ids && !cut.quotedAt(0) && IdRunsOn(cut.fields.at(0)))
            p.misfit = PointMisfit::IdRunsOn;
        else if (block.ids && k.numberFirst && Meaningful(cut.fields) > 0
                 && (byLines ? otherFields || (exactlyThree(k) && !block.threeAreIds) : othersHoldIds && otherFields))
            p.misfit = PointMisfit::LostId;
        else if (cut.doubled >= 0 && (rules.rest != PointRest::Remark || cut.doubled < toHeight))
            p.misfit = PointMisfit::Doubled;
        if (p.fits())
            GiveRoles(p, cut, k.line.text, block, rules);
        block.lines.push_back(std::move(p));
    }
    return block;
}

QString PointMapWords(const PointBlock& block)
{
    const QString first = block.xFirst ? QStringLiteral("X") : QStringLiteral("Y");
    const QString second = block.xFirst ? QStringLiteral("Y") : QStringLiteral("X");
    QString words = QStringLiteral("各列依次为：") + (block.ids ? QStringLiteral("点号、") : QString()) + first
        + QStringLiteral("、") + second + QStringLiteral("、高程");
    switch (block.source) {
    case PointMapSource::Header: return words + QStringLiteral("（由标题行决定）");
    case PointMapSource::Setting: return words + QStringLiteral("（按窗口的设置）");
    case PointMapSource::FirstColumn: return words + QStringLiteral("（多数行的第一项是点号）");
    case PointMapSource::Fields: return words + QStringLiteral("（按多数行的项数）");
    case PointMapSource::Answer: return words + QStringLiteral("（三个数的行按您的选择）");
    case PointMapSource::Default:
        return words + (block.ids ? QStringLiteral("（三个数的行按 ") + first + QStringLiteral("、") + second
                                        + QStringLiteral("、高程读，不是点号）")
                                  : QStringLiteral("（三个数的行按坐标和高程读）"));
    }
    return words;
}

QString PointMisfitWords(const PointLine& line, const PointBlock& block, const QString& takes)
{
    switch (line.misfit) {
    case PointMisfit::None:
        return QString();
    case PointMisfit::NoSeparator:
        return NoSeparatorWords(block.tabs ? QChar(u'\t') : block.separator);
    case PointMisfit::TooFew:
        return QStringLiteral("只有 %1 项，一行至少要有%2两个坐标")
            .arg(line.fields.size())
            .arg(block.ids ? QStringLiteral("点号和") : QString());
    case PointMisfit::TooMany:
        return QStringLiteral("分成了 %1 项，一行只能有%2").arg(Meaningful(line.fields)).arg(takes);
    case PointMisfit::LostId:
        return QStringLiteral("的第一项“%1”像是一个数，其他行这里是点号：像是少了点号").arg(line.fields.at(0));
    case PointMisfit::IdRunsOn: {
        // What stands between the ID and the coordinate it runs into.
        QString between = QStringLiteral("空格");
        for (QChar c : line.fields.at(0)) {
            if (IsBlank(c))
                break;
            if (c == u',' || c == u'，') {
                between = QStringLiteral("逗号");
                break;
            }
            if (IsColon(c)) {
                between = QStringLiteral("冒号");
                break;
            }
        }
        return QStringLiteral("的点号“%1”中有%2：点号和坐标之间少了分隔符").arg(line.fields.at(0), between);
    }
    case PointMisfit::Doubled:
        return QStringLiteral("中有两个分隔符连在一起，各项分不开");
    }
    return QString();
}

QString PointMisfitSentence(const PointLine& line, const PointBlock& block, const QString& takes)
{
    const QString id = line.id.isEmpty() ? QString() : QStringLiteral("（") + line.id + QStringLiteral("）");
    return QStringLiteral("第 %1 行").arg(line.line) + id + QStringLiteral("“") + line.typed + QStringLiteral("”")
        + PointMisfitWords(line, block, takes);
}

QString NoSeparatorWords(QChar separator)
{
    const QString sep = separator == u' '  ? QStringLiteral("空格")
                      : separator == u'\t' ? QStringLiteral("TAB")
                                           : QStringLiteral("“") + separator + QStringLiteral("”");
    return QStringLiteral("中没有分隔符") + sep + QStringLiteral("，各项分不开");
}

} // namespace qy
