#pragma once
// Passes of the text-box coordinate window's datum-pair conversions over its
// point list: projecting every point to grid coordinates or back to latitude
// and longitude, moving every point through the work area in force, and
// writing the result rows. A point that fails a check or its projection gets
// 0, 0 and an "Err…" or "公里网异常" remark, which is also its failure; later
// passes leave it as it is and its result row has no coordinates. Projections
// are without zone numbers (the easting plus 500000).
#include <QString>
#include <vector>

#include "textwin/textpoints.h"
#include "textwin/textrows.h"

namespace qy {

class WorkAreaTransform;

// Latitude and longitude (packed degree numbers) to grid coordinates on the
// meridian (decimal degrees) and the ellipsoid of the type code. When every Y
// exceeds 180 the points are taken as grid coordinates already: a message, and
// nothing changes. Returns the number of points converted.
int ProjectPointsToGrid(TextPoints& points, double meridian, const QString& typeCode);

// Grid coordinates to latitude and longitude as packed degree numbers. A point
// whose X lies within ±90 and Y within ±180 looks like degrees, not grid: it
// fails with "公里网异常". Returns the number of points converted.
int ProjectPointsToLatLong(TextPoints& points, double meridian, const QString& typeCode);

// Every point from system A of the work area to system B: its remark begins
// with its distance from the area's centre in system A ("R≈ 12.3 Km "), then
// X, Y (both from the point as it was) and H go through the area's model (a
// point whose line gave no height keeps none). A
// point that failed before keeps 0, 0 and its height and gets the note too,
// measured where it stands, in front of its remark. Returns the number of points.
int TransformPointsForward(TextPoints& points, const WorkAreaTransform& area);
// Every point from system B back to A, the distance note measured where it
// arrives. When the area's model has no inverse, no point is taken back: each
// fails with the note SingularInverseNote (coordwin/workareapasses.h) in front
// of its remark. Returns the number of points.
int TransformPointsInverse(TextPoints& points, const WorkAreaTransform& area);
// The distance note: "R≈ ", the kilometres to one decimal (trailing zero
// dropped: 12.3, 12, 0), " Km ".
QString DistanceRemark(double metres);

struct PointRowFormat {
    bool numbered = true;
    QString order = QStringLiteral("YXH"); // "XYH": X first
    QString xFormat = QStringLiteral("0000000.000");
    QString yFormat = QStringLiteral("00000000.000");
    QString hFormat = QStringLiteral("###0.000");
};

// The result rows of the points: grid coordinates by the patterns (" , "
// between the fields), or latitude and longitude as degree-minute-second texts
// (", " between the fields); the remark last. A failed point's row has no
// coordinates (PointResultRow), and the point is added to `failed` when that
// is given, for the window to name. "没发现有效数据！" and an empty line when
// there are no points.
QString FormatGridRows(const TextPoints& points, const PointRowFormat& format,
                       std::vector<FailedTextPoint>* failed = nullptr);
QString FormatLatLongRows(const TextPoints& points, const PointRowFormat& format,
                          std::vector<FailedTextPoint>* failed = nullptr);

} // namespace qy
