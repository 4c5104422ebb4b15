#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <cmath>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>
#include <memory>

#include "coordwin/conversionoptions.h"
#include "coordwin/gridrows.h"
#include "coordwin/gridwindowstate.h"
#include "coordwin/coordtables.h"
#include "coordwin/ui/formzb3.h"
#include "coordwin/ui/formzbgrid.h"
#include "coordwin/workareapairstep.h"
#include "grid/flexgrid.h"
#include "platform/doubles.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "shell/windows.h"
#include "tests/coordwin/gridwindow_fixture.h"
#include "tests/coordwin/pairgrid_fixture.h"
#include "tests/support/workareadb.h"

using namespace qy;
using qy::test::Fill;
using qy::test::Points;
using qy::test::Rows;

namespace {

class PairModeTest : public test::PairGridTest {};

// A grid row's X, Y and H as numbers (the grid shows Y before X).
struct Numbers {
    double x, y, h;
};
Numbers NumbersOf(const QStringList& row)
{
    return {LeadingNumber(row[2]), LeadingNumber(row[1]), LeadingNumber(row[3])};
}

// The words of the grid window's notes, as a user reads them.
const QString kResultsOfWithinOneSystem =
    QStringLiteral("右侧网格中的数据是按“同一坐标系内转换”转换得到的成果，与现在选择的“北京54 -- 西安80”不符。"
                   "\r\n\r\n请用现在的选择重新转换，或改回原来的选择。");
const QString kNotReadingEnd =
    QStringLiteral("\r\n\r\n转换时这些行保留原文、不参加转换；请选择与数据相符的转换方式或数据类型，或修改这些行。");
const QString kLeftOutEnd = QStringLiteral("\r\n\r\n请修改这些数据，或检查网格的数据类型后再转换。");
const QString kSampleRowsAsPlane = QStringLiteral("第 1 行（D01）：Y“117°45′14.12340\"”是经纬度，不是平面公里网数据\r\n"
                                                  "第 2 行（D02）：Y“117°48′18.34560\"”是经纬度，不是平面公里网数据");

} // namespace

TEST_F(PairModeTest, ChoosingAPairLoadsItsNewestAreaAndShowsIt)
{
    AddRow(QStringLiteral("旧区"), QStringLiteral("类型, ID, 点数, 精度, 子午线, A1"), QStringLiteral("4, '2025-01-01', 1, 80, 111, 1"));
    AddRow(QStringLiteral("新区"), QStringLiteral("类型, ID, 点数, 固化, 精度, 子午线, A1"),
           QStringLiteral("4, '2026-06-30', 2, 1, 74.574, 70.30, 2"));
    OpenGrid();
    Fill(grid->FlexGrid1, {}); // no sample angles to be of the other kind in pair mode
    ChoosePair(4);
    ASSERT_GE(grid->ComboQuYuB->count(), 2);
    EXPECT_EQ(grid->ComboQuYuB->itemText(0), QStringLiteral("新区"));
    EXPECT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("新区"));
    EXPECT_EQ(grid->TextB1->text(), QStringLiteral("2026-06-30"));
    EXPECT_EQ(grid->TextB2->text(), QStringLiteral("2"));
    EXPECT_EQ(grid->TextB3->text(), QStringLiteral("1"));
    EXPECT_EQ(grid->TextB4->text(), QStringLiteral("74.574"));
    EXPECT_EQ(grid->TextB5->text(), QStringLiteral("70.3000"));
    EXPECT_EQ(grid->LabelB11->text(), QStringLiteral("六度带：…　三度带：…　度半带：46"));
    EXPECT_EQ(grid->dcButJiSuan1->caption(), QStringLiteral("输入 西安80 ===> 右栏显示 中国WGS84"));
    EXPECT_EQ(CurrentWorkArea.DatumPairIndex, 4);

    SetListText(grid->ComboQuYuB, QStringLiteral("旧区"));
    EXPECT_EQ(grid->TextB5->text(), QStringLiteral("111.0000"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// A pair without areas, an unreadable list or a failed load leaves no area in
// force: the boxes empty, and a conversion refuses instead of converting with an
// earlier area or writing zeros.
TEST_F(PairModeTest, NoAreaInForceRefusesThePairConversion)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, 点数, A1, 子午线"), QStringLiteral("2, 1, 10, 117"));
    OpenGrid();
    const Rows left = {{"P1", "564702.598", "4391819.315", "", ""}};
    const Rows right = {{"P9", "1", "2", "", ""}};

    const auto refuses = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(grid->TextB1->text().isEmpty());
        EXPECT_TRUE(grid->TextB4->text().isEmpty());
        EXPECT_TRUE(grid->LabelB11->text().isEmpty());
        Fill(grid->FlexGrid1, left);
        Fill(grid->FlexGrid2, right);
        host->messages.clear();
        grid->dcButJiSuan1->click();
        grid->dcButJiSuan2->click();
        ASSERT_EQ(host->messages.size(), 2);
        EXPECT_EQ(host->messages[0].text, NoWorkAreaInForceMessage);
        EXPECT_EQ(Points(grid->FlexGrid1), left) << "nothing touched";
        EXPECT_EQ(Points(grid->FlexGrid2), right);
    };

    ChoosePair(2);
    ASSERT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("甲区"));
    ChoosePair(7); // no area stored for this pair
    EXPECT_EQ(grid->ComboQuYuB->count(), 0);
    refuses("a pair without areas");

    // An unreadable list says so and empties the list: no name of an earlier
    // pair stays to be picked under this pair's captions.
    ChoosePair(2);
    ASSERT_EQ(grid->ComboQuYuB->count(), 1);
    host->messages.clear();
    const QString missing = dir.filePath(QStringLiteral("无.db"));
    const QString saved = CoordDbConnection;
    CoordDbConnection = QStringLiteral("Dbq=") + missing + QStringLiteral(";");
    ChoosePair(0);
    EXPECT_EQ(grid->ComboQuYuB->count(), 0) << "no name of the earlier pair stays";
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), AreaListUnreadableMessage.arg(missing));
    refuses("an unreadable list");
    CoordDbConnection = saved;

    // Choosing an area that cannot be read (its row is gone): the message, then no area.
    ChoosePair(2);
    ASSERT_EQ(grid->ComboQuYuB->count(), 1);
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    host->messages.clear();
    SetListIndex(grid->ComboQuYuB, 0);
    EXPECT_EQ(host->lastMessage(), WorkAreaUnreadableMessage);
    EXPECT_EQ(grid->TextB5->text(), QStringLiteral("0.0000"));
    Fill(grid->FlexGrid1, left);
    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_EQ(host->lastMessage(), NoWorkAreaInForceMessage);
}

