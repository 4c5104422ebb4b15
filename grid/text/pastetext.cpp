#include "grid/text/pastetext.h"

#include <QStringList>
#include <algorithm>


#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "grid/text/pointlines.h"

namespace qy {

using namespace listtext;

namespace {

constexpr int kLastColumn = 4;

// A line of more or fewer fields than the columns take, or a number where the
// other lines hold IDs: what the columns are is worth saying.
bool ColumnsInDoubt(PointMisfit misfit)
{
    return misfit == PointMisfit::TooFew || misfit == PointMisfit::TooMany || misfit == PointMisfit::LostId
        || misfit == PointMisfit::NoCoordinate;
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

// The data lines of a decision by their line in the text, from line `from`
// to the last that holds anything (lines of separators only at the end are
// none): a blank line between them is an empty row.
std::vector<const LineVerdict*> LinesFrom(const PointListDecision& d, int from)
{
    size_t n = d.verdicts.size();
    while (n > 0 && Meaningful(d.verdicts[n - 1].cut.fields) == 0)
        --n;
    std::vector<const LineVerdict*> rows;
    if (n == 0)
        return rows;
    rows.assign(size_t(std::max(d.verdicts[n - 1].line - from + 1, 0)), nullptr);
    for (size_t i = 0; i < n; ++i)
        if (d.verdicts[i].line >= from)
            rows[size_t(d.verdicts[i].line - from)] = &d.verdicts[i];
    return rows;
}

// Every data line holds one field at most, none of them numbers running
// together (a list whose separator was left out), and no header stands
// before them: values, one a line.
bool OneFieldALine(const PointListDecision& d)
{
    return d.headerLine == 0 && std::all_of(d.verdicts.cbegin(), d.verdicts.cend(), [](const LineVerdict& v) {
               return Meaningful(v.cut.fields) <= 1 && !v.unseparated;
           });
}

// Values, one a line, into the selected column.
PastePlan PlanValues(const PointListDecision& d, const PasteTarget& t)
{
    PastePlan plan;
    plan.firstCol = t.col;
    plan.columns = plan.width = 1;
    const std::vector<const LineVerdict*> lines = LinesFrom(d, 1);
    plan.given = int(lines.size()) + d.beyond;
    const size_t n = std::min(lines.size(), size_t(GridMaxRows));
    for (size_t i = 0; i < n; ++i) {
        const LineVerdict* v = lines[i];
        if (!v) {
            plan.rows.push_back({QString()});
            continue;
        }
        // An ID takes no line that runs into a coordinate after a blank
        // ("P1 23.441"): a file names it too.
        if (t.col == 0 && !v->cut.quotedAt(0) && IdRunsOn(v->cut.fields.at(0))) {
            PointLine p;
            p.fields = v->cut.fields;
            p.misfit = PointMisfit::IdRunsOn;
            plan.refusal = MisfitPasteMessage(v->line, v->typed, PointMisfitWords(p, d, QString()), QString());
            return plan;
        }
        const QString value = v->cut.fields.size() == 1 ? v->cut.fields.at(0) : v->typed;
        plan.rows.push_back({CellText(value, t.col)});
    }
    if (plan.rows.empty())
        plan.rows.push_back({QString()});
    return plan;
}

// Lines whose fields go in order from the target's column: a block pasted
// beside the ID column. A header line is no point; its X/Y order is put into
// the grid's.
PastePlan PlanInOrder(const PointListDecision& d, const PasteTarget& t)
{
    PastePlan plan;
    // Its X and Y swapped into place when they land on the grid's coordinate
    // columns in the other order.
    const int hx = d.headerX, hy = d.headerY;
    const bool onCoordinates = std::min(hx, hy) >= 0 && std::min(t.col + hx, t.col + hy) == 1
                               && std::max(t.col + hx, t.col + hy) == 2;
    const bool swap = onCoordinates && (hx < hy) != t.xFirst;
    plan.firstCol = t.col;
    const int last = t.single ? kLastColumn : std::max(t.lastCol, t.col);
    plan.columns = last - t.col + 1;
    const std::vector<const LineVerdict*> lines = LinesFrom(d, d.headerLine + 1);
    plan.given = int(lines.size()) + d.beyond;
    const size_t n = std::min(lines.size(), size_t(GridMaxRows));
    std::vector<InOrder> rows;
    rows.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const LineVerdict* v = lines[i];
        if (!v) {
            rows.push_back(PutInOrder({}, t.col, last));
            continue;
        }
        if (v->unseparated && plan.columns > 1) {
            plan.refusal = RunTogetherPasteMessage(v->line, v->typed);
            return plan;
        }
        QStringList fields = v->cut.fields;
        if (swap && std::max(hx, hy) < fields.size())
            fields.swapItemsAt(hx, hy);
        // A height pasted into the H column in bare commas: what looks like
        // more of it stays with it, as typed ("5,538"), where the reader
        // names it.
        if (t.col == 3 && !v->tabs && !v->cut.spaced) {
            while (fields.size() > 1 && LooksLikeMoreNumber(fields.at(1))) {
                fields[0] += d.separator + fields.at(1);
                fields.removeAt(1);
            }
        }
        rows.push_back(PutInOrder(fields, t.col, last));
        plan.width = std::max(plan.width, rows.back().used);
        if (rows.back().leftOut && ++plan.leftOut == 1)
            plan.firstLeftOut = v->line;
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
// the decision's map (its header, else its lines, else the answer on its
// lines of three numbers).
PastePlan PlanByMap(PointListDecision decision, const PasteTarget& t)
{
    PastePlan plan;
    const PointBlock block = CutPointList(std::move(decision));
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
        cells.reserve(5);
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
    plan.given = int(plan.rows.size()) + int(n - placed) + (n == block.lines.size() ? block.beyond : 0);
    plan.width = std::max(plan.width, 1);
    for (std::vector<QString>& r : plan.rows)
        r.resize(size_t(plan.width));
    if (plan.rows.empty())
        plan.rows.push_back({QString()});
    return plan;
}

} // namespace

PointLineRules PasteRules(bool xFirst)
{
    PointLineRules rules;
    rules.rest = PointRest::Remark;
    rules.gridHeader = true;
    rules.xFirst = xFirst;
    return rules;
}

PointListDecision DecidePaste(const QString& text, const PasteTarget& target)
{
    return DecidePointList(text, PasteRules(target.xFirst), GridMaxRows);
}

bool PasteReadsByMap(const PointListDecision& decision, const PasteTarget& target)
{
    return !OneFieldALine(decision) && target.col == 0 && (target.single || target.lastCol >= kLastColumn);
}

PastePlan PlanPaste(PointListDecision decision, const PasteTarget& target)
{
    // Each line cut by its own separator kind (a spreadsheet's row at its
    // TABs, another line at its commas), once, by the decision. Lines of one
    // field each are values, one a line, into the selected column.
    if (OneFieldALine(decision))
        return PlanValues(decision, target);
    if (PasteReadsByMap(decision, target))
        return PlanByMap(std::move(decision), target);
    return PlanInOrder(decision, target);
}

PastePlan PlanPaste(const QString& text, const PasteTarget& target)
{
    return PlanPaste(DecidePaste(text, target), target);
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
    PointLineRules rules = PasteRules(true);
    const PointBlock map = ReadPointLines(whole, rules);
    rules.idSetting = map.ids ? 1 : 0;
    rules.xFirst = map.xFirst;
    const PointBlock block = ReadPointLines(selection, rules);

    const std::vector<PointTextLine> lines = SplitPointText(selection);
    std::vector<const PointLine*> byNumber(lines.size() + 1, nullptr);
    for (const PointLine& p : block.lines)
        if (p.line > 0 && size_t(p.line) < byNumber.size())
            byNumber[size_t(p.line)] = &p;
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const PointTextLine& l : lines) {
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
