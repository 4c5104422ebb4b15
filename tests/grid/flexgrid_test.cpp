// The coordinate data grid, driven through its window on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "grid/flexgrid.h"
#include "grid/gridtestwindow.h"
#include "tests/grid/gridwindow_fixture.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridtext.h"
#include "grid/text/pastetext.h"
#include "platform/gbk.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

const QString Q = QStringLiteral("\"");

using test::KeyIn;

class FlexGridTest : public test::GridWindowFixture {
protected:
    QLineEdit* editor() const { return grid->cellEditor(); }


    void fillPoints()
    {
        grid->setZovShunXu(1);
        const QString rows[3][5] = {
            {"P1", "4429727.124", "20542697.738", "56.000", ""},
            {"P2", "4430685.307", "20628095.503", "", "跨带"},
            {"P3", "4431120.500", "20500000.000", "12.300", ""},
        };
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                grid->setCellText(r + 1, c, rows[r][c]);
    }

};

} // namespace

TEST_F(FlexGridTest, CreatedWithDefaults)
{
    EXPECT_EQ(grid->rows(), 8);
    EXPECT_EQ(grid->ZovZbXing(), 0);
    EXPECT_EQ(grid->ZovZbDaLei(), QStringLiteral("北京54"));
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral(" Id "));
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("Y (北京54)"));
    EXPECT_EQ(grid->cellText(0, 2), QStringLiteral("X (北京54)"));
    EXPECT_EQ(grid->cellText(0, 3), QStringLiteral("　　H（M）"));
    EXPECT_EQ(grid->cellText(0, 4), QStringLiteral("　LX=0"));
    EXPECT_EQ(button("CommBack")->text(), QStringLiteral("回退0"));
    EXPECT_FALSE(button("CommBack")->isEnabled());
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(window->typeEvents(), 2); // the type read and the final type-change handling
}

TEST_F(FlexGridTest, TypingIntoCellsTidiesEachColumn)
{
    type(1, 0, QStringLiteral("ABCDEFG"));
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("ABCDEFG")) << "no ID is cut";
    EXPECT_EQ(grid->currentCol(), 1);
    KeyIn(editor(), QStringLiteral("２０５４２６９７.７３８"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("20542697.738")); // Y pattern (order Y X)
    KeyIn(editor(), QStringLiteral("765.4"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("0000765.400"));
    KeyIn(editor(), QStringLiteral("12 3.5"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("12 3.5")) << "a blank inside makes no number: kept as typed";
    KeyIn(editor(), QStringLiteral(" 跨 带"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid->cellText(1, 4), QStringLiteral("跨 带")) << "a remark is only trimmed";
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentCol(), 0);

    type(2, 3, QStringLiteral("   "));
    EXPECT_EQ(grid->cellText(2, 3), QString());
    type(2, 3, QStringLiteral("abc"));
    EXPECT_EQ(grid->cellText(2, 3), QStringLiteral("abc")) << "no number is made of a text that is none";
}

// The editor writes only a text the user changed; what it writes reads as the
// column's kind or stays exactly as typed; and each change can be taken back.
TEST_F(FlexGridTest, CellEditorRewritesOnlyWhatWasChangedAndReads)
{
    struct Case {
        short type;
        int col;
        QString typed, stored;
    };
    const Case cases[] = {
        {0, 1, "117°45′14.1234" + Q, "117°45′14.1234" + Q}, // an angle under 平面公里网
        {0, 2, "39:39:26", "39:39:26"},
        {0, 1, "4.4E6x", "4.4E6x"},
        {0, 1, "５６４７０２.５９８", "00564702.598"},
        {0, 2, "1E6", "1000000.000"},
        {0, 3, "2 3.441", "2 3.441"},
        {0, 3, "23,441", "23,441"},
        {0, 1, "656 256.123", "656 256.123"},
        {0, 2, "６５６ ２５６.１２３", "６５６ ２５６.１２３"}, // kept as typed, not in its half-width form
        {0, 3, "1O.838", "1O.838"},
        {1, 1, "117°4514″", "117°4514″"},
        {1, 2, "117°45′14.1.2″", "117°45′14.1.2″"},
        {1, 1, "39°3926″", "39°3926″"},
        {1, 2, "1°2°3°", "1°2°3°"},
        {1, 1, "--117°45′", "--117°45′"},
        {1, 2, "１１７° ４５′", "117°45′00.00000" + Q},
        {1, 1, "4391819.316", "4391819.316"}, // a plane coordinate under 经纬度
        {1, 2, "117°45′14.1234" + Q, "117°45′14.12340" + Q},
        {3, 1, "39.3926", "39.392600000"},
        {3, 2, "abc", "abc"},
    };
    for (const Case& c : cases) {
        grid->setZovZbXing(c.type);
        grid->setCellText(1, c.col, QString());
        type(1, c.col, c.typed);
        EXPECT_EQ(grid->cellText(1, c.col), c.stored) << c.type << " " << c.col << " " << qPrintable(c.typed);
    }

    // Opened and left on every cell of a row that does not read, by Return, the
    // arrows and a click elsewhere: nothing changes and nothing is stored to undo.
    window.reset();
    window = std::make_unique<GridTestWindow>();
    window->show();
    grid = window->grid();
    const std::vector<QString> kept = {"D01", "117°45′14.12340" + Q, "39°39′26.00000" + Q, "23.441", "注"};
    for (int c = 0; c < 5; ++c)
        grid->setCellText(1, c, kept[size_t(c)]);
    grid->setCurrentCell(1, 0);
    for (int c = 0; c < 5; ++c)
        QTest::keyClick(editor(), Qt::Key_Return);
    for (int c = 0; c < 5; ++c) {
        grid->setCurrentCell(1, c);
        QTest::keyClick(editor(), Qt::Key_Down);
        QTest::keyClick(editor(), Qt::Key_Up);
        grid->setCurrentCell(3, c);
    }
    EXPECT_EQ(rowTexts(1), kept);
    EXPECT_FALSE(button("CommBack")->isEnabled());

    // A change is stored first: 回退 brings the row back as it was.
    type(1, 3, QStringLiteral("7"));
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("7.000"));
    EXPECT_EQ(button("CommBack")->text(), QStringLiteral("回退1"));
    ASSERT_TRUE(button("CommBack")->isEnabled());
    click("CommBack");
    EXPECT_EQ(rowTexts(1), kept);

    // A change of angle type leaves a plane coordinate under 经纬度 and an
    // angle that does not read as they are, and converts the rest.
    grid->setZovZbXing(1);
    grid->setCellText(2, 1, QStringLiteral("4391819.316"));
    grid->setCellText(2, 2, QStringLiteral("117°4514″"));
    grid->setCellText(3, 1, QStringLiteral("117°45′14.1.2″"));
    grid->setCellText(3, 2, QStringLiteral("39°39′26″"));
    grid->setZovZbXing(3);
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("4391819.316"));
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("117°4514″"));
    EXPECT_EQ(grid->cellText(3, 1), QStringLiteral("117°45′14.1.2″"));
    EXPECT_EQ(grid->cellText(3, 2), QStringLiteral("39.392600000"));
}

