// qy_drawatlas <folder>: draws the pictures of the shipped formulas (JPEG, white
// ground, about 4:1) into a folder, where the formula database build finds them
// by file name. Each picture is one function below.
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Each picture is painted by one function onto its own fixed-size white image, and main hands each
// function to Draw together with an output file name. The picture functions share a small toolkit:
// Text for plain labels, Formula for a line with sub- and superscripts, Fraction built on
// Formula's measuring mode, and Arrow, Dimension, Point, Polar, Unit and Meet for geometry.
// Pictures share only the size and colour constants, because Draw gives each one a fresh painter.
// Coordinates are image pixels with y growing downward, while Polar and drawArc count angles
// counterclockwise, so code that turns image vectors into those angles flips the sign of y.
constexpr int kWidth = 1000, kHeight = 250;
// kInk colours formulas and symbols, kLine outlines and upright notes, kMark highlighted items,
// and kFill shaded areas.
const QColor kInk(0, 0, 128), kLine(40, 40, 40), kMark(192, 0, 0), kFill(220, 232, 245);

// With cjk true the CJK serif face is used, otherwise the Latin serif. The size is set in pixels,
// so text height does not depend on the device's resolution.
QFont Face(int pixels, bool italic = false, bool cjk = false)
{
    QFont f(cjk ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixels);
    f.setItalic(italic);
    return f;
}

// The italic flag also picks the face, so italic text is always Latin and upright text is always
// the CJK face. For example, Text(p, x, y, "走向", 18, false, kMark) draws in the 18-pixel upright
// CJK face. No _ or ^ markup is parsed here; lines that need subscripts go through Formula.
void Text(QPainter& p, double x, double y, const QString& t, int pixels = 26, bool italic = true,
          const QColor& c = kInk)
{
    p.setFont(Face(pixels, italic, !italic));
    p.setPen(c);
    p.drawText(QPointF(x, y), t);
}

// The head is two 12-pixel strokes swept back from b at ±0.4 rad. For a = (0,0) and b = (100,0),
// ang is 0 and the barbs end at about (88.95, 4.67) and (88.95, −4.67).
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

// A formula line in the ink colour: "_x" or "_{…}" is lowered and smaller, "^x"
// or "^{…}" raised; Latin text is italic, Chinese upright. Returns the x where
// the line ends; with draw false it only measures.
double Formula(QPainter& p, double x, double y, const QString& t, int pixels = 26, bool draw = true)
{
    // run captures x by reference and advances it past each piece, so after the outer loop x is
    // the end of the line. It splits the text wherever it crosses U+2E80: Latin and Greek letters,
    // "·" and "′" fall below that point and come out italic, while Chinese characters and
    // full-width punctuation such as "，" come out upright in the CJK face.
    const auto run = [&](const QString& text, int size, double dy) {
        int i = 0;
        while (i < text.size()) {
            const bool cjk = text[i].unicode() >= 0x2E80;
            int j = i;
            while (j < text.size() && (text[j].unicode() >= 0x2E80) == cjk)
                ++j;
            const QFont f = Face(size, !cjk, cjk);
            const QString piece = text.mid(i, j - i);
            if (draw) {
                p.setFont(f);
                p.setPen(kInk);
                p.drawText(QPointF(x, y + dy), piece);
            }
            // The advance is measured whether or not the text is drawn, so a call with draw false
            // starting at x = 0 returns the width of the line.
            x += QFontMetricsF(f).horizontalAdvance(piece);
            i = j;
        }
    };
    int i = 0;
    while (i < t.size()) {
        // A marker takes either one character or the text up to the next '}'. For example, in
        // "M_{max} = " at 28 pixels, "max" is drawn at 28*62/100 = 17 pixels and 7 pixels lower,
        // and " = " then continues at full size from where "max" ended.
        if ((t[i] == QLatin1Char('_') || t[i] == QLatin1Char('^')) && i + 1 < t.size()) {
            const bool lower = t[i] == QLatin1Char('_');
            QString marked;
            if (t[i + 1] == QLatin1Char('{')) {
                const int close = t.indexOf(QLatin1Char('}'), i + 2);
                marked = t.mid(i + 2, close - i - 2);
                i = close + 1;
            } else {
                marked = t[i + 1];
                i += 2;
            }
            // Script size uses integer division, so 26 pixels gives 16. A subscript drops by a
            // quarter of the size (6.5 px at 26), and a superscript rises by 0.42 of it (10.92 px
            // at 26).
            run(marked, pixels * 62 / 100, lower ? pixels * 0.25 : -pixels * 0.42);
        } else {
            int j = i;
            while (j < t.size() && t[j] != QLatin1Char('_') && t[j] != QLatin1Char('^'))
                ++j;
            run(t.mid(i, j - i), pixels, 0);
            i = j;
        }
    }
    return x;
}

