// The bearings and area window driven through its controls.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "fieldtools/ui/bearingareawindow.h"
#include "fieldtools/ui/blockpicture.h"
#include "grid/flexgrid.h"
#include "grid/text/gridtext.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/printing.h"
#include "tests/fieldtools/pdftext.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

const QString kBlockWithLetterO = QStringLiteral("D01\t00564644.780\t4391780.085\t23.441\r\n"
                                                "D02\t00569036.220\t4391842.427\t19.838\r\n"
                                                "D03\t00569084.252\t4387099.482\t23.851\r\n"
                                                "D04\t00564700.256\t4387088.140\t35.956\r\n"
                                                "D05\t5620OO\t4389000\t20\r\n");

class BearingAreaWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<BearingAreaWindow>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // The user clicks the grid's first cell and presses its paste button.
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTableView* view = w->FlexGrid1->gridView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
        QTest::mouseClick(w->FlexGrid1->findChild<QPushButton*>(QStringLiteral("CommPaste")), Qt::LeftButton);
    }
    // The user double-clicks a cell, waits for its editor and types over its text.
    void editCell(int row, int col, const QString& typed)
    {
        QTableView* view = w->FlexGrid1->gridView();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualRect(view->model()->index(row - 1, col)).center());
        QTRY_VERIFY(w->FlexGrid1->cellEditor()->hasFocus());
        w->FlexGrid1->cellEditor()->selectAll();
        QTest::keyClicks(w->FlexGrid1->cellEditor(), typed);
    }
    void clickCell(int row, int col)
    {
        QTableView* view = w->FlexGrid1->gridView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row - 1, col)).center());
    }
    // Columns 0..3 of rows 1..rows.
    QStringList cellTexts(int rows) const
    {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < 4; ++c)
                out << w->FlexGrid1->cellText(r, c);
        return out;
    }
    void enterGrid() { w->FlexGrid1->gridView()->setFocus(); }
    void leaveGrid() { w->ComboID->setFocus(); }
    void run() { QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton); }
    QString table() const { return w->Text2->toPlainText(); }
    QStringList comboEntries() const
    {
        QStringList out;
        for (int i = 0; i < w->ComboID->count(); ++i)
            out << w->ComboID->itemText(i);
        return out;
    }

    test::ScopedFakeHost host;
    std::unique_ptr<BearingAreaWindow> w;
};

} // namespace

TEST_F(BearingAreaWindowTest, LoadShowsTheSampleBlock)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("方位与面积"));
    EXPECT_EQ(w->FlexGrid1->cellText(1, 0), QStringLiteral("D01"));
    EXPECT_EQ(w->FlexGrid1->ZovZbXingYes(), false);
    EXPECT_EQ(comboEntries(), QStringList{"0"});
    EXPECT_EQ(w->ComboID->currentIndex(), -1);
    EXPECT_EQ(w->TextX->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("---"));
    EXPECT_FALSE(w->dcBut打印->isEnabled());
    EXPECT_EQ(table(), QStringLiteral("Text2  显示方位等参数\n"));
}