// The editor writes what the user changed, and nothing else: a cell opened and
// left as it stands (also a text a paste left untidied) stays, a change whose
// tidied text is the cell's own stores no undo step, and a text that does not
// read is kept as typed, not in a normalised form.
TEST_F(FlexGridTest, CellEditorWritesOnlyAChangeAndKeepsItAsTyped)
{
    const std::vector<QString> pasted = {"P1", "564702.5984", "4391819.3", "23.4", " 注 "};
    for (int c = 0; c < 5; ++c)
        grid->setCellText(1, c, pasted[size_t(c)]);
    grid->setCurrentCell(1, 0);
    for (int c = 0; c < 5; ++c)
        QTest::keyClick(editor(), Qt::Key_Return);
    for (int c = 0; c < 5; ++c) {
        grid->setCurrentCell(1, c);
        QTest::keyClick(editor(), Qt::Key_Down);
        QTest::keyClick(editor(), Qt::Key_Up);
    }
    grid->setCurrentCell(3, 0);
    EXPECT_EQ(rowTexts(1), pasted);
    EXPECT_FALSE(button("CommBack")->isEnabled());

    type(2, 1, QStringLiteral("564702.598"));
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("00564702.598"));
    EXPECT_EQ(button("CommBack")->text(), QStringLiteral("回退1"));
    click("CommBack"); // back to before that change
    EXPECT_EQ(grid->cellText(2, 1), QString());
    type(2, 1, QStringLiteral("00564702.598"));
    type(2, 1, QStringLiteral("564702.598")); // the same text once tidied: no change
    type(2, 1, QStringLiteral(" 564702.598 "));
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("00564702.598"));
    EXPECT_EQ(button("CommBack")->text(), QStringLiteral("回退1")) << "one change, one undo step";
    click("CommBack");
    EXPECT_EQ(grid->cellText(2, 1), QString());

    type(2, 2, QStringLiteral("４３９１８１９.３１Ｏ"));
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("４３９１８１９.３１Ｏ"));
}

// IDs were cut to four characters: 100001 and 100002 became two points "1000".
// Typed decimals were rounded to the pattern's: 4391819.3165 became
// 4391819.317. Both stay as typed, through the editor, the tidy and the view.
TEST_F(FlexGridTest, AnIdIsNeverCutAndATypedDecimalNeverRounded)
{
    grid->setZovShunXu(1);
    type(1, 0, QStringLiteral("100001"));
    type(2, 0, QStringLiteral("100002"));
    type(1, 1, QStringLiteral("4391819.3165"));
    type(1, 2, QStringLiteral("564702.5"));
    type(1, 3, QStringLiteral("23.44159"));
    const std::vector<QString> row1{"100001", "4391819.3165", "00564702.500", "23.44159", ""};
    EXPECT_EQ(rowTexts(1), row1);
    EXPECT_EQ(grid->cellText(2, 0), QStringLiteral("100002"));
    EXPECT_EQ(grid->gridView()->model()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("100001"))
        << "an ID wider than its column shows whole under the mouse";
    EXPECT_TRUE(grid->ZovGridMyChuLi());
    EXPECT_EQ(rowTexts(1), row1);
    EXPECT_EQ(grid->cellText(2, 0), QStringLiteral("100002"));
    click("CommGrid");
    click("CommGrid");
    EXPECT_EQ(rowTexts(1), row1);

    grid->setZovZbXing(1);
    type(3, 1, QStringLiteral("39°59′59.123456″"));
    EXPECT_EQ(grid->cellText(3, 1), QStringLiteral("39°59′59.123456\""));
    grid->setZovZbXing(4);
    EXPECT_EQ(grid->cellText(3, 1), QStringLiteral("39.9997565156")) << "the seconds' decimals carried";
}

TEST_F(FlexGridTest, EnterAtTheLastCellAppendsARowAndDownDoesNot)
{
    grid->setCurrentCell(7, 4);
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(grid->rows(), 8);
    EXPECT_EQ(grid->currentRow(), 7);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid->rows(), 9);
    EXPECT_EQ(grid->currentRow(), 8);
    EXPECT_EQ(grid->currentCol(), 0);
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 7);
    QTest::keyClick(editor(), Qt::Key_PageUp);
    EXPECT_EQ(grid->currentCol(), 0);
}

TEST_F(FlexGridTest, AngleMarkKeysOnlyWhereTheyApply)
{
    grid->setZovZbXing(1);
    grid->setCurrentCell(1, 1);
    editor()->clear();
    KeyIn(editor(), QStringLiteral("39"));
    QTest::keyClick(editor(), Qt::Key_F5);
    KeyIn(editor(), QStringLiteral("59"));
    QTest::keyClick(editor(), Qt::Key_F6);
    KeyIn(editor(), QStringLiteral("59.9"));
    QTest::keyClick(editor(), Qt::Key_F7);
    QTest::keyClick(editor(), Qt::Key_F8);
    EXPECT_EQ(editor()->text(), QStringLiteral("39°59′59.9") + Q);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("39°59′59.90000") + Q);
}

TEST_F(FlexGridTest, TypeChangeConvertsAngleColumnsAndBack)
{
    QSignalSpy xing(grid, &FlexGrid::ZovEventXing);
    grid->setZovZbXing(1);
    grid->setCellText(1, 1, QStringLiteral("39°59′59.9") + Q);
    grid->setCellText(1, 2, QStringLiteral("116°20′00") + Q);
    grid->setCellText(1, 3, QStringLiteral("5.000"));
    grid->setZovZbXing(3);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("39.595990000"));
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("116.200000000"));
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("5.000"));
    EXPECT_EQ(grid->cellText(0, 4), QStringLiteral("　LX=3"));
    grid->setZovZbXing(4);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("39.999972222"));
    grid->setZovZbXing(2);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("39:59:59.90000"));
    grid->setZovZbXing(1);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("39°59′59.90000") + Q);
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("116°20′00.00000") + Q);
    grid->setZovZbXing(1); // the same type: still an event
    EXPECT_EQ(xing.count(), 6);
    // To and from plane coordinates nothing is converted.
    grid->setZovZbXing(0);
    grid->setZovZbXing(2);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("39°59′59.90000") + Q);
}

