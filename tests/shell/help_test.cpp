#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "platform/ui/richtextbox.h"
#include "shell/devtest.h"
#include "shell/helpreader.h"
#include "shell/integralwin.h"
#include "shell/settings.h"
#include "shell/windows.h"

using namespace qy;

namespace {

const QString kShipped = QStringLiteral(QY_TEST_DATA_DIR "/files/");

// A program folder holding the shipped help texts, except those named.
class HelpFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedApp = AppPath;
        savedModule = ModuleHelpFile;
        savedTitle = ModuleTitle;
        SetAppFolder(dir.path());
        HelpReaderDocument.clear();
    }
    void TearDown() override
    {
        if (!savedApp.isEmpty())
            SetAppFolder(savedApp);
        ModuleHelpFile = savedModule;
        ModuleTitle = savedTitle;
    }
    void ship(const QStringList& except = {})
    {
        const QStringList files = QDir(kShipped).entryList({QStringLiteral("*.RTF")}, QDir::Files);
        ASSERT_GE(files.size(), 15);
        for (const QString& f : files) {
            if (!except.contains(f)) {
                ASSERT_TRUE(QFile::copy(kShipped + f, dir.filePath(f)));
            }
        }
    }
    QString folder() const { return AppPath; }

    QTemporaryDir dir;
    QString savedApp, savedModule, savedTitle;
};

QString FirstLine(const RichTextBox* box)
{
    return box->document()->begin().text();
}

qreal ErrorTextSize(const RichTextBox* box)
{
    return box->document()->begin().next().next().begin().fragment().charFormat().fontPointSize();
}

} // namespace

TEST_F(HelpFolderTest, EveryShippedHelpTextLoadsAsRichText)
{
    const QStringList files = QDir(kShipped).entryList({QStringLiteral("*.RTF")}, QDir::Files);
    QStringList expected{"HelpFomk.RTF"};
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("ReadQorv0%1.RTF").arg(i);
    for (const char* module : {"ShuXue", "JiHe", "CeLiang", "LiXue", "DiZhi", "WuLi", "ShuiLi", "JingJi", "ZiBian"})
        expected << QStringLiteral("Help%1.RTF").arg(QLatin1String(module));
    for (const QString& name : expected) {
        ASSERT_TRUE(files.contains(name)) << qPrintable(name);
        RichTextBox box;
        ASSERT_TRUE(box.loadFile(kShipped + name));
        EXPECT_FALSE(box.toPlainText().contains(QStringLiteral("\\rtf"))) << qPrintable(name); // not shown raw
        EXPECT_TRUE(FirstLine(&box).contains(QStringLiteral("帮助文档")) || FirstLine(&box).contains(QStringLiteral("说明"))
                    || FirstLine(&box).contains(QStringLiteral("知识")))
            << qPrintable(name) << " " << qPrintable(FirstLine(&box));
        // The backup advice names the real data files.
        EXPECT_FALSE(box.toPlainText().contains(QStringLiteral("QorvDate.mdb")));
    }
}

TEST_F(HelpFolderTest, HelpErrorTextNamesTheConversionDataFile)
{
    // Regression: backing up "QorvDate.mdb" would miss the user's work areas.
    const QString t = HelpErrorText(QStringLiteral("/p/"), QStringLiteral("X.RTF"));
    EXPECT_EQ(t, QStringLiteral("\r\n    ------ 帮 助 文 件 出 错 了 ！------\r\n\r\n"
                                "无法打开所需的帮助文件，重新安装此软件能解决此问题。\r\n"
                                "帮助文件名：/p/X.RTF\r\n\r\n"
                                "请注意：重新安装软件，将覆盖现有数据库，用户自己录入的数据将丢失。\r\n"
                                "建议您：先备份自己的数据库文件，再安装软件，之后覆盖此数据库文件。\r\n"
                                "数据文件：")
                     + AppPath + QStringLiteral("QyJsMenu.db 和 QyZhDate.db 。\r\n"));
}

