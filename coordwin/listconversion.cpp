#include "coordwin/listconversion.h"

#include <algorithm>
#include <vector>

#include "coordwin/conversionoptions.h"
#include "coordwin/gridrows.h"
#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "coordwin/pairstep.h"
#include "core/engine.h"
#include "grid/text/gridtext.h"
#include "platform/doubles.h"

namespace qy {

std::vector<ZonedPoint> GridCoordinatePoints(const ConversionGrid& grid)
{
    std::vector<ZonedPoint> points;
    const short form = grid.Form();
    if (form >= 1 && form <= 4)
        return points;
    const int yCol = grid.XFirst() ? 2 : 1;
    const int last = std::min(grid.PointRows(), GridMaxRows);
    for (int r = 1; r <= last; ++r) {
        GridRowTexts cells;
        for (int c = 0; c < 5; ++c)
            cells[size_t(c)] = grid.Cell(r, c);
        const QString y = NormaliseGridChars(cells[size_t(yCol)]);
        if (y.isEmpty() || ReadGridRow(cells, form) != RowReading::Reads)
            continue;
        points.push_back({r, TrimBlanks(cells[0]), StrictTextToDouble(y)});
    }
    return points;
}

QString ConversionRefusal(const ListConversion& conversion, const DatumPairStep& pairStep,
                          const ConversionGrid& source)
{
    if (conversion.withinOneSystem())
        return {};
    if (QString why = pairStep.Refusal(conversion); !why.isEmpty())
        return why;
    return pairStep.PointRefusal(conversion, GridCoordinatePoints(source));
}

namespace {

QString Marker(size_t k)
{
    return QChar(0xE000) + QString::number(k);
}

} // namespace

UnreadRows::UnreadRows(ConversionGrid& source, short form) : form_(form)
{
    const int last = std::min(source.PointRows(), GridMaxRows);
    for (int r = 1; r <= last; ++r) {
        GridRowTexts cells;
        for (int c = 0; c < 5; ++c)
            cells[size_t(c)] = source.Cell(r, c);
        const RowReading reading = ReadGridRow(cells, form);
        if (reading == RowReading::Reads)
            continue;
        const QString marker = Marker(held_.size());
        held_.push_back({r, cells, reading, 0});
        source.SetCell(r, 1, QStringLiteral("0"));
        source.SetCell(r, 2, QStringLiteral("0"));
        source.SetCell(r, 3, QString());
        source.SetCell(r, 4, marker);
    }
}

void UnreadRows::Restore(ConversionGrid& source) const
{
    for (const Held& h : held_)
        for (int c = 0; c < 5; ++c)
            source.SetCell(h.row, c, h.cells[size_t(c)]);
}

void UnreadRows::Locate()
{
    for (int i = 1; i <= GridRowCount && size_t(i) < GridNumRemarks.size(); ++i) {
        const QString& r = GridNumRemarks[size_t(i)];
        if (!r.startsWith(QChar(0xE000)))
            continue;
        const size_t k = size_t(r.mid(1).toInt());
        if (k < held_.size() && r == Marker(k))
            held_[k].index = i;
    }
}

void UnreadRows::WriteNotes() const
{
    for (const Held& h : held_) {
        const size_t i = size_t(h.index);
        if (i < 1 || i >= GridNumRemarks.size() || i >= GridRemarks.size())
            continue;
        const QString note = UnreadRowNote(h.reading, form_);
        GridNumX[i] = GridNumY[i] = GridNumH[i] = 0;
        GridNumRemarks[i] = note;
        GridXTexts[i].clear();
        GridYTexts[i].clear();
        GridHTexts[i].clear();
        GridRemarks[i] = note;
    }
}

bool RunConversionFrame(ConversionGrid& left, ConversionGrid& right, const ListConversion& conversion,
                        DatumPairStep& pairStep, int* rowsNotRead)
{
    const bool toRight = conversion.leftToRight();
    ConversionGrid& source = toRight ? left : right;
    if (!ConversionRefusal(conversion, pairStep, source).isEmpty())
        return false;
    ConversionGrid& target = toRight ? right : left;

    left.HideCellEditor();
    right.HideCellEditor();
    target.ClearCells();
    ResetCalcState();
    left.SetSystemName(CoordinateTypeName(conversion.leftType));
    right.SetSystemName(CoordinateTypeName(conversion.rightType));
    source.TakeTextView(); // the form noted is that of the cells converted
    const short sourceForm = source.Form();
    const short targetForm = target.Form();
    UnreadRows unread(source, sourceForm);
    source.TidyIntoArrays();
    unread.Restore(source);
    GridTextToNumbers(sourceForm);
    unread.Locate();

    if (conversion.withinOneSystem())
        RunPassesWithinOneSystem(conversion);
    else
        pairStep.RunPairPasses(conversion);

    GridDataSystemName = CoordinateTypeName(toRight ? conversion.rightType : conversion.leftType);
    GridDataForm[0] = targetForm;
    NumbersToGridText(targetForm);
    unread.WriteNotes();
    target.FillFromArrays();
    if (rowsNotRead)
        *rowsNotRead = unread.count();
    return true;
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
