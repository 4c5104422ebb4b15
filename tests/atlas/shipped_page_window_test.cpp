// Shipped pages computed in the formula book as a user computes them: the rows
// typed key by key, the decimals chosen, the compute button clicked; then every
// row box and the result box as the user sees them.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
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

// A parcel of five corners typed in order gives its area; with corners 3 and 4
// typed in swapped order its outline crosses itself, and the page names the
// corners of the two edges that cross, where it showed S = 1707.8529 before.
TEST_F(ShippedPageWindowTest, AParcelWhoseOutlineCrossesItselfIsRefusedNamingTheEdges)
{
    QStringList typed(20, QString());
    typed << QStringLiteral("618.92, 668.04, 680.13, 662.074, 608.13")
          << QStringLiteral("411.31, 419.34, 486.99, 501.5, 464.59");
    Compute(QStringLiteral("B120P100"), QStringLiteral("JiHe0100003"), typed, 8);
    EXPECT_TRUE(w->TxtSc->text().startsWith(QStringLiteral("S = 4376.45785; "))) << qPrintable(w->TxtSc->text());
    ExpectBoxes(typed);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    for (const int row : {21, 22}) {
        w->TxtBL[size_t(row)]->selectAll();
        QTest::keyClicks(w->TxtBL[size_t(row)], row == 21 ? QStringLiteral("618.92, 668.04, 662.074, 680.13, 608.13")
                                                          : QStringLiteral("411.31, 419.34, 501.5, 486.99, 464.59"));
    }
    w->dcBut计算->click();
    const QString refusal =
        QStringLiteral("输入的“顶点坐标 x、y”超出本页范围：点 2—3 与点 4—5 的连线相交，请按边界顺序排列顶点。请修改输入数据。");
    EXPECT_EQ(w->TxtSc->text(), refusal);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("出错了，全部错误信息：\r\n") + refusal + QStringLiteral("\r\n"));
    EXPECT_EQ(w->TxtBL[21]->text(), QStringLiteral("618.92, 668.04, 662.074, 680.13, 608.13"));
    EXPECT_EQ(w->TxtBL[22]->text(), QStringLiteral("411.31, 419.34, 501.5, 486.99, 464.59"));

    // Corners all on one line enclose nothing, in any order: the page says the
    // area is zero (it named edges 1—2 and 3—1 as crossing before).
    host->messages.clear();
    for (const int row : {21, 22}) {
        w->TxtBL[size_t(row)]->selectAll();
        QTest::keyClicks(w->TxtBL[size_t(row)], QStringLiteral("0, 10, 20"));
    }
    w->dcBut计算->click();
    const QString flat = QStringLiteral("输入的“顶点坐标 x、y”超出本页范围：各顶点重合或在一条直线上，面积为零。请修改输入数据。");
    EXPECT_EQ(w->TxtSc->text(), flat);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("出错了，全部错误信息：\r\n") + flat + QStringLiteral("\r\n"));
    EXPECT_EQ(w->TxtBL[21]->text(), QStringLiteral("0, 10, 20"));
    EXPECT_EQ(w->TxtBL[22]->text(), QStringLiteral("0, 10, 20"));
}

// A roof station in a mine: the instrument and the target below the roof
// points, their heights negative (refused as "i ≥ 0" before).
TEST_F(ShippedPageWindowTest, ARoofStationTakesNegativeInstrumentAndTargetHeights)
{
    const QStringList typed{QStringLiteral("86.254"), QStringLiteral("4.213"), QStringLiteral("-1.235"),
                            QStringLiteral("-1.482"), QStringLiteral("-352.641"), QStringLiteral("0.13"),
                            QStringLiteral("6371000")};
    Compute(QStringLiteral("C130P100"), QStringLiteral("CeLiang0200001"), typed, 9);
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("F = 0.000507972; H = 6.821298028; HB = -345.819701972"));
    ExpectBoxes(typed);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// Absolute zero converts: 0 K and −459.67 ℉ (refused before).
TEST_F(ShippedPageWindowTest, AbsoluteZeroConvertsToNoKelvin)
{
    const QStringList typed{QStringLiteral("-273.15")};
    Compute(QStringLiteral("Z990P100"), QStringLiteral("ZiBian0100003"), typed, 8);
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("F = -459.67; K = 0"));
    ExpectBoxes(typed);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A geometric series of decimals keeps every digit past the logarithm of its
// range guard (a double's 15 digits, the last wrong, before).
TEST_F(ShippedPageWindowTest, AGeometricSeriesKeepsEveryDigitPastItsGuard)
{
    const QStringList typed{QStringLiteral("1.5"), QStringLiteral("1.03"), QStringLiteral("12")};
    Compute(QStringLiteral("A110P100"), QStringLiteral("ShuXue0300001"), typed, 26);
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("AN = 2.07635080608666836715705; SN = 21.28804434230894727239205"));
    ExpectBoxes(typed);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A number box takes every digit typed: 25 digits compute as typed (the box
// kept 20 of them before, and the product was 10⁵ too small), 30 digits are
// named as beyond the 28-digit decimal, never cut; a list longer than 2000
// characters pasted whole (the paste was dropped without a word before).
TEST_F(ShippedPageWindowTest, NumberBoxesKeepEveryDigitTyped)
{
    const QStringList typed{QStringLiteral("1234567890123456789012345"), QStringLiteral("1")};
    Compute(QStringLiteral("Z990P100"), QStringLiteral("ZiBian0100001"), typed, 8);
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("S = 1234567890123456789012346; P = 1234567890123456789012345"));
    ExpectBoxes(typed);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    w->TxtBL[1]->clear();
    const QString thirty = QStringLiteral("123456789012345678901234567890");
    QTest::keyClicks(w->TxtBL[1], thirty);
    EXPECT_EQ(w->TxtBL[1]->text(), thirty);
    w->dcBut计算->click();
    const QString refusal = QStringLiteral("  参数 x（X）的输入“%1”超出计算范围！").arg(thirty);
    EXPECT_EQ(w->TxtSc->text(), refusal);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(w->TxtBL[1]->text(), thirty);
}

TEST_F(ShippedPageWindowTest, AListLongerThanTheBoxOnceTookIsPastedWhole)
{
    Compute(QStringLiteral("C130P100"), QStringLiteral("CeLiang0400002"), {}, 8);
    QStringList items;
    for (int i = 0; i < 400; ++i)
        items << (i % 2 ? QStringLiteral("125.436") : QStringLiteral("125.43"));
    const QString list = items.join(QStringLiteral(", ")); // 3598 characters
    QGuiApplication::clipboard()->setText(list);
    w->TxtBL[21]->setFocus();
    QTest::keySequence(w->TxtBL[21], QKeySequence::Paste);
    EXPECT_EQ(w->TxtBL[21]->text(), list);
    w->dcBut计算->click();
    // 200 readings of 125.43 and 200 of 125.436: mean 125.433; the spread
    // √(400·0.003² / 399), and that over √400.
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("N = 400; MEAN = 125.433; M = 0.00300376; MX = 0.00015019"));
    EXPECT_EQ(w->TxtBL[21]->text(), list);
}
