// The grid coordinate window reads what the user types once: a cell that does
// not read is kept exactly as typed, through the cell editor, a change of
// data type and the conversion, and its row is noted instead of converted as
// another number. The words compared are those the user reads.
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::ChooseForm;
using qy::test::Fill;
using qy::test::GridWindowTest;
using qy::test::LoadFile;
using qy::test::Points;
using qy::test::Rows;
using qy::test::TypeRow;

namespace {

const QString kNotReadingEnd =
    QStringLiteral("\r\n\r\n转换时这些行保留原文、不参加转换；请选择与数据相符的转换方式或数据类型，或修改这些行。");
const QString kLeftOutEnd = QStringLiteral("\r\n\r\n请修改这些数据，或检查网格的数据类型后再转换。");
const QString kMarks = QStringLiteral("的度、分、秒符号缺少或次序不对（应为 度°分′秒″）");

QPushButton* Button(FlexGrid* g, const char* name)
{
    return g->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// Angle typos in a latitude/longitude grid: 117°4514″ once became 118°15′14″
// (43 km away), 117°45′14.1.2″ 14.1″ and 39°3926″ 40°05′26″. Typed through
// the cell editor they stay as typed; a change of the grid's angle form
// converts the other rows and names them; the conversion leaves them out with
// a note and names them again; the two sample points convert.
TEST_F(GridWindowTest, AngleTyposAreKeptNamedAndNotConverted)
{
    FlexGrid* g = w->FlexGrid1;
    const QStringList typos[] = {
        {"D03", "117°4514″", "39°39′26″"},      {"D04", "117°45′14.1.2″", "39°39′26″"},
        {"D05", "117°45′14″", "39°3926″"},      {"D06", "1°2°3°", "39°39′26″"},
        {"D07", "--117°45′", "39°39′26″"},
    };
    for (int i = 0; i < 5; ++i)
        TypeRow(g, 3 + i, typos[i]);
    const auto typoCell = [&](int i) { return typos[i][i == 2 ? 2 : 1]; };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g->cellText(3 + i, i == 2 ? 2 : 1), typoCell(i)) << "kept as typed: " << i;
    EXPECT_EQ(g->cellText(3, 2), QStringLiteral("39°39′26.00000\"")) << "the cell beside it reads";
    EXPECT_TRUE(host->messages.isEmpty());

    const QString lines = QStringLiteral("第 3 行（D03）：Y“117°4514″”") + kMarks + QStringLiteral("\r\n")
        + QStringLiteral("第 4 行（D04）：Y“117°45′14.1.2″”的度、分或秒不是一个数\r\n")
        + QStringLiteral("第 5 行（D05）：X“39°3926″”") + kMarks + QStringLiteral("\r\n")
        + QStringLiteral("第 6 行（D06）：Y“1°2°3°”") + kMarks + QStringLiteral("\r\n")
        + QStringLiteral("第 7 行（D07）：Y“--117°45′”的度、分或秒不是一个数");

    // 经纬度.5959999: the sample points are converted, the typos stay and are named.
    ChooseForm(g, 3);
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("117.451412340"));
    EXPECT_EQ(g->cellText(3, 2), QStringLiteral("39.392600000"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g->cellText(3 + i, i == 2 ? 2 : 1), typoCell(i)) << i;
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧网格的数据类型为经纬度，其中有 5 行数据不能按经纬度读取，程序没有改动它们：\r\n\r\n") + lines
                  + kNotReadingEnd);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("请关注数据类型"));
    EXPECT_EQ(w->ChosenOption(), int(LatLongToGrid));

    host->messages.clear();
    const Rows before = Points(g);
    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(g), before) << "the source stands as it stood";
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 7);
    EXPECT_EQ(right[0], (QStringList{"D01", "00564702.598", "4391819.315", "23.441", ""}));
    EXPECT_EQ(right[2], (QStringList{"D03", "", "", "", "?Y符号错"}));
    EXPECT_EQ(right[3], (QStringList{"D04", "", "", "", "?Y不是角度"}));
    EXPECT_EQ(right[4], (QStringList{"D05", "", "", "", "?X符号错"}));
    EXPECT_EQ(right[5], (QStringList{"D06", "", "", "", "?Y符号错"}));
    EXPECT_EQ(right[6], (QStringList{"D07", "", "", "", "?Y不是角度"}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧网格中有 5 行数据不能按该网格的数据类型（经纬度）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n")
                  + lines + kLeftOutEnd);

    // The user mends one: it reads, converts, and is named no more.
    TypeRow(g, 3, {QStringLiteral("D03"), QStringLiteral("117°45′14″")});
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(w->FlexGrid2)[2][0], QStringLiteral("D03"));
    EXPECT_TRUE(Points(w->FlexGrid2)[2][1].startsWith(QStringLiteral("005646"))) << qPrintable(Points(w->FlexGrid2)[2][1]);
    EXPECT_EQ(Points(w->FlexGrid2)[2][4], QString());
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->lastMessage().startsWith(QStringLiteral("左侧网格中有 4 行数据"))) << qPrintable(host->lastMessage());
}

