/*
 * Measures controls in the font they are drawn in, to find clipped text and controls that leave
 * their group box. FitFault checks one control, using a fixed pixel allowance for each kind's own
 * drawing, and FitFaults and FitFaultsUnder collect its messages. ScopedProgramLook saves the
 * application's font, style name and the substitutions of three families, then applies the
 * program's faces, and restores all of these when it goes.
 */
#include "tests/support/textfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStyle>
#include <QStyleFactory>

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"

namespace qy::test {

namespace {

// Room a control's own drawing takes beside its text (frames, margins, marks).
int SideRoom(const QWidget* c)
{
    // Fixed pixel allowances for the mark, frame or arrow each kind draws beside its text: a 100
    // px wide combo box leaves 70 px for its text.
    if (qobject_cast<const QRadioButton*>(c) || qobject_cast<const QCheckBox*>(c))
        return 22;
    if (qobject_cast<const QPushButton*>(c))
        return 12;
    if (qobject_cast<const QComboBox*>(c))
        return 30;
    if (qobject_cast<const QLineEdit*>(c))
        return 12;
    if (qobject_cast<const QGroupBox*>(c))
        return 14;
    // Placed labels keep a gap to the next control; a layout keeps its own spacing.
    return c->parentWidget() && c->parentWidget()->layout() ? 0 : 3;

}

// A widget of any other kind has no text here, so FitFault only checks it against its frame.
QString TextOf(const QWidget* c)
{
    if (const auto* l = qobject_cast<const QLabel*>(c))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(c))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(c))
        return e->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(c))
        return g->title();
    if (const auto* o = qobject_cast<const QComboBox*>(c))
        return o->currentText();
    return {};
}

} // namespace

QString FitFault(const QWidget* c)
{
    const QString name = c->objectName().isEmpty() ? TextOf(c) : c->objectName();
    const QFontMetrics m(c->font());
    const auto* label = qobject_cast<const QLabel*>(c);
    // Rich text is not measured, since its markup would count as visible characters.
    const QString text = label && label->textFormat() == Qt::RichText ? QString() : TextOf(c);
    if (!text.isEmpty()) {
        const int room = c->width() - SideRoom(c);
        if (label && label->wordWrap()) {
            // A wrapping label is laid out at the room's width with an effectively unbounded
            // height, so only the resulting height can fail.
            const QRect r = m.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
            if (r.height() > c->height())
                return QStringLiteral("%1: wrapped text %2 px high in %3 px").arg(name).arg(r.height()).arg(c->height());
        } else {
            // Each line is measured on its own, because a newline breaks the text; the widest line
            // must fit.
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                const int wide = m.horizontalAdvance(line);
                if (wide > room)
                    return QStringLiteral("%1: text %2 px wide in %3 px").arg(name).arg(wide).arg(room);
            }
            // Group boxes skip this check; other controls may be up to 2 px shorter than a line,
            // so a 16 px line passes in a 14 px control.
            if (!qobject_cast<const QGroupBox*>(c) && m.height() > c->height() + 2)
                return QStringLiteral("%1: text %2 px high in %3 px").arg(name).arg(m.height()).arg(c->height());
        }
    }
    const QWidget* frame = c->parentWidget();
    if (frame && qobject_cast<const QGroupBox*>(frame)) {
        const auto* box = static_cast<const QGroupBox*>(frame);
        // A caption puts the usable top half a line down: with a 14 px line it starts at 8, and
        // one pixel of border is kept on every side.
        const int top = box->title().isEmpty() ? 1 : QFontMetrics(box->font()).height() / 2 + 1;
        const QRect inside = frame->rect().adjusted(1, top, -1, -1);
        if (!inside.contains(c->geometry()))
            return QStringLiteral("%1: outside its frame (%2,%3 %4x%5 in %6,%7 %8x%9)")
                .arg(name)
                .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height());
    }
    return {};
}

QStringList FitFaults(const QWidget* window, const QStringList& names)
{
    QStringList faults;
    for (const QString& n : names) {
        const auto* c = window->findChild<const QWidget*>(n);
        if (!c) {
            faults << n + QStringLiteral(": no such control");
            continue;
        }
        const QString f = FitFault(c);
        if (!f.isEmpty())
            faults << f;
    }
    return faults;
}

QStringList FitFaultsUnder(const QWidget* root)
{
    QStringList faults;
    for (const QWidget* c : root->findChildren<const QWidget*>()) {
        // Visibility is judged against the window, so a test can check controls before the window
        // is shown.
        if (!c->isVisibleTo(root->window()))
            continue;
        if (!qobject_cast<const QLabel*>(c) && !qobject_cast<const QAbstractButton*>(c) &&
            !qobject_cast<const QLineEdit*>(c) && !qobject_cast<const QGroupBox*>(c))
            continue;
        if (qobject_cast<const QLineEdit*>(c) && qobject_cast<const QComboBox*>(c->parentWidget()))
            continue;
        const QString f = FitFault(c);
        if (!f.isEmpty())
            faults << f;
    }
    return faults;
}

ScopedProgramLook::ScopedProgramLook()
    : font_(QApplication::font()), style_(QApplication::style()->name()),
      families_{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Times New Roman")}
{
    // Saved before UseProgramFaces changes them; substitutes_ stays index-aligned with families_.
    for (const QString& family : families_)
        substitutes_ << QFont::substitutes(family);
    UseProgramFaces();
    UseCaptionOnBorderFrames();
}

ScopedProgramLook::~ScopedProgramLook()
{
    for (qsizetype i = 0; i < families_.size(); ++i) {
        QFont::removeSubstitutions(families_[i]);
        if (!substitutes_[i].isEmpty())
            QFont::insertSubstitutions(families_[i], substitutes_[i]);
    }
    QApplication::setFont(font_);
    // The style is rebuilt by name; if the factory cannot make it, the current style stays.
    if (QStyle* style = QStyleFactory::create(style_))
        QApplication::setStyle(style);
}

} // namespace qy::test