TEST_F(FlexGridTest, TypeChangeReachesRow1200Only)
{
    grid->setZovGridRowS(1202);
    grid->setZovZbXing(1);
    grid->setCellText(1200, 1, QStringLiteral("1°30′"));
    grid->setCellText(1201, 1, QStringLiteral("1°30′"));
    grid->setZovZbXing(3);
    EXPECT_EQ(grid->cellText(1200, 1), QStringLiteral("01.300000000"));
    EXPECT_EQ(grid->cellText(1201, 1), QStringLiteral("1°30′"));
}

TEST_F(FlexGridTest, TidyFormatsAndNamesRows)
{
    grid->setZovGridRowS(50);
    grid->setZovShunXu(1);
    grid->setCellText(1, 1, QStringLiteral(" 765.4 "));
    grid->setCellText(1, 3, QStringLiteral("27.5"));
    grid->setCellText(3, 0, QStringLiteral("ABCDEF"));
    grid->setCellText(45, 3, QStringLiteral("1"));
    EXPECT_TRUE(grid->ZovGridMyChuLi());
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{"D001", "0000765.400", "", "27.500", ""}));
    EXPECT_EQ(rowTexts(2), (std::vector<QString>{"", "", "", "", ""}));
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("ABCDEF"));
    EXPECT_EQ(grid->cellText(45, 0), QStringLiteral("D045"));
}

TEST_F(FlexGridTest, GridToArraysFollowsTheOrderAndSkipsBlankRows)
{
    grid->setCellText(2, 0, QStringLiteral("P"));
    grid->setCellText(2, 1, QStringLiteral("y"));
    grid->setCellText(2, 2, QStringLiteral("x"));
    EXPECT_TRUE(grid->ZovGridToShuZu());
    EXPECT_EQ(GridRowCount, 1);
    EXPECT_EQ(GridYTexts[1], QStringLiteral("y"));
    EXPECT_EQ(GridXTexts[1], QStringLiteral("x"));
    EXPECT_EQ(GridXTexts[0], QStringLiteral("X (北京54)"));
    EXPECT_EQ(GridDataForm[1], 0);
    EXPECT_EQ(GridDataSystemName, QStringLiteral("北京54"));

    grid->setZovGridRowS(1201);
    grid->setCellText(1200, 0, QStringLiteral("Z"));
    grid->ZovGridToShuZu();
    EXPECT_EQ(GridRowCount, 1);
    grid->setCellText(999, 0, QStringLiteral("Z"));
    grid->ZovGridToShuZu();
    EXPECT_EQ(GridRowCount, 2);
}

TEST_F(FlexGridTest, ArraysToGridGrowsTheGridOnlyWhenNeeded)
{
    GridTableToArrays(ParseGridText(QStringLiteral("*ID,X,Y\r\n") + QStringLiteral("A,1,2\r\n").repeated(10)).table);
    ASSERT_EQ(GridRowCount, 10);
    grid->ZovGridFromShuZu();
    EXPECT_EQ(grid->rows(), 12);
    EXPECT_EQ(grid->ZovShunXu(), 1);
    EXPECT_EQ(grid->cellText(10, 1), QStringLiteral("1"));
    GridTableToArrays(ParseGridText(QStringLiteral("A,1,2\r\nB,3,4\r\nC,5,6\r\n")).table);
    grid->ZovGridFromShuZu();
    EXPECT_EQ(grid->rows(), 12);
    EXPECT_EQ(grid->cellText(3, 1), QStringLiteral("5"));
    EXPECT_EQ(grid->cellText(4, 1), QString());
    EXPECT_EQ(grid->ZovShunXu(), 0);
}

TEST_F(FlexGridTest, ClearAndHeadersAndSystemName)
{
    grid->ZovGridClear();
    EXPECT_EQ(grid->cellText(0, 1), QString());
    grid->setZovZbDaLei(QStringLiteral("   "));
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("Y      "));
    EXPECT_EQ(grid->cellText(0, 2), QStringLiteral("X      "));
}

TEST_F(FlexGridTest, GridAsTextAndFromText)
{
    fillPoints();
    EXPECT_EQ(grid->ZovGridToText(),
              QStringLiteral("*Id , X (北京54) , Y (北京54) , 　　H（M） , 　LX=0\r\n"
                             "P1 , 4429727.124 , 20542697.738 , 56.000\r\n"
                             "P2 , 4430685.307 , 20628095.503 ,  , 跨带\r\n"
                             "P3 , 4431120.500 , 20500000.000 , 12.300\r\n"));
    QSignalSpy lei(grid, &FlexGrid::ZovEventLei);
    grid->ZovGridFromText(QStringLiteral("*Y(西安80),X(西安80)\r\n1,2\r\n"));
    EXPECT_EQ(grid->ZovZbDaLei(), QStringLiteral("西安80"));
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("D001"));
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->cellText(2, 1), QString());
    EXPECT_EQ(lei.count(), 0);
}

TEST_F(FlexGridTest, DeletionsFillTheUndoRingAndUndoCycles)
{
    for (int r = 1; r <= 7; ++r)
        grid->setCellText(r, 0, QStringLiteral("R%1").arg(r));
    std::vector<std::vector<QString>> states;
    for (int i = 0; i < 4; ++i) {
        states.push_back({grid->cellText(1, 0), grid->cellText(2, 0)});
        grid->setCurrentCell(1, 0);
        click("CommDel");
        EXPECT_EQ(button("CommBack")->text(), QStringLiteral("回退1"));
    }
    EXPECT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("R5"));
    QSignalSpy lei(grid, &FlexGrid::ZovEventLei);
    // Slot 1 holds the state before the last deletion, slot 3 the one before the second.
    const QString expected[4] = {"R4", "R3", "R2", "R4"};
    for (int i = 0; i < 4; ++i) {
        click("CommBack");
        EXPECT_EQ(grid->cellText(1, 0), expected[i]) << i;
        EXPECT_EQ(button("CommBack")->text(), QStringLiteral("回退%1").arg(i == 3 ? 2 : (i + 1) % 3 + 1));
    }
    EXPECT_EQ(lei.count(), 4);
}

TEST_F(FlexGridTest, DeleteAndInsertRowLimits)
{
    grid->setZovGridRowS(3);
    grid->setCurrentCell(1, 0);
    click("CommDel");
    EXPECT_EQ(grid->rows(), 3);
    click("CommAdd"); // three rows: appended at the end
    EXPECT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral(" "));
    grid->setCellText(3, 1, QStringLiteral("last"));
    grid->setCurrentCell(3, 2);
    click("CommDel");
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->currentRow(), 2);

    grid->setZovGridRowS(8);
    grid->setCellText(2, 0, QStringLiteral("B"));
    grid->setCurrentCell(2, 3);
    click("CommAdd");
    EXPECT_EQ(grid->rows(), 9);
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral(" "));
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("B"));
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentCol(), 0);
}

