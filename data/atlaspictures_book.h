// Pictures of the mathematics, areas-and-volumes and mechanics books: each a
// sketch labelled with the formula's own letters on the left and the formula
// beside it, drawn with the helpers of drawatlas.cpp. Included by drawatlas.cpp
// inside its own namespace, after those helpers.

// A ground or wall line with short hatch strokes on one side (the side the
// normal (nx, ny) points to).
void Hatched(QPainter& p, QPointF a, QPointF b, QPointF normal, double spacing = 12)
{
    // Draws the line itself 2 px wide, then the hatch strokes 1 px wide.
    p.setPen(QPen(kLine, 2));
    p.drawLine(a, b);
    p.setPen(QPen(kLine, 1));
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // n is the side's normal scaled through Unit to a stroke 9 px long, and along is the line's
    // direction at 6 px; each stroke runs from the line to at + n − along, so it leans back
    // against the direction from a to b.
    const QPointF n = Unit(normal) * 9, along = d / len * 6;
    // Strokes start half a spacing in and stop before the end: a 390 px line with spacing 12 gets
    // strokes at s = 6, 18, … 378, which is 32 strokes.
    for (double s = spacing / 2; s < len; s += spacing) {
        const QPointF at = a + d / len * s;
        p.drawLine(at, at + n - along);
    }
}

void Legend(QPainter& p, double x, const QString& text)
{
    // Every legend shares the fixed y of 236 under the sketch; only its x varies from picture to
    // picture.
    Text(p, x, 236, text, 17, false, kLine);
}

// An angle arc at a vertex from one direction to another (degrees, counter-
// clockwise on the screen), with its label.
void AngleArc(QPainter& p, QPointF at, double radius, double from, double span, const QString& label, QPointF labelAt)
{
    // The arc is drawn with no brush so the wedge between the two directions stays unfilled.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    // QPainter::drawArc takes angles in sixteenths of a degree, with positive angles running
    // counter-clockwise on the screen. A start of 52° becomes 832, and any fraction of a sixteenth
    // is cut off by the int conversion.
    p.drawArc(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), int(from * 16), int(span * 16));
    Formula(p, labelAt.x(), labelAt.y(), label, 22);
}

// Three formula lines one under another from x, the way every picture here
// sets its formulas beside the sketch.
void FormulaLines(QPainter& p, double x, std::initializer_list<QString> lines, int pixels)
{
    // Rows fall at y = 60, 125 and 190, 65 px apart. The function does not limit the count: a
    // fourth line would land at 255.
    double y = 60;
    for (const QString& line : lines) {
        Formula(p, x, y, line, pixels);
        y += 65;
    }
}

// Two axes from the origin, the horizontal one `width` long, the vertical one
// 200 high, each with its letter.
void Axes(QPainter& p, QPointF origin, double width, const QString& x, const QString& y)
{
    Arrow(p, origin, origin + QPointF(width, 0));
    // Screen y grows downwards, so the vertical axis subtracts 200 from the origin to go up.
    Arrow(p, origin, origin - QPointF(0, 200));
    // The x letter sits just under the end of the horizontal axis and the y letter just left of
    // the top of the vertical one.
    Formula(p, origin.x() + width - 10, origin.y() + 24, x, 22);
    Formula(p, origin.x() - 28, origin.y() - 185, y, 22);
}

// A closed outline filled, then drawn.
void FilledOutline(QPainter& p, const QPolygonF& outline, const QColor& fill, const QPen& pen)
{
    QPainterPath path;
    path.addPolygon(outline);
    // The path is closed so the fill covers the whole polygon; fillPath uses the given colour and
    // leaves the painter's brush as it was.
    path.closeSubpath();
    p.fillPath(path, fill);
    p.setPen(pen);
    // The outline is drawn after the fill so the fill does not cover it.
    p.drawPolygon(outline);
}

// ---------------------------------------------------------------------------
// Areas and volumes

// A sector and its segment.
void SectorSegment(QPainter& p)
{
    // The radii at 52° and 128° lie symmetric about 90°, the upward vertical, so the 76° sector
    // opens straight up from o.
    const QPointF o(200, 230);
    const double r = 185, from = 52, to = 128;
    QPainterPath sector;
    sector.moveTo(o);
    // QPainterPath::arcTo takes plain degrees, unlike drawArc. Starting from o it first adds the
    // radius to the arc's start, then the arc; closing the subpath adds the second radius back to
    // o.
    sector.arcTo(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), from, to - from);
    sector.closeSubpath();
    p.fillPath(sector, kFill);
    QPainterPath segment;
    // The segment starts on the arc's first point, so closing it adds the chord and gives only the
    // part between chord and arc.
    segment.moveTo(Polar(o, r, from));
    segment.arcTo(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), from, to - from);
    segment.closeSubpath();
    // Filled after the sector, so the darker segment lies over the sector's fill.
    p.fillPath(segment, QColor(190, 210, 235));
    p.setPen(QPen(kLine, 2));
    p.drawLine(o, Polar(o, r, from));
    p.drawLine(o, Polar(o, r, to));
    p.setPen(QPen(kMark, 3));
    // The arc is stroked on its own in the marking colour and thicker than the two radii; the
    // chord follows it in ink.
    p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), int(from * 16), int((to - from) * 16));
    p.setPen(QPen(kInk, 2));
    p.drawLine(Polar(o, r, from), Polar(o, r, to));
    p.setPen(QPen(kLine, 1.2, Qt::DashLine));
    // The dashed radius at 90° bisects the angle and crosses the chord at right angles, which is
    // where the height H is read.
    p.drawLine(o, Polar(o, r, 90));
    AngleArc(p, o, 40, from, to - from, QStringLiteral("θ"), o + QPointF(-8, -48));
    // L is set just outside the arc at 62°, a little past the arc's start.
    Formula(p, Polar(o, r, 62).x() + 6, Polar(o, r, 62).y() - 4, QStringLiteral("L"), 24);
    Formula(p, o.x() + 40, o.y() - 150, QStringLiteral("C"), 22);
    Formula(p, o.x() + 6, o.y() - r + 30, QStringLiteral("H"), 20);
    Formula(p, Polar(o, r / 2, 135).x() - 14, Polar(o, r / 2, 135).y(), QStringLiteral("r"), 24);
    Text(p, o.x() - 190, o.y() - 175, QStringLiteral("弓形"), 17, false, kLine);

    // Every formula in this book starts at x 450 or further right, clear of the sketch on the
    // left.
    Formula(p, 450, 60, QStringLiteral("L = rθ,  C = 2r·sin(θ/2),  H = r[1 − cos(θ/2)]"), 22);
    Formula(p, 450, 125, QStringLiteral("S = r^2θ / 2"), 24);
    Formula(p, 450, 185, QStringLiteral("S_弓 = r^2(θ − sinθ) / 2"), 24);
    Legend(p, 450, QStringLiteral("θ 以度输入，式中按弧度计算；L 弧长，C 弦长，H 弓形高"));
}

// A polygon of numbered corners in the survey axes (x north, y east).
void PolygonArea(QPainter& p)
{
    // Six corners in screen coordinates, listed round the outline so FilledOutline gets a simple
    // polygon.
    const QPolygonF corners{QPointF(80, 170), QPointF(150, 60), QPointF(290, 45), QPointF(370, 120),
                            QPointF(300, 215), QPointF(170, 225)};
    FilledOutline(p, corners, kFill, QPen(kLine, 2.5));
    const QStringList names{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                            QStringLiteral("i"), QStringLiteral("n")};
    // One label offset per corner, in the same order as the corners and names.
    const QPointF offsets[] = {{-22, 6}, {-10, -10}, {4, -10}, {10, 4}, {10, 4}, {-14, 22}};
    for (int k = 0; k < 6; ++k)
        Point(p, corners[k], names[k], offsets[k]);
    // The survey x axis points up the screen (north) and y to the right (east), the reverse of the
    // usual mathematical axes.
    Arrow(p, QPointF(25, 240), QPointF(25, 20));
    Text(p, 32, 28, QStringLiteral("x 北"), 18, false, kLine);
    Arrow(p, QPointF(15, 232), QPointF(410, 232));
    Text(p, 395, 222, QStringLiteral("y 东"), 18, false, kLine);
    Formula(p, 228, 142, QStringLiteral("S"), 30);

    Formula(p, 450, 70, QStringLiteral("2S = |Σ (x_i + x_{i+1})(y_{i+1} − y_i)|"), 26);
    Formula(p, 450, 140, QStringLiteral("i = 1 … n，  x_{n+1} = x_1，y_{n+1} = y_1"), 24);
    Legend(p, 450, QStringLiteral("U 依次填 x₁ … xₙ，V 依次填 y₁ … yₙ（3 至 30 个顶点）"));
}

