#include "grid/text/pastetext.h"

#include <algorithm>

#include "core/typedreading.h"
#include "geodesy/linefields.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"

namespace qy {

namespace {

bool HoldsData(const QString& line)
{
    for (QChar c : line)
        if (c != u' ' && c != u'\t' && c != u',')
            return true;
    return false;
}

} // namespace

PastedBlock ReadPastedText(const QString& text)
{
    // Full-width marks made ASCII; blanks around the fields go, those inside a
    // field stay (a number with a blank inside stays no number).
    auto crLines = [](QString t) {
        t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
        t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        if (!t.endsWith(QLatin1Char('\r')))
            t += QLatin1Char('\r');
        return t;
    };
    const QString t = crLines(NormaliseGridLines(text));
    PastedBlock block;
    block.table = t.contains(QLatin1Char('\t')) || t.count(QLatin1Char(',')) <= 1;
    const QChar sep = block.table ? QLatin1Char('\t') : QLatin1Char(',');

    QStringList lines = t.split(QLatin1Char('\r'));
    lines.removeLast(); // after the last CR
    // The lines as pasted, for the messages (the characters are mapped one by
    // one and no line end is added or taken away, so the lines stay aligned).
    QStringList typed = crLines(text).split(QLatin1Char('\r'));
    typed.removeLast();
    // A grid's own copy begins with its header row: that is no point.
    if (!lines.isEmpty() && IsGridHeaderLine(lines.first().split(sep))) {
        lines.removeFirst();
        typed.removeFirst();
    }
    // Lines at the end that hold nothing are no rows of the block; a text
    // without data still pastes as one empty line.
    while (lines.size() > 1 && !HoldsData(lines.last()))
        lines.removeLast();
    if (lines.isEmpty())
        lines.append(QString());
    block.given = int(lines.size());
    const qsizetype n = std::min<qsizetype>(lines.size(), GridMaxRows);
    block.lines.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        QStringList f = lines.at(i).split(sep);
        for (QString& s : f)
            s = TrimBlanks(s);
        block.lines.push_back(std::move(f));
        block.typed.append(i < typed.size() ? typed.at(i).trimmed() : QString());
    }
    return block;
}

int FirstRunTogetherLine(const PastedBlock& block, int targetColumns)
{
    if (targetColumns < 2)
        return 0;
    for (size_t i = 0; i < block.lines.size(); ++i)
        if (block.lines[i].size() == 1 && RunsFieldsTogether(block.lines[i].at(0)))
            return int(i) + 1;
    return 0;
}

bool PastedListWithoutIds(const PastedBlock& block)
{
    bool any = false;
    for (const QStringList& f : block.lines) {
        if (!HoldsData(f.join(QLatin1Char(','))))
            continue;
        const QString& first = f.at(0);
        if (first.size() < 6 || !BeginsLikeNumber(first))
            return false;
        any = true;
    }
    return any;
}

PastedCells CellsOfPastedLine(const QStringList& fields, int first, int last, bool table)
{
    PastedCells out;
    out.cells.assign(size_t(std::max(0, last - first + 1)), QString());
    qsizetype j = 0;
    for (int col = first; col <= last && j < fields.size(); ++col) {
        QString& cell = out.cells[size_t(col - first)];
        if (!table && col == 3 && last >= 4
            && (fields.at(j).isEmpty() || BeginsLikeNumber(fields.at(j)))) {
            const HeightAndRemark rest = SplitHeightAndRemark(fields, j, u",");
            cell = rest.height;
            out.cells[size_t(4 - first)] = rest.remark;
            out.used = (rest.remark.isEmpty() ? 4 : 5) - first;
            j = fields.size();
            break;
        }
        cell = fields.at(j++);
        if (col == 0 || col == 4) {
            cell = NormaliseGridChars(cell); // an ID or a remark loses its blanks
        } else if (table && ReadNumber(cell).fault == TypedFault::CommaInside) {
            // A spreadsheet's "#,##0" cell (1,000 or 12,500.5) is that number.
            const NumberReading grouped = ReadTableCell(cell);
            if (grouped.reads())
                cell = grouped.plain();
        }
        out.used = col - first + 1;
    }
    for (; j < fields.size(); ++j)
        out.leftOut = out.leftOut || !fields.at(j).isEmpty();
    return out;
}

QString RunTogetherPasteMessage(int line, const QString& text)
{
    return QStringLiteral("粘贴的数据第 %1 行“%2”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
                          "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。")
        .arg(line)
        .arg(text);
}

QString FieldsLeftOutPasteMessage(int lines, int columns, int first)
{
    return QStringLiteral("粘贴的数据中有 %1 行的项数多于粘贴到的 %2 列（第一处在第 %3 行），多出的项没有粘贴。")
        .arg(lines)
        .arg(columns)
        .arg(first);
}

} // namespace qy