// A fraction whose bar stands at the middle of a line with baseline y; returns
// the x after it.
double Fraction(QPainter& p, double x, double y, const QString& num, const QString& den, int pixels = 26)
{
    // Both parts are first measured with draw false at the origin. That only advances a local x,
    // so it leaves no marks and does not move the caller's position.
    const double wn = Formula(p, 0, 0, num, pixels, false), wd = Formula(p, 0, 0, den, pixels, false);
    // The bar is 8 pixels wider than the wider part. It sits 0.32 of the size above the baseline,
    // so the bar lines up with the middle of the text around it.
    const double w = std::max(wn, wd) + 8, bar = y - pixels * 0.32;
    // Each part is centred over the bar by half its spare width. At 28 pixels with y = 80, the bar
    // is at 71.04, the numerator baseline at 63.2 and the denominator baseline at 98.48.
    Formula(p, x + (w - wn) / 2, bar - pixels * 0.28, num, pixels);
    Formula(p, x + (w - wd) / 2, bar + pixels * 0.98, den, pixels);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(x, bar), QPointF(x + w, bar));
    return x + w;
}

// A dimension line between two points with end ticks and a label beside its middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF labelOffset = {0, -8})
{
    p.setPen(QPen(kLine, 1.2));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // n is the direction a→b turned a quarter turn and scaled to 7 pixels, so each end tick is 14
    // pixels long and perpendicular to the line. For a horizontal line at y = 198, the ticks run
    // from y 191 to 205.
    const QPointF n(-d.y() / len * 7, d.x() / len * 7);
    p.drawLine(a - n, a + n);
    p.drawLine(b - n, b + n);
    const QPointF m = (a + b) / 2 + labelOffset;
    // The label is 22 pixels and centred on the midpoint by half its measured width. labelOffset
    // moves its baseline, so a negative y puts the label above a horizontal line.
    Formula(p, m.x() - Formula(p, 0, 0, label, 22, false) / 2, m.y(), label, 22);
}

// A dot with a label.
void Point(QPainter& p, QPointF at, const QString& label, QPointF offset, const QColor& c = kMark)
{
    p.setPen(QPen(c, 1));
    p.setBrush(c);
    p.drawEllipse(at, 4.5, 4.5);
    // The brush is cleared again so that shapes drawn later with this painter are outlined only,
    // not filled red.
    p.setBrush(Qt::NoBrush);
    // Labels go through Text with italic off, so they use the upright CJK face at 20 pixels.
    Text(p, at.x() + offset.x(), at.y() + offset.y(), label, 20, false, kLine);
}

QPointF Polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * M_PI / 180;
    // The y term is negated because image y grows downward. For example, Polar((230,400), 330, 90)
    // is (230,70), straight above the centre.
    return centre + QPointF(std::cos(a), -std::sin(a)) * radius;
}

// True dip and thickness: a dipping layer cut by a section oblique to strike.
void AttitudeFormula(QPainter& p)
{
    // Block: top face a parallelogram, the layer a band across it.
    const QPointF a(40, 90), b(300, 90), c(360, 40), d(100, 40);
    p.setPen(QPen(kLine, 2));
    // The top face is drawn as a closed polygon. The three visible vertical edges and the two
    // bottom edges hang 140 pixels below the corners a, b and c.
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
    // The band's outline continues from the top face down the front face to the bottom at y 230,
    // so the layer appears to dip through the block.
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

    // These two lines are plain Text because they carry no markup. The vertical-thickness line
    // needs a subscript, so it goes through Formula.
    Text(p, 430, 70, QStringLiteral("tan α = tan β′ / sin ω"), 30);
    Text(p, 430, 130, QStringLiteral("H = L · sin ω · sin α"), 30);
    Formula(p, 430, 190, QStringLiteral("H_V = L · sin ω · tan α"), 30);
    // The two notes share the baselines of the second and third formulas, 130 and 190.
    Text(p, 780, 130, QStringLiteral("真厚度"), 20, false, kLine);
    Text(p, 780, 190, QStringLiteral("铅直厚度"), 20, false, kLine);
}

