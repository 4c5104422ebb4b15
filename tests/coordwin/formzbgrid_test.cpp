/*
 * Drives the grid coordinate-conversion window through its test fixture and checks its visible
 * state after each step. Each test sets combo boxes, option buttons and grid forms with helpers
 * such as SetListIndex, SetOption, ChooseForm and LoadFile. It then compares the window's fields,
 * both grids' forms and systems, and the messages the host recorded. The fixture's window, host,
 * registered windows and CurrentWorkArea carry over from step to step, so each expectation depends
 * on the steps before it. Message counts add up within a test unless cleared, and Open or Reopen
 * rebuild the window between cases.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "coordwin/coordtables.h"
#include "coordwin/gridrows.h"
#include "coordwin/gridwindowstate.h"
#include "coordwin/conversionoptions.h"
#include "geodesy/workarea.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "shell/settings.h"
#include "shell/helpwindow.h"
#include "shell/windows.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::ChooseForm;
using qy::test::GridWindowTest;
using qy::test::LoadFile;
using qy::test::Points;
using qy::test::Rows;

namespace {

// Expected full text of the warning raised when a non-Chinese coordinate type is given a meridian
// outside the six-degree zones; compared whole, so any wording change in the window breaks the
// test.
const QString kSixDegreeMessage = QStringLiteral("本软件要求：使用非中国的坐标类型时，必须使用六度带公里网！");
// Expected full text of the notice the window posts whenever it corrects an invalid pairing of
// grid forms by itself.
const QString kFormMessage = QStringLiteral("提取数据中坐标形态出现异常组合，程序已自动修正坐标形态！");

// Lets tests select meridians by their label instead of a bare index, so reordering MeridianItems
// does not silently change what a case picks.
int IndexOfItem(const QString& item)
{
    // QList::indexOf returns -1 for a label not in the list, and SetListIndex would then receive
    // -1; indexOf yields qsizetype, hence the narrowing cast.
    return int(MeridianItems().indexOf(item));
}

} // namespace

// Checks the freshly opened window: one-system mode, the first type, 117 degrees on both sides,
// the smart zone list and the two sample points in the left grid.
TEST_F(GridWindowTest, OpensWithinOneSystemOnTheSamplePoints)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、"
                                               "面积计算、手持GPS设置、进制变换、数理统计等万用工具"));
    EXPECT_EQ(w->ComboDaLei->currentIndex(), 0);
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("北京54"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->ComboRight->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->ComboFenDai->currentText(), QStringLiteral("智能分带号"));
    EXPECT_TRUE(w->ComboFenDai->isEnabled());
    EXPECT_EQ(w->ZoneWidthMode, 0);
    EXPECT_EQ(w->LeftMeridian, 117.0);
    EXPECT_EQ(w->RightMeridian, 117.0);
    EXPECT_EQ(w->ChineseType, -1);
    EXPECT_EQ(w->LeftTypeIndex, 0);
    EXPECT_EQ(w->RightTypeIndex, 0);
    EXPECT_EQ(w->CoordinateTypeCodes.size(), 10);
    // With the usual zone rules the six-degree zone n has central meridian 6n-3 and the
    // three-degree zone n has 3n, so 117 gives 20 and 39.
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：20　三度带：39　度半带：77"));

    EXPECT_EQ(w->ChosenOption(), 0);
    // The chosen option is drawn in the 0xC0 colour and unchosen ones in 0xC0C000, so the colour
    // is how the selection shows.
    EXPECT_EQ(w->OptionA[0]->palette().color(QPalette::WindowText), BgrColour(0xC0));
    EXPECT_EQ(w->OptionA[1]->palette().color(QPalette::WindowText), BgrColour(0xC0C000));
    EXPECT_FALSE(w->OptionA[0]->isHidden() || w->OptionA[1]->isHidden() || w->OptionA[2]->isHidden());
    EXPECT_TRUE(w->OptionA[3]->isHidden());
    EXPECT_FALSE(w->LabelDL03->isHidden());
    EXPECT_TRUE(w->LabelDL01->isHidden());
    EXPECT_FALSE(w->Frame1->isHidden());
    EXPECT_TRUE(w->Frame2->isHidden());
    // Frame2 shares Frame1's geometry, so switching mode swaps one frame for the other in place
    // rather than moving the layout.
    EXPECT_EQ(w->Frame2->geometry(), w->Frame1->geometry());
    EXPECT_EQ(w->LabLeft->text(), QStringLiteral("默认中央子午线"));
    EXPECT_TRUE(w->ComboRight->isHidden());
    EXPECT_FALSE(w->LabelAA11->isHidden());
    EXPECT_EQ(w->dcButJiSuan1->caption(), QStringLiteral("执行转换 ===> 右栏显示 计算成果"));
    EXPECT_EQ(w->dcButJiSuan2->caption(), QStringLiteral("左栏显示 计算成果 <=== 执行转换"));
    EXPECT_EQ(w->LabelVersion->text(), QStringLiteral("1.00"));

    // The left grid starts in form 1 and the right in form 0; in every check here ZovZbXingYes is
    // true exactly when the form is non-zero.
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 1);
    EXPECT_TRUE(w->FlexGrid1->ZovZbXingYes());
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 0);
    EXPECT_FALSE(w->FlexGrid2->ZovZbXingYes());
    EXPECT_EQ(w->FlexGrid1->ZovZbDaLei(), QStringLiteral("北京54"));
    EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QStringLiteral("北京54"));
    EXPECT_TRUE(w->FlexGrid1->ZovTextYes() && w->FlexGrid2->ZovTextYes());
    EXPECT_EQ(w->FlexGrid2->rows(), 11);
    EXPECT_EQ(Points(w->FlexGrid1),
              (Rows{{"D01", "117°45′14.1234\"", "39°39′26.0000\"", "23.441", ""},
                    {"D02", "117°48′18.3456\"", "39°39′26.7863\"", "19.838", ""}}));
    EXPECT_TRUE(Points(w->FlexGrid2).isEmpty());
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(GridWindowTest, ModeSwitchLaysOutTheOptionsOfEachMode)
{
    ClearSample();
    // The last item stands for the first.
    SetListIndex(w->ComboDaLei, 11);
    // Choosing item 11 lands on index 0, the within-one-system mode.
    EXPECT_EQ(w->ComboDaLei->currentIndex(), 0);
    EXPECT_FALSE(w->Frame1->isHidden());

    // item is the ComboDaLei index; option1 and option3 say whether OptionA[1] and OptionA[3]
    // show, with LabelDL01 and LabelDL03 shown in their place when they are hidden.
    struct Case {
        int item;
        bool option1, option3;
        const char *left, *right, *convertRight, *convertLeft;
    };
    // Item 10, the pair that ends in the local system, hides both latitude/longitude options;
    // items 1 and 6 keep them.
    const Case cases[] = {
        {1, true, true, "北京54", "西安80", "输入 北京54 ===> 右栏显示 西安80", "左栏显示 北京54 <=== 输入 西安80"},
        {10, false, false, "中国WGS84", "地方坐标", "输入 中国WGS84 ===> 右栏显示 地方坐标",
         "左栏显示 中国WGS84 <=== 输入 地方坐标"},
        {6, true, true, "西安80", "国家2000", "输入 西安80 ===> 右栏显示 国家2000", "左栏显示 西安80 <=== 输入 国家2000"},
    };
    for (const Case& c : cases) {
        SetListIndex(w->ComboDaLei, c.item);
        EXPECT_TRUE(w->Frame1->isHidden()) << c.item;
        EXPECT_FALSE(w->Frame2->isHidden());
        EXPECT_EQ(w->OptionA[1]->isHidden(), !c.option1);
        EXPECT_EQ(w->LabelDL01->isHidden(), c.option1);
        EXPECT_EQ(w->OptionA[3]->isHidden(), !c.option3);
        EXPECT_EQ(w->LabelDL03->isHidden(), c.option3);
        // In every datum-pair mode option 2 is chosen and relabelled, and both grids are put in
        // form 0.
        EXPECT_EQ(w->ChosenOption(), 2);
        EXPECT_EQ(w->OptionA[2]->text(), QStringLiteral("公里网(1) -- 公里网(2)"));
        EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 0);
        EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 0);
        EXPECT_EQ(w->FlexGrid1->ZovZbDaLei(), QString::fromUtf8(c.left));
        EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QString::fromUtf8(c.right));
        EXPECT_EQ(w->dcButJiSuan1->caption(), QString::fromUtf8(c.convertRight));
        EXPECT_EQ(w->dcButJiSuan2->caption(), QString::fromUtf8(c.convertLeft));
        // The work area's pair index is the list index minus one, e.g. item 6 gives 5.
        EXPECT_EQ(CurrentWorkArea.DatumPairIndex, c.item - 1);
        EXPECT_EQ(w->ComboQuYuB->count(), 0) << "no work areas in this program";
    }

    // Back within one system: the type list rules both grids again.
    SetListIndex(w->Combo4, 2);
    SetListIndex(w->ComboDaLei, 0);
    EXPECT_FALSE(w->Frame1->isHidden());
    EXPECT_TRUE(w->Frame2->isHidden());
    EXPECT_EQ(w->ChosenOption(), 0);
    EXPECT_EQ(w->OptionA[2]->text(), QStringLiteral("公里网间转换(坐标换带)"));
    EXPECT_TRUE(w->OptionA[3]->isHidden());
    EXPECT_FALSE(w->OptionA[1]->isHidden());
    EXPECT_EQ(w->FlexGrid1->ZovZbDaLei(), QStringLiteral("国家2000"));
    EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QStringLiteral("国家2000"));
    EXPECT_EQ(w->dcButJiSuan1->caption(), QStringLiteral("执行转换 ===> 右栏显示 计算成果"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// A foreign type locks the zone list to six-degree zones and refuses meridians that are not
// six-degree central meridians.
TEST_F(GridWindowTest, ForeignTypesKeepToSixDegreeZones)
{
    ClearSample();
    SetListIndex(w->Combo4, TypeUTMN);
    // The list is disabled and forced to six-degree zones; ChineseType changes from -1 to 0.
    EXPECT_FALSE(w->ComboFenDai->isEnabled());
    EXPECT_EQ(w->ComboFenDai->currentText(), QStringLiteral("采用六度分带号"));
    EXPECT_EQ(w->ZoneWidthMode, 6);
    EXPECT_EQ(w->ChineseType, 0);
    // By the UTM rule, zone n has central meridian 6n-183, so 117 is zone 50.
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：50　三度带：99　度半带：197"));
    EXPECT_EQ(w->FlexGrid1->ZovZbDaLei(), QStringLiteral("UTM_WGS_N"));

    SetListIndex(w->ComboLeft, IndexOfItem(QStringLiteral("63度 <6>")));
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w->LeftMeridian, 63.0);
    // 63 is a six-degree meridian, so it is accepted without a message.
    EXPECT_EQ(w->ComboRight->currentText(), QStringLiteral("63度 <6>")) << "54 degrees apart: the right list follows";

    // 66 is not of the form 6n-3, so it is refused; both lists go back to DefaultMeridianItem and
    // LeftMeridian back to 117.
    SetListIndex(w->ComboLeft, IndexOfItem(QStringLiteral("66度")));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, kSixDegreeMessage);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("请修改中央子午线经度值："));
    EXPECT_EQ(w->ComboLeft->currentIndex(), DefaultMeridianItem);
    EXPECT_EQ(w->ComboRight->currentIndex(), DefaultMeridianItem);
    EXPECT_EQ(w->LeftMeridian, 117.0);

    // The right list alone returns when it is chosen wrongly.
    SetOption(w->OptionA[2], true);
    SetListIndex(w->ComboRight, IndexOfItem(QStringLiteral("118.30度")));
    // Two is cumulative: the earlier refusal plus this one.
    EXPECT_EQ(host->messages.size(), 2);
    EXPECT_EQ(w->ComboRight->currentIndex(), DefaultMeridianItem);
    EXPECT_EQ(w->RightMeridian, 117.0);

    // A Chinese type frees the zone list and leaves its choice.
    SetListIndex(w->Combo4, TypeXA);
    EXPECT_TRUE(w->ComboFenDai->isEnabled());
    EXPECT_EQ(w->ZoneWidthMode, 6);
    EXPECT_EQ(w->ChineseType, -1);
}

TEST_F(GridWindowTest, MeridianListsDragAndFitTheZoneMode)
{
    // Each case picks the option, then the zone item, then the right meridian and then the left
    // one; rightAfter and zoneAfter are the texts expected afterwards.
    struct Case {
        int option;
        const char *right, *left; // chosen in this order
        int zoneItem;
        const char* rightAfter;
        const char* zoneAfter;
    };
    // 177 is 60 degrees from 117, so the right list takes 177; 120 is 3 degrees away and leaves it
    // at 117.
    const Case cases[] = {
        // The right list follows a left one 7 degrees or more away.
        {0, "117度 <6>", "177度 <6>", 0, "177度 <6>", "智能分带号"},
        {0, "117度 <6>", "120度", 0, "117度 <6>", "智能分带号"},
        // The zone mode follows the classes of both meridians, the hidden right one too.
        {0, "118.30度", "115.30度", 1, "118.30度", "采用度半分带号"},
        {2, "118.30度", "115.30度", 1, "118.30度", "采用度半分带号"},
        {2, "114度", "120度", 1, "114度", "采用三度分带号"},
        {2, "117度 <6>", "120度", 1, "117度 <6>", "采用六度分带号"},
        {2, "114度", "120度", 0, "114度", "智能分带号"},
    };
    for (const Case& c : cases) {
        // Open gives each case a fresh window, so no meridian or zone choice leaks from the
        // previous case.
        Open();
        ClearSample();
        SetOption(w->OptionA[size_t(c.option)], true);
        SetListIndex(w->ComboFenDai, c.zoneItem);
        SetListIndex(w->ComboRight, IndexOfItem(QString::fromUtf8(c.right)));
        SetListIndex(w->ComboLeft, IndexOfItem(QString::fromUtf8(c.left)));
        EXPECT_EQ(w->ComboRight->currentText(), QString::fromUtf8(c.rightAfter)) << c.left << " " << c.right;
        // The stored meridian must agree with the label shown, not only the list text.
        EXPECT_EQ(w->RightMeridian, MeridianOfItem(QString::fromUtf8(c.rightAfter)));
        EXPECT_EQ(w->ComboFenDai->currentText(), QString::fromUtf8(c.zoneAfter)) << c.left << " " << c.right;
        // ZoneWidthMode is derived from the zone item, so both must move together.
        EXPECT_EQ(w->ZoneWidthMode, ZoneWidthModeOfItem(w->ComboFenDai->currentIndex()));
        EXPECT_TRUE(host->messages.isEmpty());
    }
}

// The chosen option and the two grids' forms drive each other both ways; the window corrects
// invalid pairs and says so.
TEST_F(GridWindowTest, OptionFollowsTheGridForms)
{
    ClearSample();
    // Option 2 shows the right meridian and puts both grids on plane coordinates.
    SetOption(w->OptionA[2], true);
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 0);
    EXPECT_FALSE(w->FlexGrid1->ZovZbXingYes());
    EXPECT_EQ(w->LabLeft->text(), QStringLiteral("左侧中央子午线"));
    EXPECT_FALSE(w->ComboRight->isHidden());
    EXPECT_TRUE(w->LabelAA11->isHidden());
    // The colour follows the selection to option 2.
    EXPECT_EQ(w->OptionA[2]->palette().color(QPalette::WindowText), BgrColour(0xC0));

    // Option 1: the right grid takes latitude/longitude; the user's choice of
    // another angle form keeps the option.
    SetOption(w->OptionA[1], true);
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 1);
    // Form 4 is another latitude/longitude form, so option 1 stays.
    ChooseForm(w->FlexGrid2, 4);
    EXPECT_EQ(w->ChosenOption(), 1);
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 4);
    ChooseForm(w->FlexGrid1, 0); // the left grid chosen as grid coordinates again
    EXPECT_EQ(w->ChosenOption(), 1);
    EXPECT_TRUE(host->messages.isEmpty());

    // From option 1 to option 0 without the correction message; then the user
    // switches the left grid to plane coordinates: zone change.
    SetOption(w->OptionA[0], true);
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 1);
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 0);
    EXPECT_TRUE(host->messages.isEmpty());
    // Both grids now hold plane coordinates, so the window moves itself to option 2 without a
    // message.
    ChooseForm(w->FlexGrid1, 0);
    EXPECT_EQ(w->ChosenOption(), 2);
    EXPECT_TRUE(host->messages.isEmpty());

    // Latitude/longitude on both sides is no option within one system.
    SetOption(w->OptionA[0], true);
    // Latitude/longitude in both grids is invalid here, so the right grid is put back in form 0,
    // option 0 is restored and the correction notice is posted.
    w->FlexGrid2->setZovZbXing(3);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, kFormMessage);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("修正坐标形态异常"));
    EXPECT_EQ(w->ChosenOption(), 0);
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 0);

    // A pair that ends in the local system: latitude/longitude loaded into the
    // right grid is corrected back to grid coordinates.
    SetListIndex(w->ComboDaLei, 10);
    LoadFile(host.host, w->FlexGrid2,
             QStringLiteral("*ID , Y (地方坐标) , X (地方坐标) , H（M） , LX=1\r\nP1 , 117°45′14.1234\" , 39°39′26\" ,\r\n"));
    // Three in total: the earlier notice, the correction of the loaded form, and the report of the
    // row that cannot be read as plane coordinates.
    ASSERT_EQ(host->messages.size(), 3);
    EXPECT_EQ(host->messages[1].text, kFormMessage);
    // The loaded angles now stand in a plane grid: the window says so.
    EXPECT_EQ(host->messages[2].text,
              QStringLiteral("右侧网格的数据类型为平面公里网，其中有 1 行数据不能按平面公里网读取，程序没有改动它们：\r\n\r\n"
                             "第 1 行（P1）：Y“117°45′14.1234\"”是经纬度，不是平面公里网数据\r\n\r\n"
                             "转换时这些行保留原文、不参加转换；请选择与数据相符的转换方式或数据类型，或修改这些行。"));
    EXPECT_EQ(w->ChosenOption(), 2);
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 0);

    // In a pair without the local system both grids may hold latitude/longitude.
    SetListIndex(w->ComboDaLei, 2);
    w->FlexGrid1->setZovZbXing(2);
    w->FlexGrid2->setZovZbXing(1);
    EXPECT_EQ(w->ChosenOption(), 3);
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 2) << "a latitude/longitude grid keeps its angle form";
    EXPECT_EQ(host->messages.size(), 3);
}

// A loaded file's header names its system; the window adopts it or warns, depending on the mode.
TEST_F(GridWindowTest, GridContentNamesItsSystem)
{
    // Within one system the window takes a listed system from the grid.
    LoadFile(host.host, w->FlexGrid2,
             QStringLiteral("*ID , Y (西安80) , X (西安80) , H（M） , LX=0\r\nP1 , 564702.598 , 4391819.315 ,\r\n"));
    // Within one system a listed name in the header switches the type list silently, and both
    // grids follow.
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("西安80"));
    EXPECT_EQ(w->LeftTypeIndex, TypeXA);
    EXPECT_EQ(w->RightTypeIndex, TypeXA);
    EXPECT_EQ(w->FlexGrid1->ZovZbDaLei(), QStringLiteral("西安80"));
    EXPECT_TRUE(host->messages.isEmpty());

    // modeItem is the ComboDaLei index, leftGrid picks the grid loaded, name is the system written
    // in the header, and message is the first expected message.
    struct Case {
        int modeItem;
        bool leftGrid;
        const char* name;
        const char* message;
        const char* typeNote; // the type the file brought, and the option with it
    };
    const QString top = QStringLiteral("\r\n\r\n顶部参数优先于下部的参数，请检查并修改！");
    // 地方坐标 is refused in one-system mode, and its LX=0 plane form also changes the left grid and
    // the option, hence the second note. In pair 1 the left grid expects 北京54 and the right 西安80,
    // so the swapped names only warn.
    const Case cases[] = {
        {0, true, "地方坐标", "左侧网格中的坐标系统，与顶部设置的坐标参数不同，",
         "左侧网格的数据类型已随提取的文件改为“平面公里网”，转换方式随之改为“公里网间转换(坐标换带)”。"},
        {1, true, "西安80", "左侧网格中的坐标系统，与顶部设置的坐标参数不同，", nullptr},
        {1, false, "北京54", "右侧网格中的坐标系统，与顶部设置的坐标参数不同，", nullptr},
    };
    for (const Case& c : cases) {
        Open();
        ClearSample();
        host->messages.clear();
        SetListIndex(w->ComboDaLei, c.modeItem);
        // The indexes are captured before loading to show that a mismatching file leaves the
        // window's settings unchanged.
        const short left = w->LeftTypeIndex, right = w->RightTypeIndex;
        LoadFile(host.host, c.leftGrid ? w->FlexGrid1 : w->FlexGrid2,
                 QStringLiteral("*ID , Y (%1) , X (%1) , H（M） , LX=0\r\nP1 , 564702.598 , 4391819.315 ,\r\n")
                     .arg(QString::fromUtf8(c.name)));
        ASSERT_EQ(host->messages.size(), c.typeNote ? 2 : 1) << c.name;
        EXPECT_EQ(host->messages[0].text, QString::fromUtf8(c.message) + top);
        if (c.typeNote) {
            EXPECT_EQ(host->messages[1].text, QString::fromUtf8(c.typeNote));
            EXPECT_EQ(host->messages[1].title, QStringLiteral("请关注数据类型"));
        }
        EXPECT_EQ(host->messages[0].title, QStringLiteral("请关注坐标类型"));
        EXPECT_EQ(w->LeftTypeIndex, left) << "the window's settings stay";
        EXPECT_EQ(w->RightTypeIndex, right);
    }
}

TEST_F(GridWindowTest, NavigationReplacesTheWindowByThoseThisProgramHas)
{
    // button is a pointer to a FormZbGrid member, so one loop covers every navigation button.
    struct Nav {
        DcButton* FormZbGrid::*button;
        WindowId id;
    };
    const Nav navs[] = {
        {&FormZbGrid::dcButton4, WindowId::FreeMeridian},  {&FormZbGrid::dcButton0, WindowId::ZoneChange},
        {&FormZbGrid::dcButton1, WindowId::HandheldGps},   {&FormZbGrid::dcButton2, WindowId::Calculator},
        {&FormZbGrid::dcButton3, WindowId::AngleConverter}, {&FormZbGrid::dcButton7, WindowId::SheetNumbers},
        {&FormZbGrid::dcButton6, WindowId::BearingArea},
    };
    for (const Nav& n : navs) {
        // Not in this program: the button does nothing.
        RegisterWindow(n.id, {});
        Open();
        ((*w).*n.button)->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(TakeReplacement());

        RegisterWindow(n.id, [](QWidget*) {});
        Open();
        ((*w).*n.button)->click();
        EXPECT_FALSE(w->isVisible()) << ((*w).*n.button)->caption().toStdString();
        // With a factory registered, the click hides this window and requests the matching
        // replacement.
        EXPECT_EQ(TakeReplacement(), n.id);
        // The registration is cleared so the next case starts with the window absent.
        RegisterWindow(n.id, {});
    }

    Open();
    SetAppFolder(QStringLiteral(QY_APP_DIR));
    LinkUrl = QStringLiteral("https://link.example/");
    w->dcButton5->click();
    QTest::mouseClick(w->LabelName, Qt::LeftButton);
    QTest::mouseClick(w->ImageLogo, Qt::LeftButton);
    w->dcButton9->click();
    // Of the four clicks, three open links through the shell in this order and one opens the help
    // window.
    EXPECT_EQ(host->shellOpened, (QStringList{HomePageUrl, HomePageUrl, LinkUrl}));
    ASSERT_NE(HelpDocumentWindow::current(), nullptr) << "help opens in the program's own help window";
    EXPECT_TRUE(HelpDocumentWindow::current()->isVisible());
    HelpDocumentWindow::current()->close();
}

TEST_F(GridWindowTest, ParameterButtonOpensTheWorkAreaWindowOverThisOne)
{
    QWidget* opener = nullptr;
    short pairSeen = -1;
    // The factory records the parent it receives and the pair index current at call time.
    RegisterWindow(WindowId::WorkAreaParams, [&](QWidget* parent) {
        opener = parent;
        pairSeen = CurrentWorkArea.DatumPairIndex;
    });

    // Within one system the button is hidden and does nothing.
    EXPECT_FALSE(w->Command参数设置->isVisible());
    w->Command参数设置->click();
    EXPECT_EQ(opener, nullptr);

    SetListIndex(w->ComboDaLei, 5);
    // The index is reset before the click, so seeing 4 proves the click sets it from the window's
    // mode, since item 5 gives pair 4.
    CurrentWorkArea.DatumPairIndex = 0;
    w->Command参数设置->click();
    EXPECT_EQ(opener, w.get());
    EXPECT_EQ(pairSeen, 4);
    // The grid window closes after the work-area window is opened over it.
    EXPECT_FALSE(w->isVisible()) << "the grid window closes after the work-area window";

    // Without a work-area window in the program the button does nothing.
    RegisterWindow(WindowId::WorkAreaParams, {});
    Open();
    SetListIndex(w->ComboDaLei, 5);
    w->Command参数设置->click();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(GridWindowTest, CellEditorHidesWhenTheFocusLeavesTheGrid)
{
    w->activateWindow();
    // On platforms that activate no window, focus cannot move, so the test is skipped instead of
    // failing.
    if (!QTest::qWaitForWindowActive(w.get()))
        GTEST_SKIP() << "the platform activates no window";
    w->FlexGrid2->setCurrentCell(1, 1);
    QLineEdit* editor = w->FlexGrid2->cellEditor();
    editor->show();
    editor->setFocus();
    if (!editor->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    editor->setText(QStringLiteral("564702.598"));
    // Moving focus out of the grid must hide the editor and store what was typed.
    w->dcButJiSuan1->setFocus();
    EXPECT_TRUE(editor->isHidden());
    // The stored text carries two leading zeros added by the grid, so the comparison uses that
    // exact form.
    EXPECT_EQ(w->FlexGrid2->cellText(1, 1), QStringLiteral("00564702.598")) << "the typed text was kept";
}

// Within one run the window comes back from another window as the user left
// it: both grids' texts (in the text view too), the type, the meridians, the
// zone mode and the option, without a word. Results of the earlier mode are
// said to be so when the mode changes, before and after the return.
TEST_F(GridWindowTest, ComesBackAsTheUserLeftItAfterAnotherWindow)
{
    // A third point is typed so the round trip covers user-entered rows as well as the sample.
    test::TypeRow(w->FlexGrid1, 3, {QStringLiteral("D03"), QStringLiteral("114°10′"), QStringLiteral("39°36′53″"),
                                    QStringLiteral("2.5")});
    SetListIndex(w->Combo4, 1);
    SetListIndex(w->ComboLeft, IndexOfItem(QStringLiteral("114度")));
    SetListIndex(w->ComboFenDai, ThreeDegreeZoneItem);
    // Converts the left grid into the right one in three-degree zones on 西安80.
    w->dcButJiSuan1->click();
    // Switches the right grid to its text view, so the text view's state is also checked after the
    // return.
    w->FlexGrid2->findChild<QPushButton*>(QStringLiteral("CommGrid"))->click(); // the results as text
    const Rows left = Points(w->FlexGrid1), right = Points(w->FlexGrid2);
    ASSERT_EQ(left.size(), 3);
    ASSERT_EQ(right.size(), 3);
    EXPECT_EQ(right[2][0], QStringLiteral("D03"));
    const QString rightText = w->FlexGrid2->textViewText();
    ASSERT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    RegisterWindow(WindowId::FreeMeridian, [](QWidget*) {});
    w->dcButton4->click(); // 坐标自由变换 takes the window's place
    ASSERT_FALSE(w->isVisible());
    EXPECT_EQ(TakeReplacement(), WindowId::FreeMeridian);
    RegisterWindow(WindowId::FreeMeridian, {});

    // Reopen brings the window back within the same run; Open below starts a new run.
    Reopen();
    EXPECT_EQ(Points(w->FlexGrid1), left);
    EXPECT_EQ(Points(w->FlexGrid2), right);
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("西安80"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("114度"));
    EXPECT_EQ(w->LeftMeridian, 114.0);
    EXPECT_EQ(w->ComboFenDai->currentIndex(), int(ThreeDegreeZoneItem));
    EXPECT_EQ(w->ZoneWidthMode, 3);
    EXPECT_EQ(w->ChosenOption(), 0);
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 1);
    EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QStringLiteral("西安80"));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_TRUE(w->FlexGrid2->isTextView());
    EXPECT_EQ(w->FlexGrid2->textViewText(), rightText);

    // A datum pair now: the right grid holds results within one system.
    SetListIndex(w->ComboDaLei, 1);
    // Changing to a datum pair flags that the right grid holds results from the earlier mode.
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->lastMessage().startsWith(
        QStringLiteral("右侧网格中的数据是按“同一坐标系内转换”转换得到的成果，与现在选择的“北京54 -- 西安80”不符。"
                       "\r\n\r\n请用现在的选择重新转换，或改回原来的选择。")))
        << qPrintable(host->lastMessage());

    // The first opening of a run shows the sample points.
    Open();
    EXPECT_EQ(Points(w->FlexGrid1).size(), 2);
    EXPECT_EQ(Points(w->FlexGrid1)[0][0], QStringLiteral("D01"));
    EXPECT_TRUE(Points(w->FlexGrid2).isEmpty());
}
