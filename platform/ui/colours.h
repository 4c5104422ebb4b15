#pragma once
// Colours as the window designs write them: the platform's colour values,
// &H followed by the blue, green and red bytes ("&H000000C0&" is dark red,
// &HC00000 dark blue, &HFFC0C0 light blue).
#include <QColor>
#include <QString>

class QWidget;

namespace qy {

// 0x00BBGGRR to a colour.
constexpr QColor BgrColour(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
// A colour back to its 0x00BBGGRR value.
unsigned BgrValue(const QColor& colour);
// A design's colour text ("&H000000C0&", "&HC0", "&HFFC0C0"); an invalid
// colour when the text is no such value.
QColor BgrColourFromText(const QString& text);

// The colour of a control's text (labels, text boxes, buttons).
void SetForeColour(QWidget* widget, const QColor& colour);
// The colour of a control's face or a window's background.
void SetBackColour(QWidget* widget, const QColor& colour);

} // namespace qy
