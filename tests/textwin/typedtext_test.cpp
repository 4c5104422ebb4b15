// What the user types into the text-box windows is read once, through the
// core's reader: a field that does not read is named, both boxes stay as
// typed, and nothing is converted from them.
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QRadioButton>
#include <QTest>

#include "grid/text/pointlines.h"
#include "platform/gbk.h"
#include "platform/ui/dcbutton.h"
#include "tests/textwin/textwin_fixture.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"
#include "textwin/ui/formzwx.h"

using namespace qy;
using qy::test::Paste;

using qy::test::Type;
using qy::test::TypeLines;

namespace {

using TextBoxWindowTest = qy::test::WindowTest<FormZB>;
using FreeTextWindowTest = qy::test::WindowTest<FormZWX>;

const QStringList kTypos = {
    QStringLiteral("序号　Y经度　X纬度　Z高程"),
    QStringLiteral("D01 , 117°45′14.1234″, 39°39′2O.0000″ , 23.441"),
    QStringLiteral("D02 , 117°48′18.3456″, 39°39′26.7863″ , 1O.838"),
    QStringLiteral("D03 , 117°5959.999999″, 39°36′53.0000″ , 23.851"),
    QStringLiteral("D04 , 117°45′14.7890″, 39°36′53.8642″ , 35.956"),
};

} // namespace

TEST_F(TextBoxWindowTest, ALetterOOrAMissingMarkConvertsNothingAndIsNamed)
{
    TypeLines(w->Text1, kTypos);
    const QString typed = kTypos.join(QStringLiteral("\r\n"));
    ASSERT_EQ(Left(), typed);
    const QString message = QStringLiteral(
        "左侧栏中有 3 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
        "第 2 行（D01）的纬度“39°39′2O.0000″”的度、分或秒不是一个数\r\n"
        "第 3 行（D02）的高程“1O.838”不是一个数\r\n"
        "第 4 行（D03）的经度“117°5959.999999″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″）\r\n\r\n"
        "请改正后再转换。");

    // The button and F11 alike; the boxes as typed, the restore text as loaded.
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, message);
    QTest::keyClick(w->Text1, Qt::Key_F11);
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[1].text, message);
    EXPECT_EQ(Left(), typed);
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);
    EXPECT_EQ(w->SavedInputText, FormZB::DefaultInputText);

    // Mended where the message says, the text converts.
    TypeLines(w->Text1, {QStringLiteral("D01 , 117°45′14.1234″, 39°39′20.0000″ , 10.838")});
    w->dcButJiSuan1->click();
    EXPECT_EQ(host->messages.size(), 2);
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ \r\n"
                                                  "D01 , 00564704.152 , 4391634.263 , 10.838\r\n")))
        << Right().toStdString();
}

TEST_F(TextBoxWindowTest, GridTyposConvertNothingInEveryOption)
{
    const QStringList lines = {QStringLiteral("A1 , 564702.598 , 43918l9.316"),
                               QStringLiteral("A2 , 569094.147 , 4 391 881.701 , 19.838")};
    const QString message = QStringLiteral(
        "左侧栏中有 2 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
        "第 1 行（A1）的X坐标“43918l9.316”不是一个数\r\n"
        "第 2 行（A2）的X坐标“4 391 881.701”中间有空格，不是一个数\r\n\r\n"
        "请改正后再转换。");
    for (int option : {1, 2}) {
        w->OptionA[size_t(option)]->click();
        TypeLines(w->Text1, lines);
        host->messages.clear();
        w->dcButJiSuan1->click();
        ASSERT_EQ(host->messages.size(), 1) << option;
        EXPECT_EQ(host->messages[0].text, message) << option;
        EXPECT_EQ(Left(), lines.join(QStringLiteral("\r\n"))) << option;
        EXPECT_EQ(Right(), FormZB::DefaultOutputText) << option;
    }
}

