// The text-box windows read a text from outside by the one decision of every
// road (a spreadsheet's header, a remark, the answer to the three-numbers
// question and its sense), and write back only what they read again: a point
// they could not convert is written without coordinates and named, never as
// zeros that read back as a point; a zone number that puts a point far from
// the meridian is said.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/dcbutton.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"
#include "textwin/ui/formzwx.h"

using namespace qy;
using namespace Qt::StringLiterals;
using qy::test::TypeLines;

namespace {

using TextBoxWindowTest = qy::test::WindowTest<FormZB>;
using FreeTextWindowTest = qy::test::WindowTest<FormZWX>;

QString Line(const QString& text, int n)
{
    return text.split(u"\r\n"_s).value(n);
}

// Latitude and longitude typed the other way round: the latitude 117° is none.
const QStringList kSwapped = {u"P1 , 39°39′20.0000″ , 117°45′14.1234″ , 45.2"_s};
const QString kFailedRow = u"P1 ,  ,  , 45.200 , ?纬度X>90"_s;
const QString kFailedMessage =
    u"左侧栏中有 1 个点无法转换（超出了坐标类型或分带的范围），结果中这些行没有坐标，备注注明了原因：\r\n\r\n"
    u"第 1 行（P1）：?纬度X>90\r\n\r\n请检查这些点的坐标，以及坐标类型和中央子午线。"_s;

} // namespace

// A point whose latitude is beyond 90° was written "00000000.000 ,
// 0000000.000 , 45.200 , ?纬度X>90" with no word: read back, a point at 0, 0.
TEST_F(TextBoxWindowTest, APointThatCouldNotBeConvertedIsWrittenWithoutCoordinatesAndNamed)
{
    w->OptionA[0]->click(); // latitude and longitude to grid, the input's order Y X H
    TypeLines(w->Text1, kSwapped);
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), kFailedMessage);
    EXPECT_EQ(Line(Right(), 1), kFailedRow);

    // The row read back is named, not converted as the point 0, 0.
    const QString results = Right();
    w->OptionA[1]->click();
    qy::test::Paste(w->Text1, Line(results, 1));
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->lastMessage().contains(u"第 1 行（P1）的"_s)) << qPrintable(host->lastMessage());
    EXPECT_EQ(Right(), results) << "nothing converted";
}

TEST_F(FreeTextWindowTest, APointThatCouldNotBeConvertedIsWrittenWithoutCoordinatesAndNamed)
{
    TypeLines(w->Text1, kSwapped);
    host->messages.clear();
    w->dcButJWD->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), kFailedMessage);
    EXPECT_EQ(Line(Right(), 1), kFailedRow);
}