// Coordinates of a new point from a known point, bearing and distance: formulas.
void ForwardFormula(QPainter& p)
{
    // The double spaces after each X and Y leave gaps. The loop below fills them with subscripts B
    // and A, 10 pixels below each baseline (100 and 180 against 90 and 170).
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
    // Qt arc angles are in sixteenths of a degree. The arc starts at 90° (north, up) and runs −62°
    // (clockwise), matching the line A→B, whose offset of (260, −140) is about 61.7° east of
    // north.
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
    // The triangle is filled before its outline is stroked, so the 3-pixel edge is drawn on top of
    // the fill.
    p.fillPath(t, kFill);
    p.setPen(QPen(kLine, 3));
    p.drawPath(t);
    // Each side's letter is placed on the side opposite the vertex of the same name: c along AB, a
    // along BC, and b along CA.
    Text(p, 290, 242, QStringLiteral("c"), 28);
    Text(p, 400, 125, QStringLiteral("a"), 28);
    Text(p, 135, 125, QStringLiteral("b"), 28);
    Text(p, 55, 225, QStringLiteral("A"), 24, true, kLine);
    Text(p, 528, 225, QStringLiteral("B"), 24, true, kLine);
    Text(p, 242, 32, QStringLiteral("C"), 24, true, kLine);
    Text(p, 600, 100, QStringLiteral("s = (a + b + c) / 2"), 26);
    Text(p, 600, 160, QStringLiteral("S = √[s(s−a)(s−b)(s−c)]"), 26);
}

QPointF Unit(QPointF v)
{
    // The result has length 1, so scaling it by k gives a step of k pixels along v.
    return v / std::hypot(v.x(), v.y());
}

// Where the line through a with direction u meets the line through b with direction v.
QPointF Meet(QPointF a, QPointF u, QPointF b, QPointF v)
{
    // The code solves a + u·t = b + v·s with 2-D cross products, t = cross(b − a, v) / cross(u,
    // v). Only t is needed, because the result is found by stepping t times u from a.
    const double det = u.x() * v.y() - u.y() * v.x();
    const double t = ((b.x() - a.x()) * v.y() - (b.y() - a.y()) * v.x()) / det;
    return a + u * t;
}

// The main points and elements of a circular curve between two tangents.
void CircularCurve(QPainter& p)
{
    // The centre lies below the image (y 400), so only the top of the circle shows. Its highest
    // point is QZ at (230,70).
    const QPointF o(230, 400);
    const double r = 330, half = 25;
    // half is half of the deflection angle α, so ZY and YZ sit 25° on either side of the top, and
    // α is 50°.
    const QPointF zy = Polar(o, r, 90 + half), yz = Polar(o, r, 90 - half), qz = Polar(o, r, 90);
    // JD lies on the vertical through the centre at distance R/cos(α/2) = 330/0.906 ≈ 364.1, at y
    // ≈ 35.9. Because each tangent is perpendicular to its radius, both tangents meet exactly
    // there.
    const QPointF jd(o.x(), o.y() - r / std::cos(half * M_PI / 180));
    const QPointF in = Unit(jd - zy), out = Unit(yz - jd);
    p.setPen(QPen(kLine, 2));
    p.drawLine(zy - in * 60, jd);
    p.drawLine(jd, yz + out * 60);
    p.setPen(QPen(kLine, 1.2, Qt::DashLine));
    // The dashed extension of the incoming tangent beyond JD, together with the outgoing tangent,
    // marks the angle α.
    p.drawLine(jd, jd + in * 70);
    p.drawLine(zy, zy + Unit(o - zy) * 150);
    p.drawLine(yz, yz + Unit(o - yz) * 150);
    // This vertical from JD passes through QZ (qz.x equals jd.x), so the part between them is the
    // external distance E.
    p.drawLine(jd, QPointF(qz.x(), 250));
    p.setPen(QPen(kMark, 3));
    // The red arc starts at 65° and spans 50° counterclockwise, running from YZ to ZY.
    p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), int((90 - half) * 16), int(2 * half * 16));
    p.setPen(QPen(kInk, 1.5));
    // The incoming tangent points at +25° and the outgoing at −25° in Qt's angle convention. This
    // small arc from −25° through 50° therefore spans the deflection α at JD.
    p.drawArc(QRectF(jd.x() - 34, jd.y() - 34, 68, 68), int(-half * 16), int(2 * half * 16));
    Formula(p, jd.x() + 40, jd.y() + 8, QStringLiteral("α"), 22);
    Formula(p, (zy.x() + jd.x()) / 2 - 22, (zy.y() + jd.y()) / 2 - 8, QStringLiteral("T"), 22);
    Formula(p, (yz.x() + jd.x()) / 2 + 8, (yz.y() + jd.y()) / 2 - 8, QStringLiteral("T"), 22);
    Formula(p, qz.x() + 6, (qz.y() + jd.y()) / 2 + 8, QStringLiteral("E"), 22);
    Formula(p, Polar(o, r + 14, 90 + half / 2).x() - 10, Polar(o, r + 14, 90 + half / 2).y() + 34, QStringLiteral("L"), 22);
    Formula(p, zy.x() + 30, zy.y() + 95, QStringLiteral("R"), 22);
    Point(p, zy, QStringLiteral("ZY"), {-40, 0});
    Point(p, yz, QStringLiteral("YZ"), {12, 0});
    Point(p, qz, QStringLiteral("QZ"), {-34, 24});
    Point(p, jd, QStringLiteral("JD"), {-34, 0});

    Formula(p, 480, 70, QStringLiteral("T = R·tan(α/2)"), 26);
    Formula(p, 480, 140, QStringLiteral("E = R[sec(α/2) − 1]"), 26);
    Formula(p, 775, 70, QStringLiteral("L = πRα / 180°"), 26);
    Formula(p, 775, 140, QStringLiteral("J = 2T − L"), 26);
    Text(p, 480, 200, QStringLiteral("α 转向角，R 半径，T 切线长，L 曲线长，E 外矢距，J 切曲差"), 18, false, kLine);
    Text(p, 480, 232, QStringLiteral("ZY 直圆点，QZ 曲中点，YZ 圆直点，JD 交点"), 18, false, kLine);
}

