// Tables and pictures in RTF: written row by row and as PNG or JPEG data, read
// back into the same tables and pictures, written again byte for byte; what RTF
// cannot keep is named.
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/ui/rtf.h"

using namespace qy;

namespace {

QImage Picture(const QColor& colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

void InsertPicture(QTextDocument& doc, QTextCursor& c, const QString& name, const QVariant& data, qreal width = 0,
                   qreal height = 0)
{
    doc.addResource(QTextDocument::ImageResource, QUrl(name), data);
    QTextImageFormat f;
    f.setName(name);
    if (width > 0) {
        f.setWidth(width);
        f.setHeight(height);
    }
    c.insertImage(f);
}

// What a reader sees of a document: its paragraphs, tables (rows of cells,
// each cell's text) and pictures (shown size and pixel colour), in order.
QString Outline(const QTextDocument& doc)
{
    QString out;
    const auto pictures = [&doc](const QTextBlock& b) {
        QString p;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QTextImageFormat i = f.toImageFormat();
            const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(i.name()));
            QImage image = r.typeId() == QMetaType::QByteArray ? QImage::fromData(r.toByteArray()) : r.value<QImage>();
            p += QStringLiteral("[picture %1x%2 %3]")
                     .arg(i.width())
                     .arg(i.height())
                     .arg(image.isNull() ? QStringLiteral("none") : image.pixelColor(0, 0).name());
        }
        return p;
    };
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            out += t->format().cellPadding() > 0 ? QStringLiteral("<table padding %1>").arg(t->format().cellPadding())
                                                 : QStringLiteral("<table>");
            for (int r = 0; r < t->rows(); ++r) {
                out += QStringLiteral("<row>");
                for (int c = 0; c < t->columns(); ++c) {
                    out += QStringLiteral("<cell>");
                    const QTextTableCell cell = t->cellAt(r, c);
                    for (auto ci = cell.begin(); !ci.atEnd(); ++ci)
                        if (ci.currentBlock().isValid())
                            out += QStringLiteral("{") + ci.currentBlock().text().remove(QChar::ObjectReplacementCharacter)
                                 + pictures(ci.currentBlock()) + QStringLiteral("}");
                }
            }
            out += QStringLiteral("</table>");
        } else if (it.currentBlock().isValid()) {
            out += QStringLiteral("{") + it.currentBlock().text().remove(QChar::ObjectReplacementCharacter)
                 + pictures(it.currentBlock()) + QStringLiteral("}");
        }
    }
    return out;
}

QString RoundTrip(const QTextDocument& doc, QByteArray* written = nullptr)
{
    const QByteArray rtf = WriteRtf(&doc);
    QTextDocument back;
    EXPECT_TRUE(ReadRtf(rtf, &back));
    EXPECT_EQ(WriteRtf(&back), rtf) << "written again byte for byte";
    if (written)
        *written = rtf;
    return Outline(back);
}

} // namespace

TEST(RtfTablesPictures, WrittenAndReadBackAsTheyWere)
{
    const QByteArray png = Encoded(Picture(Qt::red, 8, 6), "PNG");
    const QByteArray jpeg = Encoded(Picture(Qt::blue, 10, 10), "JPG");
    struct Case {
        const char* what;
        std::function<void(QTextDocument&, QTextCursor&)> make;
    };
    const QList<Case> cases{
        {"text, a table, text",
         [](QTextDocument&, QTextCursor& c) {
             c.insertText(QStringLiteral("前"));
             QTextTableFormat padded;
             padded.setCellPadding(3);
             QTextTable* t = c.insertTable(2, 3, padded);
             t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("甲"));
             QTextCursor two = t->cellAt(0, 1).firstCursorPosition();
             two.insertText(QStringLiteral("乙1"));
             two.insertBlock();
             two.insertText(QStringLiteral("乙2"));
             t->cellAt(1, 2).firstCursorPosition().insertText(QStringLiteral("{\\}"));
             c.setPosition(t->lastPosition() + 1);
             c.insertText(QStringLiteral("后"));
         }},
        {"a table first and last, two tables with an empty paragraph between",
         [](QTextDocument&, QTextCursor& c) {
             c.insertTable(1, 2)->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("x"));
             c.setPosition(c.document()->lastBlock().position());
             QTextTable* second = c.insertTable(1, 1);
             second->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("y"));
         }},
        {"pictures as stored, as shown and in a cell",
         [&](QTextDocument& doc, QTextCursor& c) {
             c.insertText(QStringLiteral("图"));
             InsertPicture(doc, c, QStringLiteral("a.png"), png, 16, 12);
             InsertPicture(doc, c, QStringLiteral("b.jpg"), jpeg);
             InsertPicture(doc, c, QStringLiteral("c"), Picture(Qt::green, 4, 4));
             QTextTable* t = c.insertTable(1, 1);
             QTextCursor cell = t->cellAt(0, 0).firstCursorPosition();
             InsertPicture(doc, cell, QStringLiteral("a.png"), png);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QTextDocument doc;
        QTextCursor c(&doc);
        k.make(doc, c);
        EXPECT_EQ(RoundTrip(doc), Outline(doc));
        EXPECT_TRUE(RtfWillNotKeep(&doc).isEmpty());
    }
    // The pictures are read back as the data they were: PNG and JPEG as stored.
    QTextDocument doc;
    QTextCursor c(&doc);
    InsertPicture(doc, c, QStringLiteral("a.png"), png);
    InsertPicture(doc, c, QStringLiteral("b.jpg"), jpeg);
    QByteArray rtf;
    RoundTrip(doc, &rtf);
    EXPECT_TRUE(rtf.contains("\\pngblip") && rtf.contains("\\jpegblip"));
    EXPECT_TRUE(rtf.contains(png.left(40).toHex()));
    EXPECT_TRUE(rtf.contains(jpeg.left(40).toHex()));
}

