#include "shell/windows.h"

namespace qy {

void RegisterAllWindows()
{
    RegisterShellWindows();
    RegisterCoordWindows();
    RegisterAtlasWindows();
    RegisterToolWindows();
    RegisterFieldToolWindows();
    RegisterTextWindows();
}

} // namespace qy
