#pragma once
// The frame every window of fixed size asks the window manager for: a title
// bar with a close button only (and a minimise button where the window itself
// asks for one), never a maximise button, since the window cannot grow.
//
// The application's watch (WatchWindowFrames) puts these flags on every window
// when it is shown, before the window manager first sees it, whatever flags
// the window set for itself; a window whose size is not fixed (the help
// window) keeps its own. How a window manager draws the frame is its own
// choice: some draw a minimise button whatever the window asks for, or a
// maximise button greyed out.
#include <Qt>

class QApplication;
class QWidget;

namespace qy {

// The flags a fixed-size window with the flags `asked` gets: its window type
// and the close button, the minimise button only when asked for without the
// maximise button, no maximise, help or full-screen button.
Qt::WindowFlags FixedFrameFlags(Qt::WindowFlags asked);

// True for a top-level window whose minimum and maximum sizes are equal.
bool HasFixedSize(const QWidget* window);

// Gives a fixed-size window the flags of FixedFrameFlags: before it is shown
// through setWindowFlags, once its native window exists (but is not yet shown
// to the window manager) on that native window as well.
void ApplyFixedFrame(QWidget* window);

// Watches every window the application shows and applies the fixed frame to
// each of fixed size as it is shown. Installed once, by the application set-up.
void WatchWindowFrames(QApplication& app);

} // namespace qy
