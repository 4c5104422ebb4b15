#include "shell/windows.h"

namespace qy {

// The grid coordinate window and the windows it leads to register here.
void RegisterCoordWindows()
{
}

} // namespace qy
