/*
 * Builds the test dialog. The grid patterns are set before the grid is created, and a status label
 * sits 60 twips below the grid. Each of the grid's two events bumps its counter and reprints the
 * grid's type and system. The signals are connected before ReadProperties, so any events raised
 * while loading are counted.
 */
#include "grid/gridtestwindow.h"

#include <QLabel>

#include "grid/flexgrid.h"
#include "grid/text/gridtext.h"

namespace qy {

namespace {
// Rounds twips to pixels: 120 gives 127/15 = 8.
int Px(int twips) { return (twips + 7) / 15; }
} // namespace

GridTestWindow::GridTestWindow(const QVariantMap& saved, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("坐标数据网格"));
    SetGridFormats();
    m_grid = new FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("FlexGrid1"));
    m_grid->setGeometry(Px(120), Px(120), Px(7620), Px(3810));
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("LabelState"));
    m_state->setGeometry(Px(120), Px(120 + 3810 + 60), Px(7620), Px(300));
    connect(m_grid, &FlexGrid::ZovEventXing, this, [this] {
        ++m_typeEvents;
        showState();
    });
    connect(m_grid, &FlexGrid::ZovEventLei, this, [this] {
        ++m_contentEvents;
        showState();
    });
    m_grid->ReadProperties(saved);
    setFixedSize(Px(120 + 7620 + 120), Px(120 + 3810 + 60 + 300 + 120));
    showState();
}

void GridTestWindow::showState()
{
    m_state->setText(QStringLiteral("类型 %1  系统 %2").arg(m_grid->ZovZbXing()).arg(m_grid->ZovZbDaLei()));
}

} // namespace qy
