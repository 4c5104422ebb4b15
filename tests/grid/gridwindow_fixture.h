#pragma once
// The grid in its test window, shown on the offscreen platform, with the
// scripted host that answers its dialogs and keeps its messages, and a
// folder of its own for files.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "grid/flexgrid.h"
#include "grid/gridtestwindow.h"
#include "tests/support/fakehost.h"

namespace qy::test {

// Types text key by key (any character, also ideographs and full-width forms).
inline void KeyIn(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        const int key = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

class GridWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<GridTestWindow>();
        window->show();
        grid = window->grid();
    }

    QPushButton* button(const char* name) const { return grid->findChild<QPushButton*>(QLatin1String(name)); }
    // A button of the grid's tool row pressed with the mouse, as the user does.
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Types into the cell editor at (row, col) and leaves the cell with Enter.
    void type(int row, int col, const QString& text)
    {
        grid->setCurrentCell(row, col);
        grid->cellEditor()->selectAll();
        KeyIn(grid->cellEditor(), text);
        QTest::keyClick(grid->cellEditor(), Qt::Key_Return);
    }

    std::vector<QString> rowTexts(int row) const
    {
        std::vector<QString> out;
        for (int c = 0; c < 5; ++c)
            out.push_back(grid->cellText(row, c));
        return out;
    }

    ScopedFakeHost host;
    std::unique_ptr<GridTestWindow> window;
    FlexGrid* grid = nullptr;
    QTemporaryDir dir;
};

} // namespace qy::test
