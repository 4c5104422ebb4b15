#include "fieldtools/columnarrays.h"

namespace qy {

std::array<std::vector<CalcValue>, 5> ColumnValues;
std::array<int, 5> ColumnCounts{};

} // namespace qy
