#include "grid/flexgrid.h"

#include <QComboBox>
#include <QTableView>
#include <QTimer>

#include "grid/flexgridcelleditor.h"
#include "grid/flexgridmodel.h"
#include "grid/flexgridparts.h"
#include "grid/text/gridrows.h"

namespace qy {

// --- cell editor -------------------------------------------------------------------

void FlexGrid::cellEntry(bool setMaxLength)
{
    if (m_textView)
        return;
    if (setMaxLength) {
        const int c = currentCol();
        const bool angle = typeIndex() >= 1 && typeIndex() <= 4;
        // An ID is never cut: its typing takes as many characters as a coordinate's.
        m_text1->maxTyped = c == 0 ? 15 : (c == 1 || c == 2) ? (angle ? 17 : 15) : 9;
    }
    m_text1->show();
    editorTakesCurrent();
    PlaceCellEditor();
    m_text1->selectAll();
    m_timer1->start();
}

void FlexGrid::onGridClicked()
{
    if (m_textView)
        return;
    m_text1->show();
    PlaceCellEditor();
    editorTakesCurrent();
    m_text1->selectAll();
    m_timer1->start();
}

void FlexGrid::onTimer()
{
    if (editorShown() && m_text1->isVisible())
        m_text1->setFocus();
}

void FlexGrid::onScrolled()
{
    if (!editorShown())
        return;
    commitEditor();
    hideEditor();
}

void FlexGrid::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    commitEditor();
    if (current.isValid())
        cellEntry();
}

void FlexGrid::editorFocusLost()
{
    commitEditor();
}

void FlexGrid::commitEditor()
{
    if (m_quiet || !editorShown() || m_textView)
        return;
    const int row = m_editRow, col = m_editCol;
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    // An editor that merely opened and closed on a cell changes nothing.
    const QString before = cellText(row, col);
    if (m_text1->text() == before)
        return;
    const QString out = CellEditorText(m_text1->text(), col, typeIndex(), xFirst());
    if (out == before)
        return;
    PushGridUndo(); // every change the editor makes can be taken back with 回退
    m_model->setCell(row, col, out);
}

bool FlexGrid::editorKey(int key, Qt::KeyboardModifiers mods)
{
    if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int r = currentRow(), c = currentCol(), type = typeIndex();
    const bool coord = c == 1 || c == 2;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
        if (c < cols() - 1) {
            setCurrentCell(r, c + 1);
        } else {
            if (r == rows() - 1)
                appendRows(1, false);
            setCurrentCell(r + 1, 0);
        }
        return true;
    case Qt::Key_PageUp:
        if (c > 0)
            setCurrentCell(r, c - 1);
        return true;
    case Qt::Key_Up:
        if (r > 1)
            setCurrentCell(r - 1, c);
        return true;
    case Qt::Key_Down:
        if (r < rows() - 1)
            setCurrentCell(r + 1, c);
        return true;
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
        if (type == 1 && coord) {
            static const QString marks[3] = {QStringLiteral("°"), QStringLiteral("′"), QStringLiteral("\"")};
            m_text1->insert(marks[key - Qt::Key_F5]);
        }
        return true;
    case Qt::Key_F8:
        if (type == 2 && coord)
            m_text1->insert(QStringLiteral(":"));
        return true;
    default:
        return false;
    }
}

} // namespace qy
