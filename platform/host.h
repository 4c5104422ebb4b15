#pragma once
// What the program asks of its host: message boxes, Yes/No questions, file
// dialogs, the shell and the clock. The windowed program installs the desktop
// implementation (platform/ui/desktophost.h); tests install a scripted one, so no
// routine ever opens a real dialog or a browser in a test.
#include <QDate>
#include <QString>

namespace qy {

enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class HostServices {
public:
    virtual ~HostServices() = default;
    virtual MessageAnswer messageBox(const QString& text, const QString& title,
                                     MessageButtons buttons = MessageButtons::Ok,
                                     MessageIcon icon = MessageIcon::None) = 0;
    // File dialogs: the chosen path, or an empty text when cancelled.
    virtual QString openFileName(const QString& title, const QString& filter, const QString& folder) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& folder) = 0;
    // Opens a document or web address; false when nothing was opened.
    virtual bool openWithShell(const QString& target) = 0;
    virtual QDate today() = 0;
    // Seconds since midnight, with fractions (the platform's Timer).
    virtual double secondsSinceMidnight() = 0;
};

// The host in use. Before any is installed, a quiet console host answers:
// messages go to standard error, questions answer No, dialogs are cancelled.
HostServices& Host();
// Installs a host (not owned); nullptr puts the console host back.
void SetHost(HostServices* host);

// What the user is told when the desktop could not open a target: for a web
// address, that no browser could be started, with the address to copy into
// one; for a file, that it could not be opened.
QString ShellFailureMessage(const QString& target);

// Shorthand for Host().messageBox(...).
MessageAnswer ShowMessage(const QString& text, const QString& title = QString(),
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None);

} // namespace qy
