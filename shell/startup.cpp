#include "shell/startup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLibraryInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include "core/engine.h"
#include "platform/host.h"
#include "platform/ui/desktophost.h"
#include "shell/menudb.h"
#include "shell/settings.h"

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
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("SimSun"), {QStringLiteral("Noto Serif CJK SC")});
    if (QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        QFont f = QApplication::font();
        f.setFamilies({QStringLiteral("Noto Sans CJK SC")});
        QApplication::setFont(f);
    }
    auto* qtbase = new QTranslator(&app);
    if (qtbase->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtbase);
}

namespace {

// Stands in for the main menu until it is built: a window with the menu's
// caption and the producer line; closing it ends the program.
class PlaceholderMainMenu : public QWidget {
public:
    PlaceholderMainMenu()
    {
        setWindowTitle(QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、"
                                      "手持GPS设置、进制变换、数理统计等万用工具"));
        setFixedSize(11910 / 15, 8580 / 15);
        auto* layout = new QVBoxLayout(this);
        auto* title = new QLabel(QStringLiteral("Velmora计算 ") + VersionLabel(), this);
        QFont f(QStringLiteral("宋体"));
        f.setPointSizeF(21.75);
        f.setBold(true);
        title->setFont(f);
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        auto* producer = new QLabel(ProducerLine, this);
        producer->setAlignment(Qt::AlignCenter);
        layout->addWidget(title, 1);
        layout->addWidget(producer);
        setStyleSheet(QStringLiteral("background: rgb(224, 224, 224);"));
    }
};

bool IsHeadless()
{
    const QString p = QGuiApplication::platformName();
    return p == QStringLiteral("offscreen") || p == QStringLiteral("minimal");
}

} // namespace

int RunProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora计算"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    SetUpLanguage(app);

    // On a desktop, messages are windows; on a headless platform nobody could
    // answer a window, so they go to standard error (the console host).
    DesktopHost desktop;
    if (!IsHeadless())
        SetHost(&desktop);
    struct HostReset { ~HostReset() { SetHost(nullptr); } } hostReset;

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
    PlaceholderMainMenu menu;
    menu.show();
    return app.exec();
}

} // namespace qy
