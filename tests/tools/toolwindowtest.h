#pragma once
// What the tool window tests share: showing a window, pasting into a text
// box, typing a text into it key by key, and for the statistics window
// checking every result box.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <array>

#include "tools/statisticsrun.h"
#include "tools/ui/statisticswin.h"

namespace qy::test {

inline void Activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Replaces the box's text by `text` through the clipboard, as Ctrl+A, Ctrl+V do.
inline void Paste(QPlainTextEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    box->paste();
}

// Empties the box and types `text` into it key by key: a TAB with the TAB
// key, a line end with Return, a character beyond ASCII ("，") committed by
// the input method, as a Chinese input method gives it.
inline void TypeInto(QPlainTextEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c == u'\t') {
            QTest::keyClick(box, Qt::Key_Tab);
        } else if (c == u'\n') {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (c.unicode() >= 0x80) {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(box, &commit);
        } else {
            QTest::keyClicks(box, QString(c));
        }
    }
}

using ColumnBoxes = std::array<const char*, StatisticRowCount>;

// Every result box, column by column (count, min, max, mean, sum, sample
// variance, s, v, population variance, sigma, delta).
inline void ExpectResultBoxes(StatisticsWindow& w, const std::array<ColumnBoxes, 5>& columns)
{
    for (int k = 1; k <= 5; ++k)
        for (int row = 0; row < StatisticRowCount; ++row)
            EXPECT_EQ(w.resultBox(row, k)->text(), QString::fromUtf8(columns[size_t(k - 1)][size_t(row)]))
                << "column " << k << ", row " << row;
}

inline constexpr ColumnBoxes kBlankBoxes = {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "};

} // namespace qy::test
