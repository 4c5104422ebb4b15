#include "coordwin/listconversion.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "coordwin/conversionoptions.h"
#include "coordwin/gridrows.h"
#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "coordwin/pairstep.h"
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
    outcome.refusal = ConversionRefusal(conversion, pairStep, GridCoordinatePoints(source.Rows(), readings, sourceForm));
    if (!outcome.refusal.isEmpty())
        return outcome;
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