TEST_F(BearingAreaWindowTest, RunGivesCountAreasTableAndDrawing)
{
    run();
    EXPECT_EQ(w->Label2->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("2070.07250613785"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("31051.0875920677"));
    EXPECT_EQ(table(), QStringLiteral("序号   平距(米)    水平角(度)    斜距(米)    仰俯角(度) \n"
                                      "D01 , 4427929.092 , 7.1934479 , 4427929.092 , .0001092\n"
                                      "D02 , 4428553.051 , 7.2256975 , 4428553.051 , .0000924\n"
                                      "D03 , 4423855.643 , 7.2327612 , 4423855.643 , .0001112\n"
                                      "D04 , 4423282.574 , 7.2004945 , 4423282.574 , .0001677\n"));
    ASSERT_TRUE(w->PictSC->drawing().has_value());
    EXPECT_EQ(w->PictSC->drawing()->layout.points.size(), 4u);
    EXPECT_EQ(w->PictSC->drawing()->labels, (std::vector<QString>{"D01", "D02", "D03", "D04"}));
    EXPECT_TRUE(w->dcBut打印->isEnabled());
    EXPECT_TRUE(host->messages.isEmpty());

    // Entering the grid clears the results; leaving it lists the corners as base points.
    enterGrid();
    EXPECT_EQ(w->Label4->text(), QStringLiteral("---"));
    EXPECT_EQ(table(), QStringLiteral(" "));
    EXPECT_FALSE(w->PictSC->drawing().has_value());
    EXPECT_FALSE(w->dcBut打印->isEnabled());
    leaveGrid();
    EXPECT_EQ(comboEntries(), (QStringList{"-自定义-", "D01", "D02", "D03", "D04"}));
    EXPECT_EQ(w->ComboID->currentIndex(), 0);
}

TEST_F(BearingAreaWindowTest, CornerAsBasePoint)
{
    enterGrid();
    leaveGrid();
    SetListIndex(w->ComboID, 3);
    EXPECT_EQ(w->TextX->text(), QStringLiteral("4387099.482"));
    EXPECT_EQ(w->TextY->text(), QStringLiteral("569084.252"));
    EXPECT_EQ(w->TextZ->text(), QStringLiteral("23.851"));
    EXPECT_FALSE(w->TextX->isEnabled());
    EXPECT_TRUE(w->TextX->isReadOnly());
    run();
    EXPECT_EQ(table().section(u'\n', 3, 3), QStringLiteral("D03 ,        0 ,           0 ,        0 ,        0"));

    // Leaving the grid again returns to a typed base point.
    enterGrid();
    leaveGrid();
    EXPECT_EQ(w->ComboID->currentText(), QStringLiteral("-自定义-"));
    EXPECT_TRUE(w->TextX->isEnabled());
    EXPECT_EQ(w->TextX->text() + w->TextY->text() + w->TextZ->text(), QStringLiteral("000"));

    // A typed base point is read as the number it holds and written back.
    w->TextX->setText(QStringLiteral("4387099.482"));
    w->TextY->setText(QStringLiteral("５６９０８４．２５２０"));
    w->TextZ->setText(QStringLiteral(" 23.851 "));
    run();
    EXPECT_EQ(w->TextX->text() + u'|' + w->TextY->text() + u'|' + w->TextZ->text(),
              QStringLiteral("4387099.482|569084.252|23.851"));
    EXPECT_EQ(table().section(u'\n', 3, 3), QStringLiteral("D03 ,        0 ,           0 ,        0 ,        0"));
    EXPECT_TRUE(host->messages.isEmpty());

    // One that holds no number is named, never read as its leading number or 0.
    w->TextX->setText(QStringLiteral("4387099.482米"));
    run();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("基准点 X “4387099.482米”不是一个数，请修改后再计算。"));
    EXPECT_EQ(table(), QStringLiteral(" "));
    EXPECT_EQ(w->TextX->text() + u'|' + w->TextY->text() + u'|' + w->TextZ->text(),
              QStringLiteral("4387099.482米|569084.252|23.851"));
}

// A letter O typed for a zero ("5620OO") was tidied to 00005620.000: the area
// came out 133,222 hectares and the drawing a flat line. The cell is named and
// kept; nothing is computed until it is mended.
TEST_F(BearingAreaWindowTest, ACellThatIsNoNumberStopsTheRunByRowAndColumn)
{
    FlexGrid* g = w->FlexGrid1;
    ASSERT_EQ(NormaliseGridChars(g->cellText(0, 1)).left(1), QStringLiteral("Y")) << g->cellText(0, 1).toStdString();
    run();
    ASSERT_EQ(w->Label2->text(), QStringLiteral("4"));

    // The user pastes five corners copied from a spreadsheet (TABs between the
    // columns), D05's Y typed there with two letters O.
    const QString block = kBlockWithLetterO;
    paste(block);
    QTableView* view = g->gridView();
    QStringList cells;
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < 4; ++c)
            cells << g->cellText(r, c);
    ASSERT_EQ(cells.join(u'\t'), QString(block).replace(QStringLiteral("\r\n"), QStringLiteral("\t")).chopped(1));

    run();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("第 5 行（D05）的 Y 值“5620OO”不是一个数，请修改后再计算。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("方位与面积"));
    QStringList after;
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < 4; ++c)
            after << g->cellText(r, c);
    EXPECT_EQ(after, cells) << "every cell as the user left it";
    EXPECT_EQ(w->Label2->text(), QStringLiteral("---"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("---"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("---"));
    EXPECT_EQ(table(), QStringLiteral(" "));
    EXPECT_FALSE(w->PictSC->drawing().has_value());
    EXPECT_FALSE(w->dcBut打印->isEnabled());

    // Mended in its cell (click, type, Return), the five corners are computed.
    host->messages.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(4, 1)).center());
    ASSERT_EQ(g->currentRow(), 5);
    ASSERT_EQ(g->currentCol(), 1);
    g->cellEditor()->selectAll();
    QTest::keyClicks(g->cellEditor(), QStringLiteral("562000"));
    QTest::keyClick(g->cellEditor(), Qt::Key_Return);
    run();
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("5"));
    EXPECT_EQ(table().count(u'\n'), 6);
    ASSERT_TRUE(w->PictSC->drawing().has_value());
    EXPECT_EQ(w->PictSC->drawing()->layout.points.size(), 5u);
}

