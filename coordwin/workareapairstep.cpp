#include "coordwin/workareapairstep.h"

#include <cmath>
#include <limits>

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "coordwin/gridrows.h"
#include "coordwin/workareapasses.h"
#include "coordwin/workareastore.h"
#include "core/engine.h"
#include "geodesy/gauss.h"
#include "platform/database.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

const QString NoWorkAreaInForceMessage =
    QStringLiteral("当前没有可用的工作区转换参数，无法进行两套坐标系之间的转换！") + QStringLiteral("\r\n\r\n")
    + QStringLiteral("请在工作区列表中选择一个工作区，或点击[根据附近已知点，新建工作区转换参数]。");

const QString WorkAreaUnreadableMessage = QStringLiteral("你要读取的工作区转换参数不存在，数据库出错了！！！");

const QString AreaListUnreadableMessage = QStringLiteral("无法读取工作区列表（数据库文件 %1），当前没有可用的工作区。")
    + QStringLiteral("\r\n\r\n") + QStringLiteral("数据库可能正被其他程序占用，请稍后重新选择坐标系。");

QString WorkAreaRefusal(const WorkAreaTransform& area, int areaPair, int chosenPair)
{
    if (!area.inForce() || areaPair != chosenPair)
        return NoWorkAreaInForceMessage;
    return {};
}

double ZoneModeMeridian(double meridian, short zoneWidth)
{
    return SnapMeridian(meridian, zoneWidth);
}

double ZoneNumberMeridian(double y, short zoneWidth)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (!(y >= 1000000) || !std::isfinite(y))
        return none;
    const double zone = std::trunc(y / 1000000);
    if (zoneWidth == 6 || zoneWidth == 3 || zoneWidth == 1) {
        const double highest = zoneWidth == 6 ? 60 : zoneWidth == 3 ? 120 : 239;
        return zone <= highest ? MeridianFromZone(short(zone), zoneWidth, true) : none;
    }
    if (zone <= 23)
        return MeridianFromZone(short(zone), 6, true);
    if (zone <= 46)
        return MeridianFromZone(short(zone), 3, true);
    if (zone <= 92)
        return MeridianFromZone(short(zone), 1, true);
    return none;
}

QString MeridianText(double degrees)
{
    const double minutes = std::round(std::abs(degrees) * 60);
    const QString sign = degrees < 0 && minutes > 0 ? QStringLiteral("-") : QString();
    const qint64 whole = qint64(minutes) / 60, rest = qint64(minutes) % 60;
    QString text = sign + QString::number(whole) + QStringLiteral("°");
    if (rest != 0)
        text += QString::number(rest) + QStringLiteral("′");
    return text;
}

QString MeridianMismatchMessage(double areaMeridian, double otherMeridian, const QString& what)
{
    return QStringLiteral("工作区的转换参数是在中央子午线 %1 上求得的，%2对应的中央子午线是 %3，两者不同。")
               .arg(MeridianText(areaMeridian), what, MeridianText(otherMeridian))
        + QStringLiteral("\r\n\r\n") + QStringLiteral("在别的子午线上套用这套参数会得出错误的坐标，本次没有转换任何数据！");
}

namespace {

// A Y of seven whole digits (a northing's size; a Y with a two-digit zone
// number has eight) beside an X of at most six (an easting's size, without
// zone number): the row's X and Y typed in each other's place.
bool LooksSwapped(const ZonedPoint& p)
{
    return p.y >= 1000000 && p.y < 10000000 && p.x >= 0 && p.x < 1000000;
}

} // namespace

QString SwappedRowMessage(const QString& row, const ZonedPoint& p)
{
    return QStringLiteral("%1的 X、Y 可能填反了：Y 值 %2 有 7 位整数，像北向的 X；X 值 %3 像不带带号的东向 Y。")
               .arg(row, DoubleToText(p.y), DoubleToText(p.x))
        + QStringLiteral("\r\n\r\n") + QStringLiteral("请把这一行的 X、Y 交换过来后再转换，本次没有转换任何数据！");
}

