#include "textwin/textpoints.h"

#include <cmath>

#include "geodesy/coordtext.h"
#include "platform/text.h"

namespace qy {

QString ReadPointText(const QString& text, const QString& separator, bool latitudeLongitude,
                      const QString& order, TextPoints& points)
{
    DataSeparator = TrimBlanks(separator);
    int rows = TextRowLimit;
    QString readOrder = order, zone;
    const QString listing = ParseCoordinateText(text, rows, points.ids, points.x, points.y, points.h,
                                                latitudeLongitude, readOrder, zone);
    points.count = rows;
    points.remarks.assign(points.ids.size(), QString());
    points.failed.assign(points.ids.size(), false);
    return listing;
}

bool DetectLatLongInput(const QString& text, const QString& order, const QString& separator)
{
    TextPoints points;
    ReadPointText(text, separator, false, order, points);
    return points.count >= 1 && DmsLineCount * 2 > points.count;
}

QString ParseInputPoints(const QString& text, bool latitudeLongitude, const QString& order,
                         const QString& separator, TextPoints& points)
{
    const QString listing = ReadPointText(text, separator, latitudeLongitude, order, points);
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
        points.failed[k] = true;
    }
    return listing;
}

} // namespace qy
