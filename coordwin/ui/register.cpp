#include "coordwin/ui/formzb3.h"
#include "coordwin/ui/formzbgrid.h"
#include "coordwin/workareapairstep.h"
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
