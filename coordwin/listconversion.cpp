#include "coordwin/listconversion.h"

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "coordwin/pairstep.h"
#include "core/engine.h"
#include "grid/text/gridtext.h"

namespace qy {

QString ConversionRefusal(const ListConversion& conversion, const DatumPairStep& pairStep)
{
    return conversion.withinOneSystem() ? QString() : pairStep.Refusal(conversion);
}

bool RunConversionFrame(ConversionGrid& left, ConversionGrid& right, const ListConversion& conversion,
                        DatumPairStep& pairStep)
{
    if (!ConversionRefusal(conversion, pairStep).isEmpty())
        return false;
    const bool toRight = conversion.leftToRight();
    ConversionGrid& source = toRight ? left : right;
    ConversionGrid& target = toRight ? right : left;

    left.HideCellEditor();
    right.HideCellEditor();
    target.ClearCells();
    ResetCalcState();
    left.SetSystemName(CoordinateTypeName(conversion.leftType));
    right.SetSystemName(CoordinateTypeName(conversion.rightType));
    const short sourceForm = source.Form();
    const short targetForm = target.Form();
    source.TidyIntoArrays();
    GridTextToNumbers(sourceForm);

    if (conversion.withinOneSystem())
        RunPassesWithinOneSystem(conversion);
    else
        pairStep.RunPairPasses(conversion);

    GridDataSystemName = CoordinateTypeName(toRight ? conversion.rightType : conversion.leftType);
    GridDataForm[0] = targetForm;
    NumbersToGridText(targetForm);
    target.FillFromArrays();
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
