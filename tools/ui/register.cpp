#include "shell/windows.h"
#include "tools/ui/angleconverterwin.h"
#include "tools/ui/basecalcwin.h"
#include "tools/ui/oldangleconverterwin.h"
#include "tools/ui/statisticswin.h"

namespace qy {

// The statistics, angle converter and base calculator windows register here;
// each opens only when it is not already shown.
void RegisterToolWindows()
{
    RegisterToolWindow<StatisticsWindow>(WindowId::Statistics);
    RegisterToolWindow<AngleConverterWindow>(WindowId::AngleConverter);
    RegisterToolWindow<OldAngleConverterWindow>(WindowId::OldAngleConverter);
    RegisterToolWindow<BaseCalculatorWindow>(WindowId::BaseCalculator);
}

} // namespace qy
