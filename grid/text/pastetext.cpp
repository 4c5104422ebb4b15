#include "grid/text/pastetext.h"

#include <QStringList>
#include <algorithm>

#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "grid/text/pointlines.h"

namespace qy {

namespace {

constexpr int kLastColumn = 4;

// A line of the pasted text and its number (1-based; CR LF, CR and LF each
// end one line, as ReadPointLines counts them).
using TextLine = PointTextLine;

// Anything but blanks, TABs and commas.
bool HoldsData(QStringView line)
{
    for (QChar c : line)
        if (!c.isSpace() && c != u',' && c != u'，')
            return true;
    return false;
}

// The lines up to the last one holding data; one empty line when none does.
void DropEmptyEnd(std::vector<TextLine>& lines)
{
    while (!lines.empty() && !HoldsData(lines.back().text))
        lines.pop_back();
}

PointLineRules ListRules(bool xFirst)
{
    PointLineRules rules;
    rules.rest = PointRest::Remark;
    rules.gridHeader = true;
    rules.xFirst = xFirst;
    return rules;
}

// What a cell of column `col` takes of a pasted field: an ID or a remark as
// every road writes it, a coordinate or a height as typed.
QString CellText(const QString& field, int col)
{
    if (col == 0)
        return GridIdText(field);
    if (col == kLastColumn)
        return GridRemarkText(field);
    return field;
}

// A line that holds no separator but numbers running together, where the
// target takes more than one column.
bool RunsTogether(const QStringList& fields, int columns)
{
    return columns > 1 && fields.size() == 1 && RunsNumbersTogether(fields.at(0));
}

// Fields in order from column `first` up to `last`; a field beyond `last`
// that holds anything is left out.
struct InOrder {
    std::vector<QString> cells;
    int used = 0;
    bool leftOut = false;
};
InOrder PutInOrder(const QStringList& fields, int first, int last)
{
    InOrder out;
    out.cells.assign(size_t(last - first + 1), QString());
    for (qsizetype j = 0; j < fields.size(); ++j) {
        const int col = first + int(j);
        if (col > last) {
            out.leftOut = out.leftOut || !fields.at(j).isEmpty();
            continue;
        }
        out.cells[size_t(j)] = CellText(fields.at(j), col);
        out.used = int(j) + 1;
    }
    return out;
}

// The X and Y columns of a grid's header row, when it names both.
struct HeaderOrder {
    int x = -1, y = -1;
};
HeaderOrder OrderOfHeader(const QStringList& fields)
{
    HeaderOrder h;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QString f = NormaliseGridChars(fields.at(i)).toUpper();
        if (f.startsWith(u'*'))
            f.remove(0, 1);
        if (f.startsWith(u'X') && h.x < 0)
            h.x = int(i);
        else if (f.startsWith(u'Y') && h.y < 0)
            h.y = int(i);
    }
    return h;
}

// Lines whose fields go in order from the target's column: a spreadsheet's
// copy (`tabs`) or a list pasted beside the ID column. A first line that is a
// grid's header is no point; its X/Y order is put into the grid's.
PastePlan PlanInOrder(std::vector<TextLine> lines, const PasteTarget& target, bool tabs)
{
    PasteTarget t = target;
    PastePlan plan;
    const PointLineRules rules = ListRules(t.xFirst);
    auto cut = [&](QStringView line) { return CutPointLine(line, rules, tabs); };

    HeaderOrder swap;
    if (!lines.empty()) {
        const QStringList first = cut(lines.front().text);
        const bool header = tabs ? IsGridHeaderLine(first) : lines.front().text.trimmed().startsWith(u'*');
        if (header) {
            const HeaderOrder h = OrderOfHeader(first);
            // The text view's copy of a list without its ID column (its header
            // line begins with "*"), pasted into one cell of the ID column,
            // fills the rows from their first coordinate.
            if (t.single && t.col == 0 && std::min(h.x, h.y) == 0 && lines.front().text.trimmed().startsWith(u'*'))
                t.col = 1;
            // Its X and Y swapped into place when they land on the grid's
            // coordinate columns in the other order.
            const bool onCoordinates = std::min(h.x, h.y) >= 0 && std::min(t.col + h.x, t.col + h.y) == 1
                                       && std::max(t.col + h.x, t.col + h.y) == 2;
            if (onCoordinates && (h.x < h.y) != t.xFirst)
                swap = h;
            lines.erase(lines.begin());
        }
    }
    plan.firstCol = t.col;
    const int last = t.single ? kLastColumn : std::max(t.lastCol, t.col);
    plan.columns = last - t.col + 1;
    DropEmptyEnd(lines);
    plan.given = int(lines.size());
    const size_t n = std::min(lines.size(), size_t(GridMaxRows));
    std::vector<InOrder> rows;
    rows.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        QStringList fields = cut(lines[i].text);
        if (RunsTogether(fields, plan.columns)) {
            plan.refusal = RunTogetherPasteMessage(lines[i].number, lines[i].text.trimmed().toString());
            return plan;
        }
        // A spreadsheet's copy ends each cell with a TAB: a line without one
        // among them (a list cut by commas, a line typed apart) would stand
        // whole in one cell.
        if (tabs && plan.columns > 1 && HoldsData(lines[i].text) && !lines[i].text.contains(u'\t')) {
            plan.refusal = MisfitPasteMessage(lines[i].number, lines[i].text.trimmed().toString(),
                                              QStringLiteral("中没有 TAB，而其他行的各项用 TAB 分开"));
            return plan;
        }
        if (swap.x >= 0 && std::max(swap.x, swap.y) < fields.size())
            fields.swapItemsAt(swap.x, swap.y);
        rows.push_back(PutInOrder(fields, t.col, last));
        plan.width = std::max(plan.width, rows.back().used);
        if (rows.back().leftOut && ++plan.leftOut == 1)
            plan.firstLeftOut = lines[i].number;
    }
    plan.width = std::max(plan.width, 1);
    for (InOrder& r : rows) {
        r.cells.resize(size_t(plan.width));
        plan.rows.push_back(std::move(r.cells));
    }
    if (plan.rows.empty())
        plan.rows.push_back({QString()});
    return plan;
}

