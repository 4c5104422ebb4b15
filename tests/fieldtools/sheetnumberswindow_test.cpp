#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "core/engine.h"
#include "fieldtools/ui/sheetnumberswindow.h"
#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

class SheetNumbersWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        w = std::make_unique<SheetNumbersWindow>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override
    {
        w.reset();
        InitCalcEngine();
    }

    void Focus(QWidget* control)
    {
        control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Types into a box as the user does: the box gets the focus, its text is
    // selected and replaced key by key.
    void Type(QLineEdit* box, const QString& text)
    {
        Focus(box);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Chooses an entry of a combo's list (" " is the blank entry).
    void Choose(QComboBox* combo, const QString& entry)
    {
        Focus(combo);
        ASSERT_TRUE(SetListText(combo, entry)) << entry.toStdString();
    }
    // Types a row letter into the editable combo (nothing runs until a code box changes).
    void TypeLetter(const QString& letter)
    {
        Focus(w->ComIdB);
        w->ComIdB->lineEdit()->selectAll();
        QTest::keyClicks(w->ComIdB->lineEdit(), letter);
    }
    void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    void ChooseScale(int index) { Click(w->OptBiLi[index]); }
    // A typed code: hemisphere, row letter and the three number boxes.
    void TypeCode(const char* hemisphere, const char* letter, const char* column, const char* row = "",
                  const char* col = "")
    {
        Choose(w->ComIdS, U(hemisphere));
        Choose(w->ComIdB, U(letter));
        Type(w->TextID1, U(column));
        if (*row)
            Type(w->TextID3, U(row));
        if (*col)
            Type(w->TextID4, U(col));
    }
    QString Latitude() const
    {
        return w->TextWdD->text() + u'|' + w->TextWdF->text() + u'|' + w->TextWdM->text();
    }
    QString Longitude() const
    {
        return w->TextJdD->text() + u'|' + w->TextJdF->text() + u'|' + w->TextJdM->text();
    }
    QString Codes(QLabel* const* labels) const
    {
        QStringList codes;
        for (int i = 1; i <= 9; ++i)
            codes << labels[i]->text();
        return codes.join(u' ');
    }
    QString Bounds(QLabel* const* labels) const
    {
        QStringList texts;
        for (int j = 0; j < 4; ++j)
            texts << labels[j]->text();
        return texts.join(u' ');
    }
    // The twelve dividers as "A1 B1 A2 B2 A3 B3 C1 C2 C3 D1 D2 D3", 1 when shown.
    QString Dividers() const
    {
        QString s;
        for (int k = 1; k <= 3; ++k)
            s += QString::number(!w->LineA[k]->isHidden()) + QString::number(!w->LineB[k]->isHidden());
        for (int k = 1; k <= 3; ++k)
            s += QString::number(!w->LineC[k]->isHidden());
        for (int k = 1; k <= 3; ++k)
            s += QString::number(!w->LineD[k]->isHidden());
        return s;
    }
    void ShowPosition(const char* latD, const char* latM, const char* latS, const char* lonD, const char* lonM,
                      const char* lonS)
    {
        Type(w->TextWdD, U(latD));
        Type(w->TextWdF, U(latM));
        Type(w->TextWdM, U(latS));
        Type(w->TextJdD, U(lonD));
        Type(w->TextJdF, U(lonM));
        Type(w->TextJdM, U(lonS));
        Click(w->dcButZhuan);
    }

    test::ScopedFakeHost host;
    std::unique_ptr<SheetNumbersWindow> w;
};

} // namespace

