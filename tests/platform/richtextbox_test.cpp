// The rich-text box's members that the atlas and its editor's toolbar rely on:
// whole RTF documents that survive a write and read byte for byte, the plain
// text, the selection, formats with no value over a mixed selection, the length
// limit on typing and pasting, focus, clicks and transparency.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/ui/richtextbox.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

void Select(RichTextBox& box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

} // namespace

TEST(RichTextBox, WriteReadWriteIsByteStable)
{
    RichTextBox a;
    EXPECT_TRUE(a.textRtf().startsWith("{\\rtf1")); // a whole document, also empty
    EXPECT_TRUE(a.textRtf().endsWith("}\r\n"));

    a.setText(QStringLiteral("中文 αβγ ǎǒǜ Ⅻ⑩ x2 y3 BIU"));
    Select(a, 0, 2);
    a.setSelColor(QColor(255, 0, 0));
    Select(a, 3, 3);
    a.setSelFontName(QStringLiteral("Times New Roman"));
    a.setSelFontSize(25);
    Select(a, 15, 1);
    a.setSelFontSize(11);
    a.setSelCharOffset(88);
    Select(a, 18, 1);
    a.setSelCharOffset(-48);
    a.setSelColor(QColor(0, 0, 255));
    Select(a, 20, 1);
    a.setSelBold(true);
    Select(a, 21, 1);
    a.setSelItalic(true);
    Select(a, 22, 1);
    a.setSelUnderline(true);
    const QByteArray first = a.textRtf();
    EXPECT_TRUE(first.contains("\\up9\\offtw88"));
    EXPECT_TRUE(first.contains("\\dn5\\offtw-48"));
    EXPECT_TRUE(first.contains("\\fs50"));

    RichTextBox b;
    b.setTextRtf(first);
    EXPECT_EQ(b.textRtf(), first);
    EXPECT_EQ(b.text(), a.text());
    Select(b, 15, 1);
    EXPECT_EQ(b.selCharOffset(), 88);
    EXPECT_EQ(b.selFontSize(), 11.0);
    Select(b, 18, 1);
    EXPECT_EQ(b.selCharOffset(), -48);
    EXPECT_EQ(b.selColor(), QColor(0, 0, 255));
    Select(b, 3, 3);
    EXPECT_EQ(b.selFontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(b.selFontSize(), 25.0);
    Select(b, 20, 3);
    EXPECT_EQ(b.selBold(), std::nullopt);
    Select(b, 22, 1);
    EXPECT_EQ(b.selUnderline(), true);
    EXPECT_EQ(b.selItalic(), false);

    // Emptied by an empty text; still a whole document.
    b.setText(QString());
    EXPECT_TRUE(b.text().isEmpty());
    EXPECT_TRUE(b.textRtf().startsWith("{\\rtf1"));
}

TEST(RichTextBox, SelectionIsClampedAndReplaced)
{
    RichTextBox box;
    box.setText(QStringLiteral("abcdef"));
    box.setSelStart(100); // past the end: the caret at the end
    EXPECT_EQ(box.selStart(), 6);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(2);
    box.setSelLength(100); // at most to the end
    EXPECT_EQ(box.selLength(), 4);
    EXPECT_EQ(box.selText(), QStringLiteral("cdef"));
    box.setSelStart(1); // moving the caret clears the selection
    EXPECT_EQ(box.selLength(), 0);
    box.setSelText(QStringLiteral("XY")); // inserted at the caret, caret behind it
    EXPECT_EQ(box.text(), QStringLiteral("aXYbcdef"));
    EXPECT_EQ(box.selStart(), 3);
    Select(box, 0, 3);
    box.setSelText(QStringLiteral("√")); // replaces the selection
    EXPECT_EQ(box.text(), QStringLiteral("√bcdef"));
    EXPECT_EQ(box.selStart(), 1);
}

TEST(RichTextBox, FormatsHaveNoSingleValueOverAMixedSelection)
{
    RichTextBox box;
    box.setText(QStringLiteral("abcdef"));
    Select(box, 0, 3);
    box.setSelBold(true);
    box.setSelFontSize(20);
    box.setSelCharOffset(60);
    box.setSelColor(QColor(0, 255, 0));
    box.setSelFontName(QStringLiteral("Times New Roman"));
    const struct { int start, length; bool single; } cases[] = {{0, 3, true}, {1, 1, true}, {2, 2, false}, {3, 3, true}};
    for (const auto& c : cases) {
        Select(box, c.start, c.length);
        EXPECT_EQ(box.selBold().has_value(), c.single) << c.start;
        EXPECT_EQ(box.selFontSize().has_value(), c.single) << c.start;
        EXPECT_EQ(box.selCharOffset().has_value(), c.single) << c.start;
        EXPECT_EQ(box.selColor().has_value(), c.single) << c.start;
        EXPECT_EQ(box.selFontName().has_value(), c.single) << c.start;
    }
    Select(box, 0, 3);
    EXPECT_EQ(box.selCharOffset(), 60);
    EXPECT_EQ(box.selColor(), QColor(0, 255, 0));
    Select(box, 3, 3);
    EXPECT_EQ(box.selBold(), false);
    EXPECT_EQ(box.selCharOffset(), 0);

    // A mixed selection set as a whole keeps each stretch's other formats.
    Select(box, 2, 2);
    box.setSelCharOffset(-30);
    EXPECT_EQ(box.selCharOffset(), -30);
    EXPECT_EQ(box.selFontSize(), std::nullopt);
    EXPECT_EQ(box.selBold(), std::nullopt);

    // Without a selection the format applies to what is typed at the caret.
    box.setSelStart(6);
    box.setSelItalic(true);
    QTest::keyClicks(&box, QStringLiteral("g"));
    Select(box, 6, 1);
    EXPECT_EQ(box.selItalic(), true);
    Select(box, 5, 1);
    EXPECT_EQ(box.selItalic(), false);
}

TEST(RichTextBox, MaxLengthLimitsTypingAndPastingNotCode)
{
    test::ScopedFakeHost host;
    RichTextBox box;
    box.setMaxLength(4);
    QTest::keyClicks(&box, QStringLiteral("abcdef"));
    EXPECT_EQ(box.text(), QStringLiteral("abcd"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), QStringLiteral("abcd"));
    Select(box, 1, 2); // typing over a selection frees its room
    QTest::keyClicks(&box, QStringLiteral("XYZ"));
    EXPECT_EQ(box.text(), QStringLiteral("aXYd"));

    box.setText(QStringLiteral("ab"));
    box.setSelStart(2);
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("ab12"));
    EXPECT_EQ(host->lastMessage(), RichTextBox::PasteCutMessage(6, 4, 2));
    box.paste(); // into the full box
    EXPECT_EQ(box.text(), QStringLiteral("ab12"));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("粘贴的内容有 6 个字符，此栏最多只能有 4 个字符，此栏已满，没有粘贴。"));

    // A word of the input method keeps what fits and says so; a single key
    // into the full box is simply not taken.
    box.setText(QStringLiteral("ab"));
    box.setSelStart(2);
    host->messages.clear();
    QInputMethodEvent word;
    word.setCommitString(QStringLiteral("坐标转换"));
    QApplication::sendEvent(&box, &word);
    EXPECT_EQ(box.text(), QStringLiteral("ab坐标"));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("输入的文字有 4 个字符，此栏最多只能有 4 个字符，只保留了前 2 个字符。"));
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(host->messages.size(), 1);

    box.setText(QStringLiteral("longer than four")); // code is not limited
    EXPECT_EQ(box.text(), QStringLiteral("longer than four"));
    box.setSelStart(100);
    QTest::keyClicks(&box, QStringLiteral("!"));
    EXPECT_EQ(box.text(), QStringLiteral("longer than four"));

    box.setMaxLength(0); // no limit
    QTest::keyClicks(&box, QStringLiteral("!"));
    EXPECT_EQ(box.text(), QStringLiteral("longer than four!"));
}

