// The grid coordinate window's grids keep their cells as values, as the user
// sees them: the view switch and 回退 give back what was there, the grid's own
// text keeps every cell whole, a text that does not name a type or a system
// keeps the grid's, and a CSV export reads as its fields.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "coordwin/conversionoptions.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::ChooseForm;
using qy::test::ClickCell;
using qy::test::Fill;
using qy::test::GridWindowTest;
using qy::test::LoadFile;
using qy::test::Points;
using qy::test::Press;
using qy::test::Rows;
using qy::test::TypeRow;
using qy::test::TypeText;

namespace {

// The user types a text key by key into a grid's text view, in place of what it holds.
void TypeIntoTextView(FlexGrid* g, const QString& text)
{
    QPlainTextEdit* view = g->textView();
    view->setFocus();
    view->selectAll();
    TypeText(view, text);
}

// The user adds a line at the end of the text view's text.
void AddLineInTextView(FlexGrid* g)
{
    QPlainTextEdit* view = g->textView();
    view->setFocus();
    view->moveCursor(QTextCursor::End);
    TypeText(view, QStringLiteral("\n"));
}

// One cell selected, then 清空: the whole grid is emptied.
void ClearAll(FlexGrid* g)
{
    ClickCell(g, 1, 1);
    Press(g, "CommClear");
}

} // namespace

// A line the text view could not fit stands whole in its first coordinate and
// is named once; the view switch and 回退 of another edit give that cell back
// whole (it was once cut into a point D003 with the remark ","), and the
// conversion names its row instead of converting it.
TEST_F(GridWindowTest, ALineThatDidNotFitStaysWholeThroughTheViewSwitchAndUndo)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    Press(g, "CommGrid");
    TypeIntoTextView(g, QStringLiteral("*ID , Y , X , H\n"
                                       "D001 , 564702.598 , 4391819.316 , 23.441\n"
                                       "D002 , 564703.598 , 4391820.316 , 24.441\n"
                                       "564704.598 , 4391821.316 , 25.441\n"
                                       "D004 , 564705.598 , 4391822.316 , 26.441\n"));
    host->messages.clear();
    Press(g, "CommGrid");
    // Named as it comes (the window then names the row that does not read).
    ASSERT_GE(host->messages.size(), 1);
    EXPECT_TRUE(host->messages[0].text.contains(
        QStringLiteral("第 3 行（文本第 4 行）“564704.598 , 4391821.316 , 25.441”的第一项“564704.598”像是一个数")))
        << qPrintable(host->messages[0].text);
    const Rows shown = Points(g);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[2], (QStringList{"", "564704.598 , 4391821.316 , 25.441", "", "", ""}));

    // The text not edited: the same cells, nothing replaced, nothing said.
    host->messages.clear();
    Press(g, "CommGrid");
    EXPECT_TRUE(g->textViewText().contains(QStringLiteral("\"564704.598 , 4391821.316 , 25.441\"")))
        << "written in quotes: " << qPrintable(g->textViewText());
    Press(g, "CommGrid");
    EXPECT_EQ(Points(g), shown) << "the view switch";
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    // The text edited, and 回退 of another edit: the same cells, and the row
    // named again as one that does not read (never as a point).
    const auto namedAgain = [this](const char* road) {
        ASSERT_EQ(host->messages.size(), 1) << road;
        EXPECT_TRUE(host->messages[0].text.contains(QStringLiteral("第 3 行：Y“564704.598 , 4391821.316 , 25.441”")))
            << road << ": " << qPrintable(host->messages[0].text);
        host->messages.clear();
    };
    Press(g, "CommGrid");
    AddLineInTextView(g);
    Press(g, "CommGrid");
    EXPECT_EQ(Points(g), shown) << "the view switch of an edited text";
    namedAgain("the view switch of an edited text");
    TypeRow(g, 1, {"D001", "564702.598", "4391819.316", "30"});
    ASSERT_EQ(Points(g)[0][3], QStringLiteral("30.000"));
    Press(g, "CommBack");
    EXPECT_EQ(Points(g), shown) << "回退 of another edit";
    namedAgain("回退 of another edit");

    w->dcButJiSuan1->click();
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 4);
    EXPECT_EQ(right[2][0], QStringLiteral("D003"));
    EXPECT_TRUE(right[2][1].isEmpty()) << "not converted";
    EXPECT_TRUE(right[2][4].startsWith(QStringLiteral("?Y"))) << qPrintable(right[2][4]);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->messages[0].text.contains(QStringLiteral("第 3 行（D003）：Y“564704.598 , 4391821.316 , 25.441”")))
        << qPrintable(host->messages[0].text);
}

