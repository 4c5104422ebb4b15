// Draws the text-box coordinate window's logo and writes it into the folder
// given as "ReadFang.gif": a square of map grid with a survey target whose
// cross-hairs close in on a control point, the point's triangle lighting up
// when they meet. Run by the build; shapes only, no text.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "data/artwork/gifwriter.h"

namespace {

using qy::artwork::GifFrame;

// The logo control: 1200 x 900 twips, 15 to a pixel.
constexpr int kWidth = 80, kHeight = 60;

// One picture: the cross-hairs `gap` pixels from the point (0: on it).
QImage Frame(double gap)
{
    QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(236, 246, 246));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Kilometre grid, the square's frame stronger.
    p.setPen(QPen(QColor(168, 206, 208), 1));
    for (int x = 10; x < kWidth; x += 12)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kHeight));
    for (int y = 6; y < kHeight; y += 12)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kWidth, y + 0.5));
    p.setPen(QPen(QColor(0, 112, 122), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));

    // A contour line over the grid.
    p.setPen(QPen(QColor(190, 150, 110), 1.2));
    QPainterPath contour;
    contour.moveTo(2, 44);
    contour.cubicTo(20, 30, 30, 56, 52, 40);
    contour.cubicTo(62, 33, 70, 44, 78, 36);
    p.drawPath(contour);

    // The control point: a triangle with a dot, red once the target is on it.
    const QPointF point(46, 26);
    const bool on = gap == 0;
    QPolygonF t;
    t << point + QPointF(0, -7) << point + QPointF(6.5, 5) << point + QPointF(-6.5, 5);
    p.setPen(QPen(on ? QColor(192, 0, 0) : QColor(0, 88, 98), 1.4));
    p.setBrush(on ? QColor(255, 214, 200) : QColor(255, 255, 255));
    p.drawPolygon(t);
    p.setBrush(on ? QColor(192, 0, 0) : QColor(0, 88, 98));
    p.setPen(Qt::NoPen);
    p.drawEllipse(point, 1.6, 1.6);

    // The cross-hairs of the target, moving in from the lower left.
    const QPointF at = point + QPointF(-gap, gap * 0.6);
    p.setPen(QPen(QColor(0, 0, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 10, 10);
    p.drawLine(at + QPointF(-14, 0), at + QPointF(-4, 0));
    p.drawLine(at + QPointF(4, 0), at + QPointF(14, 0));
    p.drawLine(at + QPointF(0, -14), at + QPointF(0, -4));
    p.drawLine(at + QPointF(0, 4), at + QPointF(0, 14));
    return img;
}

QList<GifFrame> Logo()
{
    QList<GifFrame> frames;
    for (int step = 8; step >= 0; --step)
        frames.append({Frame(step * 3.0), 12});
    frames.last().delayCs = 150; // rests on the point
    return frames;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qy_textwinlogo FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray gif = qy::artwork::WriteAnimatedGif(Logo());
    QFile f(folder.filePath(QStringLiteral("ReadFang.gif")));
    if (gif.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(gif) != gif.size() || !f.flush()) {
        std::fprintf(stderr, "qy_textwinlogo: cannot write ReadFang.gif\n");
        return 1;
    }
    return 0;
}
