#pragma once
// Setting a control's value from code runs the same handler as the user's
// action, at once and inside the code that set it: the windows rely on these
// cascades (a type choice re-runs the meridian handlers, a form change re-fits
// the conversion option, a converter box's write updates its neighbours).
//
// A handler is attached with On...() and the value is set from code with the
// matching Set...(); never block a control's signals to set it quietly; a
// window that must tell its own writes from typing keeps a member saying which
// entry is active.
//
//   list index of a combo   OnListClick / SetListIndex: the handler runs when the
//                           user chooses an entry (also the one already shown) and
//                           whenever code sets an index, changed or not
//   option button           OnClick / SetOption: runs on every click and whenever
//                           code sets the option on; setting it off runs nothing
//   check box               OnClick / SetCheck: runs on a click and when code
//                           changes the state; setting the state it has runs nothing
//   text box, editable combo OnTextChange / SetBoxText: runs whenever the text
//                           changes, by typing or by code; writing the text the box
//                           already holds runs nothing. Choosing an entry of an
//                           editable combo's list is its list click only, although
//                           the entry's text then shows in the edit field
//
// One handler per control and kind; attaching another replaces it. The grid's
// coordinate form (FlexGrid::setZovZbXing) raises its own event the same way.
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace qy {

using Handler = std::function<void()>;

void OnListClick(QComboBox* combo, Handler handler);
// Selects entry `index` (-1 none) and runs the list handler.
void SetListIndex(QComboBox* combo, int index);
// Selects the entry whose text equals `text` and runs the list handler; false
// (and nothing changes) when no entry has that text, as a drop-down list refuses.
bool SetListText(QComboBox* combo, const QString& text);

void OnClick(QAbstractButton* button, Handler handler);
// An option button (QRadioButton): on runs the handler, always; off clears it
// quietly (no option of its group is then on).
void SetOption(QAbstractButton* option, bool on);
// A check box: runs the handler when the state changes.
void SetCheck(QAbstractButton* check, bool on);

void OnTextChange(QLineEdit* box, Handler handler);
void OnTextChange(QPlainTextEdit* box, Handler handler);
void OnTextChange(QTextEdit* box, Handler handler);
void OnTextChange(QComboBox* editableCombo, Handler handler);
void SetBoxText(QLineEdit* box, const QString& text);
void SetBoxText(QPlainTextEdit* box, const QString& text);
void SetBoxText(QComboBox* editableCombo, const QString& text);

} // namespace qy
