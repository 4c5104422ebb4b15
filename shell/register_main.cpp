#include "shell/windows.h"

namespace qy {

// The main menu and the calculator register here.
void RegisterMainWindows() {}

} // namespace qy
