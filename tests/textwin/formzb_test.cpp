#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "coordwin/coordtables.h"
#include "grid/text/freecoordtext.h"
#include "platform/gbk.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/windows.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"

using namespace qy;
using qy::test::Choose;
using qy::test::ChooseText;
using qy::test::Paste;

namespace {

using TextBoxWindowTest = qy::test::WindowTest<FormZB>;

const QString kZones117 = QStringLiteral("六度带：20　三度带：39　度半带：77");

void Key(QWidget* box, Qt::Key key)
{
    box->setFocus();
    QTest::keyClick(box, key);
}

} // namespace

TEST_F(TextBoxWindowTest, OpensWithinOneSystemWithTheSampleTexts)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、"
                                               "手持GPS设置、进制变换、数理统计等万用工具"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("北京54"));
    EXPECT_EQ(w->CoordTypeCode, QStringLiteral("BJ"));
    EXPECT_EQ(w->Combo5->currentText(), QStringLiteral(","));
    EXPECT_EQ(DataSeparator, QStringLiteral(","));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->ComboRight->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->LabComLeft->text(), kZones117);
    EXPECT_EQ(w->LabComRight->text(), kZones117);
    EXPECT_TRUE(w->OptionA[0]->isChecked());
    EXPECT_EQ(w->OptionA[0]->palette().color(QPalette::WindowText), BgrColour(0xC0));
    EXPECT_TRUE(w->CheckLeft->isChecked());
    EXPECT_EQ(w->CheckLeft->text(), QStringLiteral(" 经纬度"));
    EXPECT_FALSE(w->CheckRight->isChecked());
    EXPECT_EQ(w->CheckRight->text(), QStringLiteral(" 公里网"));
    EXPECT_FALSE(w->CheckLeft->isEnabled());
    EXPECT_EQ(w->LeftOrder, QStringLiteral("YXH"));
    EXPECT_EQ(w->RightOrder, QStringLiteral("YXH"));
    EXPECT_EQ(w->NumberedOutput, 1);
    EXPECT_EQ(w->dcButJiSuan1->width(), TwipsToPixels(w->ConvertButtonWidth * 22 / 10));
    EXPECT_TRUE(w->dcButJiSuan2->isHidden());
    EXPECT_TRUE(w->ComboLeft->isHidden());
    EXPECT_FALSE(w->LabelAAA111->isHidden());
    EXPECT_FALSE(w->Frame1->isHidden());
    EXPECT_EQ(w->LabelVersion->text(), QStringLiteral("1.00"));
    EXPECT_EQ(Left(), FormZB::DefaultInputText);
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);
    EXPECT_EQ(w->SavedInputText, FormZB::DefaultInputText);
    EXPECT_FALSE(w->dcButDu->isHidden());
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(TextBoxWindowTest, ForeignTypesKeepToSixDegreeZones)
{
    Choose(w->Combo4, 0);
    w->OptionA[2]->click();
    ChooseText(w->ComboLeft, QStringLiteral("60度"));
    EXPECT_EQ(w->ComboRight->currentText(), QStringLiteral("60度")) << "the right meridian follows the left";
    ChooseText(w->ComboRight, QStringLiteral("63度 <6>"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("60度")) << "and not the other way round";

    ChooseText(w->Combo4, QStringLiteral("WGS84_N"));
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("本软件要求：使用非中国的坐标类型时，必须使用六度带公里网！"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->ComboRight->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：50　三度带：99　度半带：197"));
    // The zone change is for the Chinese types only.
    EXPECT_TRUE(w->OptionA[1]->isChecked());
    EXPECT_TRUE(w->OptionA[2]->isHidden());
    EXPECT_TRUE(w->CheckRight->isChecked());
}

TEST_F(TextBoxWindowTest, ConversionsStackUpAndTheInputComesBack)
{
    // F12 on the page within one system does nothing; F11 converts.
    const QString loaded = Left();
    Key(w->Text1, Qt::Key_F12);
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);
    Key(w->Text1, Qt::Key_F11);
    EXPECT_TRUE(Left().startsWith(QStringLiteral("┈┈ 经纬度 北京54 坐标系 ┈┈YXH ┈┈\r\n")));
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ \r\n"
                                                  "D01 , 00564702.598 , 4391819.315 , 23.441\r\n")));
    EXPECT_TRUE(Right().endsWith(QStringLiteral("\r\n\r\n") + FormZB::DefaultOutputText));
    EXPECT_EQ(w->SavedInputText, loaded);

    // The grid results back to latitude and longitude: a second block on top.
    const QString grid = Right();
    w->OptionA[1]->click();
    Paste(w->Text1, grid);
    w->dcButJiSuan1->click();
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 北京54 经纬度 ┈ YXH ┈\r\nD01 , 117°45′14.12340″ , ")));
    EXPECT_TRUE(Right().endsWith(grid));

    // Restore puts back the input as it was before the last conversion.
    w->dcButHuiFu->click();
    EXPECT_EQ(Left(), grid);
    // Symbols go in at the caret of the input box.
    w->Text1->moveCursor(QTextCursor::End);
    Key(w->Text1, Qt::Key_F5);
    w->dcButFen->click();
    EXPECT_TRUE(Left().endsWith(QStringLiteral("°′")));
    w->dcButClear->click();
    EXPECT_EQ(Right(), QString());
}