// An upright solid of revolution between two circles (a frustum of a cone, or
// a cone when the top radius is 0) in a light oblique view.
void RoundSolid(QPainter& p, QPointF base, double bottom, double top, double height, double tilt = 0.22)
{
    // apex is the centre of the top circle, height px above the centre of the base.
    const QPointF apex = base - QPointF(0, height);
    QPainterPath body;
    body.moveTo(base + QPointF(-bottom, 0));
    body.lineTo(apex + QPointF(-top, 0));
    body.lineTo(apex + QPointF(top, 0));
    body.lineTo(base + QPointF(bottom, 0));
    // The last point of the path is the base circle's 0° point, so the arc starts there with no
    // extra line. Sweeping −180° runs clockwise on the screen through the bottom of the flattened
    // ellipse: with bottom 150 and tilt 0.22 that ellipse is 300 by 66 px, and this front half
    // closes the body.
    body.arcTo(QRectF(base.x() - bottom, base.y() - bottom * tilt, 2 * bottom, 2 * bottom * tilt), 0, -180);
    p.fillPath(body, kFill);
    p.setPen(QPen(kLine, 2));
    p.drawLine(base + QPointF(-bottom, 0), apex + QPointF(-top, 0));
    p.drawLine(base + QPointF(bottom, 0), apex + QPointF(top, 0));
    // Front half of the base as a solid line; the back half below, from 0° to 180° over the top,
    // is dashed as hidden.
    p.drawArc(QRectF(base.x() - bottom, base.y() - bottom * tilt, 2 * bottom, 2 * bottom * tilt), 0, -180 * 16);
    p.setPen(QPen(kLine, 1.2, Qt::DashLine));
    p.drawArc(QRectF(base.x() - bottom, base.y() - bottom * tilt, 2 * bottom, 2 * bottom * tilt), 0, 180 * 16);
    // With top 0 the solid is a cone, the two sides meet at the apex and there is no top circle to
    // draw.
    if (top > 0) {
        p.setPen(QPen(kLine, 2));
        p.drawEllipse(QRectF(apex.x() - top, apex.y() - top * tilt, 2 * top, 2 * top * tilt));
    }
}

void ConeFrustum(QPainter& p)
{
    const QPointF base(210, 205);
    // The same 150, 85 and 160 are used below for the R line, the r line and the dashed axis, so
    // they touch the solid's outline.
    RoundSolid(p, base, 150, 85, 160);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.drawLine(base, base - QPointF(0, 160));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(base, base + QPointF(150, 0));
    // The r line runs along the top circle from the axis to its right end.
    p.drawLine(base - QPointF(0, 160), base + QPointF(85, -160));
    Formula(p, base.x() + 60, base.y() + 24, QStringLiteral("R"), 24);
    Formula(p, base.x() + 34, base.y() - 176, QStringLiteral("r"), 22);
    Formula(p, base.x() - 22, base.y() - 70, QStringLiteral("h"), 24);
    Formula(p, base.x() + 128, base.y() - 80, QStringLiteral("l"), 24);

    FormulaLines(p, 450, {QStringLiteral("V = πh(R^2 + Rr + r^2) / 3"),
                        QStringLiteral("l = √[(R − r)^2 + h^2]"),
                        QStringLiteral("S_侧 = π(R + r)l")}, 26);
    Legend(p, 720, QStringLiteral("r = 0 时为圆锥"));
}

void ConeDevelopment(QPainter& p)
{
    const QPointF base(120, 205);
    RoundSolid(p, base, 90, 0, 175);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.drawLine(base, base - QPointF(0, 175));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(base, base + QPointF(90, 0));
    Formula(p, base.x() + 36, base.y() + 24, QStringLiteral("r"), 24);
    Formula(p, base.x() - 22, base.y() - 80, QStringLiteral("h"), 24);
    Formula(p, base.x() + 52, base.y() - 100, QStringLiteral("l"), 24);
    // The development: a sector of radius l and angle θ, opening downwards.
    const QPointF o(330, 30);
    // span is the development's angle 360·r/l of a cone with r 90 and h 175: l = √(8100 + 30625) ≈
    // 196.8, so span ≈ 164.6°. The sector is drawn with radius 125 rather than 196.8, which scales
    // it down but keeps its angle.
    const double l = 125, span = 360 * 90 / std::hypot(90.0, 175.0);
    QPainterPath fan;
    fan.moveTo(o);
    // On the screen −90° points straight down, so the sector runs from about −172.3° for 164.6°
    // and opens below o.
    fan.arcTo(QRectF(o.x() - l, o.y() - l, 2 * l, 2 * l), -90 - span / 2, span);
    fan.closeSubpath();
    p.fillPath(fan, kFill);
    p.setPen(QPen(kLine, 2));
    p.drawPath(fan);
    AngleArc(p, o, 26, -90 - span / 2, span, QStringLiteral("θ"), o + QPointF(-6, 48));
    // The label l sits 60% of the way out along the first edge of the sector.
    Formula(p, Polar(o, l * 0.6, -90 - span / 2).x() - 4, Polar(o, l * 0.6, -90 - span / 2).y() - 8, QStringLiteral("l"), 22);
    Text(p, 305, 200, QStringLiteral("展开图"), 17, false, kLine);

    FormulaLines(p, 470, {QStringLiteral("l = √(r^2 + h^2),   S_侧 = πrl"),
                        QStringLiteral("S_全 = πr(r + l)"),
                        QStringLiteral("θ = 360°·r / l")}, 25);
}

// A trapezoidal cross-section (a road or channel cut) drawn at an offset.
QPolygonF CrossSection(QPointF origin, double bottom, double depth, double slope)
{
    // Corners go bottom left, bottom right, top right, top left; the top is depth px higher, and
    // each side runs out slope·depth px. With bottom 120, depth 70 and slope 0.9 the top is 120 +
    // 2·63 = 246 px wide.
    return QPolygonF{origin, origin + QPointF(bottom, 0), origin + QPointF(bottom + slope * depth, -depth),
                     origin + QPointF(-slope * depth, -depth)};
}

void TwoSections(QPainter& p)
{
    // The far section is shifted up and to the right to read as lying further back; it shares the
    // bottom width and slope but is only 45 deep.
    const QPointF shift(150, -70);
    const QPolygonF near = CrossSection(QPointF(80, 215), 120, 70, 0.9);
    const QPolygonF far = CrossSection(QPointF(80, 215) + shift, 120, 45, 0.9);
    p.setPen(QPen(kLine, 1.2, Qt::DashLine));
    // Dashed lines join corners of the same index, which the fixed corner order of CrossSection
    // makes the matching corners.
    for (int k = 0; k < 4; ++k)
        p.drawLine(near[k], far[k]);
    // The far section is drawn first so the near one covers it where they overlap.
    for (const QPolygonF& s : {far, near})
        FilledOutline(p, s, kFill, QPen(kLine, 2.5));
    Formula(p, 125, 195, QStringLiteral("A_1"), 24);
    Formula(p, 275, 128, QStringLiteral("A_2"), 24);
    Dimension(p, near[1] + QPointF(20, 8), far[1] + QPointF(20, 8), QStringLiteral("L"), {18, 10});

    Formula(p, 470, 80, QStringLiteral("V_1 = (A_1 + A_2)L / 2"), 26);
    Formula(p, 470, 160, QStringLiteral("V_2 = L(A_1 + A_2 + √(A_1A_2)) / 3"), 26);
    Legend(p, 470, QStringLiteral("V₁ 平均断面法，V₂ 棱台法；填方、挖方分别计算"));
}

