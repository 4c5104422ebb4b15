#pragma once
// The datum-pair conversions of the text-box coordinate window: on pages B, C
// and D between latitude/longitude or grid coordinates of the two systems of a
// pair, on page E between a regular and a local grid, forward (system A to B)
// or back, always through the work area in force and on its own meridian.
// Like the conversions within one system they rewrite the input box as the
// tidied listing under a header and put their block on top of the results.
#include <QString>

#include "textwin/textboxes.h"

namespace qy {

class WorkAreaTransform;

struct PairRun {
    int page = 0;             // 0..3: B, C, D, E
    bool forward = true;
    bool inputLatLong = false;  // the input kind box ticked (pages B..D)
    bool outputLatLong = false; // the output kind box ticked (pages B..D)
};

// Why the run cannot go: empty when a work area is in force and it was stored
// under the page's datum pair (`areaPair`, the 类型 of the area loaded).
QString PairConversionRefusal(const WorkAreaTransform& area, int areaPair, int page);

// One run on the boxes. `areaMeridianPacked` is the area's 子午线 (packed
// degrees), named in the result headers; every projection uses the area's own
// meridian. Returns why the run cannot go, with both boxes as they were: the
// refusal above, or grid input whose Y carries a zone number that names
// another meridian than the area's (the model holds only on the meridian it
// was fitted on; zones 1..23 six-degree, 24..46 three-degree, 47..92 1.5-degree).
// Empty after a run; a point the run could not convert is written without
// coordinates, its remark saying why, and a message names it
// (FailedTextPointsMessage).
QString ConvertPairText(const PairRun& run, const TextBoxOptions& options, const WorkAreaTransform& area,
                        int areaPair, double areaMeridianPacked, TextBoxes& boxes);

// A text read as grid rows and moved through the work area, forward or back:
// the rows without header or remark (a row the area cannot take back is
// written without coordinates and with the note "?反算参数无解"), or "左侧的文本框中没有坐标数据！无法转换！" and a line end when
// the text has no rows.
QString TransformTextForward(const QString& text, const TextBoxOptions& options, const WorkAreaTransform& area);
QString TransformTextInverse(const QString& text, const TextBoxOptions& options, const WorkAreaTransform& area);

} // namespace qy
