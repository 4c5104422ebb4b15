#pragma once
// A grid coordinate window opened for a test (shown on the offscreen platform,
// messages answered by the fake host), and small readers of its grids.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "coordwin/gridwindowstate.h"
#include "coordwin/ui/formzbgrid.h"
#include "grid/flexgrid.h"
#include "platform/gbk.h"
#include "tests/support/typetext.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

namespace qy::test {

using Rows = QList<QStringList>;

// The five cells of every grid row below the header that holds any text.
inline Rows Points(const FlexGrid* g)
{
    Rows rows;
    for (int r = 1; r < g->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < FlexGrid::cols(); ++c)
            row << g->cellText(r, c);
        if (!row.join(QString()).trimmed().isEmpty())
            rows << row;
    }
    return rows;
}

// Replaces a grid's rows by these (cells in display order), as typed.
inline void Fill(FlexGrid* g, const Rows& rows)
{
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 0; c < FlexGrid::cols(); ++c)
            g->setCellText(r, c, QString());
    if (g->rows() <= rows.size())
        g->setZovGridRowS(short(rows.size() + 2));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g->setCellText(r + 1, c, rows[r][c]);
}

// The user types a row: into each cell from column 0 in turn, Enter after each.
inline void TypeRow(FlexGrid* g, int row, const QStringList& cells)
{
    g->setCurrentCell(row, 0);
    QLineEdit* editor = g->cellEditor();
    for (const QString& text : cells) {
        editor->selectAll();
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
}

// The user clicks, or double-clicks, a cell of a grid with the mouse.
inline void ClickCell(FlexGrid* g, int row, int col, bool twice = false)
{
    QTableView* view = g->gridView();
    const QPoint at = view->visualRect(view->model()->index(row - 1, col)).center();
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The user opens the cell editor on every cell of a row and leaves it without
// typing: double-click and a click on another row, Return from cell to cell,
// and Down then Up from each cell (the row below must exist).
inline void OpenAndLeaveEveryCell(FlexGrid* g, int row, int otherRow)
{
    for (int c = 0; c < FlexGrid::cols(); ++c) {
        ClickCell(g, row, c, true);
        ClickCell(g, otherRow, c);
    }
    ClickCell(g, row, 0);
    for (int c = 0; c < FlexGrid::cols(); ++c)
        QTest::keyClick(g->cellEditor(), Qt::Key_Return);
    for (int c = 0; c < FlexGrid::cols(); ++c) {
        ClickCell(g, row, c);
        QTest::keyClick(g->cellEditor(), Qt::Key_Down);
        QTest::keyClick(g->cellEditor(), Qt::Key_Up);
        QTest::keyClick(g->cellEditor(), Qt::Key_Down);
    }
}

// The user clicks one of a grid's buttons ("CommPaste", "CommBack" …).
inline void Press(FlexGrid* g, const char* button)
{
    QTest::mouseClick(g->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// The user picks a form in a grid's form list.
inline void ChooseForm(FlexGrid* g, int form)
{
    auto* list = g->findChild<QComboBox*>(QStringLiteral("ComboXing"));
    list->setCurrentIndex(form);
    Q_EMIT list->activated(form);
}

// The user loads a text file into a grid with its load button.
inline void LoadFile(FakeHost& host, FlexGrid* g, const QString& text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.txt"));
    ASSERT_TRUE(WriteGbkFile(path, text));
    host.openNames.push_back(path);
    g->findChild<QPushButton*>(QStringLiteral("CommRead"))->click();
}

class GridWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    // The window as at the run's first opening.
    void Open()
    {
        w.reset(); // one window at a time, as the program shows it
        ForgetGridWindowState();
        Reopen();
    }
    // The window again, as the last one was left.
    void Reopen()
    {
        w.reset();
        w = std::make_unique<FormZbGrid>();
        w->show();
    }

    // Empties the left grid of its sample points, whose angles would be of the
    // other kind after a change to plane coordinates (the window says so).
    void ClearSample() { Fill(w->FlexGrid1, {}); }

    ScopedFakeHost host;
    std::unique_ptr<FormZbGrid> w;
};

} // namespace qy::test
