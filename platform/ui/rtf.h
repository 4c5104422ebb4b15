#pragma once
// Reading and writing the RTF that the program's help texts and formula texts use:
// fonts, sizes, colours, bold, italic, underline, paragraphs with their alignment,
// indents and spacing, line breaks and tabs, code page 936 text with \'xx bytes
// and \u characters. Everything else in a file (pictures, stylesheets, fields'
// instructions, other destinations) is skipped. Input is never trusted: nesting
// beyond 2000 groups, a group left open or a stray closing brace makes the bytes
// "not RTF", and oversized numbers are taken as missing.
#include <QByteArray>
#include <QString>

class QTextCharFormat;
class QTextDocument;

namespace qy {

// Fills the document from RTF bytes; false (document untouched) when the bytes
// are not RTF or the groups do not balance. What follows the document's closing
// brace is ignored.
bool ReadRtf(const QByteArray& rtf, QTextDocument* document);
// The document as RTF (ASCII only: other characters as \u with a "?" fallback).
QByteArray WriteRtf(const QTextDocument* document);

// The raise (positive) or drop of text against the base line, in twips. The
// format keeps the exact value and shows it through its baseline offset; RTF
// carries it as \up or \dn in half points followed by the exact \offtw twips
// (a word other readers skip).
void SetCharOffsetTwips(QTextCharFormat& format, int twips);
int CharOffsetTwips(const QTextCharFormat& format);

} // namespace qy
