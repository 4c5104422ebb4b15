// Lists of points brought into the grid coordinate window as the user brings
// them: typed by hand, pasted from a spreadsheet into the selected cell,
// cleared and brought back, switched to the text view and back. Every road
// gives the same cells, and the same points converted.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include "coordwin/conversionoptions.h"
#include "coordwin/ui/formzbgrid.h"
#include "grid/flexgrid.h"
#include "platform/ui/cascade.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::ChooseForm;
using qy::test::ClickCell;
using qy::test::Fill;
using qy::test::GridWindowTest;
using qy::test::Points;
using qy::test::Press;
using qy::test::Rows;
using qy::test::TypeRow;

namespace {

// Survey points named by numbers of six digits, in the window's columns (ID,
// Y, X, H, remark); remarks that begin with a digit or a sign, a point
// without a height.
const Rows kTyped = {
    {"100001", "564702.598", "4391819.316", "23.441", "12"},
    {"100002", "569094.147", "4391881.701", "19.838", "-"},
    {"100003", "566215.004", "4392010.552", "", "2m"},
};

// The rows as the grid shows them once read: Y in its column's pattern.
Rows Shown(Rows rows)
{
    for (QStringList& r : rows)
        r[1] = QStringLiteral("00") + r[1];
    return rows;
}

QString AsSpreadsheetCopy(const Rows& rows)
{
    QStringList lines;
    for (const QStringList& r : rows)
        lines << r.join(QLatin1Char('\t'));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

TEST_F(GridWindowTest, ASpreadsheetCopyWithNumberedPointsConvertsAsTheRowsTypedByHand)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    for (int r = 0; r < kTyped.size(); ++r)
        TypeRow(g, r + 1, kTyped[r]);
    ASSERT_EQ(Points(g), Shown(kTyped));
    host->messages.clear();
    w->dcButJiSuan1->click();
    const Rows byHand = Points(w->FlexGrid2);
    ASSERT_EQ(byHand.size(), kTyped.size());
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    Fill(g, {});
    QGuiApplication::clipboard()->setText(AsSpreadsheetCopy(kTyped));
    ClickCell(g, 1, 0);
    Press(g, "CommPaste");
    EXPECT_EQ(Points(g), kTyped) << "the IDs stay IDs, every column in its place";
    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(g), Shown(kTyped));
    EXPECT_EQ(Points(w->FlexGrid2), byHand);
    for (int r = 0; r < byHand.size(); ++r)
        EXPECT_EQ(byHand[r][0], kTyped[r][0]) << "two points never share a cut name";
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

TEST_F(GridWindowTest, APasteGoesIntoTheSelectedCellOnly)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    const Rows typed = {
        {"P1", "564702.598", "4391819.316", "23.441", ""},
        {"P2", "569094.147", "4391881.701", "", ""},
        {"P3", "566215.004", "4392010.552", "", ""},
    };
    Fill(g, {});
    for (int r = 0; r < typed.size(); ++r)
        TypeRow(g, r + 1, typed[r]);

    Rows expected = Shown(typed);
    QGuiApplication::clipboard()->setText(QStringLiteral("19.838"));
    ClickCell(g, 3, 3);
    Press(g, "CommPaste");
    expected[2][3] = QStringLiteral("19.838");
    EXPECT_EQ(Points(g), expected);

    // A decimal comma lands in the cell chosen, kept as typed, and the
    // conversion names it there.
    QGuiApplication::clipboard()->setText(QStringLiteral("5,538"));
    ClickCell(g, 2, 3);
    Press(g, "CommPaste");
    expected[1][3] = QStringLiteral("5,538");
    EXPECT_EQ(Points(g), expected);
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(g), expected);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("第 2 行（P2）：H“5,538”"))) << qPrintable(host->lastMessage());
}

TEST_F(GridWindowTest, AClearedRowAndTheTextViewGiveBackEveryCell)
{
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    ChooseForm(g, 0);
    host->messages.clear();
    for (int r = 0; r < kTyped.size(); ++r)
        TypeRow(g, r + 1, kTyped[r]);
    const Rows shown = Shown(kTyped);
    ASSERT_EQ(Points(g), shown);

    // 清空 on a row, then 回退.
    ClickCell(g, 2, 0);
    g->selectRange(2, 0, 2, FlexGrid::cols() - 1);
    Press(g, "CommClear");
    ASSERT_EQ(Points(g).size(), kTyped.size() - 1);
    Press(g, "CommBack");
    EXPECT_EQ(Points(g), shown);

    // The text view and back, twice.
    for (int i = 0; i < 2; ++i) {
        Press(g, "CommGrid");
        ASSERT_TRUE(g->isTextView());
        Press(g, "CommGrid");
        ASSERT_FALSE(g->isTextView());
        EXPECT_EQ(Points(g), shown) << "after switch " << i + 1;
    }

    // Another window and back: the grid as the user left it.
    Reopen();
    EXPECT_EQ(Points(w->FlexGrid1), shown);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// X and Y swapped in a list with IDs, pasted into the ID cell and converted
// from grid coordinates to latitude and longitude at 117°: the seven-digit
// X read as Y carries the zone number 3, and the points converted to 15° E
// with only the row's note 按带号转换. The message says so.
TEST_F(GridWindowTest, AZoneNumberFarFromTheMeridianIsSaidInTheMessage)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    QGuiApplication::clipboard()->setText(
        QStringLiteral("A1,3512345.678,487654.321,12.5\r\nA2,3513020.110,512003.450,-3.75"));
    ClickCell(g, 1, 0);
    Press(g, "CommPaste");
    ASSERT_EQ(Points(g)[0][1], QStringLiteral("3512345.678")) << "the grid's Y column first";
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧网格中有 2 个点的 Y 值带有带号，按带号转换到了离中央子午线 117° 很远的地方（备注栏注明了“按带号转换”）："
                             "\r\n\r\n第 1 行（A1）：Y 值 3512345.678 中的带号 3，中央子午线 15°\r\n"
                             "第 2 行（A2）：Y 值 3513020.110 中的带号 3，中央子午线 15°\r\n\r\n"
                             "请检查这些点的 X、Y 是否写反了，或 Y 值中的带号是否有误。"));
    EXPECT_EQ(Points(w->FlexGrid2)[0][4], QStringLiteral("按带号转换"));

    // In the meridian's own zone nothing is said.
    Fill(g, {{"A1", "20512345.678", "3512345.678", "12.5", ""}});
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}