TEST_F(FlexGridTest, ClearWithOneCellEmptiesAllAndCanBeUndone)
{
    fillPoints();
    grid->setCurrentCell(2, 2);
    click("CommClear");
    EXPECT_EQ(grid->cellText(1, 1), QString());
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("X (北京54)"));
    click("CommBack");
    EXPECT_EQ(grid->cellText(3, 2), QStringLiteral("20500000.000"));

    grid->selectRange(1, 3, 3, 4);
    click("CommClear");
    EXPECT_EQ(grid->cellText(1, 3), QString());
    EXPECT_EQ(grid->cellText(2, 4), QString());
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("20542697.738"));
}

TEST_F(FlexGridTest, SavedFileLoadsBackEqual)
{
    fillPoints();
    grid->setZovZbDaLei(QStringLiteral("西安80"));
    const QString path = dir.filePath(QStringLiteral("points"));
    host->saveNames.push_back(path);
    click("CommSave");
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".txt")));
    EXPECT_TRUE(host->messages.isEmpty());
    const auto text = ReadGbkFile(path + QStringLiteral(".txt"));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->startsWith(QStringLiteral("*ID ,  X (西安80) ,   Y (西安80) , 　　H（M） , 　LX=0\r\n")));
    EXPECT_TRUE(text->endsWith(QStringLiteral("12.300\r\n\r\n")));

    GridTestWindow other;
    other.show();
    FlexGrid* g2 = other.grid();
    host->openNames.push_back(path + QStringLiteral(".txt"));
    QSignalSpy lei(g2, &FlexGrid::ZovEventLei);
    QTest::mouseClick(g2->findChild<QPushButton*>(QStringLiteral("CommRead")), Qt::LeftButton);
    EXPECT_EQ(lei.count(), 1);
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g2->cellText(r, c), grid->cellText(r, c)) << r << "," << c;
    EXPECT_EQ(g2->ZovZbDaLei(), QStringLiteral("西安80"));
    EXPECT_EQ(g2->ZovShunXu(), 1);
    EXPECT_EQ(g2->currentRow(), 1);
    EXPECT_EQ(g2->currentCol(), 0);
    // The grid before the load comes back with one undo step.
    QTest::mouseClick(g2->findChild<QPushButton*>(QStringLiteral("CommBack")), Qt::LeftButton);
    EXPECT_EQ(g2->cellText(1, 1), QString());
}

TEST_F(FlexGridTest, SavingOverAnExistingFileAsksFirst)
{
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    host->saveNames.push_back(path);
    click("CommSave");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("该文本文件已经存在！是否覆盖此文件？"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("是否覆盖？"));
    EXPECT_EQ(ReadGbkFile(path).value(), QStringLiteral("keep"));

    // In the text view the text is written exactly as it stands.
    click("CommGrid");
    grid->setTextViewText(QStringLiteral("free text\r\nline 2"));
    host->saveNames.push_back(path);
    host->answers.push_back(MessageAnswer::Yes);
    click("CommSave");
    EXPECT_EQ(ReadGbkFile(path).value(), QStringLiteral("free text\r\nline 2\r\n"));
}

TEST_F(FlexGridTest, SaveFailureIsReported)
{
    const QString path = dir.filePath(QStringLiteral("no/such/folder/a.txt"));
    host->saveNames.push_back(path);
    click("CommSave");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                          + QStringLiteral(" ] 没有存储：所在的文件夹不存在。\r\n没有留下不完整的文件。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("存储异常"));
}

TEST_F(FlexGridTest, UnreadableFileChangesNothing)
{
    fillPoints();
    host->openNames.push_back(dir.filePath(QStringLiteral("missing.txt")));
    click("CommRead");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("提取文本格式文件时出现异常！"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("提取异常"));
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("4429727.124"));
    EXPECT_FALSE(button("CommBack")->isEnabled());
    host->openNames.push_back(QStringLiteral("   ")); // cancelled
    click("CommRead");
    EXPECT_EQ(host->messages.size(), 1);
}

