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
