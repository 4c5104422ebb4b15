#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "coordwin/coordtables.h"
#include "coordwin/gridrows.h"
#include "coordwin/ui/formzbziyou.h"
#include "geodesy/ellipsoid.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "shell/settings.h"
#include "shell/windows.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::ChooseForm;
using qy::test::Fill;
using qy::test::LoadFile;
using qy::test::Points;
using qy::test::Rows;

namespace {

const QString kToGridCaption = QStringLiteral("左 侧 输 入 经 纬 度 坐 标  ======>  右 侧 转 换 为 公 里 网 坐 标");
const QString kToLatLongCaption = QStringLiteral("左 侧 输 入 公 里 网 坐 标  ======>  右 侧 转 换 为 经 纬 度 坐 标");

class FreeMeridianWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    void Open()
    {
        w.reset();
        w = std::make_unique<FormZbZiYou>();
        w->show();
    }

    // The user types into the meridian box, replacing its text.
    void TypeMeridian(const QString& keys)
    {
        w->ComboLeft->lineEdit()->selectAll();
        QTest::keyClick(w->ComboLeft->lineEdit(), Qt::Key_Backspace);
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(w->ComboLeft->lineEdit(), c.toLatin1());
            else // typed through an input method
                QTest::sendKeyEvent(QTest::Click, w->ComboLeft->lineEdit(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    // The user picks a meridian from the list.
    void ChooseMeridian(const QString& item)
    {
        const int index = int(MeridianItems().indexOf(item));
        w->ComboLeft->setCurrentIndex(index);
        Q_EMIT w->ComboLeft->activated(index);
    }

    // Converts the rows and gives the right grid's rows.
    Rows Convert(const Rows& rows)
    {
        Fill(w->FlexGrid1, rows);
        w->dcButJWD->click();
        return Points(w->FlexGrid2);
    }

    test::ScopedFakeHost host;
    std::unique_ptr<FormZbZiYou> w;
};

} // namespace

TEST_F(FreeMeridianWindowTest, OpensOnBeijing54And117WithTheSamplePoints)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、"
                                               "面积计算、手持GPS设置、进制变换、数理统计等万用工具"));
    EXPECT_EQ(w->CoordinateTypeCodes.size(), 10);
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("北京54"));
    EXPECT_EQ(w->Combo4->count(), 8);
    EXPECT_EQ(w->TypeIndex, 0);
    EXPECT_EQ(w->ChineseType, -1);
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("0"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->ComboLeft->count(), MeridianItemCount);
    EXPECT_EQ(w->CentralMeridian, 117.0);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：20　三度带：39　度半带：77"));
    EXPECT_EQ(w->ComboFenDai->currentText(), QStringLiteral("智能分带号"));
    EXPECT_FALSE(w->ComboFenDai->isEnabled());

    EXPECT_EQ(w->Direction(), 0);
    EXPECT_EQ(w->OptionA[0]->palette().color(QPalette::WindowText), BgrColour(0xC0));
    EXPECT_EQ(w->OptionA[1]->palette().color(QPalette::WindowText), BgrColour(0xC0C000));
    EXPECT_EQ(w->dcButJWD->caption(), kToGridCaption);
    EXPECT_EQ(w->LabelAA33->text(), QStringLiteral("左表输入 °′\" : 请使用 (F5) (F6) (F7) (F8) 按键"));
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 1);
    EXPECT_TRUE(w->FlexGrid1->ZovZbXingYes());
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 0);
    EXPECT_FALSE(w->FlexGrid2->ZovZbXingYes());
    EXPECT_FALSE(w->FlexGrid2->ZovTiQuYes());
    EXPECT_TRUE(w->FlexGrid1->ZovTextYes() && w->FlexGrid2->ZovTextYes());
    EXPECT_EQ(w->FlexGrid1->rows(), 11);
    EXPECT_EQ(w->FlexGrid2->rows(), 11);
    EXPECT_EQ(w->FlexGrid1->ZovZbDaLei(), QStringLiteral("北京54"));
    EXPECT_EQ(Points(w->FlexGrid1),
              (Rows{{"D01", "117°45′14.1234\"", "39°39′26.0000\"", "23.441", ""},
                    {"D02", "117°48′18.3456\"", "39°39′26.7863\"", "19.838", ""}}));
    EXPECT_TRUE(Points(w->FlexGrid2).isEmpty());
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(FreeMeridianWindowTest, MeridianIsTypedInPackedDegreesOrChosen)
{
    struct Case {
        const char* typed;
        const char* text;
        double meridian;
        const char* hint;
    };
    const char* const howTo = "例如：117.4515 代表 117°45′15″";
    // The box keeps what was typed, padded to four decimals; beyond ±177 the
    // label says what is taken ("178" was rewritten "177.0000" while typed,
    // which scrambled a longer number typed after it).
    const Case cases[] = {
        {"178", "178.0000", 177, "超出 ±177 度，按 177 度计算"},
        {"-200", "-200.0000", -177, "超出 ±177 度，按 -177 度计算"},
        {"117.4515", "117.4515", 117 + 45 / 60.0 + 15 / 3600.0, howTo},
        {"0114", "0114.0000", 114, howTo},
        {"７０.３", "７０.３０００", 70.5, howTo}, // full-width digits padded in their width
    };
    for (const Case& c : cases) {
        TypeMeridian(QString::fromUtf8(c.typed));
        EXPECT_EQ(w->ComboLeft->currentText(), QString::fromUtf8(c.text)) << c.typed;
        EXPECT_NEAR(w->CentralMeridian, c.meridian, 1e-12) << c.typed;
        EXPECT_EQ(w->LabComLeft->text(), QString::fromUtf8(c.hint)) << c.typed;
    }

    // A list entry is taken as it stands, not masked as typing.
    ChooseMeridian(QStringLiteral("70.30度"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("70.30度"));
    EXPECT_EQ(w->CentralMeridian, 70.5);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：…　三度带：…　度半带：46"));

    // A type with zones counted from 180° W reads a typed meridian again, with its numbering.
    TypeMeridian(QStringLiteral("117"));
    SetListIndex(w->Combo4, TypeUTMN);
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117.0000"));
    EXPECT_EQ(w->CentralMeridian, 117.0);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：50　三度带：99　度半带：197"));
    EXPECT_TRUE(host->messages.isEmpty()) << "any meridian for every type";
}

TEST_F(FreeMeridianWindowTest, ConvertsOnTheMeridianWithoutZoneNumbers)
{
    // The same as the grid window gives on 117° with the zone by the meridian.
    const Rows sample = Points(w->FlexGrid1);
    const Rows grid{{"D01", "00564702.598", "4391819.315", "23.441", ""},
                    {"D02", "00569094.147", "4391881.701", "19.838", ""}};
    EXPECT_EQ(Convert(sample), grid);
    EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QStringLiteral("北京54"));

    // Back: the left grid's plane form turns the direction round.
    ChooseForm(w->FlexGrid1, 0);
    EXPECT_EQ(w->Direction(), 1);
    EXPECT_FALSE(w->FlexGrid1->ZovZbXingYes());
    EXPECT_TRUE(w->FlexGrid2->ZovZbXingYes());
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 1);
    EXPECT_EQ(w->dcButJWD->caption(), kToLatLongCaption);
    EXPECT_EQ(w->LabelAA33->text(), QStringLiteral("请在左表中输入公里网坐标，要求以米为单位。"));
    EXPECT_EQ(w->OptionA[1]->palette().color(QPalette::WindowText), BgrColour(0xC0));
    const Rows back = Convert(grid);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].mid(0, 2), (QStringList{"D01", "117°45′14.12340\""}));
    EXPECT_EQ(back[1][2], QStringLiteral("39°39′26.78630\""));

    // Millions 39 of Y: converted on 117°, the meridian of 3° zone 39, not the free 118°.
    ChooseMeridian(QStringLiteral("118.30度"));
    TypeMeridian(QStringLiteral("118"));
    const Rows zone = Convert({{"Z", "39500000", "4391819.315", "", ""}});
    ASSERT_EQ(zone.size(), 1);
    EXPECT_EQ(zone[0][1], QStringLiteral("117°00′00.00000\""));
    EXPECT_EQ(zone[0][4], QStringLiteral("按带号转换"));

    // Direction chosen again: the left form list opens, latitude/longitude on the left.
    SetOption(w->OptionA[0], true);
    EXPECT_TRUE(w->FlexGrid1->ZovZbXingYes());
    EXPECT_EQ(w->FlexGrid1->ZovZbXing(), 1);
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 0);

    // Far from the meridian, and beyond the pole: noted in their own rows.
    TypeMeridian(QStringLiteral("114"));
    const Rows notes = Convert({{"A", "117°30′00\"", "39°00′00\"", "", ""},
                                {"B", "121°00′00\"", "60°00′00\"", "", ""},
                                {"C", "114°00′00\"", "95°00′00\"", "", ""}});
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0][4], QStringLiteral("跨带"));
    EXPECT_EQ(notes[1][4], QStringLiteral("跳带"));
    EXPECT_EQ(notes[2], (QStringList{"C", "", "", "", "?纬度X>90"}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧网格中有 1 个点无法转换（超出了坐标类型、分带或工作区的范围），结果中这些行没有坐标，"
                             "备注栏注明了原因：\r\n\r\n第 3 行（C）：?纬度X>90\r\n\r\n"
                             "请检查这些点的坐标，以及坐标类型、中央子午线和转换方式。"));
    host->messages.clear();

    // West of the meridian: Y below 500 km, written with the eight-digit pattern.
    TypeMeridian(QStringLiteral("117"));
    EXPECT_EQ(Convert({{"W", "116°30′00\"", "39°00′00\"", "", ""}}).value(0).value(1).left(3), QStringLiteral("004"))
        << "on 117°";
    EXPECT_TRUE(Convert({{"only an ID"}}).isEmpty());
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(FreeMeridianWindowTest, NorthOffsetBoxReplacesTheTypeDefault)
{
    const Rows south{{"S", "117°30′00\"", "-33°00′00\"", "", ""}};
    const Rows plain = Convert(south);
    const double northing = plain.value(0).value(2).toDouble();
    ASSERT_LT(northing, 0);

    SetListIndex(w->Combo4, TypeWGSS);
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("10000000"));
    EXPECT_EQ(w->FlexGrid1->ZovZbDaLei(), QStringLiteral("WGS84_S"));
    EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QStringLiteral("WGS84_S"));
    const Rows shifted = Convert(south);
    const double wgsNorthing = shifted.value(0).value(2).toDouble();
    // 北京54 and WGS84 differ by metres here; 10000000 is added on top.
    EXPECT_NEAR(wgsNorthing - northing, 10000000, 200);

    // Back on the same type and box: the offset comes off again.
    ChooseForm(w->FlexGrid1, 0);
    const Rows back = Convert(shifted);
    // Grid coordinates kept to the millimetre: within 1E-4 seconds.
    EXPECT_NEAR(ConvertAngleText(back.value(0).value(2), 1, 4).toDouble(), -33, 3e-8);
    EXPECT_NEAR(ConvertAngleText(back.value(0).value(1), 1, 4).toDouble(), 117.5, 3e-8);

    // 12.5 m: whole metres, half away from zero, used for every point.
    SetOption(w->OptionA[0], true);
    SetBoxText(w->TextNsX, QStringLiteral("10000012.5"));
    const Rows offset = Convert(south);
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("10000013"));
    EXPECT_NEAR(offset.value(0).value(2).toDouble() - wgsNorthing, 13, 1e-9);
}