TEST_F(FlexGridTest, MalformedFileLoadsEveryRow)
{
    const QString path = dir.filePath(QStringLiteral("bad.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // GBK bytes of 测站 on one line.
    QByteArray bytes = "*ID,X\r\n,,,,,,,\r\nabc\n\n-,-,-\r;;;\r\n\xb2\xe2\xd5\xbe\r\n1,2,3,4,5,6,7,8,9\r\n";
    for (int i = 0; i < 20; ++i)
        bytes += "\t\t,\r\n" + QByteArray::number(i) + ",x";
    f.write(bytes);
    f.close();
    host->openNames.push_back(path);
    click("CommRead");
    // Every line that holds anything is a row, in the columns the header
    // gives (an ID column; Y first); a line of separators only is none. The
    // lines that do not fit stand whole in their first coordinate and are
    // named by their row and their line in one message.
    using Cells = std::vector<QString>;
    EXPECT_EQ(rowTexts(1), (Cells{"", "abc", "", "", ""}));
    EXPECT_EQ(rowTexts(2), (Cells{"-", "-", "-", "", ""}));
    EXPECT_EQ(rowTexts(3), (Cells{"", ";;;", "", "", ""}));
    EXPECT_EQ(rowTexts(4), (Cells{"", "测站", "", "", ""}));
    EXPECT_EQ(rowTexts(5), (Cells{"1", "2", "3", "4,5,6,7,8,9", ""}));
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(rowTexts(6 + i), (Cells{QString::number(i), "x", "", "", ""})) << "row " << 6 + i;
    EXPECT_EQ(rowTexts(25), (Cells{"", "19,x", "", "", ""}));
    EXPECT_EQ(grid->rows(), 27) << "one empty row below the last";
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("文本中有 4 行与各列对不上，这些行整行原样放在该行的第一个坐标格中，转换时不参加转换：\r\n\r\n"
                             "第 1 行（文本第 3 行）“abc”只有 1 项，一行至少要有点号和两个坐标\r\n"
                             "第 3 行（文本第 6 行）“;;;”只有 1 项，一行至少要有点号和两个坐标\r\n"
                             "第 4 行（文本第 7 行）“测站”只有 1 项，一行至少要有点号和两个坐标\r\n"
                             "第 25 行（文本第 29 行）“19,x”只有 2 项，一行至少要有点号和两个坐标\r\n\r\n"
                             "各列依次为：点号、Y、X、高程（由标题行决定）。\r\n\r\n"
                             "请用逗号分开各项（点号、两个坐标、高程、备注），或修改这些行。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("请修改数据"));
}

// A file of more points than a list takes says how many were left out, down
// to the one 1000th point; 999 points load without a word.
TEST_F(FlexGridTest, AFileBeyondAListSaysWhatWasLeftOut)
{
    struct Case {
        int points;
        QString said; // empty: nothing
    };
    const Case cases[] = {
        {999, QString()},
        {1000, QStringLiteral("文件中有 1000 个点，超过 999 个点的部分（1 个点）没有提取。")},
        {1005, QStringLiteral("文件中有 1005 个点，超过 999 个点的部分（6 个点）没有提取。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        const QString path = dir.filePath(QStringLiteral("%1.txt").arg(c.points));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= c.points; ++i)
            f.write("P" + QByteArray::number(i) + " , " + QByteArray::number(4000000 + i) + " , 500000\r\n");
        f.close();
        host->messages.clear();
        host->openNames.push_back(path);
        click("CommRead");
        if (c.said.isEmpty()) {
            EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
        } else {
            ASSERT_EQ(host->messages.size(), 1);
            EXPECT_EQ(host->messages[0].text, c.said);
            EXPECT_EQ(host->messages[0].title, QStringLiteral("提取数据"));
        }
        EXPECT_EQ(grid->cellText(999, 0), QStringLiteral("P999"));
        EXPECT_TRUE(grid->cellText(1000, 0).isEmpty());
    }
}

TEST_F(FlexGridTest, ViewSwitchCarriesHandEditsToTheGrid)
{
    fillPoints();
    QSignalSpy lei(grid, &FlexGrid::ZovEventLei);
    click("CommGrid");
    EXPECT_TRUE(grid->isTextView());
    EXPECT_EQ(button("CommGrid")->text(), QStringLiteral("T"));
    EXPECT_FALSE(grid->gridView()->isVisible());
    EXPECT_TRUE(grid->textView()->isVisible());
    QString text = grid->textViewText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("*ID ,  X (北京54) ,   Y (北京54) , 　　H（M） , 　LX=0\r\n")));
    text.replace(QStringLiteral("P2"), QStringLiteral("Q2"));
    grid->setTextViewText(text);
    click("CommGrid");
    EXPECT_FALSE(grid->isTextView());
    EXPECT_EQ(lei.count(), 1);
    EXPECT_EQ(grid->cellText(2, 0), QStringLiteral("Q2"));
    EXPECT_EQ(grid->cellText(2, 4), QStringLiteral("跨带"));
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentCol(), 0);
    EXPECT_TRUE(editor()->isVisible());

    // A method called in the text view switches back first.
    click("CommGrid");
    grid->setTextViewText(QStringLiteral("A,1,2\r\n"));
    grid->ZovGridFromText(QStringLiteral("B,3,4\r\n"));
    EXPECT_EQ(lei.count(), 2);
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("B"));
}

TEST_F(FlexGridTest, TextViewClearAndUndo)
{
    fillPoints();
    click("CommGrid");
    const QString before = grid->textViewText();
    click("CommClear");
    EXPECT_TRUE(grid->textViewText().isEmpty());
    EXPECT_TRUE(button("CommBack")->isEnabled());
    click("CommBack");
    // The text comes back as it stood.
    EXPECT_EQ(grid->textViewText(), before);
    EXPECT_NE(before, QString());
    click("CommGrid");
    EXPECT_FALSE(button("CommBack")->isEnabled()); // the grid ring is empty
}

TEST_F(FlexGridTest, ClipboardRoundTrip)
{
    fillPoints();
    grid->setCurrentCell(2, 2);
    click("CommCopy");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, QStringLiteral(" Id \tX (北京54)\tY (北京54)\t　　H（M）\t　LX=0\r"
                                     "P1\t4429727.124\t20542697.738\t56.000\t\r"
                                     "P2\t4430685.307\t20628095.503\t\t跨带\r"
                                     "P3\t4431120.500\t20500000.000\t12.300\t"));

    GridTestWindow other;
    other.show();
    FlexGrid* g2 = other.grid();
    g2->setZovShunXu(1);
    g2->setCurrentCell(1, 0);
    QTest::mouseClick(g2->findChild<QPushButton*>(QStringLiteral("CommPaste")), Qt::LeftButton);
    // The grid's own header line is no point: the points land from row 1, and
    // every cell below them stays empty.
    for (int r = 1; r < g2->rows(); ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g2->cellText(r, c), r <= 3 ? grid->cellText(r, c) : QString()) << r << "," << c;
    EXPECT_EQ(g2->cellText(0, 0), QStringLiteral(" Id "));

    // Rows 1 to the last of two columns take their headers along.
    grid->selectRange(1, 1, grid->rows() - 1, 2);
    click("CommCopy");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("X (北京54)\tY (北京54)\r4429727.124")));
}