// Forward intersection: P seen from the known points A and B.
void Intersection(QPainter& p)
{
    const QPointF a(110, 210), b(420, 210), pt(250, 45);
    Arrow(p, QPointF(40, 235), QPointF(40, 30));
    Text(p, 20, 24, QStringLiteral("X 北"), 18, false, kLine);
    p.setPen(QPen(kLine, 3));
    p.drawLine(a, b);
    p.setPen(QPen(kLine, 2));
    p.drawLine(a, pt);
    p.drawLine(b, pt);
    // These are the angles of AP and BP above the horizontal, with y flipped. A gives atan2(165,
    // 140) ≈ 49.7°, and B gives atan2(165, −170) ≈ 135.9°.
    const double angleA = std::atan2(a.y() - pt.y(), pt.x() - a.x()) * 180 / M_PI;
    const double angleB = std::atan2(b.y() - pt.y(), pt.x() - b.x()) * 180 / M_PI;
    p.setPen(QPen(kInk, 1.5));
    // The arc at A runs from 0° (toward B) up to AP. The arc at B runs from BP round to 180°
    // (toward A), covering about 44.1°.
    p.drawArc(QRectF(a.x() - 45, a.y() - 45, 90, 90), 0, int(angleA * 16));
    p.drawArc(QRectF(b.x() - 45, b.y() - 45, 90, 90), int(angleB * 16), int((180 - angleB) * 16));
    Formula(p, a.x() + 50, a.y() - 14, QStringLiteral("α"), 24);
    Formula(p, b.x() - 66, b.y() - 14, QStringLiteral("β"), 24);
    Point(p, a, QStringLiteral("A"), {-26, 8});
    Point(p, b, QStringLiteral("B"), {12, 8});
    Point(p, pt, QStringLiteral("P"), {12, -6});

    // Formula returns where "x_P = " ends. The fraction starts there with the same baseline, so
    // its bar lines up with the middle of the text.
    double x = Formula(p, 470, 82, QStringLiteral("x_P = "), 25);
    Fraction(p, x, 82, QStringLiteral("x_A cotβ + x_B cotα − y_A + y_B"), QStringLiteral("cotα + cotβ"), 25);
    x = Formula(p, 470, 182, QStringLiteral("y_P = "), 25);
    Fraction(p, x, 182, QStringLiteral("y_A cotβ + y_B cotα + x_A − x_B"), QStringLiteral("cotα + cotβ"), 25);
    Text(p, 470, 240, QStringLiteral("A、B、P 按逆时针编号"), 18, false, kLine);
}

// A beam from left to right at the given height with pin and roller supports.
void SupportedBeam(QPainter& p, double left, double right, double top)
{
    p.fillRect(QRectF(left, top, right - left, 12), kFill);
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(left, top, right - left, 12));
    for (const double x : {left, right}) {
        // Both ends get the same triangle and ground line. The small circle drawn below only at
        // the right end marks that support as the roller.
        p.drawPolygon(QPolygonF{QPointF(x, top + 12), QPointF(x - 13, top + 36), QPointF(x + 13, top + 36)});
        p.drawLine(QPointF(x - 22, top + 36), QPointF(x + 22, top + 36));
    }
    // The circle spans top+37 to top+47 and sits just under the ground line at top+36.
    p.drawEllipse(QPointF(right, top + 42), 5, 5);
}

