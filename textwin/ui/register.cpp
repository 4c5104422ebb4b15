#include "shell/windows.h"

namespace qy {

// The text-box and free-text coordinate windows register here.
void RegisterTextWindows()
{
}

} // namespace qy
