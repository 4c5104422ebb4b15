#pragma once
// What the fields of a list of points look like, before any column is
// decided: shared by the decision of how a list is read (pointdecision.h) and
// its cutter (pointlines.h). Nothing here reads a field for its column.
#include <QList>
#include <QStringList>
#include <QStringView>

#include "core/quotedfield.h"
#include "grid/text/pointrules.h"

namespace qy {

// True for the notes this program writes after the coordinates of its result
// rows ("跨带", "R≈ 12.3 Km", "?纬度X>90", "按带号转换" …). A field that begins
// like a number is none: "?23.441" is a height typed with a slip.
bool IsResultNote(QStringView field);

// True when a line that holds no separator holds two or more coordinates
// between blanks or other marks ("P1 4391819.316 564702.598",
// "X 4391881.701 Y 569094.147", "P1;39°39′20″;117°45′14″"): its fields run
// together. A coordinate here is a number with a point or four digits or more,
// or a marked angle, that reads; a note that holds a small count or a year
// among its words is none.
bool RunsNumbersTogether(QStringView line);

namespace listtext {

// Blanks between and around fields: every space character (the ideographic
// one too) and, outside a TAB row, the TAB.
inline bool IsBlank(QChar c) { return IsFieldBlank(c); }
QStringView Trimmed(QStringView t);
// A digit, half- or full-width.
bool IsDigit(QChar c);
// The field (blanks around it ignored) begins like a number: with a digit, a
// point or a sign as the reader takes them, or with a slipped key for one.
bool BeginsLikeNumber(QStringView field);
bool HoldsIdeograph(QStringView t);
// A first field that stands where a coordinate stands rather than an ID: it
// begins like a number ("100001", "-5", "O69094.147" with a slip), holds no
// ideograph ("1号" is an ID), and a slip counts only in a field that holds a
// point, an angle mark or a colon ("O1" is an ID). A letter typed for a digit
// that looks like it ("S64702.598", "G69094.147") counts when the rest is a
// coordinate with a point and four integer digits or more: "P1001" and
// "K12.5" are IDs.
bool FirstIsNumber(QStringView field);
// A field after a height that is more of the height: it begins like a number
// and holds no ideograph ("441" of "23,441"; "1号点" is a remark).
bool LooksLikeMoreNumber(QStringView field);
// A piece between blanks that is a coordinate: a number with a point or four
// digits or more, or a marked angle, that reads.
bool CoordinateLike(QStringView piece);
// The pieces of a text between blanks and the marks a list may be cut by
// when the separator was left out; with `commas`, also at commas and colons
// (the pieces of an ID field).
QList<QStringView> Pieces(QStringView text, bool commas = false);
bool IsColon(QChar c);
// A coordinate written with its decimals or as an angle, that reads: what
// stands after a colon that ends an ID.
bool WrittenCoordinate(QStringView t);
// The ID holds a blank, a comma or a colon and then a coordinate: the
// separator after the ID was left out or mistyped ("P1 4391819.316",
// "G5-7,2823434.057" in a TAB row).
bool IdRunsOn(QStringView id);
// Fields up to the last that holds something.
int Meaningful(const QStringList& fields);
// The same, notes of result rows at the end left out (PointRest::Notes).
int CoreFields(const QStringList& fields, PointRest rest);

} // namespace listtext

} // namespace qy