// 角度60型 read back from the right box: the listing keeps each angle at its
// own precision (a 60 that the double's digits make is carried), with no
// planar note; restore brings both boxes back.
TEST_F(FreeTextWindowTest, PackedAnglesReadBackKeepTheirPrecision)
{
    const QString right = QStringLiteral("序号   Y(角度60型)   X(角度60型)\r\n"
                                         "D01 , 117.4515857 , 39.3926\r\n"
                                         "D02 , 117.5959999999 , 39.59599999999999\r\n");
    Paste(w->Text2, right);
    const QString left = Left();
    w->dcButDD->click();
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(Right(), QStringLiteral("┈┈ 经纬度 北京54 角度60型 ┈┈ YXH ┈┈\r\n"
                                      " D01, 117.4515857, 39.3926\r\n"
                                      " D02, 117.5959999999, 40.0000\r\n"));
    EXPECT_EQ(Left(), QStringLiteral("┈┈ 北京54 经纬度 ┈┈ YXH ┈┈\r\n"
                                     "D01 , 117°45′15.85700″ , 39°39′26.00000″\r\n"
                                     "D02 , 118°00′00.00000″ , 40°00′00.00000″\r\n"));

    w->dcButHuiFu->click();
    EXPECT_EQ(Left(), left);
    EXPECT_EQ(Right(), right);

    // A typo in the right box: named there, nothing converted.
    const QString typo = QStringLiteral("D01 , 117.4515857O , 39.3926\r\nD02 , 117.4575 , 39.3926\r\n");
    Paste(w->Text2, typo);
    w->dcButDD->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("右侧栏中有 2 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                                                  "第 1 行（D01）的经度“117.4515857O”不是一个角度\r\n"
                                                  "第 2 行（D02）的经度“117.4575”的分或秒不小于 60\r\n\r\n"
                                                  "请改正后再转换。"));
    EXPECT_EQ(Right(), typo);
    EXPECT_EQ(Left(), left);
}

// The meridian typed for a projection is packed degrees: 117.75 is no angle
// (75 minutes), never 118°15′. It converts nothing and stays as typed.
TEST_F(FreeTextWindowTest, ATypedMeridianThatIsNoAngleConvertsNothing)
{
    const QString left = Left(), right = Right();
    QLineEdit* meridian = w->ComboLeft->lineEdit();
    meridian->setFocus();
    meridian->selectAll();
    QTest::keyClick(meridian, Qt::Key_Backspace);
    Type(meridian, QStringLiteral("117.75"));
    ASSERT_EQ(meridian->text(), QStringLiteral("117.7500")); // the box's pattern
    for (DcButton* projection : {w->dcButJWD, w->dcButGLW}) {
        host->messages.clear();
        projection->click();
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), QStringLiteral("自由中央子午线“117.7500”的分或秒不小于 60，本次没有转换任何数据。"));
        EXPECT_EQ(meridian->text(), QStringLiteral("117.7500"));
        EXPECT_EQ(Left(), left);
        EXPECT_EQ(Right(), right);
    }
    // 117.45 is 117°45′: converted on it.
    meridian->selectAll();
    QTest::keyClick(meridian, Qt::Key_Backspace);
    Type(meridian, QStringLiteral("117.45"));
    w->dcButJWD->click();
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°45′00.00000″ \r\n")));
}

// Every line typed into the left box is cut into the fields it holds: a comma
// inside a number, a doubled comma, a coordinate typed with a slip where the
// other lines hold IDs, a height typed with a slip, and a line whose fields are
// separated by blanks or by "、" each converted nothing, or something else, or
// were skipped without a word.
TEST_F(TextBoxWindowTest, EveryTypedLineIsCutIntoItsFieldsAndChecked)
{
    w->OptionA[1]->click(); // 公里网 --> 经纬度
    const QStringList lines = {
        QStringLiteral("A1 , 564702,598 , 4391819.316 , 23.441"),
        QStringLiteral("A2 , 564702.598 , 4391819.316 , 23,441"),
        QStringLiteral("A3 , 564702.598 , 4391819.316 ,, 23.441"),
        QStringLiteral("O69094.147 , 4391881.701 , 19.838"),
        QStringLiteral("A5 , 564702.598 , 4391819.316 , ？23.441"),
        QStringLiteral("A6 564702.598 4391819.316 23.441"),
        QStringLiteral("A7、564702.598、4391819.316、23.441"),
        QStringLiteral("A8 , 564702.598 , 4391819.316 , 23.441"),
    };
    TypeLines(w->Text1, lines);
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧栏中有 7 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                             "第 1 行（A1）的Y坐标“564702,598”中间有逗号，不是一个数\r\n"
                             "第 2 行（A2）的高程“23,441”中间有逗号，不是一个数\r\n"
                             "第 3 行“A3 , 564702.598 , 4391819.316 ,, 23.441”中两个分隔符连在一起，高程是空的（第 4 项）\r\n"
                             "第 4 行“O69094.147 , 4391881.701 , 19.838”的第一项“O69094.147”像是一个数，"
                             "其他行这里是点号：像是少了点号\r\n"
                             "第 5 行（A5）的高程“？23.441”不是一个数\r\n"
                             "……（其余 2 处从略）\r\n\r\n"
                             "各列依次为：点号、Y、X、高程（多数行的第一项是点号）。\r\n\r\n"
                             "请改正后再转换。"));
    EXPECT_EQ(Left(), lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);

    // The last two of them, named when they stand alone with the good line.
    TypeLines(w->Text1, lines.mid(5));
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧栏中有 2 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                             "第 1 行“A6 564702.598 4391819.316 23.441”中没有分隔符“,”，各项分不开\r\n"
                             "第 2 行“A7、564702.598、4391819.316、23.441”中没有分隔符“,”，各项分不开\r\n\r\n"
                             "请改正后再转换。"));
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);
}

