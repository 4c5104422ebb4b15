// Copy and paste between the two grids of the grid coordinate window, as the
// user does it: one cell chosen, 复制 in one grid, 粘贴 in the other.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTest>

#include "coordwin/ui/formzbgrid.h"
#include "grid/flexgrid.h"
#include "platform/ui/cascade.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::FakeHost;
using qy::test::Fill;
using qy::test::GridWindowTest;
using qy::test::LoadFile;
using qy::test::TypeText;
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

namespace {

const QString kNumbered = QStringLiteral("100001,564702.598,4391819.316\r\n100002,568991.000,4391857.000\r\n");
const Rows kNumberedRows = {{"100001", "564702.598", "4391819.316", "", ""},
                            {"100002", "568991.000", "4391857.000", "", ""}};

int Questions(const FakeHost& host)
{
    int n = 0;
    for (const auto& m : host.messages)
        n += m.title == QStringLiteral("三个数的行怎样读？");
    return n;
}

} // namespace

// Numbered points without heights were read as Y, X and a height when pasted
// into the ID cell, typed in the text view or loaded from a file: the IDs
// lost, a point 34° of latitude away. Each road asks once, and the answer
// reads every line: the same cells on every road, converted as typed.
TEST_F(GridWindowTest, NumberedPointsWithoutHeightsReadAlikePastedTypedAndLoaded)
{
    SetOption(w->OptionA[1], true); // 公里网 -- 经纬度
    FlexGrid* g = w->FlexGrid1;
    ClearSample();
    g->setZovShunXu(0); // Y first, as a list without a header reads

    QGuiApplication::clipboard()->setText(kNumbered);
    g->setCurrentCell(1, 0);
    host->answers.push_back(MessageAnswer::Yes);
    Press(g, "CommPaste");
    EXPECT_EQ(Questions(host.host), 1);
    EXPECT_EQ(Points(g), kNumberedRows);

    ClearSample();
    host->messages.clear();
    Press(g, "CommGrid");
    ASSERT_TRUE(g->isTextView());
    g->textView()->clear();
    g->textView()->setFocus();
    TypeText(g->textView(), QString(kNumbered).remove(u'\r'));
    host->answers.push_back(MessageAnswer::Yes);
    Press(g, "CommGrid");
    EXPECT_EQ(Questions(host.host), 1);
    EXPECT_EQ(Points(g), kNumberedRows);

    ClearSample();
    host->messages.clear();
    host->answers.push_back(MessageAnswer::Yes);
    LoadFile(host.host, g, kNumbered);
    EXPECT_EQ(Questions(host.host), 1);
    EXPECT_EQ(Points(g), kNumberedRows);

    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    const Rows converted = Points(w->FlexGrid2);
    ASSERT_EQ(converted.size(), 2);
    EXPECT_EQ(converted[0][0], QStringLiteral("100001"));
    EXPECT_EQ(converted[1][0], QStringLiteral("100002"));
    const int latitude = w->FlexGrid2->ZovShunXu() == 1 ? 1 : 2;
    EXPECT_TRUE(converted[0][latitude].startsWith(QStringLiteral("39°39′"))) << qPrintable(converted[0][latitude]);

    // Answered No, the lines fill the rows from their first coordinate: the
    // heights are no heights, and the conversion says so.
    ClearSample();
    QGuiApplication::clipboard()->setText(kNumbered);
    g->setCurrentCell(1, 0);
    host->messages.clear();
    Press(g, "CommPaste");
    EXPECT_EQ(Points(g)[0], (QStringList{"", "100001", "564702.598", "4391819.316", ""}));
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_FALSE(host->messages.isEmpty());
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("超出了高程的范围"))) << qPrintable(host->lastMessage());
}

// X and Y of one row selected, three cells pasted: the third was written into
// H without a word. A selection takes its own columns; what goes beyond is said.
TEST_F(GridWindowTest, APasteNarrowerThanItsBlockKeepsToTheSelection)
{
    FlexGrid* g = w->FlexGrid1;
    const Rows before = Points(g);
    g->selectRange(1, 1, 1, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3"));
    Press(g, "CommPaste");
    const Rows after = Points(g);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], (QStringList{before[0][0], "1", "2", before[0][3], before[0][4]}));
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("粘贴的数据中有 1 行的项数多于粘贴到的 2 列（第一处在第 1 行），多出的项没有粘贴。"));
}

// The grid's own copy of X and Y with their header, pasted into the first
// coordinate column of a grid of the other order: X landed in Y.
TEST_F(GridWindowTest, TheGridsCopyOfXAndYLandsInXAndYOfAGridOfTheOtherOrder)
{
    FlexGrid* from = w->FlexGrid2;
    FlexGrid* to = w->FlexGrid1;
    from->setZovShunXu(1);
    Fill(from, {{"P1", "4391819.316", "564702.598", "", ""}, {"P2", "4391820.316", "564703.598", "", ""}});
    from->selectRange(1, 1, from->rows() - 1, 2);
    Press(from, "CommCopy");
    ASSERT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("X")));
    ClearSample();
    to->setZovShunXu(0);
    to->setCurrentCell(1, 1);
    Press(to, "CommPaste");
    EXPECT_EQ(Points(to), (Rows{{"", "564702.598", "4391819.316", "", ""}, {"", "564703.598", "4391820.316", "", ""}}));
}

// A spreadsheet's copy pasted into the text view failed whole when a cell held
// a comma ("bridge, north", thousands "4,391,820.316"): every line a misfit,
// TABs left inside a cell. Each TAB line is cut at its TABs; a comma in a
// coordinate is named, a comma in a remark is part of it.
TEST_F(GridWindowTest, ASpreadsheetsCopyPastedIntoTheTextViewIsCutAtItsTabs)
{
    SetOption(w->OptionA[1], true); // 公里网 -- 经纬度
    FlexGrid* g = w->FlexGrid1;
    g->setZovShunXu(0);
    Fill(g, {{"P0", "564700.000", "4391800.000", "1", ""}});
    Press(g, "CommGrid"); // the program's own lines, written with " , "
    ASSERT_TRUE(g->isTextView());
    g->textView()->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("P1\t564702.598\t4391819.316\t23.441\tbridge, north\r\n"
                                                         "P2\t568991.000\t4,391,857.000\t19.838\r\n"));
    Press(g, "CommPaste");
    host->messages.clear();
    Press(g, "CommGrid");
    // The comma named at once (no line is left whole in a cell for not fitting).
    bool named = false;
    for (const auto& m : host->messages) {
        named = named || m.text.contains(QStringLiteral("第 3 行（P2）：X“4,391,857.000”中间有逗号，不是一个数"));
        EXPECT_FALSE(m.text.contains(QStringLiteral("与各列对不上"))) << qPrintable(m.text);
    }
    EXPECT_TRUE(named);
    const Rows rows = Points(g);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], (QStringList{"P1", "564702.598", "4391819.316", "23.441", "bridge, north"}));
    EXPECT_EQ(rows[2], (QStringList{"P2", "568991.000", "4,391,857.000", "19.838", ""}));
    w->dcButJiSuan1->click();
    const Rows converted = Points(w->FlexGrid2);
    ASSERT_EQ(converted.size(), 3);
    EXPECT_TRUE(converted[1][1].startsWith(QStringLiteral("117°45′"))) << qPrintable(converted[1][1]);
    EXPECT_EQ(converted[2][4], QStringLiteral("?X有逗号"));
}