TEST_F(FlexGridTest, PasteSkipsOnlyAFirstLineThatIsAGridHeader)
{
    struct Case { QString text; std::vector<QString> row1, row2; };
    const Case cases[] = {
        {QStringLiteral(" Id \tY (西安80)\tX (西安80)\t　　H（M）\t　LX=0\rP1\t1\t2\t\t"),
         {"P1", "1", "2", "", ""}, {"", "", "", "", ""}},
        // Its X and Y go into the grid's X and Y columns.
        {QStringLiteral("X (北京54)\tY (北京54)\r1\t2"), {"", "2", "1", "", ""}, {"", "", "", "", ""}},
        // Not first, or not a header: kept as text.
        {QStringLiteral("P1\t1\t2\r Id \tX\tY"), {"P1", "1", "2", "", ""}, {"Id", "X", "Y", "", ""}},
        {QStringLiteral("Id\t1\t2"), {"Id", "1", "2", "", ""}, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        grid->ZovGridClear();
        QGuiApplication::clipboard()->setText(c.text);
        grid->setCurrentCell(1, 0);
        click("CommPaste");
        EXPECT_EQ(rowTexts(1), c.row1) << c.text.toStdString();
        EXPECT_EQ(rowTexts(2), c.row2) << c.text.toStdString();
    }
}

// A paste goes where the user put it: a spreadsheet's copy from the selected
// cell (not from row 1, column 0), a list with the ID cell selected by its
// columns, one value into one cell; the cells beside the target stay.
TEST_F(FlexGridTest, APasteStartsAtTheSelectedCell)
{
    struct Case {
        const char* what;
        QString text;
        int row, col;
        std::vector<std::vector<QString>> rows; // the grid's rows row..row + n - 1 afterwards
    };
    const Case cases[] = {
        {"a spreadsheet's copy", QStringLiteral("4391819.316\t564702.598\r\n4391820.5\t564703.5\r\n"), 3, 1,
         {{"", "4391819.316", "564702.598", "", ""}, {"", "4391820.5", "564703.5", "", ""}}},
        {"one value into one cell", QStringLiteral("5,538"), 4, 3, {{"", "", "", "5,538", ""}}},
        {"values, one a line", QStringLiteral("23.441\r\n19.838"), 2, 3, {{"", "", "", "23.441", ""}, {"", "", "", "19.838", ""}}},
        {"a list with the ID cell selected", QStringLiteral("P1,4391819.316,564702.598,23.441\r\nP2,4391820.5,564703.5,1号"),
         5, 0, {{"P1", "4391819.316", "564702.598", "23.441", ""}, {"P2", "4391820.5", "564703.5", "1号", ""}}},
        {"a list in order from another cell", QStringLiteral("1,2,3"), 4, 2, {{"", "", "1", "2", "3"}}},
        {"full-width commas", QStringLiteral("１，２，３\r\n4,5,6\n7,8,9"), 1, 2,
         {{"", "", "１", "２", "３"}, {"", "", "4", "5", "6"}, {"", "", "7", "8", "9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->ZovGridClear();
        grid->setZovShunXu(1);
        if (c.row > 1)
            grid->setCellText(c.row - 1, 1, QStringLiteral("above"));
        QGuiApplication::clipboard()->setText(c.text);
        grid->setCurrentCell(c.row, c.col);
        click("CommPaste");
        if (c.row > 1) {
            EXPECT_EQ(grid->cellText(c.row - 1, 1), QStringLiteral("above"));
        }
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(rowTexts(c.row + int(i)), c.rows[i]) << "row " << c.row + int(i);
        EXPECT_EQ(rowTexts(c.row + int(c.rows.size())), (std::vector<QString>{"", "", "", "", ""})) << "the row below";
        EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    }

    // A two-row, two-column selection takes only its columns; the fields
    // beyond are said, with the lines they stand on.
    grid->ZovGridClear();
    grid->setZovGridRowS(20);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n4\t5\r\n\r\n7\t8\r\n9\t10\t11\r\n12\t13\t14"));
    grid->selectRange(5, 3, 6, 4);
    click("CommPaste");
    EXPECT_EQ(rowTexts(5), (std::vector<QString>{"", "", "", "1", "2"}));
    EXPECT_EQ(rowTexts(6), (std::vector<QString>{"", "", "", "4", "5"}));
    EXPECT_EQ(rowTexts(9), (std::vector<QString>{"", "", "", "9", "10"}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("粘贴的数据中有 2 行的项数多于粘贴到的 2 列（第一处在第 5 行），多出的项没有粘贴。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("粘贴数据"));
}

// A comma line below the points was counted as a row, and the empty row
// erased the grid row below the points.
TEST_F(FlexGridTest, ACommaLineBelowAPastedListErasesNothing)
{
    grid->setCellText(3, 0, QStringLiteral("keep"));
    grid->setCellText(3, 1, QStringLiteral("4391900.000"));
    QGuiApplication::clipboard()->setText(QStringLiteral("P1,4391819.316,564702.598\r\nP2,4391820.5,564703.5\r\n,,,\r\n"));
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_EQ(grid->cellText(2, 0), QStringLiteral("P2"));
    EXPECT_EQ(rowTexts(3), (std::vector<QString>{"keep", "4391900.000", "", "", ""}));
}

TEST_F(FlexGridTest, Paste1200LinesWrites999AndOneEmptyRow)
{
    QString t;
    for (int i = 1; i <= 1200; ++i)
        t += QStringLiteral("P%1\t%1\t%1\r\n").arg(i);
    QGuiApplication::clipboard()->setText(t);
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_EQ(grid->rows(), 1001);
    EXPECT_EQ(grid->cellText(999, 0), QStringLiteral("P999"));
    EXPECT_EQ(grid->cellText(1000, 0), QStringLiteral(" "));
    EXPECT_TRUE(button("CommBack")->isEnabled());
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("粘贴的数据有 1200 行，超过 999 行的部分（201 行）没有粘贴。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("粘贴数据"));

    // 999 lines are taken whole, without a word.
    host->messages.clear();
    t.clear();
    for (int i = 1; i <= 999; ++i)
        t += QStringLiteral("Q%1\t%1\t%1\r\n").arg(i);
    QGuiApplication::clipboard()->setText(t);
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_EQ(grid->cellText(999, 0), QStringLiteral("Q999"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// An empty row below a copied selection gives a pasted block an empty last
// line: it is no line left out. Only lines that hold data count.
TEST_F(FlexGridTest, EmptyLinesBelowAPastedBlockAreNoLinesLeftOut)
{
    QString t;
    for (int i = 1; i <= 999; ++i)
        t += QStringLiteral("P%1\t%1\t%1\r\n").arg(i);
    QGuiApplication::clipboard()->setText(t + QStringLiteral("\r\n"));
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_EQ(grid->cellText(999, 0), QStringLiteral("P999"));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    QGuiApplication::clipboard()->setText(t + QStringLiteral("P1000\t1\t1\r\n\t\t\r\n"));
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("粘贴的数据有 1000 行，超过 999 行的部分（1 行）没有粘贴。"));
}

// Lines whose fields are separated by blanks were squeezed into the ID cell
// with their blanks removed, and a conversion then passed over them. Their
// fields cannot be told apart: nothing is pasted and the line is named.
TEST_F(FlexGridTest, APastedLineWithoutSeparatorsIsNamedAndNothingPasted)
{
    fillPoints();
    const std::vector<QString> before = rowTexts(1);
    for (const QString& line : {QStringLiteral("P1 117°45′14.1234″ 39°39′20.0000″ 23.441"),
                                QStringLiteral("A1、4391819.316、564702.598、23.441")}) {
        host->messages.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("P0\t4391819.316\t564702.598\r\n") + line + QStringLiteral("\r\n"));
        grid->setCurrentCell(1, 0);
        click("CommPaste");
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages[0].text, QStringLiteral("粘贴的数据第 2 行“") + line
                                              + QStringLiteral("”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
                                                               "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。"));
        EXPECT_EQ(rowTexts(1), before) << "nothing pasted";
        EXPECT_FALSE(button("CommBack")->isEnabled()) << "nothing to undo";
    }

    // After a grid's header row the message quotes the faulty line itself,
    // by its number in the pasted text.
    host->messages.clear();
    QGuiApplication::clipboard()->setText(
        QStringLiteral(" Id \tY (北京54)\tX (北京54)\r\nP0\t564702.598\t4391819.316\r\nP1 564702.598 4391819.316\r\n"));
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("粘贴的数据第 3 行“P1 564702.598 4391819.316”中没有分隔符（TAB 或逗号），各项分不开。\r\n\r\n"
                             "本次没有粘贴任何数据：请用 TAB 或逗号分开各项后再粘贴。"));
    EXPECT_EQ(rowTexts(1), before) << "nothing pasted";

    // Fields beyond the grid's columns are said, not dropped without a word.
    host->messages.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\td\te\tf\tg"));
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{"a", "b", "c", "d", "e"}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("粘贴的数据中有 1 行的项数多于粘贴到的 5 列（第一处在第 1 行），多出的项没有粘贴。"));
}

// A pasted, loaded or hand-edited list keeps a blank inside a number as typed
// (a number that does not read is no other number); the grid takes no
// thousands separators: a pasted TAB cell "1,000" is kept as typed, as the
// same text typed in the cell editor, and the grid's reading names it.
TEST_F(FlexGridTest, ABlankInsideANumberIsKeptThroughPasteTextViewAndFile)
{
    grid->setZovShunXu(1);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("P 1\t656 256.123\t 4,400,010.5 \t1,000\t备 注\r\nP2\t1,0\t12 8 30.5\t2\r\n"));
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{"P 1", "656 256.123", "4,400,010.5", "1,000", "备 注"}));
    EXPECT_EQ(rowTexts(2), (std::vector<QString>{"P2", "1,0", "12 8 30.5", "2", ""}));
    EXPECT_EQ(CellFaultNote(GridCell::H, ReadGridHeight(grid->cellText(1, 3)), 0), QStringLiteral("?H有逗号"));

    // The text view writes the cells and reads them back as they stand.
    click("CommGrid");
    EXPECT_TRUE(grid->textViewText().contains(QStringLiteral("656 256.123"))) << grid->textViewText().toStdString();
    grid->setTextViewText(grid->textViewText().replace(QStringLiteral("12 8 30.5"), QStringLiteral("１２ ８")));
    click("CommGrid");
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{"P 1", "656 256.123", "4,400,010.5", "1,000", "备 注"}));
    EXPECT_EQ(rowTexts(2), (std::vector<QString>{"P2", "1,0", "１２ ８", "2", ""}));

    const QString path = dir.filePath(QStringLiteral("blank.txt"));
    ASSERT_TRUE(WriteGbkFile(path, QStringLiteral("*ID , X , Y\r\nA , 4391 819.316 , 500000\r\n")));
    host->openNames.push_back(path);
    click("CommRead");
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{"A", "4391 819.316", "500000", "", ""}));
}

