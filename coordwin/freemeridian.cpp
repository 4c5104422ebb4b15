#include "coordwin/freemeridian.h"

#include "core/engine.h"
#include "coordwin/listconversion.h"
#include "coordwin/listpasses.h"
#include "geodesy/ellipsoid.h"
#include "grid/text/gridtext.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {
namespace {

double LeadingNumberOrZero(const QString& text)
{
    try {
        return LeadingNumber(text);
    } catch (const NumberError&) {
        return 0;
    }
}

} // namespace

FalseNorthingEntry ReadFalseNorthing(const QString& boxText)
{
    const QString text = FormatNumber(LeadingNumberOrZero(boxText), u"0");
    return {LeadingNumberOrZero(text), text};
}

QString ConvertFreeMeridianList(const QString& typeCode, const QString& falseNorthingText, double meridian,
                                FreeDirection direction, short sourceForm, short targetForm, UnreadRows* unread)
{
    SetEllipsoid(typeCode);
    const FalseNorthingEntry offset = ReadFalseNorthing(falseNorthingText);
    FalseNorthing = offset.metres;
    ResetCalcState();
    GridTextToNumbers(sourceForm);
    if (unread)
        unread->Locate();
    // These passes leave the ellipsoid and the false northing as set above.
    if (direction == FreeDirection::ToGrid)
        ProjectListToGrid(meridian, 0);
    else
        ProjectListToLatLong(meridian, 0);
    NumbersToGridText(targetForm);
    if (unread)
        unread->WriteNotes();
    return offset.text;
}

} // namespace qy