// An area stored under another pair than the chosen one (its row was saved
// over from another pair after the list was read) does not convert.
TEST_F(PairModeTest, AnAreaOfAnotherPairIsRefused)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("乙区WGS"), QStringLiteral("类型, 点数, A1, 子午线"), QStringLiteral("0, 1, 10, 117"));
    OpenGrid();
    ChoosePair(0);
    ASSERT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("乙区WGS"));
    test::RunSql(path, QStringLiteral("UPDATE 区域表 SET 类型 = 1"));
    SetListIndex(grid->ComboQuYuB, 0);
    const Rows left = {{"P1", "00502000.000", "4401000.000", "", ""}};
    Fill(grid->FlexGrid1, left);
    Fill(grid->FlexGrid2, {});
    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_EQ(host->lastMessage(), NoWorkAreaInForceMessage);
    EXPECT_EQ(Points(grid->FlexGrid1), left);
    EXPECT_TRUE(Points(grid->FlexGrid2).isEmpty());
}

// A model holds only for coordinates on the meridian it was fitted on: under a
// zone mode that projects on another meridian the conversion is refused and
// nothing is converted; zone modes that keep the area's meridian, and grid to
// grid (no projection), convert.
TEST_F(PairModeTest, AnAreaIsAppliedOnlyOnTheMeridianItWasFittedOn)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("丙区"), QStringLiteral("类型, 点数, A1, B1, 子午线, X1A, Y1A"),
           QStringLiteral("0, 1, 10, -5, 114, 4400000, 500000"));
    OpenGrid();
    ChoosePair(0);
    SetOption(grid->OptionA[LatLongToGrid], true);
    const Rows left = {{"D01", "114°00′00.00000\"", "39°43′00.00000\"", "", ""}};
    Fill(grid->FlexGrid1, left);
    Fill(grid->FlexGrid2, {});

    SetListIndex(grid->ComboFenDai, SixDegreeZoneItem);
    host->messages.clear();
    grid->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    const QString refusal = host->lastMessage();
    EXPECT_EQ(refusal, MeridianMismatchMessage(114, 117, QStringLiteral("所选分带方式“采用六度分带号”")));
    EXPECT_TRUE(refusal.contains(QStringLiteral("114°")) && refusal.contains(QStringLiteral("117°")));
    EXPECT_EQ(Points(grid->FlexGrid1), left);
    EXPECT_TRUE(Points(grid->FlexGrid2).isEmpty()) << "nothing converted";

    // Zone modes that keep the area's meridian convert.
    for (int item : {0, int(ThreeDegreeZoneItem)}) {
        SetListIndex(grid->ComboFenDai, item);
        host->messages.clear();
        grid->dcButJiSuan1->click();
        EXPECT_TRUE(host->messages.isEmpty()) << item;
        const Rows right = Points(grid->FlexGrid2);
        ASSERT_EQ(right.size(), 1) << item;
        EXPECT_TRUE(right[0][4].startsWith(QStringLiteral("R="))) << item << qPrintable(right[0][4]);
    }

    SetListIndex(grid->ComboFenDai, SixDegreeZoneItem);
    SetOption(grid->OptionA[GridToGrid], true);
    Fill(grid->FlexGrid1, {{"P", "00500000.000", "4400000.000", "", ""}});
    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(Points(grid->FlexGrid2).size(), 1);
}