// An ID that begins with "*" once ended the list at the view switch and 回退:
// that row and every row below it vanished without a word.
TEST_F(GridWindowTest, AnIdBeginningWithAStarKeepsItsRowAndTheRowsBelow)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    host->messages.clear();
    TypeRow(g, 1, {"K1", "564702.598", "4391819.316", "23.441"});
    TypeRow(g, 2, {"*K2", "564703.598", "4391820.316", "24.441"});
    TypeRow(g, 3, {"＊K3", "564704.598", "4391821.316", "25.441"});
    const Rows shown = Points(g);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1][0], QStringLiteral("*K2"));
    EXPECT_EQ(shown[2][0], QStringLiteral("*K3"));

    Press(g, "CommGrid");
    EXPECT_TRUE(g->textViewText().contains(QStringLiteral("\r\n\"*K2\" , "))) << qPrintable(g->textViewText());
    Press(g, "CommGrid");
    EXPECT_EQ(Points(g), shown) << "the view switch";
    Press(g, "CommGrid");
    AddLineInTextView(g);
    Press(g, "CommGrid");
    EXPECT_EQ(Points(g), shown) << "the view switch of an edited text";
    ClearAll(g);
    ASSERT_TRUE(Points(g).isEmpty());
    Press(g, "CommBack");
    EXPECT_EQ(Points(g), shown) << "回退";
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A typed, 清空; B typed, 清空; 回退 gives B; 清空 again and 回退 gives B
// again (it once gave A, an older list, without a word).
TEST_F(GridWindowTest, UndoAfterAClearGivesTheListClearedLast)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    TypeRow(g, 1, {"A1", "564702.598", "4391819.316"});
    const Rows a = Points(g);
    ClearAll(g);
    TypeRow(g, 1, {"B1", "569094.147", "4391881.701"});
    TypeRow(g, 2, {"B2", "566215.004", "4392010.552"});
    const Rows b = Points(g);
    ClearAll(g);
    Press(g, "CommBack");
    EXPECT_EQ(Points(g), b);
    ClearAll(g);
    Press(g, "CommBack");
    EXPECT_EQ(Points(g), b) << "the list cleared last, not an older one";
    EXPECT_NE(b, a);
}