TEST_F(SheetNumbersWindowTest, OpensOnTheHalfMillionNeighbourhoodOfTheDesignedPosition)
{
    EXPECT_EQ(w->windowTitle(), U(" Velmora计算 --- 图幅编号"));
    EXPECT_TRUE(w->OptBiLi[1]->isChecked());
    EXPECT_EQ(w->TextID2->text(), U("B"));
    EXPECT_EQ(w->LabelXinXi->text(), U("适于1993至2012新国标"));
    EXPECT_EQ(w->LabTuID->text(), U("新编号示例:_K50B002002"));
    EXPECT_EQ(Codes(w->LabXin), U("K50B002001 K50B002002 K51B002001 J50B001001 J50B001002 J51B001001 "
                                  "J50B002001 J50B002002 J51B002001"));
    EXPECT_EQ(Codes(w->LabOld), U("K-50-C K-50-D K-51-C J-50-A J-50-B J-51-A J-50-C J-50-D J-51-C"));
    EXPECT_EQ(Bounds(w->LabWeiDu), U("36°00′00.00″ 38°00′00.00″ 40°00′00.00″ 42°00′00.00″"));
    EXPECT_EQ(Bounds(w->LabJingDu), U("114°00′00.00″ 117°00′00.00″ 120°00′00.00″ 123°00′00.00″"));
    EXPECT_EQ(Dividers(), U("111111111111"));
    EXPECT_EQ(Latitude(), U("39|00|00.00"));
    EXPECT_EQ(Longitude(), U("118|30|00.00"));
    EXPECT_EQ(DmsSecondsFormat, U("00.00000"));
    EXPECT_EQ(HighPrecision, -1);
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(SheetNumbersWindowTest, ScaleChoiceMarksTheScaleAndSetsItsTexts)
{
    Click(w->LabBiLi[4]);
    EXPECT_TRUE(w->OptBiLi[4]->isChecked());
    EXPECT_EQ(w->engine.ScaleIndex, 4);
    EXPECT_EQ(w->TextID2->text(), U("D"));
    EXPECT_EQ(w->LabTuID->text(), U("新编号示例:_K50D012012"));
    EXPECT_EQ(w->LabBeiZhu->text(), U("1:10万编码以1:100万为基础(12*12开)。分幅基础间隔：经度为30分，纬度为20分。\r\n"
                                      "对于1992年前旧编码系统，1:10万编码是其它比例尺编码的基础。"));
    EXPECT_EQ(w->LabBiLi[4]->palette().color(QPalette::WindowText), BgrColour(0xC0));
    EXPECT_EQ(w->LabBiLi[1]->palette().color(QPalette::WindowText), BgrColour(0x808080));
    EXPECT_EQ(w->OptBiLi[4]->palette().color(QPalette::Window), BgrColour(0xC0));
    EXPECT_EQ(w->OptBiLi[1]->palette().color(QPalette::Window), BgrColour(0xFFC0C0));

    // The 1:200,000 and 1:1,000,000 codes take no scale letter, row or column.
    ChooseScale(3);
    EXPECT_TRUE(w->TextID3->isHidden());
    EXPECT_TRUE(w->TextID2->text().isEmpty());
    EXPECT_EQ(w->LabelXinXi->text(), U("用于上世纪中期地质图等"));
    ChooseScale(10);
    EXPECT_FALSE(w->TextID4->isHidden());
    EXPECT_EQ(w->engine.CodeDigitFormat, U("0000"));

    // Indexes outside 0..11 mark the nearest end.
    w->HighlightScale(-3);
    EXPECT_EQ(w->LabBiLi[0]->palette().color(QPalette::WindowText), BgrColour(0xC0));
    w->HighlightScale(20);
    EXPECT_EQ(w->LabBiLi[11]->palette().color(QPalette::WindowText), BgrColour(0xC0));
    EXPECT_EQ(w->LabBiLi[0]->palette().color(QPalette::WindowText), BgrColour(0x808080));
}

TEST_F(SheetNumbersWindowTest, DividersShowWhereNeighbouringCodesDiffer)
{
    // Around 62 degrees the northern rows lie on sheets twice as wide, so pairs
    // of cells share a code.
    ChooseScale(0);
    ShowPosition("62", "0", "0", "116", "0", "0");
    EXPECT_EQ(Codes(w->LabXin), U("Q25 Q25 Q26 P25 P25 P26 O49 O50 O51"));
    EXPECT_EQ(Dividers(), U("010111111111"));
    // Nothing wraps round the 180th meridian: the eastern column is empty.
    ShowPosition("38", "0", "0", "177", "0", "0");
    EXPECT_EQ(Codes(w->LabXin), U("K59 K60  J59 J60  I59 I60 "));
    EXPECT_EQ(Codes(w->LabOld), U("K-59 K-60  J-59 J-60  I-59 I-60 "));
    EXPECT_EQ(Dividers(), U("111111110110"));
    EXPECT_EQ(Bounds(w->LabJingDu), U("168°00′00.00″ 174°00′00.00″ 180°00′00.00″ "));
}

// At the largest scales the column width rounded to 12 decimals times the
// number of columns misses 180 by about 1E-8: the 180th meridian still shows
// as 180, and only the meridian beyond it is blank.
TEST_F(SheetNumbersWindowTest, TheHundredAndEightiethMeridianShowsAtTheLargestScales)
{
    ChooseScale(9); // 1:2000
    ShowPosition("40", "0", "0", "179", "59", "59");
    EXPECT_EQ(Bounds(w->LabJingDu), U("179°58′45.00″ 179°59′22.50″ 180°00′00.00″ "));
    ChooseScale(11); // 1:500
    ShowPosition("87", "59", "59", "179", "59", "59");
    EXPECT_EQ(Bounds(w->LabJingDu), U("179°58′45.00″ 179°59′22.50″ 180°00′00.00″ "));
    EXPECT_EQ(w->LabWeiDu[2]->text(), U("88°00′00.00″"));
}

// A position box keeps what was typed key by key: the filter swallowed the
// point of "39.5" (it became 395, held to 87, and converted), made "-5"
// minutes 0 and held "200" to 179, all without a word. Now the conversion
// names each and converts nothing.
TEST_F(SheetNumbersWindowTest, PositionBoxesKeepWhatWasTypedAndTheConversionNamesIt)
{
    struct Row {
        QLineEdit* SheetNumbersWindow::*box;
        const char *typed, *refusal;
    };
    const Row rows[] = {
        {&SheetNumbersWindow::TextWdD, "39.5", "纬度的度“39.5”不能有小数，请修改后再转换。"},
        {&SheetNumbersWindow::TextWdD, "9.5", "纬度的度“9.5”不能有小数，请修改后再转换。"},
        {&SheetNumbersWindow::TextWdD, "38.9", "纬度的度“38.9”不能有小数，请修改后再转换。"},
        {&SheetNumbersWindow::TextJdD, "117.5", "经度的度“117.5”不能有小数，请修改后再转换。"},
        {&SheetNumbersWindow::TextWdF, "30.5", "纬度的分“30.5”不能有小数，请修改后再转换。"},
        {&SheetNumbersWindow::TextJdF, "-5", "经度的分“-5”应在 0 到 59 之间，请修改后再转换。"},
        {&SheetNumbersWindow::TextWdM, "-5", "纬度的秒“-5”不能为负数，请修改后再转换。"},
        {&SheetNumbersWindow::TextJdD, "200", "经度的度“200”应在 -179 到 179 之间，请修改后再转换。"},
        {&SheetNumbersWindow::TextWdD, "-95", "纬度的度“-95”应在 -87 到 87 之间，请修改后再转换。"},
        {&SheetNumbersWindow::TextWdF, "75", "纬度的分“75”应在 0 到 59 之间，请修改后再转换。"},
        {&SheetNumbersWindow::TextWdM, "61.5", "纬度的秒“61.5”应小于 60，请修改后再转换。"},
    };
    ShowPosition("39", "58", "45", "117", "30", "00");
    const QString lat = Latitude(), lon = Longitude(), code = w->LabXin[5]->text();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        QLineEdit* box = w.get()->*r.box;
        const QString before = box->text();
        Type(box, U(r.typed));
        EXPECT_EQ(box->text(), U(r.typed)) << "kept as typed";
        const QString shownLat = Latitude(), shownLon = Longitude();
        host->messages.clear();
        Click(w->dcButZhuan);
        EXPECT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), U(r.refusal));
        EXPECT_EQ(Latitude(), shownLat);
        EXPECT_EQ(Longitude(), shownLon);
        EXPECT_EQ(w->LabXin[5]->text(), code) << "the sheets shown stay";
        Type(box, before);
    }
    EXPECT_EQ(Latitude(), lat);
    EXPECT_EQ(Longitude(), lon);

    // Numbers within the ranges convert as typed.
    const Row kept[] = {
        {&SheetNumbersWindow::TextWdD, "-", nullptr},   {&SheetNumbersWindow::TextWdD, "-0", nullptr},
        {&SheetNumbersWindow::TextWdM, "12.", nullptr}, {&SheetNumbersWindow::TextWdM, "12.0", nullptr},
        {&SheetNumbersWindow::TextWdM, "12.00", nullptr}, {&SheetNumbersWindow::TextJdM, "7.25", nullptr},
    };
    for (const Row& r : kept) {
        QLineEdit* box = w.get()->*r.box;
        Type(box, U(r.typed));
        EXPECT_EQ(box->text(), U(r.typed));
    }
}

