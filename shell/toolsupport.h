#pragma once
// Small pieces the calculator's tool windows share: the busy pointer while a
// button works, the F1 help topic of a window, the number texts of text boxes.
#include <QFont>
#include <QString>
#include <functional>

#include "platform/calcvalue.h"
#include "platform/ui/fonts.h" // SongTiFont, FixedPitchFont

class QComboBox;
class QDialog;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qy {

// Shows the busy pointer (arrow with hourglass) for its lifetime.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A number box: on every change of its text, by typing, pasting or code, the
// edit is put through MaskNumberEdit with the box's pattern and number of
// integer digits. What the box shows is what the user typed: the mask only
// pads a text that reads with the point and zeros of the box's decimals, behind
// what was typed ("0439180" typed key by key shows "0439180.000", "-00.5" shows
// "-00.500"); typed characters go in front of that padding, and a point typed
// there takes the padding's place ("439." shows "439.000" with the caret after
// the point). The padding never becomes digits: Delete in front of it or
// Backspace inside it leaves the box as it was ("760", Delete still shows
// "760.000"), and a character typed inside it makes the padding in front of it
// typed. A text the mask does not take (a blank, a letter, a second
// point, a minus or more integer digits than the box takes: MaskTakesText)
// stays exactly as typed, for the computation to name, and the padding goes:
// "656 256.123" typed stays "656 256.123", "117" and then "l" is "117l". A
// paste over the whole text or a code write is all typed text. `then` runs
// once for every change the mask lets stand (the
// write-back of a padded text is itself such a change), so a window's own
// handling sees only what the mask let stand.
void AttachNumberBoxMask(QLineEdit* box, const QString& pattern, int integerCharacters,
                         std::function<void()> then = {});
// The same for the edit field of an editable list (a meridian typed into the
// meridian list): typing is masked; choosing a list entry is no change of the
// text and is left to the list's click handler.
void AttachNumberBoxMask(QComboBox* editableCombo, const QString& pattern, int integerCharacters,
                         std::function<void()> then = {});

// The window's help topic: F1 in the window, and a help button that calls
// ShowHelpFile() without a topic, open the help document there.
void SetHelpContext(QDialog* window, int context);

// The box takes at most `length` characters from typing and pasting; text set
// by code is taken whole (and can then be shortened, not lengthened, by typing).
// With `takes`, a key or paste whose text it refuses is refused too.
void SetTypingLimit(QLineEdit* box, int length, std::function<bool(const QString&)> takes = {});

// A whole number that lies within [low, high] as its digits.
QString WholeNumberText(double whole);

// Gives a tool window its caption, fixed border, 12-point 宋体 face and a grid
// layout whose first row is the bold 16-point heading across four columns.
QGridLayout* BeginToolWindow(QDialog* window, const QString& caption, const QString& heading);

// A read-only text box `lines` high.
QPlainTextEdit* ReadOnlyBox(QWidget* parent, int lines);

// The lower rows that the integral and cumulative-sum windows share, from `row`
// down: the result box, the error box, the notice box (`noticeLines` high) and
// the calculate button across the window.
struct ResultRows {
    QLineEdit* result;
    QPlainTextEdit* error;
    QPlainTextEdit* notice;
    QPushButton* calculate;
};
ResultRows AddResultRows(QDialog* window, QGridLayout* grid, int row, int noticeLines);

} // namespace qy
