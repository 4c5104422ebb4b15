#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/ui/richtextbox.h"
#include "platform/ui/rtf.h"

using namespace qy;

namespace {

struct Run {
    QString text;
    QString family;
    int halfPoints;
    bool bold, italic, underline;
    QColor color;
};

QList<Run> runs(const QTextDocument& doc)
{
    QList<Run> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const auto f = it.fragment().charFormat();
            const auto fams = f.fontFamilies().toStringList();
            out.append({it.fragment().text(), fams.isEmpty() ? QString() : fams.first(),
                        qRound(f.fontPointSize() * 2), f.fontWeight() >= QFont::Bold, f.fontItalic(),
                        f.fontUnderline(), f.foreground().color()});
        }
    return out;
}

} // namespace

TEST(Rtf, ReadsCodePage936BytesUnicodeAndFormats)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
        "{\\f1\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\*\\generator x;}\\pard\\qc\\f0\\fs28\\b \\'d6\\'d0\\'ce\\'c4\\b0\\par"
        "\\pard\\f1\\fs20\\cf1\\i A\\u8242?B\\i0\\ul C\\ulnone}";
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(rtf, &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("中文\nA′BC"));
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const auto r = runs(doc);
    ASSERT_GE(r.size(), 3);
    EXPECT_EQ(r[0].family, QStringLiteral("宋体"));
    EXPECT_EQ(r[0].halfPoints, 28);
    EXPECT_TRUE(r[0].bold);
    EXPECT_EQ(r[1].text, QStringLiteral("A′B"));
    EXPECT_EQ(r[1].family, QStringLiteral("Arial"));
    EXPECT_TRUE(r[1].italic);
    EXPECT_EQ(r[1].color, QColor(255, 0, 0));
    EXPECT_TRUE(r.last().underline);
}

TEST(Rtf, WriterRoundTripsTextFontsColoursAndSizes)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("宋体")});
    f.setFontPointSize(12);
    c.insertText(QStringLiteral("坐标 {x} \\ "), f);
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(9);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0, 128, 255));
    c.insertText(QStringLiteral("117°45′"), f);
    QTextBlockFormat bf;
    bf.setAlignment(Qt::AlignRight);
    c.insertBlock(bf);
    f.setFontItalic(true);
    f.setFontUnderline(true);
    c.insertText(QStringLiteral("第二段"), f);

    QTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(&doc), &back));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    const auto a = runs(doc), b = runs(back);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].family, b[i].family);
        EXPECT_EQ(a[i].halfPoints, b[i].halfPoints);
        EXPECT_EQ(a[i].bold, b[i].bold);
        EXPECT_EQ(a[i].italic, b[i].italic);
        EXPECT_EQ(a[i].underline, b[i].underline);
        EXPECT_EQ(a[i].color, b[i].color);
    }
    EXPECT_EQ(back.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(Rtf, BrokenOrForeignBytesShowAsPlainTextWithoutCrash)
{
    RichTextBox box;
    box.setTextRtf("{\\rtf1 unbalanced {\\b group");
    EXPECT_TRUE(box.toPlainText().contains(QStringLiteral("unbalanced")));
    box.setTextRtf("plain \xd6\xd0");
    EXPECT_EQ(box.toPlainText(), QStringLiteral("plain 中"));
    box.setTextRtf(QByteArray("{\\rtf1\\u-3\\'zz\\"));
    EXPECT_FALSE(box.loadFile(QStringLiteral("/no/such/file.rtf")));
}

TEST(Rtf, ReadsEveryShippedHelpText)
{
    const QString folder = QStringLiteral(QY_TEST_DATA_DIR "/files/");
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.RTF")}, QDir::Files);
    ASSERT_GE(files.size(), 15);
    for (const QString& name : files) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(name);
        QTextDocument doc;
        ASSERT_TRUE(ReadRtf(f.readAll(), &doc)) << qPrintable(name);
        const QString text = doc.toPlainText();
        EXPECT_GT(text.size(), 100) << qPrintable(name);
        EXPECT_FALSE(text.contains(QStringLiteral("\\par")) || text.contains(QStringLiteral("\\f"))) << qPrintable(name);
        EXPECT_FALSE(text.contains(QChar(0xFFFD))) << qPrintable(name); // every GBK byte pair decoded
        // Titles are centred, bold, red and in 黑体.
        const QTextBlock title = doc.begin();
        EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QTextCharFormat tf = title.begin().fragment().charFormat();
        EXPECT_EQ(tf.fontFamilies().toStringList().value(0), QStringLiteral("黑体")) << qPrintable(name);
        EXPECT_EQ(tf.fontPointSize(), 18.0);
        EXPECT_EQ(tf.foreground().color(), QColor(192, 0, 0));
    }
}

TEST(Rtf, WriterRoundTripsParagraphIndentsAndLineBreaks)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat bf;
    bf.setLeftMargin(32);
    bf.setTextIndent(-16);
    bf.setTopMargin(8);
    bf.setBottomMargin(4);
    c.setBlockFormat(bf);
    QTextCharFormat f;
    f.setFontPointSize(11);
    c.insertText(QStringLiteral("第一行") + QChar(QChar::LineSeparator) + QStringLiteral("第二行 "), f);
    c.insertText(QString::fromUcs4(U"𝄞"), f); // a character outside the BMP, two code units

    QTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(&doc), &back));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_EQ(back.blockCount(), 1);
    const QTextBlockFormat b = back.begin().blockFormat();
    EXPECT_EQ(b.leftMargin(), 32);
    EXPECT_EQ(b.textIndent(), -16);
    EXPECT_EQ(b.topMargin(), 8);
    EXPECT_EQ(b.bottomMargin(), 4);
    // Writing what was read gives the same bytes again.
    EXPECT_EQ(WriteRtf(&back), WriteRtf(&doc));
}

TEST(Rtf, HostileInputIsRefusedNotFollowed)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    // Nesting far beyond any document, an unclosed group, a stray closing brace.
    EXPECT_FALSE(ReadRtf("{\\rtf1 " + QByteArray(100000, '{'), &doc));
    EXPECT_FALSE(ReadRtf("{\\rtf1 {\\b x}", &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("kept"));
    // What follows the document's group is not part of it.
    ASSERT_TRUE(ReadRtf("{\\rtf1 x}}garbage", &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("x"));
    // Oversized arguments and fallbacks at the very end are read without harm.
    ASSERT_TRUE(ReadRtf("{\\rtf1\\fs99999999999\\uc9999 a\\u20013\\'d6}", &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a中"));
}

TEST(Rtf, DamagedHelpTextsNeverCrashTheReader)
{
    // Every shipped text cut short and with bytes overwritten: read as RTF or
    // refused, but never a fault (run under the sanitizers to see one).
    const QString folder = QStringLiteral(QY_TEST_DATA_DIR "/files/");
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const char pool[] = "{}\\'0123456789abcdefuUX -;\xd6\xd0";
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.RTF")}, QDir::Files)) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        for (int round = 0; round < 20; ++round) {
            QByteArray damaged = original.left(qsizetype(next() % std::uint32_t(original.size() + 1)));
            for (int k = 0; k < 8 && !damaged.isEmpty(); ++k)
                damaged[qsizetype(next() % std::uint32_t(damaged.size()))] = pool[next() % (sizeof(pool) - 1)];
            RichTextBox box;
            box.setTextRtf(damaged);
            EXPECT_GE(box.document()->characterCount(), 1);
        }
    }
}
