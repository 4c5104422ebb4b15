#include "textwin/samesystem.h"

#include <cmath>

#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/host.h"
#include "platform/numbererror.h"
#include "platform/text.h"
#include "textwin/textpoints.h"
#include "textwin/textrows.h"

namespace qy {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct RowTexts {
    QString x, y;
    QStringList notes;
};

// The result rows of the points, each point's texts made by `convert` from its
// X and Y; a point whose arithmetic fails is left out, one that its pass could
// not convert is written without coordinates and named in `failed`.
template <class Convert>
QString ConvertRows(const TextBoxOptions& o, const TextPoints& p, std::vector<FailedTextPoint>& failed, Convert convert)
{
    RowLayout layout;
    layout.numbered = o.numbered;
    layout.xFirst = o.rightOrder == QStringLiteral("XYH");
    layout.idWidth = IdColumnWidth(p.ids, p.count);
    layout.hFormat = o.hFormat;
    QString rows;
    for (int i = 1; i <= p.count; ++i) {
        try {
            const RowTexts t = convert(p.x[size_t(i)], p.y[size_t(i)]);
            rows += PointResultRow(layout, p.ids[size_t(i)], p.lines[size_t(i)], t.x, t.y, p.h[size_t(i)], t.notes,
                                   FailureOfNotes(t.notes), failed);
        } catch (const NumberError&) {
        }
    }
    return rows;
}

// After a conversion of the left box: its points that could not be converted,
// and those a zone number in Y put far from the left meridian, said.
void SayWhatWasNotConverted(const std::vector<FailedTextPoint>& failed, const TextPoints& p, const TextBoxOptions& o,
                            bool zoned)
{
    QStringList said;
    if (!failed.empty())
        said << FailedTextPointsMessage(failed, QStringLiteral("左侧栏"));
    if (const QString far = zoned ? FarZonedPointsMessage(p, o.leftMeridian, QStringLiteral("左侧栏")) : QString();
        !far.isEmpty())
        said << far;
    if (!said.isEmpty())
        ShowMessage(said.join(QStringLiteral("\r\n\r\n")));
}

// The header of the grid results: the type and the meridian of the rows.
QString GridHeader(const TextBoxOptions& o)
{
    return QStringLiteral("*** ") + o.typeName + QStringLiteral(" 公里网（") + o.rightOrder + QStringLiteral("）┈ ZWX = ")
        + DegreesDmsText(o.rightMeridian) + QStringLiteral(" ") + kCrLf;
}

// How reading the input box went.
enum class InputRead { Refused, NoRows, Points };

// Reads the input box. When a data line does not read: the refusal's message,
// both boxes as they were. Otherwise the listing under its header replaces the
// input; when there were no rows the results box gets the no-data block on top.
InputRead ReadInput(const TextBoxOptions& o, bool latitudeLongitude, const QString& header, TextBoxes& boxes,
                    TextPoints& points)
{
    const QString listing =
        ReadPointText(boxes.input, o.separator, latitudeLongitude ? CoordTextValues::LatLong : CoordTextValues::Grid,
                      o.leftOrder, points);
    if (const QString refusal = PointTextRefusal(points, QStringLiteral("左侧栏")); !refusal.isEmpty()) {
        ShowMessage(refusal);
        return InputRead::Refused;
    }
    boxes.input = header + kCrLf + listing;
    if (points.count >= 1)
        return InputRead::Points;
    boxes.output = NoDataBlock + boxes.output;
    return InputRead::NoRows;
}

QString GridInputHeader(const TextBoxOptions& o)
{
    return QStringLiteral("┈ 公里网 ") + o.typeName + QStringLiteral(" 坐标系 ┈") + o.leftOrder + QStringLiteral(" ┈");
}

} // namespace

bool LatLongToGridText(const TextBoxOptions& o, TextBoxes& boxes)
{
    SetEllipsoid(o.typeCode);
    TextPoints p;
    const QString header = QStringLiteral("┈┈ 经纬度 ") + o.typeName + QStringLiteral(" 坐标系 ┈┈") + o.leftOrder
        + QStringLiteral(" ┈┈");
    if (const InputRead read = ReadInput(o, true, header, boxes, p); read != InputRead::Points)
        return read == InputRead::NoRows;
    std::vector<FailedTextPoint> failed;
    const QString rows = ConvertRows(o, p, failed, [&o](double x, double y) {
        x = PackedToDegrees(x);
        y = PackedToDegrees(y);
        const QString note = GeodeticToGauss(x, y, o.rightMeridian, 0);
        return RowTexts{PatternText(x, o.xFormat), PatternText(y, o.yFormat), {note}};
    });
    boxes.output = GridHeader(o) + rows + kCrLf + boxes.output;
    SayWhatWasNotConverted(failed, p, o, false);
    return true;
}

bool GridToLatLongText(const TextBoxOptions& o, TextBoxes& boxes)
{
    SetEllipsoid(o.typeCode);
    TextPoints p;
    if (const InputRead read = ReadInput(o, false, GridInputHeader(o), boxes, p); read != InputRead::Points)
        return read == InputRead::NoRows;
    std::vector<FailedTextPoint> failed;
    const QString rows = ConvertRows(o, p, failed, [&o](double x, double y) {
        const QString note = GaussToGeodetic(x, y, o.leftMeridian, 0);
        return RowTexts{DegreesDmsText(x), DegreesDmsText(y), {note}};
    });
    boxes.output = QStringLiteral("*** ") + o.typeName + QStringLiteral(" 经纬度 ┈ ") + o.rightOrder
        + QStringLiteral(" ┈") + kCrLf + rows + kCrLf + boxes.output;
    SayWhatWasNotConverted(failed, p, o, true);
    return true;
}

bool ChangeZoneText(const TextBoxOptions& o, TextBoxes& boxes)
{
    if (std::abs(o.leftMeridian - o.rightMeridian) > 12) {
        ShowMessage(QStringLiteral("两侧的中央子午线的差值太大了，请修改中央子午线的值！"),
                    QStringLiteral("请修改子午线："));
        return false;
    }
    SetEllipsoid(o.typeCode);
    TextPoints p;
    if (const InputRead read = ReadInput(o, false, GridInputHeader(o), boxes, p); read != InputRead::Points)
        return read == InputRead::NoRows;
    std::vector<FailedTextPoint> failed;
    const QString rows = ConvertRows(o, p, failed, [&o](double x, double y) {
        const QString first = GaussToGeodetic(x, y, o.leftMeridian, 0);
        const QString second = GeodeticToGauss(x, y, o.rightMeridian, 0);
        return RowTexts{PatternText(x, o.xFormat), PatternText(y, o.yFormat), {first, second}};
    });
    boxes.output = GridHeader(o) + rows + kCrLf + boxes.output;
    SayWhatWasNotConverted(failed, p, o, true);
    return true;
}

} // namespace qy
