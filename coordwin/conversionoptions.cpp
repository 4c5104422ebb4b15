/*
 * Decides which conversion options a mode offers, which grids hold latitude/longitude under an
 * option, and which option fits the grids' current forms. FitOption takes the OfferedOptions that
 * OptionsOfPair returns, so a pair's limits decide whether a fit must be corrected.
 */
#include "coordwin/conversionoptions.h"

#include "coordwin/coordtables.h"

namespace qy {

OfferedOptions OptionsOfPair(int pair)
{
    // Within one system (pair -1), and any pair out of range, offers option 1 but never option 3.
    if (pair < 0 || pair >= DatumPairCount)
        return {true, false};
    // A pair ending in the local system offers neither option 1 nor option 3; any other pair
    // offers both.
    const bool local = PairEndsInLocalSystem(pair);
    return {!local, !local};
}

OptionForms FormsOfOption(int option)
{
    switch (option) {
    case GridToLatLong: return {false, true};
    case GridToGrid: return {false, false};
    case LatLongToLatLong: return {true, true};
    default: return {true, false};
    }
}

OptionFit FitOption(short leftForm, short rightForm, const OfferedOptions& offered)
{
    const bool left = leftForm >= 1, right = rightForm >= 1;
    // Angles on both sides with option 3 unavailable fall back to option 0 and are flagged as
    // corrected.
    if (left && right)
        return offered.latLongToLatLong ? OptionFit{LatLongToLatLong, false} : OptionFit{LatLongToGrid, true};
    if (left)
        return {LatLongToGrid, false};
    if (right)
        return offered.gridToLatLong ? OptionFit{GridToLatLong, false} : OptionFit{GridToGrid, true};
    return {GridToGrid, false};
}

} // namespace qy
