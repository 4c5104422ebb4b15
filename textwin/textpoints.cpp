#include "textwin/textpoints.h"

#include <algorithm>
#include <cmath>

#include "coordwin/listconversion.h"
#include "core/typedreading.h"
#include "platform/text.h"

namespace qy {

QString ReadPointText(const QString& text, const QString& separator, CoordTextValues values,
                      const QString& order, TextPoints& points)
{
    DataSeparator = TrimBlanks(separator);
    int rows = TextRowLimit;
    QString readOrder = order, zone;
    CoordTextReport report;
    // How the text is read is decided once; its open question is the
    // window's to ask.
    PointListDecision decision = DecideCoordinateText(text, order);
    AskThreeNumbers(decision);
    const QString listing = ParseCoordinateText(std::move(decision), rows, points.ids, points.x, points.y, points.h,
                                                values, readOrder, zone, &report);
    points.count = rows;
    points.remarks.assign(points.ids.size(), QString());
    points.failures.assign(points.ids.size(), QString());
    points.lines = std::move(report.lines);
    points.heights = std::move(report.heights);
    points.faults = std::move(report.faults);
    points.map = std::move(report.map);
    return listing;
}

QString PointTextRefusal(const TextPoints& points, const QString& box)
{
    const std::vector<CoordTextFault>& faults = points.faults;
    if (faults.empty())
        return {};
    constexpr size_t shown = 5;
    QString text = box + QStringLiteral("中有 %1 处数据不能读取，本次没有转换任何数据：\r\n").arg(faults.size());
    for (size_t i = 0; i < faults.size() && i < shown; ++i)
        text += QStringLiteral("\r\n") + faults[i].sentence();
    if (faults.size() > shown)
        text += QStringLiteral("\r\n……（其余 %1 处从略）").arg(faults.size() - shown);
    // A line of more or fewer fields than the columns: what the columns are.
    if (std::any_of(faults.cbegin(), faults.cend(), [](const CoordTextFault& f) { return f.columns; }))
        text += QStringLiteral("\r\n\r\n") + points.map + QStringLiteral("。");
    return text + QStringLiteral("\r\n\r\n请改正后再转换。");
}

bool DetectLatLongInput(const QString& text, const QString& order, const QString& separator)
{
    Q_UNUSED(order); // which coordinate comes first does not change whether one is written as an angle
    DataSeparator = TrimBlanks(separator);
    int rows = 0, angles = 0;
    for (const PointLine& line : SplitCoordinateText(text).lines) {
        if (line.first.isEmpty() || line.second.isEmpty())
            continue;
        ++rows;
        if (HoldsAngleMarks(line.first) || HoldsAngleMarks(line.second))
            ++angles;
        if (rows == TextRowLimit)
            break;
    }
    return rows >= 1 && angles * 2 > rows;
}

void TakeOffZoneNumbers(TextPoints& points, bool latitudeLongitude)
{
    for (int i = 1; i <= points.count; ++i) {
        const size_t k = size_t(i);
        double& y = points.y[k];
        if (y < 1000000)
            continue;
        if (y < MaxZonedY) {
            // The zone number is not kept. Exact in doubles: Y and the whole
            // millions are both far below 2^53.
            y -= std::trunc(y / 1000000) * 1000000;
            points.remarks[k] = QStringLiteral("忽略带号");
            continue;
        }
        // A Y whose zone number no zone has: what is left of it after the zone
        // would be digits that a double never held. The row fails like any
        // other coordinate out of range.
        points.x[k] = 0;
        points.y[k] = 0;
        points.remarks[k] = latitudeLongitude ? QStringLiteral("Err经纬度异常") : QStringLiteral("公里网异常");
        points.failures[k] = points.remarks[k];
    }
}

QString FarZonedPointsMessage(const TextPoints& p, double meridian, const QString& box)
{
    std::vector<ZonedPoint> points;
    for (int i = 1; i <= p.count; ++i)
        points.push_back({p.lines[size_t(i)], TrimBlanks(p.ids[size_t(i)]), p.y[size_t(i)]});
    const std::vector<ZonedPoint> far = FarZonedPoints(points, meridian, 0);
    return far.empty() ? QString() : FarZonesMessage(far, meridian, 0, box);
}

QString ParseInputPoints(const QString& text, bool latitudeLongitude, const QString& order,
                         const QString& separator, TextPoints& points)
{
    const QString listing = ReadPointText(text, separator,
                                          latitudeLongitude ? CoordTextValues::LatLong : CoordTextValues::Grid,
                                          order, points);
    TakeOffZoneNumbers(points, latitudeLongitude);
    return listing;
}

} // namespace qy
