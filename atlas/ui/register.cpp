#include "shell/windows.h"

namespace qy {

// The formula book and its editor register here.
void RegisterAtlasWindows()
{
}

} // namespace qy
