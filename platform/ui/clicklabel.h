#pragma once
// A label that runs an action when clicked (hand cursor): captions that open a
// web address, logos, the hidden gestures of the developer windows.
#include <QLabel>
#include <functional>

namespace qy {

class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Shows a picture file in a label, animated when it is an animated GIF (the
// logos of the windows). False, and the label unchanged, when the file is
// missing or no picture.
bool ShowPictureFile(QLabel* label, const QString& path);

} // namespace qy
