#include "tools/columnarrays.h"

#include <algorithm>

namespace qy {

std::array<CalcArray, ColumnArrayCount> ColumnValues;
std::array<int, ColumnArrayCount> ColumnCounts{};

void ResetColumnArrays(int lastIndex)
{
    const std::size_t size = static_cast<std::size_t>(std::max(lastIndex, 0)) + 1;
    for (CalcArray& column : ColumnValues) {
        // Emptied and grown: every entry starts empty, built in place.
        column.clear();
        column.resize(size);
        GiveBackSpareRoom(column);
    }
    ColumnCounts.fill(0);
}

} // namespace qy
