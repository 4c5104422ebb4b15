#pragma once
// Reading and writing the RTF that the program's help texts and formula texts use:
// fonts, sizes, colours, bold, italic, underline, strike-through, raised and
// lowered text, background colours, paragraphs with their alignment, indents and
// spacing, line breaks and tabs, code page 936 text with \'xx bytes and \u
// characters, tables (rows of cells, \trowd … \cell … \row) and PNG and JPEG
// pictures (\pict with \pngblip or \jpegblip). Everything else in a file
// (other pictures, stylesheets, fields' instructions, other destinations) is
// skipped. Input is never trusted: nesting
// beyond 2000 groups, a group left open or a stray closing brace makes the bytes
// "not RTF", and oversized numbers are taken as missing. Binary data (\binN)
// is skipped by its count; a \u value that is no character (beyond 16 bits, a
// lone surrogate, U+0000, U+FFFE, U+FFFF) reads as U+FFFD.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextCharFormat;
class QTextDocument;

namespace qy {

// What one document may hold: far more than any help text or formula text, and
// little enough that such a document is read and laid out at once.
constexpr qsizetype kRichTextMaxCharacters = 256 * 1024; // paragraph ends included
constexpr qsizetype kRichTextMaxParagraphs = 20000;
constexpr qsizetype kRichTextMaxRuns = 50000;           // stretches of text in one format
// A picture: its stored bytes and its pixels. Larger pictures are not read, and
// are named among what the RTF of a document would not keep.
constexpr qsizetype kRichTextMaxPictureBytes = 4 * 1024 * 1024;
constexpr qint64 kRichTextMaxPicturePixels = 4096 * 4096;
// Paragraph indents and spacing, picture sizes: twips in RTF, pixels in the
// document.
constexpr int kRtfTwipsPerPixel = 15;

// Fills the document from RTF bytes, in one edit once the whole input has been
// read; false (document untouched) when the bytes are not RTF, the groups do not
// balance, or the text goes beyond the bounds above (*tooLarge then tells so).
// What follows the document's closing brace is ignored.
bool ReadRtf(const QByteArray& rtf, QTextDocument* document, bool* tooLarge = nullptr);
// The document as RTF (ASCII only: other characters as \u with a "?" fallback).
// Tables are written row by row, pictures as PNG or JPEG data; what RTF read back
// by ReadRtf would not hold is listed by RtfWillNotKeep.
QByteArray WriteRtf(const QTextDocument* document);
// What of a document its RTF does not keep, in the user's words (a table inside
// a table keeps only its text, merged cells come apart, list bullets and
// numbers go, a picture without readable data or beyond the bounds goes);
// empty when the RTF keeps it all.
QStringList RtfWillNotKeep(const QTextDocument* document);

// The raise (positive) or drop of text against the base line, in twips. The
// format keeps the exact value and shows it through its baseline offset; RTF
// carries it as \up or \dn in half points followed by the exact \offtw twips
// (a word other readers skip).
void SetCharOffsetTwips(QTextCharFormat& format, int twips);
int CharOffsetTwips(const QTextCharFormat& format);

} // namespace qy
