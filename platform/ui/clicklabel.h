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

} // namespace qy
