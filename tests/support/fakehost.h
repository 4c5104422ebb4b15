#pragma once
// A scripted host for tests: records every message box, answers questions and
// file dialogs from queues, and lets a test set the clock.
#include <QDate>
#include <QStringList>
#include <deque>

#include "platform/host.h"

namespace qy::test {

class FakeHost : public HostServices {
public:
    struct Shown { QString text, title; MessageButtons buttons; };

    QList<Shown> messages;          // every message box, in order
    std::deque<MessageAnswer> answers; // answers to Yes/No and OK/Cancel questions (default No/Cancel)
    std::deque<QString> openNames, saveNames;
    QStringList shellOpened;
    bool shellOpens = true;         // false: as on a desktop without a browser
    QDate date{2026, 1, 2};
    double seconds = 36000.0;       // 10:00:00
    double secondsStep = 0.0;       // added after each clock read

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon) override;
    QString openFileName(const QString&, const QString&, const QString&) override;
    QString saveFileName(const QString&, const QString&, const QString&) override;
    bool openWithShell(const QString& target) override;
    QDate today() override { return date; }
    double secondsSinceMidnight() override;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// Installs a fresh FakeHost for the life of the object.
class ScopedFakeHost {
public:
    ScopedFakeHost() { SetHost(&host); }
    ~ScopedFakeHost() { SetHost(nullptr); }
    FakeHost host;
    FakeHost* operator->() { return &host; }
};

} // namespace qy::test
