/*
 * Tests the main menu window Form2, built over the program folder's menu database. Its title,
 * large buttons and up to twelve module buttons come from 表总表 rows, and each module choice is
 * counted in 使用数. A choice checks the module's database file, fills the module globals and opens
 * the window registered for WindowId::Atlas. Held, damaged or missing menu and module databases
 * each produce one host message. ProgramFolder supplies menuDb, dir and AppPath, and
 * ScopedFakeHost records messages and shell opens. Each test counts window openings through
 * RegisterWindow callbacks that capture its locals.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QMovie>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "atlas/formuladb.h"
#include "core/engine.h"
#include "platform/ui/dcbutton.h"
#include "shell/mainmenu.h"
#include "shell/settings.h"
#include "shell/windows.h"
#include "helptopic.h"
#include "shelltestdb.h"
#include "tests/support/fakehost.h"
#include "tests/support/filefaults.h"
#include "tests/support/printers.h"

using namespace qy;
using qy::test::ReadValue;
using qy::test::RunSql;

namespace {

// Fixture shared by every menu test; the fake host lives as long as the test, so every Form2 built
// inside a test reports to it.
class MainMenuTest : public qy::test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        // Without this, building a Form2 would start the timer that opens the grid window; only
        // StartupTimerOpensTheGridWindowOnce switches it back on.
        Form2::SetStartupTimerEnabled(false);
        // The label test at LabelShuoMing expects exactly this text, and the link tests compare
        // shell opens against these addresses.
        ProducerLine = QStringLiteral("出品说明");
        SiteUrl = LinkUrl = HomePageUrl;
    }
    void TearDown() override
    {
        // The registered callbacks capture a finished test's locals by reference, so they are
        // cleared here before another test can build a menu that would call them.
        for (WindowId id : {WindowId::Atlas, WindowId::GridCoordinates, WindowId::Calculator, WindowId::Statistics})
            RegisterWindow(id, {});
        // Restores the default for suites that run after this one.
        Form2::SetStartupTimerEnabled(true);
        ProgramFolder::TearDown();
    }
    // Finds a button by object name and returns null when none has it; callers dereference at
    // once, so a renamed button fails the test by crashing.
    static DcButton* Button(Form2& f, const char* name)
    {
        return f.findChild<DcButton*>(QString::fromUtf8(name));
    }
    // Inserts a module row with 排序 order, 类别ID and caption 按钮<key>, and a database named
    // Gs<key>.db that no test creates. The key is pasted into the SQL unescaped, so it must hold
    // no quote.
    void AddModuleRow(int order, const QString& key)
    {
        RunSql(menuDb, QStringLiteral("INSERT INTO 表总表 (排序, 类别ID, 类别QZ, 软件显示, 帮助文件, Acs库名, Acs密码, 按钮名, "
                                      "按钮左, 按钮顶, 按钮长, 按钮高, 公式ID, 公式LB, 使用数) VALUES (%1, '%2', 'Q', '模块%2', "
                                      "'', 'Gs%2.db', '', '按钮%2', 10, 20, 100, 30, '', '', 0)")
                               .arg(order)
                               .arg(key));
    }
    // A formula database of a module, with rows enough for several pages.
    static void MakeModuleDb(const QString& path)
    {
        // ASSERT_TRUE inside a helper only leaves the helper; the calling test records the fatal
        // failure and goes on.
        QString error;
        ASSERT_TRUE(CreateDatabaseFromSql(FormulaTableSql(), path, &error)) << qPrintable(error);
        // Twenty rows, all in category E220P10001, with IDs DiZhi07 plus five zero-padded digits.
        // For example, i = 1 gives DiZhi0700001, the formula id the launch test expects.
        for (int i = 1; i <= 20; ++i)
            RunSql(path, QStringLiteral("INSERT INTO 公式库 (ID号, 类别, 名称, 式1文) VALUES ('DiZhi07%1', 'E220P10001', "
                                        "'公式%1', '%2')")
                             .arg(i, 5, 10, QLatin1Char('0'))
                             .arg(QString(1000, QLatin1Char('r'))));
    }
    // Gives an empty array when the file cannot be opened, so the before and after comparisons
    // also catch a file that vanished.
    static QByteArray FileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads 表总表, not 常规表; a missing row or Null converts to 0.
    int Uses(const QString& key) const
    {
        return ReadValue(menuDb, QStringLiteral("SELECT 使用数 FROM 表总表 WHERE 类别ID = '%1'").arg(key)).toInt();
    }
    qy::test::ScopedFakeHost host;
};

// With the shipped rows untouched, every text and rectangle comes from the settings. An empty
// message list proves the menu database was read without a failure.
TEST_F(MainMenuTest, TitleLabelAndLargeButtonsFollowTheSettingsRows)
{
    Form2 menu;
    auto* title = menu.findChild<QLabel*>(QStringLiteral("LabelTop"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Velmora计算 · 万用工程计算 1.00"));
    EXPECT_EQ(title->geometry(), QRect(8, 16, 617, 49));
    EXPECT_EQ(title->toolTip(), QStringLiteral("Velmora计算 -- 0"));
    EXPECT_EQ(Button(menu, "dcButJiSuan")->caption(), QStringLiteral("科学计算器"));
    EXPECT_EQ(Button(menu, "dcButJiSuan")->geometry(), QRect(80, 352, 283, 41));
    EXPECT_EQ(Button(menu, "dcButZuoBiao")->toolTip(), QStringLiteral("坐标转换 -- 0"));
    EXPECT_EQ(menu.findChild<QLabel*>(QStringLiteral("LabelShuoMing"))->text(), QStringLiteral("出品说明"));
    EXPECT_EQ(menu.size(), QSize(794, 572));
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(MainMenuTest, ThirteenModuleRowsGiveTwelveButtonsInOrder)
{
    // The shipped rows 1 to 9 (the user's own book 自编公式 the ninth), then 10 to 13.
    for (int i = 10; i <= 13; ++i)
        AddModuleRow(i, QStringLiteral("M%1").arg(i));
    // A row with 排序 0 sorts first, but the check at the end shows it gets no position.
    AddModuleRow(0, QStringLiteral("M0"));
    // Moves the second module's button and sets its count, so the geometry and tooltip checks
    // below have known values.
    RunSql(menuDb, QStringLiteral("UPDATE 表总表 SET 按钮左 = 80, 按钮顶 = 100, 使用数 = 41 WHERE 类别ID = 'B120P100'"));
    Form2 menu;
    // Thirteen keys for twelve buttons, which are numbered 1 to 12. The shipped nine plus M10 to
    // M12 fill them, and M13 finds no button.
    ASSERT_EQ(menu.moduleKeys().size(), 13);
    EXPECT_EQ(menu.moduleKeys().at(1), QStringLiteral("A110P100"));
    EXPECT_EQ(menu.moduleKeys().at(9), QStringLiteral("Z990P100"));
    EXPECT_EQ(menu.moduleButton(9)->caption(), QStringLiteral("自编公式"));
    EXPECT_EQ(menu.moduleButton(9)->geometry(), QRect(80, 256, 283, 41)) << "under the eight module buttons";
    EXPECT_EQ(menu.moduleKeys().at(12), QStringLiteral("M12"));
    EXPECT_FALSE(menu.moduleKeys().contains(QStringLiteral("M13")));
    EXPECT_FALSE(menu.moduleKeys().contains(QStringLiteral("M0"))) << "排序 0 gives no button";
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(menu.moduleButton(i)->isHidden()) << i;
    EXPECT_EQ(menu.moduleButton(12)->caption(), QStringLiteral("按钮M12"));
    // 按钮左 80 pixels is 1200 twips from the left edge.
    EXPECT_EQ(menu.moduleButton(2)->geometry(), QRect(80, 100, 283, 41));
    EXPECT_EQ(menu.moduleButton(2)->toolTip(), QStringLiteral("面积与体积计算图册 -- 41"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// A missing module file still counts the choice: 41 becomes 42 in the database, and a newly built
// menu shows it.
TEST_F(MainMenuTest, ModuleWithMissingDatabaseFileShowsTheMessageAndCountsTheChoice)
{
    RunSql(menuDb, QStringLiteral("UPDATE 表总表 SET 使用数 = 41 WHERE 类别ID = 'B120P100'"));
    int atlasOpened = 0;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) { ++atlasOpened; });
    {
        Form2 menu;
        menu.moduleButton(2)->click();
        EXPECT_EQ(host->lastMessage(), QStringLiteral("该模块对应的数据文件 [ ") + AppPath + QStringLiteral("QyGsJiHe.db ] 异常。"));
        EXPECT_EQ(atlasOpened, 0);
        EXPECT_EQ(ModuleKey, QStringLiteral("B120P100"));
    }
    EXPECT_EQ(ReadValue(menuDb, QStringLiteral("SELECT 使用数 FROM 表总表 WHERE 类别ID = 'B120P100'")).toInt(), 42);
    Form2 next;
    EXPECT_EQ(next.moduleButton(2)->toolTip(), QStringLiteral("面积与体积计算图册 -- 42"));
}

// The callback copies the module globals while the atlas is opening, because the checks after the
// click see them after the menu has reset the engine.
TEST_F(MainMenuTest, ModuleLaunchFillsTheSelectedModuleAndOpensTheAtlas)
{
    MakeModuleDb(dir.filePath(QStringLiteral("QyGsDiZhi.db")));
    QString key, formula, connection;
    int categories = 0;
    QStringList names;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) {
        key = ModuleKey;
        formula = ModuleFormulaId;
        connection = ModuleDbConnection;
        categories = CategoryCount;
        names = CategoryNames;
        LogCalcError(QStringLiteral("atlas error"));
    });
    Form2 menu;
    // Set after construction to a value other than 8, so the check at the end shows the click puts
    // 8 back.
    DecimalPlaces = 3;
    Button(menu, "dcButton012")->click();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(key, QStringLiteral("E220P100"));
    EXPECT_EQ(formula, QStringLiteral("DiZhi0700001"));
    EXPECT_EQ(connection, QStringLiteral("Dbq=") + AppPath + QStringLiteral("QyGsDiZhi.db;"));
    // Position 0 of the names list is an empty entry; the four used categories follow from
    // position 1.
    EXPECT_EQ(categories, 4) << "categories in use only";
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("产状与视倾角"), QStringLiteral("夹角与厚度"), QStringLiteral("储量估算"),
                                  QStringLiteral("钻探与水文地质")}));
    EXPECT_EQ(ModuleTitle, QStringLiteral("地质计算图册"));
    EXPECT_EQ(ModuleStartCategory, QStringLiteral("E220P10001"));
    EXPECT_EQ(DecimalPlaces, 8);
    EXPECT_EQ(CalcErrorCount, 0) << "the menu resets the engine when it becomes active again";
}

// A 库名 with a parent step and a row deleted after the menu was built both end at the file message.
// Neither opens the atlas.
TEST_F(MainMenuTest, UnknownKeyOrUnsafeFileNameStopsAtTheFileCheck)
{
    int atlasOpened = 0;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) { ++atlasOpened; });
    QFile outside(dir.filePath(QStringLiteral("x.db")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    RunSql(menuDb, QStringLiteral("UPDATE 表总表 SET Acs库名 = '../x.db' WHERE 类别ID = 'A110P100'"));
    Form2 menu;
    menu.moduleButton(1)->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("该模块对应的数据文件 [ ") + AppPath + QStringLiteral("../x.db ] 异常。"));

    RunSql(menuDb, QStringLiteral("DELETE FROM 表总表 WHERE 类别ID = 'E220P100'"));
    Button(menu, "dcButton012")->click();
    // With the row gone the file name is empty, so the message shows only AppPath. ModuleKey is
    // cleared and SelectModule returns 0.
    EXPECT_EQ(host->lastMessage(), QStringLiteral("该模块对应的数据文件 [ ") + AppPath + QStringLiteral(" ] 异常。"));
    EXPECT_TRUE(ModuleKey.isEmpty());
    EXPECT_EQ(atlasOpened, 0);
    EXPECT_EQ(SelectModule(QStringLiteral("E220P100")), 0);
}

// Both reads of the missing menu database fail, so the same message appears twice. The designed
// geometry stays, every module button is hidden and the file is not created again.
TEST_F(MainMenuTest, MissingMenuDatabaseKeepsTheDesignAfterTwoMessages)
{
    ASSERT_TRUE(QFile::remove(menuDb));
    Form2 menu;
    const QString message = QStringLiteral("数据文件 [ ") + menuDb + QStringLiteral(" ] 异常。");
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages.at(0).text, message);
    EXPECT_EQ(host->messages.at(1).text, message);
    EXPECT_EQ(Button(menu, "dcButJiSuan")->geometry(), QRect(80, 352, 283, 41));
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(menu.moduleButton(i)->isHidden());
    EXPECT_FALSE(QFile::exists(menuDb));
}

TEST_F(MainMenuTest, NullInARowIsADatabaseFailure)
{
    // A Null 按钮名 in the third module row stops reading there with one message. The second button,
    // configured earlier, stays visible and the third stays hidden.
    RunSql(menuDb, QStringLiteral("UPDATE 表总表 SET 按钮名 = NULL WHERE 类别ID = 'C130P100'"));
    Form2 menu;
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("数据文件 [ ") + menuDb + QStringLiteral(" ] 异常。"));
    EXPECT_FALSE(menu.moduleButton(2)->isHidden()) << "buttons configured before the failure stay";
    EXPECT_TRUE(menu.moduleButton(3)->isHidden());
}

// The 30 ms timer fires only after show and is given up to 2000 ms. The button click afterwards
// opens the grid directly, bringing the count to 2.
TEST_F(MainMenuTest, StartupTimerOpensTheGridWindowOnce)
{
    int gridOpened = 0;
    RegisterWindow(WindowId::GridCoordinates, [&](QWidget*) { ++gridOpened; });
    Form2::SetStartupTimerEnabled(true);
    Form2 menu;
    auto* timer = menu.findChild<QTimer*>(QStringLiteral("TimerZB"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30);
    menu.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gridOpened == 1; }, 2000));
    // Once: the timer has switched itself off, so nothing can open the grid again.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(gridOpened, 1);
    Button(menu, "dcButZuoBiao")->click();
    EXPECT_EQ(gridOpened, 2);
}

TEST_F(MainMenuTest, ToolButtonsOpenRegisteredWindowsAndLinksOpenAddresses)
{
    int calculator = 0, statistics = 0;
    RegisterWindow(WindowId::Calculator, [&](QWidget*) { ++calculator; });
    RegisterWindow(WindowId::Statistics, [&](QWidget*) { ++statistics; });
    // The help window needs the shipped document at HelpFilePath, so it is copied before the menu
    // is built.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QY_APP_DIR "/帮助文档ZovQy.html"), HelpFilePath));
    Form2 menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    Button(menu, "dcButJiSuan")->click();
    Button(menu, "dcButton005")->click();
    // dcButton013 and F1 both show help, but at different topics, which HelpTopLine reads back.
    Button(menu, "dcButton014")->click(); // a window this program does not have: nothing happens
    EXPECT_EQ(calculator, 1);
    EXPECT_EQ(statistics, 1);
    // Help opens in the program's own window: F1 at the main menu's topic, the
    // help button at the document's beginning.
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_EQ(qy::test::HelpTopLine(), QStringLiteral("主菜单"));
    Button(menu, "dcButton013")->click();
    EXPECT_EQ(qy::test::HelpTopLine(), QStringLiteral("Velmora计算 帮助文档"));
    qy::test::CloseHelpWindow();
    QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("LabelTop")), Qt::LeftButton);
    QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("ImageLogo")), Qt::LeftButton);
    // Click order is kept: the title label opens HomePageUrl and the logo opens LinkUrl.
    EXPECT_EQ(host->shellOpened, (QStringList{HomePageUrl, LinkUrl}));
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_TRUE(menu.isVisible()) << "Esc does not close the main menu";
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(MainMenuTest, BackgroundAndLogoAreThePicturesBesideTheProgram)
{
    // Both pictures are copied beside the program before the menu is built.
    for (const QString& name : {Form2::BackgroundFile, Form2::LogoFile})
        ASSERT_TRUE(QFile::copy(QStringLiteral(QY_APP_DIR "/") + name, AppPath + name)) << qPrintable(name);
    const QImage picture(AppPath + Form2::BackgroundFile);
    ASSERT_EQ(picture.size(), QSize(794, 572)) << "the window's inner size";
    {
        Form2 menu;
        menu.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        auto* logo = menu.findChild<QLabel*>(QStringLiteral("ImageLogo"));
        ASSERT_TRUE(logo->movie() && logo->movie()->isValid());
        EXPECT_GT(logo->movie()->frameCount(), 1) << "the logo is animated";
        EXPECT_EQ(logo->movie()->state(), QMovie::Running);
        const QImage shown = menu.grab().toImage();
        // Two pixels away from the buttons and labels must show the background picture unchanged.
        for (const QPoint at : {QPoint(10, 300), QPoint(400, 560)})
            EXPECT_EQ(shown.pixelColor(at), picture.pixelColor(at)) << at.x() << "," << at.y();
        QTest::mouseClick(logo, Qt::LeftButton);
        EXPECT_EQ(host->shellOpened, QStringList{LinkUrl});
    }
    // Without the pictures the window is its plain grey and the logo stays empty.
    QFile::remove(AppPath + Form2::BackgroundFile);
    QFile::remove(AppPath + Form2::LogoFile);
    Form2 plain;
    // Without the background file the client area is painted grey (224, 224, 224), and the logo
    // label gets no movie.
    EXPECT_EQ(plain.grab().toImage().pixelColor(10, 300), QColor(224, 224, 224));
    EXPECT_EQ(plain.findChild<QLabel*>(QStringLiteral("ImageLogo"))->movie(), nullptr);
}

} // namespace

TEST_F(MainMenuTest, AModuleDatabaseAnotherProgramHoldsIsWaitedForOnceAndTheMenuStays)
{
    // With a 1000 ms busy timeout, a click that returns in under 2000 ms shows that only one wait
    // happened.
    DbBusyTimeoutMs = 1000;
    const QString path = dir.filePath(QStringLiteral("QyGsDiZhi.db"));
    MakeModuleDb(path);
    const QByteArray before = FileBytes(path);
    int atlasOpened = 0;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) { ++atlasOpened; });
    Form2 menu;
    {
        qy::test::ExclusiveLock lock(path);
        ASSERT_TRUE(lock.held());
        QElapsedTimer t;
        t.start();
        Button(menu, "dcButton012")->click();
        EXPECT_LT(t.elapsed(), 2 * DbBusyTimeoutMs) << "one wait";
    }
    EXPECT_EQ(atlasOpened, 0);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("数据文件 [ ") + path
                                       + QStringLiteral(" ] 正被其他程序使用，暂时不能读写。\r\n该模块没有打开。"));
    // The failed open leaves the module file byte for byte as it was.
    EXPECT_EQ(FileBytes(path), before);
    // Once the other program lets go, the module opens.
    Button(menu, "dcButton012")->click();
    EXPECT_EQ(atlasOpened, 1);
    EXPECT_EQ(host->messages.size(), 1);
}

// A module click while another program holds the menu database, or after it
// was damaged: one message names the menu database, and nothing opens.
TEST_F(MainMenuTest, AModuleClickOnAHeldOrDamagedMenuDatabaseSaysOneThing)
{
    // The held menu database gives a message asking for the other program to close and the
    // software to restart. Once the lock is gone the same click works, and a randomly damaged menu
    // database then gives the plain failure message.
    DbBusyTimeoutMs = 1000;
    MakeModuleDb(dir.filePath(QStringLiteral("QyGsDiZhi.db")));
    int atlasOpened = 0;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) { ++atlasOpened; });
    Form2 menu;
    {
        qy::test::ExclusiveLock lock(menuDb);
        ASSERT_TRUE(lock.held());
        Button(menu, "dcButton012")->click();
    }
    EXPECT_EQ(atlasOpened, 0);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("数据文件 [ ") + menuDb
                                       + QStringLiteral(" ] 正被其他程序使用，暂时不能读写。请关闭该程序后重新启动本软件。"));
    // Once the other program lets go, the module opens.
    Button(menu, "dcButton012")->click();
    EXPECT_EQ(atlasOpened, 1);
    EXPECT_EQ(host->messages.size(), 1);

    atlasOpened = 0;
    ASSERT_TRUE(qy::test::DamageFile(menuDb, qy::test::Damage::Random));
    host->messages.clear();
    Button(menu, "dcButton012")->click();
    EXPECT_EQ(atlasOpened, 0);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("数据文件 [ ") + menuDb + QStringLiteral(" ] 异常。"));
}

TEST_F(MainMenuTest, ADamagedModuleDatabaseIsNamedAndTheMenuStays)
{
    const QString path = dir.filePath(QStringLiteral("QyGsDiZhi.db"));
    int atlasOpened = 0;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) { ++atlasOpened; });
    Form2 menu;
    using qy::test::Damage;
    // Each kind of damage is applied to a freshly built module database. Each one must give the
    // damaged-file message, open nothing and leave the damaged bytes untouched.
    for (const Damage damage : {Damage::ZeroBytes, Damage::Truncated, Damage::Random, Damage::BrokenPage}) {
        QFile::remove(path);
        MakeModuleDb(path);
        ASSERT_TRUE(qy::test::DamageFile(path, damage)) << int(damage);
        const QByteArray before = FileBytes(path);
        host->messages.clear();
        Button(menu, "dcButton012")->click();
        EXPECT_EQ(atlasOpened, 0) << int(damage);
        ASSERT_EQ(host->messages.size(), 1) << int(damage);
        EXPECT_EQ(host->lastMessage(),
                  QStringLiteral("数据文件 [ ") + path + QStringLiteral(" ] 已经损坏，无法读取。\r\n该模块没有打开。"))
            << int(damage);
        EXPECT_EQ(FileBytes(path), before) << int(damage);
    }
}

TEST_F(MainMenuTest, AReadOnlyProgramFolderStillOpensEveryModule)
{
    MakeModuleDb(dir.filePath(QStringLiteral("QyGsDiZhi.db")));
    // The count is read before the folder is made read-only, so the last check can show that it
    // did not change.
    const int uses = Uses(QStringLiteral("E220P100"));
    qy::test::ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.held())
        GTEST_SKIP() << "no folder here can be made read-only for this user";
    // A timeout of 5000 ms, with the click finishing under it, shows that the module opened
    // without waiting on a lock.
    DbBusyTimeoutMs = 5000;
    int categories = 0, formulas = 0;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) {
        categories = CategoryCount;
        QStringList ids, names;
        // Reading the twenty formulas of E220P10001 inside the callback shows that the module
        // database reads from the read-only folder.
        formulas = LoadCategoryFormulas(QStringLiteral("E220P10001"), ids, names);
    });
    Form2 menu;
    QElapsedTimer t;
    t.start();
    Button(menu, "dcButton012")->click();
    EXPECT_LT(t.elapsed(), DbBusyTimeoutMs) << "nothing is waited for";
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage()) << qPrintable(readOnly.how());
    EXPECT_EQ(categories, 4);
    EXPECT_EQ(formulas, 20) << "the module reads";
    EXPECT_EQ(ModuleDbConnection, QStringLiteral("Dbq=") + AppPath + QStringLiteral("QyGsDiZhi.db;"));
    EXPECT_EQ(Uses(QStringLiteral("E220P100")), uses) << "a use that cannot be counted is not";
}

// A write lock on the menu database only blocks the count. The module still opens after one wait,
// one message says the use was not counted, and 使用数 keeps its value.
TEST_F(MainMenuTest, AUseThatCannotBeCountedWhileAnotherProgramWritesTheMenuStillOpensTheModule)
{
    DbBusyTimeoutMs = 1000;
    MakeModuleDb(dir.filePath(QStringLiteral("QyGsDiZhi.db")));
    const int uses = Uses(QStringLiteral("E220P100"));
    int atlasOpened = 0;
    RegisterWindow(WindowId::Atlas, [&](QWidget*) { ++atlasOpened; });
    Form2 menu;
    {
        qy::test::ExclusiveLock lock(menuDb, QStringLiteral("menu-writer"), qy::test::LockKind::Write);
        ASSERT_TRUE(lock.held());
        QElapsedTimer t;
        t.start();
        Button(menu, "dcButton012")->click();
        EXPECT_LT(t.elapsed(), 2 * DbBusyTimeoutMs) << "one wait";
    }
    EXPECT_EQ(atlasOpened, 1);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("数据文件 [ ") + menuDb
                                       + QStringLiteral(" ] 正被其他程序使用，暂时不能读写。\r\n这次使用没有计数。"));
    EXPECT_EQ(Uses(QStringLiteral("E220P100")), uses);
}
