#pragma once
// The definite integral of an expression in X behind a form: limits, integrand
// and step count are tidied, clamped and written back, then the core integrates
// (and may itself ask whether to stop a long run).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qy {

class IntegralWindow : public QDialog {
    Q_OBJECT
public:
    explicit IntegralWindow(QWidget* parent = nullptr);

    QLineEdit* TextB = nullptr;     // upper limit
    QLineEdit* TextA = nullptr;     // lower limit
    QLineEdit* TextS = nullptr;     // integrand in X
    QLineEdit* TextN = nullptr;     // steps, 10 .. 10000
    QPlainTextEdit* Text1 = nullptr; // the integral expression
    QLineEdit* Text2 = nullptr;     // result
    QPlainTextEdit* Text3 = nullptr; // error
    QPlainTextEdit* Text4 = nullptr; // notice
    QPushButton* Command计算 = nullptr;

    void compute();
};

} // namespace qy
