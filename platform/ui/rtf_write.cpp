// Writing a document as RTF: paragraphs and their runs of text in one format,
// tables row by row, pictures as PNG or JPEG data. The reader (rtf.cpp) reads
// all of it back, so that writing, reading and writing again gives the same
// bytes.
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include "platform/gbk.h"
#include "platform/ui/rtf.h"

namespace qy {
namespace {

QByteArray EscapeText(const QString& s)
{
    QByteArray out;
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == QChar::LineSeparator || c == u'\n') {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
        }
    }
    return out;
}

// Font names as readers expect them: code page 936 bytes.
QByteArray EscapeFontName(const QString& name)
{
    QByteArray out;
    for (char b : EncodeGbk(name)) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 || b == '\\' || b == '{' || b == '}' || b == ';')
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += b;
    }
    return out;
}

QByteArray Twips(qreal pixels)
{
    return QByteArray::number(qRound(pixels * kRtfTwipsPerPixel));
}

// A picture as RTF stores it: its data, the kind of data and its size.
struct PictureData {
    QByteArray bytes;
    QByteArray kind; // "pngblip" or "jpegblip"
    QSize pixels;
};

enum class PictureProblem { None, Unreadable, TooLarge };

// The data of a picture of the document: PNG or JPEG bytes as the document
// holds them, any other image as PNG.
PictureProblem Picture(const QTextDocument* document, const QTextImageFormat& format, PictureData& out)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image;
    if (resource.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = resource.toByteArray();
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QByteArray kind = reader.format();
        const QSize size = reader.size();
        if (!size.isValid())
            return PictureProblem::Unreadable;
        if (bytes.size() > kRichTextMaxPictureBytes || qint64(size.width()) * size.height() > kRichTextMaxPicturePixels)
            return PictureProblem::TooLarge;
        if (kind == "png" || kind == "jpeg") {
            out = {bytes, kind == "png" ? QByteArray("pngblip") : QByteArray("jpegblip"), size};
            return PictureProblem::None;
        }
        image = QImage::fromData(bytes);
    } else if (resource.typeId() == QMetaType::QImage) {
        image = resource.value<QImage>();
    } else if (resource.typeId() == QMetaType::QPixmap) {
        image = resource.value<QPixmap>().toImage();
    }
    if (image.isNull())
        return PictureProblem::Unreadable;
    if (qint64(image.width()) * image.height() > kRichTextMaxPicturePixels)
        return PictureProblem::TooLarge;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return PictureProblem::Unreadable;
    if (buffer.data().size() > kRichTextMaxPictureBytes)
        return PictureProblem::TooLarge;
    out = {buffer.data(), "pngblip", image.size()};
    return PictureProblem::None;
}

class Writer {
public:
    explicit Writer(const QTextDocument* document) : doc_(document)
    {
        defaultFamily_ = doc_->defaultFont().family();
        fontIndex(defaultFamily_);
    }

    QByteArray run()
    {
        bool blockBefore = false;
        items(doc_->rootFrame()->begin(), blockBefore, false);
        QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fcharset134 " + EscapeFontName(fonts_[i]) + ";}";
        out += "}{\\colortbl ;";
        for (const QColor& c : colors_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                 + QByteArray::number(c.blue()) + ';';
        out += "}\r\n" + body_ + "}\r\n";
        return out;
    }

private:
    qsizetype fontIndex(const QString& family)
    {
        qsizetype i = fonts_.indexOf(family);
        if (i < 0) {
            fonts_.append(family);
            i = fonts_.size() - 1;
        }
        return i;
    }

    qsizetype colorIndex(const QColor& c)
    {
        qsizetype i = colors_.indexOf(c);
        if (i < 0) {
            colors_.append(c);
            i = colors_.size() - 1;
        }
        return i + 1;
    }