TEST_F(SheetNumbersWindowTest, ConvertShowsTheSheetOfATypedPosition)
{
    // "-" degrees keeps a latitude of half a degree south of the equator.
    ShowPosition("-", "30", "0", "116", "15", "36");
    EXPECT_EQ(w->LabXin[5]->text(), U("SA50B001001"));
    EXPECT_EQ(Latitude(), U("-1|00|00.00"));
    EXPECT_EQ(Longitude(), U("115|30|00.00"));
    EXPECT_EQ(DmsSecondsFormat, U("00.00000"));

    ChooseScale(7);
    ShowPosition("39", "58", "45", "116", "15", "37.5");
    EXPECT_EQ(w->LabXin[5]->text(), U("J50G001037"));
    EXPECT_EQ(w->LabOld[5]->text(), U("J-50-5-(5)"));
    EXPECT_EQ(Latitude(), U("39|58|45.00"));
    EXPECT_EQ(Longitude(), U("116|16|52.50"));
}

// A code beyond its box's range was made the limit while it was typed ("61"
// showed 60 and converted as column 60, "0" completed to 01, row "2000" showed
// 1152): another sheet than the one typed, without a word. The digits stay,
// no centre is shown for them, and the conversion names the box.
TEST_F(SheetNumbersWindowTest, ACodeBeyondItsRangeIsKeptAndNamed)
{
    struct Row {
        const char *letter, *typed, *refusal;
    };
    // O and S are the last bands of their widths, P and T the first of the next.
    const Row rows[] = {
        {"J", "61", "经度的数字编码“61”应在 1 到 60 之间，请修改后再转换。"},
        {"O", "61", "经度的数字编码“61”应在 1 到 60 之间，请修改后再转换。"},
        {"P", "31", "经度的数字编码“31”应在 1 到 30 之间，请修改后再转换。"},
        {"S", "31", "经度的数字编码“31”应在 1 到 30 之间，请修改后再转换。"},
        {"T", "16", "经度的数字编码“16”应在 1 到 15 之间，请修改后再转换。"},
        {"J", "0", "经度的数字编码“0”应在 1 到 60 之间，请修改后再转换。"},
    };
    const QString shownCode = w->LabXin[5]->text();
    int messages = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.letter << " " << r.typed);
        Choose(w->ComIdB, U(r.letter));
        Type(w->TextID1, U(r.typed));
        Click(w->LabelTop); // completes the code boxes
        EXPECT_EQ(w->TextID1->text(), U(r.typed));
        EXPECT_EQ(Longitude(), U("||")) << "no centre for a column that is none";
        Click(w->dcButZhuan);
        ASSERT_EQ(host->messages.size(), ++messages);
        EXPECT_EQ(host->lastMessage(), U(r.refusal));
        EXPECT_EQ(w->TextID1->text(), U(r.typed));
        EXPECT_EQ(w->LabXin[5]->text(), shownCode);
    }
    // The last column of each band is within it.
    Choose(w->ComIdB, U("T"));
    Type(w->TextID1, U("15"));
    Click(w->LabelTop);
    EXPECT_EQ(Longitude(), U("162|00|00.00"));

    // The row and column boxes at 1:5,000 (1152 rows and columns).
    ChooseScale(10);
    Choose(w->ComIdB, U("J"));
    Type(w->TextID1, U("5"));
    Type(w->TextID3, U("2000"));
    EXPECT_EQ(w->TextID3->text(), U("2000"));
    Type(w->TextID4, U("0"));
    EXPECT_EQ(w->TextID1->text(), U("05"));
    EXPECT_EQ(w->TextID3->text(), U("2000"));
    EXPECT_EQ(Latitude(), U("||"));
    Click(w->LabBeiZhu);
    EXPECT_EQ(w->TextID4->text(), U("0"));
    Click(w->dcButZhuan);
    EXPECT_EQ(host->lastMessage(), U("所在行的数字编码“2000”应在 1 到 1152 之间，请修改后再转换。"));
    // The row beyond its range with a column within it gives no centre either.
    Type(w->TextID4, U("1"));
    EXPECT_EQ(w->TextID3->text(), U("2000"));
    EXPECT_EQ(Latitude(), U("||"));
    EXPECT_EQ(Longitude(), U("||"));
    Click(w->dcButZhuan);
    EXPECT_EQ(host->lastMessage(), U("所在行的数字编码“2000”应在 1 到 1152 之间，请修改后再转换。"));
    Type(w->TextID4, U("0"));
    Type(w->TextID3, U("1152"));
    Click(w->dcButZhuan);
    EXPECT_EQ(host->lastMessage(), U("所在列的数字编码“0”应在 1 到 1152 之间，请修改后再转换。"));
    // Full-width digits are written half-width; nothing else changes.
    Focus(w->TextID4);
    w->TextID4->selectAll();
    for (const QChar c : U("１１５２"))
        QTest::sendKeyEvent(QTest::Click, w->TextID4, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(w->TextID4->text(), U("1152"));
    Click(w->LabelTop);
    EXPECT_EQ(w->TextID3->text(), U("1152"));
    EXPECT_EQ(w->TextID4->text(), U("1152"));
    EXPECT_NE(Latitude(), U("||"));
    // An empty box stays empty when completed.
    Focus(w->TextID4);
    w->TextID4->selectAll();
    QTest::keyClick(w->TextID4, Qt::Key_Delete);
    Click(w->LabelTop);
    EXPECT_TRUE(w->TextID4->text().isEmpty());
}