// A blank inside a plane coordinate (656 256.123) was written 0656256.123: it
// stays as typed, is left out and named; a row without an ID is named by the
// ID the tidy gives it; an H that is no number is named.
TEST_F(GridWindowTest, ABlankInsideAPlaneCoordinateIsKeptAndLeftOut)
{
    SetOption(w->OptionA[GridToLatLong], true);
    host->messages.clear();
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    TypeRow(g, 1, {QStringLiteral("P1"), QStringLiteral("656 256.123"), QStringLiteral("4391819.315")});
    TypeRow(g, 2, {QString(), QStringLiteral("564702.598"), QStringLiteral("4391819.315"), QStringLiteral("2 3")});
    TypeRow(g, 3, {QStringLiteral("P3"), QStringLiteral("564702.598"), QStringLiteral("4391819.315")});
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("656 256.123"));
    EXPECT_EQ(g->cellText(2, 3), QStringLiteral("2 3"));
    w->dcButJiSuan1->click();
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("656 256.123"));
    EXPECT_EQ(g->cellText(2, 0), QStringLiteral("D002"));
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 3);
    EXPECT_EQ(right[0], (QStringList{"P1", "", "", "", "?Y有空格"}));
    EXPECT_EQ(right[1], (QStringList{"D002", "", "", "", "?H有空格"}));
    EXPECT_EQ(right[2][0], QStringLiteral("P3"));
    EXPECT_TRUE(right[2][1].startsWith(QStringLiteral("117°45′14.12"))) << qPrintable(right[2][1]);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧网格中有 2 行数据不能按该网格的数据类型（平面公里网）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 1 行（P1）：Y“656 256.123”中间有空格，不是一个数\r\n"
                             "第 2 行（D002）：H“2 3”中间有空格，不是一个数")
                  + kLeftOutEnd);
}

