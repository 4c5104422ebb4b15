// Copy and paste between the two grids of the grid coordinate window, as the
// user does it: one cell chosen, 复制 in one grid, 粘贴 in the other.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "coordwin/ui/formzbgrid.h"
#include "grid/flexgrid.h"
#include "platform/ui/cascade.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::GridWindowTest;
using qy::test::Points;
using qy::test::Press;
using qy::test::Rows;

TEST_F(GridWindowTest, CopyAndPasteBetweenTheGridsAddsNoPoint)
{
    // The sample points to grid coordinates, then the results copied back
    // into the left grid for a zone change.
    w->dcButJiSuan1->click();
    const Rows results = Points(w->FlexGrid2);
    ASSERT_EQ(results.size(), 2);
    w->FlexGrid2->setCurrentCell(1, 1);
    Press(w->FlexGrid2, "CommCopy");
    ASSERT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral(" Id \t")));

    w->FlexGrid1->setCurrentCell(1, 0); // a paste starts at the selected cell
    Press(w->FlexGrid1, "CommPaste");
    for (int r = 1; r < w->FlexGrid1->rows(); ++r)
        for (int c = 0; c < FlexGrid::cols(); ++c)
            EXPECT_EQ(w->FlexGrid1->cellText(r, c), r <= results.size() ? results[r - 1][c] : QString())
                << "row " << r << ", column " << c;

    SetOption(w->OptionA[2], true);
    w->dcButJiSuan1->click();
    const Rows converted = Points(w->FlexGrid2);
    ASSERT_EQ(converted.size(), 2) << "no point made of the header line";
    EXPECT_EQ(converted[0][0], QStringLiteral("D01"));
    EXPECT_EQ(converted[1][0], QStringLiteral("D02"));
    EXPECT_TRUE(host->messages.isEmpty());
}
