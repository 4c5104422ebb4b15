#pragma once
// The desktop host: message boxes with Chinese standard buttons, the platform's
// file dialogs, and the desktop's default handler for web addresses and for
// files of the program's own folder.
#include <QUrl>

#include "platform/host.h"

namespace qy {

// What the shell may open for a target: an http/https address with a host, or
// an existing file inside the program folder appFolder (a path, absolute or
// relative to that folder, or a file: URL, optionally with "#topic"). Anything
// else gives an invalid QUrl and is not opened.
QUrl ShellTargetUrl(const QString& target, const QString& appFolder);

// Converts a filter in the "Text (*.txt)|*.txt|All (*.*)|*.*" form to Qt's
// "Text (*.txt);;All (*.*)"; a filter without "|" is returned as it is.
QString QtFileFilter(const QString& filter);

class DesktopHost final : public HostServices {
public:
    // defaultTitle: the title of a message box given none.
    explicit DesktopHost(const QString& defaultTitle = QString()) : defaultTitle_(defaultTitle) {}

    MessageAnswer messageBox(const QString& text, const QString& title,
                             MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None) override;
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& folder) override;
    bool openWithShell(const QString& target) override;
    QDate today() override;
    double secondsSinceMidnight() override;

private:
    QString defaultTitle_;
};

} // namespace qy