TEST_F(SheetNumbersWindowTest, TypedCodeWritesItsCentre)
{
    struct Row {
        int scale;
        const char *hemisphere, *letter, *column, *row, *col, *lat, *lon;
    };
    const Row rows[] = {
        {1, " ", "J", "50", "1", "2", "39|00|00.00", "118|30|00.00"},
        {1, "S", "J", "50", "1", "2", "-37|00|00.00", "118|30|00.00"},
        {0, " ", "A", "50", "", "", "2|00|00.00", "117|00|00.00"},
        {0, "S", "A", "50", "", "", "-2|00|00.00", "117|00|00.00"},
        // The first bands of the wider sheets, north and south.
        {0, " ", "P", "24", "", "", "62|00|00.00", "102|00|00.00"},
        {0, "S", "P", "24", "", "", "-62|00|00.00", "102|00|00.00"},
        {0, " ", "T", "12", "", "", "78|00|00.00", "96|00|00.00"},
        // The row and column boxes of 1:200,000 are hidden: its first sheet.
        {3, " ", "J", "50", "", "", "39|40|00.00", "114|30|00.00"},
        {11, " ", "J", "50", "1", "868", "39|59|56.87", "116|15|32.81"},
        // A row letter alone gives the band's middle parallel.
        {4, " ", "J", "", "", "", "38|00|00.00", "||"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.scale << " " << r.hemisphere << r.letter << r.column << " " << r.row
                                        << " " << r.col);
        ChooseScale(r.scale);
        TypeCode(r.hemisphere, r.letter, r.column, r.row, r.col);
        Click(w->LabelTop); // completes the code boxes
        EXPECT_EQ(Latitude(), U(r.lat));
        EXPECT_EQ(Longitude(), U(r.lon));
        EXPECT_EQ(DmsSecondsFormat, U("00.00000"));
    }
}