void HorizontalTank(QPainter& p)
{
    const QPointF c(120, 112);
    const double r = 88, surface = 136;
    QPainterPath shell, below;
    shell.addEllipse(c, r, r);
    // The rectangle runs from the surface to 1 px below the circle's bottom: 88 + 112 − 136 + 1 =
    // 65 px, from y 136 to 201, so its intersection with the shell is the liquid.
    below.addRect(QRectF(c.x() - r, surface, 2 * r, r + c.y() - surface + 1));
    p.fillPath(shell.intersected(below), QColor(190, 215, 240));
    p.setPen(QPen(kLine, 3));
    p.drawEllipse(c, r, r);
    // half is half the surface chord: √(88² − 24²) = √7168 ≈ 84.7 px, with the surface 24 px below
    // the centre.
    const double half = std::sqrt(r * r - (surface - c.y()) * (surface - c.y()));
    p.setPen(QPen(QColor(40, 90, 160), 2));
    p.drawLine(QPointF(c.x() - half, surface), QPointF(c.x() + half, surface));
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(c, QPointF(c.x() - half, surface));
    p.drawLine(c, QPointF(c.x() + half, surface));
    p.drawLine(c, c - QPointF(0, r));
    // The right end of the chord lies below the centre, so start = atan2(−24, 84.7) ≈ −15.8°. The
    // span −(180 + 2·start) ≈ −148.4° runs clockwise from there under the centre to the left end,
    // marking the angle on the side of the liquid.
    const double start = std::atan2(c.y() - surface, half) * 180 / M_PI;
    AngleArc(p, c, 22, start, -(180 + 2 * start), QStringLiteral("θ"), c + QPointF(-6, 45));
    Formula(p, c.x() + 6, c.y() - 50, QStringLiteral("R"), 22);
    // h runs from the surface to the tank's bottom at c.y + r = 200, 64 px.
    Dimension(p, QPointF(c.x() + r + 16, surface), QPointF(c.x() + r + 16, c.y() + r), QStringLiteral("h"), {14, 8});
    // The tank from the side.
    const QRectF side(270, c.y() - r, 140, 2 * r);
    // The liquid in the side view is filled from the same surface height before the rounded
    // outline is drawn over it.
    p.fillRect(QRectF(side.left(), surface, side.width(), side.bottom() - surface), QColor(190, 215, 240));
    p.setPen(QPen(kLine, 3));
    p.drawRoundedRect(side, 18, 18);
    Dimension(p, QPointF(side.left(), side.bottom() + 16), QPointF(side.right(), side.bottom() + 16), QStringLiteral("L"), {0, 24});

    Formula(p, 450, 60, QStringLiteral("θ = 2arccos[(R − h) / R]"), 25);
    Formula(p, 450, 120, QStringLiteral("A = R^2(θ − sinθ) / 2,   V = AL"), 25);
    Formula(p, 450, 180, QStringLiteral("P = A / πR^2"), 25);
    Legend(p, 450, QStringLiteral("θ 为液面弦所对的圆心角（弧度），不计两端封头"));
}

void SphericalCap(QPainter& p)
{
    const QPointF o(180, 130);
    // cut is the y of the cap's base circle, h below the sphere's top: 130 − 105 + 62 = 87.
    const double r = 105, h = 62, cut = o.y() - r + h;
    // a is the base circle's radius: √(62·148) = √9176 ≈ 95.8 px.
    const double a = std::sqrt(h * (2 * r - h));
    QPainterPath ball, top;
    ball.addEllipse(o, r, r);
    // The rectangle spans from the sphere's top down h px to the cut, so its intersection with the
    // ball is the cap.
    top.addRect(QRectF(o.x() - r, o.y() - r, 2 * r, h));
    p.fillPath(ball.intersected(top), kFill);
    p.setPen(QPen(kLine, 1.2, Qt::DashLine));
    p.drawEllipse(o, r, r);
    p.setPen(QPen(kLine, 2.5));
    // half is the angle from the vertical to the cap's rim: asin(95.8 / 105) ≈ 65.8°, so the solid
    // arc runs from 24.2° for 131.6°, and both of its ends lie on the cut line.
    const double half = std::asin(a / r) * 180 / M_PI;
    p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), int((90 - half) * 16), int(2 * half * 16));
    // The base circle is an ellipse only 0.36·a high, about 34 px, centred on the cut.
    p.drawEllipse(QRectF(o.x() - a, cut - a * 0.18, 2 * a, a * 0.36));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(o, QPointF(o.x() + a, cut));
    p.drawLine(QPointF(o.x(), cut), QPointF(o.x() + a, cut));
    Formula(p, o.x() + a / 2 - 6, cut - 8, QStringLiteral("a"), 22);
    Formula(p, o.x() + a / 2 + 16, (o.y() + cut) / 2 + 14, QStringLiteral("R"), 22);
    Dimension(p, QPointF(o.x() - r - 20, o.y() - r), QPointF(o.x() - r - 20, cut), QStringLiteral("h"), {-16, 8});
    Point(p, o, QStringLiteral("O"), {-22, 6}, kLine);

    FormulaLines(p, 450, {QStringLiteral("a = √[h(2R − h)]"),
                        QStringLiteral("S = 2πRh"),
                        QStringLiteral("V = πh^2(3R − h) / 3")}, 26);
    Legend(p, 720, QStringLiteral("h = R 时为半球"));
}

// A frustum with rectangular bases in a light oblique view.
void RectangularFrustum(QPainter& p)
{
    const QPointF depth(60, -35);
    const double a = 250, h = 120;
    // b0 and b1 are the front corners of the bottom, b2 and b3 the back ones, moved by depth up
    // and to the right to suggest the receding side.
    const QPointF b0(40, 225), b1 = b0 + QPointF(a, 0), b2 = b1 + depth, b3 = b0 + depth;
    const QPointF lift(0, -h), in(45, -6);
    // The top corners are raised h and pulled 45 px in from each side, with small vertical shifts,
    // so the top reads as the smaller base.
    const QPointF t0 = b0 + lift + in, t1 = b1 + lift + QPointF(-45, -6), t2 = b2 + lift + QPointF(-45, 10),
                  t3 = b3 + lift + QPointF(45, 10);
    QPainterPath solid;
    // The fill takes only the solid's silhouette: the two front-bottom corners, the back-right
    // corners and the two top corners on the left.
    solid.addPolygon(QPolygonF{b0, b1, b2, t2, t3, t0});
    p.fillPath(solid, kFill);
    p.setPen(QPen(kLine, 1.2, Qt::DashLine));
    // The three edges that meet at the hidden back-left corner b3 are drawn dashed.
    p.drawLine(b0, b3);
    p.drawLine(b3, b2);
    p.drawLine(b3, t3);
    p.setPen(QPen(kLine, 2));
    p.drawPolyline(QPolygonF{b0, b1, b2});
    p.drawPolygon(QPolygonF{t0, t1, t2, t3});
    p.drawLine(b0, t0);
    p.drawLine(b1, t1);
    p.drawLine(b2, t2);
    Formula(p, (b0.x() + b1.x()) / 2, b0.y() + 22, QStringLiteral("a"), 22);
    Formula(p, (b1.x() + b2.x()) / 2 + 10, (b1.y() + b2.y()) / 2 + 16, QStringLiteral("b"), 22);
    Formula(p, (t0.x() + t1.x()) / 2, t0.y() - 8, QStringLiteral("a_1"), 22);
    Formula(p, (t1.x() + t2.x()) / 2 + 8, (t1.y() + t2.y()) / 2, QStringLiteral("b_1"), 22);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    // h runs between the centres of the two bases, each taken as the midpoint of a diagonal.
    const QPointF foot = (b0 + b2) / 2, topCentre = (t0 + t2) / 2;
    p.drawLine(foot, topCentre);
    Formula(p, foot.x() + 6, (foot.y() + topCentre.y()) / 2 + 10, QStringLiteral("h"), 22);

    FormulaLines(p, 400, {QStringLiteral("V = h[ab + a_1b_1 + (a + a_1)(b + b_1)] / 6"),
                        QStringLiteral("A_1 = ab,   A_2 = a_1b_1"),
                        QStringLiteral("V_2 = h(A_1 + A_2 + √(A_1A_2)) / 3")}, 24);
    Legend(p, 400, QStringLiteral("V 拟柱体公式（上下底不相似亦准确），V₂ 棱台公式"));
}