// The free-text window reads with the same parser: a typo in the longitude of
// a list without IDs is no ID, and angles separated by blanks are named.
TEST_F(FreeTextWindowTest, EveryTypedLineIsCutIntoItsFieldsAndChecked)
{
    const QString right = Right();
    const QStringList lines = {QStringLiteral("l17°48′18.3456″, 39°39′26.7863″ , 10.838"),
                               QStringLiteral("117°45′14.1234″ 39°39′20.0000″ 23.441"),
                               QStringLiteral("117°45′14.1234″, 39°39′20.0000″ , 23.441")};
    TypeLines(w->Text1, lines);
    w->dcButJWD->click();
    // Lines of three numbers: the user is asked once whether the first is an
    // ID (the test host answers No).
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[0].title, ThreeNumbersTitle());
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("左侧栏中有 2 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                             "第 1 行的经度“l17°48′18.3456″”的度、分或秒不是一个数\r\n"
                             "第 2 行“117°45′14.1234″ 39°39′20.0000″ 23.441”中没有分隔符“,”，各项分不开\r\n\r\n"
                             "请改正后再转换。"));
    EXPECT_EQ(Left(), lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Right(), right);
}

namespace {

// The columns of a text whose lines mostly begin with an ID.
const QString kIdColumns = QStringLiteral("各列依次为：点号、Y、X、高程（多数行的第一项是点号）");
// A spreadsheet's header of column names decides them.
const QString kHeaderColumns = QStringLiteral("各列依次为：点号、Y、X、高程（由标题行决定）");

// The refusal of a box with one line that does not fit its text's columns,
// and, for a line of more or fewer fields than they take, what they are.
QString OneLineRefused(const QString& box, const QString& sentence, const QString& map = {})
{
    return box + QStringLiteral("中有 1 处数据不能读取，本次没有转换任何数据：\r\n\r\n") + sentence
         + (map.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + map + QStringLiteral("。"))
         + QStringLiteral("\r\n\r\n请改正后再转换。");
}

// Grid lines with IDs, and one that lost its ID: it was converted as the point
// "564702.598" at X 23.441.
const QStringList kLostIdLines = {
    QStringLiteral("点号 , Y , X , H"),
    QStringLiteral("G1 , 564700.000 , 4391800.000 , 1"),
    QStringLiteral("564702.598 , 4391819.315 , 23.441"),
    QStringLiteral("G2 , 564800.000 , 4391900.000 , 2"),
};
const QString kLostId = QStringLiteral(
    "第 3 行“564702.598 , 4391819.315 , 23.441”的第一项“564702.598”像是一个数，其他行这里是点号：像是少了点号");

} // namespace

