#pragma once
// What kind a field of a point-list line is, before it is read: the one rule
// of every line reader (the free coordinate text, the grid's text view, files
// and pastes, the distance window's list). A line is cut into the fields it
// holds, and each field is checked for its kind:
//
//   - A field in a number's place that begins like a number is a number and
//     must read (core/typedreading.h). A typo never makes it an ID or a
//     remark: "O.538", "l0.838", "=10.838" and "？23.441" in the height's
//     place are heights that do not read, never remarks.
//   - A line that holds no separator but two or more pieces that look like
//     numbers or angles ("P1 117°45′14.1234″ 39°39′20.0000″ 23.441", fields
//     separated by blanks or by "、") runs its fields together: it is named,
//     never read as one field nor passed over.
//
// Only the characters are looked at here; no field is read.
#include <QString>
#include <QStringView>

namespace qy {

// True when the field (blanks around it ignored) begins like a number: with a
// digit, a point or a sign as the core's reader takes them (full-width forms
// too), or with a key slipped for one followed by a digit or a point. Slips are
// a letter that looks like 0 or 1 (O, o, l, I, |; full-width, Cyrillic and
// Greek look-alikes too), and "=", "_", "?", "？", "—", "～", "╋".
bool BeginsLikeNumber(QStringView field);
// True when the field begins like a number only through such a slip.
bool BeginsWithSlip(QStringView field);
// True when a field in an ID's place is a mistyped coordinate rather than an
// ID: it begins with a slip and holds a point, an angle mark or a colon
// ("O69094.147", "l17°48′18.3456″"). No point ID is written so.
bool SlipLooksLikeCoordinate(QStringView field);
// True when the field begins like a number and holds no Chinese character: a
// field after a height that belongs to the height ("441" of "23,441", the
// "23.441" after a doubled comma), not a remark ("1号点").
bool LooksLikeMoreNumber(QStringView field);

// True when a line (or a field that should have been several) begins with
// pieces, cut at blanks and "、", that are an optional ID and then two that
// hold a digit and begin like a number or hold an angle mark or colon
// ("P1 4391819.316 564702.598", "39°39′20″ 117°45′14″"). A note that holds
// numbers among its words is none.
bool RunsFieldsTogether(QStringView line);

} // namespace qy