    // The blocks and frames of a frame or a cell, in order. Consecutive
    // paragraphs are separated by \par; a table needs none before or after it
    // (its rows end with \row). Frames that are no tables give their blocks,
    // and a table inside a table cell its cells' paragraphs.
    void items(QTextFrame::iterator it, bool& blockBefore, bool inTable)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                auto* t = qobject_cast<QTextTable*>(frame);
                if (t && !inTable) {
                    table(t);
                    blockBefore = false;
                } else if (t) {
                    for (int r = 0; r < t->rows(); ++r)
                        for (int c = 0; c < t->columns(); ++c)
                            if (const QTextTableCell cell = t->cellAt(r, c); cell.row() == r && cell.column() == c)
                                items(cell.begin(), blockBefore, inTable);
                } else {
                    items(frame->begin(), blockBefore, inTable);
                }
                continue;
            }
            if (blockBefore)
                body_ += "\\par\r\n";
            block(it.currentBlock(), inTable);
            blockBefore = true;
        }
    }

    void table(const QTextTable* t)
    {
        const QList<QTextLength> widths = t->format().columnWidthConstraints();
        for (int r = 0; r < t->rows(); ++r) {
            body_ += "\\trowd\\trgaph108";
            if (const qreal padding = t->format().cellPadding(); padding > 0) // all four sides, in twips
                for (const char* side : {"l", "t", "r", "b"})
                    body_ += QByteArray("\\trpadd") + side + Twips(padding) + "\\trpaddf" + side + "3";
            qreal right = 0;
            for (int c = 0; c < t->columns(); ++c) {
                const QTextLength w = widths.value(c);
                right += w.type() == QTextLength::FixedLength ? w.rawValue() : 96.0; // pixels; one inch by default
                body_ += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs"
                         "\\brdrw10\\cellx"
                       + Twips(right);
            }
            body_ += "\r\n";
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                bool blockBefore = false;
                if (cell.row() == r && cell.column() == c) // a merged cell once, at its first place
                    items(cell.begin(), blockBefore, true);
                else
                    body_ += "\\pard\\intbl ";
                body_ += "\\cell ";
            }
            body_ += "\\row\r\n";
        }
    }

    void block(const QTextBlock& block, bool inTable)
    {
        const QTextBlockFormat bf = block.blockFormat();
        body_ += inTable ? "\\pard\\intbl" : "\\pard";
        switch (bf.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter: body_ += "\\qc"; break;
        case Qt::AlignRight: body_ += "\\qr"; break;
        case Qt::AlignJustify: body_ += "\\qj"; break;
        default: body_ += "\\ql"; break;
        }
        if (bf.leftMargin() != 0) body_ += "\\li" + Twips(bf.leftMargin());
        if (bf.rightMargin() != 0) body_ += "\\ri" + Twips(bf.rightMargin());
        if (bf.textIndent() != 0) body_ += "\\fi" + Twips(bf.textIndent());
        if (bf.topMargin() != 0) body_ += "\\sb" + Twips(bf.topMargin());
        if (bf.bottomMargin() != 0) body_ += "\\sa" + Twips(bf.bottomMargin());
        body_ += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextFragment frag = it.fragment(); frag.isValid())
                fragment(frag);
    }

    void fragment(const QTextFragment& frag)
    {
        const QTextCharFormat f = frag.charFormat();
        body_ += "{" + characterFormat(f) + ' ';
        if (f.isImageFormat()) {
            // Each object mark of the fragment is the picture once.
            for (const QChar c : frag.text())
                body_ += c == QChar::ObjectReplacementCharacter ? picture(f.toImageFormat()) : EscapeText(c);
        } else {
            body_ += EscapeText(frag.text());
        }
        body_ += '}';
    }

    QByteArray characterFormat(const QTextCharFormat& f)
    {
        const QStringList fams = f.fontFamilies().toStringList();
        const QString family = fams.isEmpty() ? defaultFamily_ : fams.first();
        const qreal pt = f.fontPointSize() > 0 ? f.fontPointSize() : doc_->defaultFont().pointSizeF();
        QByteArray out = "\\f" + QByteArray::number(fontIndex(family));
        out += "\\fs" + QByteArray::number(qRound(pt * 2));
        if (f.fontWeight() >= QFont::Bold)
            out += "\\b";
        if (f.fontItalic())
            out += "\\i";
        if (f.fontUnderline())
            out += "\\ul";
        if (f.fontStrikeOut())
            out += "\\strike";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out += "\\super";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out += "\\sub";
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            out += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            out += "\\chcbpat" + QByteArray::number(colorIndex(f.background().color()));
        if (const int offset = CharOffsetTwips(f); offset != 0)
            out += (offset > 0 ? "\\up" : "\\dn") + QByteArray::number(qRound(qAbs(offset) / 10.0)) + "\\offtw"
                 + QByteArray::number(offset);
        return out;
    }

    QByteArray picture(const QTextImageFormat& f)
    {
        PictureData data;
        if (Picture(doc_, f, data) != PictureProblem::None)
            return {}; // named by RtfWillNotKeep
        QByteArray out = "{\\pict\\" + data.kind + "\\picw" + QByteArray::number(data.pixels.width()) + "\\pich"
                       + QByteArray::number(data.pixels.height());
        if (f.width() > 0 && f.height() > 0) // shown in a size of its own
            out += "\\picwgoal" + Twips(f.width()) + "\\pichgoal" + Twips(f.height());
        out += "\r\n";
        const QByteArray hex = data.bytes.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            out += hex.mid(i, 128) + "\r\n";
        return out + '}';
    }

    const QTextDocument* doc_;
    QString defaultFamily_;
    QStringList fonts_;
    QList<QColor> colors_;
    QByteArray body_;
};

} // namespace

QByteArray WriteRtf(const QTextDocument* document)
{
    return Writer(document).run();
}

QStringList RtfWillNotKeep(const QTextDocument* document)
{
    bool nested = false, merged = false, lists = false, unreadable = false, tooLarge = false;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        lists = lists || b.textList() != nullptr;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            PictureData data;
            const PictureProblem p = Picture(document, f.toImageFormat(), data);
            unreadable = unreadable || p == PictureProblem::Unreadable;
            tooLarge = tooLarge || p == PictureProblem::TooLarge;
        }
    }
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        const auto* t = qobject_cast<QTextTable*>(frame);
        if (!t)
            continue;
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                merged = merged || cell.rowSpan() > 1 || cell.columnSpan() > 1;
            }
        nested = nested || !frame->childFrames().isEmpty();
    }
    QStringList out;
    if (nested)
        out << QStringLiteral("表格中的表格（只保留其中的文字）");
    if (merged)
        out << QStringLiteral("合并的单元格（保存后分开）");
    if (lists)
        out << QStringLiteral("列表的项目符号和编号");
    if (unreadable)
        out << QStringLiteral("无法读取数据的图片");
    if (tooLarge)
        out << QStringLiteral("过大的图片（超过 %1 万像素或 %2 MB）")
                   .arg(kRichTextMaxPicturePixels / 10000)
                   .arg(kRichTextMaxPictureBytes / (1024 * 1024));
    return out;
}

} // namespace qy
