#include "textwin/freetext.h"

#include <cmath>

#include "coordwin/meridianentry.h"
#include "core/engine.h"
#include "core/typedreading.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/numbererror.h"
#include "textwin/textpoints.h"
#include "textwin/textrows.h"

namespace qy {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString NothingConverted = QStringLiteral("，本次没有转换任何数据。");

struct Plan {
    bool readsRight;  // reads the right box and writes into the left
    CoordTextValues values; // how the box read is read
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
        return {false, CoordTextValues::LatLong, false, dmsRead,
                QStringLiteral("┈┈ ") + t + QStringLiteral(" 经纬度60型  ┈┈ （") + o.rightOrder + QStringLiteral("）")};
    case FreeTextConversion::DmsToDecimal:
        return {false, CoordTextValues::LatLong, false, dmsRead,
                QStringLiteral("┈┈ ") + t + QStringLiteral(" 百分度型  ┈┈ （") + o.rightOrder + QStringLiteral("）")};
    case FreeTextConversion::DecimalToDms:
        return {true, CoordTextValues::DecimalAngles, false,
                QStringLiteral("┈┈ 经纬度 ") + t + QStringLiteral(" 百分度型 ┈┈ ") + o.leftOrder + QStringLiteral(" ┈┈"),
                dmsResult};
    case FreeTextConversion::PackedToDms:
        return {true, CoordTextValues::PackedAngles, false,
                QStringLiteral("┈┈ 经纬度 ") + t + QStringLiteral(" 角度60型 ┈┈ ") + o.leftOrder + QStringLiteral(" ┈┈"),
                dmsResult};
    case FreeTextConversion::GridToLatLong:
        return {false, CoordTextValues::Grid, true,
                QStringLiteral("┈ 公里网 ") + t + QStringLiteral(" 坐标系 ┈") + o.leftOrder + QStringLiteral(" ┈"),
                QStringLiteral("*** ") + t + QStringLiteral(" 经纬度 ┈ ") + o.rightOrder + QStringLiteral(" ┈")};
    case FreeTextConversion::LatLongToGrid:
        break;
    }
    return {false, CoordTextValues::LatLong, true, dmsRead,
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

QString ReadNorthOffset(const QString& typed, double& metres)
{
    const NumberReading r = ReadNumber(typed);
    if (r.reads()) {
        metres = r.value;
        return {};
    }
    const QString quoted = r.fault == TypedFault::Empty ? QString() : QStringLiteral("“") + TrimBlanks(typed) + QStringLiteral("”");
    return QStringLiteral("南北偏移量") + quoted + TypedFaultWords(r.fault) + NothingConverted;
}

QString ReadTypedFreeMeridian(const QString& typed, double& degrees)
{
    const MeridianEntryReading m = ReadMeridianEntry(typed);
    if (!m.reads())
        return BoxRefusal(QStringLiteral("自由中央子午线"), TrimBlanks(typed), m.words) + NothingConverted;
    degrees = m.meridian;
    return {};
}

bool RunFreeTextConversion(FreeTextConversion c, const TextBoxOptions& options, TextBoxes& boxes,
                           const FreeTextInput& input)
{
    TextBoxOptions o = options;
    double northOffset = 0;
    const bool projection = c == FreeTextConversion::GridToLatLong || c == FreeTextConversion::LatLongToGrid;
    if (projection) {
        // The boxes of the projection first: a value that does not read converts nothing.
        QString refusal = ReadNorthOffset(input.northOffset, northOffset);
        if (refusal.isEmpty() && input.meridianTyped)
            refusal = ReadTypedFreeMeridian(input.meridianText, o.leftMeridian);
        if (!refusal.isEmpty()) {
            ShowMessage(refusal);
            return false;
        }
    }

    const Plan plan = PlanOf(c, o); // the result header names the meridian in force, a typed one included
    QString& read = plan.readsRight ? boxes.output : boxes.input;
    TextPoints p;
    const QString listing = ReadPointText(read, o.separator, plan.values, o.leftOrder, p);
    if (const QString refusal =
            PointTextRefusal(p, plan.readsRight ? QStringLiteral("右侧栏") : QStringLiteral("左侧栏"));
        !refusal.isEmpty()) {
        ShowMessage(refusal);
        return false;
    }
    if (plan.projection) {
        SetEllipsoid(o.typeCode);
        FalseNorthing = northOffset;
    } else {
        ResetCalcState();
    }

    QString& result = plan.readsRight ? boxes.input : boxes.output;
    read = plan.readHeader + kCrLf + listing;
    if (p.count < 1) {
        result = NoDataBlock + result;
        return true;
    }

    RowLayout layout;
    layout.numbered = o.numbered;
    layout.xFirst = o.rightOrder == QStringLiteral("XYH");
    layout.idWidth = IdColumnWidth(p.ids, p.count);
    layout.hFormat = o.hFormat;
    if (c == FreeTextConversion::GridToLatLong)
        layout.valueSeparator = QStringLiteral(", ");
    QString rows;
    std::vector<FailedTextPoint> failed;
    for (int i = 1; i <= p.count; ++i) {
        try {
            const Converted row = ConvertRow(c, o, p.x[size_t(i)], p.y[size_t(i)]);
            rows += PointResultRow(layout, p.ids[size_t(i)], p.lines[size_t(i)], row.x, row.y, p.h[size_t(i)],
                                   {row.note}, FailureOfNotes({row.note}), failed);
        } catch (const NumberError&) {
        }
    }
    result = plan.projection ? plan.resultHeader + kCrLf + rows + kCrLf + result : plan.resultHeader + kCrLf + rows;
    // The points that could not be converted, and (grid to latitude and
    // longitude) those a zone number in Y put far from the meridian, said.
    QStringList said;
    const QString box = plan.readsRight ? QStringLiteral("右侧栏") : QStringLiteral("左侧栏");
    if (!failed.empty())
        said << FailedTextPointsMessage(failed, box);
    if (const QString far = c == FreeTextConversion::GridToLatLong ? FarZonedPointsMessage(p, o.leftMeridian, box)
                                                                    : QString();
        !far.isEmpty())
        said << far;
    if (!said.isEmpty())
        ShowMessage(said.join(kCrLf + kCrLf));
    return true;
}

} // namespace qy
