#include "shell/startup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTranslator>

#include "core/engine.h"
#include "platform/host.h"
#include "platform/runtimefolder.h"
#include "platform/ui/controls.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/desktophost.h"
#include "platform/ui/windowframe.h"
#include "platform/ui/fonts.h"
#include "shell/mainmenu.h"
#include "shell/menudb.h"
#include "shell/settings.h"
#include "shell/windows.h"

namespace qy {

const QString AlreadyRunningMessage = QStringLiteral("该软件已经运行：不要同时运行多个副本！");

QString SingleInstanceLockPath(const QString& appFolder)
{
    QString folder = QFileInfo(appFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QFileInfo(appFolder).absoluteFilePath());
    const QByteArray key = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The user's runtime folder: another user's copy does not count as running.
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("ZovQy-%1.lock").arg(QString::fromLatin1(key)));
}

void Main(const QString& appFolder)
{
    InitCalcEngine();
    SetAppFolder(appFolder);
    ProducerLine.clear();
    SiteUrl = HomePageUrl;
    LinkUrl = HomePageUrl;
    ReadSoftNameRow(); // a missing or unreadable row is silent
    const QString menuFile = DbFileFromConnection(MenuDbConnection);
    if (!QFileInfo::exists(menuFile))
        ShowMessage(QStringLiteral("菜单按钮数据文件--") + menuFile + QStringLiteral("--已经丢失？ 建议重装本软件！"));
    SetOutputFormats();
    DataSeparator = QStringLiteral(",");
}

void SetUpLanguage(QApplication& app)
{
    UseProgramFaces();
    auto* qtbase = new QTranslator(&app);
    if (qtbase->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtbase);
}

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    SetUpLanguage(app);
    UseCaptionOnBorderFrames();
    InstallEscapeGuard(&app);
    WatchWindowFrames(app);
}

namespace {

const QString kProgramTitle = QStringLiteral("Velmora计算"); // message boxes given no title

bool IsHeadless()
{
    const QString p = QGuiApplication::platformName();
    return p == QStringLiteral("offscreen") || p == QStringLiteral("minimal");
}

} // namespace

ProgramHostScope::ProgramHostScope()
{
    if (!IsHeadless()) {
        desktop_ = std::make_unique<DesktopHost>(kProgramTitle);
        SetHost(desktop_.get());
    }
}

ProgramHostScope::~ProgramHostScope()
{
    if (desktop_)
        SetHost(nullptr);
}

int RunProgram(int argc, char** argv, void (*registerWindows)())
{
    EnsureRuntimeFolder();
    QApplication app(argc, argv);
    SetUpApplication(app);

    const ProgramHostScope host;

    const QString folder = QCoreApplication::applicationDirPath();
    QLockFile lock(SingleInstanceLockPath(folder));
    // Never stale by age (a long session keeps its lock); a lock whose process
    // is gone is stale at once and taken over.
    lock.setStaleLockTime(0);
    // tryLock itself takes over a stale lock.
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        ShowMessage(AlreadyRunningMessage);
        return 0;
    }
    // Any other error (no writable temporary folder): run without the lock.

    Main(folder);
    registerWindows();
    Form2 menu; // closing the main menu ends the program
    menu.show();
    return app.exec();
}

} // namespace qy