// A simply supported beam under one point load.
void BeamPointLoad(QPainter& p)
{
    // The load stands at 36% of the span: 50 + 370 × 0.36 = 183.2.
    const double left = 50, right = 420, top = 90, loadX = left + (right - left) * 0.36;
    SupportedBeam(p, left, right, top);
    Arrow(p, QPointF(loadX, 20), QPointF(loadX, top - 2), kMark);
    Formula(p, loadX + 10, 40, QStringLiteral("P"), 26);
    Arrow(p, QPointF(left, 175), QPointF(left, top + 44), kInk);
    // The right reaction arrow stops 10 pixels lower than the left one, at top+54, so its head
    // stays clear of the roller circle.
    Arrow(p, QPointF(right, 175), QPointF(right, top + 54), kInk);
    Formula(p, left + 10, 168, QStringLiteral("R_A"), 24);
    Formula(p, right - 52, 168, QStringLiteral("R_B"), 24);
    Text(p, left - 8, top - 10, QStringLiteral("A"), 20, false, kLine);
    Text(p, right - 4, top - 10, QStringLiteral("B"), 20, false, kLine);
    Dimension(p, QPointF(left, 198), QPointF(loadX, 198), QStringLiteral("a"));
    Dimension(p, QPointF(loadX, 198), QPointF(right, 198), QStringLiteral("b"));
    Dimension(p, QPointF(left, 232), QPointF(right, 232), QStringLiteral("L"), {0, -6});

    double x = Formula(p, 480, 80, QStringLiteral("R_A = "), 28);
    // Each Fraction returns the x after its bar. The next term begins 50 pixels further on, so the
    // two equations sit on one line.
    x = Fraction(p, x, 80, QStringLiteral("Pb"), QStringLiteral("L"), 28);
    x = Formula(p, x + 50, 80, QStringLiteral("R_B = "), 28);
    Fraction(p, x, 80, QStringLiteral("Pa"), QStringLiteral("L"), 28);
    x = Formula(p, 480, 190, QStringLiteral("M_{max} = "), 28);
    x = Fraction(p, x, 190, QStringLiteral("Pab"), QStringLiteral("L"), 28);
    Formula(p, x + 50, 190, QStringLiteral("b = L − a"), 28);
}

// A dipping layer cut by an inclined borehole, in the section along the dip.
void BoreholeThickness(QPainter& p)
{
    const double dip = 25 * M_PI / 180, tilt = 15 * M_PI / 180;
    // along points down-right at the dip because image y grows downward. normal is along turned a
    // quarter turn, so the band between the top and bottom boundaries is 62 pixels thick measured
    // across the layer.
    const QPointF along(std::cos(dip), std::sin(dip)), normal(-std::sin(dip), std::cos(dip));
    const QPointF top0(20, 40), bottom0 = top0 + normal * 62;
    QPainterPath layer;
    layer.moveTo(top0);
    layer.lineTo(top0 + along * 480);
    layer.lineTo(bottom0 + along * 480);
    layer.lineTo(bottom0);
    layer.closeSubpath();
    p.fillPath(layer, kFill);
    p.setPen(QPen(kLine, 2));
    p.drawLine(top0, top0 + along * 480);
    p.drawLine(bottom0, bottom0 + along * 480);
    // The hole leans away from the dip direction by the angle θ from the vertical.
    const QPointF collar(300, 0), down(-std::sin(tilt), std::cos(tilt));
    // in and out are where the hole's line crosses the top and bottom boundaries. The thick red
    // segment between them is the cut length L.
    const QPointF in = Meet(collar, down, top0, along), out = Meet(collar, down, bottom0, along);
    p.setPen(QPen(kLine, 2, Qt::DashLine));
    p.drawLine(collar, in);
    p.drawLine(out, out + down * 60);
    p.setPen(QPen(kMark, 4));
    p.drawLine(in, out);
    Formula(p, (in.x() + out.x()) / 2 + 8, (in.y() + out.y()) / 2 + 10, QStringLiteral("L"), 24);
    // True thickness: the perpendicular from the entry point to the lower boundary.
    const QPointF foot = Meet(in, normal, bottom0, along);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(in, foot);
    Formula(p, (in.x() + foot.x()) / 2 - 24, (in.y() + foot.y()) / 2 + 6, QStringLiteral("h"), 24);
    // θ from the vertical at the collar side of the entry point, α from the horizontal.
    p.setPen(QPen(kLine, 1, Qt::DotLine));
    p.drawLine(in, in - QPointF(0, 75));
    p.drawLine(top0, top0 + QPointF(110, 0));
    p.setPen(QPen(kInk, 1.5));
    // These arc angles repeat tilt (15°) and dip (25°) as literals, so they must be changed
    // together with those constants. The first arc runs from straight up clockwise to the
    // direction back toward the collar. The second runs from the top boundary at −25° up to the
    // horizontal.
    p.drawArc(QRectF(in.x() - 60, in.y() - 60, 120, 120), 90 * 16, int(-15 * 16));
    p.drawArc(QRectF(top0.x() - 90, top0.y() - 90, 180, 180), int(-25 * 16), int(25 * 16));
    Formula(p, in.x() + 14, in.y() - 64, QStringLiteral("θ"), 22);
    Formula(p, top0.x() + 94, top0.y() + 24, QStringLiteral("α"), 22);
    Text(p, 60, 220, QStringLiteral("岩层"), 18, false, kLine);
    Text(p, collar.x() + 8, 20, QStringLiteral("钻孔"), 18, false, kLine);

    // With γ = 180° the middle term changes sign and h = L·cos(α − θ). In the picture this is
    // L·cos 10° ≈ 0.985 L, which matches the 10° between the hole and the layer normal.
    Formula(p, 480, 80, QStringLiteral("h = L·|cosα·cosθ − sinα·sinθ·cosγ|"), 28);
    double x = Formula(p, 480, 160, QStringLiteral("h_v = "), 28);
    Fraction(p, x, 160, QStringLiteral("h"), QStringLiteral("cosα"), 28);
    Text(p, 480, 232, QStringLiteral("γ：钻孔倾斜方位与岩层倾向的夹角（图中 γ = 180°）"), 18, false, kLine);
}