TEST_F(TextBoxWindowTest, RestoreBeforeAnyConversionPutsBackTheLoadedText)
{
    Paste(w->Text1, QStringLiteral("typed over"));
    w->dcButHuiFu->click();
    EXPECT_EQ(Left(), FormZB::DefaultInputText);
}

TEST_F(TextBoxWindowTest, CommasBecomeTabsForSpreadsheets)
{
    Paste(w->Text1, QStringLiteral("A, 1, 2\r\n"));
    Paste(w->Text2, QStringLiteral("B , 3\r\n"));
    w->dcButZhuanHuan->click();
    w->dcButZhuanHuan->click();
    const QString note = QStringLiteral("---- 将文本中的逗号全部转换为TAB制表符后，\r\n"
                                        "---- 可复制到 Excel 软件的网格中进行编辑处理。\r\n\r\n");
    EXPECT_EQ(Right(), note + note + QStringLiteral("B \t 3\r\n"));
    EXPECT_EQ(Left(), QStringLiteral("A\t 1\t 2\r\n"));
    EXPECT_EQ(w->Combo5->currentText(), QStringLiteral("TAB"));
    EXPECT_EQ(DataSeparator, QStringLiteral("\t"));
}

TEST_F(TextBoxWindowTest, BoxesGoToFilesAndComeBack)
{
    const QString path = folder.file(QStringLiteral("点.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // An existing file is replaced only after Yes.
    host->saveNames.push_back(path);
    w->dcButSave->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("该文本文件已经存在！是否覆盖此文件？"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
    f.close();

    host->saveNames.push_back(path);
    host->answers.push_back(MessageAnswer::Yes);
    w->dcButBaoCun->click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), EncodeGbk(FormZB::DefaultInputText + QStringLiteral("\r\n")));
    f.close();

    Paste(w->Text1, QString());
    host->openNames.push_back(path.chopped(4)); // the dialog's default extension
    w->dcButTiQu->click();
    EXPECT_EQ(Left(), FormZB::DefaultInputText + QStringLiteral("\r\n"));

    // A file that cannot be read leaves the box; a name with no file empties it.
    host->openNames.push_back(folder.path());
    w->dcButTiQu->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("提取文本文件时出现异常！"));
    EXPECT_EQ(Left(), FormZB::DefaultInputText + QStringLiteral("\r\n"));
    host->openNames.push_back(folder.file(QStringLiteral("无此文件.txt")));
    w->dcButTiQu->click();
    EXPECT_EQ(Left(), QString());

    const QString noFolder = folder.file(QStringLiteral("无此目录/a.txt"));
    host->saveNames.push_back(noFolder);
    w->dcButSave->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("存储右侧栏文本文件时出现异常！\r\n文件 [ ") + QDir::toNativeSeparators(noFolder)
                                       + QStringLiteral(" ] 没有存储：所在的文件夹不存在。\r\n没有留下不完整的文件。"));
}

