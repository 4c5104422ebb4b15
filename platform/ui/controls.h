#pragma once
// Small helpers the windows use on their controls: multi-line boxes that hold
// CR LF texts, and the input focus moving into or out of a control (places in
// twips are PlaceTwips, platform/ui/dcbutton.h).
#include <QString>
#include <functional>

class QColor;
class QFont;
class QPainter;
class QPlainTextEdit;
class QRect;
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

// A frame as the designs draw it: a one-pixel border whose top line runs through
// the middle of the caption's line, the caption standing on that line from the
// left (erased behind), and no caption text or gap when the caption is empty.
void PaintCaptionedFrame(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                         const QColor& line, const QColor& text, const QColor& back);

// Makes every frame (group box) of the program draw its caption on its border as
// above, instead of above the border: set once on the application at start-up.
void UseCaptionOnBorderFrames();

} // namespace qy
