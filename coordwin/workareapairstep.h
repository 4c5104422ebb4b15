#pragma once
// The grid coordinate window's datum-pair step through stored work areas
// (coordwin/pairstep.h): it lists the areas of the chosen pair, loads the chosen
// one as the area in force (with its centre on system A's ellipsoid and its
// inverse), and converts point lists through it (coordwin/workareapasses.h).
//
// No area is in force when the chosen pair has no stored area or its list cannot
// be read, or when a load fails; a pair conversion then refuses with
// NoWorkAreaInForceMessage, so that neither an earlier pair's area nor zeros
// stand in for a conversion.
#include "coordwin/pairstep.h"
#include "coordwin/workareamodel.h"

namespace qy {

extern const QString NoWorkAreaInForceMessage;
// The message when the chosen area cannot be read.
extern const QString WorkAreaUnreadableMessage;

class WorkAreaPairStep : public DatumPairStep {
public:
    std::optional<QStringList> LoadAreaList(int pair) override;
    bool LoadAreaParameters(const QString& name, short systemAType, WorkAreaShown& shown) override;
    QString Refusal(const ListConversion& conversion) const override;
    void RunPairPasses(const ListConversion& conversion) override;

    const WorkAreaTransform& areaInForce() const { return area_; }

private:
    WorkAreaTransform area_;
};

} // namespace qy
