#include "grid/flexgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <limits>
#include <vector>

#include "grid/flexgridmodel.h"
#include "grid/flexgridparts.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "grid/text/pastetext.h"
#include "grid/text/pointlines.h"
#include "platform/host.h"

namespace qy {

QString FlexGrid::SelectionToClipboardText() const
{
    Rect s = selectionRect();
    if (s.r1 == 1 && s.r2 == rows() - 1)
        s.r1 = 0;
    if (s.r1 == s.r2 && s.c1 == s.c2)
        s = {0, rows() - 1, 0, cols() - 1};
    // The point cells as the program's text writes them (a cell holding a TAB,
    // beginning with a quote or "*", or with blanks at an edge, in double
    // quotes), so that the copy pasted back gives the same cells. Blank rows
    // below the last that holds anything are left out; blank rows between
    // them stay, so that no row below them moves up.
    QStringList lines;
    qsizetype used = 0;
    for (int r = s.r1; r <= s.r2; ++r) {
        bool any = false;
        QString line;
        for (int c = s.c1; c <= s.c2 && c <= s.c1 + 4; ++c) {
            const QString cell = cellText(r, c);
            any = any || !Blank(cell);
            if (c > s.c1)
                line += QLatin1Char('\t');
            line += r == 0 ? cell : QuotedField(cell, u'\t', c == 0);
        }
        lines.append(line);
        if (any)
            used = lines.size();
    }
    lines.resize(used);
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
    // The lines cut by the one routine, with the map the text view's header
    // line gives, and their cells joined by TABs.
    QString t = m_textA->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    const QString whole = textViewText();
    clip->setText(GridTextAsTable(t.isEmpty() ? whole : t, whole));
}

void FlexGrid::pasteData()
{
    QString t = QGuiApplication::clipboard()->text();
    if (m_textView) {
        // The text goes in as it stands: the view's reading cuts a
        // spreadsheet's row at its TABs when the view is switched back.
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
    const Rect s = selectionRect();
    PasteTarget target;
    target.row = std::max(s.r1, 1);
    target.col = s.c1;
    target.lastCol = s.c2;
    target.single = std::max(s.r1, 1) == std::max(s.r2, 1) && s.c1 == s.c2;
    target.xFirst = xFirst();
    // How the text is read is decided once; its open question is asked here.
    PointListDecision decision = DecidePaste(text, target);
    if (PasteReadsByMap(decision, target))
        AskThreeNumbers(decision);
    const PastePlan plan = PlanPaste(std::move(decision), target);
    if (given)
        *given = plan.refusal.isEmpty() ? plan.given : 0;
    // A line that cannot be told apart, or does not fit the list: nothing is
    // pasted, and the line is named.
    if (!plan.refusal.isEmpty()) {
        ShowMessage(plan.refusal, PointsLeftOutTitle(LongListSource::Paste));
        return 0;
    }
    PushGridUndo();

    const int n = int(plan.rows.size());
    const int R = target.row;
    if (R + n - 1 >= rows() - 1)
        appendRows(R + n - (rows() - 1), true);
    for (int i = 0; i < n; ++i) {
        auto& row = m_model->points[size_t(R + i - 1)];
        const std::vector<QString>& cells = plan.rows[size_t(i)];
        for (int j = 0; j < plan.width && plan.firstCol + j < cols(); ++j)
            row[size_t(plan.firstCol + j)] = cells[size_t(j)];
    }
    m_model->refresh();
    editorTakesCurrent();
    if (plan.leftOut > 0)
        ShowMessage(FieldsLeftOutPasteMessage(plan.leftOut, plan.columns, plan.firstLeftOut),
                    PointsLeftOutTitle(LongListSource::Paste));
    return n;
}

GridTextReading FlexGrid::readGridText(const QString& text, int maxRows)
{
    PointListDecision decision = DecideGridText(text, maxRows);
    AskThreeNumbers(decision);
    return ParseGridText(std::move(decision), textDefaults());
}

} // namespace qy
