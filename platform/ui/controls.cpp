/*
 * Helpers for the windows' controls: CR LF conversion for multi-line boxes, focus-in and focus-out
 * callbacks driven by the application's focusChanged signal, and captioned frame painting.
 * CaptionOnBorderStyle wraps the application's current style. It sends plain group boxes to
 * PaintCaptionedFrame, while checkable group boxes and all other controls keep the wrapped style's
 * drawing. UseCaptionOnBorderFrames installs the wrapper.
 */
#include "platform/ui/controls.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include "platform/ui/cascade.h"

namespace qy {

QString CrLfText(const QPlainTextEdit* box)
{
    QString t = box->toPlainText();
    // The box joins its lines with a bare \n, and each one becomes \r\n, so "a\nb" comes back as
    // "a\r\nb".
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void SetCrLfText(QPlainTextEdit* box, const QString& text)
{
    QString t = text;
    // Only CR LF pairs are folded, so a lone \r stays in the text. Going through SetBoxText runs
    // the change handler only when the text differs.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    SetBoxText(box, t);
}

void OnFocusMoves(QWidget* control, std::function<void()> entered, std::function<void()> left)
{
    auto inside = [control](const QWidget* w) { return w == control || control->isAncestorOf(w); };
    // The control is the connection's context, so the lambda is dropped when the control is
    // destroyed; each call adds one more connection.
    QObject::connect(qApp, &QApplication::focusChanged, control,
                     [control, inside, entered = std::move(entered), left = std::move(left)](QWidget* old, QWidget* now) {
                         // Focus coming from or going to no widget, or crossing between windows,
                         // is ignored.
                         if (!old || !now || old->window() != control->window() || now->window() != control->window())
                             return;
                         const bool was = inside(old), is = inside(now);
                         if (!was && is && entered)
                             entered();
                         else if (was && !is && left)
                             left();
                     });
}

void PaintCaptionedFrame(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                         const QColor& line, const QColor& text, const QColor& back)
{
    painter.save();
    painter.setFont(font);
    const QFontMetrics m(font);
    // The top line sits half a text line down, so it runs through the caption's middle; with an
    // empty caption it is the rect's top edge.
    const int lineY = caption.isEmpty() ? rect.top() : rect.top() + m.height() / 2;
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(rect.left(), lineY, rect.width() - 1, rect.bottom() - lineY));
    if (!caption.isEmpty()) {
        const QRect label(rect.left() + 8, rect.top(), m.horizontalAdvance(caption) + 4, m.height());
        painter.fillRect(label, back);
        painter.setPen(text);
        painter.drawText(label, Qt::AlignCenter, caption);
    }
    painter.restore();
}

namespace {

// The application's style but for frames, whose caption stands on the border.
class CaptionOnBorderStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QPalette& pal = box->palette;
        const bool enabled = box->state & State_Enabled;
        QColor text = box->textColor.isValid() && enabled ? box->textColor : pal.color(QPalette::WindowText);
        if (!enabled)
            text = pal.color(QPalette::Disabled, QPalette::WindowText);
        const QColor back = widget ? widget->palette().color(widget->backgroundRole()) : pal.color(QPalette::Window);
        PaintCaptionedFrame(*painter, box->rect, box->text, widget ? widget->font() : QApplication::font(),
                            pal.color(QPalette::Mid), text, back);
    }
};

} // namespace

void UseCaptionOnBorderFrames()
{
    // The style is already wrapped, so a second proxy is not stacked on it.
    if (dynamic_cast<CaptionOnBorderStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new CaptionOnBorderStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace qy
