#pragma once
// The grid coordinate window's datum-pair step through stored work areas
// (coordwin/pairstep.h): it lists the areas of the chosen pair, loads the chosen
// one as the area in force (with its centre on system A's ellipsoid and its
// inverse), and converts point lists through it (coordwin/workareapasses.h).
//
// No area is in force when the chosen pair has no stored area or its list cannot
// be read, or when a load fails; a pair conversion then refuses with
// NoWorkAreaInForceMessage, so that neither an earlier pair's area nor zeros
// stand in for a conversion. The same refusal meets an area stored under
// another pair than the chosen one.
//
// A model holds only for grid coordinates on the meridian it was fitted on: a
// conversion that projects (every option but grid to grid) under a zone mode
// whose meridian for the area is another than the area's own (an area on 114°,
// a three-degree meridian, under six-degree zones, which project on 117°)
// refuses with a message naming both meridians; so does a list of grid
// coordinates whose Y carries the zone number of another meridian.
#include "coordwin/pairstep.h"
#include "coordwin/workareamodel.h"

namespace qy {

extern const QString NoWorkAreaInForceMessage;
// The message when the listing of a pair's areas fails; %1 the database file.
extern const QString AreaListUnreadableMessage;
// The message when the chosen area cannot be read.
extern const QString WorkAreaUnreadableMessage;

// Why an area cannot serve a conversion of the datum pair `chosenPair`: no area
// in force, or one stored under another pair (`areaPair`, its 类型).
QString WorkAreaRefusal(const WorkAreaTransform& area, int areaPair, int chosenPair);

// The meridian in decimal degrees on which a projection pass of zone mode
// `zoneWidth` (0, 6, 3 or 1) puts points for the given meridian.
double ZoneModeMeridian(double meridian, short zoneWidth);
// The meridian named by the zone number carried in a grid Y of a million or
// more (its whole millions) under zone mode `zoneWidth`: for 0 the zones 1..23 are six-degree,
// 24..46 three-degree and 47..92 1.5-degree zones; NaN when Y carries no zone
// number or one that names no meridian.
double ZoneNumberMeridian(double y, short zoneWidth);
// The refusal when an area fitted on `areaMeridian` would meet points
// projected on, or numbered for, `otherMeridian` (both decimal degrees); what
// names the other meridian ("所选分带方式", "坐标Y值中的带号").
QString MeridianMismatchMessage(double areaMeridian, double otherMeridian, const QString& what);
// How far apart two meridians (decimal degrees) may be and still be the same:
// the meridians of zones lie at least 1.5° apart, so any real difference refuses.
constexpr double MeridianTolerance = 1e-9;
// The refusal when a point's Y carries a zone number whose meridian, read
// under zone mode `zoneWidth` (ZoneNumberMeridian), is not the area's meridian
// (decimal degrees; 180° and -180° are one meridian); the first such point
// decides and is named with its row and ID (RowName: the row alone when it has
// no ID) and its zone number. Empty when no point carries another meridian's number.
// The grid window and the text-box windows refuse with it alike. A point
// whose Y has seven whole digits and whose X at most six has its X and Y typed
// in each other's place: it is named as such (SwappedRowMessage), not as a
// zone number.
QString ZoneNumberRefusal(const std::vector<ZonedPoint>& points, double areaMeridian, short zoneWidth);
// The refusal of a row (named as RowName names it) whose X and Y look swapped.
QString SwappedRowMessage(const QString& row, const ZonedPoint& point);
// A meridian as degrees and minutes: "114°", "115°30′".
QString MeridianText(double degrees);

class WorkAreaPairStep : public DatumPairStep {
public:
    std::optional<QStringList> LoadAreaList(int pair) override;
    bool LoadAreaParameters(const QString& name, short systemAType, WorkAreaShown& shown) override;
    QString Refusal(const ListConversion& conversion) const override;
    QString PointRefusal(const ListConversion& conversion, const std::vector<ZonedPoint>& sourcePoints) const override;
    void RunPairPasses(const ListConversion& conversion) override;

    const WorkAreaTransform& areaInForce() const { return area_; }
    // The datum pair (类型) under which the area in force is stored; -1 for none.
    int areaPair() const { return areaPair_; }

private:
    WorkAreaTransform area_;
    int areaPair_ = -1;
};

} // namespace qy
