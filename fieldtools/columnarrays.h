#pragma once
// The five column arrays that the text-table split of the statistics window
// and the point-list tidy of the distance and bearing window both fill:
// ColumnValues[c] is column c + 1, indices 0..R with entries from 1 on (0
// stays empty); ColumnCounts[c] is the number of values its last writer stored
// there. Each writer re-creates all five arrays and sets the counts to 0
// before it fills them, so they always describe the last writer's data.
#include <array>
#include <vector>

#include "platform/calcvalue.h"

namespace qy {

extern std::array<std::vector<CalcValue>, 5> ColumnValues;
extern std::array<int, 5> ColumnCounts;

} // namespace qy
