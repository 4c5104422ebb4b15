#include "atlas/ui/formgs.h"
#include "atlas/ui/formsr.h"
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
    RegisterWindow(
        WindowId::AtlasEditor,
        [](QWidget* parent) {
            FormSR window(parent);
            window.exec();
        },
        [] { return FormSR::current() != nullptr && FormSR::current()->isVisible(); });
}

} // namespace qy