TEST_F(SheetNumbersWindowTest, TypedCodeBecomesTheMiddleSheet)
{
    ChooseScale(4);
    TypeCode(" ", "J", "50", "1", "5");
    Click(w->dcButZhuan);
    EXPECT_EQ(w->TextID4->text(), U("005"));
    EXPECT_EQ(w->LabXin[5]->text(), U("J50D001005"));
    EXPECT_EQ(w->LabOld[5]->text(), U("J-50-5"));
    EXPECT_EQ(Latitude(), U("39|50|00.00"));
    EXPECT_EQ(Longitude(), U("116|15|00.00"));

    // Typed letters count in upper case; a letter beyond "V" names no band.
    TypeLetter(U("j"));
    Type(w->TextID1, U("51"));
    EXPECT_EQ(Latitude(), U("39|50|00.00"));
    EXPECT_EQ(Longitude(), U("122|15|00.00"));
    TypeLetter(U("W"));
    Type(w->TextID1, U("5"));
    EXPECT_EQ(Latitude(), U("||"));
    EXPECT_EQ(Longitude(), U("||"));
    // A move clears a typed letter too.
    Click(w->dcButDown);
    EXPECT_EQ(w->ComIdB->currentText(), U(" "));
    EXPECT_EQ(w->LabXin[5]->text(), U("J50D002005"));
}

TEST_F(SheetNumbersWindowTest, ScaleChangeEmptiesTheTypedNumbers)
{
    ChooseScale(4);
    TypeCode(" ", "J", "50", "3", "4");
    Click(w->LabelTop);
    ChooseScale(5);
    EXPECT_TRUE(w->TextID1->text().isEmpty());
    EXPECT_TRUE(w->TextID3->text().isEmpty());
    EXPECT_TRUE(w->TextID4->text().isEmpty());
    EXPECT_EQ(w->ComIdB->currentText(), U("J"));
    EXPECT_EQ(Latitude(), U("38|00|00.00"));
    EXPECT_EQ(Longitude(), U("||"));
}