// "1OOOOO" or "1,000" in the north offset once became 1 (every X 1 m off) and a
// meridian "l17.05" 17.05°, without a word. Each box is now named, keeps its
// text, and nothing is converted.
TEST_F(FreeMeridianWindowTest, BoxesThatDoNotReadAreNamedKeptAndNothingIsConverted)
{
    const Rows converted = Convert(Points(w->FlexGrid1));
    ASSERT_EQ(converted.size(), 2);
    const Rows left = Points(w->FlexGrid1); // tidied by the conversion
    const auto typeOffset = [&](const QString& keys) {
        w->TextNsX->setFocus();
        QTest::keyClick(w->TextNsX, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->TextNsX, Qt::Key_Delete);
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(w->TextNsX, c.toLatin1());
            else // typed through an input method
                QTest::sendKeyEvent(QTest::Click, w->TextNsX, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    };
    const struct {
        const char *offset, *meridian, *refusal;
    } cases[] = {
        {"1OOOOO", nullptr, "南北偏移量(米）“1OOOOO”不是一个数"},
        {"1,000", nullptr, "南北偏移量(米）“1,000”中间有逗号，不是一个数"},
        {"", nullptr, "南北偏移量(米）没有输入数值"},
        {"北", nullptr, "南北偏移量(米）“北”不是一个数"},
        {"0", "l17.05", "自由中央子午线“l17.05”不是一个数"},
        {"0", "117.7", "自由中央子午线“117.7000”的分或秒不小于 60"},
        {"1OOOOO", "l17.05", "南北偏移量(米）“1OOOOO”不是一个数\r\n自由中央子午线“l17.05”不是一个数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        typeOffset(QString::fromUtf8(c.offset));
        if (c.meridian)
            TypeMeridian(QString::fromUtf8(c.meridian));
        else
            ChooseMeridian(QStringLiteral("117度 <6>"));
        const QString meridianText = w->ComboLeft->currentText();
        host->messages.clear();
        FalseNorthing = -1;
        QTest::mouseClick(w->dcButJWD, Qt::LeftButton);
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages[0].text, QStringLiteral("下列输入框中的数据有误，没有转换：\r\n") + QString::fromUtf8(c.refusal)
                                              + QStringLiteral("\r\n\r\n请修改后再转换。"));
        EXPECT_EQ(w->TextNsX->text(), QString::fromUtf8(c.offset)) << "kept as typed";
        EXPECT_EQ(w->ComboLeft->currentText(), meridianText) << "kept as typed";
        EXPECT_EQ(Points(w->FlexGrid1), left);
        EXPECT_EQ(Points(w->FlexGrid2), converted) << "nothing converted";
        EXPECT_EQ(FalseNorthing, -1);
    }
    // Mended, the points convert with the offset typed.
    typeOffset(QStringLiteral("100000"));
    TypeMeridian(QStringLiteral("117"));
    host->messages.clear();
    QTest::mouseClick(w->dcButJWD, Qt::LeftButton);
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("100000"));
    const Rows offset = Points(w->FlexGrid2);
    ASSERT_EQ(offset.size(), 2);
    EXPECT_NEAR(offset[0][2].toDouble() - converted[0][2].toDouble(), 100000, 1e-6);
}

