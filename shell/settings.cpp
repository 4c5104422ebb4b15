#include "shell/settings.h"

#include <QCoreApplication>

#include "core/engine.h"
#include "platform/host.h"
#include "platform/ui/desktophost.h"

namespace qy {

QString AppPath, HelpFilePath, DbqPrefix, MenuDbConnection;
const QString HomePageUrl = QStringLiteral("https://www.velmora.example/");
QString SiteUrl, LinkUrl, ProducerLine;

QString VersionLabel()
{
    // Major, ".", minor, then the revision written directly after it (9.7.0 → 9.70).
    return QStringLiteral("%1.%2%3").arg(1).arg(0).arg(0);
}

void OpenWithShell(const QString& target)
{
    if (ShellTargetUrl(target, AppPath).isValid())
        if (!Host().openWithShell(target))
            ShowMessage(ShellFailureMessage(target));
}

bool IsBareDataFileName(const QString& name)
{
    const QString n = TrimBlanks(name);
    if (n.isEmpty() || n == QStringLiteral(".") || n.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : n)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c < QLatin1Char(' '))
            return false;
    return true;
}

void SetAppFolder(const QString& folder)
{
    AppPath = folder;
    if (!AppPath.endsWith(QLatin1Char('/')))
        AppPath += QLatin1Char('/');
    HelpFilePath = AppPath + QStringLiteral("帮助文档ZovQy.html");
    // Any folder name works: a ";" in it is doubled (ConnectionPathText).
    DbqPrefix = QStringLiteral("Dbq=") + ConnectionPathText(AppPath);
    MenuDbConnection = DbqPrefix + QStringLiteral("QyJsMenu.db;");
    CoordDbConnection = DbqPrefix + QStringLiteral("QyZhDate.db;");
}

} // namespace qy
