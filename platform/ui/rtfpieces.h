#pragma once
// The steps in which the RTF reader (rtf.cpp) hands a document to the builder
// (rtf_build.cpp): the reader collects them while it reads, and the document
// is built from them in one edit once the whole input has been read.
#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QTextDocument;

namespace qy {

// One step of building the document: a run of text in one format, a new
// paragraph (which keeps the current paragraph's format), a new format for the
// current paragraph, a picture, the start of a table, the end of a cell, of a
// row, of the table.
struct RtfPiece {
    enum Kind { Text, NewParagraph, ParagraphFormat, Picture, TableStart, CellEnd, RowEnd, TableEnd } kind;
    QString text{};
    QTextCharFormat charFormat{};
    QTextBlockFormat blockFormat{};
    QByteArray picture{}; // PNG or JPEG bytes
    QSizeF size{};        // of the picture as shown, pixels
    qreal cellPadding = 0; // of a table's cells, pixels
};

// Replaces the document's content by the pieces, in one edit.
void BuildRtfDocument(const QList<RtfPiece>& pieces, QTextDocument* document);

} // namespace qy
