#include "coordwin/freemeridian.h"

#include <QStringList>

#include "coordwin/listconversion.h"
#include "coordwin/listpasses.h"
#include "coordwin/meridianentry.h"
#include "coordwin/numberboxes.h"
#include "core/engine.h"
#include "geodesy/ellipsoid.h"
#include "grid/text/gridtext.h"
#include "platform/format.h"

namespace qy {

FalseNorthingEntry ReadFalseNorthing(const QString& boxText)
{
    FalseNorthingEntry e;
    const BoxNumber n = ReadNumberBox(boxText, NumberBox{true, false, 8, -1});
    e.words = n.words;
    if (!n.reads())
        return e;
    e.text = FormatNumber(n.value, u"0");
    e.metres = ReadNumber(e.text).value; // the whole metres as the box shows them
    return e;
}

FreeMeridianBoxes ReadFreeMeridianBoxes(const QString& falseNorthingText, const QString& meridianText)
{
    FreeMeridianBoxes b;
    b.falseNorthing = ReadFalseNorthing(falseNorthingText);
    const MeridianEntryReading meridian = ReadMeridianEntry(meridianText);
    b.meridian = meridian.meridian;
    QStringList refused;
    if (!b.falseNorthing.words.isEmpty())
        refused << BoxRefusal(FalseNorthingBoxName, falseNorthingText, b.falseNorthing.words);
    if (!meridian.reads())
        refused << BoxRefusal(FreeMeridianBoxName, meridianText, meridian.words);
    if (!refused.isEmpty())
        b.refusal = QStringLiteral("下列输入框中的数据有误，没有转换：\r\n") + refused.join(QStringLiteral("\r\n"))
            + QStringLiteral("\r\n\r\n请修改后再转换。");
    return b;
}

GridTable ConvertFreeMeridianList(GridTable source, const QString& typeCode, double falseNorthing, double meridian,
                                  FreeDirection direction, short targetForm, UnreadRows* unread,
                                  const std::vector<GridRowReading>* readings, const std::vector<TidiedValues>* tidied,
                                  FailedPoints* failed)
{
    SetEllipsoid(typeCode);
    FalseNorthing = falseNorthing;
    ResetCalcState();
    GridTableToNumbers(source, source.form, readings, tidied);
    if (unread)
        unread->Locate(source);
    // These passes leave the ellipsoid and the false northing as set above.
    if (direction == FreeDirection::ToGrid)
        ProjectListToGrid(meridian, 0);
    else
        ProjectListToLatLong(meridian, 0);
    if (failed)
        failed->Locate();
    GridTable result = NumbersToGridTable(targetForm, source.xFirst, source.systemName);
    if (unread)
        unread->WriteNotes(result);
    if (failed)
        failed->ClearCoordinates(result);
    return result;
}

} // namespace qy