// A grid of squares with the corner heights and the number of squares at each corner.
void EarthworkGrid(QPainter& p)
{
    const double a = 90, x0 = 40, y0 = 35;
    const int cols = 3, rows = 2;
    p.fillRect(QRectF(x0, y0, a * cols, a * rows), kFill);
    p.setPen(QPen(kLine, 2));
    for (int i = 0; i <= cols; ++i)
        p.drawLine(QPointF(x0 + a * i, y0), QPointF(x0 + a * i, y0 + a * rows));
    for (int j = 0; j <= rows; ++j)
        p.drawLine(QPointF(x0, y0 + a * j), QPointF(x0 + a * cols, y0 + a * j));
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const bool edgeX = i == 0 || i == cols, edgeY = j == 0 || j == rows;
            // A corner of the whole grid counts 1 square, a corner on an edge 2 and an inside
            // corner 4. On this 3 by 2 grid that gives four 1s, six 2s and two 4s, twelve corners
            // in all; the rectangle has no corner shared by 3 squares.
            const int n = edgeX && edgeY ? 1 : edgeX || edgeY ? 2 : 4;
            Point(p, QPointF(x0 + a * i, y0 + a * j), QString::number(n), {6, -6});
        }
    Formula(p, x0 + a / 2 - 8, y0 + a * rows + 26, QStringLiteral("a"), 22);
    Formula(p, x0 + a * cols + 12, y0 + a / 2 + 8, QStringLiteral("a"), 22);
    // h_4 sits by (x0 + a, y0 + a), which is one of the two inside corners.
    Formula(p, x0 + a + 14, y0 + a + 30, QStringLiteral("h_4"), 22);
    Formula(p, x0 + 14, y0 + 30, QStringLiteral("h_1"), 22);
    Formula(p, x0 + a + 14, y0 + 30, QStringLiteral("h_2"), 22);

    Formula(p, 400, 70, QStringLiteral("V = a^2(Σh_1 + 2Σh_2 + 3Σh_3 + 4Σh_4) / 4"), 24);
    Formula(p, 400, 140, QStringLiteral("h = 地面高程 − 设计高程（挖方为正）"), 24);
    Legend(p, 400, QStringLiteral("角点旁数字为该点所属的方格数 n，填入 V；h 依次填入 U"));
}

// ---------------------------------------------------------------------------
// Mechanics

void InclinedPlane(QPainter& p)
{
    const double th = 28 * M_PI / 180;
    // The top of the slope is 390·tan 28° ≈ 207 px above the foot, at y ≈ 12.6.
    const QPointF foot(30, 220), end(420, 220), top(420, 220 - 390 * std::tan(th));
    Hatched(p, foot, end, {0, 1});
    p.setPen(QPen(kLine, 2));
    p.drawLine(foot, top);
    p.drawLine(end, top);
    AngleArc(p, foot, 70, 0, 28, QStringLiteral("θ"), foot + QPointF(78, -10));
    // along is the unit vector up the slope on the screen. normal points down and to the right,
    // into the body under the slope, so subtracting it moves away from the surface.
    const QPointF along(std::cos(th), -std::sin(th)), normal(std::sin(th), std::cos(th));
    // The block's centre lies 170 px up the slope and 32 px off it, half the block's 64 px height.
    const QPointF c = foot + along * 170 - normal * 32;
    QPolygonF block;
    for (const QPointF& k : {QPointF(-35, 0), QPointF(35, 0), QPointF(35, 64), QPointF(-35, 64)})
        block << c + along * k.x() - normal * (k.y() - 32);
    p.setBrush(kFill);
    p.setPen(QPen(kLine, 2));
    p.drawPolygon(block);
    // The brush is cleared again so the arrows and labels after this are not filled.
    p.setBrush(Qt::NoBrush);
    Arrow(p, c, c + QPointF(0, 95), kMark);
    Formula(p, c.x() + 6, c.y() + 95, QStringLiteral("G"), 24);
    // N starts at the middle of the block's face away from the slope and points out along −normal.
    Arrow(p, c - normal * 32, c - normal * 80, kInk);
    Formula(p, (c - normal * 80).x() - 26, (c - normal * 80).y() + 4, QStringLiteral("N"), 24);
    Arrow(p, c + along * 36, c + along * 120, kInk);
    Formula(p, (c + along * 120).x() + 4, (c + along * 120).y() - 6, QStringLiteral("P"), 24);
    // F starts on the surface just past the block's lower end (36 beyond its 35 px half length)
    // and points down the slope.
    Arrow(p, c - along * 36 + normal * 32, c - along * 110 + normal * 32, kMark);
    Formula(p, (c - along * 110 + normal * 32).x() + 6, (c - along * 110 + normal * 32).y() - 10, QStringLiteral("F"), 24);

    FormulaLines(p, 470, {QStringLiteral("N = G·cosθ,   G_t = G·sinθ"),
                        QStringLiteral("F = μN"),
                        QStringLiteral("P = G(sinθ + μ·cosθ)")}, 25);
    Legend(p, 470, QStringLiteral("P 沿斜面匀速上推所需的力；Gt ≤ F 时自锁"));
}

void BeamUniformLoad(QPainter& p)
{
    const double left = 50, right = 410, top = 100;
    SupportedBeam(p, left, right, top);
    p.setPen(QPen(kMark, 1.5));
    p.drawLine(QPointF(left, 50), QPointF(right, 50));
    // Arrows every 30 px from 50 to 410, thirteen in all; the +1 keeps the last one at x 410
    // inside the loop.
    for (double x = left; x <= right + 1; x += 30)
        Arrow(p, QPointF(x, 50), QPointF(x, top - 2), kMark);
    Formula(p, (left + right) / 2 - 8, 40, QStringLiteral("q"), 26);
    QPainterPath bent;
    bent.moveTo(left, top + 6);
    // A quadratic curve sags half as far as its control point at the middle: 2·34 down for the
    // control gives 34 at the centre, at top + 40, which is where the f_max dimension ends.
    bent.quadTo((left + right) / 2, top + 6 + 2 * 34, right, top + 6);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.drawPath(bent);
    Dimension(p, QPointF((left + right) / 2, top + 8), QPointF((left + right) / 2, top + 40), QStringLiteral("f_{max}"), {40, 16});
    Dimension(p, QPointF(left, 215), QPointF(right, 215), QStringLiteral("L"), {0, -6});

    FormulaLines(p, 460, {QStringLiteral("M_{max} = qL^2 / 8"),
                        QStringLiteral("V_{max} = qL / 2"),
                        QStringLiteral("f_{max} = 5qL^4 / (384EI)")}, 26);
    Legend(p, 740, QStringLiteral("E 弹性模量，I 惯性矩"));
}

void CantileverEndLoad(QPainter& p)
{
    const double wall = 60, tip = 400, top = 90;
    // The normal (−1, 0) puts the hatch on the left of the wall line, away from the beam.
    Hatched(p, QPointF(wall, 40), QPointF(wall, 170), {-1, 0});
    p.fillRect(QRectF(wall, top, tip - wall, 12), kFill);
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(wall, top, tip - wall, 12));
    Arrow(p, QPointF(tip - 6, 20), QPointF(tip - 6, top - 2), kMark);
    Formula(p, tip + 4, 40, QStringLiteral("P"), 26);
    QPainterPath bent;
    bent.moveTo(wall, top + 6);
    // The control point is level with the beam, so the curve leaves the wall horizontal and ends
    // 60 px down at the tip, the length of the f dimension.
    bent.quadTo((wall + tip) / 2 + 40, top + 6, tip, top + 6 + 60);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.drawPath(bent);
    Dimension(p, QPointF(tip + 40, top + 6), QPointF(tip + 40, top + 66), QStringLiteral("f"), {14, 8});
    Formula(p, tip - 40, top + 36, QStringLiteral("θ"), 22);
    Dimension(p, QPointF(wall, 215), QPointF(tip, 215), QStringLiteral("L"), {0, -6});

    FormulaLines(p, 480, {QStringLiteral("M_{max} = PL"),
                        QStringLiteral("f_{max} = PL^3 / (3EI)"),
                        QStringLiteral("θ_{max} = PL^2 / (2EI)")}, 26);
}

