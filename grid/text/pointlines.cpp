#include "grid/text/pointlines.h"

#include <algorithm>

#include "core/typedreading.h"
#include "grid/text/gridtext.h"

namespace qy {

namespace {

// Blanks between and around fields: every space character (the ideographic
// one too) and, outside a TAB block, the TAB.
bool IsBlank(QChar c) { return c.isSpace() && c != u'\r' && c != u'\n'; }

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
QList<QStringView> Pieces(QStringView text)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n) {
            const char16_t u = text[i].unicode();
            if (!IsBlank(text[i]) && u != u'、' && u != u';' && u != u'；' && u != u'|' && u != u'/' && u != u'／')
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

bool AlsoSeparates(QChar c, const PointLineRules& rules) { return rules.alsoSeparators.contains(c); }

// A character that separates fields, or may (a comma between two characters
// of a line written with " , " does not; a quoted field ends before it all the same).
bool SeparatorChar(QChar c, const PointLineRules& rules, bool tabs)
{
    if (tabs)
        return c == u'\t';
    if (rules.separator == u' ')
        return IsBlank(c) || AlsoSeparates(c, rules);
    if (rules.separator == u',')
        return c == u',' || c == u'，' || AlsoSeparates(c, rules);
    return c == rules.separator || AlsoSeparates(c, rules);
}

// A field in double quotes: from its opening quote, at the field's start
// (blanks before it aside), to its closing one, a doubled quote inside
// standing for one; blanks and then a separator or the line's end follow it.
// A quote anywhere else is a character of its field (the seconds' mark of
// 39°39′26.0000" among them), and so is a quote that is never closed.
struct QuotedSpan {
    qsizetype open = 0, close = 0;
};

std::vector<QuotedSpan> QuotedSpans(QStringView line, const PointLineRules& rules, bool tabs)
{
    std::vector<QuotedSpan> spans;
    if (!line.contains(u'"'))
        return spans;
    const qsizetype n = line.size();
    auto skipBlanks = [&](qsizetype i) {
        while (i < n && IsBlank(line[i]) && !SeparatorChar(line[i], rules, tabs))
            ++i;
        return i;
    };
    bool fieldStart = true;
    qsizetype i = 0;
    while (i < n) {
        if (fieldStart) {
            fieldStart = false;
            i = skipBlanks(i);
            if (i < n && line[i] == u'"') {
                qsizetype close = -1;
                for (qsizetype j = i + 1; j < n; ++j) {
                    if (line[j] != u'"')
                        continue;
                    if (j + 1 < n && line[j + 1] == u'"') {
                        ++j;
                        continue;
                    }
                    close = j;
                    break;
                }
                const qsizetype after = close < 0 ? n : skipBlanks(close + 1);
                if (close >= 0 && (after == n || SeparatorChar(line[after], rules, tabs))) {
                    spans.push_back({i, close});
                    i = after;
                }
            }
            continue;
        }
        if (SeparatorChar(line[i], rules, tabs))
            fieldStart = true;
        ++i;
    }
    return spans;
}

// The text inside a quoted field, its doubled quotes made single.
QString Unquoted(QStringView line, const QuotedSpan& span)
{
    QString t = line.mid(span.open + 1, span.close - span.open - 1).toString();
    t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return t;
}

Cut CutLine(QStringView line, const PointLineRules& rules, bool tabs)
{
    Cut cut;
    const qsizetype n = line.size();
    const QChar sep = rules.separator;
    // A quoted field is taken whole: nothing inside it separates.
    const std::vector<QuotedSpan> spans = QuotedSpans(line, rules, tabs);
    std::vector<bool> quotedChar;
    if (!spans.empty()) {
        quotedChar.assign(size_t(n), false);
        for (const QuotedSpan& q : spans)
            for (qsizetype i = q.open; i <= q.close; ++i)
                quotedChar[size_t(i)] = true;
    }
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

HeaderColumns ReadHeader(const QStringList& fields)
{
    auto f = [&fields](int i) {
        return i < fields.size() ? NormaliseGridChars(fields.at(i)).toUpper() : QString();
    };
    const QString f1 = f(0), f2 = f(1), f3 = f(2);
    HeaderColumns h;
    if (f1.startsWith(QLatin1String("*ID")))
        h.ids = 1;
    if (f1.startsWith(QLatin1String("*X")) && f2.startsWith(u'Y'))
        h = {0, 1, 0, 1};
    if (f1.startsWith(QLatin1String("*Y")) && f2.startsWith(u'X'))
        h = {0, 0, 1, 0};
    if (f2.startsWith(u'X') && f3.startsWith(u'Y'))
        h = {1, 1, 1, 2};
    if (f2.startsWith(u'Y') && f3.startsWith(u'X'))
        h = {1, 0, 2, 1};
    return h;
}

// The ID holds a blank and then a coordinate: the separator after the ID was
// left out ("P1 4391819.316").
bool IdRunsOn(QStringView id)
{
    const QList<QStringView> pieces = Pieces(id);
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
        if (!cut.spaced && !block.tabs) {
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

QStringList CutPointLine(QStringView line, const PointLineRules& rules, bool tabs)
{
    return CutLine(line, rules, tabs).fields;
}

bool LineHoldsTab(QStringView line, const PointLineRules& rules)
{
    if (!line.contains(u'\t'))
        return false;
    const std::vector<QuotedSpan> spans = QuotedSpans(line, rules, false);
    size_t k = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        while (k < spans.size() && spans[k].close < i)
            ++k;
        if (line[i] == u'\t' && (k == spans.size() || i < spans[k].open))
            return true;
    }
    return false;
}

QString QuotedField(const QString& cell, QChar separator, bool id)
{
    const QStringView t = Trimmed(cell);
    if (t.isEmpty())
        return cell; // blanks only: an empty field to every reader
    bool quote = t.size() != cell.size() || cell.front() == u'"' || cell.front() == u'*' || cell.front() == u'＊';
    for (qsizetype i = 0; i < cell.size() && !quote; ++i) {
        const QChar c = cell[i];
        quote = c == u'\t' || c == u'\r' || c == u'\n' || c == separator
                || (separator == u',' && c == u'，');
    }
    if (!quote && id)
        quote = IdRunsOn(cell);
    if (!quote)
        return cell;
    QString out;
    out.reserve(cell.size() + 2);
    out += u'"';
    for (const QChar c : cell) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

PointBlock ReadPointLines(QStringView text, const PointLineRules& rules, int maxLines, int* more)
{
    PointBlock block;
    block.xFirst = rules.xFirst;
    block.separator = rules.separator;
    if (more)
        *more = 0;

    using Line = PointTextLine;
    // The lines that hold anything, numbered as given.
    std::vector<Line> lines = SplitPointText(text);
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const Line& l) { return Trimmed(l.text).isEmpty(); }),
                lines.end());
    block.blank = lines.empty();

    // The header, the title, the end of the block; the lines that hold data.
    std::vector<Line> data;
    HeaderColumns header;
    for (const Line& l : lines) {
        const QStringView t = Trimmed(l.text);
        if (rules.gridHeader && t.startsWith(u'*')) {
            if (block.headerLine > 0 || data.size() >= 3) {
                block.endedAt = l.number;
                break;
            }
            block.headerLine = l.number;
            block.header = CutLine(l.text, rules, false).fields;
            header = ReadHeader(block.header);
            block.headerX = header.x;
            block.headerY = header.y;
            continue;
        }
        data.push_back(l);
    }

    // Every line cut at the separator, as most blocks are. A spreadsheet's
    // copy: every data line holds a TAB; its lines are cut again at TABs. In
    // the free text a title or a note without a TAB does not count against
    // it; a line that holds data cut at the separator does.
    std::vector<Cut> cuts;
    cuts.reserve(data.size());
    bool anyTab = false, allTabs = true;
    for (const Line& l : data) {
        cuts.push_back(CutLine(l.text, rules, false));
        if (LineHoldsTab(l.text, rules))
            anyTab = true;
        else if (!rules.notes || HoldsData(cuts.back(), l.text))
            allTabs = false;
    }
    block.tabs = anyTab && allTabs;
    if (block.tabs)
        for (size_t i = 0; i < data.size(); ++i)
            cuts[i] = CutLine(data[i].text, rules, true);

    // The lines of the list: in the free text, a note or a title is none,
    // unless its numbers run together.
    struct Kept {
        Line line;
        Cut cut;
        bool unseparated = false; // no separator, numbers running together
        bool numberFirst = false; // its first field stands where a coordinate stands
    };
    std::vector<Kept> kept;
    kept.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const Line& l = data[i];
        const QStringView t = Trimmed(l.text);
        const bool unseparated = cuts[i].fields.size() == 1 && RunsNumbersTogether(t);
        if (rules.notes && !HoldsData(cuts[i], l.text) && !unseparated) {
            if (t.startsWith(u'*') && block.title.isEmpty())
                block.title = t.toString();
            continue;
        }
        const bool numberFirst = FirstIsNumber(cuts[i].fields.at(0));
        kept.push_back({l, std::move(cuts[i]), unseparated, numberFirst});
    }
    if (kept.size() > size_t(std::max(maxLines, 0))) {
        if (more)
            *more = int(kept.size()) - maxLines;
        kept.resize(size_t(maxLines));
    }

    // The map: the header, the window's setting, the field count, or the
    // first fields of the block together.
    bool byFirstColumn = false;
    int numberFirst = 0, counted = 0, widest = 0;
    for (const Kept& k : kept) {
        // A line of separators only (",,," below a list) says nothing of the map.
        if (k.unseparated || Meaningful(k.cut.fields) == 0)
            continue;
        ++counted;
        numberFirst += k.numberFirst;
        widest = std::max(widest, CoreFields(k.cut.fields, rules.rest));
    }
    if (header.ids >= 0) {
        block.ids = header.ids == 1;
    } else if (rules.idSetting >= 0) {
        block.ids = rules.idSetting == 1;
    } else {
        // Two fields are two coordinates; four or more carry an ID (a list
        // without IDs holds two coordinates and a height; a remark without an
        // ID is no list from outside the program). Three leave the doubt.
        if (widest <= 2)
            block.ids = false;
        else if (widest > 3)
            block.ids = true;
        else {
            block.ids = numberFirst * 2 <= counted;
            byFirstColumn = true;
        }
    }
    if (header.xFirst >= 0)
        block.xFirst = header.xFirst == 1;
    // The other lines hold IDs: most of them begin with no number (a line that
    // begins with one is not counted among them).
    const bool othersHoldIds = (numberFirst - 1) * 2 < counted - 1;
    // The fields of a line up to its height: a remark or a note after it
    // makes no line longer than another.
    const int toHeight = block.ids ? 4 : 3;
    auto upToHeight = [&](const QStringList& f) {
        return rules.rest == PointRest::Nothing ? Meaningful(f)
             : rules.rest == PointRest::Notes  ? std::min(CoreFields(f, rules.rest), toHeight)
                                                : std::min(int(f.size()), toHeight);
    };
    // The fields the lines with an ID in the first column usually have (the
    // more of two counts as common): a coordinate in the ID's place of a line
    // with more or fewer fields is a point that lost its ID.
    std::vector<int> often(size_t(toHeight) + 1, 0);
    for (const Kept& k : kept)
        if (Meaningful(k.cut.fields) > 0 && k.cut.fields.size() > 1 && !k.numberFirst)
            ++often[size_t(std::min(upToHeight(k.cut.fields), toHeight))];
    int usualFields = 0;
    for (int k = 0; k <= toHeight; ++k)
        if (often[size_t(k)] > 0 && often[size_t(k)] >= often[size_t(usualFields)])
            usualFields = k;

    block.lines.reserve(kept.size());
    for (const Kept& k : kept) {
        const Cut& cut = k.cut;
        PointLine p;
        p.line = k.line.number;
        p.typed = Trimmed(k.line.text).toString();
        p.fields = cut.fields;
        const int needs = block.ids ? 3 : 2;
        if (k.unseparated)
            p.misfit = PointMisfit::NoSeparator;
        else if (int(cut.fields.size()) < needs)
            p.misfit = PointMisfit::TooFew;
        else if (block.ids && !cut.quotedAt(0) && IdRunsOn(cut.fields.at(0)))
            p.misfit = PointMisfit::IdRunsOn;
        else if (block.ids && k.numberFirst && othersHoldIds
                 && (byFirstColumn || std::min(upToHeight(cut.fields), toHeight) != usualFields))
            p.misfit = PointMisfit::LostId;
        else if (cut.doubled >= 0 && (rules.rest != PointRest::Remark || cut.doubled < toHeight))
            p.misfit = PointMisfit::Doubled;
        if (p.fits())
            GiveRoles(p, cut, k.line.text, block, rules);
        block.lines.push_back(std::move(p));
    }
    return block;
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
    case PointMisfit::IdRunsOn:
        return QStringLiteral("的点号“%1”中有空格：点号和坐标之间少了分隔符").arg(line.fields.at(0));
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
