/*
 * Plays the host for tests: message boxes and shell opens are recorded, and answers and file names
 * are taken front-first from queues the test fills; an empty queue yields an empty name or the
 * negative answer.
 */
#include "tests/support/fakehost.h"

namespace qy::test {

MessageAnswer FakeHost::messageBox(const QString& text, const QString& title,
                                   MessageButtons buttons, MessageIcon)
{
    messages.append({text, title, buttons});
    // An OK-only box uses up no queued answer.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (!answers.empty()) {
        MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
}

QString FakeHost::openFileName(const QString&, const QString&, const QString&)
{
    if (openNames.empty())
        return {};
    QString n = openNames.front();
    openNames.pop_front();
    return n;
}

QString FakeHost::saveFileName(const QString&, const QString&, const QString&)
{
    if (saveNames.empty())
        return {};
    QString n = saveNames.front();
    saveNames.pop_front();
    return n;
}

bool FakeHost::openWithShell(const QString& target)
{
    shellOpened.append(target);
    return shellOpens;
}

double FakeHost::secondsSinceMidnight()
{
    double s = seconds;
    // The clock steps after the read, so the first read returns the time the test set.
    seconds += secondsStep;
    return s;
}

} // namespace qy::test