void RectangleSection(QPainter& p)
{
    const QRectF r(140, 32, 120, 170);
    p.fillRect(r, kFill);
    p.setPen(QPen(kLine, 2.5));
    p.drawRect(r);
    p.setPen(QPen(kInk, 1.2, Qt::DashDotLine));
    // The dash-dot centre lines cross at the rectangle's centre and run 50 px out past each side
    // horizontally, 25 above and 20 below.
    p.drawLine(QPointF(r.left() - 50, r.center().y()), QPointF(r.right() + 50, r.center().y()));
    p.drawLine(QPointF(r.center().x(), r.top() - 25), QPointF(r.center().x(), r.bottom() + 20));
    Formula(p, r.right() + 54, r.center().y() + 8, QStringLiteral("x"), 22);
    Formula(p, r.center().x() + 6, r.top() - 12, QStringLiteral("y"), 22);
    Dimension(p, QPointF(r.left(), r.bottom() + 16), QPointF(r.right(), r.bottom() + 16), QStringLiteral("b"), {0, 22});
    Dimension(p, QPointF(r.left() - 18, r.top()), QPointF(r.left() - 18, r.bottom()), QStringLiteral("h"), {-16, -24});

    FormulaLines(p, 400, {QStringLiteral("A = bh,   I_x = bh^3/12,   W_x = bh^2/6"),
                        QStringLiteral("I_y = hb^3/12,   W_y = hb^2/6"),
                        QStringLiteral("i_x = √(I_x/A) = h / √12")}, 25);
    Legend(p, 400, QStringLiteral("x 轴平行于 b 边并通过形心"));
}

// The four end conditions of a strut and their length factors.
void StrutEnds(QPainter& p)
{
    const double tops[] = {38, 38, 38, 38}, height = 150;
    const char* factors[] = {"μ = 1", "μ = 0.7", "μ = 0.5", "μ = 2"};
    for (int k = 0; k < 4; ++k) {
        // Four struts 100 px apart at x 50, 150, 250 and 350, each 150 px tall from y 38.
        const double x = 50 + 100 * k, top = tops[k], bottom = top + height;
        // Strut 0 is pinned at both ends, 1 fixed below and pinned above, 2 fixed at both ends, 3
        // fixed below and free above, in the order of the factors.
        const bool fixedBottom = k > 0, fixedTop = k == 2, freeTop = k == 3;
        p.setPen(QPen(kLine, 3));
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
        // With spacing 8 over a 50 px base there are hatch strokes at 4, 12, … 44, six in all; the
        // normal (0, 1) puts them under the base.
        if (fixedBottom)
            Hatched(p, QPointF(x - 25, bottom), QPointF(x + 25, bottom), {0, 1}, 8);
        else {
            p.setPen(QPen(kLine, 2));
            // A pinned end is a triangle of 22 by 18 px with its apex on the strut's end.
            p.drawPolygon(QPolygonF{QPointF(x, bottom), QPointF(x - 11, bottom + 18), QPointF(x + 11, bottom + 18)});
        }
        if (fixedTop)
            Hatched(p, QPointF(x - 25, top), QPointF(x + 25, top), {0, -1}, 8);
        else if (!freeTop) {
            p.setPen(QPen(kLine, 2));
            p.drawPolygon(QPolygonF{QPointF(x, top), QPointF(x - 11, top - 18), QPointF(x + 11, top - 18)});
        }
        Arrow(p, QPointF(x, top - 38), QPointF(x, top - 20), kMark);
        Formula(p, x - 28, bottom + 40, QString::fromUtf8(factors[k]), 19);
    }
    Formula(p, 12, 125, QStringLiteral("l"), 22);

    FormulaLines(p, 470, {QStringLiteral("P_{cr} = π^2EI / (μl)^2,   σ_{cr} = P_{cr} / A"),
                        QStringLiteral("λ = μl / i,   i = √(I / A)"),
                        QStringLiteral("λ ≥ λ_p 时欧拉公式适用")}, 25);
}

// A strip footing at depth d under a central load.
void StripFooting(QPainter& p)
{
    const double ground = 70, base = 160, left = 150, right = 290;
    p.fillRect(QRectF(20, ground, 400, 180), QColor(238, 232, 220));
    // The ground hatch stops 10 px short of the footing on each side.
    Hatched(p, QPointF(20, ground), QPointF(left - 10, ground), {0, 1});
    Hatched(p, QPointF(right + 10, ground), QPointF(420, ground), {0, 1});
    p.fillRect(QRectF(left, base - 30, right - left, 30), QColor(200, 200, 200));
    // The stem is 45 px narrower than the slab on each side and rises 20 px above the ground line.
    p.fillRect(QRectF(left + 45, ground - 20, right - left - 90, base - 30 - ground + 20), QColor(200, 200, 200));
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(left, base - 30, right - left, 30));
    p.drawRect(QRectF(left + 45, ground - 20, right - left - 90, base - 30 - ground + 20));
    Arrow(p, QPointF((left + right) / 2, 10), QPointF((left + right) / 2, ground - 22), kMark);
    // The failure surface of the general shear under the footing, both sides.
    QPainterPath slip;
    slip.moveTo(left, base);
    // Each slip curve starts under a footing edge at the base, dips outwards and comes up to the
    // ground 95 px beyond that edge.
    slip.quadTo(left - 20, base + 75, left - 95, ground + 2);
    slip.moveTo(right, base);
    slip.quadTo(right + 20, base + 75, right + 95, ground + 2);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.drawPath(slip);
    Dimension(p, QPointF(left, base + 14), QPointF(right, base + 14), QStringLiteral("b"), {0, 24});
    // d runs from the ground at 70 to the base at 160.
    Dimension(p, QPointF(right + 30, ground), QPointF(right + 30, base), QStringLiteral("d"), {14, 8});
    Formula(p, 40, ground + 40, QStringLiteral("γ_0"), 22);
    Formula(p, 40, base + 60, QStringLiteral("γ, c, φ"), 22);

    FormulaLines(p, 450, {QStringLiteral("N_q = e^{πtanφ}tan^2(45° + φ/2),  N_c = (N_q − 1)cotφ"),
                        QStringLiteral("N_γ = 2(N_q + 1)tanφ"),
                        QStringLiteral("p_u = cN_c + γ_0dN_q + γbN_γ/2,   f_a = p_u / K")}, 22);
}

// A retaining wall with level backfill on its right, from its back at backX.
void WallWithBackfill(QPainter& p, double backX, double top, double bottom)
{
    // The fill reaches from the wall's back to x 430; the wall is 40 px thick on the left of
    // backX.
    p.fillRect(QRectF(backX, top, 430 - backX, bottom - top), QColor(238, 232, 220));
    p.fillRect(QRectF(backX - 40, top, 40, bottom - top), QColor(200, 200, 200));
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(backX - 40, top, 40, bottom - top));
    Hatched(p, QPointF(backX, top), QPointF(430, top), {0, 1});
}

// A pressure diagram against the wall's back, in the fill.
void PressureDiagram(QPainter& p, const QPolygonF& diagram)
{
    FilledOutline(p, diagram, QColor(245, 205, 205), QPen(kMark, 2));
}

void RankineActive(QPainter& p)
{
    const double back = 120, top = 40, bottom = 220, crack = 85;
    WallWithBackfill(p, back, top, bottom);
    // No pressure acts above the crack depth: the triangle starts at y 85, 45 px under the top,
    // and widens to 130 px at the base.
    PressureDiagram(p, QPolygonF{QPointF(back, crack), QPointF(back, bottom), QPointF(back + 130, bottom)});
    Dimension(p, QPointF(back - 55, top), QPointF(back - 55, crack), QStringLiteral("z_0"), {-22, 8});
    Dimension(p, QPointF(410, top), QPointF(410, bottom), QStringLiteral("H"), {-16, 8});
    Formula(p, back + 120, bottom + 24, QStringLiteral("p_a"), 22);
    // The resultant acts at a third of the loaded height above the base: 220 − 135/3 = 175.
    const double at = bottom - (bottom - crack) / 3;
    Arrow(p, QPointF(back + 100, at), QPointF(back + 2, at), kInk);
    Formula(p, back + 104, at + 8, QStringLiteral("E_a"), 22);
    Formula(p, 290, 110, QStringLiteral("γ, c, φ"), 22);

    FormulaLines(p, 450, {QStringLiteral("K_a = tan^2(45° − φ/2),   p_a = γHK_a − 2c√K_a"),
                        QStringLiteral("z_0 = 2c / (γ√K_a)"),
                        QStringLiteral("E_a = p_a(H − z_0) / 2")}, 23);
    Legend(p, 450, QStringLiteral("墙背竖直光滑、填土水平；z₀ 以上为拉裂区"));
}

