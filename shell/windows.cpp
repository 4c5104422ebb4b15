#include "shell/windows.h"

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

} // namespace

void RegisterWindow(WindowId id, WindowOpener open, WindowShownTest shown)
{
    registry()[id] = Entry{std::move(open), std::move(shown)};
}

bool WindowAvailable(WindowId id)
{
    const auto it = registry().find(id);
    return it != registry().end() && it->second.open;
}

bool WindowShown(WindowId id)
{
    const auto it = registry().find(id);
    return it != registry().end() && it->second.shown && it->second.shown();
}

bool ShowWindow(WindowId id, QWidget* parent)
{
    const auto it = registry().find(id);
    if (it == registry().end() || !it->second.open)
        return false;
    if (it->second.shown && it->second.shown())
        return false;
    const WindowOpener open = it->second.open; // the opener may re-register windows
    open(parent);
    return true;
}

void RegisterAllWindows()
{
    RegisterMainWindows();
    RegisterCalculatorTools();
    RegisterHelpWindows();
}

} // namespace qy
