// qy_drawatlas <folder>: draws the pictures of the shipped formulas (JPEG, white
// ground, about 4:1) into a folder, where the formula database build finds them
// by file name. Each picture is one function below.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kWidth = 1000, kHeight = 250;
const QColor kInk(0, 0, 128), kLine(40, 40, 40), kMark(192, 0, 0), kFill(220, 232, 245);

QFont Face(int pixels, bool italic = false, bool cjk = false)
{
    QFont f(cjk ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixels);
    f.setItalic(italic);
    return f;
}

void Text(QPainter& p, double x, double y, const QString& t, int pixels = 26, bool italic = true,
          const QColor& c = kInk)
{
    p.setFont(Face(pixels, italic, !italic));
    p.setPen(c);
    p.drawText(QPointF(x, y), t);
}

void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& c = kLine)
{
    p.setPen(QPen(c, 2));
    p.drawLine(a, b);
    const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    const QPointF l = b - QPointF(std::cos(ang - 0.4), std::sin(ang - 0.4)) * 12;
    const QPointF r = b - QPointF(std::cos(ang + 0.4), std::sin(ang + 0.4)) * 12;
    p.drawLine(b, l);
    p.drawLine(b, r);
}

// True dip and thickness: a dipping layer cut by a section oblique to strike.
void AttitudeFormula(QPainter& p)
{
    // Block: top face a parallelogram, the layer a band across it.
    const QPointF a(40, 90), b(300, 90), c(360, 40), d(100, 40);
    p.setPen(QPen(kLine, 2));
    p.drawPolygon(QPolygonF{a, b, c, d});
    p.drawLine(a, a + QPointF(0, 140));
    p.drawLine(b, b + QPointF(0, 140));
    p.drawLine(c, c + QPointF(0, 140));
    p.drawLine(a + QPointF(0, 140), b + QPointF(0, 140));
    p.drawLine(b + QPointF(0, 140), c + QPointF(0, 140));
    QPainterPath layer;
    layer.moveTo(130, 90);
    layer.lineTo(190, 40);
    layer.lineTo(240, 40);
    layer.lineTo(180, 90);
    layer.lineTo(125, 230);
    layer.lineTo(75, 230);
    layer.closeSubpath();
    p.fillPath(layer, kFill);
    p.drawPath(layer);
    // Strike along the layer's edge on the top face, the section line across it
    // at the angle ω.
    p.setPen(QPen(kMark, 2, Qt::DashLine));
    p.drawLine(QPointF(112, 105), QPointF(202, 30));
    Text(p, 205, 30, QStringLiteral("走向"), 18, false, kMark);
    Arrow(p, QPointF(148, 75), QPointF(275, 75), kMark);
    Text(p, 280, 82, QStringLiteral("L"), 22);
    Text(p, 160, 70, QStringLiteral("ω"), 20);
    Text(p, 100, 205, QStringLiteral("α"), 22);
    Text(p, 430, 236, QStringLiteral("剖面与走向夹角 ω，剖面上量得视倾角 β′ 与宽度 L"), 17, false, kLine);

    Text(p, 430, 70, QStringLiteral("tan α = tan β′ / sin ω"), 30);
    Text(p, 430, 130, QStringLiteral("h = L · sin ω · sin α"), 30);
    Text(p, 430, 190, QStringLiteral("H = L · sin ω · tan α"), 30);
    Text(p, 780, 130, QStringLiteral("真厚度"), 20, false, kLine);
    Text(p, 780, 190, QStringLiteral("铅直厚度"), 20, false, kLine);
}

// Coordinates of a new point from a known point, bearing and distance: formulas.
void ForwardFormula(QPainter& p)
{
    Text(p, 60, 90, QStringLiteral("X  = X  + D · cos α"), 34);
    Text(p, 60, 170, QStringLiteral("Y  = Y  + D · sin α"), 34);
    for (int row = 0; row < 2; ++row) {
        Text(p, 84, 100 + 80 * row, QStringLiteral("B"), 18);
        Text(p, 170, 100 + 80 * row, QStringLiteral("A"), 18);
    }
    Text(p, 560, 90, QStringLiteral("α：A 至 B 的坐标方位角"), 22, false, kLine);
    Text(p, 560, 140, QStringLiteral("D：A 至 B 的水平距离"), 22, false, kLine);
    Text(p, 560, 190, QStringLiteral("X 轴向北，Y 轴向东"), 22, false, kLine);
}

// The same: the sketch of the two points and the bearing.
void ForwardSketch(QPainter& p)
{
    const QPointF a(360, 200), b(620, 60);
    Arrow(p, QPointF(360, 235), QPointF(360, 20));
    Text(p, 340, 22, QStringLiteral("X"), 22, true, kLine);
    Text(p, 372, 40, QStringLiteral("北"), 18, false, kLine);
    Arrow(p, QPointF(330, 200), QPointF(700, 200));
    Text(p, 705, 208, QStringLiteral("Y"), 22, true, kLine);
    p.setPen(QPen(kMark, 3));
    p.drawLine(a, b);
    p.setBrush(kMark);
    p.drawEllipse(a, 5, 5);
    p.drawEllipse(b, 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2));
    p.drawArc(QRectF(a.x() - 60, a.y() - 60, 120, 120), 90 * 16, -62 * 16);
    Text(p, 385, 128, QStringLiteral("α"), 26);
    Text(p, 470, 118, QStringLiteral("D"), 26);
    Text(p, 336, 226, QStringLiteral("A"), 24);
    Text(p, 630, 58, QStringLiteral("B"), 24);
    Text(p, 730, 120, QStringLiteral("方位角自北顺时针量起"), 20, false, kLine);
}

// A triangle with its three sides, for Heron's formula.
void Triangle(QPainter& p)
{
    const QPointF A(80, 215), B(520, 215), C(250, 40);
    QPainterPath t;
    t.moveTo(A);
    t.lineTo(B);
    t.lineTo(C);
    t.closeSubpath();
    p.fillPath(t, kFill);
    p.setPen(QPen(kLine, 3));
    p.drawPath(t);
    Text(p, 290, 242, QStringLiteral("c"), 28);
    Text(p, 400, 125, QStringLiteral("a"), 28);
    Text(p, 135, 125, QStringLiteral("b"), 28);
    Text(p, 55, 225, QStringLiteral("A"), 24, true, kLine);
    Text(p, 528, 225, QStringLiteral("B"), 24, true, kLine);
    Text(p, 242, 32, QStringLiteral("C"), 24, true, kLine);
    Text(p, 600, 100, QStringLiteral("s = (a + b + c) / 2"), 26);
    Text(p, 600, 160, QStringLiteral("S = √[s(s−a)(s−b)(s−c)]"), 26);
}

bool Draw(const QString& folder, const char* name, const std::function<void(QPainter&)>& draw)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!image.save(path, "JPEG", 90)) {
        std::fprintf(stderr, "qy_drawatlas: cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qy_drawatlas <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = Draw(folder, "dizhi_attitude.jpg", AttitudeFormula);
    ok = Draw(folder, "celiang_forward1.jpg", ForwardFormula) && ok;
    ok = Draw(folder, "celiang_forward2.jpg", ForwardSketch) && ok;
    ok = Draw(folder, "jihe_triangle.jpg", Triangle) && ok;
    return ok ? 0 : 1;
}