void RankinePassive(QPainter& p)
{
    const double back = 120, top = 40, bottom = 220, zc = 70;
    WallWithBackfill(p, back, top, bottom);
    // The pressure is 35 px wide at the top and 150 at the base, a trapezoid rather than a
    // triangle as in the active case.
    PressureDiagram(p, QPolygonF{QPointF(back, top), QPointF(back, bottom), QPointF(back + 150, bottom),
                                 QPointF(back + 35, top)});
    // The arrow left of the wall shows it pushed towards the fill.
    Arrow(p, QPointF(back - 115, 140), QPointF(back - 45, 140), kInk);
    Text(p, back - 112, 128, QStringLiteral("挤压"), 16, false, kLine);
    Formula(p, back + 36, top - 6, QStringLiteral("p_0"), 22);
    Formula(p, back + 140, bottom + 24, QStringLiteral("p_p"), 22);
    Arrow(p, QPointF(back + 130, bottom - zc), QPointF(back + 2, bottom - zc), kInk);
    Formula(p, back + 134, bottom - zc + 8, QStringLiteral("E_p"), 22);
    Dimension(p, QPointF(back - 55, bottom - zc), QPointF(back - 55, bottom), QStringLiteral("z_c"), {-22, 8});
    Dimension(p, QPointF(410, top), QPointF(410, bottom), QStringLiteral("H"), {-16, 8});
    Formula(p, 300, 110, QStringLiteral("γ, c, φ"), 22);

    FormulaLines(p, 450, {QStringLiteral("K_p = tan^2(45° + φ/2),   p_0 = 2c√K_p"),
                        QStringLiteral("p_p = γHK_p + 2c√K_p"),
                        QStringLiteral("E_p = γH^2K_p/2 + 2cH√K_p")}, 23);
    Legend(p, 450, QStringLiteral("墙背竖直光滑、填土水平；墙向填土挤压"));
}

void CoulombActive(QPainter& p)
{
    // Wall and fill surface stay below the picture's top edge (the surface rises
    // 240 * tan β from the wall's top).
    const double alpha = 12 * M_PI / 180, beta = 14 * M_PI / 180, h = 150;
    // topBack lies h up and h·tan α to the left of the heel: (200 − 31.9, 220 − 150) ≈ (168, 70).
    const QPointF heel(200, 220), topBack = heel + QPointF(-h * std::tan(alpha), -h);
    // The wall (its back leaning over the fill), the sloping fill and a trial
    // failure plane from the heel.
    QPolygonF wall{heel, topBack, topBack + QPointF(-40, 0), heel + QPointF(-110, 0)};
    // The wall is filled and outlined first so it shows even where the fill is not painted.
    p.setBrush(QColor(200, 200, 200));
    p.setPen(QPen(kLine, 2));
    p.drawPolygon(wall);
    p.setBrush(Qt::NoBrush);
    // surfaceEnd ≈ (408, 10): 240 px along and 59.8 px up from topBack.
    const QPointF surfaceEnd = topBack + QPointF(240, -240 * std::tan(beta));
    QPainterPath fill;
    fill.moveTo(heel);
    fill.lineTo(topBack);
    fill.lineTo(surfaceEnd);
    fill.lineTo(surfaceEnd.x(), heel.y());
    fill.closeSubpath();
    p.fillPath(fill, QColor(238, 232, 220));
    Hatched(p, topBack, surfaceEnd, {std::sin(beta), std::cos(beta)});
    // The ground line runs under both the wall and the fill, from the wall's toe to below
    // surfaceEnd.
    Hatched(p, heel + QPointF(-110, 0), QPointF(surfaceEnd.x(), heel.y()), {0, 1});
    p.setPen(QPen(kLine, 2));
    // The outline is stroked again, brush now cleared, because the fill shares the edge from heel
    // to topBack and was painted over half of that line.
    p.drawPolygon(wall);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    // The dashed trial failure plane rises from the heel at about 43° (160 up over 170 across).
    p.drawLine(heel, heel + QPointF(170, -160));
    p.setPen(QPen(kLine, 1, Qt::DotLine));
    // The dotted vertical and horizontal give the references that the α and β arcs are measured
    // from.
    p.drawLine(heel, heel - QPointF(0, h));
    p.drawLine(topBack, topBack + QPointF(90, 0));
    // The α arc starts at the upward vertical, 90°, and turns 12° counter-clockwise towards the
    // leaning back.
    AngleArc(p, heel, 60, 90, 12, QStringLiteral("α"), heel + QPointF(2, -66));
    AngleArc(p, topBack, 70, 0, 14, QStringLiteral("β"), topBack + QPointF(74, -2));
    // The thrust at a third of the height, δ from the back's normal.
    const QPointF at = heel + (topBack - heel) / 3;
    // In screen coordinates this is 180° + 12° − 20° = 172°, so the tail lies about 79 px right of
    // and 11 px above the point on the back, and the arrow points into the wall.
    const double normalAngle = M_PI + alpha - 20 * M_PI / 180;
    Arrow(p, at - QPointF(std::cos(normalAngle), std::sin(normalAngle)) * 80, at, kMark);
    const QPointF tail = at - QPointF(std::cos(normalAngle), std::sin(normalAngle)) * 80;
    Formula(p, tail.x() + 4, tail.y() - 6, QStringLiteral("E_a"), 22);
    Formula(p, at.x() + 14, at.y() + 26, QStringLiteral("δ"), 20);
    Formula(p, heel.x() + 90, heel.y() - 30, QStringLiteral("γ, φ"), 22);
    Text(p, heel.x() + 150, heel.y() - 110, QStringLiteral("滑动面"), 15, false, kInk);
    Dimension(p, QPointF(50, heel.y() - h), QPointF(50, heel.y()), QStringLiteral("H"), {-14, 8});

    Formula(p, 450, 45, QStringLiteral("K_a = cos^2(φ − α) / [cos^2α·cos(α + δ)(1 + √D)^2]"), 21);
    Formula(p, 450, 95, QStringLiteral("D = sin(φ + δ)sin(φ − β) / [cos(α + δ)cos(α − β)]"), 21);
    Formula(p, 450, 145, QStringLiteral("E_a = γH^2K_a / 2，作用点距墙踵 H/3"), 22);
    Formula(p, 450, 195, QStringLiteral("E_x = E_a cos(α + δ),   E_y = E_a sin(α + δ)"), 22);
    Legend(p, 450, QStringLiteral("α 墙背倾角（俯斜为正），β 填土面坡角，δ 墙背摩擦角"));
}

void InfiniteSlope(QPainter& p)
{
    const double beta = 26 * M_PI / 180;
    const QPointF dir(std::cos(beta), -std::sin(beta)), down(0, 1);
    // s1 is 430 px up the slope from s0, at about (406.5, 26.5).
    const QPointF s0(20, 215), s1 = s0 + dir * 430;
    const double z = 60, water = 36;
    QPainterPath soil;
    soil.moveTo(s0);
    soil.lineTo(s1);
    soil.lineTo(s1 + down * 120);
    soil.lineTo(s0 + down * 120);
    soil.closeSubpath();
    p.fillPath(soil, QColor(238, 232, 220));
    Hatched(p, s0, s1, {std::sin(beta), std::cos(beta)});
    p.setPen(QPen(kMark, 2, Qt::DashLine));
    // The slip surface runs parallel to the ground, z = 60 px below it straight down.
    p.drawLine(s0 + down * z, s1 + down * z);
    p.setPen(QPen(QColor(40, 90, 160), 1.5, Qt::DashLine));
    // The water table is 24 px below the ground, so water fills the lowest 36 px of the 60 px over
    // the slip surface, the part labelled mz.
    p.drawLine(s0 + down * (z - water), s1 + down * (z - water));
    // One slice with its weight.
    const QPointF a = s0 + dir * 210, b = s0 + dir * 270;
    p.setPen(QPen(kLine, 1.5));
    p.drawLine(a, a + down * z);
    p.drawLine(b, b + down * z);
    Dimension(p, b + QPointF(26, 0), b + QPointF(26, z), QStringLiteral("z"), {14, 8});
    Dimension(p, b + QPointF(-6, z - water), b + QPointF(-6, z), QStringLiteral("mz"), {-24, 6});
    Text(p, s1.x() - 120, s1.y() + z - water + 20, QStringLiteral("水位"), 15, false, QColor(40, 90, 160));
    Text(p, s1.x() - 90, s1.y() + z + 34, QStringLiteral("滑动面"), 15, false, kMark);
    AngleArc(p, s0 + QPointF(0, 0), 80, 0, 26, QStringLiteral("β"), s0 + QPointF(86, -10));
    Formula(p, 170, 60, QStringLiteral("γ, c′, φ′"), 22);

    Formula(p, 470, 55, QStringLiteral("F_s = "), 24);
    Fraction(p, 535, 55, QStringLiteral("c′ + (γ − mγ_w)z·cos^2β·tanφ′"), QStringLiteral("γz·sinβ·cosβ"), 22);
    Formula(p, 470, 150, QStringLiteral("τ = γz·sinβ·cosβ"), 24);
    Formula(p, 470, 200, QStringLiteral("无黏性土无渗流：F_s = tanφ′ / tanβ"), 22);
}