// A circular pipe flowing part full.
void PartFullPipe(QPainter& p)
{
    const QPointF c(200, 125);
    const double r = 100, surface = 85;
    QPainterPath pipe, below, water;
    pipe.addEllipse(c, r, r);
    // The rectangle reaches from the water surface to one pixel past the bottom of the pipe, so
    // intersecting it with the disc gives the wetted segment with no gap along the rim.
    below.addRect(QRectF(c.x() - r, surface, 2 * r, r + c.y() - surface + 1));
    water = pipe.intersected(below);
    p.fillPath(water, QColor(190, 215, 240));
    p.setPen(QPen(kLine, 3));
    p.drawEllipse(c, r, r);
    // half is half the chord at the surface. The surface is 40 pixels above the centre, so half =
    // √(100² − 40²) ≈ 91.65.
    const double half = std::sqrt(r * r - (c.y() - surface) * (c.y() - surface));
    const QPointF l(c.x() - half, surface), rt(c.x() + half, surface);
    p.setPen(QPen(QColor(40, 90, 160), 2));
    p.drawLine(l, rt);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(c, l);
    p.drawLine(c, rt);
    // start is the angle of the surface's right end above the horizontal: atan2(40, 91.65) ≈
    // 23.6°.
    const double start = std::atan2(c.y() - surface, half) * 180 / M_PI;
    // The wetted perimeter runs clockwise from the right end of the surface, under
    // the bottom, to its left end.
    p.drawArc(QRectF(c.x() - 28, c.y() - 28, 56, 56), int(start * 16), int(-(180 + 2 * start) * 16));
    // The drawn proportions agree with the formula beside them. h = 140 and D = 200 give h/D =
    // 0.7, so θ = 2·arccos(−0.4) ≈ 227.2°, the same as the arc's sweep of 180 + 2 × 23.6.
    Formula(p, c.x() - 8, c.y() + 52, QStringLiteral("θ"), 24);
    Dimension(p, QPointF(70, c.y() - r), QPointF(70, c.y() + r), QStringLiteral("D"), {-18, 8});
    Dimension(p, QPointF(330, surface), QPointF(330, c.y() + r), QStringLiteral("h"), {18, 8});

    Formula(p, 430, 60, QStringLiteral("θ = 2arccos(1 − 2h/D)"), 25);
    Formula(p, 430, 120, QStringLiteral("A = D^2(θ − sinθ) / 8"), 25);
    Formula(p, 430, 180, QStringLiteral("χ = Dθ / 2,   R = A / χ"), 25);
    Formula(p, 760, 60, QStringLiteral("v = R^{2/3} i^{1/2} / n"), 25);
    Formula(p, 760, 120, QStringLiteral("Q = Av"), 25);
    Text(p, 430, 232, QStringLiteral("θ 为湿周所对的圆心角（弧度），h/D 为充满度"), 18, false, kLine);
}

