#include "shell/windows.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <map>

namespace qy {
namespace {

struct Entry {
    WindowOpener open;
    WindowShownTest shown;
};

std::map<WindowId, Entry>& registry()
{
    static std::map<WindowId, Entry> r;
    return r;
}

// The window asked for by the last window that closed to be replaced.
std::optional<WindowId>& pendingReplacement()
{
    static std::optional<WindowId> next;
    return next;
}

bool isShown(const Entry& e)
{
    return e.shown && e.shown();
}

} // namespace

void RegisterWindow(WindowId id, WindowOpener open, WindowShownTest shown)
{
    registry()[id] = Entry{std::move(open), std::move(shown)};
}

bool AnyWindowVisible(const std::function<bool(const QWidget*)>& isKind)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const QWidget* w) { return w->isVisible() && isKind(w); });
}

bool WindowAvailable(WindowId id)
{
    const auto it = registry().find(id);
    return it != registry().end() && it->second.open;
}

bool WindowShown(WindowId id)
{
    const auto it = registry().find(id);
    return it != registry().end() && isShown(it->second);
}

bool ShowWindow(WindowId id, QWidget* parent)
{
    auto it = registry().find(id);
    if (it == registry().end() || !it->second.open || isShown(it->second))
        return false;
    for (;;) {
        pendingReplacement().reset();
        const WindowOpener open = it->second.open; // the opener may re-register windows
        open(parent);
        const std::optional<WindowId> next = TakeReplacement();
        if (!next)
            break;
        it = registry().find(*next);
        if (it == registry().end() || !it->second.open || isShown(it->second))
            break;
    }
    return true;
}

bool ReplaceWindow(QDialog* closing, WindowId next)
{
    if (!WindowAvailable(next))
        return false;
    pendingReplacement() = next;
    if (closing && !closing->close()) {
        pendingReplacement().reset();
        return false;
    }
    return true;
}

std::optional<WindowId> TakeReplacement()
{
    std::optional<WindowId> next = pendingReplacement();
    pendingReplacement().reset();
    return next;
}

void RegisterShellWindows()
{
    RegisterMainWindows();
    RegisterCalculatorTools();
    RegisterHelpWindows();
}

} // namespace qy
