#include "platform/ui/windowframe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qy {
namespace {

class FrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show arrives after the native window is made and before it is mapped.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && HasFixedSize(w))
                ApplyFixedFrame(w);
        }
        return false;
    }
};

} // namespace

Qt::WindowFlags FixedFrameFlags(Qt::WindowFlags asked)
{
    Qt::WindowFlags flags = (asked & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    // A minimise button asked for on its own; asked for together with the
    // maximise button it is the default of a window that can grow.
    if ((asked & Qt::WindowMinimizeButtonHint) && !(asked & Qt::WindowMaximizeButtonHint))
        flags |= Qt::WindowMinimizeButtonHint;
    // Stacking wishes stay as the window set them.
    flags |= asked & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
    return flags;
}

bool HasFixedSize(const QWidget* window)
{
    return window->isWindow() && window->minimumSize() == window->maximumSize();
}

void ApplyFixedFrame(QWidget* window)
{
    const Qt::WindowFlags flags = FixedFrameFlags(window->windowFlags());
    if (QWindow* native = window->windowHandle()) {
        // Already made: change the native window's hints in place, without
        // making it again.
        if (native->flags() != flags)
            native->setFlags(flags);
        if (window->windowFlags() != flags)
            window->overrideWindowFlags(flags);
        return;
    }
    if (window->windowFlags() != flags) {
        const QPoint at = window->pos();
        const bool moved = window->testAttribute(Qt::WA_Moved);
        window->setWindowFlags(flags);
        if (moved)
            window->move(at);
    }
}

void WatchWindowFrames(QApplication& app)
{
    static FrameWatch* watch = nullptr;
    if (watch)
        return;
    watch = new FrameWatch(&app);
    app.installEventFilter(watch);
}

} // namespace qy