// Grid coordinates whose Y carries the zone number of another meridian than
// the area's are refused, in every option that reads them and every zone mode,
// from either grid; nothing is converted. The meridians must be the same: an
// area on 115° refuses 114° and 115°30′.
TEST_F(PairModeTest, AZoneNumberOfAnotherMeridianIsRefused)
{
    struct Case {
        double meridian; // of the area, decimal degrees
        int option;
        int zoneItem;
        bool toRight;
        const char* y;
        double named; // the meridian the refusal names; NaN: converted
    };
    const double converts = std::nan("");
    const int six = SixDegreeZoneItem;
    const Case cases[] = {
        {117, GridToGrid, 0, true, "40500000.000", 120},
        {117, GridToGrid, six, true, "40500000.000", 120},
        {117, GridToLatLong, six, true, "40500000.000", -123},
        {117, GridToLatLong, 0, true, "40500000.000", 120},
        {117, GridToGrid, 0, false, "40500000.000", 120},
        {117, LatLongToGrid, 0, false, "38500000.000", 114},
        {117, GridToGrid, 0, true, "39500000.000", converts},
        {117, GridToLatLong, six, true, "20500000.000", converts},
        {117, GridToLatLong, 0, true, "00500000.000", converts},
        {115, GridToGrid, 0, true, "38500000.000", 114},
        {115, GridToGrid, 0, true, "76500000.000", 115.5},
        {115.5, GridToGrid, 0, true, "76500000.000", converts},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.meridian << " option " << k.option << " zone item " << k.zoneItem
                                        << (k.toRight ? " ===> " : " <=== ") << k.y);
        test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
        AddRow(QStringLiteral("甲区"), QStringLiteral("类型, 点数, A1, B1, 子午线, X1A, Y1A"),
               QStringLiteral("0, 1, 10, -5, %1, 4400000, 500000").arg(k.meridian == 115.5 ? QStringLiteral("115.30") : QString::number(k.meridian)));
        OpenGrid();
        Fill(grid->FlexGrid1, {});
        ChoosePair(0);
        SetOption(grid->OptionA[size_t(k.option)], true);
        SetListIndex(grid->ComboFenDai, k.zoneItem);
        FlexGrid* source = k.toRight ? grid->FlexGrid1 : grid->FlexGrid2;
        FlexGrid* target = k.toRight ? grid->FlexGrid2 : grid->FlexGrid1;
        const Rows points = {{"Q", "00500000.000", "4400000.000", "", ""}, {"P", k.y, "4400000.000", "", ""}};
        Fill(source, points);
        Fill(target, {});
        host->messages.clear();
        (k.toRight ? grid->dcButJiSuan1 : grid->dcButJiSuan2)->click();
        if (std::isnan(k.named)) {
            EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
            EXPECT_EQ(Points(target).size(), 2);
            continue;
        }
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(),
                  MeridianMismatchMessage(k.meridian, k.named,
                                          QStringLiteral("第 2 行（P）Y值中的带号 %1 ").arg(QLatin1String(k.y).left(2))));
        EXPECT_EQ(Points(source), points);
        EXPECT_TRUE(Points(target).isEmpty()) << "nothing converted";
    }
}

// A row left out for a typo must not block the others: the zone number of a
// row that does not read is never looked at, so a foreign zone number in it
// refuses nothing.
TEST_F(PairModeTest, ARowLeftOutForATypoDoesNotBlockTheOthers)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, 点数, A1, B1, 子午线, X1A, Y1A"),
           QStringLiteral("0, 1, 10, -5, 117, 4400000, 500000"));
    OpenGrid();
    Fill(grid->FlexGrid1, {});
    ChoosePair(0);
    SetOption(grid->OptionA[GridToLatLong], true);
    SetListIndex(grid->ComboFenDai, ThreeDegreeZoneItem);
    const Rows points = {{"P1", "39500000.000", "4391819.316", "", ""}, {"P2", "40500000.000", "43918l9.316", "", ""}};
    Fill(grid->FlexGrid1, points);
    Fill(grid->FlexGrid2, {});
    host->messages.clear();
    grid->dcButJiSuan1->click();
    for (const auto& m : host->messages)
        EXPECT_FALSE(m.text.contains(QStringLiteral("中央子午线"))) << qPrintable(m.text);
    ASSERT_EQ(host->messages.size(), 1) << "the row left out is named";
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("43918l9.316"))) << qPrintable(host->lastMessage());
    const Rows right = Points(grid->FlexGrid2);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[0][0], QStringLiteral("P1"));
    EXPECT_TRUE(right[0][1].contains(u'°')) << "P1 converted: " << qPrintable(right[0].join(u'|'));
    EXPECT_EQ(right[1][0], QStringLiteral("P2"));
    EXPECT_TRUE(right[1][4].startsWith(QStringLiteral("?X"))) << qPrintable(right[1].join(u'|'));
    EXPECT_EQ(Points(grid->FlexGrid1), points) << "the typo kept as typed";
}

