#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "platform/ui/desktophost.h"
#include "shell/mainmenu.h"
#include "shell/menudb.h"
#include "shell/startup.h"
#include "shelltestdb.h"
#include "tests/support/fakehost.h"

using namespace qy;
using qy::test::ReadValue;

namespace {
class StartUpTest : public qy::test::ProgramFolder {};
} // namespace

TEST_F(StartUpTest, SetsPathsConnectionsSettingsAndCountsTheStart)
{
    qy::test::ScopedFakeHost host;
    DecimalPlaces = 3;
    HighPrecision = 0;
    DataSeparator = QStringLiteral(";");
    Main(dir.path());
    const QString folder = dir.path() + QStringLiteral("/");
    EXPECT_EQ(AppPath, folder);
    EXPECT_EQ(HelpFilePath, folder + QStringLiteral("帮助文档ZovQy.html"));
    EXPECT_EQ(DbqPrefix, QStringLiteral("Dbq=") + folder);
    EXPECT_EQ(MenuDbConnection, QStringLiteral("Dbq=") + folder + QStringLiteral("QyJsMenu.db;"));
    EXPECT_EQ(CoordDbConnection, QStringLiteral("Dbq=") + folder + QStringLiteral("QyZhDate.db;"));
    EXPECT_EQ(DbFileFromConnection(MenuDbConnection), menuDb);
    EXPECT_EQ(ReadValue(menuDb, QStringLiteral("SELECT 使用数 FROM 常规表 WHERE 类别ID = 'SoftName'")).toInt(), 1);
    EXPECT_EQ(LinkUrl, QStringLiteral("https://www.velmora.example/xiazai.html"));
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(DecimalPlaces, 8);
    EXPECT_EQ(HighPrecision, -1);
    EXPECT_EQ(ResultSignificantDigits, 29);
    EXPECT_EQ(DmsSecondsFormat, QStringLiteral("00.00000"));
    EXPECT_EQ(XFormat, QStringLiteral("0000000.000"));
    EXPECT_EQ(YFormat, QStringLiteral("00000000.000"));
    EXPECT_EQ(HFormat, QStringLiteral("###0.000"));
    EXPECT_EQ(DataSeparator, QStringLiteral(","));
    // The separator start-up sets is the one the free coordinate-text parser reads.
    int rows = 10;
    std::vector<QString> ids;
    std::vector<double> xs, ys, heights;
    QString order = QStringLiteral("XYH"), zone;
    ParseCoordinateText(QStringLiteral("P1;4000000;500000"), rows, ids, xs, ys, heights, false, order, zone);
    EXPECT_EQ(rows, 0) << "\";\" is no separator after start-up";
    rows = 10;
    ParseCoordinateText(QStringLiteral("P1,4000000,500000"), rows, ids, xs, ys, heights, false, order, zone);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(ArrayUCount, 1);
    EXPECT_EQ(ArrayUText, QStringLiteral("0"));

    // A folder given with its trailing separator gets no second one.
    SetAppFolder(folder);
    EXPECT_EQ(AppPath, folder);
    SetAppFolder(QStringLiteral("/"));
    EXPECT_EQ(AppPath, QStringLiteral("/"));
}

TEST_F(StartUpTest, MissingMenuDatabaseIsReportedAndStartUpGoesOn)
{
    qy::test::ScopedFakeHost host;
    QFile::remove(menuDb);
    ProducerLine = QStringLiteral("旧");
    DecimalPlaces = 3;
    Main(dir.path());
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("菜单按钮数据文件--") + menuDb + QStringLiteral("--已经丢失？ 建议重装本软件！"));
    EXPECT_EQ(host->messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(QFile::exists(menuDb));
    EXPECT_EQ(ProducerLine, QString());
    EXPECT_EQ(SiteUrl, HomePageUrl);
    EXPECT_EQ(LinkUrl, HomePageUrl);
    EXPECT_EQ(DecimalPlaces, 8);
}

