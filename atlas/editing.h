#pragma once
// Decisions of the atlas editor without its window: the formula ID rules, the
// expression keypad's insertion into the program box, the user marks it offers,
// which fields of a record its lists can show (and the book's page, which shows
// a record by the same rules), and which columns a save writes.
#include <QList>
#include <QString>
#include <QStringList>

#include "atlas/formuladb.h" // FormulaRecord, FormulaColumns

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

// The editor's lists of choices. The heights of formula 1: "100 点" … "300 点"
// in steps of 25.
QStringList Formula1HeightEntries();
// The number of entries of the list that shows a 16-bit column (信誉度, 精度,
// 格式, 角度, 参数, U币): its values are 0 to that number - 1.
int EditorEntryCount(int column);
// The field's name as the editor's captions give it ("公式高度（式1高）").
QString EditorFieldName(int column);

// A field of a stored record that the editor's controls cannot show: a Null or
// unreadable value, a value its list does not offer, a user mark not in the
// user list, a category that is none of the module's (categoryIds 1..count).
struct UnshownField {
    int column;
    QString why;
};
QList<UnshownField> FieldsTheEditorCannotShow(const FormulaRecord& record, const QStringList& users,
                                              const QStringList& categoryIds);
// The message naming them, for the formula `id`.
QString UnshownFieldsMessage(const QString& id, const QList<UnshownField>& fields);

// The fields of a stored record that the formula book cannot show: the editor's
// rules but for the user mark, which the book shows as it stands, and the
// category, which only chooses the book's list (a formula of a category the
// module does not offer is listed with its own category's formulas).
QList<UnshownField> FieldsTheBookCannotShow(const FormulaRecord& record);
// Those of them a computation of the formula reads: its program, precision and
// angle unit, the groups of rows it takes, and the rows' names (which decide the
// rows shown) and units (which decide whether a row reads an angle).
QList<UnshownField> FieldsComputingNeeds(const QList<UnshownField>& fields);
// What the book says when it shows the formula `id` without these fields, and
// when it is asked to compute a formula without fields computing needs.
QString BookUnshownFieldsMessage(const QString& id, const QList<UnshownField>& fields);
QString BookCannotComputeMessage(const QString& id, const QList<UnshownField>& fields);
// The display format of a formula whose 格式 cannot be shown: each formula as
// its picture when the record holds one (shown), else as its text.
int DisplayFormatOfPictures(bool picture1, bool picture2);

// The columns a save writes into a stored row: those whose value `now` differs
// from what the editor showed (`shown`, loaded from the record `shownId`, empty
// when the editor showed no record), and the change date the save stamps. Saved
// under another stored ID, a record the editor showed goes there whole, but for
// the fields it could not show (`unshown`).
FormulaColumns ColumnsToWrite(const FormulaRecord& shown, const QString& shownId, const FormulaColumns& unshown,
                              const FormulaRecord& now, const QString& targetId);

// A record about to be added holds a value a later load shows in every list:
// an unset height (0) becomes the entry nearest to the page's height of formula
// 1 (`heightTwips`), another list without a choice (-1) its entry of a new page
// (1级, 0 浮点快速, 1图文, 0 不设置, 1 行, 0 U币).
void CompleteNewFormula(FormulaRecord& record, int heightTwips);

} // namespace qy