// The codes of the old scale's sheets stayed on show after a new scale was
// chosen, until a conversion succeeded: the neighbourhood is emptied with the
// change of scale, and the next conversion shows the new scale's sheets.
TEST_F(SheetNumbersWindowTest, ANewScaleShowsNoSheetsOfTheOldOne)
{
    ASSERT_EQ(w->LabXin[5]->text(), U("J50B001002"));
    ChooseScale(4);
    EXPECT_EQ(Codes(w->LabXin), U("        "));
    EXPECT_EQ(Codes(w->LabOld), U("        "));
    EXPECT_EQ(Bounds(w->LabWeiDu), U("   "));
    EXPECT_EQ(Bounds(w->LabJingDu), U("   "));
    EXPECT_EQ(Dividers(), U("000000000000"));
    EXPECT_EQ(Latitude(), U("39|00|00.00")) << "the position stays";
    EXPECT_TRUE(host->messages.isEmpty());

    // 39°10′ N, 118°15′ E at 1:100,000: row 3, column 9 of J-50 (20′ by 30′ sheets).
    ShowPosition("39", "10", "0", "118", "15", "0");
    EXPECT_EQ(w->LabXin[5]->text(), U("J50D003009"));
    EXPECT_EQ(Dividers(), U("111111111111"));
}

TEST_F(SheetNumbersWindowTest, FocusOnAPositionBoxClearsAnUnfinishedCode)
{
    // The completion of "5" runs the typed code, whose emptying of the focused
    // box runs that box's filter, which clears the code.
    TypeCode(" ", "J", "5");
    Focus(w->TextWdF);
    EXPECT_EQ(w->ComIdB->currentText(), U(" "));
    EXPECT_TRUE(w->TextID1->text().isEmpty());
    EXPECT_EQ(Latitude(), U("||"));
    EXPECT_EQ(Longitude(), U("||"));

    // Moving on to another code field completes it and shows its centre instead.
    TypeCode(" ", "J", "5");
    Focus(w->TextID3);
    EXPECT_EQ(w->TextID1->text(), U("05"));
    EXPECT_EQ(Latitude(), U("39|00|00.00"));
    EXPECT_EQ(Longitude(), U("-154|30|00.00"));

    // The first keystroke in a position box after a typed code clears the code
    // and all six boxes; the typing starts afresh.
    Type(w->TextJdD, U("7"));
    EXPECT_EQ(w->TextID1->text(), QString());
    EXPECT_EQ(Longitude(), U("||"));
    EXPECT_EQ(Latitude(), U("||"));
    QTest::keyClicks(w->TextJdD, U("7"));
    EXPECT_EQ(Longitude(), U("7||"));
}

TEST_F(SheetNumbersWindowTest, MovesStopAtThePolesAndTheMeridian)
{
    Click(w->dcButRight);
    EXPECT_EQ(w->LabXin[5]->text(), U("J51B001001"));
    EXPECT_EQ(Longitude(), U("121|30|00.00"));
    Click(w->dcButUp);
    EXPECT_EQ(w->LabXin[5]->text(), U("K51B002001"));
    Click(w->dcButLeft);
    Click(w->dcButDown);
    EXPECT_EQ(w->LabXin[5]->text(), U("J50B001002"));

    // A move empties a typed code.
    TypeCode(" ", "K", "7", "1", "1");
    Click(w->dcButDown);
    EXPECT_EQ(w->ComIdB->currentText(), U(" "));
    EXPECT_TRUE(w->TextID1->text().isEmpty());
    EXPECT_EQ(Latitude(), U("37|00|00.00"));

    ChooseScale(0);
    ShowPosition("86", "0", "0", "100", "0", "0");
    Click(w->dcButUp);
    EXPECT_FALSE(w->dcButUp->isEnabled());
    EXPECT_EQ(w->engine.CentreLat, 86);
    EXPECT_EQ(Latitude(), U("86|00|00.00"));
    Click(w->dcButDown);
    EXPECT_TRUE(w->dcButUp->isEnabled());
    EXPECT_EQ(w->engine.CentreLat, 82);
    // Neither the convert nor a scale change enables a refused button.
    ShowPosition("38", "0", "0", "177", "0", "0");
    Click(w->dcButRight);
    EXPECT_FALSE(w->dcButRight->isEnabled());
    EXPECT_EQ(w->engine.CentreLon, 177);
    ChooseScale(1);
    Click(w->dcButZhuan);
    EXPECT_FALSE(w->dcButRight->isEnabled());
    Click(w->dcButLeft);
    EXPECT_TRUE(w->dcButRight->isEnabled());
}