// The columns of a text are decided once for the whole text on every road into
// the text-box window: typed, loaded from a file, read by each conversion of
// the page. A line that does not fit them is named; both boxes stay as they were.
TEST_F(TextBoxWindowTest, ALineThatDoesNotFitItsTextsColumnsIsNamedOnEveryRoad)
{
    for (int option : {1, 2}) {
        SCOPED_TRACE(option);
        w->OptionA[size_t(option)]->click();
        TypeLines(w->Text1, kLostIdLines);
        host->messages.clear();
        w->dcButJiSuan1->click();
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), OneLineRefused(QStringLiteral("左侧栏"), kLostId, kHeaderColumns));
        EXPECT_EQ(Left(), kLostIdLines.join(QStringLiteral("\r\n")));
        EXPECT_EQ(Right(), FormZB::DefaultOutputText);
    }

    // Latitude and longitude with a blank where the comma after the ID belongs:
    // the latitude became 117.75°.
    w->OptionA[0]->click();
    const QStringList angles = {QStringLiteral("D1 , 117°45′00″, 39°39′00″ , 1"),
                                QStringLiteral("D2 117°45′14″, 39°39′20″ , 23.441")};
    TypeLines(w->Text1, angles);
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              OneLineRefused(QStringLiteral("左侧栏"), QStringLiteral("第 2 行“D2 117°45′14″, 39°39′20″ , 23.441”的点号"
                                                                     "“D2 117°45′14″”中有空格：点号和坐标之间少了分隔符")));
    EXPECT_EQ(Left(), angles.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);

    // A file holding lines cut by ";" where the separator is ",": they were
    // passed over, and the others converted.
    const QString path = folder.file(QStringLiteral("list.txt"));
    ASSERT_TRUE(WriteGbkFile(path, QStringLiteral("G1 , 564700.000 , 4391800.000 , 1\r\n"
                                                  "G3;564702.598;4391819.315;23.441\r\n")));
    host->openNames.push_back(path);
    w->dcButTiQu->click();
    const QString loaded = Left();
    ASSERT_TRUE(loaded.startsWith(QStringLiteral("G1 , 564700.000")));
    w->OptionA[1]->click();
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              OneLineRefused(QStringLiteral("左侧栏"),
                             QStringLiteral("第 2 行“G3;564702.598;4391819.315;23.441”中没有分隔符“,”，各项分不开")));
    EXPECT_EQ(Left(), loaded);
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);
}

// The free-text window reads both boxes by the same columns: a line that lost
// its ID in the left box, words between the angles, a packed list in the right
// box with a line without its ID.
TEST_F(FreeTextWindowTest, ALineThatDoesNotFitItsTextsColumnsIsNamedInEitherBox)
{
    const QString right = Right();
    TypeLines(w->Text1, kLostIdLines);
    w->dcButGLW->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), OneLineRefused(QStringLiteral("左侧栏"), kLostId, kHeaderColumns));
    EXPECT_EQ(Left(), kLostIdLines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Right(), right);

    const QStringList words = {QStringLiteral("D1 , 117°45′00″, 39°39′00″ , 1"),
                               QStringLiteral("经度 117°45′14″ 纬度 39°39′20″")};
    TypeLines(w->Text1, words);
    host->messages.clear();
    w->dcButJWD->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              OneLineRefused(QStringLiteral("左侧栏"),
                             QStringLiteral("第 2 行“经度 117°45′14″ 纬度 39°39′20″”中没有分隔符“,”，各项分不开")));
    EXPECT_EQ(Left(), words.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Right(), right);

    const QString left = Left();
    const QString packed = QStringLiteral("D01 , 117.4515857 , 39.3926 , 1\r\n117.4518 , 39.3926 , 23.441\r\n");
    Paste(w->Text2, packed);
    host->messages.clear();
    w->dcButDD->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              OneLineRefused(QStringLiteral("右侧栏"), QStringLiteral("第 2 行“117.4518 , 39.3926 , 23.441”的第一项“117.4518”"
                                                                     "像是一个数，其他行这里是点号：像是少了点号"),
                             kIdColumns));
    EXPECT_EQ(Right(), packed);
    EXPECT_EQ(Left(), left);
}

// A look at the window refusing typed lines, on a real display:
//   QT_QPA_PLATFORM=xcb build/bin/tests_textwin --gtest_also_run_disabled_tests --gtest_filter=TextBoxWindowTest.DISABLED_LookAtLines
// Numbered points without heights ("100001,564702.598,4391819.316") were read
// as Y, X and a height: the IDs lost, a point 34° away, no word. The header
// line decides; without it the user is asked once, the first line shown both
// ways, and every line of three numbers is read by the answer.
TEST_F(TextBoxWindowTest, NumberedPointsWithoutHeightsConvertByTheHeaderOrTheAnswer)
{
    w->OptionA[1]->click(); // 公里网 --> 经纬度, Y first
    const QStringList numbered = {QStringLiteral("100001,564702.598,4391819.316"),
                                  QStringLiteral("100002,568991.000,4391857.000")};
    const QString first = QStringLiteral("100001 , 117°45′14.12");

    // With the header line: no question.
    TypeLines(w->Text1, QStringList{QStringLiteral("*ID , Y , X")} + numbered);
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_TRUE(qy::test::Line(Right(), 1).startsWith(first)) << qPrintable(Right());
    EXPECT_TRUE(qy::test::Line(Right(), 2).startsWith(QStringLiteral("100002 , "))) << qPrintable(Right());

    // Without it: asked once; Yes reads the first number as the ID.
    TypeLines(w->Text1, numbered);
    host->messages.clear();
    host->answers.push_back(MessageAnswer::Yes);
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("三个数的行怎样读？"));
    EXPECT_TRUE(host->messages[0].text.startsWith(
        QStringLiteral("第 1 行“100001,564702.598,4391819.316”是三个数，可以有两种读法：\r\n\r\n"
                       "    是：点号 100001，Y 564702.598，X 4391819.316（没有高程）\r\n"
                       "    否：Y 100001，X 564702.598，高程 4391819.316（没有点号）")))
        << qPrintable(host->messages[0].text);
    EXPECT_TRUE(qy::test::Line(Right(), 1).startsWith(first)) << qPrintable(Right());

    // No reads Y, X and a height: the heights are no heights, and say so.
    const QString before = Right();
    TypeLines(w->Text1, numbered);
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[1].text,
              QStringLiteral("左侧栏中有 2 处数据不能读取，本次没有转换任何数据：\r\n\r\n"
                             "第 1 行的高程“4391819.316”超出了高程的范围（-12000 至 9000 米）\r\n"
                             "第 2 行的高程“4391857.000”超出了高程的范围（-12000 至 9000 米）\r\n\r\n"
                             "请改正后再转换。"));
    EXPECT_EQ(Left(), numbered.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Right(), before);
}