// One Y with a zone number among six-digit ones made 9,031,075 hectares and a
// collapsed drawing, silently. The rows of each kind are named, every cell is
// kept and nothing is computed until they agree.
TEST_F(BearingAreaWindowTest, RowsMixingYWithAndWithoutAZoneNumberAreNamed)
{
    FlexGrid* g = w->FlexGrid1;
    paste(QStringLiteral("D01\t00564644.780\t4391780.085\t23.441\r\n"
                         "D02\t00569036.220\t4391842.427\t19.838\r\n"
                         "D03\t00569084.252\t4387099.482\t23.851\r\n"
                         "D04\t00564700.256\t4387088.140\t35.956\r\n"
                         "D05\t40565000.000\t4389000\t20\r\n"));
    const QStringList cells = cellTexts(5);
    run();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("Y 值有的带分带号、有的不带，必须统一，请修改后再计算。\r\n"
                                                     "带分带号（7 至 8 位整数）：第 5 行（D05）\r\n"
                                                     "不带分带号（6 位整数）：第 1 行（D01）、第 2 行（D02）等 4 行"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("方位与面积"));
    EXPECT_EQ(cellTexts(5), cells) << "every cell as the user left it";
    for (QLabel* number : {w->Label2, w->Label4, w->Label6})
        EXPECT_EQ(number->text(), QStringLiteral("---"));
    EXPECT_EQ(table(), QStringLiteral(" "));
    EXPECT_FALSE(w->PictSC->drawing().has_value());
    EXPECT_FALSE(w->dcBut打印->isEnabled());
    EXPECT_EQ(w->TextY->text(), QStringLiteral("0"));

    // Leaving the grid lists no base point from rows that do not agree.
    leaveGrid();
    EXPECT_EQ(comboEntries(), QStringList{"-自定义-"});

    // Mended in its cell (double-click, type, leave with the mouse): five corners.
    host->messages.clear();
    editCell(5, 1, QStringLiteral("565000"));
    clickCell(1, 0);
    EXPECT_EQ(g->cellText(5, 1), QStringLiteral("00565000.000"));
    run();
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("5"));
    EXPECT_EQ(table().count(u'\n'), 6);
}

// The outline is checked with the routine of the atlas's polygon page before
// an area is given. A 200 m × 100 m rectangle with its corners in crossing
// order showed 0 公顷, and a five-corner block with J3 and J4 in each other's
// place 6.75 for 14.375, without a word: refused now, the crossing edges named
// (the count, the table and the drawing stay, so the order can be mended).
TEST_F(BearingAreaWindowTest, AnOutlineThatCrossesItselfHasNoArea)
{
    const struct {
        const char* what;
        const char* rows;
        const char* count;
        const char* words;
    } cases[] = {
        {"rectangle D1 D2 D4 D3",
         "D1\t564600\t4391780\t\r\nD2\t564800\t4391780\t\r\nD4\t564600\t4391680\t\r\nD3\t564800\t4391680\t\r\n", "4",
         "角点 D2—D4 与 D3—D1 的连线相交（第 2、3 行与第 4、1 行），区块的边界自相交叉，不能计算面积；请按边界顺序排列角点后再计算。"},
        {"pentagon J1 J2 J4 J3 J5",
         "J1\t564000\t4391000\t\r\nJ2\t564350\t4391000\t\r\nJ4\t564200\t4391400\t\r\nJ3\t564450\t4391250\t\r\n"
         "J5\t563950\t4391250\t\r\n",
         "5", "角点 J2—J4 与 J3—J5 的连线相交（第 2、3 行与第 4、5 行），区块的边界自相交叉，不能计算面积；请按边界顺序排列角点后再计算。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host->messages.clear();
        w->FlexGrid1->ZovGridClear();
        paste(QString::fromUtf8(c.rows));
        const int rows = int(QString::fromUtf8(c.rows).count(QStringLiteral("\r\n")));
        const QStringList cells = cellTexts(rows);
        run();
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages[0].text, QString::fromUtf8(c.words));
        EXPECT_EQ(host->messages[0].title, QStringLiteral("方位与面积"));
        EXPECT_EQ(w->Label2->text(), QString::fromUtf8(c.count));
        EXPECT_EQ(w->Label4->text(), QStringLiteral("---"));
        EXPECT_EQ(w->Label6->text(), QStringLiteral("---"));
        EXPECT_EQ(table().count(u'\n'), rows + 1) << "the bearings are still given";
        ASSERT_TRUE(w->PictSC->drawing().has_value());
        EXPECT_EQ(int(w->PictSC->drawing()->layout.points.size()), rows);
    }
    // In boundary order the pentagon has its area: 143750 m².
    host->messages.clear();
    w->FlexGrid1->ZovGridClear();
    paste(QStringLiteral("J1\t564000\t4391000\t\r\nJ2\t564350\t4391000\t\r\nJ3\t564450\t4391250\t\r\n"
                         "J4\t564200\t4391400\t\r\nJ5\t563950\t4391250\t\r\n"));
    run();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(w->Label2->text() + u'|' + w->Label4->text() + u'|' + w->Label6->text(), QStringLiteral("5|14.375|215.625"));
}

