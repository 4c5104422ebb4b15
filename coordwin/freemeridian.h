#pragma once
// The conversion of the free central meridian window: a point list between
// latitude/longitude and grid coordinates on one coordinate type and one
// meridian that the user chooses or types (decimal degrees here), always on
// that meridian (zone width 0: the computed grid Y carries no zone number),
// with a false northing that the user may edit in place of the type's own.
#include <QString>

namespace qy {

class UnreadRows;

enum class FreeDirection {
    ToGrid = 0,     // "经纬度 --> 公里网": the left grid holds latitude/longitude
    ToLatLong = 1,  // "公里网 --> 经纬度": the left grid holds grid coordinates
};

// The false northing box read for a conversion: its leading number rounded to
// whole metres, halves away from zero (12.5 is 13, -12.5 is -13); a text
// without a number counts as 0. `text` is what the box shows afterwards.
struct FalseNorthingEntry {
    double metres;
    QString text;
};
FalseNorthingEntry ReadFalseNorthing(const QString& boxText);

// The computing steps of a conversion, on the shared point arrays, whose texts
// the left grid has just filled (rows in `sourceForm`):
//   1. SetEllipsoid(typeCode), then FalseNorthing = the box's value, replacing
//      the type's default for every point of this conversion
//   2. ResetCalcState
//   3. GridTextToNumbers(sourceForm)
//   4. every point on `meridian` with zone width 0, forward (ToGrid: X is the
//      northing plus FalseNorthing, Y the easting plus 500000) or inverse
//      (FalseNorthing taken off X; a Y with a zone number in its millions is
//      taken on that zone's meridian, noted "按带号转换"); the projection's
//      note, blanks trimmed, is the point's remark
//   5. NumbersToGridText(targetForm)
// Returns the box's text after step 1. `unread`, when given, is located after
// step 3 and writes its notes after step 5 (coordwin/listconversion.h).
QString ConvertFreeMeridianList(const QString& typeCode, const QString& falseNorthingText, double meridian,
                                FreeDirection direction, short sourceForm, short targetForm,
                                UnreadRows* unread = nullptr);

} // namespace qy
