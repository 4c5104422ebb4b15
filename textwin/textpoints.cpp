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
        double& y = points.y[size_t(i)];
        if (y >= 1000000) {
            // The zone number is not kept. Computed in doubles, so that a Y far
            // beyond any zone still comes down to its last six integer digits.
            y -= std::trunc(y / 1000000) * 1000000;
            points.remarks[size_t(i)] = QStringLiteral("忽略带号");
        }
    }
    return listing;
}

} // namespace qy