// A letter O typed for a zero in a minutes box was cut while typing ("3O"
// became 3) and converted; a number pasted with a blank inside became its
// first part. The box keeps what was typed; the conversion names it and
// changes nothing until it is mended.
TEST_F(SheetNumbersWindowTest, ATypoInAPositionBoxIsKeptAndNamed)
{
    const QString shownCode = w->LabXin[5]->text();
    Type(w->TextWdF, U("3O"));
    EXPECT_EQ(w->TextWdF->text(), U("3O"));
    Click(w->dcButZhuan);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, U("纬度的分“3O”不是一个数，请修改后再转换。"));
    EXPECT_EQ(host->messages[0].title, w->windowTitle());
    EXPECT_EQ(Latitude(), U("39|3O|00.00"));
    EXPECT_EQ(Longitude(), U("118|30|00.00"));
    EXPECT_EQ(w->LabXin[5]->text(), shownCode);

    // Pasted into the degrees box with a blank inside.
    host->messages.clear();
    Type(w->TextWdF, U("30"));
    QApplication::clipboard()->setText(U("3 9"));
    Focus(w->TextWdD);
    w->TextWdD->selectAll();
    QTest::keyClick(w->TextWdD, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextWdD->text(), U("3 9"));
    Click(w->dcButZhuan);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), U("纬度的度“3 9”中间有空格，不是一个数，请修改后再转换。"));
    EXPECT_EQ(Latitude(), U("3 9|30|00.00"));

    // Degrees with a fraction, and an emptied degrees box.
    QApplication::clipboard()->setText(U("9.5"));
    w->TextWdD->selectAll();
    QTest::keyClick(w->TextWdD, Qt::Key_V, Qt::ControlModifier);
    Click(w->dcButZhuan);
    EXPECT_EQ(host->lastMessage(), U("纬度的度“9.5”不能有小数，请修改后再转换。"));
    Type(w->TextWdD, U("39"));
    Focus(w->TextJdD);
    w->TextJdD->selectAll();
    QTest::keyClick(w->TextJdD, Qt::Key_Delete);
    Click(w->dcButZhuan);
    EXPECT_EQ(host->lastMessage(), U("经度的度没有输入数值，请修改后再转换。"));
    EXPECT_EQ(host->messages.size(), 3);
    EXPECT_EQ(w->LabXin[5]->text(), shownCode);

    // An emptied seconds box was refused: it is no seconds, 0.
    Type(w->TextJdD, U("116"));
    Type(w->TextJdF, U("15"));
    Focus(w->TextJdM);
    w->TextJdM->selectAll();
    QTest::keyClick(w->TextJdM, Qt::Key_Delete);
    Click(w->dcButZhuan);
    EXPECT_EQ(host->messages.size(), 3);
    EXPECT_EQ(w->LabXin[5]->text(), U("J50B001001"));

    // Mended, the position converts.
    ShowPosition("39", "58", "45", "116", "15", "37.5");
    EXPECT_EQ(host->messages.size(), 3);
    EXPECT_EQ(w->LabXin[5]->text(), U("J50B001001"));
}

// A letter O in the column box was cut to "5" and the code converted at
// column 5; a row letter that is none of A to V counted as "A".
TEST_F(SheetNumbersWindowTest, ATypoInACodeIsKeptAndNamed)
{
    const QString shownCode = w->LabXin[5]->text();
    TypeCode(" ", "J", "5O");
    EXPECT_EQ(w->TextID1->text(), U("5O"));
    Click(w->dcButZhuan);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), U("经度的数字编码“5O”不是一个数，请修改后再转换。"));
    EXPECT_EQ(w->TextID1->text(), U("5O"));
    EXPECT_EQ(w->ComIdB->currentText(), U("J"));
    EXPECT_EQ(w->LabXin[5]->text(), shownCode);

    TypeLetter(U("JJ"));
    Type(w->TextID1, U("50"));
    EXPECT_EQ(Latitude(), U("||")) << "no band for a letter that is none";
    Click(w->dcButZhuan);
    EXPECT_EQ(host->lastMessage(), U("纬度带号“JJ”应是 A 到 V 中的一个字母，请修改后再转换。"));
    EXPECT_EQ(w->ComIdB->currentText(), U("JJ"));

    TypeLetter(U("j"));
    Type(w->TextID1, U("50"));
    Type(w->TextID3, U("1"));
    Type(w->TextID4, U("2"));
    Click(w->dcButZhuan);
    EXPECT_EQ(host->messages.size(), 2);
    EXPECT_EQ(w->LabXin[5]->text(), U("J50B001002"));
}