// A corner typed again right after itself, or the first corner typed again at
// the end to close the block, was counted as a fifth corner of a rectangle:
// counted once now, and said so. Corners on one line enclose no area.
TEST_F(BearingAreaWindowTest, RepeatedCornersAreCountedOnceAndSaidSo)
{
    const struct {
        const char* what;
        const char* rows;
        const char* figures; // count | hectares | mu
        const char* words;
    } cases[] = {
        {"closed by D1 again", "D1\t564600\t4391780\r\nD2\t564800\t4391780\r\nD3\t564800\t4391680\r\n"
                               "D4\t564600\t4391680\r\nD1\t564600\t4391780\r\n",
         "4|2|30", "第 5 行（D1）与第 1 行（D1）是同一个角点（首点在末尾重复），只计一次。\r\n区块共 4 个角点。"},
        {"D2 typed twice", "D1\t564600\t4391780\r\nD2\t564800\t4391780\r\nD2\t564800\t4391780\r\n"
                           "D3\t564800\t4391680\r\nD4\t564600\t4391680\r\n",
         "4|2|30", "第 3 行（D2）与第 2 行（D2）是同一个角点（连续重复），只计一次。\r\n区块共 4 个角点。"},
        {"three corners on one line", "P1\t564600\t4391780\r\nP2\t564700\t4391730\r\nP3\t564800\t4391680\r\n", "3|0|0",
         "各角点重合或在一条直线上，面积为零。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host->messages.clear();
        w->FlexGrid1->ZovGridClear();
        paste(QString::fromUtf8(c.rows));
        run();
        EXPECT_EQ(w->Label2->text() + u'|' + w->Label4->text() + u'|' + w->Label6->text(), QString::fromUtf8(c.figures));
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages[0].text, QString::fromUtf8(c.words));
        EXPECT_TRUE(w->dcBut打印->isEnabled());
    }
}

// A base point with X and Y typed in each other's place was taken without a
// word (distances of about 5,400 km); it is named as the window names the same
// mismatch between two corners, and every box stays as typed.
TEST_F(BearingAreaWindowTest, ABasePointWithXAndYSwappedIsNamed)
{
    enterGrid();
    leaveGrid();
    w->TextX->selectAll();
    QTest::keyClicks(w->TextX, QStringLiteral("569084.252"));
    w->TextY->selectAll();
    QTest::keyClicks(w->TextY, QStringLiteral("4387099.482"));
    run();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("Y 值有的带分带号、有的不带，必须统一，请修改后再计算。\r\n"
                                                     "带分带号（7 至 8 位整数）：基准点\r\n"
                                                     "不带分带号（6 位整数）：第 1 行（D01）、第 2 行（D02）等 4 行"));
    EXPECT_EQ(w->TextX->text() + u'|' + w->TextY->text() + u'|' + w->TextZ->text(),
              QStringLiteral("569084.252|4387099.482|0"));
    for (QLabel* number : {w->Label2, w->Label4, w->Label6})
        EXPECT_EQ(number->text(), QStringLiteral("---"));
    EXPECT_EQ(table(), QStringLiteral(" "));
    EXPECT_FALSE(w->PictSC->drawing().has_value());

    // Typed the right way round: D03 as the base point.
    host->messages.clear();
    w->TextX->selectAll();
    QTest::keyClicks(w->TextX, QStringLiteral("4387099.482"));
    w->TextY->selectAll();
    QTest::keyClicks(w->TextY, QStringLiteral("569084.252"));
    run();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(table().section(u'\n', 3, 3), QStringLiteral("D03 ,        0 ,           0 ,   23.851 ,       90"));
}