// The zone numbers are read from what the user sees: the grid's last row like
// every other, a row without an ID named by its row number, and a list typed
// in the text view read after the view is taken in (a zone-40 Y typed there
// once converted under an area on 117°, and a Y mended there was still
// refused, naming the old value).
TEST_F(PairModeTest, ZoneNumbersAreReadFromTheRowsTheUserSees)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, 点数, A1, B1, 子午线, X1A, Y1A"),
           QStringLiteral("0, 1, 10, -5, 117, 4400000, 500000"));
    OpenGrid();
    Fill(grid->FlexGrid1, {});
    ChoosePair(0);
    SetOption(grid->OptionA[GridToGrid], true);
    FlexGrid* g = grid->FlexGrid1;
    const QString tail = QStringLiteral("\r\n\r\n在别的子午线上套用这套参数会得出错误的坐标，本次没有转换任何数据！");

    // The zone-40 point stands in the grid's last row, without an ID.
    g->setZovGridRowS(3);
    Fill(g, {{"Q", "00500000.000", "4400000.000", "", ""}});
    g->setZovGridRowS(3);
    test::TypeRow(g, 2, {QString(), QStringLiteral("40499995.000"), QStringLiteral("4400010.000")});
    ASSERT_EQ(g->rows(), 3) << "row 2 is the last";
    host->messages.clear();
    grid->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("工作区的转换参数是在中央子午线 117° 上求得的，第 2 行Y值中的带号 40 对应的中央子午线是 120°，两者不同。")
                  + tail);
    EXPECT_TRUE(Points(grid->FlexGrid2).isEmpty()) << "nothing converted";
    EXPECT_EQ(g->cellText(2, 0), QString()) << "nothing tidied";

    // Typed in the text view.
    Fill(g, {});
    auto* view = g->findChild<QPushButton*>(QStringLiteral("CommGrid"));
    view->click();
    ASSERT_TRUE(g->isTextView());
    QPlainTextEdit* text = g->textView();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    test::TypeText(text, QStringLiteral("P1 , 40499995.000 , 4400010.000\n"));
    host->messages.clear();
    grid->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("工作区的转换参数是在中央子午线 117° 上求得的，第 1 行（P1）Y值中的带号 40 对应的中央子午线是 120°，两者不同。")
                  + tail);
    EXPECT_TRUE(Points(grid->FlexGrid2).isEmpty()) << "nothing converted";
    EXPECT_EQ(Points(g), (Rows{{"P1", "40499995.000", "4400010.000", "", ""}})) << "the view taken in as typed";

    // Mended in the text view, the point converts.
    view->click();
    ASSERT_TRUE(g->isTextView());
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    test::TypeText(text, QStringLiteral("*ID , Y (北京54) , X (北京54)\nP1 , 39499995.000 , 4400010.000\n"));
    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    const Rows right = Points(grid->FlexGrid2);
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(right[0].mid(0, 3), (QStringList{"P1", "39499990.000", "4400020.000"}));
}

// A change of data type leaves texts of the other kind in a grid: the window
// says so once, and a conversion keeps those rows exactly as they were, notes
// them in the result and counts them in one message; the rest converts.
TEST_F(PairModeTest, ATypeChangeNeverLetsAPassOverwriteTextsOfTheOtherKind)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, 点数, A1, B1, 子午线, X1A, Y1A"),
           QStringLiteral("0, 1, 10, -5, 117, 4391819.316, 564702.598"));
    OpenGrid();
    // Within one system: the two sample points and one typed point to grid coordinates.
    test::TypeRow(grid->FlexGrid1, 3, {QStringLiteral("D03"), QStringLiteral("117°48′18.5678″"),
                                       QStringLiteral("39°36′53″"), QStringLiteral("23.851")});
    grid->dcButJiSuan1->click();
    ASSERT_EQ(Points(grid->FlexGrid2).size(), 3);
    const Rows typed = Points(grid->FlexGrid1);
    ASSERT_EQ(typed.size(), 3);
    EXPECT_EQ(typed[2][1], QStringLiteral("117°48′18.56780\""));
    EXPECT_TRUE(host->messages.isEmpty());

    // The pair takes both grids to plane coordinates: the left grid's angles stay.
    ChoosePair(0);
    EXPECT_EQ(grid->FlexGrid1->ZovZbXing(), 0);
    ASSERT_EQ(host->messages.size(), 1) << "once, at the change";
    EXPECT_EQ(host->messages[0].text,
              kResultsOfWithinOneSystem + QStringLiteral("\r\n\r\n")
                  + QStringLiteral("左侧网格的数据类型为平面公里网，其中有 3 行数据不能按平面公里网读取，程序没有改动它们：\r\n\r\n")
                  + kSampleRowsAsPlane
                  + QStringLiteral("\r\n第 3 行（D03）：Y“117°48′18.56780\"”是经纬度，不是平面公里网数据") + kNotReadingEnd);
    EXPECT_EQ(Points(grid->FlexGrid1), typed);

    // A plane point typed below them converts; the three stay as typed.
    test::TypeRow(grid->FlexGrid1, 4, {QStringLiteral("P4"), QStringLiteral("564702.598"),
                                       QStringLiteral("4391819.316")});
    Rows expectedLeft = typed;
    expectedLeft << QStringList{"P4", "00564702.598", "4391819.316", "", ""};
    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_EQ(Points(grid->FlexGrid1), expectedLeft) << "every input cell holds what was typed";
    const Rows right = Points(grid->FlexGrid2);
    ASSERT_EQ(right.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(right[i], (QStringList{typed[i][0], "", "", "", "?Y是经纬度"})) << i;
    EXPECT_EQ(right[3], (QStringList{"P4", "00564697.598", "4391829.316", "", "R=0km"}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧网格中有 3 行数据不能按该网格的数据类型（平面公里网）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n")
                  + kSampleRowsAsPlane
                  + QStringLiteral("\r\n第 3 行（D03）：Y“117°48′18.56780\"”是经纬度，不是平面公里网数据") + kLeftOutEnd);

    // Back to latitude/longitude on the left: the texts read again; the plane
    // point is of the other kind now.
    host->messages.clear();
    SetOption(grid->OptionA[LatLongToGrid], true);
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧网格的数据类型为经纬度，其中有 1 行数据不能按经纬度读取，程序没有改动它们：\r\n\r\n"
                             "第 4 行（P4）：Y“00564702.598”超出 ±360，不是经纬度数据")
                  + kNotReadingEnd);
}