// Offsets measured at equal spacing from a base line to a curved boundary.
void Offsets(QPainter& p)
{
    const double base = 190, x0 = 40, step = 55;
    // There are seven ordinates spaced 55 pixels apart, so the last one stands at x 370.
    const double heights[] = {70, 112, 135, 118, 140, 105, 60};
    QPainterPath curve;
    curve.moveTo(x0, base - heights[0]);
    for (int k = 1; k < 7; ++k) {
        const QPointF a(x0 + step * (k - 1), base - heights[k - 1]), b(x0 + step * k, base - heights[k]);
        const QPointF before = k > 1 ? QPointF(x0 + step * (k - 2), base - heights[k - 2]) : a;
        const QPointF after = k < 6 ? QPointF(x0 + step * (k + 1), base - heights[k + 1]) : b;
        // The control points are a + (b − before)/6 and b − (after − a)/6, which gives a smooth
        // curve through every ordinate top. At the ends, the missing neighbour is replaced by the
        // end point itself.
        curve.cubicTo(a + (b - before) / 6, b - (after - a) / 6, b);
    }
    QPainterPath area = curve;
    area.lineTo(x0 + step * 6, base);
    area.lineTo(x0, base);
    area.closeSubpath();
    p.fillPath(area, kFill);
    p.setPen(QPen(kMark, 3));
    p.drawPath(curve);
    p.setPen(QPen(kLine, 3));
    p.drawLine(QPointF(x0 - 20, base), QPointF(x0 + step * 6 + 20, base));
    p.setPen(QPen(kLine, 1.5));
    for (int k = 0; k < 7; ++k) {
        p.drawLine(QPointF(x0 + step * k, base), QPointF(x0 + step * k, base - heights[k]));
        // The last ordinate is labelled y_n instead of y_6, to match the general formulas on the
        // right.
        const QString label = k == 6 ? QStringLiteral("y_n") : QStringLiteral("y_%1").arg(k);
        Formula(p, x0 + step * k + 4, base - heights[k] / 2, label, 20);
    }
    // Only the first two spacings are dimensioned. Their labels sit 24 pixels below the line.
    Dimension(p, QPointF(x0, base + 22), QPointF(x0 + step, base + 22), QStringLiteral("d"), {0, 24});
    Dimension(p, QPointF(x0 + step, base + 22), QPointF(x0 + 2 * step, base + 22), QStringLiteral("d"), {0, 24});

    double x = Formula(p, 430, 85, QStringLiteral("S_1 = "), 21);
    x = Fraction(p, x, 85, QStringLiteral("d"), QStringLiteral("3"), 21);
    // The bracket continues straight after the d/3 fraction, on the same baseline.
    Formula(p, x + 2, 85, QStringLiteral("[y_0 + y_n + 4(y_1 + y_3 + …) + 2(y_2 + y_4 + …)]"), 21);
    Formula(p, 430, 165, QStringLiteral("S_2 = d[(y_0 + y_n)/2 + y_1 + y_2 + … + y_{n−1}]"), 21);
    Text(p, 430, 232, QStringLiteral("S₁ 辛普森法（n 为偶数），S₂ 梯形法"), 18, false, kLine);
}

#include "atlaspictures_book.h"
#include "atlaspictures_field.h"

