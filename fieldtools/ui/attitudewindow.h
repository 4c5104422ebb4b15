#pragma once
// The attitude window (Form216): points in a coordinate data grid; the plane
// through three consecutive points, from the one chosen in the list, with its
// strike, dip direction and dip, written as a report.
#include <QDialog>

#include "fieldtools/fieldpoints.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace qy {

class DcButton;
class FlexGrid;

class AttitudeWindow : public QDialog {
    Q_OBJECT
public:
    explicit AttitudeWindow(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label7;
    FlexGrid* FlexGrid1;
    QPlainTextEdit* Text2;
    QLabel* Label9;
    QComboBox* ComboID;
    QLabel* Label8;
    DcButton* dcBut开始计算;
    QLabel* LabelB1;
    QLabel* LabelB2;

    // The points last read from the grid.
    const FieldPoints& points() const { return m_points; }

private:
    void gridEntered();
    void gridLeft();
    void run();

    FieldPoints m_points;
};

} // namespace qy
