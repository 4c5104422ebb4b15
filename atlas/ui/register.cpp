#include "atlas/ui/formgs.h"
#include "shell/windows.h"

namespace qy {

// The formula book and its editor register here.
void RegisterAtlasWindows()
{
    RegisterWindow(
        WindowId::Atlas,
        [](QWidget* parent) {
            FormGS window(parent);
            window.exec();
        },
        [] { return FormGS::current() != nullptr && FormGS::current()->isVisible(); });
}

} // namespace qy
