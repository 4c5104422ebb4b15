#include "grid/text/linecut.h"

#include <algorithm>

#include "core/typedreading.h"
#include "grid/text/fieldshapes.h"

namespace qy {

using namespace listtext;

namespace {

bool AlsoSeparates(QChar c, const PointLineRules& rules)
{
    for (QChar a : rules.alsoSeparators) // a character or a few: no search call for every character of a line
        if (a == c)
            return true;
    return false;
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

LineCut CutFields(QStringView line, const PointLineRules& rules, bool tabs)
{
    LineCut cut;
    const qsizetype n = line.size();
    const QChar sep = rules.separator;
    // A quoted field is taken whole: nothing inside it separates.
    const std::vector<QuotedSpan> spans = QuotedSpans(line, rules, tabs);
    cut.fields.reserve(8);
    if (tabs && spans.empty()) {
        // A spreadsheet's row without quotes: its fields end at its TABs.
        qsizetype from = 0;
        for (qsizetype i = 0; i <= n; ++i) {
            if (i < n && line[i] != u'\t')
                continue;
            cut.starts.push_back(from);
            cut.fields.append(Trimmed(line.mid(from, i - from)).toString());
            from = i + 1;
        }
        return cut;
    }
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
        if (!tabs && i < n && i == from && from > 0 && cut.doubled < 0)
            cut.doubled = int(cut.fields.size()); // ",," with nothing between
        cut.starts.push_back(from);
        take(Trimmed(line.mid(from, i - from)));
        from = i + 1;
    }
    return cut;
}

// A colon right after the ID and before a coordinate separates them
// ("P1：564702.598", "D1:39°39′20″"): the first field is cut there. The ID
// before it holds no blank and cannot be a number.
void SplitIdColon(LineCut& cut, QStringView line)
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

} // namespace

bool Separates(QChar c, const PointLineRules& rules)
{
    return (rules.separator != u' ' && c == rules.separator) || (rules.separator == u',' && c == u'，')
        || AlsoSeparates(c, rules);
}

LineCut CutLine(QStringView line, const PointLineRules& rules, bool tabs)
{
    LineCut cut = CutFields(line, rules, tabs);
    SplitIdColon(cut, line);
    return cut;
}

QStringList CutPointLine(QStringView line, const PointLineRules& rules)
{
    return CutLine(line, rules, IsTabRow(line, rules)).fields;
}

bool IsTabRow(QStringView line, const PointLineRules& rules)
{
    const qsizetype n = line.size();
    if (!line.contains(u'\t'))
        return false;
    // A TAB inside a quoted field is a character of that field. Which quoted
    // fields a line has depends on how it is cut: the line is read with the
    // quoted fields of the cut that finds more of them ("a⇥b",1 is a comma
    // line; the grid's copy "P1,"⇥4391800⇥⇥"，" a TAB row).
    const bool quotes = line.contains(u'"');
    const std::vector<QuotedSpan> commaSpans = quotes ? QuotedSpans(line, rules, false) : std::vector<QuotedSpan>();
    const std::vector<QuotedSpan> tabSpans = quotes ? QuotedSpans(line, rules, true) : std::vector<QuotedSpan>();
    const std::vector<bool> quoted =
        QuotedChars(line, commaSpans.size() > tabSpans.size() ? commaSpans : tabSpans);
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
    const std::vector<bool> cells = QuotedChars(line, tabSpans);
    auto space = [&](qsizetype i) { return i >= 0 && i < n && IsBlank(line[i]) && line[i] != u'\t'; };
    for (qsizetype i = 0; i < n; ++i)
        if ((line[i] == u',' || line[i] == u'，') && !inQuotes(cells, i) && space(i - 1) && space(i + 1))
            return false;
    return true;
}

QString QuotedField(const QString& cell, QChar separator, bool id, QStringView also)
{
    const QStringView t = Trimmed(cell);
    if (t.isEmpty())
        return cell; // blanks only: an empty field to every reader
    bool quote = t.size() != cell.size() || cell.front() == u'"' || cell.front() == u'*' || cell.front() == u'＊';
    for (qsizetype i = 0; i < cell.size() && !quote; ++i) {
        const QChar c = cell[i];
        // A colon in an ID could cut it.
        quote = c == u'\t' || c == u'\r' || c == u'\n' || c == separator || (separator == u',' && c == u'，')
                || (id && (c == u':' || c == u'：')) || also.contains(c);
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

} // namespace qy