TEST_F(HelpFolderTest, HelpReaderShowsTopicsAndTheErrorTextForAMissingOne)
{
    ship({QStringLiteral("ReadQorv03.RTF")});
    HelpReaderWindow w;
    w.show();
    EXPECT_EQ(HelpReaderDocument, QStringLiteral("ReadQorv01.RTF"));
    EXPECT_TRUE(FirstLine(w.RichTextBox1).contains(QStringLiteral("综合计算")));
    const QString captions[5] = {"综合计算", "坐标转换", "坐标知识", "坐标换带", "手持GPS"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.ButtonHelp[i]->text(), captions[i]);

    QTest::mouseClick(w.ButtonHelp[2], Qt::LeftButton);
    const QString shown = w.RichTextBox1->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("帮助文件名：") + folder() + QStringLiteral("ReadQorv03.RTF"))) << qPrintable(shown);
    EXPECT_EQ(ErrorTextSize(w.RichTextBox1), 19.0);

    QTest::mouseClick(w.ButtonHelp[1], Qt::LeftButton);
    EXPECT_TRUE(FirstLine(w.RichTextBox1).contains(QStringLiteral("坐标转换")));
    QTest::mouseClick(w.ButtonHelp[4], Qt::LeftButton);
    EXPECT_TRUE(FirstLine(w.RichTextBox1).contains(QStringLiteral("手持GPS")));
    QTest::mouseClick(w.dcButton9, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(HelpFolderTest, HelpReaderWithoutItsFirstDocumentOpensOnTheErrorText)
{
    HelpReaderWindow w;
    EXPECT_TRUE(w.RichTextBox1->toPlainText().contains(folder() + QStringLiteral("ReadQorv01.RTF")));
}

TEST_F(HelpFolderTest, ModuleHelpFallsBackToTheGeneralText)
{
    ship();
    ModuleTitle = QStringLiteral("工程测量计算图册");
    ModuleHelpFile.clear();
    ModuleHelpWindow w;
    w.show();
    EXPECT_EQ(ModuleHelpFile, QStringLiteral("HelpFomk.RTF"));
    EXPECT_EQ(w.windowTitle(), ModuleTitle);
    EXPECT_EQ(w.LabelName->text(), QStringLiteral(" 工程测量计算图册 帮助文档"));
    EXPECT_TRUE(FirstLine(w.RichTextBox1).contains(QStringLiteral("总体说明")));
}

TEST_F(HelpFolderTest, ModuleHelpButtons)
{
    ship({QStringLiteral("HelpWuLi.RTF")});
    ModuleHelpFile = QStringLiteral("HelpCeLiang.RTF");
    {
        ModuleHelpWindow w;
        w.show();
        EXPECT_TRUE(FirstLine(w.RichTextBox1).contains(QStringLiteral("工程测量")));
        QTest::mouseClick(w.dcButton2, Qt::LeftButton);
        EXPECT_TRUE(FirstLine(w.RichTextBox1).contains(QStringLiteral("总体说明")));
        QTest::mouseClick(w.dcButton1, Qt::LeftButton);
        EXPECT_TRUE(FirstLine(w.RichTextBox1).contains(QStringLiteral("工程测量")));
    }
    // A missing module text: the error text, in 19-point type after 当前专业.
    ModuleHelpFile = QStringLiteral("HelpWuLi.RTF");
    ModuleHelpWindow w;
    w.show();
    EXPECT_TRUE(w.RichTextBox1->toPlainText().contains(folder() + QStringLiteral("HelpWuLi.RTF")));
    QTest::mouseClick(w.dcButton1, Qt::LeftButton);
    EXPECT_EQ(ErrorTextSize(w.RichTextBox1), 19.0);
    // A name from the database that leaves the program folder is not read.
    ModuleHelpFile = QStringLiteral("../HelpCeLiang.RTF");
    ModuleHelpWindow outside;
    EXPECT_TRUE(outside.RichTextBox1->toPlainText().contains(QStringLiteral("帮 助 文 件 出 错 了")));
}

TEST(CharCodeTestWindow, ShowsByteCodePageAndUtf16Codes)
{
    CharCodeTestWindow w;
    w.show();
    w.Text1->setText(QStringLiteral("aA"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text[0]->toPlainText(), QStringLiteral("97; 65; "));
    EXPECT_EQ(w.Text[1]->toPlainText(), QStringLiteral("97; 65; "));
    EXPECT_EQ(w.Text[2]->toPlainText(), QStringLiteral("97; 65; "));
    EXPECT_EQ(w.Text[3]->toPlainText(), QStringLiteral("97 -- 97 -- 97； 65 -- 65 -- 65； "));
    EXPECT_EQ(w.Text[4]->toPlainText(), QStringLiteral("aa---AA"));

    // 中 is U+4E2D, GBK D6 D0; 鹏 is U+9E4F, GBK C5 F4.
    w.Text1->setText(QStringLiteral("中鹏"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.Text[0]->toPlainText(), QStringLiteral("45; 79; "));
    EXPECT_EQ(w.Text[1]->toPlainText(), QStringLiteral("-10544; -14860; "));
    EXPECT_EQ(w.Text[2]->toPlainText(), QStringLiteral("20013; -25009; "));
}

TEST(NumberTestWindow, EachBoxShowsItsConversionOrItsError)
{
    NumberTestWindow w;
    w.show();
    struct Case { const char* input; QStringList boxes; };
    const Case cases[] = {
        {"1.5", {"1.5", "1.5", "1.5", "1.5", "1.5000000000000000000000000000", "1.50000", "1.5000", "1.5", "1", "1"}},
        {"-1234567.5", {"-1234567.5", "-1234567.5", "-1234567.5", "-1234567.5", "-1234567.5000000000000000000000000000",
                        "-1234567.50000", "-1,234,567.5000", "1234567.5", "-1234568", "-1234567"}},
    };
    for (const Case& c : cases) {
        w.Text1->setText(QString::fromUtf8(c.input));
        QStringList shown;
        for (auto* box : w.Text)
            shown << box->text();
        EXPECT_EQ(shown, c.boxes) << c.input;
    }
    // A text that is no number the patterns can show stays as it is, never grouped.
    w.Text1->setText(QStringLiteral("1e400"));
    const QString beyond = w.Text1->text();
    EXPECT_EQ(w.Text[4]->text(), beyond);
    EXPECT_EQ(w.Text[6]->text(), beyond);
    EXPECT_FALSE(w.Text[6]->text().contains(QLatin1Char(',')));
    // Typed text is normalised first (full-width digits and point).
    w.Text1->setText(QStringLiteral("２。５"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("2.5"));
    EXPECT_EQ(w.Text[1]->text(), QStringLiteral("2.5"));
}

TEST(HelpWindowsRegistry, DeveloperWindowsOpenOnlyByTheirGestureAndToolsOnlyOnce)
{
    RegisterShellWindows();
    for (WindowId id : {WindowId::Variables, WindowId::Integral, WindowId::CumulativeSum, WindowId::Permutations,
                        WindowId::HelpReader, WindowId::ModuleHelp, WindowId::DeveloperTest})
        EXPECT_TRUE(WindowAvailable(id)) << int(id);

    // While the integral window is open, asking for it again opens nothing.
    bool shownWhileOpen = false, secondOpened = true;
    QTimer::singleShot(0, [&] {
        shownWhileOpen = WindowShown(WindowId::Integral);
        secondOpened = ShowWindow(WindowId::Integral);
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            w->reject();
    });
    EXPECT_TRUE(ShowWindow(WindowId::Integral));
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(secondOpened);
    EXPECT_FALSE(WindowShown(WindowId::Integral));

    // The character-code window opens the number window only on the code word.
    CharCodeTestWindow w;
    w.show();
    bool numberWindowOpened = false;
    auto closeNumberWindow = [&] {
        if (auto* d = qobject_cast<NumberTestWindow*>(QApplication::activeModalWidget())) {
            numberWindowOpened = true;
            d->reject();
        }
    };
    w.Text1->setText(QStringLiteral("Kqe "));
    QTimer::singleShot(0, closeNumberWindow);
    QTest::mouseClick(w.Label1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(numberWindowOpened);
    w.Text1->setText(QStringLiteral("Kqe"));
    QTimer::singleShot(0, closeNumberWindow);
    QTest::mouseClick(w.Label1, Qt::LeftButton);
    EXPECT_TRUE(numberWindowOpened);
}
