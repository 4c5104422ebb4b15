#pragma once
// The datum-pair step of the grid coordinate window: what the window and its
// convert frame ask of the work areas when the mode list stands on a datum pair
// (items 1..10). Between system A (left grid) and system B (right grid) of a pair
// the lists are converted through a stored work area (a row of 区域表) held by
// the step as "the area in force".
//
// Each grid window makes its own step when it is created (MakeDatumPairStep), so
// the area in force lives as long as the window. Until work areas are built into
// the program the default step lists no areas and refuses pair conversions with
// PairConversionUnavailableMessage. The work areas plug in by registering a maker
// once at start-up (RegisterCoordWindows is the place):
//
//   SetDatumPairStepMaker([] { return std::make_unique<WorkAreaPairStep>(); });
//
// where the window calls the step:
//   a pair is chosen        CurrentWorkArea.DatumPairIndex = pair, then
//                           LoadAreaList(pair); a list replaces the work-area
//                           list's items, and when it holds any the window
//                           selects item 0, whose click calls LoadAreaParameters
//   a work area is chosen   LoadAreaParameters(its text, system A's type, shown);
//                           the window then shows `shown` in its area boxes
//   a convert button        ConversionRefusal (Refusal, then PointRefusal on a
//                           source of grid coordinates) before anything is
//                           touched, then, inside the frame at step 9,
//                           RunPairPasses over the shared numeric arrays
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "coordwin/listconversion.h"

namespace qy {

// The texts the window shows of the area in force: 区域表's ID (the save date),
// 点数, 固化, 精度 (its general number text), 子午线 (pattern "0.0000######") and
// the zone-number caption of the area's meridian (coordwin/coordtables.h).
struct WorkAreaShown {
    QString id;
    QString pointCount;
    QString fixed;
    QString confidence;
    QString meridian;
    QString zoneCaption;
};

class DatumPairStep {
public:
    virtual ~DatumPairStep() = default;

    // The names (区域) of the pair's stored work areas, most recent first; an
    // empty list when it has none; no value when the table could not be read
    // (the window's list then keeps what it showed).
    virtual std::optional<QStringList> LoadAreaList(int pair) = 0;

    // Makes the named area the area in force (no area when it fails, after the
    // step's own message) and fills `shown` with what the window shows of the
    // record. `systemAType` is the left grid's type, on which the area's centre
    // is projected.
    virtual bool LoadAreaParameters(const QString& name, short systemAType, WorkAreaShown& shown) = 0;

    // Why this pair conversion cannot run; empty when it can.
    virtual QString Refusal(const ListConversion& conversion) const = 0;

    // Why it cannot run on these points of grid coordinates of the source grid
    // (rows that read as plane coordinates, with a Y); empty when it can.
    virtual QString PointRefusal(const ListConversion&, const std::vector<ZonedPoint>&) const { return {}; }

    // Step 9 of the convert frame for a pair: every pass of the chosen option
    // and direction over the shared numeric arrays (GridRowCount, GridNumX,
    // GridNumY, GridNumH, GridNumRemarks). The projection passes of
    // coordwin/listpasses.h take system A's or B's code from
    // CoordinateTypeCode(conversion.leftType / rightType).
    virtual void RunPairPasses(const ListConversion& conversion) = 0;
};

// The message of the default step when a pair conversion is asked for.
extern const QString PairConversionUnavailableMessage;

using DatumPairStepMaker = std::function<std::unique_ptr<DatumPairStep>()>;
// Installs the maker of the steps of windows made from now on; an empty maker
// puts the default back.
void SetDatumPairStepMaker(DatumPairStepMaker maker);
// A new step from the installed maker (the default step when none).
std::unique_ptr<DatumPairStep> MakeDatumPairStep();

} // namespace qy
