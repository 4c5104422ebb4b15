#pragma once
// Decisions of the atlas editor without its window: the formula ID rules, the
// expression keypad's insertion into the program box, the user marks it offers.
#include <QString>
#include <QStringList>

namespace qy {

// A formula ID has at most 20 characters and begins with the module's prefix,
// which is put in front when the typed ID (blanks trimmed) lacks it and is
// short enough, or at most as long as the prefix (the result can then be
// longer than 20; the save refuses it).
struct FormulaIdCheck {
    bool valid = false;
    QString id; // the completed ID when valid
};
FormulaIdCheck ValidateFormulaId(const QString& typed, const QString& prefix);

// A keypad key's text written into the program box at the caret saved when the
// box last lost the focus (clamped to the text), in place of the selection
// saved with it; the caret ends behind the inserted text.
struct KeypadEdit {
    QString text;
    int caret = 0;
};
KeypadEdit KeypadInsert(const QString& text, int savedStart, int savedLength, const QString& key);

// The user marks of table 用户表 of the menu database, by 用户号, skipping the
// empty ones. Returns the number of rows read (empty ones included), -1 when
// the query failed (the marks read so far stay).
int LoadUserMarks(const QString& menuConnection, QStringList& marks);

} // namespace qy
