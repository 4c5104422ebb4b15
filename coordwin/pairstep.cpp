#include "coordwin/pairstep.h"

namespace qy {

const QString PairConversionUnavailableMessage =
    QStringLiteral("两套坐标系之间的转换需要工作区转换参数，本程序尚未提供工作区功能。") + QStringLiteral("\r\n")
    + QStringLiteral("请选择“同一坐标系内转换”。");

namespace {

// No work areas in this program: pairs list none, and pair conversions refuse.
class NoWorkAreaStep : public DatumPairStep {
public:
    std::optional<QStringList> LoadAreaList(int) override { return QStringList(); }
    bool LoadAreaParameters(const QString&, short, WorkAreaShown&) override { return false; }
    QString Refusal(const ListConversion&) const override { return PairConversionUnavailableMessage; }
    void RunPairPasses(const ListConversion&) override {}
};

DatumPairStepMaker& InstalledMaker()
{
    static DatumPairStepMaker maker;
    return maker;
}

} // namespace

void SetDatumPairStepMaker(DatumPairStepMaker maker)
{
    InstalledMaker() = std::move(maker);
}

std::unique_ptr<DatumPairStep> MakeDatumPairStep()
{
    if (const DatumPairStepMaker& maker = InstalledMaker()) {
        if (std::unique_ptr<DatumPairStep> step = maker())
            return step;
    }
    return std::make_unique<NoWorkAreaStep>();
}

} // namespace qy