void EccentricBase(QPainter& p)
{
    const double left = 90, right = 350, base = 120;
    p.fillRect(QRectF(left, base - 35, right - left, 35), QColor(200, 200, 200));
    // The column, from x 190 to 250, is centred on the base's centre at 220.
    p.fillRect(QRectF(190, 20, 60, base - 35 - 20), QColor(200, 200, 200));
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(left, base - 35, right - left, 35));
    p.drawRect(QRectF(190, 20, 60, base - 35 - 20));
    const double e = 38, centre = (left + right) / 2;
    p.setPen(QPen(kLine, 1, Qt::DashDotLine));
    p.drawLine(QPointF(centre, 10), QPointF(centre, base + 100));
    // N acts e = 38 px right of the centre line and stops just above the base.
    Arrow(p, QPointF(centre + e, 5), QPointF(centre + e, base - 37), kMark);
    Formula(p, centre + e + 6, 30, QStringLiteral("N"), 24);
    p.setPen(QPen(kInk, 1.5));
    // The moment is drawn as an open arc from 120° through 240°, left of the centre line.
    p.drawArc(QRectF(centre - 70, 30, 50, 50), 120 * 16, 240 * 16);
    Formula(p, centre - 95, 60, QStringLiteral("M"), 22);
    Dimension(p, QPointF(centre, base - 50), QPointF(centre + e, base - 50), QStringLiteral("e"), {0, -6});
    // The trapezoid of the base pressure, larger on the side of the eccentricity.
    PressureDiagram(p, QPolygonF{QPointF(left, base), QPointF(right, base), QPointF(right, base + 80),
                                 QPointF(left, base + 25)});
    Formula(p, left - 70, base + 22, QStringLiteral("p_{min}"), 20);
    Formula(p, right + 8, base + 80, QStringLiteral("p_{max}"), 20);
    Dimension(p, QPointF(left, base + 110), QPointF(right, base + 110), QStringLiteral("b"), {0, -6});

    FormulaLines(p, 450, {QStringLiteral("e = M / N,   p_{max,min} = N(1 ± 6e/b) / bl"),
                        QStringLiteral("e > b/6：p_{max} = 2N / 3la,   a = b/2 − e"),
                        QStringLiteral("l 为垂直于图面的基础边长")}, 23);
}

void ConcurrentForces(QPainter& p)
{
    const QPointF o(60, 200);
    const double th = 65, f1 = 240, f2 = 150;
    // r is the fourth corner of the parallelogram on F_1 and F_2, o + (a − o) + (b − o).
    const QPointF a = o + QPointF(f1, 0), b = Polar(o, f2, th), r = a + (b - o);
    p.setPen(QPen(kLine, 1.2, Qt::DashLine));
    p.drawLine(a, r);
    p.drawLine(b, r);
    Arrow(p, o, a, kInk);
    Arrow(p, o, b, kInk);
    Arrow(p, o, r, kMark);
    Formula(p, a.x() - 20, a.y() + 26, QStringLiteral("F_1"), 24);
    Formula(p, b.x() - 40, b.y() + 4, QStringLiteral("F_2"), 24);
    Formula(p, r.x() + 6, r.y() - 4, QStringLiteral("R"), 24);
    // Screen y grows downwards, so the y difference is taken as o.y − r.y to give a
    // counter-clockwise angle, the sense that AngleArc uses.
    const double phi = std::atan2(o.y() - r.y(), r.x() - o.x()) * 180 / M_PI;
    AngleArc(p, o, 50, 0, th, QStringLiteral("θ"), Polar(o, 62, th - 12));
    // The φ label sits at half the angle, between F_1 and R.
    AngleArc(p, o, 90, 0, phi, QStringLiteral("φ"), Polar(o, 102, phi / 2) + QPointF(0, 6));

    Formula(p, 450, 70, QStringLiteral("R = √(F_1^2 + F_2^2 + 2F_1F_2cosθ)"), 25);
    Formula(p, 450, 145, QStringLiteral("tanφ = F_2sinθ / (F_1 + F_2cosθ)"), 25);
    Legend(p, 450, QStringLiteral("平行四边形法则；φ 为合力与 F₁ 的夹角"));
}

// A compression curve of void ratio against pressure and the layer it settles.
void CompressionCurve(QPainter& p)
{
    const QPointF origin(60, 215);
    Axes(p, origin, 330, QStringLiteral("p"), QStringLiteral("e"));
    QPainterPath curve;
    curve.moveTo(origin + QPointF(10, -175));
    curve.cubicTo(origin + QPointF(90, -95), origin + QPointF(180, -70), origin + QPointF(310, -55));
    p.setPen(QPen(kMark, 3));
    p.drawPath(curve);
    // pointAtPercent measures along the curve's length, so p1 and p2 lie 38% and 62% of the way
    // along it.
    const QPointF p1 = curve.pointAtPercent(0.38), p2 = curve.pointAtPercent(0.62);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    for (const QPointF& q : {p1, p2}) {
        p.drawLine(q, QPointF(q.x(), origin.y()));
        p.drawLine(q, QPointF(origin.x(), q.y()));
    }
    p.setPen(QPen(kInk, 1.5));
    // The secant through the two points is extended by 0.6 of their distance beyond each of them;
    // its slope is the coefficient a.
    p.drawLine(p1 - (p2 - p1) * 0.6, p2 + (p2 - p1) * 0.6);
    Formula(p, p1.x() - 12, origin.y() + 24, QStringLiteral("p_1"), 20);
    Formula(p, p2.x() - 12, origin.y() + 24, QStringLiteral("p_2"), 20);
    Formula(p, origin.x() - 34, p1.y() + 6, QStringLiteral("e_1"), 20);
    Formula(p, origin.x() - 34, p2.y() + 14, QStringLiteral("e_2"), 20);
    Formula(p, p2.x() + 20, p2.y() - 14, QStringLiteral("a"), 22);

    FormulaLines(p, 450, {QStringLiteral("a = (e_1 − e_2) / (p_2 − p_1)"),
                        QStringLiteral("E_s = (1 + e_1) / a"),
                        QStringLiteral("s = (e_1 − e_2)H / (1 + e_1)")}, 25);
    Legend(p, 450, QStringLiteral("e–p 压缩曲线上两点连线的斜率即压缩系数 a，H 土层厚度"));
}

// The three phases of a soil: air, water and solids, volumes and masses.
void SoilPhases(QPainter& p)
{
    // Air runs from 30 to 70, water from 70 to 125 and solids from 125 to 225, all 120 px wide.
    const double left = 150, right = 270, top = 30, air = 70, water = 125, bottom = 225;
    p.fillRect(QRectF(left, top, right - left, air - top), QColor(245, 245, 245));
    p.fillRect(QRectF(left, air, right - left, water - air), QColor(190, 215, 240));
    p.fillRect(QRectF(left, water, right - left, bottom - water), QColor(225, 210, 185));
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.drawLine(QPointF(left, air), QPointF(right, air));
    p.drawLine(QPointF(left, water), QPointF(right, water));
    Text(p, left + 48, (top + air) / 2 + 6, QStringLiteral("气"), 17, false, kLine);
    Text(p, left + 48, (air + water) / 2 + 6, QStringLiteral("水"), 17, false, kLine);
    Text(p, left + 36, (water + bottom) / 2 + 6, QStringLiteral("土粒"), 17, false, kLine);
    // V_v covers both the air and the water, from y 30 to 125.
    Dimension(p, QPointF(left - 20, top), QPointF(left - 20, water), QStringLiteral("V_v"), {-22, 8});
    Dimension(p, QPointF(left - 20, water), QPointF(left - 20, bottom), QStringLiteral("V_s"), {-22, 8});
    Dimension(p, QPointF(left - 75, top), QPointF(left - 75, bottom), QStringLiteral("V"), {-16, 8});
    // The masses start at the water; the air part gets no mass dimension.
    Dimension(p, QPointF(right + 20, air), QPointF(right + 20, water), QStringLiteral("m_w"), {24, 8});
    Dimension(p, QPointF(right + 20, water), QPointF(right + 20, bottom), QStringLiteral("m_s"), {24, 8});

    FormulaLines(p, 450, {QStringLiteral("e = V_v / V_s,   n = V_v / V,   w = m_w / m_s"),
                        QStringLiteral("ρ_d = ρ / (1 + w),   e = d_s(1 + w)ρ_w / ρ − 1"),
                        QStringLiteral("S_r = wd_s / e,   ρ_{sat} = (d_s + e)ρ_w / (1 + e)")}, 22);
    Legend(p, 450, QStringLiteral("三相草图：孔隙由气与水充填"));
}

