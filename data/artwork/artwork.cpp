// Draws the program's own pictures for the main menu and writes them into the
// folder given: "MenuBack.png", the window's background (a faint map sheet:
// kilometre grid, contour lines, a small triangulation net), and
// "ReadLogo.gif", the animated logo (a graduated circle whose needle swings and
// settles on north). Run by the build; shapes only, no text, so the pictures
// come out the same on every machine.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

#include "data/artwork/gifwriter.h"

namespace {

using qy::artwork::GifFrame;

// The main menu's inner size: 11910 x 8580 twips, 15 to a pixel.
constexpr int kMenuWidth = 794, kMenuHeight = 572;
// The logo control: 2000 x 2000 twips.
constexpr int kLogoSize = 133;
// The compass inside it: clear of the module button whose end the control covers
// (the button ends 55 pixels into the control, from 64 pixels down).
constexpr double kLogoRadius = 36;

// A closed, gently irregular contour line around a hilltop.
QPainterPath Contour(QPointF centre, double radius, double phase)
{
    QPainterPath path;
    constexpr int steps = 240;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        const double r = radius * (1 + 0.13 * std::sin(3 * a + phase) + 0.06 * std::cos(5 * a + 2 * phase)
                                   + 0.03 * std::sin(8 * a - phase));
        const QPointF p = centre + QPointF(r * std::cos(a) * 1.25, r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

void Hill(QPainter& p, QPointF top, int levels, double step, double phase)
{
    for (int k = 1; k <= levels; ++k) {
        const bool index = k % 4 == 0; // every fourth line drawn stronger, as on a map
        p.setPen(QPen(index ? QColor(192, 199, 206) : QColor(205, 210, 215), index ? 1.5 : 1.0));
        p.drawPath(Contour(top, step * k, phase + 0.35 * k));
    }
}

// A control point of the triangulation net: a small triangle with a dot.
void ControlPoint(QPainter& p, QPointF at)
{
    QPolygonF t;
    t << at + QPointF(0, -6) << at + QPointF(5.5, 4) << at + QPointF(-5.5, 4);
    p.setPen(QPen(QColor(170, 182, 194), 1.2));
    p.setBrush(QColor(232, 234, 236));
    p.drawPolygon(t);
    p.setBrush(QColor(160, 172, 186));
    p.setPen(Qt::NoPen);
    p.drawEllipse(at, 1.4, 1.4);
}

QImage Background()
{
    QImage img(kMenuWidth, kMenuHeight, QImage::Format_RGB32);
    img.fill(QColor(224, 224, 224));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Kilometre grid with crosses where its lines meet.
    p.setPen(QPen(QColor(217, 219, 222), 1));
    for (int x = 47; x < kMenuWidth; x += 100)
        p.drawLine(x, 0, x, kMenuHeight);
    for (int y = 36; y < kMenuHeight; y += 100)
        p.drawLine(0, y, kMenuWidth, y);
    p.setPen(QPen(QColor(200, 205, 210), 1.2));
    for (int x = 47; x < kMenuWidth; x += 100)
        for (int y = 36; y < kMenuHeight; y += 100) {
            p.drawLine(QPointF(x - 5, y), QPointF(x + 5, y));
            p.drawLine(QPointF(x, y - 5), QPointF(x, y + 5));
        }

    p.setBrush(Qt::NoBrush);
    Hill(p, QPointF(95, 330), 10, 21, 0.4);
    Hill(p, QPointF(705, 455), 9, 19, 2.1);
    Hill(p, QPointF(520, 170), 5, 17, 4.0);

    // The triangulation net.
    const QPointF net[] = {{58, 492}, {262, 452}, {168, 548}, {402, 520}, {560, 548}, {612, 438}, {760, 528}};
    const int sides[][2] = {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {3, 5}, {4, 5}, {4, 6}, {5, 6}};
    p.setPen(QPen(QColor(190, 198, 206), 1, Qt::DashLine));
    for (const auto& s : sides)
        p.drawLine(net[s[0]], net[s[1]]);
    for (const QPointF& at : net)
        ControlPoint(p, at);
    return img;
}

// One picture of the logo with the needle turned by the given angle (degrees,
// clockwise from north).
QImage LogoFrame(double needle)
{
    QImage img(kLogoSize, kLogoSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The control reaches over the end of the module button beside it, so the
    // compass keeps to the corner of the control that nothing else covers.
    const double r = kLogoRadius;
    const QPointF c(kLogoSize - r - 3, r + 3);
    const double k = r / 63.5; // the drawing's own sizes are for a radius of 63.5

    QRadialGradient face(c, r);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(0.75, QColor(226, 244, 244));
    face.setColorAt(1, QColor(186, 226, 228));
    p.setBrush(face);
    p.setPen(QPen(QColor(0, 112, 122), 4 * k));
    p.drawEllipse(c, r, r);

    // The graduated circle: a tick every 5 degrees, longer every 30.
    p.translate(c);
    for (int deg = 0; deg < 360; deg += 5) {
        const bool major = deg % 30 == 0;
        p.setPen(QPen(QColor(0, 88, 98), (major ? 1.8 : 1.0) * std::max(k, 0.7)));
        const double outer = r - 4 * k, inner = r - (major ? 13 : 8) * k;
        const double a = qDegreesToRadians(double(deg));
        p.drawLine(QPointF(inner * std::sin(a), -inner * std::cos(a)), QPointF(outer * std::sin(a), -outer * std::cos(a)));
    }
    p.setPen(QPen(QColor(0, 112, 122, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r * 0.62, r * 0.62);
    p.setPen(QPen(QColor(0, 88, 98, 110), 1, Qt::DashLine));
    p.drawLine(QPointF(-r * 0.8, 0), QPointF(r * 0.8, 0));
    p.drawLine(QPointF(0, -r * 0.8), QPointF(0, r * 0.8));

    // North mark.
    QPolygonF north;
    north << QPointF(0, -r + 15 * k) << QPointF(6 * k, -r + 25 * k) << QPointF(-6 * k, -r + 25 * k);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 32, 32));
    p.drawPolygon(north);

    // The needle: red to the north, dark blue to the south.
    p.rotate(needle);
    const double len = r * 0.58; // within the inner circle, under the north mark
    QPolygonF red, blue;
    red << QPointF(0, -len) << QPointF(7 * k, 0) << QPointF(-7 * k, 0);
    blue << QPointF(0, len) << QPointF(7 * k, 0) << QPointF(-7 * k, 0);
    p.setPen(QPen(QColor(90, 20, 20), 1));
    p.setBrush(QColor(214, 40, 36));
    p.drawPolygon(red);
    p.setPen(QPen(QColor(10, 24, 70), 1));
    p.setBrush(QColor(28, 52, 128));
    p.drawPolygon(blue);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(0, 0), 4 * k, 4 * k);
    return img;
}

QList<GifFrame> Logo()
{
    // The needle swings and settles on north, rests, then swings again.
    const double swing[] = {70, -52, 38, -27, 19, -13, 8.5, -5.5, 3.2, -1.8, 0.8, 0};
    QList<GifFrame> frames;
    for (const double a : swing)
        frames.append({LogoFrame(a), 9});
    frames.last().delayCs = 400;
    return frames;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const QByteArray gif = qy::artwork::WriteAnimatedGif(Logo());
    if (gif.isEmpty() || !Write(folder.filePath(QStringLiteral("ReadLogo.gif")), gif)) {
        std::fprintf(stderr, "cannot write the logo\n");
        return 1;
    }
    if (!Background().save(folder.filePath(QStringLiteral("MenuBack.png")), "PNG")) {
        std::fprintf(stderr, "cannot write the background\n");
        return 1;
    }
    return 0;
}
