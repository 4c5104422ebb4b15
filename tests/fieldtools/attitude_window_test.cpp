// The attitude window driven through its controls.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "fieldtools/ui/attitudewindow.h"
#include "grid/flexgrid.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

class AttitudeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<AttitudeWindow>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    void enterGrid() { w->FlexGrid1->gridView()->setFocus(); }
    void leaveGrid() { w->ComboID->setFocus(); }
    QString report() const { return w->Text2->toPlainText(); }
    QString heading() const { return report().section(u'\n', 0, 0); }
    QStringList entries() const
    {
        QStringList out;
        for (int i = 0; i < w->ComboID->count(); ++i)
            out << w->ComboID->itemText(i);
        return out;
    }

    test::ScopedFakeHost host;
    std::unique_ptr<AttitudeWindow> w;
};

} // namespace

TEST_F(AttitudeWindowTest, ThreeConsecutivePointsFromTheChosenOne)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("面体的产状"));
    EXPECT_EQ(w->FlexGrid1->ZovGridRowS(), 13);
    EXPECT_EQ(entries(), QStringList{"0"});
    EXPECT_EQ(w->ComboID->currentIndex(), -1);

    leaveGrid();
    EXPECT_EQ(entries(), (QStringList{"D01", "D02", "D03", "D04"}));
    EXPECT_EQ(w->ComboID->currentIndex(), 0);
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    EXPECT_EQ(heading(), QStringLiteral("   用序号为  D01  D02  D03  的三点确定面体 。"));
    EXPECT_TRUE(report().contains(QStringLiteral("\n面体产状为倾斜状态 --- ////////。\n    走向为  ")));
    EXPECT_TRUE(report().endsWith(QStringLiteral("可信度接近 100 表示---三点近似成正三角形。")));

    const struct { int index; const char* heading; } choices[] = {
        {2, "   用序号为  D03  D04  D01  的三点确定面体 。"},
        {3, "   用序号为  D04  D01  D02  的三点确定面体 。"},
    };
    for (const auto& c : choices) {
        SetListIndex(w->ComboID, c.index);
        QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
        EXPECT_EQ(heading(), QString::fromUtf8(c.heading));
    }

    // Entering the grid clears the report and the list.
    enterGrid();
    EXPECT_EQ(report(), QStringLiteral(" "));
    EXPECT_EQ(w->ComboID->count(), 0);
    // Run while the grid keeps the focus: no point is chosen, so the grid is
    // read again and the first point begins the three.
    w->dcBut开始计算->click();
    EXPECT_EQ(heading(), QStringLiteral("   用序号为  D01  D02  D03  的三点确定面体 。"));
}

TEST_F(AttitudeWindowTest, GeneratedIdsAndTooFewPoints)
{
    w->FlexGrid1->setCellText(1, 0, QString());
    leaveGrid();
    EXPECT_EQ(w->ComboID->itemText(0), QStringLiteral("D001"));

    w->FlexGrid1->ZovGridClear();
    w->FlexGrid1->setCellText(1, 1, QStringLiteral("10"));
    w->FlexGrid1->setCellText(1, 2, QStringLiteral("20"));
    enterGrid();
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    EXPECT_EQ(report(), QStringLiteral("\n提供的坐标数据存在错误，请仔细修改后再计算。"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("点数少于3个，无法完成面体产状计算。"));
}

TEST_F(AttitudeWindowTest, ACellThatIsNoNumberIsNamedAndKept)
{
    // A letter O typed for a zero in D02's H: the cell keeps it, nothing is
    // computed, and the message names the row and the column.
    FlexGrid* g = w->FlexGrid1;
    enterGrid();
    g->setCellText(2, 3, QStringLiteral("2O.5"));
    QStringList cells;
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 4; ++c)
            cells << g->cellText(r, c);
    leaveGrid();
    EXPECT_EQ(w->ComboID->count(), 0);
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("第 2 行（D02）的 H(M) 值“2O.5”不是一个数，请修改后再计算。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("面体的产状"));
    EXPECT_EQ(report(), QStringLiteral(" "));
    QStringList after;
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 4; ++c)
            after << g->cellText(r, c);
    EXPECT_EQ(after, cells) << "every cell as the user left it";

    // Mended, the three points are computed.
    host->messages.clear();
    enterGrid();
    g->setCellText(2, 3, QStringLiteral("20.5"));
    leaveGrid();
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(heading(), QStringLiteral("   用序号为  D01  D02  D03  的三点确定面体 。"));
}

