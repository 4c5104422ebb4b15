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
    DecimalToDms,   // °′″ <=== 百分度型: right text to the left, replacing it
    PackedToDms,    // °′″ <=== 角度60型
    GridToLatLong,  // 公里网 ===> 经纬度: left text, results on top of the right
    LatLongToGrid,  // 经纬度 ===> 公里网
};


// Runs one conversion on the two boxes; the free central meridian is the
// options' left meridian (the right one is not used). The box read is replaced by its header
// line and the parser's listing. A text without rows leaves the results as they
// were with "没发现有效数据！" and an empty line on top. The projections first set
// the ellipsoid of the type and then FalseNorthing from the leading number of
// `northOffset` (0 when there is none), which is written back as its plain
// number text.
void RunFreeTextConversion(FreeTextConversion conversion, const TextBoxOptions& options, TextBoxes& boxes,
                           QString& northOffset);

} // namespace qy
