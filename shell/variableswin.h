#pragma once
// The calculator's variables window: shows and changes the nine letter
// variables r to z that expressions may use. It keeps no state of its own:
// boxes are written from the variables and read back when saving.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qy {

class VariablesWindow : public QDialog {
    Q_OBJECT
public:
    explicit VariablesWindow(QWidget* parent = nullptr);

    // The letters of the boxes, in order.
    static constexpr char kLetters[9] = {'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

    QLabel* Label1 = nullptr;
    QLineEdit* Text[9] = {};          // Text1 .. Text9
    QPushButton* Command1 = nullptr;  // 默认为 1
    QPushButton* Command2 = nullptr;  // 默认1-9
    QPushButton* Command3 = nullptr;  // 保存修改
    QPushButton* Command4 = nullptr;  // 保存退出
    QLabel* Label11 = nullptr;

    // Stores every box into its variable and rewrites the boxes from them; when
    // a box does not read, stores nothing, says which and returns false.
    bool save();

private:
    void showVariables();
};

} // namespace qy
