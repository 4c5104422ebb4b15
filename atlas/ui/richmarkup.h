#pragma once
// A small markup for the formatted texts of shipped formulas, turned into the RTF
// that the atlas's rich-text boxes store (the project's RTF writer), so a stored
// text is what the editor would write.
//
//   plain text                   in the column's font
//   {b:…} {i:…} {u:…}            bold, italic, underline
//   {sup:…} {sub:…}              raised or lowered, made smaller, as the
//                                editor's ↑ and ↓ buttons do it
//   {red:…} {green:…} {blue:…} {purple:…} {#RRGGBB:…}   colours
//   {size=20:…} {font=宋体:…}     size in points, font name
//   {b,red:…}                    several at once; groups nest
//   \{ \} \\                     the characters themselves
//   a line break                 a new paragraph
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace qy {

struct MarkupFont {
    QString family;
    double points = 12;
};

// The default fonts of the columns: 式1文 "Times New Roman" 18, 式2文 "宋体" 12,
// units and parameter names "Times New Roman" 14.
MarkupFont MarkupFontForColumn(const QString& column);

// Fills a document from marked-up text; false with a reason for unbalanced
// braces or an unknown mark (the document then holds what came before).
bool MarkupToDocument(const QString& markup, const MarkupFont& font, QTextDocument* document, QString* error);
// The marked-up text as a whole RTF document (also for an empty text); empty
// with a reason on error.
QByteArray MarkupToRtf(const QString& markup, const MarkupFont& font, QString* error);

} // namespace qy
