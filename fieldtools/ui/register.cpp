#include "fieldtools/ui/sheetnumberswindow.h"
#include "shell/windows.h"

namespace qy {

// The sheet numbering, bearing and area, attitude and distance windows register here.
void RegisterFieldToolWindows()
{
    RegisterSheetNumbersWindow();
}

} // namespace qy
