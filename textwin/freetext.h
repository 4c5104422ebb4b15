#pragma once
// The free-text conversion window's six conversions: every coordinate row of a
// free text converted between angle notations (degree-minute-second text, the
// packed degree number "角度60型" and decimal degrees "百分度型"), or between
// latitude/longitude and grid coordinates on a free central meridian with a
// free north offset and without zone numbers.
#include <QString>

#include "textwin/textboxes.h"

namespace qy {

enum class FreeTextConversion {
    DmsToPacked,    // °′″ ===> 角度60型: left text to the right, replacing it
    DmsToDecimal,   // °′″ ===> 百分度型
    DecimalToDms,   // °′″ <=== 百分度型: right text (decimal degrees) to the left, replacing it
    PackedToDms,    // °′″ <=== 角度60型: right text (packed degrees)
    GridToLatLong,  // 公里网 ===> 经纬度: left text, results on top of the right
    LatLongToGrid,  // 经纬度 ===> 公里网
};

// The north offset box (南北偏移量), in metres: any number (ReadNumber). Sets
// `metres` and returns empty, or returns the refusal ("南北偏移量“abc”不是一个数，
// 本次没有转换任何数据。"); an empty box is no number either.
QString ReadNorthOffset(const QString& typed, double& metres);
// The free central meridian as typed into its box, read as every meridian box
// reads it (ReadMeridianEntry: packed degrees, 117.3 is 117°30′, or an angle
// with its marks, held within -177..177). Sets `degrees` (decimal) and returns
// empty, or returns the refusal ("自由中央子午线“l17.05”不是一个数，本次没有转换任何
// 数据。").
QString ReadTypedFreeMeridian(const QString& typed, double& degrees);

// What the window hands a conversion besides the two boxes.
struct FreeTextInput {
    QString northOffset;   // the north offset box as it stands
    bool meridianTyped = false; // the meridian box holds a typed text, not an item of its list
    QString meridianText;  // that text
};

// Runs one conversion on the two boxes and returns whether it changed them.
// The free central meridian is the options' left meridian, or the typed one.
// The box read is replaced by its header line and the parser's listing (the
// reverse conversions list the angles as packed or decimal degrees at their own
// precision). A text without rows leaves the results as they were with
// "没发现有效数据！" and an empty line on top. The projections first set the
// ellipsoid of the type and then FalseNorthing from the north offset.
// Refusals, each a message with both boxes as they were: a data line of the box
// read that does not read (PointTextRefusal); for the projections a north
// offset or a typed meridian that does not read.
bool RunFreeTextConversion(FreeTextConversion conversion, const TextBoxOptions& options, TextBoxes& boxes,
                           const FreeTextInput& input);

} // namespace qy
