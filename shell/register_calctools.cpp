#include "shell/windows.h"

namespace qy {

// The calculator's variables, integral, cumulative-sum and permutation windows register here.
void RegisterCalculatorTools() {}

} // namespace qy
