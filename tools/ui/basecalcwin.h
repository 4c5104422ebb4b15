#pragma once
// The number base calculator (Form203): two operands typed on the window's own
// keypad in base 2, 8, 10 or 16 and combined by twelve operations. The window
// passes the focus and caret events of its operand boxes and the clicks of its
// keys and options to the calculator model and shows what the model holds.
#include <QDialog>
#include <array>

#include "tools/basecalc.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qy {

class ClickLabel;

class BaseCalculatorWindow : public QDialog {
    Q_OBJECT
public:
    explicit BaseCalculatorWindow(QWidget* parent = nullptr);

    BaseCalculator model;

    QLineEdit* Text1 = nullptr; // first operand
    QLineEdit* Text2 = nullptr; // second operand
    QLineEdit* Text3 = nullptr; // result
    QPlainTextEdit* Text4 = nullptr; // note
    QLabel* Label4 = nullptr;   // the operation's caption
    QLabel* Label6 = nullptr;   // the result length note (hidden)
    ClickLabel* Label7 = nullptr; // "运算成果": a click computes
    // The base options 2, 8, 10, 16 (Option1 .. Option4).
    std::array<QRadioButton*, 4> BaseOption{};
    // The operation options in the order of BaseOperation (Option5 .. Option16).
    std::array<QRadioButton*, 12> OperationOption{};
    // The digit keys by digit value 0..15.
    std::array<QPushButton*, 16> DigitKey{};
    QPushButton* Command18 = nullptr; // "-"
    QPushButton* Command19 = nullptr; // "."
    QPushButton* Command20 = nullptr; // "<=删"
    QPushButton* Command21 = nullptr; // "清除"
    QPushButton* Command23 = nullptr; // "运算"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a model action, then shows the model.
    template <class Action>
    void act(Action action);
    void showModel();
};

} // namespace qy