// A list pasted into the ID column: its columns by the block's map.
PastePlan PlanByMap(const QString& text, const PasteTarget& t)
{
    PastePlan plan;
    int more = 0;
    const PointBlock block = ReadPointLines(text, ListRules(t.xFirst), GridMaxRows, &more);
    for (const PointLine& p : block.lines) {
        if (p.fits())
            continue;
        plan.refusal = p.misfit == PointMisfit::NoSeparator
                           ? RunTogetherPasteMessage(p.line, p.typed)
                           : MisfitPasteMessage(p.line, p.typed, PointMisfitWords(p, block, QString()));
        return plan;
    }
    // Lines of separators only at the end are no lines of the list.
    size_t n = block.lines.size();
    auto empty = [](const PointLine& p) {
        return std::all_of(p.fields.cbegin(), p.fields.cend(), [](const QString& f) { return f.isEmpty(); });
    };
    while (n > 0 && empty(block.lines[n - 1]))
        --n;
    plan.given = int(n) + (n == block.lines.size() ? more : 0);
    plan.firstCol = block.ids ? 0 : 1;
    plan.columns = kLastColumn - plan.firstCol + 1;
    const bool swap = block.xFirst != t.xFirst;
    for (size_t i = 0; i < n; ++i) {
        const PointLine& p = block.lines[i];
        std::vector<QString> cells;
        if (block.ids)
            cells.push_back(GridIdText(p.id));
        cells.push_back(swap ? p.second : p.first);
        cells.push_back(swap ? p.first : p.second);
        const int coordinates = int(cells.size());
        cells.push_back(p.height);
        cells.push_back(GridRemarkText(p.rest));
        // The columns the line fills: up to its height when it has one, its remark when it has one.
        const int used = !cells.back().isEmpty() ? coordinates + 2
                       : p.fields.size() > coordinates ? coordinates + 1
                                                       : coordinates;
        plan.width = std::max(plan.width, used);
        plan.rows.push_back(std::move(cells));
    }
    plan.width = std::max(plan.width, 1);
    for (std::vector<QString>& r : plan.rows)
        r.resize(size_t(plan.width));
    if (plan.rows.empty())
        plan.rows.push_back({QString()});
    return plan;
}

