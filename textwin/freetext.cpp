#include "textwin/freetext.h"

#include "core/engine.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/doubles.h"
#include "platform/numbererror.h"
#include "textwin/textpoints.h"
#include "textwin/textrows.h"

namespace qy {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct Plan {
    bool readsRight;  // reads the right box and writes into the left
    bool latLong;     // the parser's latitude/longitude flag
    bool projection;  // results on top of the old ones, with notes
    QString readHeader;
    QString resultHeader;
};

Plan PlanOf(FreeTextConversion c, const TextBoxOptions& o)
{
    const QString& t = o.typeName;
    const QString dmsRead =
        QStringLiteral("┈┈ 经纬度 ") + t + QStringLiteral(" 坐标系 ┈┈") + o.leftOrder + QStringLiteral(" ┈┈");
    const QString dmsResult =
        QStringLiteral("┈┈ ") + t + QStringLiteral(" 经纬度 ┈┈ ") + o.rightOrder + QStringLiteral(" ┈┈");
    switch (c) {
    case FreeTextConversion::DmsToPacked:
        return {false, true, false, dmsRead,
                QStringLiteral("┈┈ ") + t + QStringLiteral(" 经纬度60型  ┈┈ （") + o.rightOrder + QStringLiteral("）")};
    case FreeTextConversion::DmsToDecimal:
        return {false, true, false, dmsRead,
                QStringLiteral("┈┈ ") + t + QStringLiteral(" 百分度型  ┈┈ （") + o.rightOrder + QStringLiteral("）")};
    case FreeTextConversion::DecimalToDms:
        return {true, false, false,
                QStringLiteral("┈┈ 经纬度 ") + t + QStringLiteral(" 百分度型 ┈┈ ") + o.leftOrder + QStringLiteral(" ┈┈"),
                dmsResult};
    case FreeTextConversion::PackedToDms:
        return {true, false, false,
                QStringLiteral("┈┈ 经纬度 ") + t + QStringLiteral(" 角度60型 ┈┈ ") + o.leftOrder + QStringLiteral(" ┈┈"),
                dmsResult};
    case FreeTextConversion::GridToLatLong:
        return {false, false, true,
                QStringLiteral("┈ 公里网 ") + t + QStringLiteral(" 坐标系 ┈") + o.leftOrder + QStringLiteral(" ┈"),
                QStringLiteral("*** ") + t + QStringLiteral(" 经纬度 ┈ ") + o.rightOrder + QStringLiteral(" ┈")};
    case FreeTextConversion::LatLongToGrid:
        break;
    }
    return {false, true, true, dmsRead,
            QStringLiteral("*** ") + t + QStringLiteral(" 公里网（") + o.rightOrder + QStringLiteral("）┈ ZWX = ")
                + DegreesDmsText(o.leftMeridian) + QStringLiteral(" ")};
}

// The two coordinate texts of one row and the projection's note.
struct Converted {
    QString x, y, note;
};

Converted ConvertRow(FreeTextConversion c, const TextBoxOptions& o, double x, double y)
{
    const QString packedPattern = QStringLiteral("00.00000000");
    switch (c) {
    case FreeTextConversion::DmsToPacked:
        return {PackedPatternText(x, packedPattern), PackedPatternText(y, packedPattern), {}};
    case FreeTextConversion::DmsToDecimal:
        return {PatternText(PackedToDegrees(x), packedPattern), PatternText(PackedToDegrees(y), packedPattern), {}};
    case FreeTextConversion::DecimalToDms:
        return {DegreesDmsText(x), DegreesDmsText(y), {}};
    case FreeTextConversion::PackedToDms:
        return {PackedDmsText(x), PackedDmsText(y), {}};
    case FreeTextConversion::GridToLatLong: {
        const QString note = GaussToGeodetic(x, y, o.leftMeridian, 0);
        return {DegreesDmsText(x), DegreesDmsText(y), note};
    }
    case FreeTextConversion::LatLongToGrid:
        break;
    }
    x = PackedToDegrees(x);
    y = PackedToDegrees(y);
    const QString note = GeodeticToGauss(x, y, o.leftMeridian, 0);
    return {PatternText(x, o.xFormat), PatternText(y, o.yFormat), note};
}

} // namespace

void RunFreeTextConversion(FreeTextConversion c, const TextBoxOptions& o, TextBoxes& boxes, QString& northOffset)
{
    const Plan plan = PlanOf(c, o);
    if (plan.projection) {
        SetEllipsoid(o.typeCode);
        try {
            FalseNorthing = LeadingNumber(northOffset);
        } catch (const NumberError&) {
            FalseNorthing = 0;
        }
        northOffset = DoubleToText(FalseNorthing);
    } else {
        ResetCalcState();
    }

    QString& read = plan.readsRight ? boxes.output : boxes.input;
    QString& result = plan.readsRight ? boxes.input : boxes.output;
    TextPoints p;
    const QString listing = ReadPointText(read, o.separator, plan.latLong, o.leftOrder, p);
    read = plan.readHeader + kCrLf + listing;
    if (p.count < 1) {
        result = NoDataBlock + result;
        return;
    }

    RowLayout layout;
    layout.numbered = o.numbered;
    layout.xFirst = o.rightOrder == QStringLiteral("XYH");
    layout.idWidth = IdColumnWidth(p.ids, p.count);
    layout.hFormat = o.hFormat;
    if (c == FreeTextConversion::GridToLatLong)
        layout.valueSeparator = QStringLiteral(", ");
    QString rows;
    for (int i = 1; i <= p.count; ++i) {
        try {
            const Converted row = ConvertRow(c, o, p.x[size_t(i)], p.y[size_t(i)]);
            rows += ResultRow(layout, p.ids[size_t(i)], row.x, row.y, p.h[size_t(i)], {row.note});
        } catch (const NumberError&) {
        }
    }
    result = plan.projection ? plan.resultHeader + kCrLf + rows + kCrLf + result : plan.resultHeader + kCrLf + rows;
}

} // namespace qy
