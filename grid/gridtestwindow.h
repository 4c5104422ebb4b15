#pragma once
// A small window that hosts one coordinate data grid: the example of hosting the
// control (set the grid patterns, apply the saved properties on load, follow its
// two events) and the window the grid's tests drive.
#include <QDialog>
#include <QVariantMap>

class QLabel;

namespace qy {

class FlexGrid;

class GridTestWindow : public QDialog {
    Q_OBJECT
public:
    // `saved`: the grid's saved properties (missing ones take their defaults).
    explicit GridTestWindow(const QVariantMap& saved = {}, QWidget* parent = nullptr);

    FlexGrid* grid() const { return m_grid; }
    int typeEvents() const { return m_typeEvents; }
    int contentEvents() const { return m_contentEvents; }

private:
    void showState();

    FlexGrid* m_grid = nullptr;
    QLabel* m_state = nullptr;
    int m_typeEvents = 0;
    int m_contentEvents = 0;
};

} // namespace qy