// 回退 after a paste once switched the option from 公里网 to 经纬度 without a
// word: a type and an option that 回退 brings back are said.
TEST_F(GridWindowTest, UndoThatBringsBackATypeSaysSo)
{
    ClearSample();
    FlexGrid* g = w->FlexGrid1;
    ASSERT_EQ(g->ZovZbXing(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("P1\t117°45′14″\t39°39′26″\r\n"));
    g->setCurrentCell(1, 0);
    Button(g, "CommPaste")->click(); // 回退 keeps the grid before the paste, of 经纬度 °′″
    SetOption(w->OptionA[GridToGrid], true);
    ASSERT_EQ(g->ZovZbXing(), 0);
    host->messages.clear();
    Button(g, "CommBack")->click();
    EXPECT_EQ(g->ZovZbXing(), 1);
    EXPECT_EQ(w->ChosenOption(), int(LatLongToGrid));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧网格的数据类型已随回退改为“经纬度 °′″”，转换方式随之改为“经纬度 -- 公里网”。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("请关注数据类型"));

    // 回退 of the same type changes nothing of the option and says nothing of it.
    host->messages.clear();
    Button(g, "CommBack")->click();
    EXPECT_EQ(g->ZovZbXing(), 1);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// The note that a grid holds results of another mode names that grid and the
// two modes in order; a grid emptied or filled from a file since holds no
// results; and the window comes back after another window without a word.
TEST_F(GridWindowTest, ResultsOfAnotherModeAreSaidOnlyOfResults)
{
    // Results in the left grid, converted from the right one within one system.
    SetOption(w->OptionA[GridToLatLong], true);
    Fill(w->FlexGrid2, {{"P1", "117°45′14.1234\"", "39°39′26\"", "", ""}});
    ClearSample();
    host->messages.clear();
    w->dcButJiSuan2->click();
    ASSERT_EQ(Points(w->FlexGrid1).size(), 1);
    ASSERT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    SetListIndex(w->ComboDaLei, 2);
    ASSERT_GE(host->messages.size(), 1);
    EXPECT_TRUE(host->messages[0].text.startsWith(
        QStringLiteral("左侧网格中的数据是按“同一坐标系内转换”转换得到的成果，与现在选择的“北京54 -- 中国WGS84”不符。"
                       "\r\n\r\n请用现在的选择重新转换，或改回原来的选择。")))
        << qPrintable(host->messages[0].text);

    // Results emptied with 清空, or replaced by a file, are no results.
    Open();
    w->dcButJiSuan1->click();
    ASSERT_EQ(Points(w->FlexGrid2).size(), 2);
    w->FlexGrid2->setCurrentCell(1, 1);
    Button(w->FlexGrid2, "CommClear")->click();
    ASSERT_TRUE(Points(w->FlexGrid2).isEmpty());
    host->messages.clear();
    SetListIndex(w->ComboDaLei, 1);
    for (const auto& m : host->messages)
        EXPECT_FALSE(m.text.contains(QStringLiteral("转换得到的成果"))) << "emptied: " << qPrintable(m.text);

    Open();
    w->dcButJiSuan1->click();
    LoadFile(host.host, w->FlexGrid2,
             QStringLiteral("*ID , Y (北京54) , X (北京54) , H（M） , LX=0\r\nP1 , 564702.598 , 4391819.315 ,\r\n"));
    host->messages.clear();
    SetListIndex(w->ComboDaLei, 1);
    for (const auto& m : host->messages)
        EXPECT_FALSE(m.text.contains(QStringLiteral("转换得到的成果"))) << "loaded: " << qPrintable(m.text);

    // Left with rows of the other kind and results of the earlier mode, the
    // window comes back as it was, and says nothing of them.
    Open();
    w->dcButJiSuan1->click();
    SetOption(w->OptionA[GridToGrid], true); // the sample angles are of the other kind now
    ASSERT_FALSE(host->messages.isEmpty());
    const Rows left = Points(w->FlexGrid1), right = Points(w->FlexGrid2);
    host->messages.clear();
    Reopen();
    EXPECT_EQ(Points(w->FlexGrid1), left);
    EXPECT_EQ(Points(w->FlexGrid2), right);
    EXPECT_EQ(w->ChosenOption(), int(GridToGrid));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A row with an X and no Y, a Y and no X, or only a height, was once dropped
// from the conversion without a word. It stays as typed, its row of the result
// holds its ID and a note, and it is named with the rows that do not read; a
// row with only an ID or only a note is passed over.
TEST_F(GridWindowTest, ARowWithoutBothCoordinatesIsKeptNotedAndNamed)
{
    SetOption(w->OptionA[GridToLatLong], true);
    host->messages.clear();
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    TypeRow(g, 1, {QStringLiteral("P1"), QStringLiteral("564702.598"), QStringLiteral("4391819.315")});
    TypeRow(g, 2, {QStringLiteral("P2"), QString(), QStringLiteral("4391819.315")});
    TypeRow(g, 3, {QStringLiteral("P3"), QStringLiteral("564702.598"), QString(), QStringLiteral("12")});
    TypeRow(g, 4, {QStringLiteral("P4"), QString(), QString(), QStringLiteral("23.441")});
    TypeRow(g, 5, {QStringLiteral("P5"), QStringLiteral("656 256.123"), QStringLiteral("4391819.315")});
    TypeRow(g, 6, {QStringLiteral("P6")});
    TypeRow(g, 7, {QString(), QString(), QString(), QString(), QStringLiteral("备注")});
    EXPECT_TRUE(host->messages.isEmpty());

    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(g), (Rows{{"P1", "00564702.598", "4391819.315", "", ""},
                               {"P2", "", "4391819.315", "", ""},
                               {"P3", "00564702.598", "", "12.000", ""},
                               {"P4", "", "", "23.441", ""},
                               {"P5", "656 256.123", "4391819.315", "", ""},
                               {"P6", "", "", "", ""},
                               {"D007", "", "", "", "备注"}}))
        << "kept as typed";
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 5);
    EXPECT_EQ(right[0], (QStringList{"P1", "117°45′14.12340\"", "39°39′25.99998\"", "", ""}));
    EXPECT_EQ(right[1], (QStringList{"P2", "", "", "", "?缺Y"}));
    EXPECT_EQ(right[2], (QStringList{"P3", "", "", "", "?缺X"}));
    EXPECT_EQ(right[3], (QStringList{"P4", "", "", "", "?缺XY"}));
    EXPECT_EQ(right[4], (QStringList{"P5", "", "", "", "?Y有空格"}));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧网格中有 4 行数据不能按该网格的数据类型（平面公里网）读取或缺少坐标，"
                             "这些行保留原文、没有转换，结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 2 行（P2）：没有 Y 坐标\r\n"
                             "第 3 行（P3）：没有 X 坐标\r\n"
                             "第 4 行（P4）：没有 X、Y 坐标\r\n"
                             "第 5 行（P5）：Y“656 256.123”中间有空格，不是一个数")
                  + kLeftOutEnd);

    // The typo mended, only the rows that lack a coordinate are named.
    TypeRow(g, 5, {QStringLiteral("P5"), QStringLiteral("564702.598")});
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(w->FlexGrid2).value(4).value(4), QString());
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("左侧网格中有 3 行数据缺少坐标，这些行保留原文、没有转换，结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 2 行（P2）：没有 Y 坐标\r\n"
                             "第 3 行（P3）：没有 X 坐标\r\n"
                             "第 4 行（P4）：没有 X、Y 坐标\r\n\r\n"
                             "请补全这些行的坐标，或删去这些行后再转换。"));
}

