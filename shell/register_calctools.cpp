/*
 * Registers openers for four calculator tools; the variables window gets a hand-written opener,
 * and the other three are registered through RegisterToolWindow.
 */
#include "shell/integralwin.h"
#include "shell/permwin.h"
#include "shell/sumwin.h"
#include "shell/variableswin.h"
#include "shell/windows.h"

namespace qy {

void RegisterCalculatorTools()
{
    // The variables window opens whenever the calculator asks.
    RegisterWindow(WindowId::Variables, [](QWidget* parent) {
        // Lives only while exec runs it modally.
        VariablesWindow w(parent);
        w.exec();
    });
    RegisterToolWindow<IntegralWindow>(WindowId::Integral);
    RegisterToolWindow<SumWindow>(WindowId::CumulativeSum);
    RegisterToolWindow<PermutationWindow>(WindowId::Permutations);
}

} // namespace qy