// Two known points of a line and the point read between them.
void LinearInterpolation(QPainter& p)
{
    const QPointF origin(50, 215), a(110, 160), b(360, 60);
    Axes(p, origin, 360, QStringLiteral("x"), QStringLiteral("y"));
    p.setPen(QPen(kInk, 2));
    p.drawLine(a, b);
    // The read point lies 42% of the way from a to b.
    const QPointF at = a + (b - a) * 0.42;
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    // Each of the three points gets dashed lines down to the x axis and across to the y axis,
    // where its labels are set.
    for (const QPointF& q : {a, b, at}) {
        p.drawLine(q, QPointF(q.x(), origin.y()));
        p.drawLine(q, QPointF(origin.x(), q.y()));
    }
    Point(p, a, QString(), {});
    Point(p, b, QString(), {});
    Point(p, at, QString(), {}, kInk);
    Formula(p, a.x() - 10, origin.y() + 24, QStringLiteral("x_1"), 20);
    Formula(p, at.x() - 6, origin.y() + 24, QStringLiteral("x"), 20);
    Formula(p, b.x() - 10, origin.y() + 24, QStringLiteral("x_2"), 20);
    Formula(p, origin.x() - 34, a.y() + 6, QStringLiteral("y_1"), 20);
    Formula(p, origin.x() - 26, at.y() + 6, QStringLiteral("y"), 20);
    Formula(p, origin.x() - 34, b.y() + 6, QStringLiteral("y_2"), 20);

    Formula(p, 450, 80, QStringLiteral("y = y_1 + (x − x_1)(y_2 − y_1) / (x_2 − x_1)"), 25);
    Formula(p, 450, 150, QStringLiteral("k = (y_2 − y_1) / (x_2 − x_1)"), 25);
    Legend(p, 450, QStringLiteral("x 在 x₁、x₂ 之间为内插，之外为外推"));
}

// Observed points, the fitted line and the residuals.
void LeastSquaresLine(QPainter& p)
{
    const QPointF origin(50, 215);
    Axes(p, origin, 360, QStringLiteral("x"), QStringLiteral("y"));
    const double xs[] = {40, 85, 130, 175, 220, 265, 310}, dy[] = {12, -15, 8, -6, 14, -12, 5};
    // line maps a distance along the x axis to the screen: 25 px above the origin at x 0, rising
    // 0.42 px per px.
    const auto line = [&](double x) { return origin + QPointF(x, -25 - 0.42 * x); };
    p.setPen(QPen(kInk, 2));
    p.drawLine(line(10), line(340));
    for (int k = 0; k < 7; ++k) {
        // Each point is placed dy px above its place on the line (screen y goes down, hence −dy);
        // the short line between them is its residual.
        const QPointF onLine = line(xs[k]), seen = onLine + QPointF(0, -dy[k]);
        p.setPen(QPen(kMark, 1));
        p.drawLine(onLine, seen);
        Point(p, seen, QString(), {});
    }
    Formula(p, 70, 40, QStringLiteral("y = a + bx"), 20);

    FormulaLines(p, 450, {QStringLiteral("b = (nΣxy − ΣxΣy) / [nΣx^2 − (Σx)^2],   a = (Σy − bΣx) / n"),
                        QStringLiteral("r = (nΣxy − ΣxΣy) / √{[nΣx^2 − (Σx)^2][nΣy^2 − (Σy)^2]}"),
                        QStringLiteral("s = √[Σ(y − a − bx)^2 / (n − 2)]")}, 19);
    Legend(p, 450, QStringLiteral("使各点到直线的竖向偏差平方和最小"));
}

// A cash flow diagram: the investment at the start, the net flows at the ends
// of the years.
void CashFlows(QPainter& p)
{
    const double axis = 125, x0 = 50, step = 55;
    Arrow(p, QPointF(x0 - 10, axis), QPointF(x0 + step * 6 + 20, axis));
    const double heights[] = {45, 65, 80, 80, 90};
    // Ticks for years 0 to 5; year 5 is labelled n.
    for (int t = 0; t <= 5; ++t) {
        const double x = x0 + step * t;
        p.setPen(QPen(kLine, 1));
        p.drawLine(QPointF(x, axis - 4), QPointF(x, axis + 4));
        Text(p, x + 4, axis + 22, t == 5 ? QStringLiteral("n") : QString::number(t), 17, t == 5, kLine);
        if (t > 0)
            Arrow(p, QPointF(x, axis), QPointF(x, axis - heights[t - 1]), kInk);
    }
    // The investment at year 0 points down, 80 px.
    Arrow(p, QPointF(x0, axis), QPointF(x0, axis + 80), kMark);
    Formula(p, x0 + 8, axis + 78, QStringLiteral("I_0"), 22);
    Formula(p, x0 + step * 2 - 16, axis - 72, QStringLiteral("CF_t"), 22);
    Text(p, x0 + step * 6, axis + 22, QStringLiteral("年"), 17, false, kLine);

    Formula(p, 450, 70, QStringLiteral("NPV(i) = Σ CF_t / (1 + i)^t − I_0"), 25);
    Formula(p, 450, 140, QStringLiteral("NPV(IRR) = 0"), 25);
    Legend(p, 450, QStringLiteral("向下箭头为投资（流出），向上为各年末净现金流量（流入）"));
}

// The cumulative net flow against the investment: the year it is recovered.
void PaybackCurve(QPainter& p)
{
    const QPointF origin(50, 200);
    const double step = 60, scale = 0.3, flows[] = {90, 110, 130, 130, 140};
    Axes(p, origin, step * 5 + 40, QString(), QString());
    // With scale 0.3 the investment of 300 is drawn 90 px up; the flows become 27, 33, 39, 39 and
    // 42 px.
    const double invest = 300 * scale;
    p.setPen(QPen(kMark, 1.5, Qt::DashLine));
    p.drawLine(origin - QPointF(0, invest), origin + QPointF(step * 5 + 20, -invest));
    Formula(p, origin.x() - 34, origin.y() - invest + 6, QStringLiteral("I_0"), 20);
    QPolygonF cumulative{origin};
    double total = 0, payback = 0;
    for (int t = 0; t < 5; ++t) {
        // payback is set only in the first year whose sum reaches the investment. Here the sums
        // run 27, 60 and 99, so it is year index 2 and payback = 2 + (90 − 60)/39 ≈ 2.77. If no
        // year reached the investment, payback would stay 0 and the mark would fall on the
        // vertical axis.
        if (payback == 0 && total + flows[t] * scale >= invest)
            payback = t + (invest - total) / (flows[t] * scale);
        total += flows[t] * scale;
        cumulative << origin + QPointF(step * (t + 1), -total);
        Text(p, origin.x() + step * (t + 1) - 5, origin.y() + 22, QString::number(t + 1), 17, false, kLine);
    }
    p.setPen(QPen(kInk, 2.5));
    p.drawPolyline(cumulative);
    // The mark lies where the cumulative curve meets the investment line: 60 · 2.77 ≈ 166 px right
    // of the origin.
    const QPointF cross = origin + QPointF(step * payback, -invest);
    Point(p, cross, QString(), {});
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(cross, QPointF(cross.x(), origin.y()));
    Formula(p, cross.x() - 12, origin.y() + 42, QStringLiteral("P_t"), 20);
    Text(p, origin.x() + 10, origin.y() - 180, QStringLiteral("累计净现金流量"), 16, false, kLine);

    FormulaLines(p, 450, {QStringLiteral("Σ_{t=1…T} CF_t ≥ I_0 的最小年份为 T"),
                        QStringLiteral("P_t = T − 1 + (I_0 − Σ_{t=1…T−1} CF_t) / CF_T"),
                        QStringLiteral("动态：CF_t 以 CF_t(1 + i)^{−t} 代替")}, 22);
}

