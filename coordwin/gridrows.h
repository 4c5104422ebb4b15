#pragma once
// Whether the rows of a coordinate data grid read as the grid's data type, so
// that a conversion may tidy and convert them.
//
// A grid changes its data type without touching its texts when the change is
// between plane coordinates (form 0) and latitude/longitude (forms 1..4), so
// it can hold texts of the other kind: 117°45′14.1234″ under 平面公里网 would be
// tidied to 00000117.000, and 4391819.316 under 经纬度 to an angle of four
// million degrees. A conversion leaves such rows as they are (every cell kept
// exactly), writes a note on their row of the result instead of coordinates,
// and says how many there were.
//
// How a coordinate and a height read is CoordinateReadsAs and HeightReads
// (grid/text/gridrows.h), which the grid's cell editor follows as well.
#include <QString>
#include <array>

#include "grid/text/gridrows.h"

namespace qy {

enum class RowReading {
    Reads,
    CoordinateOfOtherKind, // X or Y does not read as the grid's form
    HeightNotNumber,       // the height is no number
};

// One grid row as shown: ID, the two coordinates, H, the fifth column.
using GridRowTexts = std::array<QString, 5>;

RowReading ReadGridRow(const GridRowTexts& row, short form);

// The note a result row carries instead of coordinates.
QString UnreadRowNote(RowReading reading, short form);
// The name of a form's kind: "平面公里网" or "经纬度".
QString FormKindName(short form);
// After a conversion: `count` rows of the left (or right) grid were left as
// they are.
QString UnreadRowsMessage(int count, bool leftGrid, short form);
// At a change of data type: `count` rows of the grid hold coordinates of the
// other kind.
QString OtherKindRowsMessage(int count, bool leftGrid, short form);

} // namespace qy
