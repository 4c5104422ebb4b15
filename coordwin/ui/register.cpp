#include "coordwin/ui/formzb2.h"
#include "coordwin/ui/formzb3.h"
#include "coordwin/ui/formzb4.h"
#include "coordwin/ui/formzbgrid.h"
#include "coordwin/ui/formzbziyou.h"
#include "coordwin/workareapairstep.h"
#include "shell/windows.h"

namespace qy {

// The grid coordinate window and the windows it leads to register here.
void RegisterCoordWindows()
{
    RegisterToolWindow<FormZbGrid>(WindowId::GridCoordinates);
    RegisterToolWindow<FormZbZiYou>(WindowId::FreeMeridian);
    RegisterToolWindow<FormZB2>(WindowId::ZoneChange);
    RegisterToolWindow<FormZB4>(WindowId::HandheldGps);
    // Pair mode of the grid window converts through the stored work areas.
    SetDatumPairStepMaker([] { return std::make_unique<WorkAreaPairStep>(); });
    RegisterToolWindow<FormZB3>(WindowId::WorkAreaParams);
}

} // namespace qy
