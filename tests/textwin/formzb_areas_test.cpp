// The text-box window's datum-pair pages over a conversion-data database.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "coordwin/workareamodel.h"
#include "coordwin/workareapairstep.h"
#include "geodesy/workarea.h"
#include "platform/ui/dcbutton.h"
#include "shell/windows.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"

using namespace qy;
using qy::test::Choose;
using qy::test::Paste;
using qy::test::RunSql;

namespace {

class PairPagesTest : public qy::test::WindowTest<FormZB> {
protected:
    void SetUp() override
    {
        folder.AddShiftArea(QStringLiteral("北西旧"), 0, QStringLiteral("2026-01-01"), 10, -5, 1.5);
        folder.AddShiftArea(QStringLiteral("北西新"), 0, QStringLiteral("2026-02-01"), 20, -10, 2);
        folder.AddShiftArea(QStringLiteral("西国"), 5, QStringLiteral("2026-01-15"), 1, 2, 0, 114.3);
        folder.AddShiftArea(QStringLiteral("北WGS"), 1, QStringLiteral("2026-01-20"), 3, 4, 0);
        Open();
    }
    QStringList Items(const QComboBox* c) const
    {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items;
    }
};

} // namespace

TEST_F(PairPagesTest, EachPageListsItsOwnPairNewestFirstAndLoadsTheNewest)
{
    w->OptionT[1]->click(); // 北京54--西安80
    const FormZB::AreaPage& b = w->Pages[0];
    EXPECT_FALSE(b.frame->isHidden());
    EXPECT_TRUE(w->Frame1->isHidden());
    EXPECT_EQ(b.frame->geometry(), w->Frame1->geometry());
    EXPECT_EQ(Items(b.areas), (QStringList{QStringLiteral("北西新"), QStringLiteral("北西旧")}));
    EXPECT_EQ(w->Area().name(), QStringLiteral("北西新"));
    EXPECT_EQ(b.boxes[0]->text(), QStringLiteral("2026-02-01"));
    EXPECT_EQ(b.boxes[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(b.boxes[3]->text(), QStringLiteral("80"));
    EXPECT_EQ(b.boxes[4]->text(), QStringLiteral("117.0000"));
    EXPECT_EQ(b.zones->text(), QStringLiteral("六度带：20　三度带：39　度半带：77"));
    EXPECT_TRUE(b.boxes[5]->isHidden());
    EXPECT_EQ(w->dcButJiSuan1->caption(), QStringLiteral("北京54 经纬度  -->  西安80 公里网"));
    EXPECT_EQ(w->dcButJiSuan2->caption(), QStringLiteral("西安80 经纬度  -->  北京54 公里网"));
    EXPECT_FALSE(w->dcButJiSuan2->isHidden());
    EXPECT_EQ(w->dcButJiSuan1->width(), TwipsToPixels(w->ConvertButtonWidth));

    // Page C is 西安80 -- 国家2000 (pair 5), not pair 1 (北京54 -- 中国WGS84).
    w->OptionT[2]->click();
    EXPECT_EQ(Items(w->Pages[1].areas), QStringList{QStringLiteral("西国")});
    EXPECT_EQ(CurrentWorkArea.DatumPairIndex, 5);
    EXPECT_EQ(w->Pages[1].boxes[4]->text(), QStringLiteral("114.3000"));
    EXPECT_EQ(w->Pages[1].zones->text(), QStringLiteral("六度带：…　三度带：…　度半带：…"));

    // Its new-area button hands pair 5 to the work-area window, which opens
    // over this one; this one closes after it.
    short handed = -1;
    RegisterWindow(WindowId::WorkAreaParams, [&](QWidget*) { handed = CurrentWorkArea.DatumPairIndex; });
    w->Pages[1].newArea->click();
    EXPECT_EQ(handed, 5);
    EXPECT_FALSE(w->isVisible());
    RegisterWindow(WindowId::WorkAreaParams, {});
}

TEST_F(PairPagesTest, AnEmptyPageClearsTheAreaAndItsRunsRefuse)
{
    w->OptionT[1]->click();
    ASSERT_TRUE(w->Area().inForce());
    w->OptionT[3]->click(); // 北京54--国家2000: no area stored
    const FormZB::AreaPage& d = w->Pages[2];
    EXPECT_EQ(d.areas->count(), 0);
    EXPECT_FALSE(w->Area().inForce());
    for (QLineEdit* box : d.boxes)
        EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(d.zones->text(), QString());

    const QString before = Right();
    w->dcButJiSuan1->click();
    EXPECT_EQ(host->lastMessage(), NoWorkAreaInForceMessage);
    EXPECT_EQ(Right(), before);
}

TEST_F(PairPagesTest, AnAreaThatCannotBeReadIsNoAreaInForce)
{
    w->OptionT[1]->click();
    RunSql(folder.database(), QStringLiteral("DELETE FROM \"区域表\" WHERE \"区域\" = '北西旧'"));
    Choose(w->Pages[0].areas, 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("你要读取的工作区转换参数不存在，数据库出错了！！！"));
    EXPECT_FALSE(w->Area().inForce());
    EXPECT_EQ(w->Pages[0].boxes[0]->text(), QString());

    const QString before = Right();
    w->dcButJiSuan2->click();
    EXPECT_EQ(host->lastMessage(), NoWorkAreaInForceMessage);
    EXPECT_EQ(Right(), before);
}

TEST_F(PairPagesTest, ConversionsThroughTheAreaBothWays)
{
    w->OptionT[1]->click();
    // The kind of the input is found again at every run, whatever was ticked.
    w->CheckLeft->click();
    EXPECT_FALSE(w->CheckLeft->isChecked());
    w->dcButJiSuan1->click();
    EXPECT_TRUE(w->CheckLeft->isChecked());
    EXPECT_TRUE(Left().startsWith(QStringLiteral("---- 北京54系经纬度（YXH） ----\r\n")));
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 西安80系公里网（YXH）- Zwx=117°00′00.00000″\r\n"
                                                  "D01 , 00564692.598 , 4391839.315 , 25.441 , R≈ 0.1 Km\r\n")));
    EXPECT_EQ(w->SavedInputText, FormZB::DefaultInputText);

    // The results back with F12: grid of 西安80 to 北京54 latitude and longitude.
    const QString results = Right().section(QStringLiteral("\r\n\r\n"), 0, 0);
    Paste(w->Text1, results);
    w->CheckRight->click();
    w->Text1->setFocus();
    QTest::keyClick(w->Text1, Qt::Key_F12);
    EXPECT_FALSE(w->CheckLeft->isChecked());
    EXPECT_TRUE(Left().startsWith(QStringLiteral("---- 西安80系公里网（YXH） ----\r\n")));
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 北京54系经纬度坐标（YXH）--- \r\n"
                                                  "D01, 117°45′14.12340″, 39°39′25.99998″, 23.441 , R≈ 0.1 Km\r\n")))
        << qPrintable(Right().left(200));
}

