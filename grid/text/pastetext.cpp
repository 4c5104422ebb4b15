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

// A line of more or fewer fields than the columns take, or a number where the
// other lines hold IDs: what the columns are is worth saying.
bool ColumnsInDoubt(PointMisfit misfit)
{
    return misfit == PointMisfit::TooFew || misfit == PointMisfit::TooMany || misfit == PointMisfit::LostId;
}

// A line of a spreadsheet's copy: its cells end at TABs.
bool TabLine(QStringView line) { return line.contains(u'\t'); }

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

// Lines whose fields go in order from the target's column: a block pasted
// beside the ID column. A first line that is a grid's header is no point; its
// X/Y order is put into the grid's.
PastePlan PlanInOrder(std::vector<TextLine> lines, const PasteTarget& target)
{
    const PasteTarget& t = target;
    PastePlan plan;
    const PointLineRules rules = ListRules(t.xFirst);
    // Each line cut by its own separators: at its TABs when it is a
    // spreadsheet's row, else at its commas.
    auto cut = [&](QStringView line) { return CutPointLine(line, rules); };

    HeaderOrder swap;
    if (!lines.empty()) {
        const QStringList first = cut(lines.front().text);
        if (IsGridHeaderLine(first) || lines.front().text.trimmed().startsWith(u'*')) {
            const HeaderOrder h = OrderOfHeader(first);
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

// A list or a spreadsheet's copy pasted into the ID column: its columns by
// the block's map (its header, else its lines, else the user's answer on its
// lines of three numbers).
PastePlan PlanByMap(const QString& text, const PasteTarget& t)
{
    PastePlan plan;
    int more = 0;
    PointLineRules rules = ListRules(t.xFirst);
    rules.threeNumbers = ThreeNumbers::Ask;
    const PointBlock block = ReadPointLines(text, rules, GridMaxRows, &more);
    for (const PointLine& p : block.lines) {
        if (p.fits())
            continue;
        plan.refusal = p.misfit == PointMisfit::NoSeparator
                           ? RunTogetherPasteMessage(p.line, p.typed)
                           : MisfitPasteMessage(p.line, p.typed, PointMisfitWords(p, block, QString()),
                                                ColumnsInDoubt(p.misfit) ? PointMapWords(block) : QString());
        return plan;
    }
    // Lines of separators only at the end are no lines of the list.
    size_t n = block.lines.size();
    auto empty = [](const PointLine& p) {
        return std::all_of(p.fields.cbegin(), p.fields.cend(), [](const QString& f) { return f.isEmpty(); });
    };
    while (n > 0 && empty(block.lines[n - 1]))
        --n;
    plan.firstCol = block.ids ? 0 : 1;
    plan.columns = kLastColumn - plan.firstCol + 1;
    const bool swap = block.xFirst != t.xFirst;
    // A spreadsheet's copy keeps its empty rows between its rows.
    int next = block.headerLine + 1;
    size_t placed = 0;
    for (size_t i = 0; i < n; ++i, ++placed) {
        const PointLine& p = block.lines[i];
        for (; block.tabs && next < p.line && plan.rows.size() < size_t(GridMaxRows); ++next)
            plan.rows.push_back({QString()});
        next = p.line + 1;
        if (plan.rows.size() >= size_t(GridMaxRows))
            break;
        std::vector<QString> cells;
        if (block.ids)
            cells.push_back(GridIdText(p.id));
        cells.push_back(swap ? p.second : p.first);
        cells.push_back(swap ? p.first : p.second);
        const int coordinates = int(cells.size());
        cells.push_back(p.height);
        int used = 0;
        if (p.tabs) {
            // A spreadsheet's row: its cells as they stand, the fifth column
            // its next cell; cells beyond it are left out.
            const int k = coordinates + 1;
            cells.push_back(k < p.fields.size() ? GridRemarkText(p.fields.at(k)) : QString());
            used = std::min(int(p.fields.size()), plan.columns);
            for (qsizetype j = k + 1; j < p.fields.size(); ++j)
                if (!p.fields.at(j).isEmpty()) {
                    if (++plan.leftOut == 1)
                        plan.firstLeftOut = p.line;
                    break;
                }
        } else {
            cells.push_back(GridRemarkText(p.rest));
            // The columns the line fills: up to its height when it has one, its remark when it has one.
            used = !cells.back().isEmpty() ? coordinates + 2
                 : p.fields.size() > coordinates ? coordinates + 1
                                                 : coordinates;
        }
        plan.width = std::max(plan.width, used);
        plan.rows.push_back(std::move(cells));
    }
    plan.given = int(plan.rows.size()) + int(n - placed) + (n == block.lines.size() ? more : 0);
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
    // Separators per line: a line holding a TAB is a spreadsheet's row, cut
    // at its TABs; another line is cut at its commas. A text of neither (at
    // most one comma, no TAB) is values, one a line.
    std::vector<TextLine> lines = SplitPointText(text);
    const bool anyTab = std::any_of(lines.cbegin(), lines.cend(), [](const TextLine& l) { return TabLine(l.text); });
    const qsizetype commas = text.count(u',') + text.count(u'，');
    if (!anyTab && commas <= 1)
        return PlanValues(std::move(lines), target);
    if (target.col == 0 && (target.single || target.lastCol >= kLastColumn))
        return PlanByMap(text, target);
    return PlanInOrder(std::move(lines), target);
}

QString RunTogetherPasteMessage(int line, const QString& text)
{
    return QStringLiteral("粘贴的数据第 %1 行“%2”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
                          "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。")
        .arg(line)
        .arg(text);
}

QString MisfitPasteMessage(int line, const QString& text, const QString& words, const QString& map)
{
    return QStringLiteral("粘贴的数据第 %1 行“%2”%3。\r\n\r\n").arg(line).arg(text, words)
        + (map.isEmpty() ? QString() : map + QStringLiteral("。\r\n\r\n"))
        + QStringLiteral("本次没有粘贴任何数据：请修改这一行后再粘贴。");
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