TEST_F(FlexGridTest, TextViewCopyAndPaste)
{
    click("CommGrid");
    grid->setTextViewText(QStringLiteral("1 , 2 , 3"));
    click("CommCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\t2\t3"));
    grid->setTextViewText(QString());
    // A spreadsheet's row goes in as it stands; the view's reading cuts it at
    // its TABs.
    QGuiApplication::clipboard()->setText(QStringLiteral("4\t5\t6"));
    click("CommPaste");
    EXPECT_EQ(grid->textViewText(), QStringLiteral("4\t5\t6"));
    host->answers.push_back(MessageAnswer::No);
    click("CommGrid");
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{"D001", "4", "5", "6", ""}));
}

// The text view's 复制 turned every comma into a TAB: "23,441" pasted back
// became the height 23 and the remark 441. The lines are cut by the one
// routine now, and each cell keeps what it holds.
TEST_F(FlexGridTest, TheTextViewsCopyKeepsADecimalCommaInItsHeight)
{
    grid->setZovShunXu(1);
    click("CommGrid");
    QPlainTextEdit* text = grid->textView();
    text->setFocus();
    text->selectAll();
    for (const QString& line : {QStringLiteral("*ID , X , Y , H , LX=0"), QStringLiteral("P1 , 4391819.316 , 564702.598 , 23,441")}) {
        KeyIn(text, line);
        QTest::keyClick(text, Qt::Key_Return);
    }
    click("CommCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("*ID\tX\tY\tH\tLX=0\r\nP1\t4391819.316\t564702.598\t23,441"));
    host->messages.clear();
    click("CommGrid");
    grid->setCurrentCell(1, 1);
    click("CommClear");
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{"P1", "4391819.316", "564702.598", "23,441", ""}));
    EXPECT_EQ(rowTexts(2), (std::vector<QString>{"", "", "", "", ""}));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

TEST_F(FlexGridTest, SavedPropertiesApplyInOrder)
{
    GridTestWindow w({{QStringLiteral("ZovZbXing"), 2},
                      {QStringLiteral("ZovShunXu"), 1},
                      {QStringLiteral("ZovGridRowS"), 20},
                      {QStringLiteral("ZovZbDaLei"), QStringLiteral(" WGS84 ")},
                      {QStringLiteral("ZovSaveYes"), false}});
    FlexGrid* g = w.grid();
    EXPECT_EQ(g->ZovZbXing(), 2);
    EXPECT_EQ(g->ZovShunXu(), 1);
    EXPECT_EQ(g->rows(), 20);
    EXPECT_EQ(g->cellText(0, 1), QStringLiteral("X (WGS84)"));
    EXPECT_EQ(g->cellText(0, 4), QStringLiteral("　LX=2"));
    EXPECT_FALSE(g->ZovSaveYes());
    EXPECT_EQ(g->findChild<QCheckBox*>(QStringLiteral("CheckXYH"))->text(), QStringLiteral("X Y"));
    const auto written = g->WriteProperties();
    ASSERT_EQ(written.size(), 14);
    EXPECT_EQ(written[0].first, QStringLiteral("BackColor"));
    EXPECT_EQ(written[6].second.toString(), QStringLiteral("WGS84"));
    EXPECT_EQ(written[13].second.toBool(), false);

    QSignalSpy changed(g, &FlexGrid::propertyChanged);
    g->setZovAddYes(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("ZovAddYes"));
}

TEST_F(FlexGridTest, KeyHelpInEachView)
{
    click("CommHelp");
    click("CommGrid");
    click("CommHelp");
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("网格按键提示："));
    EXPECT_TRUE(host->messages[0].text.startsWith(QStringLiteral("上下方向键及回车键：用于移动网格的当前位置；\r\n\r\n")));
    EXPECT_EQ(host->messages[1].title, QStringLiteral("文本转换提示："));
}

TEST_F(FlexGridTest, HiddenEditorStoresNothing)
{
    grid->setCurrentCell(1, 1);
    editor()->setText(QStringLiteral("123"));
    grid->ZovText1False();
    grid->setCurrentCell(2, 1);
    EXPECT_EQ(grid->cellText(1, 1), QString());
}

