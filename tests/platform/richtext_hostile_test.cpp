// Rich-text files that once hung the box, ate memory or lost text: each opens
// (or is refused with a message) and shows what it holds. Their opening time
// is measured in bench_richtext_load.
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/ui/richtextbox.h"
#include "platform/ui/rtf.h"
#include "tests/support/hostilertf.h"

using namespace qy;
using namespace qy::test;

TEST(RichTextHostile, FilesOpenWithinTheBoundsOrSayTheyAreTooLarge)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row {
        const char* name;
        QByteArray bytes;
        bool opens;
        QString text;         // the whole text, when given
        qsizetype characters; // otherwise its length (paragraph ends included)
        QTextOption::WrapMode wrap;
    };
    const auto words = QTextOption::WrapAtWordBoundaryOrAnywhere, anywhere = QTextOption::WrapAnywhere;
    const Row rows[] = {
        {"runs.rtf", ManyFormatRuns(int(kRichTextMaxRuns)), true, {}, kRichTextMaxRuns + 1, anywhere},
        {"runs-over.rtf", ManyFormatRuns(int(kRichTextMaxRuns) + 1), false, {}, 0, words},
        {"longline.rtf", LongUnbrokenLine(1 << 20), false, {}, 0, words},
        // A long line without a blank wraps anywhere: breaking it at word
        // boundaries would hang the layout.
        {"line.rtf", LongUnbrokenLine(200000), true, {}, 200001, anywhere},
        {"paragraphs.rtf", ManyParagraphs(400000), false, {}, 0, words},
        {"paragraphs-max.rtf", ManyParagraphs(int(kRichTextMaxParagraphs) - 1), true, {},
         2 * (kRichTextMaxParagraphs - 1) + 1, words},
        {"bin.rtf", BinaryData(), true, QStringLiteral("before after"), 0, words},
        {"unicode.rtf", OutOfRangeUnicode(), true,
         QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf") + QString::fromUcs4(U"\U0001F60A") + QStringLiteral("g"),
         0, words},
    };
    for (const Row& r : rows) {
        const QString path = dir.filePath(QString::fromLatin1(r.name));
        ASSERT_TRUE(WriteFile(path, r.bytes));
        RichTextBox box;
        EXPECT_EQ(box.loadFile(path), r.opens) << r.name;
        if (!r.opens) {
            EXPECT_EQ(box.toPlainText(), RichTextBox::TooLargeMessage(path)) << r.name;
            continue;
        }
        if (!r.text.isEmpty())
            EXPECT_EQ(box.toPlainText(), r.text) << r.name;
        else
            EXPECT_EQ(box.document()->characterCount(), r.characters) << r.name;
        EXPECT_EQ(box.wordWrapMode(), r.wrap) << r.name;
        EXPECT_FALSE(box.document()->isUndoAvailable()) << r.name << ": loading is no step to undo";
    }
}

TEST(RichTextHostile, TextNeverMakesParagraphsOrFramesOfItsOwn)
{
    // Line-end bytes, a paragraph separator and the document's frame marks given
    // as text stay inside the one paragraph: only \par makes paragraphs, so the
    // paragraph bound holds.
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf("{\\rtf1 a\\'0a\\'0db\\u8233?c\\u-560?\\u-559?d}", &doc));
    EXPECT_EQ(doc.blockCount(), 1);
    EXPECT_EQ(doc.begin().text(),
              QStringLiteral("ab") + QChar(QChar::LineSeparator) + QStringLiteral("c\uFFFD\uFFFDd"));

    // A surrogate inside a skipped destination is no part of the text.
    ASSERT_TRUE(ReadRtf("{\\rtf1 a{\\*\\skipped \\u-10179?}b}", &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ab"));

    QByteArray many = "{\\rtf1 ";
    for (int i = 0; i < 2 * kRichTextMaxParagraphs; ++i)
        many += "x\\'0a";
    ASSERT_TRUE(ReadRtf(many + "}", &doc));
    EXPECT_EQ(doc.blockCount(), 1);
}

TEST(RichTextHostile, ADocumentBeyondTheBoundsLeavesTheDocumentAsItWas)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    bool tooLarge = false;
    EXPECT_FALSE(ReadRtf(LongUnbrokenLine(kRichTextMaxCharacters + 1), &doc, &tooLarge));
    EXPECT_TRUE(tooLarge);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("kept"));
    EXPECT_FALSE(ReadRtf("{\\rtf1 unbalanced", &doc, &tooLarge));
    EXPECT_FALSE(tooLarge) << "not RTF is no matter of size";

    // Plain text beyond the bounds is refused as well.
    RichTextBox box;
    box.setTextRtf(QByteArray(kRichTextMaxCharacters + 1, 'y'));
    EXPECT_EQ(box.toPlainText(), RichTextBox::TooLargeMessage(QString()));
}
