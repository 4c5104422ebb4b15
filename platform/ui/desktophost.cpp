/*
 * Implements the desktop services the windows call through DesktopHost: message boxes, file
 * dialogs, opening an address or a file with the desktop, and the clock. Shell targets pass
 * through ShellTargetUrl. It accepts only http or https addresses that have a host, or existing
 * files inside the application's folder, with an optional #fragment.
 */
#include "platform/ui/desktophost.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>
#include <cstdio>

namespace qy {
namespace {

// The canonical path of an existing regular file inside folder (or below it).
QString FileInsideFolder(const QString& path, const QString& folder)
{
    // canonicalFilePath resolves symlinks and is empty for a missing path, so a folder that does
    // not exist accepts no file.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return {};
    // A relative path is taken against the folder; an absolute one is kept as it is and must still
    // lie inside it.
    const QFileInfo info(QDir(root).absoluteFilePath(path));
    const QString canonical = info.canonicalFilePath(); // symlinks and ".." resolved
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return {};
    // The trailing slash keeps a sibling folder such as /app2 from passing as a folder inside
    // /app.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return canonical.startsWith(prefix) ? canonical : QString();
}

QWidget* DialogParent()
{
    // The active modal dialog comes first, so a box opened from a modal dialog is parented to that
    // dialog.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

} // namespace

QUrl ShellTargetUrl(const QString& target, const QString& appFolder)
{
    const QString t = target.trimmed();
    if (t.isEmpty())
        return {};
    // StrictMode makes a malformed address invalid instead of repairing it.
    const QUrl asUrl(t, QUrl::StrictMode);
    const QString scheme = asUrl.scheme().toLower();
    if (asUrl.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")))
        return asUrl.host().isEmpty() ? QUrl() : asUrl;

    QString path = t;
    QString fragment;
    if (asUrl.isValid() && scheme == QStringLiteral("file")) {
        path = asUrl.toLocalFile();
        fragment = asUrl.fragment();
    } else if (asUrl.isValid() && scheme.size() > 1) {
        return {}; // another scheme (mailto:, javascript:, ...) is not opened
    }
    QString file = FileInsideFolder(path, appFolder);
    // If "help.htm#units" is no file, "help.htm" is tried with the fragment "units"; a '#' at the
    // start of the path is not split off.
    if (file.isEmpty() && fragment.isEmpty()) {
        const qsizetype hash = path.lastIndexOf(QLatin1Char('#'));
        if (hash > 0) {
            file = FileInsideFolder(path.left(hash), appFolder);
            fragment = path.mid(hash + 1);
        }
    }
    if (file.isEmpty())
        return {};
    QUrl url = QUrl::fromLocalFile(file);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

QString QtFileFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Filters come as label|patterns pairs: "Text (*.txt)|*.txt" keeps its label, and
    // "Text|*.txt;*.log" becomes "Text (*.txt *.log)". An unpaired last piece is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString label = parts[i].trimmed();
        out << (label.contains(QLatin1Char('(')) ? label : label + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

MessageAnswer DesktopHost::messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                      MessageIcon icon)
{
    QMessageBox box(DialogParent());
    // The title falls back to the host's default title and then to the application name.
    box.setWindowTitle(!title.isEmpty() ? title
                       : !defaultTitle_.isEmpty() ? defaultTitle_ : QApplication::applicationName());
    box.setText(text);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse); // an address in it can be copied
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.addButton(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.addButton(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.addButton(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.addButton(QMessageBox::Yes)->setText(QStringLiteral("是"));
        box.addButton(QMessageBox::No)->setText(QStringLiteral("否"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Ok and any other result land here: No in a Yes/No box, Ok otherwise.
    default: return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

QString DesktopHost::openFileName(const QString& title, const QString& filter, const QString& folder)
{
    return QFileDialog::getOpenFileName(DialogParent(), title, folder, QtFileFilter(filter));
}

QString DesktopHost::saveFileName(const QString& title, const QString& filter, const QString& folder)
{
    // Callers ask about overwriting themselves, in the program's own words.
    return QFileDialog::getSaveFileName(DialogParent(), title, folder, QtFileFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

namespace {

QtMessageHandler g_outerHandler = nullptr;

// While the desktop is asked to open something, Qt's own English note that it
// found no browser or launcher stays off the terminal: the caller tells the
// user in the window instead.
void QuietOpening(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QStringLiteral("Unable to detect a web browser"))
            || message.startsWith(QStringLiteral("Unable to detect a launcher"))))
        return;
    // With no earlier handler, the message is printed to stderr in Qt's log format.
    if (g_outerHandler)
        g_outerHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool DesktopHost::openWithShell(const QString& target)
{
    const QUrl url = ShellTargetUrl(target, QCoreApplication::applicationDirPath());
    if (!url.isValid())
        return false;
    // The earlier handler is kept in shared static state and restored right after openUrl, so the
    // filter covers only this one call.
    g_outerHandler = qInstallMessageHandler(QuietOpening);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(g_outerHandler);
    g_outerHandler = nullptr;
    return opened;
}

QDate DesktopHost::today()
{
    return QDate::currentDate();
}

double DesktopHost::secondsSinceMidnight()
{
    // Milliseconds since midnight, turned into seconds with a fraction: 01:00:00.500 gives 3600.5.
    return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
}

} // namespace qy