// The left grid keeps its latitude/longitude rows when a pair takes it to plane
// coordinates. Opening the cell editor on every cell of such a row and leaving
// it with the mouse, Return or the arrows changes nothing (no undo step
// either); a copy takes the row as it stands, a conversion keeps and notes it,
// and a pasted row is left alone the same way. A change the user makes is
// written and can be taken back.
TEST_F(PairModeTest, TheCellEditorLeavesAKeptRowAsItIs)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, 点数, A1, B1, 子午线, X1A, Y1A"),
           QStringLiteral("0, 1, 10, -5, 117, 4391819.316, 564702.598"));
    OpenGrid();
    grid->dcButJiSuan1->click(); // 执行转换 ===> on the sample points
    ChoosePair(0);
    ASSERT_EQ(host->lastMessage(),
              kResultsOfWithinOneSystem + QStringLiteral("\r\n\r\n")
                  + QStringLiteral("左侧网格的数据类型为平面公里网，其中有 2 行数据不能按平面公里网读取，程序没有改动它们：\r\n\r\n")
                  + kSampleRowsAsPlane + kNotReadingEnd);
    FlexGrid* g = grid->FlexGrid1;
    const Rows kept = Points(g);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0], (QStringList{"D01", "117°45′14.12340\"", "39°39′26.00000\"", "23.441", ""}));
    auto* back = g->findChild<QPushButton*>(QStringLiteral("CommBack"));

    test::OpenAndLeaveEveryCell(g, 1, 4);
    EXPECT_EQ(Points(g), kept);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(back->text(), QStringLiteral("回退0"));

    test::ClickCell(g, 1, 1);
    g->findChild<QPushButton*>(QStringLiteral("CommCopy"))->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("D01\t117°45′14.12340\"\t")))
        << qPrintable(QGuiApplication::clipboard()->text());

    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_EQ(Points(g), kept);
    const Rows right = Points(grid->FlexGrid2);
    ASSERT_EQ(right.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(right[i], (QStringList{kept[i][0], "", "", "", "?Y是经纬度"})) << i;
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧网格中有 2 行数据不能按该网格的数据类型（平面公里网）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n")
                  + kSampleRowsAsPlane + kLeftOutEnd);

    // A pasted row of latitude/longitude, opened and left the same way.
    QGuiApplication::clipboard()->setText(QStringLiteral("D05\t117°48′18.3456″\t39°39′26.7863″\t19.838"));
    g->selectRange(5, 0, 5, 4);
    g->findChild<QPushButton*>(QStringLiteral("CommPaste"))->click();
    const Rows pasted = Points(g);
    ASSERT_EQ(pasted.size(), 3);
    EXPECT_EQ(pasted[2], (QStringList{"D05", "117°48′18.3456″", "39°39′26.7863″", "19.838", ""})) << "as pasted";
    test::OpenAndLeaveEveryCell(g, 5, 7);
    EXPECT_EQ(Points(g), pasted);

    // What the user changes is written, tidied when it reads, and taken back by 回退.
    test::ClickCell(g, 1, 1, true);
    g->cellEditor()->selectAll();
    QTest::keyClicks(g->cellEditor(), QStringLiteral("564702.598"));
    test::ClickCell(g, 3, 1);
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("00564702.598"));
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(Points(g), pasted);
}

// The parameter button opens the work-area window over the grid window, which
// closes after it; opened again, it shows the pair, the area, the option and
// both grids as the user left them.
TEST_F(PairModeTest, ComesBackWithThePairAndItsAreaAfterTheWorkAreaWindow)
{
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, ID, 点数, A1, B1, 子午线"), QStringLiteral("0, '2026-02-01', 1, 10, -5, 117"));
    AddRow(QStringLiteral("乙区"), QStringLiteral("类型, ID, 点数, A1, B1, 子午线"), QStringLiteral("0, '2026-01-01', 1, 20, -7, 117"));
    OpenGrid();
    Fill(grid->FlexGrid1, {});
    ChoosePair(0);
    SetListIndex(grid->ComboQuYuB, 1);
    ASSERT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("乙区"));
    SetOption(grid->OptionA[GridToGrid], true);
    test::TypeRow(grid->FlexGrid1, 1, {QStringLiteral("P1"), QStringLiteral("500000"), QStringLiteral("4400000")});
    grid->dcButJiSuan1->click();
    const Rows left = Points(grid->FlexGrid1), right = Points(grid->FlexGrid2);
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(right[0].mid(1, 2), (QStringList{"00499993.000", "4400020.000"})) << "乙区";

    RegisterWindow(WindowId::WorkAreaParams, [](QWidget*) {});
    grid->Command参数设置->click();
    RegisterWindow(WindowId::WorkAreaParams, {});
    ASSERT_FALSE(grid->isVisible());
    host->messages.clear();
    ReopenGrid();
    EXPECT_EQ(grid->ComboDaLei->currentIndex(), 1);
    EXPECT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("乙区"));
    EXPECT_EQ(grid->TextB1->text(), QStringLiteral("2026-01-01"));
    EXPECT_EQ(grid->ChosenOption(), int(GridToGrid));
    EXPECT_EQ(Points(grid->FlexGrid1), left);
    EXPECT_EQ(Points(grid->FlexGrid2), right);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    grid->dcButJiSuan1->click();
    EXPECT_EQ(Points(grid->FlexGrid2), right) << "converted with the same area";
}