bool Draw(const QString& folder, const char* name, const std::function<void(QPainter&)>& draw)
{
    // Every picture gets the same fixed size and a white background before it is drawn.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    // The image is saved as JPEG at quality 90, under the given name inside the folder. On failure
    // the path is printed to stderr and false is returned.
    if (!image.save(path, "JPEG", 90)) {
        std::fprintf(stderr, "qy_drawatlas: cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen only when none is set, so the program can run without a
    // display while an explicit choice from outside still applies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is created before the argument check, ahead of any font or painter
    // use.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qy_drawatlas <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result of mkpath is not checked here. If the folder cannot be made, that shows up as
    // failed saves in Draw.
    QDir().mkpath(folder);
    bool ok = Draw(folder, "dizhi_attitude.jpg", AttitudeFormula);
    // Draw is called before "&& ok", so one failed picture does not skip the rest. The exit code
    // is 0 when every file was written, 1 when any failed, and 2 for wrong usage.
    ok = Draw(folder, "celiang_forward1.jpg", ForwardFormula) && ok;
    ok = Draw(folder, "celiang_forward2.jpg", ForwardSketch) && ok;
    ok = Draw(folder, "jihe_triangle.jpg", Triangle) && ok;
    ok = Draw(folder, "celiang_curve.jpg", CircularCurve) && ok;
    ok = Draw(folder, "celiang_intersection.jpg", Intersection) && ok;
    ok = Draw(folder, "lixue_beam.jpg", BeamPointLoad) && ok;
    ok = Draw(folder, "dizhi_borehole.jpg", BoreholeThickness) && ok;
    ok = Draw(folder, "shuili_pipe.jpg", PartFullPipe) && ok;
    ok = Draw(folder, "jihe_offsets.jpg", Offsets) && ok;
    ok = Draw(folder, "jihe_sector.jpg", SectorSegment) && ok;
    ok = Draw(folder, "jihe_polygon.jpg", PolygonArea) && ok;
    ok = Draw(folder, "jihe_conefrustum.jpg", ConeFrustum) && ok;
    ok = Draw(folder, "jihe_cone.jpg", ConeDevelopment) && ok;
    ok = Draw(folder, "jihe_sections.jpg", TwoSections) && ok;
    ok = Draw(folder, "jihe_tank.jpg", HorizontalTank) && ok;
    ok = Draw(folder, "jihe_cap.jpg", SphericalCap) && ok;
    ok = Draw(folder, "jihe_frustum.jpg", RectangularFrustum) && ok;
    ok = Draw(folder, "jihe_grid.jpg", EarthworkGrid) && ok;
    ok = Draw(folder, "lixue_incline.jpg", InclinedPlane) && ok;
    ok = Draw(folder, "lixue_uniform.jpg", BeamUniformLoad) && ok;
    ok = Draw(folder, "lixue_cantilever.jpg", CantileverEndLoad) && ok;
    ok = Draw(folder, "lixue_section.jpg", RectangleSection) && ok;
    ok = Draw(folder, "lixue_strut.jpg", StrutEnds) && ok;
    ok = Draw(folder, "lixue_footing.jpg", StripFooting) && ok;
    ok = Draw(folder, "lixue_rankine.jpg", RankineActive) && ok;
    ok = Draw(folder, "lixue_passive.jpg", RankinePassive) && ok;
    ok = Draw(folder, "lixue_coulomb.jpg", CoulombActive) && ok;
    ok = Draw(folder, "lixue_slope.jpg", InfiniteSlope) && ok;
    ok = Draw(folder, "lixue_eccentric.jpg", EccentricBase) && ok;
    ok = Draw(folder, "lixue_forces.jpg", ConcurrentForces) && ok;
    ok = Draw(folder, "lixue_compression.jpg", CompressionCurve) && ok;
    ok = Draw(folder, "lixue_phases.jpg", SoilPhases) && ok;
    ok = Draw(folder, "shuxue_interpolation.jpg", LinearInterpolation) && ok;
    ok = Draw(folder, "shuxue_leastsquares.jpg", LeastSquaresLine) && ok;
    ok = Draw(folder, "jingji_cashflow.jpg", CashFlows) && ok;
    ok = Draw(folder, "jingji_payback.jpg", PaybackCurve) && ok;
    ok = Draw(folder, "celiang_connecting.jpg", ConnectingTraverse) && ok;
    ok = Draw(folder, "celiang_resection.jpg", Resection) && ok;
    ok = Draw(folder, "celiang_zenith.jpg", ZenithDistance) && ok;
    ok = Draw(folder, "celiang_vertical.jpg", VerticalCurve) && ok;
    ok = Draw(folder, "dizhi_planes.jpg", PlaneIntersection) && ok;
    ok = Draw(folder, "dizhi_throw.jpg", FaultThrow) && ok;
    ok = Draw(folder, "dizhi_pumping.jpg", PumpingWell) && ok;
    ok = Draw(folder, "shuili_local.jpg", LocalLosses) && ok;
    ok = Draw(folder, "shuili_vnotch.jpg", VNotchWeir) && ok;
    ok = Draw(folder, "shuili_broadweir.jpg", BroadCrestedWeir) && ok;
    ok = Draw(folder, "shuili_gate.jpg", SluiceGate) && ok;
    ok = Draw(folder, "celiang_inverse.jpg", InverseSketch) && ok;
    ok = Draw(folder, "celiang_triglevel.jpg", TrigLevelling) && ok;
    ok = Draw(folder, "celiang_closed.jpg", ClosedTraverse) && ok;
    ok = Draw(folder, "celiang_stadia.jpg", Stadia) && ok;
    ok = Draw(folder, "celiang_detail.jpg", CurveDetail) && ok;
    ok = Draw(folder, "dizhi_apparent.jpg", ApparentDip) && ok;
    ok = Draw(folder, "dizhi_threepoints.jpg", ThreePoints) && ok;
    ok = Draw(folder, "dizhi_segment.jpg", BoreholeSegment) && ok;
    ok = Draw(folder, "dizhi_slope.jpg", SlopeThickness) && ok;
    ok = Draw(folder, "dizhi_block.jpg", ReserveBlock) && ok;
    ok = Draw(folder, "dizhi_sections.jpg", SectionReserve) && ok;
    ok = Draw(folder, "shuili_trapezoid.jpg", TrapezoidChannel) && ok;
    ok = Draw(folder, "shuili_orifice.jpg", Orifice) && ok;
    ok = Draw(folder, "shuili_weir.jpg", SharpWeir) && ok;
    ok = Draw(folder, "shuili_critical.jpg", CriticalDepth) && ok;
    ok = Draw(folder, "shuili_jump.jpg", HydraulicJump) && ok;
    ok = Draw(folder, "celiang_levelling.jpg", LevellingLine) && ok;
    ok = Draw(folder, "celiang_tape.jpg", TapeSlope) && ok;
    ok = Draw(folder, "dizhi_twodips.jpg", TwoApparentDips) && ok;
    ok = Draw(folder, "dizhi_mincurve.jpg", MinimumCurvature) && ok;
    ok = Draw(folder, "shuili_darcy.jpg", DarcyPipe) && ok;
    ok = Draw(folder, "shuili_hazen.jpg", HazenWilliamsPipe) && ok;
    ok = Draw(folder, "celiang_transition.jpg", TransitionCurve) && ok;
    return ok ? 0 : 1;
}
