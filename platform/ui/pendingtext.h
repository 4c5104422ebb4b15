#pragma once
// A text for a box that only a paint could show, put off until one can happen.
//
// While a computation runs on the window's thread nothing is painted: the only
// moments the window can paint are the host's dialogs (a message, a question, a
// file dialog), which run the event loop. While a PendingBoxText lives it stands
// in for the host: before the first dialog opens it writes its text into the
// box, so the user sees it behind the dialog; a computation that opens none
// never lays the text out, as it could not have been seen. Everything is
// passed on to the host that was installed before.
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "platform/host.h"

namespace qy {

class PendingBoxText final : public HostServices {
public:
    PendingBoxText(QLineEdit* box, QString text);
    ~PendingBoxText() override;
    PendingBoxText(const PendingBoxText&) = delete;
    PendingBoxText& operator=(const PendingBoxText&) = delete;

    // True once the text has been written.
    bool shown() const { return shown_; }

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& folder) override;
    bool openWithShell(const QString& target) override;
    QDate today() override;
    double secondsSinceMidnight() override;

private:
    void show();

    QPointer<QLineEdit> box_;
    QString text_;
    HostServices* outer_;
    bool shown_ = false;
};

} // namespace qy
