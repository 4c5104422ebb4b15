#pragma once
// Two windows for the developer: the character codes of a typed text (opened
// from the calculator by its hidden gesture), and one typed number through the
// number conversions of the calculation core and of the number layer.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qy {

class CharCodeTestWindow : public QDialog {
    Q_OBJECT
public:
    explicit CharCodeTestWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;          // 输入字符 (the hidden way to the number test window)
    QLineEdit* Text1 = nullptr;
    QPlainTextEdit* Text[5] = {};      // Text2 .. Text6
    QPushButton* Command1 = nullptr;

    void showCodes();

    // The code word that, typed alone into Text1, makes a click on Label1 open
    // the number test window.
    static QString CodeWord() { return QStringLiteral("Kqe"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class NumberTestWindow : public QDialog {
    Q_OBJECT
public:
    explicit NumberTestWindow(QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text[10] = {};          // Text2 .. Text11
    QPushButton* dcButton[12] = {};    // samples without actions

    void convert();

private:
    bool renormalising_ = false;
};

// The code of a character in the system code page (GBK) as a signed 16-bit
// number: a double-byte character gives its two-byte code.
int CodePageCode(QChar c);

} // namespace qy
