#pragma once
// The five column arrays that a table split leaves behind: the statistics
// window's text table writes them, and so does the distance and bearing
// window's point-list tidy; each writer replaces all five as a whole.
//
// Column k (1..5) is ColumnValues[k - 1]: entries 0..R, R being the number of
// rows the writer processed, every entry empty until the writer stores a value
// from index 1 on (index 0 stays empty). ColumnCounts[k - 1] is the number of
// values the writer stored in that column; 0 means the column holds none.
#include <array>

#include "core/statistics.h" // CalcArray

namespace qy {

constexpr int ColumnArrayCount = 5;

extern std::array<CalcArray, ColumnArrayCount> ColumnValues;
extern std::array<int, ColumnArrayCount> ColumnCounts;

// What each writer does first: re-creates all five arrays with indices
// 0..lastIndex, every entry empty, and sets all five counts to 0.
void ResetColumnArrays(int lastIndex);

} // namespace qy