QString ZoneNumberRefusal(const std::vector<ZonedPoint>& points, double areaMeridian, short zoneWidth)
{
    for (const ZonedPoint& p : points) {
        double named = ZoneNumberMeridian(p.y, zoneWidth);
        if (named > 180) // six-degree zone 40 is 237°, said as -123°
            named -= 360;
        // 180° and -180° are one meridian: meridians are compared round the globe.
        if (std::isfinite(named) && std::abs(std::remainder(named - areaMeridian, 360.0)) > MeridianTolerance) {
            if (LooksSwapped(p))
                return SwappedRowMessage(RowName(p.row, p.id), p);
            return MeridianMismatchMessage(areaMeridian, named,
                                           RowName(p.row, p.id) + QStringLiteral("Y值中的带号 %1 ")
                                                     .arg(std::trunc(p.y / 1000000), 0, 'f', 0));
        }
    }
    return {};
}

std::optional<QStringList> WorkAreaPairStep::LoadAreaList(int pair)
{
    std::optional<QStringList> names = ListWorkAreaNames(pair);
    if (!names || names->isEmpty()) {
        area_ = WorkAreaTransform(); // nothing of an earlier pair stays in force
        areaPair_ = -1;
    }
    if (!names)
        ShowMessage(AreaListUnreadableMessage.arg(DbFileFromConnection(CoordDbConnection)));
    return names;
}

bool WorkAreaPairStep::LoadAreaParameters(const QString& name, short systemAType, WorkAreaShown& shown)
{
    const bool loaded = LoadWorkArea(name); // a failed load leaves the record reset, its name empty
    if (!loaded)
        ShowMessage(WorkAreaUnreadableMessage);
    ResetCalcState();
    const WorkAreaRecord& w = CurrentWorkArea;
    area_ = WorkAreaTransform::FromRecord(w, CoordinateTypeCode(systemAType));
    areaPair_ = area_.inForce() ? w.DatumPairIndex : -1;

    const auto& p = w.WorkAreaParameters;
    shown.id = TrimBlanks(w.WorkAreaId);
    shown.pointCount = QString::number(w.WorkAreaPointCount);
    shown.fixed = QString::number(w.WorkAreaFixed);
    shown.confidence = DoubleToText(p[WpPrecision]);
    shown.meridian = FormatNumber(p[WpMeridian], u"0.0000######");
    shown.zoneCaption = ZoneCaption(area_.meridian(), true);
    return loaded;
}

QString WorkAreaPairStep::Refusal(const ListConversion& conversion) const
{
    if (QString why = WorkAreaRefusal(area_, areaPair_, conversion.datumPair); !why.isEmpty())
        return why;
    if (conversion.option != GridToGrid) {
        const short w = conversion.zoneWidth;
        const double projected = ZoneModeMeridian(area_.meridian(), w);
        if (std::abs(projected - area_.meridian()) > MeridianTolerance) {
            const int item = w == 6 ? SixDegreeZoneItem : w == 3 ? ThreeDegreeZoneItem : HalfZoneItem;
            return MeridianMismatchMessage(area_.meridian(), projected,
                                           QStringLiteral("所选分带方式“") + ZoneWidthItems().at(item)
                                               + QStringLiteral("”"));
        }
    }
    return {};
}

QString WorkAreaPairStep::PointRefusal(const ListConversion& conversion, const std::vector<ZonedPoint>& sourcePoints) const
{
    // A conversion that projects reads the zone number under the chosen zone
    // mode; grid to grid projects nothing, and a number names its meridian as
    // 智能分带号 reads it.
    const short w = conversion.option == GridToGrid ? 0 : conversion.zoneWidth;
    return ZoneNumberRefusal(sourcePoints, area_.meridian(), w);
}

void WorkAreaPairStep::RunPairPasses(const ListConversion& conversion)
{
    RunWorkAreaPasses(conversion, area_);
}

} // namespace qy
