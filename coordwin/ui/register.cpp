#include "coordwin/ui/formzbgrid.h"
#include "shell/windows.h"

namespace qy {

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
}

} // namespace qy
