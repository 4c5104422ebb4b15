#include "fieldtools/ui/blockpicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "fieldtools/ui/fieldwindow.h"
#include "platform/ui/colours.h"
#include "platform/ui/printing.h"

namespace qy {

namespace {

BlockPaint Paint(const FieldPoints& corners, bool withIds, double side)
{
    BlockPaint p;
    p.layout = LayoutBlock(corners, side);
    if (withIds)
        p.labels = corners.ids;
    return p;
}

} // namespace

void PaintBlock(QPainter& painter, const BlockPaint& b, double unitsPerTwip)
{
    const BlockLayout& l = b.layout;
    auto at = [unitsPerTwip](const QPointF& twips) { return twips * unitsPerTwip; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen pen(Qt::black, b.lineWidth);
    painter.setPen(pen);
    if (!l.points.empty()) {
        QPolygonF outline;
        for (const QPointF& p : l.points)
            outline << at(p);
        painter.drawPolygon(outline);
    }
    const double radius = b.circleRadius * unitsPerTwip;
    for (size_t k = 0; k < l.points.size(); ++k) {
        if (k < b.labels.size()) {
            painter.setPen(pen);
            painter.drawText(QRectF(at(l.labels[k]), QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             b.labels[k]);
        }
        painter.setPen(QPen(b.circleColour, b.lineWidth));
        painter.drawEllipse(at(l.points[k]), radius, radius);
    }
    painter.setPen(pen);
    for (const BlockPaint::Line& line : b.lines)
        painter.drawText(QRectF(at(line.at), QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         line.text);
    painter.restore();
}

BlockPicture::BlockPicture(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    SetBackColour(this, BgrColour(0xC0E0FF));
    setFont(SongTiFont(10.5));
}

void BlockPicture::clear()
{
    m_drawing.reset();
    update();
}

void BlockPicture::drawBlock(const FieldPoints& corners, bool withIds)
{
    m_drawing.reset();
    if (corners.count() >= 1) {
        const double s = std::min(width(), height()) * 15.0;
        BlockPaint p = Paint(corners, withIds, s);
        p.circleRadius = 45;
        p.circleColour = BgrColour(192);
        p.lines = {{{0.15 * s, 0.86 * s}, NorthExtentText(p.layout)}, {{0.15 * s, 0.92 * s}, EastExtentText(p.layout)}};
        m_drawing = std::move(p);
    }
    update();
}

void BlockPicture::paintEvent(QPaintEvent*)
{
    if (!m_drawing)
        return;
    QPainter painter(this);
    PaintBlock(painter, *m_drawing, 1.0 / 15.0);
}

bool PrintBlock(const FieldPoints& corners, bool withIds, const QString& hectares, const QString& mu)
{
    PrintJob job;
    if (!job.started())
        return false;
    QPainter& painter = job.painter();
    QPrinter& printer = job.printer();
    // The printer's font, set once before anything is drawn.
    painter.setFont(QFont(SongTiFont(12), &printer));
    const double unitsPerTwip = printer.resolution() / 1440.0;
    const QRect page = painter.viewport();
    const double s = std::min(std::floor(page.width() / unitsPerTwip), std::floor(page.height() / unitsPerTwip));
    BlockPaint p = Paint(corners, withIds, s);
    p.lineWidth = 2.0 * printer.resolution() / 96.0; // as two pixels on the screen
    p.circleRadius = 0.004 * s;
    p.circleColour = Qt::black;
    const QString gap = QStringLiteral("　　　面积：");
    p.lines = {{{0.15 * s, 0.85 * s}, NorthExtentText(p.layout) + gap + hectares + QStringLiteral(" 公顷")},
               {{0.15 * s, 0.89 * s}, EastExtentText(p.layout) + gap + mu + QStringLiteral(" 亩地")}};
    PaintBlock(painter, p, unitsPerTwip);
    return job.finish();
}

} // namespace qy