// Typed in the text view, a height with a letter O, l or "=" for a digit or
// a sign became a remark and the row converted without its height; "23,441"
// gave H 23 and the remark 441; fields after the remark went; a line whose
// fields were separated by blanks became one ID and was passed over. Each now
// stays as typed in its cell, and its row is noted and named as the cell
// editor names it.
TEST_F(GridWindowTest, LinesTypedInTheTextViewAreCutIntoTheirFieldsAndChecked)
{
    SetOption(w->OptionA[GridToLatLong], true);
    FlexGrid* g = w->FlexGrid1;
    Fill(g, {});
    Button(g, "CommGrid")->click();
    ASSERT_TRUE(g->isTextView());
    QPlainTextEdit* text = g->textView();
    text->setFocus();
    text->selectAll();
    test::TypeText(text, QStringLiteral("*ID , Y , X , H\n"
                                        "P1 , 564702.598 , 4391819.315 , O.538\n"
                                        "P2 , 564702.598 , 4391819.315 , l0.838\n"
                                        "P3 , 564702.598 , 4391819.315 , =10.838\n"
                                        "P4 , 564702.598 , 4391819.315 , 23,441\n"
                                        "P5 , 564702.598 , 4391819.315 , 12.5 , 备注 , 更多\n"
                                        "P6 564702.598 4391819.315 23.441\n"));
    host->messages.clear();
    Button(g, "CommGrid")->click();
    // The line whose fields run together is named at once, by the grid row it
    // stands in, as the conversion names that row after, and by its line (the
    // window then says what it says of the grid's new content).
    ASSERT_GE(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("请修改数据"));
    EXPECT_TRUE(host->messages[0].text.contains(
        QStringLiteral("第 6 行（文本第 7 行）“P6 564702.598 4391819.315 23.441”中没有分隔符“,”，各项分不开")))
        << qPrintable(host->messages[0].text);
    host->messages.clear();
    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(g), (Rows{{"P1", "00564702.598", "4391819.315", "O.538", ""},
                               {"P2", "00564702.598", "4391819.315", "l0.838", ""},
                               {"P3", "00564702.598", "4391819.315", "=10.838", ""},
                               {"P4", "00564702.598", "4391819.315", "23,441", ""},
                               {"P5", "00564702.598", "4391819.315", "12.500", "备注 , 更多"},
                               {"D006", "P6 564702.598 4391819.315 23.441", "", "", ""}}))
        << "kept as typed";
    const Rows right = Points(w->FlexGrid2);
    ASSERT_EQ(right.size(), 6);
    EXPECT_EQ(right[0], (QStringList{"P1", "", "", "", "?H不是数"}));
    EXPECT_EQ(right[3], (QStringList{"P4", "", "", "", "?H有逗号"}));
    EXPECT_TRUE(right[4][1].startsWith(QStringLiteral("117°45′14.12"))) << qPrintable(right[4].join(u'|'));
    EXPECT_EQ(right[5][0], QStringLiteral("D006"));
    EXPECT_TRUE(right[5][4].startsWith(QStringLiteral("?Y"))) << qPrintable(right[5][4]);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->messages[0].text.startsWith(QStringLiteral("左侧网格中有 5 行数据不能按该网格的数据类型（平面公里网）读取")))
        << qPrintable(host->messages[0].text);
    EXPECT_TRUE(host->messages[0].text.contains(QStringLiteral("第 1 行（P1）：H“O.538”不是一个数")))
        << qPrintable(host->messages[0].text);
}