TEST(RichTextBox, FocusClicksAndTransparency)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new RichTextBox(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    QSignalSpy got(box, &RichTextBox::gotFocus), lost(box, &RichTextBox::lostFocus), clicked(box, &RichTextBox::clicked);

    EXPECT_FALSE(box->takeFocus()); // hidden
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(box->takeFocus());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(got.count(), 1);
    other->setFocus();
    EXPECT_EQ(lost.count(), 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    box->hide();
    EXPECT_FALSE(box->takeFocus());

    box->makeTransparent();
    EXPECT_EQ(box->palette().color(QPalette::Base).alpha(), 0);
    EXPECT_FALSE(box->viewport()->autoFillBackground());
}

// A long paste keeps what fits, with its formats, and says how much it kept.
TEST(RichTextBox, ALongPasteKeepsWhatFitsAndSaysSo)
{
    test::ScopedFakeHost host;
    RichTextBox box;
    box.setMaxLength(2000);
    box.setText(QStringLiteral("式"));
    box.setSelStart(1);
    QString text;
    while (text.size() < 37890)
        text += QStringLiteral("一段很长的文字，");
    text.truncate(37890);
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"));
    mime->setText(text);
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("式") + text.left(1999));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("粘贴的内容有 37890 个字符，此栏最多只能有 2000 个字符，只保留了粘贴内容的前 1999 个字符。"));
    box.setSelStart(1);
    box.setSelLength(1);
    EXPECT_EQ(box.selBold(), true) << "the kept part keeps its format";
}
