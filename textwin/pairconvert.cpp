#include "textwin/pairconvert.h"

#include <algorithm>

#include "coordwin/workareamodel.h"
#include "coordwin/workareapairstep.h"
#include "textwin/pairpages.h"
#include "textwin/pointpasses.h"
#include "textwin/textpoints.h"
#include "textwin/textrows.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

PointRowFormat RowFormatOf(const TextBoxOptions& o)
{
    PointRowFormat f;
    f.numbered = o.numbered;
    f.order = o.rightOrder;
    f.xFormat = o.xFormat;
    f.yFormat = o.yFormat;
    f.hFormat = o.hFormat;
    return f;
}

QString TransformText(const QString& text, const TextBoxOptions& o, const WorkAreaTransform& area, bool forward)
{
    TextPoints p;
    ReadPointText(text, o.separator, CoordTextValues::Grid, o.leftOrder, p);
    if (const QString refusal = PointTextRefusal(p, QStringLiteral("左侧栏")); !refusal.isEmpty())
        return refusal + kCrLf;
    if (p.count < 1)
        return QStringLiteral("左侧的文本框中没有坐标数据！无法转换！") + kCrLf;
    if (forward)
        TransformPointsForward(p, area);
    else
        TransformPointsInverse(p, area);
    for (int i = 1; i <= p.count; ++i) {
        // Only the rows the area cannot take back keep their note.
        if (!p.failed(size_t(i)))
            p.remarks[size_t(i)].clear();
    }
    return FormatGridRows(p, RowFormatOf(o));
}

// The refusal when a grid row's Y carries a zone number whose meridian is not
// the area's (ZoneNumberRefusal, as the grid window refuses), from the Y
// values as read, each row named by its line and ID.
QString ZoneNumberRefusal(const TextPoints& p, double areaMeridian)
{
    std::vector<ZonedPoint> points;
    points.reserve(size_t(std::max(p.count, 0)));
    for (int i = 1; i <= p.count; ++i)
        points.push_back({p.lines[size_t(i)], TrimBlanks(p.ids[size_t(i)]), p.y[size_t(i)], p.x[size_t(i)]});
    return qy::ZoneNumberRefusal(points, areaMeridian, 0);
}

} // namespace

QString PairConversionRefusal(const WorkAreaTransform& area, int areaPair, int page)
{
    return WorkAreaRefusal(area, areaPair, PairPageOf(page).datumPair);
}

QString ConvertPairText(const PairRun& run, const TextBoxOptions& o, const WorkAreaTransform& area, int areaPair,
                        double areaMeridianPacked, TextBoxes& boxes)
{
    if (QString why = PairConversionRefusal(area, areaPair, run.page); !why.isEmpty())
        return why;
    const PairConversion& c = PairConversionOf(run.page, run.forward);
    const bool gridOnly = PairPageOf(run.page).gridOnly;
    const bool inputLatLong = !gridOnly && run.inputLatLong;
    const bool outputLatLong = !gridOnly && run.outputLatLong;
    const QString meridianText = PackedDmsText(areaMeridianPacked);

    // The input read once: every field through the core's reader, the zone
    // numbers checked on the values as read, then taken off.
    TextPoints p;
    const QString listing = ReadPointText(boxes.input, o.separator,
                                          inputLatLong ? CoordTextValues::LatLong : CoordTextValues::Grid,
                                          o.leftOrder, p);
    if (QString why = PointTextRefusal(p, QStringLiteral("左侧栏")); !why.isEmpty())
        return why;
    if (!inputLatLong) {
        if (QString why = ZoneNumberRefusal(p, area.meridian()); !why.isEmpty())
            return why;
    }
    TakeOffZoneNumbers(p, inputLatLong);
    // The local-grid page's header ends in "（" already; the others name the input kind.
    const QString kind = gridOnly ? QString()
                                  : (inputLatLong ? QStringLiteral("经纬度") : QStringLiteral("公里网")) + QStringLiteral("（");
    boxes.input = c.inputHeader + kind + o.leftOrder + QStringLiteral("） ----") + kCrLf + listing;

    QString header;
    if (gridOnly)
        header = c.gridOutputHeader + o.rightOrder
            + (run.forward ? QStringLiteral("）----") : QStringLiteral("）- Zwx=") + meridianText);
    else if (outputLatLong)
        header = c.latLongOutputHeader + o.rightOrder + QStringLiteral("）--- ");
    else
        header = c.gridOutputHeader + o.rightOrder + QStringLiteral("）- Zwx=") + meridianText;

    if (inputLatLong)
        ProjectPointsToGrid(p, area.meridian(), c.inputCode);
    if (run.forward)
        TransformPointsForward(p, area);
    else
        TransformPointsInverse(p, area);
    QString rows;
    std::vector<FailedTextPoint> failed;
    if (outputLatLong) {
        ProjectPointsToLatLong(p, area.meridian(), c.outputCode);
        rows = FormatLatLongRows(p, RowFormatOf(o), &failed);
    } else {
        rows = FormatGridRows(p, RowFormatOf(o), &failed);
    }
    boxes.output = header + kCrLf + rows + kCrLf + boxes.output;
    if (!failed.empty())
        ShowMessage(FailedTextPointsMessage(failed, QStringLiteral("左侧栏"), FailedTextScope::WorkArea));
    return {};
}

QString TransformTextForward(const QString& text, const TextBoxOptions& o, const WorkAreaTransform& area)
{
    return TransformText(text, o, area, true);
}

QString TransformTextInverse(const QString& text, const TextBoxOptions& o, const WorkAreaTransform& area)
{
    return TransformText(text, o, area, false);
}

} // namespace qy
