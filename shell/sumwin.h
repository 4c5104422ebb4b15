#pragma once
// The cumulative sum of an expression in U, V (and W) over the elements M to N
// of the number lists U and V. The lists stay in the engine's arrays for later
// formula programs; the letter variables U, V and W get their values back.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qy {

class SumWindow : public QDialog {
    Q_OBJECT
public:
    explicit SumWindow(QWidget* parent = nullptr);

    QLineEdit* TextN = nullptr;
    QLineEdit* TextM = nullptr;
    QLineEdit* TextS = nullptr;
    QLineEdit* TextU = nullptr;
    QLineEdit* TextV = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    QPushButton* Command计算 = nullptr;

    void compute();

private:
    void cleanList(QLineEdit* box);
};

} // namespace qy