// A point typed without a height keeps none through the work area (it came
// out with H = 2.000, the area's shift, before); a height typed is shifted.
TEST_F(PairPagesTest, APointWithoutAHeightKeepsNone)
{
    w->OptionT[1]->click(); // 北西新: 20, -10 and 2 m
    Paste(w->Text1, QStringLiteral("N2 , 564702.598 , 4391819.315\r\nN3 , 564702.598 , 4391819.315 , 0\r\n"));
    w->dcButJiSuan1->click();
    EXPECT_EQ(Right().section(QStringLiteral("\r\n"), 1, 2),
              QStringLiteral("N2 , 00564692.598 , 4391839.315 , R≈ 0.1 Km\r\nN3 , 00564692.598 , 4391839.315 , 2.000 , R≈ 0.1 Km"));

    // Latitude and longitude in: the same row with a height has it shifted,
    // the row without has none.
    Paste(w->Text1, QStringLiteral("D02 , 117°45′15″ , 39°39′26″\r\nD03 , 117°45′15″ , 39°39′26″ , 10\r\n"));
    w->dcButJiSuan1->click();
    const QStringList rows = Right().section(QStringLiteral("\r\n\r\n"), 0, 0).split(QStringLiteral("\r\n")).mid(1);
    ASSERT_EQ(rows.size(), 2) << qPrintable(Right());
    const QStringList without = rows[0].split(QStringLiteral(" , ")), with = rows[1].split(QStringLiteral(" , "));
    ASSERT_EQ(without.size(), 4) << qPrintable(rows[0]);
    ASSERT_EQ(with.size(), 5) << qPrintable(rows[1]);
    EXPECT_EQ(without[0], QStringLiteral("D02"));
    EXPECT_EQ(without.mid(1, 2), with.mid(1, 2)) << "the same point";
    EXPECT_EQ(with[3], QStringLiteral("12.000"));
    EXPECT_TRUE(without[3].startsWith(QStringLiteral("R≈ "))) << qPrintable(rows[0]);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A listing that fails leaves no name of before to be picked, and says so.
TEST_F(PairPagesTest, AFailedListingEmptiesThePageAndSaysSo)
{
    w->OptionT[1]->click();
    ASSERT_EQ(w->Pages[0].areas->count(), 2);
    w->OptionT[2]->click();
    const QString saved = CoordDbConnection;
    const QString missing = folder.file(QStringLiteral("无.db"));
    CoordDbConnection = QStringLiteral("Dbq=") + missing + QStringLiteral(";");
    host->messages.clear();
    w->OptionT[1]->click();
    CoordDbConnection = saved;
    EXPECT_EQ(w->Pages[0].areas->count(), 0);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), AreaListUnreadableMessage.arg(missing));
    EXPECT_FALSE(w->Area().inForce());
}

