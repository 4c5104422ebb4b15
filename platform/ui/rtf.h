#pragma once
// Reading and writing the RTF that the program's help texts and formula texts use:
// fonts, sizes, colours, bold, italic, underline, paragraphs and alignment, code
// page 936 text with \'xx bytes and \u characters. Everything else in a file
// (pictures, stylesheets, other destinations) is skipped.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace qy {

// Fills the document from RTF bytes; false (document untouched) when the bytes
// are not RTF or the groups do not balance.
bool ReadRtf(const QByteArray& rtf, QTextDocument* document);
// The document as RTF (ASCII only: other characters as \u with a "?" fallback).
QByteArray WriteRtf(const QTextDocument* document);

} // namespace qy
