#pragma once
// The help document's window: the HTML help beside the program shown in a
// browser of the program's own, at the topic of a window's help context number
// (its anchor "#20", "#40", …), so help works on a machine without a web
// browser. Links inside the document stay in the window; web addresses go to
// the desktop (OpenWithShell).
#include <QDialog>
#include <QPointer>

class QTextBrowser;
class QUrl;

namespace qy {

class HelpDocumentWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpDocumentWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }
    // Shows the document at the topic (0: its beginning).
    void showTopic(const QString& document, int context);

    // The help window shown at the moment, if any.
    static HelpDocumentWindow* current();

private:
    void followLink(const QUrl& link);

    QTextBrowser* browser_ = nullptr;
};

// The window property that holds a window's help context number (set by
// SetHelpContext, read by ShowHelpFile when it is given no topic).
inline constexpr char HelpContextProperty[] = "qyHelpContext";

// The help context of a window, or of the window it belongs to; 0 for none.
int HelpContextOf(const QWidget* window);

// Opens the help document in the help window at a topic (see ShowHelpFile).
// One help window at a time: it belongs to the window the user is working in
// (closing that window closes it) and is not modal, so that window stays usable.
// A missing document opens nothing.
void ShowHelpDocument(const QString& document, int context);

} // namespace qy
