#include "coordwin/workareapairstep.h"

#include "coordwin/coordtables.h"
#include "coordwin/workareapasses.h"
#include "coordwin/workareastore.h"
#include "core/engine.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

const QString NoWorkAreaInForceMessage =
    QStringLiteral("当前没有可用的工作区转换参数，无法进行两套坐标系之间的转换！") + QStringLiteral("\r\n\r\n")
    + QStringLiteral("请在工作区列表中选择一个工作区，或点击[根据附近已知点，新建工作区转换参数]。");

const QString WorkAreaUnreadableMessage = QStringLiteral("你要读取的工作区转换参数不存在，数据库出错了！！！");

std::optional<QStringList> WorkAreaPairStep::LoadAreaList(int pair)
{
    std::optional<QStringList> names = ListWorkAreaNames(pair);
    if (!names || names->isEmpty())
        area_ = WorkAreaTransform(); // nothing of an earlier pair stays in force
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

    const auto& p = w.WorkAreaParameters;
    shown.id = TrimBlanks(w.WorkAreaId);
    shown.pointCount = QString::number(w.WorkAreaPointCount);
    shown.fixed = QString::number(w.WorkAreaFixed);
    shown.confidence = DoubleToText(p[WpPrecision]);
    shown.meridian = FormatNumber(p[WpMeridian], u"0.0000######");
    shown.zoneCaption = ZoneCaption(area_.meridian(), true);
    return loaded;
}

QString WorkAreaPairStep::Refusal(const ListConversion&) const
{
    return area_.inForce() ? QString() : NoWorkAreaInForceMessage;
}

void WorkAreaPairStep::RunPairPasses(const ListConversion& conversion)
{
    RunWorkAreaPasses(conversion, area_);
}

} // namespace qy
