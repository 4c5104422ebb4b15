#include "shell/helpwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>

#include "platform/ui/desktophost.h"
#include "shell/settings.h"

namespace qy {

namespace {

QPointer<HelpDocumentWindow> g_window;

const QString kCaption = QStringLiteral("帮助文档ZovQy");

// The window the user is working in: the help window belongs to it.
QWidget* WorkingWindow()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (w && w == g_window)
        w = w->parentWidget();
    return w;
}

} // namespace

HelpDocumentWindow::HelpDocumentWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpDocument"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(false);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpDocumentWindow::followLink);
    resize(820, 600);
}

HelpDocumentWindow* HelpDocumentWindow::current()
{
    return g_window;
}

void HelpDocumentWindow::showTopic(const QString& document, int context)
{
    QUrl url = QUrl::fromLocalFile(document);
    if (context > 0)
        url.setFragment(QString::number(context));
    if (browser_->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment)) {
        if (context > 0)
            browser_->scrollToAnchor(url.fragment());
        else
            browser_->verticalScrollBar()->setValue(0);
    } else {
        browser_->setSource(url);
    }
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? kCaption : title);
}

void HelpDocumentWindow::followLink(const QUrl& link)
{
    const QUrl target = browser_->source().resolved(link);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        OpenWithShell(target.toString());
        return;
    }
    // Other documents only from the program's own folder.
    if (target.isLocalFile() && ShellTargetUrl(target.toString(), AppPath).isValid()) {
        if (target.adjusted(QUrl::RemoveFragment) == browser_->source().adjusted(QUrl::RemoveFragment))
            browser_->scrollToAnchor(target.fragment());
        else
            browser_->setSource(target);
    }
}

void ShowHelpDocument(const QString& document, int context)
{
    if (!QFileInfo(document).isFile())
        return;
    QWidget* owner = WorkingWindow();
    if (g_window && g_window->parentWidget() != owner) {
        g_window->close(); // it belonged to another window: a new one for this one
        g_window = nullptr;
    }
    if (!g_window)
        g_window = new HelpDocumentWindow(owner);
    g_window->showTopic(document, context);
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

int HelpContextOf(const QWidget* window)
{
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        const QVariant context = w->property(HelpContextProperty);
        if (context.isValid())
            return context.toInt();
    }
    return 0;
}

void ShowHelpFile(int context)
{
    if (context <= 0)
        context = HelpContextOf(WorkingWindow());
    ShowHelpDocument(HelpFilePath, context);
}

} // namespace qy
