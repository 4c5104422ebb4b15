#pragma once
// The atlas window's result box: a read-only line whose whole text is seen
// without scrolling sideways. A text that fits at the box's face shows as any
// line box shows it (the fixed-column number under the ruler). A longer one,
// the outputs of a program ("FX = 0.03; FY = -0.046; …") or a long message, is
// laid out in the largest face, down to kSmallestPoints, at which it fits the
// box on as few lines as the box's height takes, broken after "; " (or, when
// even that does not fit, anywhere), and drawn over the box.
#include <QLineEdit>
#include <QStringList>

namespace qy {

class ResultBox : public QLineEdit {
public:
    static constexpr qreal kSmallestPoints = 8;

    explicit ResultBox(QWidget* parent);

    struct Shown {
        QFont font;
        QStringList lines; // one line, the text itself, when it fits at the box's face
        bool whole = true; // false only when even the smallest face cannot take it
    };
    // How the box shows its text.
    Shown shown() const;
    // The area the text stands in.
    QRect textArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qy
