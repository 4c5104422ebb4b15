#pragma once
// Small helpers the windows use on their controls: multi-line boxes that hold
// CR LF texts, and the input focus moving into or out of a control (places in
// twips are PlaceTwips, platform/ui/dcbutton.h).
#include <QString>
#include <functional>

class QPlainTextEdit;
class QWidget;

namespace qy {

// A multi-line box's text with CR LF line ends, and writing such a text (the
// write runs the box's change handling, platform/ui/cascade.h).
QString CrLfText(const QPlainTextEdit* box);
void SetCrLfText(QPlainTextEdit* box, const QString& text);

// `entered` runs when the input focus moves into `control` (or a child of it)
// from another control of the same window, `left` when it moves from it to
// another control of that window. Focus going to or coming back from another
// window (a message box, a list's popup) runs neither.
void OnFocusMoves(QWidget* control, std::function<void()> entered, std::function<void()> left);

} // namespace qy