// X and Y swapped in a list with IDs: the seven-digit X read as a Y carries
// the zone number 3, and the points converted to 15° E with only the row's
// note 按带号转换.
TEST_F(TextBoxWindowTest, AZoneNumberFarFromTheMeridianIsSaid)
{
    w->OptionA[1]->click();
    TypeLines(w->Text1, {u"A1,3512345.678,487654.321,12.5"_s, u"A2,3513020.110,512003.450,-3.75"_s});
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              u"左侧栏中有 2 个点的 Y 值带有带号，按带号转换到了离中央子午线 117° 很远的地方（备注栏注明了“按带号转换”）：\r\n\r\n"
              u"第 1 行（A1）：Y 值 3512345.678 中的带号 3，中央子午线 15°\r\n"
              u"第 2 行（A2）：Y 值 3513020.110 中的带号 3，中央子午线 15°\r\n\r\n"
              u"请检查这些点的 X、Y 是否写反了，或 Y 值中的带号是否有误。"_s);
    EXPECT_TRUE(Line(Right(), 1).endsWith(u"按带号转换"_s)) << qPrintable(Right());
    // Points in the meridian's own zones are said nothing of.
    TypeLines(w->Text1, {u"A1,20512345.678,3512345.678,12.5"_s, u"A2,39512345.678,3512345.678,12.5"_s});
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A spreadsheet's header of column names decides the columns (it was passed
// over as a note, and the lines read in the window's order); a remark after
// the height is passed over (it refused the whole text); a point whose ID
// begins with "*" is a point.
TEST_F(TextBoxWindowTest, AHeaderARemarkAndAStarIdReadAsEveryRoadReadsThem)
{
    w->OptionA[0]->click(); // latitude and longitude, the window's order Y X H
    // The point typed in the window's order, and its row.
    TypeLines(w->Text1, {u"1 , 117°45′14.1234″ , 39°39′20.0000″ , 23.441"_s});
    w->dcButJiSuan1->click();
    const QString row = Line(Right(), 1).mid(1);
    ASSERT_TRUE(row.startsWith(u" , 00564704.152 , 4391634.263"_s)) << qPrintable(row);
    // The same under a header that names X first, with a remark and a "*" ID.
    TypeLines(w->Text1, {u"点号 , X , Y , H"_s, u"1 , 39°39′20.0000″ , 117°45′14.1234″ , 23.441 , 备注"_s,
                         u"*K2 , 39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s});
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(Line(Right(), 1), u"1  "_s + row);
    EXPECT_EQ(Line(Right(), 2), u"*K2"_s + row);
}

TEST_F(FreeTextWindowTest, AHeaderARemarkAndAStarIdReadAsEveryRoadReadsThem)
{
    TypeLines(w->Text1, {u"\"ID\",\"X\",\"Y\",\"H\""_s, u"1 , 39°39′20.0000″ , 117°45′14.1234″ , 23.441 , 备注"_s,
                         u"*K2 , 39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s});
    host->messages.clear();
    w->dcButJWD->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(Line(Right(), 1), u"1   , 00564704.152 , 4391634.263 , 23.441"_s);
    EXPECT_EQ(Line(Right(), 2), u"*K2 , 00564704.152 , 4391634.263 , 23.441"_s);
}

// Lines of three numbers among lines with IDs: the answer Yes is honoured
// (the lines were named "像是少了点号" after the user said the first field is
// the ID); an answer that makes a coordinate of 12.5 m is named, as the
// height range names the other answer.
TEST_F(TextBoxWindowTest, TheAnswerToTheThreeNumbersQuestionIsHonouredAndCheckedForSense)
{
    w->OptionA[1]->click();
    w->OptionLeft->click(); // X Y H
    const QStringList lines = {u"100001 , 4391800.000 , 564700.000"_s, u"100002 , 4391900.000 , 564800.000"_s,
                               u"K89a , 4392000.000 , 564900.000 , 3"_s};
    TypeLines(w->Text1, lines);
    host->messages.clear();
    host->answers.push_back(MessageAnswer::Yes);
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1) << qPrintable(host->lastMessage());
    EXPECT_EQ(host->messages[0].title, u"三个数的行怎样读？"_s);
    EXPECT_TRUE(Line(Right(), 1).startsWith(u"100001 , "_s)) << qPrintable(Right());
    EXPECT_TRUE(Line(Right(), 3).startsWith(u"K89a   , "_s)) << qPrintable(Right());

    TypeLines(w->Text1, {u"4391800.000 , 564700.000 , 12.5"_s, u"4391900.000 , 564800.000 , 1"_s});
    const QString before = Right();
    host->messages.clear();
    host->answers.push_back(MessageAnswer::Yes);
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_TRUE(host->lastMessage().contains(
        u"第 1 行“4391800.000 , 564700.000 , 12.5”按您的选择第一项是点号，Y“12.5”就不能是坐标（X“564700.000”是平面坐标）"_s))
        << qPrintable(host->lastMessage());
    EXPECT_EQ(Right(), before) << "nothing converted";
}

// Result rows without IDs pasted back: their notes are no fields, and no
// question is asked (Yes read X 564702.598 and Y 跨带).
TEST_F(FreeTextWindowTest, ResultRowsPastedBackReadWithoutAQuestion)
{
    w->OptionLeft->click(); // X Y H
    TypeLines(w->Text1, {u"4391819.316,564702.598,跨带"_s, u"4391820.316,564703.598,跳带"_s});
    host->messages.clear();
    w->dcButGLW->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_TRUE(Line(Right(), 1).startsWith(u"001D , "_s)) << qPrintable(Right());
    EXPECT_TRUE(Line(Right(), 2).startsWith(u"002D , "_s)) << qPrintable(Right());
}