// 回退 in the text view gives back the text as the user typed it: nothing is
// read again, the grid's type and the conversion option stay, nothing is said.
TEST_F(GridWindowTest, UndoInTheTextViewGivesTheTypedText)
{
    FlexGrid* g = w->FlexGrid1;
    ASSERT_EQ(g->ZovZbXing(), 1);
    const int option = w->ChosenOption();
    Press(g, "CommGrid");
    const QString typed = QStringLiteral("100001 , 564702.598 , 4391819.316\n100002 , 569094.147 , 4391881.701");
    TypeIntoTextView(g, typed);
    const QString shown = g->textViewText();
    ASSERT_EQ(shown, QString(typed).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    host->messages.clear();
    Press(g, "CommClear");
    ASSERT_TRUE(g->textViewText().isEmpty());
    Press(g, "CommBack");
    EXPECT_EQ(g->textViewText(), shown);
    EXPECT_EQ(g->ZovZbXing(), 1);
    EXPECT_EQ(w->ChosenOption(), option);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A lat/long list typed into a lat/long grid's text view without the
// program's header stays lat/long (packed degrees read as packed degrees) and
// converts; no system was typed, so none is said to differ from the window's.
TEST_F(GridWindowTest, ALatLongListTypedIntoALatLongGridConverts)
{
    FlexGrid* g = w->FlexGrid1;
    ASSERT_EQ(g->ZovZbXing(), 1);
    ASSERT_EQ(w->ChosenOption(), int(LatLongToGrid));
    Press(g, "CommGrid");
    TypeIntoTextView(g, QStringLiteral("D1 , 117.451412 , 39.392 , 23.441\nD2 , 117°48′18.3456″ , 39°39′26.7863″ , 19.838\n"));
    host->messages.clear();
    Press(g, "CommGrid");
    EXPECT_EQ(g->ZovZbXing(), 1);
    EXPECT_EQ(g->ZovZbDaLei(), QStringLiteral("北京54"));
    EXPECT_EQ(w->ChosenOption(), int(LatLongToGrid));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    w->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[0][0], QStringLiteral("D1"));
    EXPECT_TRUE(right[0][1].startsWith(QStringLiteral("005647"))) << "Y of 117°45′14.12″: " << qPrintable(right[0][1]);
    EXPECT_TRUE(right[0][2].startsWith(QStringLiteral("4391"))) << "X of 39°39′20″: " << qPrintable(right[0][2]);
    EXPECT_EQ(right[1][4], QString());

    // Loaded from a file without the header, the same.
    ClearAll(g);
    host->messages.clear();
    LoadFile(host.host, g, QStringLiteral("D1 , 117.451412 , 39.392 , 23.441\r\n"));
    EXPECT_EQ(g->ZovZbXing(), 1);
    EXPECT_EQ(Points(g), (Rows{{"D1", "117.451412", "39.392", "23.441", ""}}));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    // A line of another kind among them is named; the type stays.
    LoadFile(host.host, g, QStringLiteral("D1 , 117.451412 , 39.392 , 23.441\r\nP9 , 564702.598 , 4391819.316\r\n"));
    EXPECT_EQ(g->ZovZbXing(), 1);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->messages[0].text.contains(QStringLiteral("第 2 行（P9）：Y“564702.598”超出 ±360，不是经纬度数据")))
        << qPrintable(host->messages[0].text);
}

// A CSV export writes every cell in quotes: each is taken whole, and the
// points convert.
TEST_F(GridWindowTest, AQuotedCsvLineConverts)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    host->messages.clear();
    LoadFile(host.host, g,
             QStringLiteral("\"P1\",\"564702.598\",\"4391819.316\",\"23.441\"\r\n"
                            "\"P2\",\"569094.147\",\"4391881.701\",\"19.838\"\r\n"));
    EXPECT_EQ(Points(g), (Rows{{"P1", "564702.598", "4391819.316", "23.441", ""},
                               {"P2", "569094.147", "4391881.701", "19.838", ""}}));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    w->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[0][0], QStringLiteral("P1"));
    EXPECT_TRUE(right[0][1].startsWith(QStringLiteral("117°45′14.12"))) << qPrintable(right[0][1]);
    EXPECT_TRUE(right[0][2].startsWith(QStringLiteral("39°39′"))) << qPrintable(right[0][2]);
    EXPECT_EQ(right[0][3], QStringLiteral("23.441"));
}

// A file whose header gives Y before X, loaded while the text view is open,
// comes into the grid in its own order at the switch back, whatever order
// the grid had.
TEST_F(GridWindowTest, AYFirstFileLoadedIntoTheTextViewKeepsItsColumns)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    g->setZovShunXu(1);
    Press(g, "CommGrid");
    host->messages.clear();
    LoadFile(host.host, g,
             QStringLiteral("*ID , Y (北京54) , X (北京54) , H , LX=0\r\n"
                            "P1 , 564702.598 , 4391819.316 , 23.441\r\n"
                            "P2 , 569094.147 , 4391881.701 , 19.838\r\n"));
    Press(g, "CommGrid");
    EXPECT_EQ(g->ZovShunXu(), 0);
    EXPECT_EQ(Points(g), (Rows{{"P1", "564702.598", "4391819.316", "23.441", ""},
                               {"P2", "569094.147", "4391881.701", "19.838", ""}}));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    w->dcButJiSuan1->click();
    EXPECT_TRUE(Points(w->FlexGrid2)[0][1].startsWith(QStringLiteral("117°45′14.12")))
        << qPrintable(Points(w->FlexGrid2)[0][1]);
}
