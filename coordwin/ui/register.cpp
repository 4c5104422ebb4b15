#include <QApplication>
#include <algorithm>

#include "coordwin/ui/formzb2.h"
#include "coordwin/ui/formzb3.h"
#include "coordwin/ui/formzb4.h"
#include "coordwin/ui/formzbgrid.h"
#include "coordwin/ui/formzbziyou.h"
#include "coordwin/workareapairstep.h"
#include "shell/windows.h"

namespace qy {
namespace {

// A window created when it is shown and run modally; it counts as shown while
// a window of its class is visible.
template <class Window>
void RegisterModalWindow(WindowId id)
{
    RegisterWindow(
        id,
        [](QWidget* parent) {
            Window window(parent);
            window.exec();
        },
        [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(),
                               [](const QWidget* w) { return qobject_cast<const Window*>(w) && w->isVisible(); });
        });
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
    // Pair mode of the grid window converts through the stored work areas.
    SetDatumPairStepMaker([] { return std::make_unique<WorkAreaPairStep>(); });
    RegisterWindow(
        WindowId::WorkAreaParams,
        [](QWidget* parent) {
            FormZB3 window(parent);
            window.exec();
        },
        [] { return FormZB3::current() != nullptr && FormZB3::current()->isVisible(); });
}

} // namespace qy
