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
// 0..lastIndex, every entry empty, and sets all five counts to 0. Storage kept
// from a far longer table is given back (GiveBackSpareRoom).
void ResetColumnArrays(int lastIndex);

// The arrays that the table and the statistics keep from run to run, so that
// runs of one long table do not allocate afresh, give back their storage when
// it is far larger than what the run in hand uses: a long table's rows are not
// held for the rest of the session after a short one.
template <typename Vector>
void GiveBackSpareRoom(Vector& v)
{
    if (v.capacity() > 4 * v.size() + 1024)
        v.shrink_to_fit();
}

} // namespace qy