// A blank inside a number was taken out and the number read (D02's Y
// "40398 379.291" as 40398379.291). The cell is named with the reason and
// kept; rows that mix Y with and without a zone number are named too.
TEST_F(AttitudeWindowTest, ANumberWithABlankInsideIsNamedAndKept)
{
    FlexGrid* g = w->FlexGrid1;
    enterGrid();
    g->setCellText(2, 2, QStringLiteral("40398 379.291")); // as the grid keeps what was pasted
    leaveGrid();
    EXPECT_EQ(w->ComboID->count(), 0);
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("第 2 行（D02）的 Y 值“40398 379.291”中间有空格，不是一个数，请修改后再计算。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("面体的产状"));
    EXPECT_EQ(g->cellText(2, 2), QStringLiteral("40398 379.291"));
    EXPECT_EQ(report(), QStringLiteral(" "));

    // Mended without its zone number: the rows do not agree.
    host->messages.clear();
    enterGrid();
    g->setCellText(2, 2, QStringLiteral("398379.291"));
    leaveGrid();
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("Y 值有的带分带号、有的不带，必须统一，请修改后再计算。\r\n"
                                                  "带分带号（7 至 8 位整数）：第 1 行（D01）、第 3 行（D03）、第 4 行（D04）\r\n"
                                                  "不带分带号（6 位整数）：第 2 行（D02）"));
    EXPECT_EQ(g->cellText(2, 2), QStringLiteral("398379.291"));
    EXPECT_EQ(report(), QStringLiteral(" "));

    host->messages.clear();
    enterGrid();
    g->setCellText(2, 2, QStringLiteral("40398379.291"));
    leaveGrid();
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(heading(), QStringLiteral("   用序号为  D01  D02  D03  的三点确定面体 。"));
}

// A letter O in the last row of the grid, typed there cell by cell and left
// with the mouse.
TEST_F(AttitudeWindowTest, ACellThatIsNoNumberInTheGridsLastRowIsNamed)
{
    FlexGrid* g = w->FlexGrid1;
    QTableView* view = g->gridView();
    const int last = g->rows() - 1;
    ASSERT_EQ(last, 12);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(last - 1, 0)).center());
    QTRY_VERIFY(g->cellEditor()->hasFocus());
    QTest::keyClicks(g->cellEditor(), QStringLiteral("D12"));
    for (const char* typed : {"4395000.5", "40400000.5", "5620OO"}) {
        QTest::keyClick(g->cellEditor(), Qt::Key_Return);
        QTRY_VERIFY(g->cellEditor()->hasFocus());
        QTest::keyClicks(g->cellEditor(), QString::fromUtf8(typed));
    }
    QTest::mouseClick(w->ComboID, Qt::LeftButton); // leaves the grid
    EXPECT_EQ(w->ComboID->count(), 0);
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("第 12 行（D12）的 H(M) 值“5620OO”不是一个数，请修改后再计算。"));
    EXPECT_EQ(g->cellText(last, 3), QStringLiteral("5620OO"));
    EXPECT_EQ(report(), QStringLiteral(" "));
}

// A look at the window refusing a number with a blank inside, on a real display:
//   QT_QPA_PLATFORM=xcb build/bin/tests_fieldtools --gtest_also_run_disabled_tests
//       --gtest_filter=AttitudeWindowTest.DISABLED_Look
// The window stays open with the message until closed.
TEST_F(AttitudeWindowTest, DISABLED_Look)
{
    enterGrid();
    w->FlexGrid1->setCellText(2, 2, QStringLiteral("40398 379.291"));
    leaveGrid();
    QTest::mouseClick(w->dcBut开始计算, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    auto* box = new QMessageBox(QMessageBox::NoIcon, host->messages[0].title, host->messages[0].text,
                                QMessageBox::Ok, w.get());
    QTimer::singleShot(300, box, [box] { box->open(); });
    w->exec();
}
