#include "coordwin/ui/formzb2.h"
#include "coordwin/ui/formzb4.h"
#include "coordwin/ui/formzbgrid.h"
#include "coordwin/ui/formzbziyou.h"
#include "shell/windows.h"

namespace qy {
namespace {

// A window shown modally, once at a time; Window::current() is the one open.
template <class Window>
void RegisterModalWindow(WindowId id)
{
    RegisterWindow(
        id,
        [](QWidget* parent) {
            Window window(parent);
            window.exec();
        },
        [] { return Window::current() != nullptr && Window::current()->isVisible(); });
}

} // namespace

// The grid coordinate window and the windows it leads to register here.
void RegisterCoordWindows()
{
    RegisterWindow(
        WindowId::GridCoordinates,
        [](QWidget* parent) {
            FormZbGrid window(parent);
            window.exec();
        },
        [] { return FormZbGrid::current() != nullptr && FormZbGrid::current()->isVisible(); });
    RegisterModalWindow<FormZbZiYou>(WindowId::FreeMeridian);
    RegisterModalWindow<FormZB2>(WindowId::ZoneChange);
    RegisterModalWindow<FormZB4>(WindowId::HandheldGps);
}

} // namespace qy