// A letter O in the last row of the grid, typed there cell by cell.
TEST_F(BearingAreaWindowTest, ACellThatIsNoNumberInTheGridsLastRowIsNamed)
{
    FlexGrid* g = w->FlexGrid1;
    const int last = g->rows() - 1;
    ASSERT_GT(last, 4);
    editCell(last, 0, QStringLiteral("D09"));
    for (const char* typed : {"5620OO", "4389000", "20"}) {
        QTest::keyClick(g->cellEditor(), Qt::Key_Return);
        QTRY_VERIFY(g->cellEditor()->hasFocus());
        QTest::keyClicks(g->cellEditor(), QString::fromUtf8(typed));
    }
    run(); // the click leaves the cell
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("第 %1 行（D09）的 Y 值“5620OO”不是一个数，请修改后再计算。").arg(last));
    EXPECT_EQ(g->cellText(last, 1), QStringLiteral("5620OO"));
    EXPECT_EQ(g->cellText(last, 2), QStringLiteral("4389000.000")); // the cell editor writes a number in the pattern
    EXPECT_EQ(g->cellText(last, 3), QStringLiteral("20.000"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("---"));
    EXPECT_EQ(table(), QStringLiteral(" "));
}

// What the user typed in the grid's text view was read after the cells: a
// letter O there was tidied to another number and an area computed.
TEST_F(BearingAreaWindowTest, TheTextViewIsReadAsTyped)
{
    FlexGrid* g = w->FlexGrid1;
    QTest::mouseClick(g->findChild<QPushButton*>(QStringLiteral("CommGrid")), Qt::LeftButton);
    ASSERT_TRUE(g->isTextView());
    QPlainTextEdit* text = g->textView();
    ASSERT_TRUE(text->find(QStringLiteral("4387088.140")));
    QTest::keyClicks(text, QStringLiteral("43870OO"));
    run();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("第 4 行（D04）的 X 值“43870OO”不是一个数，请修改后再计算。"));
    EXPECT_FALSE(g->isTextView());
    EXPECT_EQ(g->cellText(4, 2), QStringLiteral("43870OO"));
    EXPECT_EQ(g->cellText(4, 1), QStringLiteral("00564700.256"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("---"));
    EXPECT_EQ(table(), QStringLiteral(" "));
}

// A base point typed with a blank inside was refused here and read as
// 656256.123 in the other field windows: refused alike, with the reason.
TEST_F(BearingAreaWindowTest, ABasePointBoxWithABlankInsideIsNamed)
{
    run();
    ASSERT_EQ(w->Label2->text(), QStringLiteral("4"));
    w->TextY->selectAll();
    QTest::keyClicks(w->TextY, QStringLiteral("656 256.123"));
    run();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("基准点 Y “656 256.123”中间有空格，不是一个数，请修改后再计算。"));
    EXPECT_EQ(w->TextX->text() + u'|' + w->TextY->text() + u'|' + w->TextZ->text(), QStringLiteral("0|656 256.123|0"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("---"));
    EXPECT_EQ(table(), QStringLiteral(" "));
    EXPECT_FALSE(w->PictSC->drawing().has_value());

    // A cell that holds the same text, as the grid keeps a pasted one, is refused alike.
    host->messages.clear();
    w->TextY->selectAll();
    QTest::keyClicks(w->TextY, QStringLiteral("0"));
    w->FlexGrid1->setCellText(2, 1, QStringLiteral("656 256.123"));
    run();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("第 2 行（D02）的 Y 值“656 256.123”中间有空格，不是一个数，请修改后再计算。"));
    EXPECT_EQ(w->FlexGrid1->cellText(2, 1), QStringLiteral("656 256.123"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("---"));
}

