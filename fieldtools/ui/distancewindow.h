#pragma once
// The withdrawn distance and bearing window (Form214): a typed point list, an
// origin chosen by its ID, and the table of horizontal distance, bearing,
// slope distance and vertical angle of every point from it.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qy {

class DistanceBearingWindow : public QDialog {
    Q_OBJECT
public:
    explicit DistanceBearingWindow(QWidget* parent = nullptr);

    QLabel* Label1;
    QCheckBox* Check1;
    QLabel* Label4;
    QLabel* Label5;
    QComboBox* Combo2;
    QLabel* Label6;
    QPushButton* Command1;
    QPushButton* Command2;
    QPlainTextEdit* Text1;
    QLabel* Label7;
    QPlainTextEdit* Text2;

private:
    void originListEntered();
    void checkClicked();
    void calculate();

    int hasIds() const;
};

} // namespace qy
