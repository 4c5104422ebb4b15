#include "shell/integralwin.h"
#include "shell/permwin.h"
#include "shell/sumwin.h"
#include "shell/variableswin.h"
#include "shell/windows.h"

namespace qy {

namespace {

// A tool window that opens only when it is not already shown: the registry asks
// `shown` before it opens the window again.
template <class Window>
void RegisterToolWindow(WindowId id)
{
    static Window* current = nullptr;
    RegisterWindow(
        id,
        [](QWidget* parent) {
            Window w(parent);
            current = &w;
            w.exec();
            current = nullptr;
        },
        [] { return current != nullptr && current->isVisible(); });
}

} // namespace

void RegisterCalculatorTools()
{
    // The variables window opens whenever the calculator asks.
    RegisterWindow(WindowId::Variables, [](QWidget* parent) {
        VariablesWindow w(parent);
        w.exec();
    });
    RegisterToolWindow<IntegralWindow>(WindowId::Integral);
    RegisterToolWindow<SumWindow>(WindowId::CumulativeSum);
    RegisterToolWindow<PermutationWindow>(WindowId::Permutations);
}

} // namespace qy
