#include "fieldtools/ui/attitudewindow.h"
#include "fieldtools/ui/bearingareawindow.h"
#include "fieldtools/ui/distancewindow.h"
#include "fieldtools/ui/sheetnumberswindow.h"
#include "shell/windows.h"

namespace qy {

namespace {

template <class Window>
void RegisterFieldWindow(WindowId id)
{
    RegisterWindow(id, [](QWidget* parent) {
        Window w(parent);
        w.exec();
    });
}

} // namespace

// The sheet numbering, bearing and area, attitude and distance windows register here.
void RegisterFieldToolWindows()
{
    RegisterFieldWindow<BearingAreaWindow>(WindowId::BearingArea);
    RegisterFieldWindow<AttitudeWindow>(WindowId::Attitude);
    RegisterFieldWindow<DistanceBearingWindow>(WindowId::DistanceBearing);
    RegisterSheetNumbersWindow();
}

} // namespace qy
