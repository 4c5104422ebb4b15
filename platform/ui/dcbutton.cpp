/*
 * Implements the owner-drawn DcButton, its Esc handling as a cancel button, an application-wide
 * filter that keeps Esc from closing the program's own dialogs, and twip placement. A cancel
 * button installs a window shortcut and an event filter on its window. EscapeGuard lets Esc
 * through to dialogs that have such a button and swallows it in the others.
 */
#include "platform/ui/dcbutton.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStyleOptionButton>

namespace qy {

DcButton::DcButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // With auto-default off, only a button set by setDefaultButton takes Enter, not whichever
    // button has the focus.
    setAutoDefault(false);
}

DcButton::DcButton(const QString& caption, QWidget* parent) : DcButton(parent)
{
    setText(caption);
}

void DcButton::setFaceColor(const QColor& c)
{
    face_ = c;
    update();
}

void DcButton::setCaptionColor(const QColor& c)
{
    caption_ = c;
    update();
}

void DcButton::setDefaultButton(bool on)
{
    setDefault(on);
}

namespace {

bool IsPlainEscape(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Esc with Shift, Ctrl or Alt does not count; only the keypad flag is ignored.
    return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void DcButton::setCancelButton(bool on)
{
    if (on && !cancel_) {
        // While the window is active the shortcut takes Esc from any control;
        // when it is not (no window manager gave it back the activation after a
        // box closed), Esc that no control takes reaches the window: the filter
        // clicks there too, so a dialog never closes on it.
        cancel_ = new QShortcut(QKeySequence(Qt::Key_Escape), window(), this, [this] {
            if (isEnabled() && isVisible())
                animateClick();
        });
        cancel_->setContext(Qt::WindowShortcut);
        window()->installEventFilter(this);
    } else if (!on && cancel_) {
        window()->removeEventFilter(this);
        delete cancel_;
        cancel_ = nullptr;
    }
}

bool DcButton::eventFilter(QObject* watched, QEvent* event)
{
    if (cancel_ && watched == window() && IsPlainEscape(event)) {
        if (isEnabled() && isVisible())
            animateClick();
        // The key is consumed even while the button is disabled or hidden, so Esc on the window
        // never closes it in that state either.
        return true;
    }
    return QPushButton::eventFilter(watched, event);
}

namespace {

class EscapeGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsPlainEscape(event) || !watched->isWidgetType())
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog)
            return false;
        static const char* const qtDialogs[] = {"QMessageBox", "QFileDialog", "QInputDialog", "QColorDialog",
                                                "QFontDialog", "QProgressDialog", "QErrorMessage", "QWizard",
                                                "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"};
        // inherits() also matches subclasses, so a dialog derived from one of these classes keeps
        // its own Esc too.
        for (const char* name : qtDialogs)
            if (dialog->inherits(name))
                return false;
        // A cancel button's own filter on its window takes the key on.
        for (const DcButton* b : dialog->findChildren<DcButton*>())
            if (b->isCancelButton() && b->window() == dialog)
                return false;
        // Swallowing the key press keeps QDialog's own Esc handling from rejecting the dialog, so
        // it stays open.
        return true;
    }
};

} // namespace

void InstallEscapeGuard(QCoreApplication* app)
{
    const QString name = QStringLiteral("qyEscapeGuard");
    // A named direct child marks an installed guard, so a second call adds no second filter.
    if (app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* guard = new EscapeGuard(app);
    guard->setObjectName(name);
    app->installEventFilter(guard);
}

void DcButton::setTwipGeometry(int left, int top, int width, int height)
{
    PlaceTwips(this, left, top, width, height);
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height)
{
    // Each value is converted on its own with integer division, so 1440 twips give 96 pixels and
    // 14 twips give 0.
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void DcButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The radius is at most 8 and less on low buttons: a 23-pixel widget has a 21-pixel face and
    // gets a radius of 7.
    const qreal radius = qMin<qreal>(8.0, r.height() / 3.0);
    QColor base = isEnabled() ? face_ : face_.lighter(130);
    if (isDown())
        base = base.darker(125);
    else if (underMouse() && isEnabled())
        base = base.lighter(110);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base.darker(110));
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, g);
    // The highlight outline marks focus (2 px) or the default button (1 px); otherwise the outline
    // is a darker shade of the face.
    p.setPen(QPen(hasFocus() || isDefault() ? palette().color(QPalette::Highlight) : base.darker(160),
                  hasFocus() ? 2.0 : 1.0));
    p.drawPath(path);
    const QColor captionPen = caption_.isValid() ? caption_ : palette().color(QPalette::ButtonText);
    p.setPen(isEnabled() ? captionPen : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // A caption wider than the face breaks at its first blank ("双曲 正弦"), and
    // one that still does not fit is drawn in a smaller size of its font.
    const QRect face = rect().adjusted(3, 2, -3, -2);
    QString caption = text();
    QFont f = font();
    // Only the first blank becomes a line break, and only when the one-line caption is too wide.
    if (QFontMetrics(f).horizontalAdvance(caption) > face.width() && caption.contains(QLatin1Char(' ')))
        caption.replace(caption.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
    // A 9-point font that never fits goes to 8.1, 7.29 and 6.56, then 5.9, and stops there because
    // the size is then 6 or less.
    for (int step = 0; step < 8; ++step) {
        const QRect need = QFontMetrics(f).boundingRect(face, Qt::AlignCenter, caption);
        if ((need.width() <= face.width() && need.height() <= face.height()) || f.pointSizeF() <= 6.0 /* also -1: a pixel-sized font stays */)
            break;
        f.setPointSizeF(f.pointSizeF() * 0.9);
    }
    p.setFont(f);
    // The caption is measured against the inset face but drawn centred in the whole rect, and
    // shifted one pixel down and right while the button is pressed.
    p.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, caption);
}

} // namespace qy
