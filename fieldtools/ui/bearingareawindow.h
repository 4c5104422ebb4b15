#pragma once
// The bearings and area window (FormSSS): the corner points of a block in a
// coordinate data grid; one button gives the number of corners, the area in
// hectares and mu, the distance and bearing table from a base point and a
// drawing of the block; another prints the drawing.
#include <QDialog>

#include "fieldtools/fieldpoints.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qy {

class BlockPicture;
class DcButton;
class FlexGrid;

class BearingAreaWindow : public QDialog {
    Q_OBJECT
public:
    explicit BearingAreaWindow(QWidget* parent = nullptr);

    QLabel* LabelName;
    QLabel* Label7;
    QLabel* Label13;
    QCheckBox* CheckID;
    FlexGrid* FlexGrid1;
    QLabel* Label9;
    QComboBox* ComboID;
    QLabel* Label8;
    QLabel* Label11;
    QLineEdit* TextX;
    QLabel* Label12;
    QLineEdit* TextY;
    QLabel* Label10;
    QLineEdit* TextZ;
    DcButton* dcBut开始计算;
    QPlainTextEdit* Text2;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label6;
    QLabel* Label5;
    BlockPicture* PictSC;
    DcButton* dcBut打印;
    QLabel* LabelB1;
    QLabel* LabelB2;

    // The corners last read from the grid.
    const FieldPoints& corners() const { return m_corners; }

private:
    // The message naming a cell that does not read as a number, with no
    // corners read; empty when the corners were read.
    QString readCornerPoints();
    void gridEntered();
    void gridLeft();
    void baseChosen();
    void idCheckClicked();
    void run();
    void print();

    FieldPoints m_corners;
};

} // namespace qy
