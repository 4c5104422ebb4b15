#pragma once
// One line of a list of points cut into its fields by its separator kind, and
// the writer of a cell that this cut gives back whole.
//
//   - A line holding a TAB between two fields (outside its quoted fields) is
//     a spreadsheet's row (IsTabRow): it is cut at its TABs only, whatever
//     the other lines use, and a comma stays inside its field, where the
//     reader names it ("4,391,820.316"). A TAB beside a separator, or in a
//     line that writes its commas with blanks (" , "), is a blank.
//   - With the separator ",": "，" separates as "," does. The program writes
//     its fields separated by " , "; in a line written so (a comma with blanks
//     on both sides), only commas (half- or full-width) with a blank beside
//     them separate, and a comma between two characters ("23,441") stays in
//     its field, where the reader names it. In a line of bare commas
//     ("P1,X,Y,H", "P1，X，Y") every comma separates.
//   - Another separator (";", "/", a blank: a run of blanks) separates wherever
//     it stands.
//   - A colon right after an ID and before a coordinate ("P1：564702.598，…",
//     "D1:39°39′20″,…") separates the ID from it.
//   - Fields are trimmed of blanks; nothing inside a field is changed or
//     mapped: the reader judges the text as typed.
//   - A field in double quotes is taken whole (core/quotedfield.h): the
//     program's own text quotes every cell the reader would cut (QuotedField),
//     and CSV exports ("P1","564702.598","4391819.316") read as their fields.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <vector>

#include "grid/text/pointrules.h"

namespace qy {

// One line cut into its fields, with what the cut saw.
struct LineCut {
    QStringList fields;
    QVarLengthArray<qsizetype, 8> starts; // where each field's text begins in the line (before trimming)
    bool spaced = false;           // separators written with blanks (" , "): the program's way
    // The first empty field between two separators with nothing between them
    // (",,"), -1 when none; a TAB row's empty cells are none.
    int doubled = -1;
    unsigned quoted = 0; // bit k: field k stood in double quotes (the first 32 fields)
    bool quotedAt(qsizetype k) const { return k < 32 && (quoted >> k & 1u); }
};

// A character other than a blank that separates the fields of a line that is
// no TAB row.
bool Separates(QChar c, const PointLineRules& rules);

// True when a line is a spreadsheet's row, cut at its TABs: it holds a TAB
// (outside its quoted fields) before a field (after another, or at its start:
// an empty first cell) that is not a blank beside a separator, or TABs after
// a field and no separator at all (empty cells at the row's end), and no
// comma written with blanks on both sides outside its quoted cells. A line's
// quoted fields are those of the cut (at TABs or at its separators) that
// finds more of them.
bool IsTabRow(QStringView line, const PointLineRules& rules);

// The line cut at its TABs (`tabs`: a spreadsheet's row) or at its separators.
LineCut CutLine(QStringView line, const PointLineRules& rules, bool tabs);

// The fields of one line, cut by its own separator kind (IsTabRow), trimmed,
// nothing inside them changed.
QStringList CutPointLine(QStringView line, const PointLineRules& rules);

// A cell as the program writes it between separators (',' for the grid's
// text and files, TAB for its copy), so that CutPointLine and the block's map
// give it back whole: in double quotes, its quotes doubled, when the reader
// would cut it or take it for something else: it holds the separator (with
// ',' also "，"), a character of `also` (the list's other separators), a TAB
// or a line end, begins with a quote, with "*" or "＊" (a header line), has
// blanks at an edge, with a TAB separator a comma at its edge or with blanks
// on both sides (which would make the TAB row a comma line), or, as an ID
// (`id`), holds a colon or a blank before a coordinate (a separator left
// out). Otherwise, and for a cell of blanks only, the cell as it stands. For
// every cell c and separator s, the field CutPointLine gives of
// QuotedField(c, s, id) is c (a cell of blanks only gives the empty field).
QString QuotedField(const QString& cell, QChar separator, bool id = false, QStringView also = {});

} // namespace qy
