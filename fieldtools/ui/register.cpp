#include "fieldtools/ui/attitudewindow.h"
#include "fieldtools/ui/bearingareawindow.h"
#include "fieldtools/ui/distancewindow.h"
#include "fieldtools/ui/sheetnumberswindow.h"
#include "shell/windows.h"

namespace qy {

// The sheet numbering, bearing and area, attitude and distance windows register here.
void RegisterFieldToolWindows()
{
    RegisterToolWindow<BearingAreaWindow>(WindowId::BearingArea);
    RegisterToolWindow<AttitudeWindow>(WindowId::Attitude);
    RegisterToolWindow<DistanceBearingWindow>(WindowId::DistanceBearing);
    RegisterToolWindow<SheetNumbersWindow>(WindowId::SheetNumbers);
}

} // namespace qy