// Values, one a line, into the selected column.
PastePlan PlanValues(std::vector<TextLine> lines, const PasteTarget& t)
{
    PastePlan plan;
    plan.firstCol = t.col;
    plan.columns = plan.width = 1;
    DropEmptyEnd(lines);
    plan.given = int(lines.size());
    const size_t n = std::min(lines.size(), size_t(GridMaxRows));
    for (size_t i = 0; i < n; ++i) {
        const QString value = lines[i].text.trimmed().toString();
        // An ID takes no line whose numbers run together: its blanks would go.
        if (t.col == 0 && RunsNumbersTogether(value)) {
            plan.refusal = RunTogetherPasteMessage(lines[i].number, value);
            return plan;
        }
        plan.rows.push_back({CellText(value, t.col)});
    }
    if (plan.rows.empty())
        plan.rows.push_back({QString()});
    return plan;
}

} // namespace

PastePlan PlanPaste(const QString& text, const PasteTarget& target)
{
    // A spreadsheet's copy: every line that holds data holds a TAB. Where
    // only some do, the commas decide: a list of commas names its TAB lines,
    // a copy of TABs its lines without one.
    std::vector<TextLine> lines = SplitPointText(text);
    bool anyTab = false, allTabs = true;
    for (const TextLine& l : lines) {
        if (l.text.contains(u'\t'))
            anyTab = true;
        else if (HoldsData(l.text))
            allTabs = false;
    }
    const qsizetype commas = text.count(u',') + text.count(u'，');
    if (anyTab && (allTabs || commas <= 1))
        return PlanInOrder(std::move(lines), target, true);
    if (commas <= 1)
        return PlanValues(std::move(lines), target);
    if (target.col == 0 && (target.single || target.lastCol >= kLastColumn))
        return PlanByMap(text, target);
    return PlanInOrder(std::move(lines), target, false);
}

QString RunTogetherPasteMessage(int line, const QString& text)
{
    return QStringLiteral("粘贴的数据第 %1 行“%2”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
                          "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。")
        .arg(line)
        .arg(text);
}

QString MisfitPasteMessage(int line, const QString& text, const QString& words)
{
    return QStringLiteral("粘贴的数据第 %1 行“%2”%3。\r\n\r\n本次没有粘贴任何数据：请修改这一行后再粘贴。")
        .arg(line)
        .arg(text, words);
}

QString FieldsLeftOutPasteMessage(int lines, int columns, int first)
{
    return QStringLiteral("粘贴的数据中有 %1 行的项数多于粘贴到的 %2 列（第一处在第 %3 行），多出的项没有粘贴。")
        .arg(lines)
        .arg(columns)
        .arg(first);
}

QString GridTextAsTable(const QString& selection, const QString& whole)
{
    // The map of the whole text (its header line decides), for a selection
    // that may not hold the header.
    PointLineRules rules = ListRules(true);
    const PointBlock map = ReadPointLines(whole, rules);
    rules.idSetting = map.ids ? 1 : 0;
    rules.xFirst = map.xFirst;
    const PointBlock block = ReadPointLines(selection, rules);

    const std::vector<TextLine> lines = SplitPointText(selection);
    std::vector<const PointLine*> byNumber(lines.size() + 1, nullptr);
    for (const PointLine& p : block.lines)
        if (p.line > 0 && size_t(p.line) < byNumber.size())
            byNumber[size_t(p.line)] = &p;
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const TextLine& l : lines) {
        const PointLine* p = byNumber[size_t(l.number)];
        if (l.number == block.headerLine) {
            out.append(block.header.join(u'\t'));
        } else if (p && p->fits()) {
            QStringList cells;
            if (block.ids)
                cells.append(p->id);
            cells << p->first << p->second;
            if (p->fields.size() > cells.size() || !p->rest.isEmpty())
                cells.append(p->height);
            if (!p->rest.isEmpty())
                cells.append(p->rest);
            for (qsizetype k = 0; k < cells.size(); ++k)
                cells[k] = QuotedField(cells.at(k), u'\t', block.ids && k == 0);
            out.append(cells.join(u'\t'));
        } else if (p) {
            // A line that does not fit stands whole in its first coordinate
            // cell, as the grid takes it from the text view.
            const QString whole = QuotedField(p->typed, u'\t');
            out.append(block.ids ? QStringLiteral("\t") + whole : whole);
        } else {
            out.append(l.text.toString());
        }
    }
    return out.join(QStringLiteral("\r\n"));
}

} // namespace qy
