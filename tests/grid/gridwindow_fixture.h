#pragma once
// The grid in its test window, shown on the offscreen platform, with the
// scripted host that answers its dialogs and keeps its messages, and a
// folder of its own for files.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "grid/flexgrid.h"
#include "grid/gridtestwindow.h"
#include "tests/support/fakehost.h"

namespace qy::test {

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

    ScopedFakeHost host;
    std::unique_ptr<GridTestWindow> window;
    FlexGrid* grid = nullptr;
    QTemporaryDir dir;
};

} // namespace qy::test
