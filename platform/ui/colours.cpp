/*
 * Converts between QColor and the 0x00BBGGRR values and &H texts of the designs, and writes a
 * widget's text or background colour into its palette.
 */
#include "platform/ui/colours.h"

#include <QPalette>
#include <QWidget>

namespace qy {

unsigned BgrValue(const QColor& colour)
{
    return unsigned(colour.red()) | (unsigned(colour.green()) << 8) | (unsigned(colour.blue()) << 16);
}

QColor BgrColourFromText(const QString& text)
{
    QString t = text.trimmed().toUpper();
    if (!t.startsWith(QLatin1String("&H")))
        return {};
    t = t.mid(2);
    if (t.endsWith(QLatin1Char('&')))
        t.chop(1);
    bool ok = false;
    const unsigned v = t.toUInt(&ok, 16);
    // Rejects text with no hex digits, with more than eight of them, or with a value above
    // 0xFFFFFF; "&HC0&" gives 0xC0, which is red 192.
    if (!ok || t.isEmpty() || t.size() > 8 || v > 0xFFFFFF)
        return {};
    return BgrColour(v);
}

void SetForeColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

void SetBackColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    widget->setPalette(p);
    // The palette alone does not make the widget fill its background; this flag does.
    widget->setAutoFillBackground(true);
}

} // namespace qy