// Typing "117" shows "117.0000" with the caret after 117; an "l" typed next
// once left "117l.0000", the mask's zeros joined to the user's text. The typo
// stays as typed, without them, and the conversion names it.
TEST_F(FreeMeridianWindowTest, TypoInTheMeridianStaysAsTypedAndIsNamed)
{
    const Rows converted = Convert(Points(w->FlexGrid1));
    const Rows left = Points(w->FlexGrid1);
    QLineEdit* edit = w->ComboLeft->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QStringLiteral("117"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117.0000"));
    EXPECT_EQ(edit->cursorPosition(), 3);
    QTest::keyClicks(edit, QStringLiteral("l"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117l"));
    EXPECT_EQ(edit->cursorPosition(), 4);

    host->messages.clear();
    QTest::mouseClick(w->dcButJWD, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("下列输入框中的数据有误，没有转换：\r\n"
                                                     "自由中央子午线“117l”不是一个数\r\n\r\n请修改后再转换。"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117l")) << "kept as typed";
    EXPECT_EQ(Points(w->FlexGrid1), left);
    EXPECT_EQ(Points(w->FlexGrid2), converted) << "nothing converted";

    // The typo taken out again, the meridian reads.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117.0000"));
    EXPECT_EQ(w->CentralMeridian, 117.0);

    // A marked angle typed key by key: the mask's zeros behind "117" go with
    // the degree mark, and the angle reads.
    TypeMeridian(QStringLiteral("117°45′15″"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117°45′15″"));
    EXPECT_NEAR(w->CentralMeridian, 117 + 45 / 60.0 + 15 / 3600.0, 1e-12);
    host->messages.clear();
    QTest::mouseClick(w->dcButJWD, Qt::LeftButton);
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(Points(w->FlexGrid2).size(), 2);
}

// The free meridian window converts with the same grid: a row with a
// longitude and no latitude is kept, noted and named, not dropped.
TEST_F(FreeMeridianWindowTest, ARowWithoutBothCoordinatesIsKeptNotedAndNamed)
{
    test::TypeRow(w->FlexGrid1, 3, {QStringLiteral("P3"), QStringLiteral("117°45′14\"")});
    host->messages.clear();
    w->dcButJWD->click();
    EXPECT_EQ(Points(w->FlexGrid1),
              (Rows{{"D01", "117°45′14.12340\"", "39°39′26.00000\"", "23.441", ""},
                    {"D02", "117°48′18.34560\"", "39°39′26.78630\"", "19.838", ""},
                    {"P3", "117°45′14.00000\"", "", "", ""}}));
    EXPECT_EQ(Points(w->FlexGrid2), (Rows{{"D01", "00564702.598", "4391819.315", "23.441", ""},
                                          {"D02", "00569094.147", "4391881.701", "19.838", ""},
                                          {"P3", "", "", "", "?缺X"}}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧网格中有 1 行数据缺少坐标，这些行保留原文、没有转换，结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 3 行（P3）：没有 X 坐标\r\n\r\n"
                             "请补全这些行的坐标，或删去这些行后再转换。"));
}

TEST_F(FreeMeridianWindowTest, LeftGridSystemNameChoosesTheType)
{
    LoadFile(host.host, w->FlexGrid1,
             QStringLiteral("*ID , Y (西安80) , X (西安80) , H（M） , LX=1\r\nP1 , 117°45′14\" , 39°39′26\" ,\r\n"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("西安80"));
    EXPECT_EQ(w->TypeIndex, TypeXA);
    EXPECT_TRUE(host->messages.isEmpty());

    LoadFile(host.host, w->FlexGrid1,
             QStringLiteral("*ID , Y (地方坐标) , X (地方坐标) , H（M） , LX=0\r\nP1 , 564702.598 , 4391819.315 ,\r\n"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("左侧网格中的坐标系统，与顶部设置的坐标参数不同，\r\n\r\n"
                                                     "顶部参数优先于下部的参数，请检查并修改！"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("请关注坐标类型"));
    EXPECT_EQ(w->TypeIndex, TypeXA) << "the type stays";
    EXPECT_EQ(w->Direction(), 1) << "plane coordinates came in";
}

TEST_F(FreeMeridianWindowTest, RegularConversionButtonGoesBackToTheGridWindow)
{
    SetAppFolder(QStringLiteral(QY_APP_DIR));
    QTest::mouseClick(w->LabelName, Qt::LeftButton);
    QTest::mouseClick(w->LabelVersion, Qt::LeftButton);
    EXPECT_EQ(host->shellOpened, (QStringList{HomePageUrl, HomePageUrl}));

    RegisterWindow(WindowId::GridCoordinates, [](QWidget*) {});
    w->dcButton2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(TakeReplacement(), WindowId::GridCoordinates);
    RegisterWindow(WindowId::GridCoordinates, {});
}

// The user turns the left grid to plane coordinates while it holds the sample
// angles: the conversion keeps those rows exactly as they are, notes them in
// the result and says how many; a plane row below them converts.
TEST_F(FreeMeridianWindowTest, RowsOfTheOtherKindAreKeptAndNoted)
{
    ChooseForm(w->FlexGrid1, 0);
    ASSERT_EQ(w->FlexGrid1->ZovZbXing(), 0);
    w->FlexGrid1->setCellText(3, 0, QStringLiteral("P3"));
    w->FlexGrid1->setCellText(3, 1, QStringLiteral("00564702.598"));
    w->FlexGrid1->setCellText(3, 2, QStringLiteral("4391819.315"));
    const Rows before = Points(w->FlexGrid1);
    ASSERT_EQ(before.size(), 3);
    host->messages.clear();
    w->dcButJWD->click();
    EXPECT_EQ(Points(w->FlexGrid1), before) << "the angles stay as they were";
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 3);
    EXPECT_EQ(right[0], (QStringList{"D01", "", "", "", "?Y是经纬度"}));
    EXPECT_EQ(right[1], (QStringList{"D02", "", "", "", "?Y是经纬度"}));
    EXPECT_EQ(right[2][0], QStringLiteral("P3"));
    EXPECT_FALSE(right[2][1].isEmpty());
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("左侧网格中有 2 行数据不能按该网格的数据类型（平面公里网）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 1 行（D01）：Y“117°45′14.1234\"”是经纬度，不是平面公里网数据\r\n"
                             "第 2 行（D02）：Y“117°48′18.3456\"”是经纬度，不是平面公里网数据\r\n\r\n"
                             "请修改这些数据，或检查网格的数据类型后再转换。"));
}

// The cell editor opened and left on every cell of such a kept row, with the
// mouse, Return and the arrows, leaves it as it is.
TEST_F(FreeMeridianWindowTest, TheCellEditorLeavesAKeptRowAsItIs)
{
    w->OptionA[1]->click(); // 公里网 --> 经纬度: the left grid turns to plane coordinates
    ASSERT_EQ(w->FlexGrid1->ZovZbXing(), 0);
    const Rows kept = Points(w->FlexGrid1);
    ASSERT_EQ(kept.size(), 2);
    test::OpenAndLeaveEveryCell(w->FlexGrid1, 1, 4);
    EXPECT_EQ(Points(w->FlexGrid1), kept);
    host->messages.clear();
    w->dcButJWD->click();
    EXPECT_EQ(Points(w->FlexGrid1), kept);
    EXPECT_EQ(Points(w->FlexGrid2).value(0), (QStringList{"D01", "", "", "", "?Y是经纬度"}));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("左侧网格中有 2 行数据不能按该网格的数据类型（平面公里网）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 1 行（D01）：Y“117°45′14.1234\"”是经纬度，不是平面公里网数据\r\n"
                             "第 2 行（D02）：Y“117°48′18.3456\"”是经纬度，不是平面公里网数据\r\n\r\n"
                             "请修改这些数据，或检查网格的数据类型后再转换。"));
}

// The left grid's rows are read once, after its text view is taken in: an
// angle typed with a mark missing (117°4514″ once became 118°15′14″) stays as
// typed, is noted in the result and named; a blank inside a height too; the
// sample points convert.
TEST_F(FreeMeridianWindowTest, TyposInTheTextViewAreKeptNotedAndNamed)
{
    FlexGrid* g = w->FlexGrid1;
    g->findChild<QPushButton*>(QStringLiteral("CommGrid"))->click();
    ASSERT_TRUE(g->isTextView());
    QPlainTextEdit* text = g->textView();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    test::TypeText(text, QStringLiteral("D03 , 117°4514″ , 39°39′26″\nD04 , 117°45′14″ , 39°39′26″ , 1 2\n"));
    host->messages.clear();
    w->dcButJWD->click();
    EXPECT_FALSE(g->isTextView());
    const Rows left = Points(g);
    ASSERT_EQ(left.size(), 4);
    EXPECT_EQ(left[2][1], QStringLiteral("117°4514″")) << "as typed";
    EXPECT_EQ(left[3][3], QStringLiteral("1 2"));
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 4);
    EXPECT_EQ(right[0][1], QStringLiteral("00564702.598"));
    EXPECT_EQ(right[2], (QStringList{"D03", "", "", "", "?Y符号错"}));
    EXPECT_EQ(right[3], (QStringList{"D04", "", "", "", "?H有空格"}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧网格中有 2 行数据不能按该网格的数据类型（经纬度）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 3 行（D03）：Y“117°4514″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″）\r\n"
                             "第 4 行（D04）：H“1 2”中间有空格，不是一个数\r\n\r\n"
                             "请修改这些数据，或检查网格的数据类型后再转换。"));
}
