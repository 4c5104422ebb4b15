// Rows of a datum-pair conversion in the grid coordinate window, as a user
// pastes them: what the work area does with a height that was not typed, and
// a row whose X and Y were typed in each other's place.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>

#include "coordwin/conversionoptions.h"
#include "grid/flexgrid.h"
#include "platform/ui/dcbutton.h"
#include "tests/coordwin/gridwindow_fixture.h"
#include "tests/coordwin/pairgrid_fixture.h"

using namespace qy;
using qy::test::Fill;
using qy::test::Points;
using qy::test::Rows;

namespace {

class PairRowsTest : public test::PairGridTest {};

} // namespace

// A row whose X and Y were typed in each other's place was refused for the
// right row, in the words of a zone number of another meridian (zone 4 of a
// "Y" of 4391819.316): it is named as a swap.
TEST_F(PairRowsTest, ARowWithXAndYSwappedIsNamedAsASwap)
{
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, ID, 点数, A1, B1, 子午线, X1A, Y1A"),
           QStringLiteral("0, '2099-01-01', 1, 10, -5, 117, 4400000, 500000"));
    OpenGrid();
    Fill(grid->FlexGrid1, {});
    ChoosePair(0);
    ASSERT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("甲区"));
    SetOption(grid->OptionA[GridToGrid], true);
    QGuiApplication::clipboard()->setText(QStringLiteral("Q\t564702.598\t4391819.316\r\nP\t4391819.316\t564702.598\r\n"));
    grid->FlexGrid1->setCurrentCell(1, 0);
    test::Press(grid->FlexGrid1, "CommPaste");
    const Rows typed = Points(grid->FlexGrid1);
    host->messages.clear();
    grid->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("第 2 行（P）的 X、Y 可能填反了：Y 值 4391819.316 有 7 位整数，像北向的 X；X 值 564702.598 "
                             "像不带带号的东向 Y。\r\n\r\n请把这一行的 X、Y 交换过来后再转换，本次没有转换任何数据！"));
    EXPECT_EQ(Points(grid->FlexGrid1), typed);
    EXPECT_TRUE(Points(grid->FlexGrid2).isEmpty()) << "nothing converted";
}

// A point without a height keeps none through the work area: the area's
// height shift applies to a height that was typed (N1 came out with H = 0.153,
// the shift, before). A height typed as 0 is a height and is shifted.
TEST_F(PairRowsTest, APointWithoutAHeightKeepsNone)
{
    AddRow(QStringLiteral("三点区"), QStringLiteral("类型, ID, 点数, 子午线, A1, B1, ZZ, X1A, Y1A, X2A, Y2A, X3A, Y3A"),
           QStringLiteral("5, '2099-01-01', 3, 114, -0.083, 1.122, 0.153, 3381204.512, 528761.305, 3386550.178, 534012.660, "
                          "3378433.906, 537845.021"));
    OpenGrid();
    Fill(grid->FlexGrid1, {});
    ChoosePair(5);
    ASSERT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("三点区"));
    SetOption(grid->OptionA[GridToGrid], true);

    // The user pastes three rows copied from a spreadsheet into the left grid.
    QGuiApplication::clipboard()->setText(QStringLiteral("N1\t532000.000\t3383000.000\r\n"
                                                         "N2\t531000.000\t3382000.000\t12.500\r\n"
                                                         "N3\t530000.000\t3381000.000\t0\r\n"));
    grid->FlexGrid1->setCurrentCell(1, 0);
    test::Press(grid->FlexGrid1, "CommPaste");
    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    const Rows right = Points(grid->FlexGrid2);
    ASSERT_EQ(right.size(), 3);
    EXPECT_EQ(right[0].mid(0, 4), (QStringList{"N1", "00532001.122", "3382999.917", ""}));
    EXPECT_EQ(right[1].mid(0, 4), (QStringList{"N2", "00531001.122", "3381999.917", "12.653"}));
    EXPECT_EQ(right[2].mid(0, 4), (QStringList{"N3", "00530001.122", "3380999.917", "0.153"}));

    // And back from the right grid: N1 still without a height.
    Fill(grid->FlexGrid1, {});
    QGuiApplication::clipboard()->setText(QStringLiteral("N1\t532001.122\t3382999.917\r\n"
                                                         "N2\t531001.122\t3381999.917\t12.653\r\n"));
    Fill(grid->FlexGrid2, {});
    grid->FlexGrid2->setCurrentCell(1, 0);
    test::Press(grid->FlexGrid2, "CommPaste");
    grid->dcButJiSuan2->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    const Rows left = Points(grid->FlexGrid1);
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].mid(0, 4), (QStringList{"N1", "00532000.000", "3383000.000", ""}));
    EXPECT_EQ(left[1].mid(0, 4), (QStringList{"N2", "00531000.000", "3382000.000", "12.500"}));
}
