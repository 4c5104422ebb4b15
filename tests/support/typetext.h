#pragma once
// The user types a text key by key into a widget: any character, the ones
// without a key of their own ("°", "′", full-width signs) as the text of the
// key event an input method sends; a line feed is the Return key.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>

namespace qy::test {

inline void TypeText(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            QTest::keyClick(w, Qt::Key_Return);
            continue;
        }
        const int key = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace qy::test
