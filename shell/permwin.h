#pragma once
// Permutations and combinations of n elements taken m at a time.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qy {

class PermutationWindow : public QDialog {
    Q_OBJECT
public:
    explicit PermutationWindow(QWidget* parent = nullptr);

    QRadioButton* OptionP = nullptr;
    QRadioButton* OptionC = nullptr;
    QLineEdit* TextM = nullptr;
    QLineEdit* TextN = nullptr;
    QLabel* LabPc = nullptr;
    QLabel* LabAA = nullptr;
    QLabel* LabBB = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command计算 = nullptr;

    void compute();

private:
    void showKind();
};

} // namespace qy
