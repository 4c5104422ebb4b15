#include "grid/flexgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <limits>
#include <vector>

#include "grid/flexgridmodel.h"
#include "grid/flexgridparts.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "grid/text/pastetext.h"
#include "platform/host.h"

namespace qy {

QString FlexGrid::SelectionToClipboardText() const
{
    Rect s = selectionRect();
    if (s.r1 == 1 && s.r2 == rows() - 1)
        s.r1 = 0;
    if (s.r1 == s.r2 && s.c1 == s.c2)
        s = {0, rows() - 1, 0, cols() - 1};
    QStringList lines;
    for (int r = s.r1; r <= s.r2; ++r) {
        QString line = cellText(r, s.c1);
        bool any = !Blank(line);
        for (int c = s.c1 + 1; c <= s.c2 && c <= s.c1 + 4; ++c) {
            const QString cell = cellText(r, c);
            any = any || !Blank(cell);
            line += QLatin1Char('\t') + cell;
        }
        if (any)
            lines.append(line);
    }
    return lines.join(QLatin1Char('\r'));
}

void FlexGrid::copyData()
{
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    if (!m_textView) {
        SetColumnHeaders();
        clip->setText(SelectionToClipboardText());
        return;
    }
    QString t = m_textA->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    if (t.isEmpty())
        t = textViewText();
    if (!t.contains(QLatin1Char('\t')) && t.count(QLatin1Char(',')) > 1) {
        t.replace(QLatin1String(" , "), QLatin1String(","));
        t.replace(QLatin1Char(','), QLatin1Char('\t'));
    }
    clip->setText(t);
}

void FlexGrid::pasteData()
{
    QString t = QGuiApplication::clipboard()->text();
    if (m_textView) {
        if (t.count(QLatin1Char('\t')) > 1 && !t.contains(QLatin1Char(',')))
            t.replace(QLatin1Char('\t'), QLatin1String(" , "));
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        m_textA->insertPlainText(t);
        return;
    }
    int given = 0;
    PasteTextIntoGrid(t, &given);
    moveQuietly(currentRow(), 1);
    moveQuietly(currentRow(), 0);
    // A block longer than a list takes is said, with what was left out.
    if (given > GridMaxRows)
        ShowMessage(PointsLeftOutMessage(given, LongListSource::Paste), PointsLeftOutTitle(LongListSource::Paste));
}

int FlexGrid::PasteTextIntoGrid(const QString& text, int* given)
{
    const PastedBlock block = ReadPastedText(text);
    const int n = int(block.lines.size());

    const Rect s = selectionRect();
    int R = std::max(s.r1, 1);
    int C = s.c1, C2 = s.c2;
    if (R == std::max(s.r2, 1) && C == C2) {
        R = 1;
        // A list without IDs pasted into the whole grid begins at the first
        // coordinate: its first field is no ID.
        C = PastedListWithoutIds(block) ? 1 : 0;
        C2 = cols() - 1;
    }
    // Fields that run together without a separator cannot be told apart:
    // nothing is pasted, and the line is named.
    if (const int line = FirstRunTogetherLine(block, C2 - C + 1); line > 0) {
        ShowMessage(RunTogetherPasteMessage(line, block.typed.at(line - 1)),
                    PointsLeftOutTitle(LongListSource::Paste));
        if (given)
            *given = 0;
        return 0;
    }
    if (given)
        *given = block.given;
    PushGridUndo();

    std::vector<PastedCells> lines;
    lines.reserve(size_t(n));
    int m = 0, leftOut = 0, firstLeftOut = 0;
    for (int i = 0; i < n; ++i) {
        lines.push_back(CellsOfPastedLine(block.lines[size_t(i)], C, C2, block.table));
        m = std::max(m, lines.back().used);
        if (lines.back().leftOut && ++leftOut == 1)
            firstLeftOut = i + 1;
    }
    if (R + n - 1 >= rows() - 1)
        appendRows(R + n - (rows() - 1), true);
    for (int i = 0; i < n; ++i) {
        auto& row = m_model->points[size_t(R + i - 1)];
        const std::vector<QString>& cells = lines[size_t(i)].cells;
        for (int j = 0; j < m; ++j)
            row[size_t(C + j)] = cells[size_t(j)];
    }
    m_model->refresh();
    editorTakesCurrent();
    if (leftOut > 0)
        ShowMessage(FieldsLeftOutPasteMessage(leftOut, C2 - C + 1, firstLeftOut), PointsLeftOutTitle(LongListSource::Paste));
    return n;
}

} // namespace qy
