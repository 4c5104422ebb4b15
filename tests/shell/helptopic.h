#pragma once
// What the help window shows: its document and the line at the top of its view.
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "shell/helpwindow.h"

namespace qy::test {

// The text of the line at the top of the help window's view, once it is shown
// and laid out; empty when no help window is shown.
inline QString HelpTopLine()
{
    HelpDocumentWindow* w = HelpDocumentWindow::current();
    if (!w || !QTest::qWaitForWindowExposed(w))
        return {};
    QTextBrowser* b = w->browser();
    return b->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

inline void CloseHelpWindow()
{
    if (HelpDocumentWindow* w = HelpDocumentWindow::current()) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace qy::test