TEST_F(BearingAreaWindowTest, EmptyGridAndPlaneGridOnly)
{
    w->FlexGrid1->ZovGridClear();
    run();
    EXPECT_EQ(w->Label2->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0"));
    EXPECT_EQ(table(), QString());
    EXPECT_FALSE(w->PictSC->drawing().has_value());
    EXPECT_FALSE(w->dcBut打印->isEnabled());

    w->FlexGrid1->setZovZbXing(1);
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 0);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("坐标格式错误？"));
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("你提取的坐标数据，不是公里网格式！\r\n\r\n本窗体中，将强制使用公里网格式！"));
}

TEST_F(BearingAreaWindowTest, IdCheckNamesTheLabels)
{
    QTest::mouseClick(w->CheckID, Qt::LeftButton, {}, QPoint(8, w->CheckID->height() / 2));
    EXPECT_EQ(w->CheckID->text(), QStringLiteral(" 不输出序号"));
    EXPECT_EQ(w->CheckID->palette().color(QPalette::WindowText), BgrColour(0xFF0000));
    run();
    ASSERT_TRUE(w->PictSC->drawing().has_value());
    EXPECT_TRUE(w->PictSC->drawing()->labels.empty());
    QTest::mouseClick(w->CheckID, Qt::LeftButton, {}, QPoint(8, w->CheckID->height() / 2));
    EXPECT_EQ(w->CheckID->text(), QStringLiteral(" 输出带序号"));
}

// Without a printer the print button says so and prints nothing; a printer
// that fails says that instead.
TEST_F(BearingAreaWindowTest, PrintingWithoutAPrinterSaysSo)
{
    run();
    ASSERT_TRUE(w->dcBut打印->isEnabled());
    SetPrinterMissing(true);
    QTest::mouseClick(w->dcBut打印, Qt::LeftButton);
    SetPrinterMissing(false);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), NoPrinterMessage);
    EXPECT_TRUE(NoPrinterMessage.contains(QStringLiteral("没有找到可用的打印机")));

    QTemporaryDir dir;
    SetPrintToPdf(dir.filePath(QStringLiteral("no such folder/block.pdf")));
    QTest::mouseClick(w->dcBut打印, Qt::LeftButton);
    SetPrintToPdf(QString());
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->lastMessage(), PrintFailedMessage);
}

TEST_F(BearingAreaWindowTest, PrintsTheDrawingOnOnePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("block.pdf"));
    SetPrintToPdf(pdf);
    run();
    QTest::mouseClick(w->dcBut打印, Qt::LeftButton);
    SetPrintToPdf(QString());
    const test::PdfSummary summary = test::ReadPdf(pdf);
    EXPECT_EQ(summary.pages, 1);
    for (const char* text : {"D01", "D04", "极值：↑北X（ 4387088.14 至 4391842.427 ）　　　面积：2070.07250613785 公顷",
                             "　　　→东Y（ 564644.78 至 569084.252 ）　　　面积：31051.0875920677 亩地"})
        EXPECT_TRUE(summary.text.contains(test::FoldedForPdf(QString::fromUtf8(text)))) << text << "\n" << summary.text.toStdString();
}

// A look at the window after a refused cell, on a real display:
//   QT_QPA_PLATFORM=xcb build/bin/tests_fieldtools --gtest_also_run_disabled_tests --gtest_filter=BearingAreaWindowTest.DISABLED_Look
// (QY_FIELD_LOOK=zone: rows mixing Y with and without a zone number; cross: a
// rectangle with its corners in crossing order.) The window stays open with
// the message until closed.
TEST_F(BearingAreaWindowTest, DISABLED_Look)
{
    if (qgetenv("QY_FIELD_LOOK") == "cross")
        paste(QStringLiteral("D1\t564600\t4391780\t\r\nD2\t564800\t4391780\t\r\nD4\t564600\t4391680\t\r\n"
                             "D3\t564800\t4391680\t\r\n"));
    else if (qgetenv("QY_FIELD_LOOK") == "zone")
        paste(QString(kBlockWithLetterO).replace(QStringLiteral("5620OO"), QStringLiteral("40565000.000")));
    else
        paste(kBlockWithLetterO);
    run();
    ASSERT_EQ(host->messages.size(), 1);
    auto* box = new QMessageBox(QMessageBox::NoIcon, host->messages[0].title, host->messages[0].text,
                                QMessageBox::Ok, w.get());
    QTimer::singleShot(300, box, [box] { box->open(); });
    w->exec();
}
