#pragma once
// The conversion of the free central meridian window: a point list between
// latitude/longitude and grid coordinates on one coordinate type and one
// meridian that the user chooses or types (decimal degrees here), always on
// that meridian (zone width 0: the computed grid Y carries no zone number),
// with a false northing that the user may edit in place of the type's own.
#include <QString>
#include <vector>

#include "grid/text/gridtext.h"

namespace qy {

class UnreadRows;
class FailedPoints;

enum class FreeDirection {
    ToGrid = 0,     // "经纬度 --> 公里网": the left grid holds latitude/longitude
    ToLatLong = 1,  // "公里网 --> 经纬度": the left grid holds grid coordinates
};

// The false northing box read for a conversion: a number with a minus if need
// be, at most eight integer digits, no exponent (coordwin/numberboxes.h),
// rounded to whole metres, halves away from zero (12.5 is 13, -12.5 is -13);
// `text` is what the box shows afterwards. A text that is no such number is
// refused: `words` says why ("不是一个数", "中间有逗号，不是一个数",
// "没有输入数值"), and the box keeps it as typed.
struct FalseNorthingEntry {
    double metres = 0;
    QString text;
    QString words; // empty when it reads
};
FalseNorthingEntry ReadFalseNorthing(const QString& boxText);

// The window's boxes read for a conversion, each once: the false northing
// (ReadFalseNorthing) and the meridian list's text (ReadMeridianEntry: a list
// entry, or a packed-degree meridian typed). `refusal`, when not empty, is the
// message naming each box that does not read ("南北偏移量(米）“1OOOOO”不是一个数",
// "自由中央子午线“l17.05”不是一个数"); nothing is then converted.
struct FreeMeridianBoxes {
    FalseNorthingEntry falseNorthing;
    double meridian = 0; // decimal degrees
    QString refusal;
};
FreeMeridianBoxes ReadFreeMeridianBoxes(const QString& falseNorthingText, const QString& meridianText);
inline const QString FalseNorthingBoxName = QStringLiteral("南北偏移量(米）");
inline const QString FreeMeridianBoxName = QStringLiteral("自由中央子午线");

// The computing steps of a conversion of the left grid's content `source`
// (its rows in its own type, tidied; at most GridMaxRows), giving the right
// grid's content in `targetForm`:
//   1. SetEllipsoid(typeCode), then FalseNorthing = `falseNorthing` (the box's
//      value), replacing the type's default for every point of this conversion
//   2. ResetCalcState
//   3. GridTableToNumbers(source, its type), with its `readings` and the
//      values `tidied` when given
//   4. every point on `meridian` with zone width 0, forward (ToGrid: X is the
//      northing plus FalseNorthing, Y the easting plus 500000) or inverse
//      (FalseNorthing taken off X; a Y with a zone number in its millions is
//      taken on that zone's meridian, noted "按带号转换"); the projection's
//      note, blanks trimmed, is the point's remark
//   5. NumbersToGridTable(targetForm) in the source's order and system name
// `unread`, when given, is located after step 3 and writes its notes after
// step 5; `failed`, when given, is located after step 4 and clears its
// coordinates in the result after step 5 (coordwin/listconversion.h).
GridTable ConvertFreeMeridianList(GridTable source, const QString& typeCode, double falseNorthing, double meridian,
                                  FreeDirection direction, short targetForm, UnreadRows* unread = nullptr,
                                  const std::vector<GridRowReading>* readings = nullptr,
                                  const std::vector<TidiedValues>* tidied = nullptr, FailedPoints* failed = nullptr);

} // namespace qy