// The whole road: fit an area from three points, save it, pick it in the grid
// window and convert a list there and back.
TEST_F(PairModeTest, AnAreaFittedAndSavedConvertsAListThereAndBack)
{
    host->date = QDate(2027, 1, 1); // the newest save
    CurrentWorkArea.DatumPairIndex = 5;
    {
        FormZB3 zb3;
        zb3.show();
        SetListIndex(zb3.ComboLeft, int(zb3.ComboLeft->findText(QStringLiteral("114度"))));
        SetOption(zb3.OptionZB[3], true);
        const char* const typed[18] = {"3381204.512", "528761.305", "31.204", "3386550.178", "534012.660", "45.870",
                                       "3378433.906", "537845.021", "26.515", "3381204.429", "528762.427", "31.357",
                                       "3386550.096", "534013.784", "46.023", "3378433.821", "537846.145", "26.668"};
        for (size_t i = 0; i < 18; ++i)
            SetBoxText(zb3.PointBoxes[i], QString::fromLatin1(typed[i]));
        SetBoxText(zb3.TextQuYu, QStringLiteral("江城三点"));
        zb3.Command计算保存->click();
        ASSERT_EQ(host->lastMessage(), QStringLiteral("已经顺利完成数据保存工作！"));
    }
    const WorkAreaRecord saved = CurrentWorkArea;

    OpenGrid();
    Fill(grid->FlexGrid1, {}); // no sample angles to be of the other kind in pair mode
    ChoosePair(5);
    ASSERT_EQ(grid->ComboQuYuB->currentText(), QStringLiteral("江城三点"));
    EXPECT_EQ(grid->TextB2->text(), QStringLiteral("3"));

    // Grid coordinates both sides: the control points themselves go across. A
    // zone number in Y must be that of the area's meridian (114°, three-degree
    // zone 38): 39 names 117°, and the list is refused whole.
    SetOption(grid->OptionA[GridToGrid], true);
    const Rows otherZone = {{"K1", "528761.305", "3381204.512", "31.204", ""},
                            {"K3", "39537845.021", "3378433.906", "26.515", ""}};
    Fill(grid->FlexGrid1, otherZone);
    host->messages.clear();
    grid->dcButJiSuan1->click();
    EXPECT_EQ(host->lastMessage(), MeridianMismatchMessage(114, 117, QStringLiteral("第 2 行（K3）Y值中的带号 39 ")));
    EXPECT_EQ(Points(grid->FlexGrid1), otherZone);
    EXPECT_TRUE(Points(grid->FlexGrid2).isEmpty());
    Fill(grid->FlexGrid1, {{"K1", "528761.305", "3381204.512", "31.204", ""},
                           {"K3", "38537845.021", "3378433.906", "26.515", ""},
                           {"P", "531000.000", "3382000.000", "", ""}});
    grid->dcButJiSuan1->click();
    const Rows right = Points(grid->FlexGrid2);
    ASSERT_EQ(right.size(), 3);
    EXPECT_NEAR(NumbersOf(right[0]).x, 3381204.429, 0.0015);
    EXPECT_NEAR(NumbersOf(right[0]).y, 528762.427, 0.0015);
    EXPECT_EQ(right[0][3], QStringLiteral("31.357"));
    EXPECT_NEAR(NumbersOf(right[1]).y, 38537846.145, 0.0015) << "the zone number comes back";
    EXPECT_TRUE(right[0][4].startsWith(QStringLiteral("R="))) << qPrintable(right[0][4]);

    Fill(grid->FlexGrid1, {});
    grid->dcButJiSuan2->click();
    const Rows back = Points(grid->FlexGrid1);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0].mid(1, 3), (QStringList{"00528761.305", "3381204.512", "31.204"}));
    EXPECT_EQ(back[1].mid(1, 3), (QStringList{"38537845.021", "3378433.906", "26.515"}));
    EXPECT_EQ(back[2].mid(1, 2), (QStringList{"00531000.000", "3382000.000"}));

    // Latitude and longitude on the left, grid coordinates of 国家2000 on the right.
    SetOption(grid->OptionA[LatLongToGrid], true);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧网格的数据类型为经纬度，其中有 3 行数据不能按经纬度读取，程序没有改动它们：\r\n\r\n"
                             "第 1 行（K1）：Y“00528761.305”超出 ±360，不是经纬度数据\r\n"
                             "第 2 行（K3）：Y“38537845.021”超出 ±360，不是经纬度数据\r\n"
                             "第 3 行（P）：Y“00531000.000”超出 ±360，不是经纬度数据")
                  + kNotReadingEnd)
        << "the grid coordinates just converted back";
    const Rows latLong = {{"Q", "114°20′00.00000\"", "30°33′00.00000\"", "12.000", ""}};
    Fill(grid->FlexGrid1, latLong);
    grid->dcButJiSuan1->click();
    ASSERT_EQ(Points(grid->FlexGrid2).size(), 1);
    Fill(grid->FlexGrid1, {});
    grid->dcButJiSuan2->click();
    // Back within the millimetre to which grid coordinates are kept (1E-4" is 3 mm).
    const Rows returned = Points(grid->FlexGrid1);
    ASSERT_EQ(returned.size(), 1);
    EXPECT_TRUE(returned[0][1].startsWith(QStringLiteral("114°20′00.0000"))) << qPrintable(returned[0][1]);
    EXPECT_TRUE(returned[0][2].startsWith(QStringLiteral("30°33′00.0000"))) << qPrintable(returned[0][2]);
    EXPECT_EQ(returned[0][3], QStringLiteral("12.000"));
    EXPECT_EQ(host->messages.size(), 2) << "the refusal's and the type change's: " << qPrintable(host->lastMessage());
    EXPECT_EQ(saved.WorkAreaName, QStringLiteral("江城三点"));
}

