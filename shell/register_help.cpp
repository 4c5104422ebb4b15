#include "shell/windows.h"

namespace qy {

// The help readers and the developer test windows register here.
void RegisterHelpWindows() {}

} // namespace qy
