#pragma once
// The program's owner-drawn button: a rounded face in its own colour and font,
// a caption, a tooltip, enabled state, and the window's default (Enter) and
// cancel (Esc) flags. It takes the input focus when clicked.
#include <QColor>
#include <QPushButton>

class QCoreApplication;
class QShortcut;

namespace qy {

class DcButton : public QPushButton {
    Q_OBJECT
public:
    explicit DcButton(QWidget* parent = nullptr);
    DcButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    QColor faceColor() const { return face_; }
    void setFaceColor(const QColor& c);

    // Colour of the caption (the palette's button text until one is set).
    QColor captionColor() const { return caption_; }
    void setCaptionColor(const QColor& c);

    // Enter in the window clicks the default button; Esc clicks the cancel button.
    void setDefaultButton(bool on);
    void setCancelButton(bool on);
    bool isCancelButton() const { return cancel_ != nullptr; }

    // Places and sizes of the window designs are in twips, 15 to a pixel.
    void setTwipGeometry(int left, int top, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor face_{0xD4, 0xD0, 0xC8};
    QColor caption_;
    QShortcut* cancel_ = nullptr;
};

// Esc closes no window of the program: in a dialog with a cancel button it clicks
// that button, in any other dialog it does nothing (Qt's own message boxes and
// file dialogs keep their Esc). Installed once on the application; a cancel
// button does its part also without it, when the window is not the active one.
void InstallEscapeGuard(QCoreApplication* app);

// Twips of a design to pixels.
constexpr int TwipsToPixels(int twips) { return twips / 15; }
// A control's place and size in twips of the design.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

} // namespace qy