TEST_F(FlexGridTest, EditorKeepsALongTextSetByCode)
{
    grid->setCellText(1, 4, QStringLiteral("?纬度X>90超出九个字符"));
    grid->setCurrentCell(1, 4);
    EXPECT_EQ(editor()->text(), QStringLiteral("?纬度X>90超出九个字符"));
    editor()->end(false);
    KeyIn(editor(), QStringLiteral("x")); // typing is limited; nothing is cut
    EXPECT_EQ(editor()->text(), QStringLiteral("?纬度X>90超出九个字符"));
    grid->setCurrentCell(2, 4);
    EXPECT_EQ(grid->cellText(1, 4), QStringLiteral("?纬度X>90超出九个字符"));
}

TEST_F(FlexGridTest, BlankGridGivesNoPointsButHeaders)
{
    grid->ZovGridToShuZu();
    EXPECT_EQ(GridRowCount, 0);
    EXPECT_EQ(GridIds[0], QStringLiteral("Id"));
    EXPECT_EQ(GridXTexts[0], QStringLiteral("X (北京54)"));
    EXPECT_EQ(GridHTexts[0], QStringLiteral("　　H（M）"));
    EXPECT_EQ(GridRemarks[0], QStringLiteral("　LX=0"));
}

TEST_F(FlexGridTest, TidyOnAnAngleType)
{
    grid->setZovZbXing(2);
    grid->setCellText(1, 1, QStringLiteral("39:59:59.9"));
    grid->setCellText(1, 2, QStringLiteral("116°20′"));
    EXPECT_TRUE(grid->ZovGridMyChuLi());
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("39:59:59.90000"));
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("116:20:00.00000"));
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("D001"));
}

TEST_F(FlexGridTest, MenuEntriesActLikeTheButtons)
{
    const QStringList names{"MenuCopy", "MenuPaste", "MenuKong", "MenuDelete", "MenuInsert", "MenuClear"};
    for (const QString& n : names)
        ASSERT_NE(grid->findChild<QAction*>(n), nullptr) << n.toStdString();
    EXPECT_FALSE(grid->findChild<QAction*>(QStringLiteral("MenuKong"))->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("A\t1\t2"));
    grid->setCurrentCell(1, 0);
    grid->findChild<QAction*>(QStringLiteral("MenuPaste"))->trigger();
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("A"));
    grid->findChild<QAction*>(QStringLiteral("MenuInsert"))->trigger();
    EXPECT_EQ(grid->cellText(2, 0), QStringLiteral("A"));
    grid->findChild<QAction*>(QStringLiteral("MenuDelete"))->trigger();
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("A"));
}

TEST_F(FlexGridTest, LoadIntoTheTextViewAndUndo)
{
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(WriteGbkFile(path, QStringLiteral("*Y(西安80),X(西安80),H,LX=4\r\n116.5,39.5\r\n116.25,39.75\r\n")));
    click("CommGrid");
    grid->setTextViewText(QStringLiteral("typed by hand"));
    QSignalSpy lei(grid, &FlexGrid::ZovEventLei);
    QSignalSpy xing(grid, &FlexGrid::ZovEventXing);
    host->openNames.push_back(path);
    click("CommRead");
    EXPECT_EQ(lei.count(), 1);
    EXPECT_EQ(xing.count(), 1);
    EXPECT_EQ(grid->ZovZbXing(), 4);
    EXPECT_EQ(grid->ZovZbDaLei(), QStringLiteral("西安80"));
    EXPECT_FALSE(grid->findChild<QCheckBox*>(QStringLiteral("CheckID"))->isChecked());
    EXPECT_EQ(grid->textViewText(), QStringLiteral("*Y (西安80) , X (西安80) , 　　H（M） , 　LX=4\r\n"
                                                   "     116.5 ,       39.5 ,           \r\n"
                                                   "    116.25 ,      39.75 ,           \r\n"));
    // Back in the grid the columns keep their order and the system its name.
    click("CommGrid");
    EXPECT_EQ(grid->ZovShunXu(), 0);
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("116.25"));
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("39.75"));
    EXPECT_EQ(grid->ZovZbDaLei(), QStringLiteral("西安80"));
    EXPECT_EQ(lei.count(), 2);
    // The text before the load is the text ring's first slot: 回退 gives it
    // back as it was typed, reading nothing and changing no setting.
    click("CommGrid");
    click("CommBack");
    EXPECT_EQ(lei.count(), 2);
    EXPECT_EQ(button("CommBack")->text(), QStringLiteral("回退1"));
    EXPECT_EQ(grid->textViewText(), QStringLiteral("typed by hand"));
    EXPECT_EQ(grid->ZovZbXing(), 4);
}

TEST_F(FlexGridTest, UndoKeepsIdsWhenTheTextIdIsOff)
{
    grid->setZovTextID(0);
    fillPoints();
    grid->setCurrentCell(1, 0);
    click("CommDel");
    click("CommBack");
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("P1"));
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("P3"));
}

TEST_F(FlexGridTest, SaveKeepsRowsBeyondTheConversionLimit)
{
    // Conversions take at most 999 points, but a file must keep every row the user has.
    grid->setZovGridRowS(1201);
    grid->setCellText(1, 0, QStringLiteral("A1"));
    grid->setCellText(1, 1, QStringLiteral("1"));
    grid->setCellText(1, 2, QStringLiteral("2"));
    grid->setCellText(1200, 0, QStringLiteral("A1200"));
    grid->setCellText(1200, 1, QStringLiteral("3"));
    grid->setCellText(1200, 2, QStringLiteral("4"));
    const QString path = dir.filePath(QStringLiteral("many.txt"));
    host->saveNames.push_back(path);
    click("CommSave");
    const auto text = ReadGbkFile(path);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("A1200"))) << text->toStdString();
}

TEST_F(FlexGridTest, ViewSwitchesAndUndoKeepEveryRow)
{
    // 1,200 points: the text view shows them all, and switching back, deleting a
    // row and undoing it bring all of them back.
    grid->setZovGridRowS(1201);
    for (int r = 1; r <= 1200; ++r) {
        grid->setCellText(r, 0, QStringLiteral("A%1").arg(r));
        grid->setCellText(r, 1, QString::number(r));
        grid->setCellText(r, 2, QString::number(r + 1));
    }
    const auto expectAll = [&](const char* step) {
        EXPECT_EQ(grid->cellText(1000, 0), QStringLiteral("A1000")) << step;
        EXPECT_EQ(grid->cellText(1200, 0), QStringLiteral("A1200")) << step;
        EXPECT_EQ(grid->cellText(1200, 2), QStringLiteral("1201")) << step;
    };
    click("CommGrid");
    click("CommGrid");
    expectAll("after the text view");
    grid->setCurrentCell(5, 0);
    click("CommDel");
    EXPECT_EQ(grid->cellText(1199, 0), QStringLiteral("A1200"));
    click("CommBack");
    expectAll("after undo");
    EXPECT_EQ(grid->cellText(5, 0), QStringLiteral("A5"));
}