// One height with a decimal comma in a list without IDs made every line a
// line with an ID (X became the ID): that line alone is named, the others
// keep the list's columns, and once it is mended every line converts as typed.
TEST_F(TextBoxWindowTest, OneOddLineInAListWithoutIdsIsNamedAlone)
{
    w->OptionA[1]->click();
    QStringList lines = {QStringLiteral("564700.000,4391800.000,1"), QStringLiteral("564702.598,4391819.316,23,441"),
                         QStringLiteral("564800.000,4391900.000,2"), QStringLiteral("564900.000,4392000.000,3")};
    TypeLines(w->Text1, lines);
    host->messages.clear();
    w->dcButJiSuan1->click(); // the question answered No: Y, X and H
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[1].text,
              OneLineRefused(QStringLiteral("左侧栏"),
                             QStringLiteral("第 2 行“564702.598,4391819.316,23,441”分成了 4 项，一行只能有两个坐标和高程"),
                             QStringLiteral("各列依次为：Y、X、高程（三个数的行按您的选择）")));
    lines[1] = QStringLiteral("564702.598,4391819.316,23.441");
    TypeLines(w->Text1, lines);
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(qy::test::Line(Left(), 2), QStringLiteral("002D , 564702.598 , 4391819.316 , 23.441"));
    EXPECT_TRUE(qy::test::Line(Right(), 2).startsWith(QStringLiteral("002D , 117°45′14.12"))) << qPrintable(Right());
    EXPECT_TRUE(qy::test::Line(Right(), 2).contains(QStringLiteral(" , 23.441"))) << qPrintable(Right());
}

// The free-text window reads by the same columns: the header decides, and
// without it the answer.
TEST_F(FreeTextWindowTest, NumberedPointsWithoutHeightsConvertByTheHeaderOrTheAnswer)
{
    const QStringList numbered = {QStringLiteral("100001,564702.598,4391819.316"),
                                  QStringLiteral("100002,568991.000,4391857.000")};
    TypeLines(w->Text1, QStringList{QStringLiteral("*ID , Y , X")} + numbered);
    w->dcButGLW->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_TRUE(qy::test::Line(Right(), 1).startsWith(QStringLiteral("100001 , 117°45′14.12"))) << qPrintable(Right());

    TypeLines(w->Text1, numbered);
    host->answers.push_back(MessageAnswer::Yes);
    w->dcButGLW->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("三个数的行怎样读？"));
    EXPECT_TRUE(qy::test::Line(Right(), 1).startsWith(QStringLiteral("100001 , 117°45′14.12"))) << qPrintable(Right());
}

TEST_F(TextBoxWindowTest, DISABLED_LookAtLines)
{
    w->OptionA[1]->click();
    TypeLines(w->Text1, {QStringLiteral("A1 , 564702,598 , 4391819.316 , 23.441"),
                         QStringLiteral("O69094.147 , 4391881.701 , 19.838"),
                         QStringLiteral("A5 , 564702.598 , 4391819.316 , ？23.441"),
                         QStringLiteral("A6 564702.598 4391819.316 23.441")});
    host->messages.clear();
    w->dcButJiSuan1->click();
    ASSERT_EQ(host->messages.size(), 1);
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("ZovQy"), host->messages[0].text,
                                QMessageBox::Ok, w.get());
    QTimer::singleShot(300, box, [box] { box->open(); });
    w->exec();
}
