// Shipped pages computed in the formula book as a user computes them: the rows
// typed key by key, the decimals chosen, the compute button clicked; then every
// row box and the result box as the user sees them.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "atlas/ui/formgs.h"
#include "atlas/ui/resultbox.h"
#include "platform/ui/dcbutton.h"
#include "tests/atlas/atlaswindow_fixture.h"

using namespace qy;
using qy::test::Choose;

namespace {

class ShippedPageWindowTest : public qy::test::AtlasFolder {
protected:
    // Opens page `id` of module `key` and types `typed` (rows 1, 2, … in turn)
    // into its boxes, then computes with `decimals` decimals.
    void Compute(const QString& key, const QString& id, const QStringList& typed, int decimals)
    {
        Select(key);
        BuildShipped(ModuleDbFile);
        ModuleFormulaId = id;
        w = std::make_unique<FormGS>();
        w->show();
        ASSERT_EQ(w->Lab编号->text(), id);
        for (int row = 1; row <= typed.size(); ++row)
            QTest::keyClicks(w->TxtBL[size_t(row)], typed[row - 1]);
        Choose(w->Combo小数, decimals);
        w->dcBut计算->click();
    }
    // Every row box shows what was typed, the others stay empty.
    void ExpectBoxes(const QStringList& typed)
    {
        for (int row = 1; row <= kRowCount; ++row)
            EXPECT_EQ(w->TxtBL[size_t(row)]->text(), row <= typed.size() ? typed[row - 1] : QString()) << "row " << row;
    }
    std::unique_ptr<FormGS> w;
};

} // namespace

// The cable's arc by its closed form: every digit of the eight shown is right
// (the integral over 1000 steps showed 122.3675815).
TEST_F(ShippedPageWindowTest, TheCableShowsItsArcToEightDecimals)
{
    const QStringList typed{QStringLiteral("120.5"), QStringLiteral("9.25")};
    Compute(QStringLiteral("A110P100"), QStringLiteral("ShuXue0400002"), typed, 8);
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("S = 122.36758331; S0 = 122.39349931"));
    ExpectBoxes(typed);
    EXPECT_EQ(w->Combo小数->currentIndex(), 8);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// The undrained case φ = 0: Nc = π + 2, as every handbook tabulates it.
TEST_F(ShippedPageWindowTest, TheBearingCapacityAtNoFrictionHasNcOfPiPlusTwo)
{
    const QStringList typed{QStringLiteral("25"), QStringLiteral("0"), QStringLiteral("19"), QStringLiteral("18"),
                            QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("2")};
    Compute(QStringLiteral("D140P100"), QStringLiteral("LiXue0300002"), typed, 8);
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("NQ = 1; NC = 5.14159265; NG = 0; PU = 164.53981634; FA = 82.26990817"));
    ExpectBoxes(typed);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    // A friction angle a hair above 0 gives the same Nc, not 5.1525.
    w->TxtBL[2]->clear();
    QTest::keyClicks(w->TxtBL[2], QStringLiteral("1E-12"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("NQ = 1; NC = 5.14159265; NG = 0; PU = 164.53981634; FA = 82.26990817"));
    EXPECT_EQ(w->TxtBL[2]->text(), QStringLiteral("1E-12"));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}
