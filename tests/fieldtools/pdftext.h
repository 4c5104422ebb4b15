#pragma once
// What a printout written as PDF holds: its pages and its text, read back from
// the file the way Qt's PDF writer lays it out (compressed streams, glyph
// codes mapped to characters by each font's ToUnicode table), so that tests
// can check a printout without any outside tool.
#include <QString>

namespace qy::test {

struct PdfSummary {
    int pages = 0;
    // Every text run in drawing order, compatibility forms folded (NFKC: the
    // ideographic space reads as a blank, a radical glyph as its ideograph),
    // tabs as blanks.
    QString text;
};

PdfSummary ReadPdf(const QString& path);

// A text folded the same way, to compare with PdfSummary::text.
QString FoldedForPdf(const QString& text);

} // namespace qy::test
