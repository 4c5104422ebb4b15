// The markup of the shipped formula texts: marks become the formats the editor's
// toolbar gives, and the text is written as a whole RTF document.
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "atlas/ui/richmarkup.h"
#include "platform/ui/rtf.h"

using namespace qy;

namespace {

// The format of the character at a position of the plain text.
QTextCharFormat FormatAt(const QTextDocument& doc, int position)
{
    const QTextBlock b = doc.findBlock(position);
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().contains(position))
            return it.fragment().charFormat();
    return {};
}

} // namespace

TEST(RichMarkup, MarksGiveTheToolbarsFormats)
{
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(MarkupToDocument(QStringLiteral("x{sup:2}y{size=25:{sub:i}}{b,red:B}\\{{#00FF00:g}\nz"),
                                 {QStringLiteral("Times New Roman"), 18}, &doc, &error)) << qPrintable(error);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("x2yiB{g\nz"));
    // ↑ on 18-point text: 11 points raised 88 twips; ↓ on 25 points: 16 and -48.
    EXPECT_EQ(FormatAt(doc, 1).fontPointSize(), 11);
    EXPECT_EQ(CharOffsetTwips(FormatAt(doc, 1)), 88);
    EXPECT_EQ(FormatAt(doc, 3).fontPointSize(), 16);
    EXPECT_EQ(CharOffsetTwips(FormatAt(doc, 3)), -48);
    EXPECT_EQ(FormatAt(doc, 0).fontPointSize(), 18);
    EXPECT_EQ(CharOffsetTwips(FormatAt(doc, 2)), 0);
    EXPECT_EQ(FormatAt(doc, 4).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(doc, 4).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(doc, 6).foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(doc.blockCount(), 2);

    const struct { const char* markup; const char* fault; } faults[] = {
        {"{b:open", "not closed"}, {"close}", "without its"}, {"{shout:x}", "unknown mark"}, {"{b x}", "without \":\""},
        {"{size=200:x}", "unknown mark"}};
    for (const auto& f : faults) {
        EXPECT_TRUE(MarkupToRtf(QString::fromUtf8(f.markup), MarkupFontForColumn(QStringLiteral("CS01MC")), &error).isEmpty());
        EXPECT_TRUE(error.contains(QString::fromUtf8(f.fault))) << f.markup << ": " << qPrintable(error);
    }
    const QByteArray empty = MarkupToRtf(QString(), MarkupFontForColumn(QStringLiteral("式2文")), &error);
    EXPECT_TRUE(empty.startsWith("{\\rtf1"));
}
