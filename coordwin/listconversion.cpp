#include "coordwin/listconversion.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "coordwin/conversionoptions.h"
#include "coordwin/gridrows.h"
#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "coordwin/pairstep.h"
#include "coordwin/workareapairstep.h"
#include "core/engine.h"
#include "grid/text/gridtext.h"

namespace qy {

std::vector<ZonedPoint> GridCoordinatePoints(const std::vector<GridRow>& rows,
                                             const std::vector<GridRowReading>& readings, short form)
{
    std::vector<ZonedPoint> points;
    if (form >= 1 && form <= 4)
        return points;
    const size_t last = std::min(rows.size(), readings.size());
    for (size_t r = 0; r < last; ++r) {
        const GridRowReading& g = readings[r];
        if (!g.reads() || !g.x.reads() || !g.y.reads())
            continue; // a row without both coordinates is not converted
        points.push_back({int(r) + 1, TrimBlanks(rows[r][0]), g.y.value, g.x.value});
    }
    return points;
}

QString ConversionRefusal(const ListConversion& conversion, const DatumPairStep& pairStep,
                          const std::vector<ZonedPoint>& sourcePoints)
{
    if (conversion.withinOneSystem())
        return {};
    if (QString why = pairStep.Refusal(conversion); !why.isEmpty())
        return why;
    return pairStep.PointRefusal(conversion, sourcePoints);
}

void UnreadRows::Locate(const GridTable& source)
{
    rows_.clear();
    index_.clear();
    const size_t last = std::min({size_t(std::max(GridRowCount, 0)) + 1, GridNumReadings.size(),
                                  source.rows.size() + 1, GridNumIds.size()});
    for (size_t i = 1; i < last; ++i) {
        const GridPointReading& p = GridNumReadings[i];
        if (p.cells.reads())
            continue;
        const GridRow& row = source.rows[i - 1];
        UnreadRow u;
        u.row = p.gridRow > 0 ? p.gridRow : int(i);
        u.id = GridNumIds[i];
        u.cell = FirstFaultyCell(p.cells, source.xFirst);
        u.reading = CellOf(p.cells, u.cell);
        u.text = u.cell == GridCell::X || u.cell == GridCell::XY ? row[size_t(source.xColumn())]
            : u.cell == GridCell::Y                           ? row[size_t(source.yColumn())]
                                                              : row[3];
        rows_.push_back(std::move(u));
        index_.push_back(int(i));
    }
}

void UnreadRows::WriteNotes(GridTable& result) const
{
    for (size_t k = 0; k < rows_.size(); ++k) {
        const size_t i = size_t(index_[k]);
        if (i < 1 || i > result.rows.size() || i >= GridNumRemarks.size())
            continue;
        const QString note = CellFaultNote(rows_[k].cell, rows_[k].reading, form_);
        if (i < GridNumX.size())
            GridNumX[i] = GridNumY[i] = GridNumH[i] = 0;
        GridNumRemarks[i] = note;
        GridRow& row = result.rows[i - 1];
        row[1].clear();
        row[2].clear();
        row[3].clear();
        row[4] = note;
    }
}

QString FailureOfNote(const QString& note)
{
    for (qsizetype i = 0; i < note.size(); ++i) {
        if (note.at(i) == u'?' && (i == 0 || note.at(i - 1) == u' '))
            return note.mid(i).trimmed();
    }
    return {};
}

void FailedPoints::Locate()
{
    rows_.clear();
    index_.clear();
    const size_t last = std::min({size_t(std::max(GridRowCount, 0)) + 1, GridNumReadings.size(),
                                  GridNumRemarks.size(), GridNumIds.size()});
    for (size_t i = 1; i < last; ++i) {
        const GridPointReading& p = GridNumReadings[i];
        if (!p.cells.reads())
            continue; // a row that does not read is named as such
        QString failure = FailureOfNote(GridNumRemarks[i]);
        if (failure.isEmpty())
            continue;
        rows_.push_back({p.gridRow > 0 ? p.gridRow : int(i), GridNumIds[i], std::move(failure)});
        index_.push_back(int(i));
    }
}

void FailedPoints::ClearCoordinates(GridTable& result) const
{
    for (const int k : index_) {
        const size_t i = size_t(k);
        if (i < 1 || i > result.rows.size())
            continue;
        GridRow& row = result.rows[i - 1];
        row[1].clear();
        row[2].clear();
    }
}

ConversionOutcome RunConversionFrame(ConversionGrid& left, ConversionGrid& right, const ListConversion& conversion,
                                     DatumPairStep& pairStep)
{
    ConversionOutcome outcome;
    const bool toRight = conversion.leftToRight();
    ConversionGrid& source = toRight ? left : right;
    ConversionGrid& target = toRight ? right : left;

    // A click's storage is kept for the next click: the reading of 999 rows,
    // the source's table and the target's take some 300 KB, which fresh from
    // the system every click cost more than the click's reading and writing.
    // The target's table also keeps the strings of the last result until new
    // ones take their places, so that emptying the target frees no block of
    // them at once.
    static struct {
        std::vector<GridRowReading> readings;
        std::vector<TidiedValues> written;
        GridTable table, result;
    } kept;
    std::vector<GridRowReading>& readings = kept.readings;

    // The one reading of the source's rows, of the cells the user sees. It
    // goes with the source's table into the numbers.
    source.TakeTextView();
    const short sourceForm = source.Form();
    ReadGridRows(source.Rows(), sourceForm, source.XFirst(), readings);
    const std::vector<ZonedPoint> sourcePoints = GridCoordinatePoints(source.Rows(), readings, sourceForm);
    outcome.refusal = ConversionRefusal(conversion, pairStep, sourcePoints);
    if (!outcome.refusal.isEmpty())
        return outcome;
    // Within one system, a zone number in a grid Y chooses its own meridian:
    // one far from the pass's is said.
    if (conversion.withinOneSystem() && !sourcePoints.empty()) {
        const bool toRight = conversion.leftToRight();
        const bool readsGrid = conversion.option == GridToGrid
            || ((conversion.option == GridToLatLong || conversion.option == LatLongToGrid)
                && (conversion.option == GridToLatLong) == toRight);
        outcome.passMeridian = toRight || conversion.option != GridToGrid ? conversion.leftMeridian : conversion.rightMeridian;
        if (readsGrid)
            outcome.farZones = FarZonedPoints(sourcePoints, outcome.passMeridian, conversion.zoneWidth);
    }
    for (size_t r = GridMaxRows; r < source.Rows().size(); ++r) {
        const GridRow& row = source.Rows()[r];
        if (std::any_of(row.begin(), row.end(), [](const QString& t) { return !TrimBlanks(t).isEmpty(); }))
            ++outcome.rowsBeyond;
    }

    left.HideCellEditor();
    right.HideCellEditor();
    target.ClearCells();
    ResetCalcState();
    left.SetSystemName(CoordinateTypeName(conversion.leftType));
    right.SetSystemName(CoordinateTypeName(conversion.rightType));
    const short targetForm = target.Form();
    source.Tidy(readings, kept.written);
    GridTable& table = kept.table;
    source.Table(table);
    GridTableToNumbers(table, sourceForm, &readings, &kept.written);
    UnreadRows unread(sourceForm);
    unread.Locate(table);

    if (conversion.withinOneSystem())
        RunPassesWithinOneSystem(conversion);
    else
        pairStep.RunPairPasses(conversion);
    FailedPoints failed;
    failed.Locate();

    GridTable& result = kept.result;
    NumbersToGridTable(targetForm, table.xFirst, CoordinateTypeName(toRight ? conversion.rightType : conversion.leftType),
                       result);
    unread.WriteNotes(result);
    failed.ClearCoordinates(result);
    target.ShowTable(result);
    outcome.unread = unread.rows();
    outcome.failed = failed.rows();
    return outcome;
}

std::vector<ZonedPoint> FarZonedPoints(const std::vector<ZonedPoint>& points, double meridian, short zoneWidth)
{
    std::vector<ZonedPoint> far;
    const double own = ZoneModeMeridian(meridian, zoneWidth);
    for (const ZonedPoint& p : points) {
        const double named = ZoneNumberMeridian(p.y, zoneWidth);
        // Meridians compared round the globe: 180° and -180° are one.
        if (std::isfinite(named) && std::abs(std::remainder(named - own, 360.0)) > 6 + MeridianTolerance)
            far.push_back(p);
    }
    return far;
}

QString FarZonesMessage(const std::vector<ZonedPoint>& points, double meridian, short zoneWidth, const QString& where)
{
    const QString lines = FirstLines(
        points,
        [zoneWidth](const ZonedPoint& p) {
            double named = ZoneNumberMeridian(p.y, zoneWidth);
            if (named > 180)
                named -= 360;
            return RowName(p.row, p.id)
                   + QStringLiteral("：Y 值 %1 中的带号 %2，中央子午线 %3")
                         .arg(QString::number(p.y, 'f', 3))
                         .arg(std::trunc(p.y / 1000000), 0, 'f', 0)
                         .arg(MeridianText(named));
        },
        QStringLiteral("个点"));
    return where
        + QStringLiteral("中有 %1 个点的 Y 值带有带号，按带号转换到了离中央子午线 %2 很远的地方（备注栏注明了“按带号转换”）：")
              .arg(points.size())
              .arg(MeridianText(ZoneModeMeridian(meridian, zoneWidth)))
        + QStringLiteral("\r\n\r\n") + lines + QStringLiteral("\r\n\r\n")
        + QStringLiteral("请检查这些点的 X、Y 是否写反了，或 Y 值中的带号是否有误。");
}

void RunPassesWithinOneSystem(const ListConversion& c)
{
    const QString code = CoordinateTypeCode(c.leftType);
    const bool toRight = c.leftToRight();
    switch (c.option) {
    case LatLongToGrid:
        if (toRight)
            ListToGridPass(code, c.leftMeridian, c.zoneWidth);
        else
            ListToLatLongPass(code, c.leftMeridian, c.zoneWidth);
        break;
    case GridToLatLong:
        if (toRight)
            ListToLatLongPass(code, c.leftMeridian, c.zoneWidth);
        else
            ListToGridPass(code, c.leftMeridian, c.zoneWidth);
        break;
    case GridToGrid: {
        const double from = toRight ? c.leftMeridian : c.rightMeridian;
        const double to = toRight ? c.rightMeridian : c.leftMeridian;
        ListToLatLongPass(code, from, c.zoneWidth);
        ListToGridPass(code, to, c.zoneWidth);
        break;
    }
    default:
        break;
    }
}

} // namespace qy
