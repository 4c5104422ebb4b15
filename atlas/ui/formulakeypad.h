#pragma once
// The atlas editor's expression keypad (frame "编辑常规公式表达式"): 56 keys
// that write operators, functions and statement templates of the formula-script
// language into the program box.
#include <QGroupBox>
#include <array>
#include <functional>

namespace qy {

class DcButton;

class FormulaKeypad : public QGroupBox {
public:
    static constexpr int KeyCount = 56;
    // `pressed` gets the text of the key clicked.
    FormulaKeypad(QWidget* parent, std::function<void(const QString&)> pressed);

    // ComTxt(1) … ComTxt(56); element 0 unused.
    std::array<DcButton*, KeyCount + 1> ComTxt{};

    // The text key `index` (1..56) inserts.
    static QString KeyText(int index);
};

} // namespace qy
