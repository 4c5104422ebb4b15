#pragma once
// The universal angle converter (FormDC2): one angle shown at once as degrees,
// minutes and seconds in three boxes, a packed degree number, a symbol text,
// decimal degrees and radians; typing into one box converts into all others.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace qy {

class AngleConverterWindow : public QDialog {
    Q_OBJECT
public:
    explicit AngleConverterWindow(QWidget* parent = nullptr);
    ~AngleConverterWindow() override;

    QLineEdit* TextDu = nullptr;
    QLineEdit* TextFen = nullptr;
    QLineEdit* TextMiao = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    // The note on a box whose text does not read (empty while every box reads).
    QLabel* LabelNote = nullptr;

    // The box that may convert on a change (see AngleBox): set when a box takes
    // the focus, so that what a conversion writes into the others converts nothing.
    int ActiveBox = 1;

    QLineEdit* box(int number) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boxChanged(int number);

    short SavedHighPrecision = 0;
};

} // namespace qy
