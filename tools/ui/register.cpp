#include "shell/windows.h"

namespace qy {

// The statistics, angle converter and base calculator windows register here.
void RegisterToolWindows()
{
}

} // namespace qy
