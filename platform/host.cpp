#include "platform/host.h"

#include <QTime>
#include <cstdio>

namespace qy {
namespace {

class ConsoleHost final : public HostServices {
public:
    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon) override
    {
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(title), qUtf8Printable(text));
        switch (buttons) {
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::OkCancel: return MessageAnswer::Cancel;
        case MessageButtons::YesNo: return MessageAnswer::No;
        }
        return MessageAnswer::Ok;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool openWithShell(const QString&) override { return false; }
    QDate today() override { return QDate::currentDate(); }
    double secondsSinceMidnight() override
    {
        return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
    }
};

ConsoleHost g_console;
HostServices* g_host = nullptr;

} // namespace

HostServices& Host() { return g_host ? *g_host : g_console; }

void SetHost(HostServices* host) { g_host = host; }

QString ShellFailureMessage(const QString& target)
{
    const QString t = target.trimmed();
    if (t.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive)
        || t.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive))
        return QStringLiteral("无法启动网页浏览器，网址没有打开。\r\n请把下面的网址复制到浏览器中打开：\r\n") + t;
    return QStringLiteral("无法打开文件：\r\n") + t;
}

MessageAnswer ShowMessage(const QString& text, const QString& title, MessageButtons buttons,
                          MessageIcon icon)
{
    return Host().messageBox(text, title, buttons, icon);
}

} // namespace qy