TEST_F(TextBoxWindowTest, NavigationButtonsHandTheirPlaceToAnotherWindow)
{
    RegisterWindow(WindowId::Calculator, {});
    w->dcButton2->click();
    EXPECT_TRUE(w->isVisible()) << "a window this program lacks leaves the button doing nothing";
    RegisterWindow(WindowId::Calculator, [](QWidget*) {});
    w->dcButton2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(TakeReplacement(), WindowId::Calculator);
    RegisterWindow(WindowId::Calculator, {});

    Open();
    w->dcButton5->click();
    QTest::mouseClick(w->LabelName, Qt::LeftButton);
    EXPECT_EQ(host->shellOpened, (QStringList{HomePageUrl, HomePageUrl}));
    // Esc has no binding: only the exit button closes the window.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->dcButton10->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TextBoxWindowTest, FilesBesideTheProgramReplaceTheSamples)
{
    ASSERT_TRUE(WriteGbkFile(folder.file(QStringLiteral("ReadLeft.TXT")), QStringLiteral("左, 1, 2")));
    ASSERT_TRUE(WriteGbkFile(folder.file(QStringLiteral("ReadRight.TXT")), QStringLiteral("右\r\n")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QY_APP_DIR "/ReadFang.gif"), folder.file(QStringLiteral("ReadFang.gif"))));
    Open();
    EXPECT_EQ(Left(), QStringLiteral("左, 1, 2\r\n"));
    EXPECT_EQ(w->SavedInputText, QStringLiteral("左, 1, 2\r\n"));
    EXPECT_EQ(Right(), QStringLiteral("右\r\n"));
    EXPECT_NE(w->ImageLogo->movie(), nullptr);

    // The files shipped beside the program are GBK texts of the samples.
    EXPECT_EQ(ReadGbkFile(QStringLiteral(QY_APP_DIR "/ReadLeft.TXT")), FormZB::DefaultInputText);
    EXPECT_EQ(ReadGbkFile(QStringLiteral(QY_APP_DIR "/ReadRight.TXT")), FormZB::DefaultOutputText);
}

TEST_F(TextBoxWindowTest, FilesFarBeyondAPointListOrNotTextAreRefusedLeavingTheBoxes)
{
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        const QString path = folder.file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    // Ten megabytes on one line, and random bytes of the size a point list may have.
    const QString huge = write(QStringLiteral("huge.txt"), QByteArray(10 * 1024 * 1024, '7'));
    QByteArray noise(1000 * 1000, '\0');
    QRandomGenerator random(38);
    for (char& c : noise)
        c = char(random.bounded(256));
    noise[500] = '\0';
    const QString binary = write(QStringLiteral("random.txt"), noise);

    const QString typed = QStringLiteral("我的点, 4391819.316, 564702.598\r\n");
    Paste(w->Text1, typed);
    host->openNames = {huge, binary};
    w->dcButTiQu->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(huge)
                                       + QStringLiteral(" ] 大于 1 MB（1048576 字节）：坐标数据最多 1000 行，远没有这么大。"
                                                        "\r\n没有提取此文件，文本框保持原样。"));
    EXPECT_EQ(host->messages.last().title, QStringLiteral("提取异常"));
    EXPECT_EQ(Left(), typed);
    w->dcButTiQu->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(binary)
                                       + QStringLiteral(" ] 含有空字符（NUL），不是文本文件。"
                                                        "\r\n没有提取此文件，文本框保持原样。"));
    EXPECT_EQ(Left(), typed);

    // The files the window shows when it opens: the samples stay, and it says why.
    host->messages.clear();
    ASSERT_TRUE(QFile::rename(binary, folder.file(QStringLiteral("ReadLeft.TXT"))));
    ASSERT_TRUE(QFile::rename(huge, folder.file(QStringLiteral("ReadRight.TXT"))));
    Open();
    EXPECT_EQ(Left(), FormZB::DefaultInputText);
    EXPECT_EQ(Right(), FormZB::DefaultOutputText);
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_TRUE(host->messages[0].text.startsWith(QStringLiteral("文本文件 [ ")
                                                  + QDir::toNativeSeparators(folder.file(QStringLiteral("ReadLeft.TXT")))
                                                  + QStringLiteral(" ] 含有空字符")));
    EXPECT_TRUE(host->messages[1].text.contains(QStringLiteral("ReadRight.TXT ] 大于 1 MB")));
    EXPECT_TRUE(host->messages[1].text.endsWith(QStringLiteral("\r\n没有读入此文件，文本框显示默认内容。")));
}
