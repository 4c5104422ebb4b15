#pragma once
// The statistics window (Form201): count, extremes, mean, sum, variances,
// standard deviations and coefficients of variation of up to five number
// columns of a pasted or typed delimited text.
#include <QDialog>
#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qy {

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr; // the data
    QComboBox* Combo1 = nullptr;     // leading text columns
    QComboBox* Combo2 = nullptr;     // separator
    QLabel* Label14 = nullptr;
    // The result boxes by their design numbers: Text[2] .. Text[56].
    std::array<QLineEdit*, 57> Text{};
    QPushButton* Command1 = nullptr; // 统 计
    QPushButton* Command2 = nullptr; // 打印屏幕
    QPushButton* Command3 = nullptr; // 帮助文档
    QPushButton* Command4 = nullptr; // 保 存 (no action)
    QPushButton* Command5 = nullptr; // 导 入 (no action)
    QPushButton* Command6 = nullptr; // 退 出
    QPushButton* Command7 = nullptr; // 清 空

    QString ColumnSeparator;
    int ResultDecimals = 15;

    // The box of statistic row 0..10 (top to bottom) for number column 1..5.
    QLineEdit* resultBox(int row, int column) const;

    void runStatistics();
    void clearResults();

private:
    void buildResultGrid(QGridLayout* grid, int firstRow);
};

} // namespace qy