TEST_F(StartUpTest, ShellOpensOnlyWebAddressesAndFilesOfTheProgramFolder)
{
    qy::test::ScopedFakeHost host;
    QFile help(dir.filePath(QStringLiteral("帮助文档ZovQy.html")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QFile(dir.filePath(QStringLiteral("sub/a.txt"))).open(QIODevice::WriteOnly);
    QTemporaryDir outside;
    QFile(outside.filePath(QStringLiteral("x.txt"))).open(QIODevice::WriteOnly);

    const struct { QString target; bool opens; } cases[] = {
        {QStringLiteral("https://www.velmora.example/"), true},
        {QStringLiteral("HTTP://www.velmora.example/a?b=1"), true},
        {HelpFilePath, true},
        {QStringLiteral("帮助文档ZovQy.html"), true},
        {dir.filePath(QStringLiteral("sub/a.txt")), true},
        {QStringLiteral("file://") + HelpFilePath, true},
        {QString(), false},
        {QStringLiteral("http://"), false},
        {QStringLiteral("ftp://www.velmora.example/"), false},
        {QStringLiteral("mailto:a@b.c"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {outside.filePath(QStringLiteral("x.txt")), false},
        {dir.filePath(QStringLiteral("../")) + QFileInfo(outside.path()).fileName() + QStringLiteral("/x.txt"), false},
        {dir.filePath(QStringLiteral("无此文件.txt")), false},
        {dir.path(), false},
        {QStringLiteral("/etc/passwd"), false},
    };
    for (const auto& c : cases) {
        host->shellOpened.clear();
        OpenWithShell(c.target);
        EXPECT_EQ(host->shellOpened.size(), c.opens ? 1 : 0) << qPrintable(c.target);
        EXPECT_EQ(ShellTargetUrl(c.target, AppPath).isValid(), c.opens) << qPrintable(c.target);
    }
    EXPECT_EQ(ShellTargetUrl(HelpFilePath + QStringLiteral("#40"), AppPath).fragment(), QStringLiteral("40"));
}

TEST(SettingsTest, ModuleDatabaseNamesAreBareFileNames)
{
    const struct { const char* name; bool ok; } cases[] = {
        {"QyGsDiZhi.db", true}, {" QyGsDiZhi.db ", true}, {"计算图册.db", true},
        {"", false}, {"  ", false}, {".", false}, {"../QyJsMenu.db", false}, {"a..b.db", false},
        {"sub/a.db", false}, {"sub\\a.db", false}, {"/etc/a.db", false}, {"C:a.db", false}, {"a\tb.db", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBareDataFileName(QString::fromUtf8(c.name)), c.ok) << c.name;
    EXPECT_EQ(VersionLabel(), QStringLiteral("1.00"));
    EXPECT_EQ(QtFileFilter(QStringLiteral("文本文件 (*.txt)|*.txt|所有文件|*.*")),
              QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"));
    EXPECT_EQ(QtFileFilter(QStringLiteral("Text (*.txt)")), QStringLiteral("Text (*.txt)"));
}

TEST_F(StartUpTest, AProgramFolderWhoseNameHoldsASemicolonWorks)
{
    qy::test::ScopedFakeHost host;
    const QString folder = dir.filePath(QStringLiteral("程序;目录"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString menu = folder + QStringLiteral("/QyJsMenu.db");
    ASSERT_TRUE(CreateDatabaseFromSqlFile(QStringLiteral(QY_TEST_DATA_DIR "/QyJsMenu.sql"), menu));
    Main(folder);
    EXPECT_EQ(DbFileFromConnection(MenuDbConnection), menu);
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(ReadValue(menu, QStringLiteral("SELECT 使用数 FROM 常规表 WHERE 类别ID = 'SoftName'")).toInt(), 1);
    EXPECT_EQ(LinkUrl, QStringLiteral("https://www.velmora.example/xiazai.html"));
}

TEST_F(StartUpTest, AMenuDatabaseInUseIsWaitedForOnceAndNamed)
{
    qy::test::ScopedFakeHost host;
    DbBusyTimeoutMs = 1500;
    Form2::SetStartupTimerEnabled(false);
    QElapsedTimer t;
    {
        qy::test::ExclusiveLock lock(menuDb);
        ASSERT_TRUE(lock.held());
        t.start();
        Main(dir.path());
        Form2 menu;
        EXPECT_LT(t.elapsed(), 2 * DbBusyTimeoutMs) << "start-up waited more than once";
    }
    Form2::SetStartupTimerEnabled(true);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("数据文件 [ ") + menuDb
                                          + QStringLiteral(" ] 正被其他程序使用，暂时不能读写。请关闭该程序后重新启动本软件。"));
    // Free again, the file is read as before.
    EXPECT_GT(ReadSoftNameRow(), 0);
    EXPECT_FALSE(DbFileInUse(menuDb));
}