// Grid input whose zone number names another meridian than the area's is
// refused; both boxes stay as they were.
TEST_F(PairPagesTest, GridInputNumberedForAnotherMeridianIsRefused)
{
    w->OptionT[1]->click(); // 北西新, on 117°
    Paste(w->Text1, QStringLiteral("P1, 39564702.598, 4391819.316\r\nP2, 38564702.598, 4391819.316\r\n"));
    const QString left = Left(), right = Right();
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), MeridianMismatchMessage(117, 114, QStringLiteral("第 2 行（P2）Y值中的带号 38 ")));
    EXPECT_EQ(Left(), left);
    EXPECT_EQ(Right(), right);
}

// A field that does not read refuses the run in both directions: named by line
// and field, both boxes as they were; a row numbered by its line in the box.
TEST_F(PairPagesTest, FieldsThatDoNotReadConvertNothing)
{
    w->OptionT[1]->click(); // 北西新
    const QString typed = QStringLiteral("点号, Y, X\r\nP1, 5620OO, 4391819.316\r\nP2, 569075.693, 4391869.316, 1.2.3\r\n");
    Paste(w->Text1, typed);
    const QString right = Right();
    const QString message = QStringLiteral("左侧栏中有 2 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                                           "第 2 行（P1）的Y坐标“5620OO”不是一个数\r\n"
                                           "第 3 行（P2）的高程“1.2.3”不是一个数\r\n\r\n请改正后再转换。");
    for (DcButton* button : {w->dcButJiSuan1, w->dcButJiSuan2}) {
        host->messages.clear();
        button->click();
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), message);
        EXPECT_EQ(Left(), typed);
        EXPECT_EQ(Right(), right);
    }

    // A line that lost its ID among lines with IDs is no point "569094.147".
    const QString lost = QStringLiteral("P1, 564702.598, 4391819.316, 1\r\n569094.147, 4391881.701, 19.838\r\n");
    Paste(w->Text1, lost);
    for (DcButton* button : {w->dcButJiSuan1, w->dcButJiSuan2}) {
        host->messages.clear();
        button->click();
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(),
                  QStringLiteral("左侧栏中有 1 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                                 "第 2 行“569094.147, 4391881.701, 19.838”的第一项“569094.147”像是一个数，"
                                 "其他行这里是点号：像是少了点号\r\n\r\n"
                                 "各列依次为：点号、Y、X、高程（多数行的第一项是点号）。\r\n\r\n请改正后再转换。"));
        EXPECT_EQ(Left(), lost);
        EXPECT_EQ(Right(), right);
    }
}

// A point the page could not convert (latitude and longitude typed the other
// way round: the latitude 117° is none) was written "00000000.000 ,
// 0000000.000" with no word: read back, a point at 0, 0. It is written
// without coordinates, keeps its height as typed, and the window names it.
TEST_F(PairPagesTest, APointThatCouldNotBeConvertedIsWrittenWithoutCoordinatesAndNamed)
{
    w->OptionT[1]->click(); // 北西新: 20, -10 and 2 m on 117°
    qy::test::TypeLines(w->Text1, {QStringLiteral("P1 , 39°39′20.0000″ , 117°45′14.1234″ , 45.2"),
                                   QStringLiteral("P2 , 117°45′14.1234″ , 39°39′20.0000″ , 23.441")});
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_TRUE(w->CheckLeft->isChecked());
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧栏中有 1 个点无法转换（超出了坐标类型、分带或工作区的范围），结果中这些行没有坐标，"
                             "备注注明了原因：\r\n\r\n第 1 行（P1）：Err经纬度异常\r\n\r\n"
                             "请检查这些点的坐标、经纬度与公里网的选择，以及工作区。"));
    const QStringList rows = Right().section(QStringLiteral("\r\n\r\n"), 0, 0).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 3) << qPrintable(Right());
    EXPECT_EQ(rows[0], QStringLiteral("*** 西安80系公里网（YXH）- Zwx=117°00′00.00000″"));
    // A point without coordinates has no distance from the area either.
    EXPECT_EQ(rows[1], QStringLiteral("P1 ,  ,  , 45.200 , Err经纬度异常"));
    EXPECT_EQ(rows[2], QStringLiteral("P2 , 00564694.152 , 4391654.263 , 25.441 , R≈ 0.2 Km"));

    // The failed row read back is named, not converted as the point 0, 0.
    const QString results = Right();
    Paste(w->Text1, rows[1]);
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("第 1 行（P1）的"))) << qPrintable(host->lastMessage());
    EXPECT_EQ(Right(), results) << "nothing converted";
}
