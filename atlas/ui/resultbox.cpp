#include "atlas/ui/resultbox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qy {
namespace {

// The pieces a line may break after: each output with its "; ", or (`anywhere`)
// each character.
QStringList Pieces(const QString& text, bool anywhere)
{
    QStringList pieces;
    if (anywhere) {
        for (const QChar c : text)
            pieces << QString(c);
        return pieces;
    }
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(QStringLiteral("; ")); at >= 0; at = text.indexOf(QStringLiteral("; "), from)) {
        pieces << text.mid(from, at + 2 - from);
        from = at + 2;
    }
    pieces << text.mid(from);
    return pieces;
}

// The pieces packed into lines no wider than `width`; empty when a piece alone
// is wider.
QStringList PackLines(const QStringList& pieces, const QFontMetricsF& m, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        const QString longer = line + piece;
        if (m.horizontalAdvance(longer.trimmed()) <= width) {
            line = longer;
            continue;
        }
        if (m.horizontalAdvance(piece.trimmed()) > width)
            return {};
        lines << line.trimmed();
        line = piece;
    }
    lines << line.trimmed();
    return lines;
}

} // namespace

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

QRect ResultBox::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins m = textMargins();
    return r.adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom()); // the line box's own 2 px
}

ResultBox::Shown ResultBox::shown() const
{
    const QString t = text();
    const QRect area = textArea();
    if (QFontMetricsF(font()).horizontalAdvance(t) <= area.width())
        return {font(), {t}, true};
    QFont f = font();
    for (const bool anywhere : {false, true}) {
        for (qreal points = font().pointSizeF(); points >= kSmallestPoints; points -= 0.5) {
            f.setPointSizeF(points);
            const QFontMetricsF m(f);
            const QStringList lines = PackLines(Pieces(t, anywhere), m, area.width());
            if (!lines.isEmpty() && lines.size() * m.lineSpacing() <= area.height())
                return {f, lines, true};
        }
    }
    f.setPointSizeF(kSmallestPoints);
    return {f, PackLines(Pieces(t, true), QFontMetricsF(f), area.width()), false};
}

void ResultBox::paintEvent(QPaintEvent* event)
{
    const Shown s = shown();
    if (s.lines.size() == 1 && s.font == font()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    p.setFont(s.font);
    p.setPen(palette().color(QPalette::Text));
    const QFontMetricsF m(s.font);
    const QRect area = textArea();
    qreal y = area.top() + (area.height() - s.lines.size() * m.lineSpacing()) / 2;
    p.setClipRect(area);
    for (const QString& line : s.lines) {
        p.drawText(QPointF(area.left(), y + m.ascent()), line);
        y += m.lineSpacing();
    }
}

} // namespace qy
