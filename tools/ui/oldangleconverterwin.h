#pragma once
// The older angle converter (Form202): one value typed, six buttons converting
// it between radians, decimal degrees and packed degree numbers.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qy {

class ClickLabel;
struct OldAngleConversion;

class OldAngleConverterWindow : public QDialog {
    Q_OBJECT
public:
    explicit OldAngleConverterWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;   // the input heading
    QLineEdit* Text1 = nullptr; // input
    QLineEdit* Text2 = nullptr; // result
    // Command[1] .. Command[6].
    std::array<QPushButton*, 7> Command{};
    ClickLabel* Label4 = nullptr; // a click reads a symbol text
    ClickLabel* Label5 = nullptr; // a click writes the symbol text

    void convert(int button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showConversion(const OldAngleConversion& c);
};

} // namespace qy
