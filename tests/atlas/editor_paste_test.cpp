// Pasting into the editor's boxes as a user does (Ctrl+V): bold text with a
// table and a picture into formula 2 is saved and comes back whole; a paste
// longer than a box takes keeps what fits and says so.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "platform/ui/rtf.h"
#include "tests/atlas/editor_fixture.h"

using namespace qy;
using qy::test::ReadValue;

namespace {

class EditorPasteTest : public qy::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("文")}});
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("文文"),
                   [](FormulaRecord& r) { r.format = 0; });
        ModuleFormulaId = QStringLiteral("Tst01");
        Open();
    }
    // Ctrl+V into a box, over all it holds.
    static void PasteOver(QWidget* box, QMimeData* mime)
    {
        QApplication::clipboard()->setMimeData(mime);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QString Stored(const QString& column) const
    {
        return ReadValue(testDb, QStringLiteral("SELECT \"%1\" FROM \"公式库\" WHERE \"ID号\" = 'Tst01'").arg(column))
            .toString();
    }
    // The tables (their cells' texts) and pictures (shown size, first pixel) of a box.
    static QString Content(const RichTextBox* box)
    {
        const QTextDocument* doc = box->document();
        QString out;
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                out += QStringLiteral("<table %1x%2:").arg(t->rows()).arg(t->columns());
                for (int r = 0; r < t->rows(); ++r)
                    for (int c = 0; c < t->columns(); ++c) {
                        QTextCursor cell = t->cellAt(r, c).firstCursorPosition();
                        cell.setPosition(t->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                        out += QStringLiteral(" ") + cell.selectedText();
                    }
                out += QStringLiteral(">");
            }
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isImageFormat()) {
                    const QTextImageFormat i = f.toImageFormat();
                    const QVariant r = doc->resource(QTextDocument::ImageResource, QUrl(i.name()));
                    const QImage image = r.typeId() == QMetaType::QByteArray ? QImage::fromData(r.toByteArray())
                                                                             : r.value<QImage>();
                    out += QStringLiteral("<picture %1x%2 %3>")
                               .arg(i.width())
                               .arg(i.height())
                               .arg(image.isNull() ? QStringLiteral("none") : image.pixelColor(1, 1).name());
                } else if (f.fontWeight() >= QFont::Bold) {
                    out += QStringLiteral("<b>") + it.fragment().text() + QStringLiteral("</b>");
                }
            }
        return out;
    }
};

QString PngDataUrl(const QColor& colour)
{
    QImage image(30, 15, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(buffer.data().toBase64());
}

} // namespace

TEST_F(EditorPasteTest, APastedTableAndPictureAreSavedAndComeBack)
{
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b>粗体的说明</b><table border=\"1\"><tr><td>甲</td><td>乙</td></tr>"
                                 "<tr><td>丙</td><td>丁</td></tr></table><p>图：<img src=\"%1\" width=\"60\" height=\"30\"></p>")
                      .arg(PngDataUrl(Qt::red)));
    mime->setText(QStringLiteral("粗体的说明\n甲\t乙\n丙\t丁\n图："));
    PasteOver(w->RichText2, mime);
    const QString shown = Content(w->RichText2);
    ASSERT_EQ(shown, QStringLiteral("<table 2x2: 甲 乙 丙 丁><b>粗体的说明</b><picture 60x30 #ff0000>"));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    Save();
    EXPECT_TRUE(Stored(QStringLiteral("式2文")).contains(QStringLiteral("\\trowd")));
    EXPECT_TRUE(Stored(QStringLiteral("式2文")).contains(QStringLiteral("\\pict\\pngblip")));
    w.reset();
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    EXPECT_EQ(Content(w->RichText2), shown);
}

TEST_F(EditorPasteTest, WhatTheTextCannotKeepIsSaidAtThePaste)
{
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<ul><li>第一项</li><li>第二项</li></ul><img src=\"no-such-picture.png\">"));
    mime->setText(QStringLiteral("第一项\n第二项"));
    PasteOver(w->RichText1, mime);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("粘贴的内容中，以下部分保存后不能保留：\r\n"
                                                  "    列表的项目符号和编号\r\n"
                                                  "    无法读取数据的图片\r\n"
                                                  "其余的文字、格式、表格和图片都会保存。"));
}

TEST_F(EditorPasteTest, ALongPasteKeepsWhatFitsAndSaysSo)
{
    QString text;
    for (int i = 0; text.size() < 37890; ++i)
        text += QStringLiteral("第%1段说明文字。").arg(i);
    text.truncate(37890);
    auto* mime = new QMimeData;
    mime->setText(text);
    PasteOver(w->RichText2, mime);
    EXPECT_EQ(w->RichText2->text(), text.left(2000));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("粘贴的内容有 37890 个字符，此栏最多只能有 2000 个字符，只保留了粘贴内容的前 2000 个字符。"));
    EXPECT_EQ(host->messages.last().title, QStringLiteral("粘贴的内容太长："));

    // The editor's other boxes with a typing limit say it too.
    struct Box {
        QLineEdit* box;
        int limit;
    };
    for (const Box& b : {Box{w->TxtID, 20}, Box{w->Txt名称, 30}, Box{w->Txt简介, 50}, Box{w->Txt关联, 20}}) {
        SCOPED_TRACE(qPrintable(b.box->objectName()));
        host->messages.clear();
        const QString before = b.box->text();
        auto* line = new QMimeData;
        line->setText(text.left(80));
        PasteOver(b.box, line);
        EXPECT_EQ(b.box->text(), before) << "refused whole";
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(),
                  QStringLiteral("粘贴后此栏会有 80 个字符，此栏最多只能有 %1 个字符，没有粘贴。").arg(b.limit));
    }
}
