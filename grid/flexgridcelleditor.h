#pragma once
// The cell editor of the coordinate data grid control (grid/flexgrid.h).
#include <QKeyEvent>
#include <QLineEdit>

#include "grid/flexgrid.h"

namespace qy {

// ---------------------------------------------------------------------------
// The cell editor over the current cell. Its length limit applies to typing only:
// a longer text given by code stays whole.
class FlexGridCellEditor : public QLineEdit {
public:
    FlexGridCellEditor(FlexGrid* grid, QWidget* parent) : QLineEdit(parent), grid_(grid)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setDragEnabled(false);
        setAcceptDrops(false);
    }
    int maxTyped = 32767;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (grid_->editorKey(e->key(), e->modifiers())) {
            e->accept();
            return;
        }
        const QString before = text();
        const int cursor = cursorPosition();
        QLineEdit::keyPressEvent(e);
        keepLimit(before, cursor);
    }
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        const QString before = text();
        const int cursor = cursorPosition();
        QLineEdit::inputMethodEvent(e);
        keepLimit(before, cursor);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        grid_->editorFocusLost();
    }

private:
    void keepLimit(const QString& before, int cursor)
    {
        if (text().size() > maxTyped && text().size() > before.size()) {
            setText(before);
            setCursorPosition(cursor);
        }
    }
    FlexGrid* grid_;
};

} // namespace qy
