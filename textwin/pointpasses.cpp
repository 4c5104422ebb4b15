#include "textwin/pointpasses.h"

#include <algorithm>
#include <utility>

#include "coordwin/workareamodel.h"
#include "coordwin/workareapasses.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/numbererror.h"
#include "platform/text.h"
#include "textwin/textboxes.h"
#include "textwin/textrows.h"

namespace qy {
namespace {

// A height shift applies to a height that was typed: a point without one keeps none.
bool HasHeight(const TextPoints& p, size_t k)
{
    return k >= p.heights.size() || p.heights[k];
}

// The point fails: 0, 0, `why` appended to its remark and kept as its failure.
void Fail(TextPoints& p, int i, const QString& why)
{
    p.x[size_t(i)] = 0;
    p.y[size_t(i)] = 0;
    p.remarks[size_t(i)] += why;
    p.failures[size_t(i)] = why;
}

// The rows of the points with their remarks, the coordinate texts of each made
// by `texts`; a failed point's row without coordinates, the point added to
// `failed` when it is given. The no-data block when there are no points.
template <class Texts>
QString Rows(const TextPoints& p, const PointRowFormat& f, const QString& separator,
             std::vector<FailedTextPoint>* failed, Texts texts)
{
    if (p.count <= 0)
        return NoDataBlock;
    RowLayout layout;
    layout.numbered = f.numbered;
    layout.xFirst = f.order == QStringLiteral("XYH");
    layout.idWidth = IdColumnWidth(p.ids, p.count);
    layout.idSeparator = separator;
    layout.valueSeparator = separator;
    layout.hFormat = f.hFormat;
    std::vector<FailedTextPoint> unsaid;
    QString rows;
    for (int i = 1; i <= p.count; ++i) {
        const size_t k = size_t(i);
        const auto [x, y] = p.failed(k) ? std::pair<QString, QString>() : texts(p.x[k], p.y[k]);
        const int line = k < p.lines.size() ? p.lines[k] : i;
        rows += PointResultRow(layout, p.ids[k], line, x, y, p.h[k], {p.remarks[k]},
                               p.failed(k) ? p.failures[k] : QString(), failed ? *failed : unsaid);
    }
    return rows;
}

} // namespace

int ProjectPointsToGrid(TextPoints& p, double meridian, const QString& typeCode)
{
    if (p.count >= 1 && *std::min_element(p.y.begin() + 1, p.y.begin() + p.count + 1) > 180) {
        ShowMessage(QStringLiteral("当前所有数据的Y值都大于180，判定都是公里网数据，跳过[度分秒到公里网]转换步骤！"));
        return 0;
    }
    SetEllipsoid(typeCode);
    int converted = 0;
    for (int i = 1; i <= p.count; ++i) {
        if (p.failed(size_t(i)))
            continue;
        // Latitude and longitude in, grid X and Y out.
        double x = PackedToDegrees(p.x[size_t(i)]), y = PackedToDegrees(p.y[size_t(i)]);
        if (x < -90 || x > 90 || y < -180 || y > 180) {
            Fail(p, i, QStringLiteral("Err经纬度异常"));
            continue;
        }
        const QString note = GeodeticToGauss(x, y, meridian, 0);
        if (x == 0 && y <= 0) {
            Fail(p, i, QStringLiteral("Err") + TrimBlanks(note));
            continue;
        }
        p.x[size_t(i)] = x;
        p.y[size_t(i)] = y;
        ++converted;
    }
    return converted;
}

int ProjectPointsToLatLong(TextPoints& p, double meridian, const QString& typeCode)
{
    SetEllipsoid(typeCode);
    int converted = 0;
    for (int i = 1; i <= p.count; ++i) {
        if (p.failed(size_t(i)))
            continue;
        double x = p.x[size_t(i)], y = p.y[size_t(i)];
        if (x >= -90 && x <= 90 && y >= -180 && y <= 180) {
            Fail(p, i, QStringLiteral("公里网异常"));
            continue;
        }
        const QString note = TrimBlanks(GaussToGeodetic(x, y, meridian, 0));
        if (x == 0 && y == 0 && !note.isEmpty()) {
            Fail(p, i, QStringLiteral("Err") + note);
            continue;
        }
        p.x[size_t(i)] = DegreesToPacked(x);
        p.y[size_t(i)] = DegreesToPacked(y);
        ++converted;
    }
    return converted;
}

QString DistanceRemark(double metres)
{
    double km = 0;
    try {
        km = FormattedNumberValue(metres / 1000, u"0.0");
    } catch (const NumberError&) {
        km = 0;
    }
    return QStringLiteral("R≈ ") + DoubleToText(km) + QStringLiteral(" Km ");
}

int TransformPointsForward(TextPoints& p, const WorkAreaTransform& area)
{
    for (int i = 1; i <= p.count; ++i) {
        const size_t k = size_t(i);
        if (p.failed(k))
            continue; // no place to measure from, and none to move
        const double x = p.x[k], y = p.y[k];
        p.remarks[k] = DistanceRemark(area.Distance(x, y)) + p.remarks[k];
        p.x[k] = area.ForwardX(x, y);
        p.y[k] = area.ForwardY(x, y);
        if (HasHeight(p, k))
            p.h[k] = area.ForwardH(p.h[k]);
    }
    return p.count;
}

int TransformPointsInverse(TextPoints& p, const WorkAreaTransform& area)
{
    for (int i = 1; i <= p.count; ++i) {
        const size_t k = size_t(i);
        if (p.failed(k))
            continue; // no place to measure from, and none to move
        if (!area.inverseExists()) {
            const QString remark = p.remarks[k];
            Fail(p, i, SingularInverseNote);
            p.remarks[k] = remark.isEmpty() ? SingularInverseNote : SingularInverseNote + u' ' + remark;
            continue;
        }
        const double x = p.x[k], y = p.y[k];
        p.x[k] = area.InverseX(x, y);
        p.y[k] = area.InverseY(x, y);
        p.remarks[k] = DistanceRemark(area.Distance(p.x[k], p.y[k])) + p.remarks[k];
        if (HasHeight(p, k))
            p.h[k] = area.InverseH(p.h[k]);
    }
    return p.count;
}

QString FormatGridRows(const TextPoints& p, const PointRowFormat& f, std::vector<FailedTextPoint>* failed)
{
    return Rows(p, f, QStringLiteral(" , "), failed, [&f](double x, double y) {
        return std::pair{PatternText(x, f.xFormat), PatternText(y, f.yFormat)};
    });
}

QString FormatLatLongRows(const TextPoints& p, const PointRowFormat& f, std::vector<FailedTextPoint>* failed)
{
    return Rows(p, f, QStringLiteral(", "), failed,
                [](double x, double y) { return std::pair{PackedDmsText(x), PackedDmsText(y)}; });
}

} // namespace qy