// A blank typed in a code box was kept, and the box's two characters then
// refused the next digit: "5", blank, "0" converted column 5, not 50.
TEST_F(SheetNumbersWindowTest, ACodeBoxTakesNoBlank)
{
    ChooseScale(1);
    Choose(w->ComIdB, U("J"));
    Type(w->TextID1, U("5 0"));
    EXPECT_EQ(w->TextID1->text(), U("50"));
    Type(w->TextID3, U(" 1"));
    EXPECT_EQ(w->TextID3->text(), U("1"));
    Type(w->TextID4, U("2 "));
    EXPECT_EQ(w->TextID4->text(), U("2"));
    EXPECT_EQ(Latitude(), U("39|00|00.00"));
    EXPECT_EQ(Longitude(), U("118|30|00.00"));
    // A full-width blank, as an input method sends it, is refused too.
    Focus(w->TextID1);
    w->TextID1->selectAll();
    QTest::keyClicks(w->TextID1, U("5"));
    QTest::sendKeyEvent(QTest::Click, w->TextID1, Qt::Key_unknown, U("　"), Qt::NoModifier);
    QTest::keyClicks(w->TextID1, U("1"));
    EXPECT_EQ(w->TextID1->text(), U("51"));
    Click(w->dcButZhuan);
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w->TextID1->text(), U("51"));
}

// A one-cell spreadsheet copy ("50" and a line end), or a code pasted with a
// blank around it, was refused whole without a word; "０５０" typed kept "05"
// (its last key lost) and converted column 5. Blanks around a paste go, and
// zeros in front take no place of a digit.
TEST_F(SheetNumbersWindowTest, ACodeBoxTakesAPasteWithBlanksAroundAndZerosInFront)
{
    ChooseScale(1);
    Choose(w->ComIdB, U("J"));
    for (const char* pasted : {"50 ", " 50", "50\n", "50\r\n", "\t50"}) {
        SCOPED_TRACE(pasted);
        Focus(w->TextID1);
        w->TextID1->selectAll();
        QApplication::clipboard()->setText(U(pasted));
        QTest::keyClick(w->TextID1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w->TextID1->text(), U("50"));
        EXPECT_EQ(w->TextID1->cursorPosition(), 2);
        EXPECT_EQ(Longitude(), U("115|30|00.00"));
    }
    Focus(w->TextID1);
    w->TextID1->selectAll();
    for (const QChar c : U("０５０"))
        QTest::sendKeyEvent(QTest::Click, w->TextID1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(w->TextID1->text(), U("050"));
    EXPECT_EQ(Longitude(), U("115|30|00.00"));
    Click(w->dcButZhuan);
    EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
    EXPECT_EQ(w->TextID1->text(), U("50"));
    EXPECT_EQ(w->LabXin[5]->text(), U("J50B001001"));
    // A third digit that is no zero in front is refused as before.
    Focus(w->TextID1);
    w->TextID1->end(false);
    QTest::keyClicks(w->TextID1, U("1"));
    EXPECT_EQ(w->TextID1->text(), U("50"));
}

TEST(SheetNumbersWindowRegistry, OpensFromTheRegistry)
{
    RegisterFieldToolWindows();
    EXPECT_TRUE(WindowAvailable(WindowId::SheetNumbers));
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<SheetNumbersWindow*>(top); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    EXPECT_TRUE(ShowWindow(WindowId::SheetNumbers));
    EXPECT_EQ(CalcErrorCount, 0);
    RegisterWindow(WindowId::SheetNumbers, {});
}

// For a look at the window: shows it on the screen for a few seconds, e.g.
//   shot out.png --wm -- env QT_QPA_PLATFORM=xcb build/bin/tests_fieldtools
//       --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_OnScreen'
TEST(SheetNumbersWindowView, DISABLED_OnScreen)
{
    InitCalcEngine();
    SetUpLanguage(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    SheetNumbersWindow w;
    if (qgetenv("QY_SHEET_LOOK") == "scale") // a new scale chosen: no sheets shown until the next conversion
        SetOption(w.OptBiLi[4], true);
    QTimer::singleShot(8000, &w, &QDialog::accept);
    w.exec();
    InitCalcEngine();
}
