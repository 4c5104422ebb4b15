// Building a document from the pieces the RTF reader collected: paragraphs and
// their runs, pictures (their data kept as the document's image resources),
// tables grown cell by cell as their rows arrive.
#include <QCryptographicHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "platform/ui/rtfpieces.h"

namespace qy {
namespace {

class Builder {
public:
    explicit Builder(QTextDocument* document) : doc_(document), c_(document) {}

    void add(const RtfPiece& p)
    {
        switch (p.kind) {
        case RtfPiece::Text:
            content();
            c_.insertText(p.text, p.charFormat);
            break;
        case RtfPiece::ParagraphFormat:
            // It belongs to the paragraph that takes the next content: after a
            // table's start that is a cell's, not the one before the table.
            block_ = p.blockFormat;
            blockPending_ = true;
            break;
        case RtfPiece::NewParagraph:
            content();
            c_.insertBlock(block_, p.charFormat);
            break;
        case RtfPiece::Picture: picture(p); break;
        case RtfPiece::TableStart:
            if (!table_) {
                QTextTableFormat f;
                f.setCellPadding(p.cellPadding);
                table_ = c_.insertTable(1, 1, f);
                row_ = column_ = cursorRow_ = cursorColumn_ = 0;
            }
            break;
        case RtfPiece::CellEnd:
            if (table_) {
                grow(); // an empty cell is a cell too
                ++column_;
            }
            break;
        case RtfPiece::RowEnd:
            if (table_) {
                ++row_;
                column_ = 0;
            }
            break;
        case RtfPiece::TableEnd:
            if (table_) {
                c_.setPosition(table_->lastPosition() + 1); // the paragraph after the table
                table_ = nullptr;
            }
            break;
        }
    }

    void finish()
    {
        if (blockPending_)
            c_.setBlockFormat(block_);
    }

private:
    // Content goes into the current cell of an open table, and into a
    // paragraph that has taken its pending format.
    void content()
    {
        if (table_) {
            grow();
            if (cursorRow_ != row_ || cursorColumn_ != column_) {
                c_.setPosition(table_->cellAt(row_, column_).lastCursorPosition().position());
                cursorRow_ = row_;
                cursorColumn_ = column_;
            }
        }
        if (blockPending_) {
            c_.setBlockFormat(block_);
            blockPending_ = false;
        }
    }

    void grow()
    {
        if (table_->rows() <= row_)
            table_->appendRows(row_ + 1 - table_->rows());
        if (table_->columns() <= column_)
            table_->appendColumns(column_ + 1 - table_->columns());
    }

    // A picture's data becomes an image resource of the document, named by its
    // content, and the picture stands at its place in the size it was shown.
    void picture(const RtfPiece& p)
    {
        content();
        const QString name = QStringLiteral("rtf-picture:")
                           + QString::fromLatin1(QCryptographicHash::hash(p.picture, QCryptographicHash::Sha1).toHex());
        doc_->addResource(QTextDocument::ImageResource, QUrl(name), p.picture);
        QTextImageFormat f;
        f.setName(name);
        if (!p.size.isEmpty()) {
            f.setWidth(p.size.width());
            f.setHeight(p.size.height());
        }
        c_.insertImage(f);
    }

    QTextDocument* doc_;
    QTextCursor c_;
    QTextBlockFormat block_;
    bool blockPending_ = false;
    QTextTable* table_ = nullptr;
    int row_ = 0, column_ = 0;             // the cell that takes the next content
    int cursorRow_ = 0, cursorColumn_ = 0; // the cell the cursor is in
};

} // namespace

void BuildRtfDocument(const QList<RtfPiece>& pieces, QTextDocument* document)
{
    document->clear();
    QTextCursor edit(document);
    edit.beginEditBlock();
    Builder b(document);
    for (const RtfPiece& p : pieces)
        b.add(p);
    b.finish();
    edit.endEditBlock();
}

} // namespace qy
