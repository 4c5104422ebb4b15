#include "shell/windows.h"
#include "textwin/ui/formzb.h"
#include "textwin/ui/formzwx.h"

namespace qy {

// The text-box and free-text coordinate windows register here.
void RegisterTextWindows()
{
    RegisterWindow(
        WindowId::TextCoordinates,
        [](QWidget* parent) {
            FormZB window(parent);
            window.exec();
        },
        [] { return FormZB::current() != nullptr && FormZB::current()->isVisible(); });
    RegisterWindow(
        WindowId::FreeText,
        [](QWidget* parent) {
            FormZWX window(parent);
            window.exec();
        },
        [] { return FormZWX::current() != nullptr && FormZWX::current()->isVisible(); });
}

} // namespace qy