// Opens the grid window for a look (not part of the run), with the message it
// gave over it:
//   QY_GRID_LOOK=typechange (kept, editor, refused, zone, typo, missing, lines, misfit, paste, cells) QT_QPA_PLATFORM=xcb tests_coordwin
//       --gtest_also_run_disabled_tests --gtest_filter=PairModeTest.DISABLED_Look
// typechange: converted latitude/longitude points, then a datum pair chosen;
// kept: then converted; editor: then the cell editor opened and left on every
// cell of a kept row and converted again; refused: an area on 114° under
// six-degree zones; zone: a Y numbered for 120° under an area on 117°; typo:
// angles typed with a mark missing or a second point, converted within one
// system; missing: a row with a longitude only, a typo and a row with only a
// height, converted; misfit: lines of the text view that do not fit its
// columns, switched back to the grid; cells: cells the grid's text writes in
// quotes (a line kept whole, an ID beginning with "*", a remark with a comma),
// an empty row, converted, the left grid in its text view. The window stays
// open until closed.
TEST_F(PairModeTest, DISABLED_Look)
{
    const QString look = qEnvironmentVariable("QY_GRID_LOOK");
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("甲区"), QStringLiteral("类型, ID, 点数, 精度, A1, B1, 子午线, X1A, Y1A"),
           QStringLiteral("0, '2026-12-01', 1, 80, 10, -5, %1, 4391819.316, 564702.598")
               .arg(look == QStringLiteral("refused") ? 114 : 117));
    OpenGrid();
    if (look == QStringLiteral("typo")) {
        test::TypeRow(grid->FlexGrid1, 3, {QStringLiteral("D03"), QStringLiteral("117°4514″"), QStringLiteral("39°39′26″")});
        test::TypeRow(grid->FlexGrid1, 4,
                      {QStringLiteral("D04"), QStringLiteral("117°45′14.1.2″"), QStringLiteral("39°39′26″"),
                       QStringLiteral("1O.838")});
        test::TypeRow(grid->FlexGrid1, 5, {QStringLiteral("D05"), QStringLiteral("117°45′14″"), QStringLiteral("39°3926″")});
        host->messages.clear();
        grid->dcButJiSuan1->click();
    } else if (look == QStringLiteral("lines")) {
        SetOption(grid->OptionA[GridToLatLong], true);
        FlexGrid* g = grid->FlexGrid1;
        Fill(g, {});
        g->findChild<QPushButton*>(QStringLiteral("CommGrid"))->click();
        g->setTextViewText(QStringLiteral("*ID , Y , X , H\r\n"
                                          "P1 , 564702.598 , 4391819.315 , O.538\r\n"
                                          "P2 , 564702.598 , 4391819.315 , 23,441\r\n"
                                          "P3 , 564702.598 , 4391819.315 , 12.5 , 备注 , 更多\r\n"
                                          "P4 564702.598 4391819.315 23.441\r\n"));
        g->findChild<QPushButton*>(QStringLiteral("CommGrid"))->click();
        host->messages.clear();
        grid->dcButJiSuan1->click();
    } else if (look == QStringLiteral("misfit")) {
        FlexGrid* g = grid->FlexGrid1;
        g->findChild<QPushButton*>(QStringLiteral("CommGrid"))->click();
        g->setTextViewText(QStringLiteral("*ID , Y (北京54) , X (北京54) , H（M） , LX=1\r\n"
                                          "D01 , 117°45′14.1234\" , 39°39′26.0000\" , 23.441\r\n"
                                          "D02 117°48′18.3456″ 39°39′26.7863″ 19.838\r\n"
                                          "117°49′18.3456\" , 39°38′26.7863\" , 17.838\r\n"
                                          "D04 , 117°47′18.3456\" ,, 39°37′26.7863\"\r\n"));
        host->messages.clear();
        g->findChild<QPushButton*>(QStringLiteral("CommGrid"))->click();
    } else if (look == QStringLiteral("cells")) {
        SetOption(grid->OptionA[GridToLatLong], true);
        FlexGrid* g = grid->FlexGrid1;
        Fill(g, {{"K1", "00564702.598", "4391819.316", "23.441", ""},
                 {"*K2", "00564703.598", "4391820.316", "", "桥, 北侧"},
                 {},
                 {"", "564704.598 , 4391821.316 , 25.441", "", "", ""},
                 {"P 1", "00564705.598", "4391822.316", "26.441", ""}});
        grid->dcButJiSuan1->click();
        g->findChild<QPushButton*>(QStringLiteral("CommGrid"))->click();
        host->messages.clear();
    } else if (look == QStringLiteral("paste")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("P1 117°45′14.1234″ 39°39′20.0000″ 23.441\r\n"));
        grid->FlexGrid1->setCurrentCell(1, 0);
        host->messages.clear();
        grid->FlexGrid1->findChild<QPushButton*>(QStringLiteral("CommPaste"))->click();
    } else if (look == QStringLiteral("missing")) {
        test::TypeRow(grid->FlexGrid1, 3, {QStringLiteral("D03"), QStringLiteral("117°45′14″")});
        test::TypeRow(grid->FlexGrid1, 4, {QStringLiteral("D04"), QStringLiteral("117°4514″"), QStringLiteral("39°39′26″")});
        test::TypeRow(grid->FlexGrid1, 5, {QStringLiteral("D05"), QString(), QString(), QStringLiteral("23.441")});
        host->messages.clear();
        grid->dcButJiSuan1->click();
    } else if (look == QStringLiteral("zone")) {
        Fill(grid->FlexGrid1, {});
        ChoosePair(0);
        Fill(grid->FlexGrid1, {{"Q", "00564702.598", "4391819.316", "", ""}, {"P", "40500000.000", "4400000.000", "", ""}});
        host->messages.clear();
        grid->dcButJiSuan1->click();
    } else if (look == QStringLiteral("editor")) {
        grid->dcButJiSuan1->click();
        ChoosePair(0);
        grid->dcButJiSuan1->click();
        test::OpenAndLeaveEveryCell(grid->FlexGrid1, 1, 4);
        host->messages.clear();
        grid->dcButJiSuan1->click();
        test::ClickCell(grid->FlexGrid1, 1, 1, true);
    } else if (look == QStringLiteral("refused")) {
        ChoosePair(0);
        SetOption(grid->OptionA[LatLongToGrid], true);
        SetListIndex(grid->ComboFenDai, SixDegreeZoneItem);
        host->messages.clear();
        grid->dcButJiSuan1->click();
    } else {
        grid->dcButJiSuan1->click();
        host->messages.clear();
        ChoosePair(0);
        if (look == QStringLiteral("kept")) {
            host->messages.clear();
            grid->dcButJiSuan1->click();
        }
    }
    const QString message = host->messages.isEmpty() ? QString() : host->messages.first().text;
    const QString title = host->messages.isEmpty() ? QString() : host->messages.first().title;
    auto* box = new QMessageBox(QMessageBox::NoIcon, title.isEmpty() ? QStringLiteral("ZovQy") : title, message,
                                QMessageBox::Ok, grid.get());
    QTimer::singleShot(300, box, [box] { box->open(); });
    grid->exec();
}