TEST(RtfTablesPictures, FormatsOfPastedTextAreKept)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontStrikeOut(true);
    c.insertText(QStringLiteral("删"), f);
    f = {};
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), f);
    f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    f.setBackground(QColor(255, 255, 0));
    c.insertText(QStringLiteral("i"), f);
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(&doc), &back));
    QList<QTextCharFormat> formats;
    for (auto it = back.begin().begin(); !it.atEnd(); ++it)
        formats << it.fragment().charFormat();
    ASSERT_EQ(formats.size(), 3);
    EXPECT_TRUE(formats[0].fontStrikeOut());
    EXPECT_EQ(formats[1].verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formats[2].verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formats[2].background().color(), QColor(255, 255, 0));
}

// Tables and pictures as other programs write them: rows with their cell
// definitions, a picture offered twice (the PNG read, the metafile skipped).
TEST(RtfTablesPictures, ReadsThemAsOtherProgramsWriteThem)
{
    const QByteArray png = Encoded(Picture(Qt::red, 20, 10), "PNG").toHex();
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard before\\par"
                           "\\trowd\\trgaph108\\cellx1000\\cellx2000\\pard\\plain\\intbl A\\cell B\\cell\\row"
                           "\\trowd\\trgaph108\\cellx1000\\cellx2000\\pard\\plain\\intbl\\cell C\\cell\\row"
                           "\\pard after{\\*\\shppict{\\pict{\\*\\picprop x}\\pngblip\\picw20\\pich10\\picwgoal600\\pichgoal300 "
                         + png + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}\\par\\pard "
                           "{\\pict\\pngblip\\bin4 \x89PNG}{\\pict\\pngblip 00ff}end}";
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(rtf, &doc));
    // The paragraph that \par ends before the table stays an empty one.
    EXPECT_EQ(Outline(doc), QStringLiteral("{before}{}<table><row><cell>{A}<cell>{B}<row><cell>{}<cell>{C}</table>"
                                           "{after[picture 40x20 #ff0000]}{end}"));
}

TEST(RtfTablesPictures, WhatRtfCannotKeepIsNamed)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextTable* t = c.insertTable(2, 2);
    t->mergeCells(0, 0, 1, 2);
    t->cellAt(1, 0).firstCursorPosition().insertTable(1, 1);
    c.setPosition(t->lastPosition() + 1);
    c.insertList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("项"));
    InsertPicture(doc, c, QStringLiteral("broken"), QByteArray("no picture"));
    EXPECT_EQ(RtfWillNotKeep(&doc), (QStringList{QStringLiteral("表格中的表格（只保留其中的文字）"),
                                                 QStringLiteral("合并的单元格（保存后分开）"),
                                                 QStringLiteral("列表的项目符号和编号"),
                                                 QStringLiteral("无法读取数据的图片")}));
    QTextDocument big;
    QTextCursor b(&big);
    InsertPicture(big, b, QStringLiteral("big"), Picture(Qt::white, 5000, 4000));
    EXPECT_EQ(RtfWillNotKeep(&big), QStringList{QStringLiteral("过大的图片（超过 1677 万像素或 4 MB）")});
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(&big), &back));
    EXPECT_EQ(Outline(back), QStringLiteral("{}"));
}

// Tables and pictures cut short and with bytes overwritten: read or refused,
// never a fault (run under the sanitizers to see one); a picture's data beyond
// the bound is not read.
TEST(RtfTablesPictures, DamagedTablesAndPicturesNeverCrashTheReader)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("前"));
    QTextTable* t = c.insertTable(2, 2);
    QTextCursor cell = t->cellAt(1, 1).firstCursorPosition();
    InsertPicture(doc, cell, QStringLiteral("p"), Encoded(Picture(Qt::red, 12, 7), "PNG"));
    const QByteArray original = WriteRtf(&doc);
    std::uint32_t seed = 4242;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const char pool[] = "{}\\'0123456789abcdef -;\x89";
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = original.left(qsizetype(next() % std::uint32_t(original.size() + 1)));
        for (int k = 0; k < 6 && !damaged.isEmpty(); ++k)
            damaged[qsizetype(next() % std::uint32_t(damaged.size()))] = pool[next() % (sizeof(pool) - 1)];
        QTextDocument back;
        ReadRtf(damaged, &back);
        EXPECT_GE(back.characterCount(), 1);
    }
    QTextDocument back;
    const QByteArray big = "{\\rtf1 a{\\pict\\pngblip " + QByteArray(2 * (kRichTextMaxPictureBytes + 1), '0') + "}b}";
    ASSERT_TRUE(ReadRtf(big, &back));
    EXPECT_EQ(Outline(back), QStringLiteral("{ab}"));
}
