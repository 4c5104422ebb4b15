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
    PushGridUndo();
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
    // Full-width marks made ASCII; blanks around the fields go, those inside a
    // field stay (a number with a blank inside stays no number).
    QString t = NormaliseGridLines(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (!t.endsWith(QLatin1Char('\r')))
        t += QLatin1Char('\r');
    const QChar sep = (!t.contains(QLatin1Char('\t')) && t.count(QLatin1Char(',')) > 1) ? QLatin1Char(',')
                                                                                        : QLatin1Char('\t');
    // A grid's own copy begins with its header row: that is no point.
    if (IsGridHeaderLine(t.left(t.indexOf(QLatin1Char('\r'))).split(sep)))
        t.remove(0, t.indexOf(QLatin1Char('\r')) + 1);
    const qsizetype lineCount = t.count(QLatin1Char('\r'));
    if (given)
        *given = int(std::min<qsizetype>(lineCount, std::numeric_limits<int>::max()));
    const int n = int(std::min<qsizetype>(lineCount, GridMaxRows));
    std::vector<QStringList> lines;
    lines.reserve(size_t(n));
    int m = 0;
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype cr = t.indexOf(QLatin1Char('\r'), start);
        QStringList f = t.mid(start, cr - start).split(sep);
        start = cr + 1;
        if (f.size() > 5)
            f = f.mid(0, 5);
        for (QString& s : f)
            s = TrimBlanks(s);
        m = std::max(m, int(f.size()));
        lines.push_back(std::move(f));
    }

    const Rect s = selectionRect();
    int R = std::max(s.r1, 1);
    int C = s.c1, C2 = s.c2;
    if (R == std::max(s.r2, 1) && C == C2) {
        R = 1;
        C = 0;
        C2 = cols() - 1;
    }
    if (R + n - 1 >= rows() - 1)
        appendRows(R + n - (rows() - 1), true);
    m = std::min(m, C2 - C + 1);
    const bool table = sep == QLatin1Char('\t');
    for (int i = 0; i < n; ++i) {
        auto& row = m_model->points[size_t(R + i - 1)];
        const QStringList& f = lines[size_t(i)];
        for (int j = 0; j < m; ++j) {
            QString cell = j < f.size() ? f.at(j) : QString();
            const int col = C + j;
            if (col == 0 || col == 4) {
                cell = NormaliseGridChars(cell); // an ID or a remark loses its blanks
            } else if (table && ReadNumber(cell).fault == TypedFault::CommaInside) {
                // A spreadsheet's "#,##0" cell (1,000 or 12,500.5) is that number.
                const NumberReading grouped = ReadTableCell(cell);
                if (grouped.reads())
                    cell = grouped.plain();
            }
            row[size_t(col)] = cell;
        }
    }
    m_model->refresh();
    editorTakesCurrent();
    return n;
}

} // namespace qy