// The zone number of a grid Y names the meridian of its range: with zone mode 0
// the six-degree zones 1..23, the three-degree zones 24..46 and the 1.5-degree
// zones 47..92; with a zone width, the zones that width has.
TEST(ZoneNumberMeridian, EachRangeToItsLastZone)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double y;
        short width;
        double meridian;
    } rows[] = {
        {999999.999, 0, none},       // no zone number
        {1000000, 0, 3},             // the first six-degree zone
        {23500000, 0, 135},          // the last six-degree zone
        {24500000, 0, 72},           // the first three-degree zone
        {46500000, 0, 138},          // the last three-degree zone
        {47500000, 0, 72},           // the first 1.5-degree zone
        {92999999.999, 0, 139.5},    // the last 1.5-degree zone
        {93000000, 0, none},         // beyond every range
        {1500000, 6, 3},
        {60500000, 6, -3},           // 357 is taken 360 lower
        {61500000, 6, none},
        {1500000, 3, 3},
        {60500000, 3, 180},
        {61500000, 3, -177},
        {120500000, 3, 0},           // the meridian 360
        {121500000, 3, none},
        {1500000, 1, 3},
        {238500000, 1, -1.5},
        {239500000, 1, 0},           // the meridian 360
        {240500000, 1, none},
    };
    for (const auto& r : rows) {
        const double m = ZoneNumberMeridian(r.y, r.width);
        if (std::isnan(r.meridian))
            EXPECT_TRUE(std::isnan(m)) << r.y << " width " << r.width << ": " << m;
        else
            EXPECT_EQ(m, r.meridian) << r.y << " width " << r.width;
    }
}

// The refusal names both meridians in degrees and minutes.
TEST(MeridianMismatch, NamesBothMeridiansInDegreesAndMinutes)
{
    const struct {
        double area, other;
        const char *areaText, *otherText;
    } rows[] = {
        {114, 117, "114°", "117°"},
        {115.5, -3, "115°30′", "-3°"},
        {-1.5, 0.0001, "-1°30′", "0°"},
        {119.99999, -0.004, "120°", "0°"},
        {-77.25, 139.5, "-77°15′", "139°30′"},
    };
    for (const auto& r : rows) {
        const QString m = MeridianMismatchMessage(r.area, r.other, QStringLiteral("所选分带方式"));
        EXPECT_TRUE(m.startsWith(QStringLiteral("工作区的转换参数是在中央子午线 ") + QString::fromUtf8(r.areaText)
                                 + QStringLiteral(" 上求得的，所选分带方式对应的中央子午线是 ")
                                 + QString::fromUtf8(r.otherText) + QStringLiteral("，两者不同。")))
            << qPrintable(m);
    }
}
