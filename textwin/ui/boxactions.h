#pragma once
// What the two text-box coordinate windows do alike with their text boxes:
// the degree, minute and second signs typed into the input box, the boxes
// saved to and read from text files through the file dialogs, and the box
// faces, and the small controls both windows place by their designs' twips.
#include <QString>
#include <initializer_list>
#include <optional>

#include "textwin/textboxes.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPlainTextEdit;
class QWidget;

namespace qy {

class DcButton;

// Gives the box the focus and puts the sign in place of its selection (at the
// caret when nothing is selected).
void InsertSymbol(QPlainTextEdit* box, const QString& sign);
// The sign of F5, F6 and F7 ("°", "′", "″"); empty for any other key.
QString SymbolOfKey(const QKeyEvent* event);

// The restore button: the input box gets the focus and, when the saved text
// is present, that text.
void RestoreInput(QPlainTextEdit* input, const QString& savedInput);
// The TAB button: commas of both boxes made TAB characters, the note on top of
// the results, and "TAB" chosen in the separator list.
void CommasToTabInBoxes(QPlainTextEdit* input, QPlainTextEdit* output, QComboBox* separators);
// The extract button: a file's lines into the input box.
void ExtractInto(QPlainTextEdit* input);
// The three symbol buttons show while the input box has the focus and hide
// when the results box takes it.
void ShowSymbolsWithInput(QPlainTextEdit* input, QPlainTextEdit* output, std::initializer_list<QWidget*> symbols);
// The number patterns of the results (XFormat, YFormat, HFormat) into options.
void TakeOutputFormats(TextBoxOptions& options);

// Asks for a file name and saves the text into it (GBK, one line end after
// it, written whole); an existing file is replaced only after Yes to the
// question. `failure` is the message when the file cannot be written.
void SaveTextAsFile(const QString& text, const QString& failure);

// Asks for a file to read; its lines (the empty text when there is no such
// file), or no value when nothing was chosen or the file cannot be read (a
// message then says so).
std::optional<QString> ExtractTextFile();

// The text of a file the window shows when it opens, or the default text when
// the file is not there; a file that cannot be read or is refused (too large,
// not text) is said in a message, and the default text stays.
QString BoxFileOrDefault(const QString& path, const QString& defaultText);

// A multi-line box with both scroll bars in the fixed-pitch face, so that
// columns lined up by display width stay lined up.
void SetUpCoordinateBox(QPlainTextEdit* box, double points);

// A check box 330 twips high, and a button 390 twips high (or `height`).
QCheckBox* AddCheck(QWidget* parent, const char* name, int left, int top, int width);
DcButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    const QString& tip = {}, int height = 390);

} // namespace qy
