// Pictures of the surveying, geology and hydraulics formulas. Included by
// drawatlas.cpp inside its unnamed namespace, after its drawing helpers (Text,
// Formula, Fraction, Arrow, Dimension, Point, Polar, Unit, Meet), which these use.
// Each draws a sketch on the left and the formula, in the page's own letters, on
// the right of a 1000 × 250 picture.

// Connecting traverse between two known sides: the bearings carried through the
// left angles.
void ConnectingTraverse(QPainter& p)
{
    // a0–a and b–b0 are the two known sides, drawn thick. a, p1, p2 and b are the traverse
    // stations, so the bearing α_始 is labelled on the first known side and α_终 on the last.
    const QPointF a0(30, 200), a(110, 150), p1(200, 175), p2(290, 110), b(380, 140), b0(440, 60);
    p.setPen(QPen(kLine, 4));
    p.drawLine(a0, a);
    p.drawLine(b, b0);
    p.setPen(QPen(kLine, 2));
    // The polyline joins the stations in order. A new station has to go into this list between a
    // and b, and into the loop below so that it also gets a dot.
    p.drawPolyline(QPolygonF{a, p1, p2, b});
    // Intermediate stations get a bare dot: an empty label with a zero offset, in kLine.
    for (const QPointF& q : {p1, p2})
        Point(p, q, QString(), {0, 0}, kLine);
    // Only the two known points get a name and the default colour, which sets them apart from the
    // plain stations.
    Point(p, a, QStringLiteral("A"), {-8, -14});
    Point(p, b, QStringLiteral("B"), {6, 24});
    Formula(p, 50, 168, QStringLiteral("α_始"), 20);
    Formula(p, 420, 118, QStringLiteral("α_终"), 20);
    Formula(p, 190, 205, QStringLiteral("β_1"), 18);
    Formula(p, 280, 100, QStringLiteral("β_2"), 18);
    Text(p, 30, 238, QStringLiteral("A、B 已知点，观测左角 β"), 17, false, kLine);

    // The formula column starts at x = 480, to the right of the sketch's furthest point b0 at x =
    // 440. The four rows step down about 50 px each so they fit the 250 px height.
    Formula(p, 480, 60, QStringLiteral("f_β = α_始 + Σβ − n·180° − α_终"), 24);
    Formula(p, 480, 110, QStringLiteral("f_x = ΣΔx − (x_终 − x_始)"), 24);
    Formula(p, 480, 160, QStringLiteral("f_y = ΣΔy − (y_终 − y_始)"), 24);
    Formula(p, 480, 215, QStringLiteral("f_D = √(f_x^2 + f_y^2),  K = ΣD / f_D"), 24);
}

// Resection: P sees the three known points A, B and C, numbered clockwise; α and
// β are differences of the directions observed at P.
void Resection(QPainter& p)
{
    // pt lies inside triangle ABC, so the three sight lines from P fan out all round it. The
    // angles α, β and γ between them then add up to 360°, as the last formula uses.
    const QPointF a(60, 215), b(220, 30), c(400, 200), pt(235, 140);
    // The dashed triangle joining the known points is drawn first, so the solid sight lines from P
    // lie over it.
    p.setPen(QPen(kLine, 1.5, Qt::DashLine));
    p.drawPolygon(QPolygonF{a, b, c});
    p.setPen(QPen(kMark, 2));
    for (const QPointF& q : {a, b, c})
        p.drawLine(pt, q);
    Point(p, a, QStringLiteral("A"), {-22, 8}, kLine);
    Point(p, b, QStringLiteral("B"), {10, -4}, kLine);
    Point(p, c, QStringLiteral("C"), {10, 8}, kLine);
    Point(p, pt, QStringLiteral("P"), {10, -8});
    Formula(p, 262, 120, QStringLiteral("α"), 20);
    Formula(p, 228, 190, QStringLiteral("β"), 20);
    Formula(p, 200, 120, QStringLiteral("γ"), 20);
    Text(p, 30, 30, QStringLiteral("A、B、C 顺时针编号"), 16, false, kLine);
    // α and β are written as differences of the direction readings L at P, following the clockwise
    // numbering stated just above.
    Formula(p, 30, 56, QStringLiteral("α = L_C − L_B"), 18);
    Formula(p, 30, 82, QStringLiteral("β = L_A − L_C"), 18);

    // Formula returns an x coordinate that is passed to Fraction as its left edge. The fraction
    // therefore follows "x_P = " on the same baseline y = 80, whatever width that text takes.
    double x = Formula(p, 470, 80, QStringLiteral("x_P = "), 24);
    Fraction(p, x, 80, QStringLiteral("P_A x_A + P_B x_B + P_C x_C"), QStringLiteral("P_A + P_B + P_C"), 24);
    Formula(p, 470, 160, QStringLiteral("P_A = 1 / (cot A − cot α)，y_P 同理"), 24);
    Formula(p, 470, 215, QStringLiteral("γ = 360° − α − β"), 24);
}

// Slope distance and zenith angle between two stations.
void ZenithDistance(QPainter& p)
{
    // top is the instrument axis, 30 px above the station mark st; that gap is the instrument
    // height i dimensioned at x = 30. foot is level with top, under the target, so top–foot is the
    // horizontal distance D.
    const QPointF st(60, 190), top(60, 160), target(390, 60), foot(390, 160);
    p.setPen(QPen(kLine, 3));
    p.drawLine(QPointF(st.x(), 225), st);
    // The target's mast runs from the ground up to y = 75. The sighted point target sits 15 px
    // above it at y = 60, and the gap is labelled v.
    p.drawLine(QPointF(foot.x(), 225), QPointF(foot.x(), 75));
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(top, foot);
    p.drawLine(top, top - QPointF(0, 130));
    p.setPen(QPen(kMark, 2.5));
    p.drawLine(top, target);
    Point(p, top, QString(), {0, 0}, kLine);
    Point(p, target, QString(), {0, 0}, kLine);
    p.setPen(QPen(kInk, 1.5));
    // slope is the elevation of the sight line in degrees, with the y difference reversed because
    // screen y grows downward: atan2(160 − 60, 390 − 60) = atan2(100, 330) ≈ 16.9°.
    const double slope = std::atan2(top.y() - target.y(), target.x() - top.x()) * 180 / M_PI;
    // drawArc takes sixteenths of a degree, counted counter-clockwise from 3 o'clock. Starting at
    // 90° (the zenith) and sweeping −(90 − 16.9) ≈ −73.1°, i.e. int(−1170.2) = −1170, it turns
    // clockwise down to the sight line, which is the zenith angle z.
    p.drawArc(QRectF(top.x() - 50, top.y() - 50, 100, 100), 90 * 16, int(-(90 - slope) * 16));
    Formula(p, 80, 100, QStringLiteral("z"), 22);
    Formula(p, 220, 95, QStringLiteral("S"), 24);
    // The D dimension runs along y = 236 under the sketch, from the axis to the target's foot, so
    // it measures the horizontal distance and not the slope S.
    Dimension(p, QPointF(top.x(), 236), QPointF(foot.x(), 236), QStringLiteral("D"), {0, -6});
    Dimension(p, QPointF(30, st.y()), QPointF(30, top.y()), QStringLiteral("i"), {-12, 8});
    Formula(p, foot.x() + 8, 70, QStringLiteral("v"), 20);
    Formula(p, foot.x() + 12, 190, QStringLiteral("h"), 22);
    Text(p, 100, 20, QStringLiteral("天顶方向"), 16, false, kLine);

    Formula(p, 470, 70, QStringLiteral("D = S·sin z"), 26);
    Formula(p, 470, 135, QStringLiteral("h = S·cos z + f + i − v"), 26);
    Formula(p, 470, 200, QStringLiteral("f = (1 − k)D^2 / 2R"), 26);
    Text(p, 760, 200, QStringLiteral("两差改正"), 18, false, kLine);
}

// Vertical curve between two grades.
void VerticalCurve(QPainter& p)
{
    // v is the grade change point and sits above both ends, so the dashed grades form a crest. The
    // quadratic that uses v as its control point stays below them.
    const QPointF v(230, 60), start(60, 120), end(400, 110);
    p.setPen(QPen(kLine, 1.5, Qt::DashLine));
    p.drawLine(start, v);
    p.drawLine(v, end);
    QPainterPath curve;
    curve.moveTo(start);
    // With v as the single control point, the curve leaves start along start–v and reaches end
    // along v–end, so it is tangent to each grade, as a vertical curve must be.
    curve.quadTo(v, end);
    p.setPen(QPen(kMark, 3));
    p.drawPath(curve);
    p.setPen(QPen(kLine, 2));
    // The approach grades continue outward beyond the curve: start + (−40, 24) lies down-left of
    // start and end + (40, 12) down-right of end.
    p.drawLine(start - QPointF(40, -24), start);
    p.drawLine(end, end + QPointF(40, 12));
    Point(p, start, QStringLiteral("起点"), {-20, 28}, kLine);
    Point(p, end, QStringLiteral("终点"), {-10, 28}, kLine);
    Point(p, v, QStringLiteral("变坡点 K"), {-30, -12}, kLine);
    p.setPen(QPen(kInk, 1.2));
    // The quadratic's point at its middle parameter is start/4 + v/2 + end/4, so mid lies on the
    // drawn curve. Here x = (60 + 400)/4 + 230/2 = 230 and y = (120 + 110)/4 + 60/2 = 87.5,
    // straight below v, so v–mid is the external distance E, 27.5 px long.
    const QPointF mid = (start + end) / 4 + v / 2;
    p.drawLine(v, mid);
    // The E label is placed halfway down the v–mid segment and 6 px to its right, so it keeps to
    // the segment whatever the curve's shape.
    Formula(p, v.x() + 6, (v.y() + mid.y()) / 2 + 6, QStringLiteral("E"), 20);
    Formula(p, 110, 85, QStringLiteral("i_1"), 20);
    Formula(p, 320, 70, QStringLiteral("i_2"), 20);
    // Both T dimensions meet at v.x, so each tangent length is measured to the change point: 230 −
    // 60 = 170 and 400 − 230 = 170 px. Together they make up the L dimension below.
    Dimension(p, QPointF(start.x(), 215), QPointF(v.x(), 215), QStringLiteral("T"));
    Dimension(p, QPointF(v.x(), 215), QPointF(end.x(), 215), QStringLiteral("T"));
    Dimension(p, QPointF(start.x(), 245), QPointF(end.x(), 245), QStringLiteral("L"), {0, -6});

    Formula(p, 470, 60, QStringLiteral("ω = i_2 − i_1,  L = R|ω|,  T = L / 2"), 24);
    Formula(p, 470, 120, QStringLiteral("E = T^2 / 2R,  y = x^2 / 2R"), 24);
    Formula(p, 470, 180, QStringLiteral("H = H_切 ± y"), 24);
    Text(p, 470, 225, QStringLiteral("x 为所求点至曲线起点（或终点）的距离"), 17, false, kLine);
}

// Two planes in a block and their line of intersection.
void PlaneIntersection(QPainter& p)
{
    // Both planes are quadrilaterals given as offsets from o, so moving o moves the whole block,
    // the intersection line and its labels together.
    const QPointF o(200, 110);
    QPainterPath one, two;
    one.moveTo(o + QPointF(-150, -60));
    one.lineTo(o + QPointF(60, -80));
    one.lineTo(o + QPointF(40, 110));
    one.lineTo(o + QPointF(-170, 90));
    one.closeSubpath();
    two.moveTo(o + QPointF(-40, -90));
    two.lineTo(o + QPointF(190, -40));
    two.lineTo(o + QPointF(170, 100));
    two.lineTo(o + QPointF(-60, 60));
    two.closeSubpath();
    // Both fills use alpha 200, so the first plane still shows through where the second is painted
    // over it. The outlines are drawn after both fills so that neither outline is covered.
    p.fillPath(one, QColor(220, 232, 245, 200));
    p.fillPath(two, QColor(245, 225, 215, 200));
    p.setPen(QPen(kLine, 1.5));
    p.drawPath(one);
    p.drawPath(two);
    // l0 and l1 are also offsets from o. They are chosen to run across the overlap of the two
    // planes, where the intersection line is expected.
    const QPointF l0 = o + QPointF(-45, -70), l1 = o + QPointF(45, 95);
    p.setPen(QPen(kMark, 3));
    p.drawLine(l0, l1);
    // The arrow runs from the middle of the line to its lower end l1, which marks the downward
    // sense that the formula takes for l.
    Arrow(p, (l0 + l1) / 2, l1, kMark);
    Formula(p, o.x() - 150, o.y() + 70, QStringLiteral("d_1, δ_1"), 20);
    Formula(p, o.x() + 100, o.y() + 70, QStringLiteral("d_2, δ_2"), 20);
    Text(p, l1.x() + 8, l1.y() - 4, QStringLiteral("交线 l"), 17, false, kMark);

    Formula(p, 470, 60, QStringLiteral("n_i = (sinδ_i cos d_i, sinδ_i sin d_i, cosδ_i)"), 23);
    Formula(p, 470, 115, QStringLiteral("l = n_1 × n_2（取向下）"), 23);
    Formula(p, 470, 170, QStringLiteral("倾伏向 = arctan(l_y / l_x)"), 23);
    Formula(p, 470, 220, QStringLiteral("倾伏角 = arctan(−l_z / √(l_x^2 + l_y^2))"), 23);
}

// The same bed on both walls of a fault: the right wall's bed carried back
// over the contact P1 of the left wall.
void FaultThrow(QPainter& p)
{
    // The bed dips 20° to the right on screen: along points down-right because screen y grows
    // downward. normal is along turned by 90°, so it runs across the beds.
    const double dip = 20 * M_PI / 180;
    const QPointF along(std::cos(dip), std::sin(dip)), normal(-std::sin(dip), std::cos(dip));
    // left0 and right0 are 70 px apart on the same vertical. They are where the left wall's bed
    // and the carried-back line of the right wall's bed start.
    const QPointF left0(20, 50), right0(20, 120);
    const QPointF f0(250, 10), f1(200, 240);
    // leftEnd and rightStart come from Meet, given a bed (a point and along) and the fault (f0 and
    // the direction f1 − f0). They are where the left bed stops at the fault and where the right
    // bed starts from it.
    const QPointF leftEnd = Meet(left0, along, f0, f1 - f0), rightStart = Meet(right0, along, f0, f1 - f0);
    p.setPen(QPen(kLine, 2));
    p.drawLine(f0, f1);
    p.setPen(QPen(kMark, 3));
    p.drawLine(left0, leftEnd);
    p.drawLine(rightStart, rightStart + along * 180);
    p.setPen(QPen(kMark, 1, Qt::DashLine));
    // The dashed piece from right0 to the fault carries the right wall's bed back over the left
    // wall. H and H_V are both measured to this line.
    p.drawLine(right0, rightStart);
    const QPointF p1 = left0 + along * 150, p2 = rightStart + along * 120;
    // foot is reached from p1 along normal and below is reached straight down, both on the
    // carried-back bed through right0. p1–foot is then the perpendicular separation H, and
    // p1–below the vertical one H_V. H_V is longer by 1/cos 20° ≈ 1.064, which is the H_V = H /
    // cosδ of the formula.
    const QPointF foot = Meet(p1, normal, right0, along), below = Meet(p1, QPointF(0, 1), right0, along);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(p1, foot);
    p.drawLine(p1, below);
    Formula(p, (p1.x() + foot.x()) / 2 - 26, (p1.y() + foot.y()) / 2 + 8, QStringLiteral("H"), 22);
    Formula(p, p1.x() + 6, (p1.y() + below.y()) / 2 + 14, QStringLiteral("H_V"), 20);
    Point(p, p1, QStringLiteral("P₁"), {-4, -12});
    Point(p, p2, QStringLiteral("P₂"), {-6, -12});
    p.setPen(QPen(kInk, 1.2));
    // A start of −20°·16 with a sweep of +20°·16 covers the angle from the bed, 20° below 3
    // o'clock, up to the dotted horizontal drawn from left0 below. That angle is the dip δ.
    p.drawArc(QRectF(left0.x() - 60, left0.y() - 60, 120, 120), int(-20 * 16), int(20 * 16));
    Formula(p, left0.x() + 64, left0.y() + 16, QStringLiteral("δ"), 20);
    p.setPen(QPen(kLine, 1, Qt::DotLine));
    p.drawLine(left0, left0 + QPointF(90, 0));
    Text(p, 256, 28, QStringLiteral("断层"), 16, false, kLine);

    Formula(p, 450, 70, QStringLiteral("H = |Δx·sinδ cos d + Δy·sinδ sin d + Δz·cosδ|"), 21);
    Formula(p, 450, 135, QStringLiteral("H_V = H / cosδ,   H_S = H / sinδ"), 23);
    Text(p, 450, 200, QStringLiteral("P₁、P₂：同一层面在两盘的见层点；d、δ：岩层倾向与倾角"), 17, false, kLine);
}

// A pumping well with its cone of depression.
void PumpingWell(QPainter& p)
{
    // top is the static water level and base the bottom of the aquifer. R is the radius of
    // influence in pixels, s the drawdown at the well, and wellR half the width of the casing.
    const double cx = 220, top = 70, base = 215, wellR = 8, R = 190, s = 70;
    // The aquifer fill reaches 10 px past R on each side, so the cone's outer ends do not sit on
    // the edge of the fill.
    p.fillRect(QRectF(cx - R - 10, top, 2 * R + 20, base - top), QColor(225, 238, 250));
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(cx - R - 10, base), QPointF(cx + R + 10, base));
    QPainterPath cone;
    cone.moveTo(cx - R, top);
    // Each half of the cone is a cubic from the static level at distance R down to the well wall
    // at depth s. Its control points keep it flat far out and steep near the well. The path jumps
    // across the 2·wellR gap with moveTo, so no curve is drawn through the casing.
    cone.cubicTo(QPointF(cx - 60, top), QPointF(cx - 25, top + s), QPointF(cx - wellR, top + s));
    cone.moveTo(cx + wellR, top + s);
    cone.cubicTo(QPointF(cx + 25, top + s), QPointF(cx + 60, top), QPointF(cx + R, top));
    p.setPen(QPen(QColor(40, 90, 160), 2));
    p.drawPath(cone);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    // The dashed static level spans exactly ±R, so the cone's ends meet it and the drawdown s is
    // read from it.
    p.drawLine(QPointF(cx - R, top), QPointF(cx + R, top));
    p.setPen(QPen(kLine, 2));
    // The casing rises from base up to y = 25, above the static level, and has the same width as
    // the gap left in the cone.
    p.drawRect(QRectF(cx - wellR, 25, 2 * wellR, base - 25));
    Dimension(p, QPointF(cx + 30, top), QPointF(cx + 30, top + s), QStringLiteral("s"), {14, 8});
    // M(H) spans the full aquifer depth from the static level to base. It serves as M in the
    // confined formula and H in the unconfined one.
    Dimension(p, QPointF(cx + R - 40, top), QPointF(cx + R - 40, base), QStringLiteral("M(H)"), {34, 8});
    Dimension(p, QPointF(cx, 240), QPointF(cx + R, 240), QStringLiteral("R"), {0, -6});
    Formula(p, cx - 34, 40, QStringLiteral("Q"), 22);
    Formula(p, cx - 30, top + s + 30, QStringLiteral("r"), 20);
    Text(p, 40, 40, QStringLiteral("静水位"), 16, false, kLine);

    // x is reused for the second row: each Formula call resets it to the end of its own label
    // before the fraction is placed.
    double x = Formula(p, 470, 80, QStringLiteral("承压水 K = "), 24);
    Fraction(p, x, 80, QStringLiteral("Q ln(R/r)"), QStringLiteral("2πMs"), 24);
    x = Formula(p, 470, 180, QStringLiteral("潜水 K = "), 24);
    Fraction(p, x, 180, QStringLiteral("Q ln(R/r)"), QStringLiteral("π(H^2 − h^2)"), 24);
    Formula(p, 840, 180, QStringLiteral("h = H − s"), 22);
}

// A pipe with local resistances and a sudden expansion (or contraction).
void LocalLosses(QPainter& p)
{
    // The narrow pipe, 40 px wide between y 100 and 140, steps out at x = 220 to a wide one, 100
    // px wide between y 70 and 170. The two short verticals are the faces of the step.
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(30, 100), QPointF(220, 100));
    p.drawLine(QPointF(30, 140), QPointF(220, 140));
    p.drawLine(QPointF(220, 100), QPointF(220, 70));
    p.drawLine(QPointF(220, 140), QPointF(220, 170));
    p.drawLine(QPointF(220, 70), QPointF(420, 70));
    p.drawLine(QPointF(220, 170), QPointF(420, 170));
    Arrow(p, QPointF(60, 120), QPointF(140, 120), kInk);
    Formula(p, 90, 112, QStringLiteral("v_1"), 20);
    Arrow(p, QPointF(300, 120), QPointF(360, 120), kInk);
    Formula(p, 320, 112, QStringLiteral("v_2"), 20);
    p.setPen(QPen(kMark, 1.5, Qt::DotLine));
    // Six half-ellipses at x = 228 to 278 in 10 px steps mark the eddies just past the step. Each
    // is 40 px tall and opens 160° around 3 o'clock, from −80° to +80°.
    for (double x = 228; x < 280; x += 10)
        p.drawArc(QRectF(x - 10, 100, 20, 40), -80 * 16, 160 * 16);
    // The d_1 dimension sits inside the narrow pipe and d_2 inside the wide one, so each diameter
    // stands next to its own velocity arrow.
    Dimension(p, QPointF(180, 100), QPointF(180, 140), QStringLiteral("d_1"), {-26, 8});
    Dimension(p, QPointF(400, 70), QPointF(400, 170), QStringLiteral("d_2"), {-26, 8});
    Text(p, 200, 210, QStringLiteral("突然扩大（或缩小）"), 16, false, kLine);

    double x = Formula(p, 470, 80, QStringLiteral("h_j = Σζ·"), 26);
    Fraction(p, x, 80, QStringLiteral("v^2"), QStringLiteral("2g"), 26);
    // The two rows separate expansion (d_1 < d_2) from contraction (d_1 > d_2). Each row names the
    // velocity that its ζ applies to in h_j.
    Formula(p, 470, 160, QStringLiteral("d_1 < d_2：ζ = [1 − (d_1 / d_2)^2]^2 （对应 v_1）"), 21);
    Formula(p, 470, 210, QStringLiteral("d_1 > d_2：ζ = 0.5[1 − (d_2 / d_1)^2] （对应 v_2）"), 21);
}

// A V-notch weir seen from downstream.
void VNotchWeir(QPainter& p)
{
    // half is half the notch angle, 45° here, so tan(half) = 1. The notch edges l and r are taken
    // 30 px above the water height H: with apex (220, 200) they land at (80, 60) and (360, 60).
    const QPointF apex(220, 200);
    const double half = 45 * M_PI / 180, H = 110;
    const QPointF l = apex + QPointF(-std::tan(half) * (H + 30), -(H + 30)), r = apex + QPointF(std::tan(half) * (H + 30), -(H + 30));
    QPainterPath water;
    // The water is the triangle from the apex up to height H, i.e. y = 90 and x from 110 to 330,
    // which lies inside the notch.
    water.moveTo(apex);
    water.lineTo(apex + QPointF(-std::tan(half) * H, -H));
    water.lineTo(apex + QPointF(std::tan(half) * H, -H));
    water.closeSubpath();
    p.fillPath(water, QColor(190, 215, 240));
    p.setPen(QPen(kLine, 3));
    p.drawLine(QPointF(40, l.y()), l);
    p.drawLine(l, apex);
    p.drawLine(apex, r);
    p.drawLine(r, QPointF(400, r.y()));
    p.setPen(QPen(QColor(40, 90, 160), 2));
    // The water surface line extends 60 px past the wetted notch on each side, at the same height
    // H.
    p.drawLine(apex + QPointF(-std::tan(half) * H - 60, -H), apex + QPointF(std::tan(half) * H + 60, -H));
    Dimension(p, QPointF(370, apex.y() - H), QPointF(370, apex.y()), QStringLiteral("H"), {16, 8});
    p.setPen(QPen(kInk, 1.5));
    // The arc starts at 45° and sweeps 90°. It runs from the right edge, which rises up-right at
    // 45°, to the left edge at 135°, so it marks the full notch angle θ, twice half.
    p.drawArc(QRectF(apex.x() - 40, apex.y() - 40, 80, 80), 45 * 16, 90 * 16);
    Formula(p, apex.x() - 6, apex.y() - 48, QStringLiteral("θ"), 22);

    Formula(p, 470, 90, QStringLiteral("Q = (8/15)C_d tan(θ/2)√(2g) H^{5/2}"), 25);
    Formula(p, 470, 160, QStringLiteral("θ = 90°：Q = 1.4H^{2.5}（H = 0.05～0.25 m）"), 22);
    Formula(p, 470, 210, QStringLiteral("θ = 90°：Q = 1.343H^{2.47}（H = 0.25～0.55 m）"), 22);
}

// A broad-crested weir in section.
void BroadCrestedWeir(QPainter& p)
{
    // x0 to x1 is the crest block. It stands 75 px tall, from the bed at 215 up to crestTop at
    // 140.
    const double bed = 215, crestTop = 140, x0 = 170, x1 = 330;
    QPainterPath water;
    water.moveTo(20, 60);
    // The surface falls from 60 upstream to 100 where it reaches the crest, runs almost level over
    // it, and drops away past x1.
    water.cubicTo(QPointF(140, 60), QPointF(170, 95), QPointF(x0 + 40, 100));
    water.lineTo(x1, 108);
    water.cubicTo(QPointF(360, 125), QPointF(380, 180), QPointF(420, 190));
    water.lineTo(420, bed);
    // After the downstream water, the outline runs along the bed to x1, up over the block and down
    // at x0. The fill therefore leaves the block out, and the block is then painted grey
    // separately.
    water.lineTo(x1, bed);
    water.lineTo(x1, crestTop);
    water.lineTo(x0, crestTop);
    water.lineTo(x0, bed);
    water.lineTo(20, bed);
    water.closeSubpath();
    p.fillPath(water, QColor(190, 215, 240));
    p.fillRect(QRectF(x0, crestTop, x1 - x0, bed - crestTop), QColor(200, 200, 200));
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(x0, crestTop, x1 - x0, bed - crestTop));
    p.drawLine(QPointF(20, bed), QPointF(420, bed));
    // H is measured from the upstream surface at y = 60 down to the crest level, not to the bed.
    Dimension(p, QPointF(60, 60), QPointF(60, crestTop), QStringLiteral("H"), {-16, 8});
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(QPointF(40, crestTop), QPointF(x0, crestTop));
    p.drawLine(QPointF(20, 45), QPointF(160, 45));
    Formula(p, 100, 40, QStringLiteral("αv_0^2 / 2g"), 16);
    Arrow(p, QPointF(90, 185), QPointF(150, 185), kInk);
    Formula(p, 100, 178, QStringLiteral("v_0"), 18);
    Formula(p, 230, 185, QStringLiteral("b（宽）"), 18);

    Formula(p, 470, 90, QStringLiteral("Q = σ_s ε m b √(2g) H_0^{3/2}"), 26);
    Formula(p, 470, 170, QStringLiteral("H_0 = H + αv_0^2 / 2g"), 26);
}

// A sluice gate with free outflow.
void SluiceGate(QPainter& p)
{
    // e is the gate opening and H the upstream depth, both measured up from the bed at 215.
    const double bed = 215, gateX = 210, e = 40, H = 140;
    QPainterPath water;
    water.moveTo(20, bed - H);
    water.lineTo(gateX, bed - H);
    water.lineTo(gateX, bed - e);
    // Past the gate, the surface falls from the opening height e to 0.62·e, i.e. 24.8 px, at x =
    // 420.
    water.cubicTo(QPointF(gateX + 30, bed - e), QPointF(gateX + 50, bed - e * 0.65), QPointF(420, bed - e * 0.62));
    water.lineTo(420, bed);
    water.lineTo(20, bed);
    water.closeSubpath();
    p.fillPath(water, QColor(190, 215, 240));
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(20, bed), QPointF(420, bed));
    // The gate runs from y = 20 down to bed − e = 175, which leaves an opening of exactly e above
    // the bed. Its 12 px width is centred on gateX, where the upstream water ends.
    p.fillRect(QRectF(gateX - 6, 20, 12, bed - e - 20), QColor(90, 90, 90));
    Dimension(p, QPointF(60, bed - H), QPointF(60, bed), QStringLiteral("H"), {-16, 8});
    Dimension(p, QPointF(gateX + 22, bed - e), QPointF(gateX + 22, bed), QStringLiteral("e"), {14, 8});
    Arrow(p, QPointF(100, 170), QPointF(160, 170), kInk);
    Formula(p, 110, 162, QStringLiteral("v_0"), 18);
    Text(p, gateX + 12, 40, QStringLiteral("闸门"), 16, false, kLine);

    Formula(p, 470, 70, QStringLiteral("Q = μ b e √(2gH_0)"), 26);
    Formula(p, 470, 135, QStringLiteral("μ = 0.60 − 0.176 e / H"), 26);
    Formula(p, 470, 200, QStringLiteral("H_0 = H + αv_0^2 / 2g"), 26);
}

// Inverse coordinates: distance and bearing from A to B.
void InverseSketch(QPainter& p)
{
    // X points up and Y to the right, as in survey coordinates, so the bearing α is measured
    // clockwise from the upward X axis.
    const QPointF a(120, 200), b(360, 70);
    Arrow(p, QPointF(120, 235), QPointF(120, 20));
    Text(p, 100, 22, QStringLiteral("X"), 22, true, kLine);
    Arrow(p, QPointF(90, 200), QPointF(430, 200));
    Text(p, 435, 208, QStringLiteral("Y"), 22, true, kLine);
    p.setPen(QPen(kMark, 3));
    p.drawLine(a, b);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    // The dashed drop from B to A's level gives the right triangle whose legs are labelled ΔX and
    // ΔY.
    p.drawLine(b, QPointF(b.x(), a.y()));
    Point(p, a, QStringLiteral("A"), {-24, 22});
    Point(p, b, QStringLiteral("B"), {10, -6});
    p.setPen(QPen(kInk, 1.5));
    // The arc starts at 90° (the X axis) and sweeps −62°, running clockwise onto AB. On screen ΔY
    // = 240 px and ΔX = 130 px, so AB lies 90° − arctan(130/240) ≈ 61.6° from X, which is the
    // first case of the formula.
    p.drawArc(QRectF(a.x() - 55, a.y() - 55, 110, 110), 90 * 16, int(-62 * 16));
    Formula(p, 140, 130, QStringLiteral("α"), 24);
    Formula(p, 235, 122, QStringLiteral("D"), 24);
    Formula(p, b.x() + 8, 145, QStringLiteral("ΔX"), 20);
    Formula(p, 220, 225, QStringLiteral("ΔY"), 20);

    Formula(p, 470, 60, QStringLiteral("ΔX = X_B − X_A,   ΔY = Y_B − Y_A"), 24);
    Formula(p, 470, 120, QStringLiteral("D = √(ΔX^2 + ΔY^2)"), 24);
    // The bearing is split on the sign of ΔY because arctan alone covers only half a turn. For
    // example ΔX = 130 and ΔY = 240 give 90° − 28.4° = 61.6°.
    Formula(p, 470, 180, QStringLiteral("α = 90° − arctan(ΔX/ΔY)   (ΔY > 0)"), 24);
    Formula(p, 470, 230, QStringLiteral("α = 270° − arctan(ΔX/ΔY)   (ΔY < 0)"), 24);
}

// Trigonometric levelling: vertical angle, instrument and target heights.
void TrigLevelling(QPainter& p)
{
    // A's ground is at y = 215 and B's at 150. The axis, 40 px above A, gives the instrument
    // height i, and the target, 90 px above B's ground, gives v.
    const QPointF foot(60, 215), axis(60, 175), target(390, 60), targetFoot(390, 150);
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(20, 215), QPointF(120, 215));
    p.drawLine(QPointF(340, 150), QPointF(440, 150));
    p.drawLine(foot, axis);
    p.drawLine(targetFoot, target);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(axis, QPointF(target.x(), axis.y()));
    p.setPen(QPen(kMark, 2.5));
    p.drawLine(axis, target);
    p.setPen(QPen(kInk, 1.5));
    // a = atan2(175 − 60, 390 − 60) ≈ 19.2°, the elevation of the sight line with screen y
    // reversed. The arc sweeps int(19.2·16) = 307 sixteenths counter-clockwise from the horizontal
    // dashed line up to the sight.
    const double a = std::atan2(axis.y() - target.y(), target.x() - axis.x()) * 180 / M_PI;
    p.drawArc(QRectF(axis.x() - 60, axis.y() - 60, 120, 120), 0, int(a * 16));
    Formula(p, 128, 166, QStringLiteral("α"), 22);
    Dimension(p, QPointF(axis.x(), 238), QPointF(target.x(), 238), QStringLiteral("D"), {0, -6});
    Formula(p, 30, 204, QStringLiteral("i"), 22);
    Formula(p, target.x() + 8, 110, QStringLiteral("v"), 22);
    Point(p, foot, QStringLiteral("A"), {10, 24}, kLine);
    Point(p, targetFoot, QStringLiteral("B"), {-26, 20}, kLine);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    // A's ground level is carried across to B as a dashed line, so the height difference h between
    // the two grounds can be dimensioned at x = 430.
    p.drawLine(QPointF(120, 215), QPointF(440, 215));
    Dimension(p, QPointF(430, 150), QPointF(430, 215), QStringLiteral("h"), {-16, 8});

    Formula(p, 470, 70, QStringLiteral("h = D·tanα + i − v + f"), 26);
    Formula(p, 470, 135, QStringLiteral("f = (1 − k)D^2 / 2R"), 26);
    Formula(p, 470, 200, QStringLiteral("H_B = H_A + h"), 26);
}

// A closed traverse with its interior angles.
void ClosedTraverse(QPainter& p)
{
    // Five vertices give n = 5, matching the label inside the figure; drawPolygon closes the last
    // side back to the first.
    const QPolygonF poly{QPointF(60, 180), QPointF(150, 50), QPointF(320, 40), QPointF(400, 150), QPointF(240, 225)};
    p.setPen(QPen(kLine, 2));
    p.drawPolygon(poly);
    // labels and offsets run parallel to the vertices of poly, and the loop goes to 5, so all
    // three have to change together. The labels are plain char strings that contain β, so they go
    // through QString::fromUtf8.
    const char* labels[] = {"β_1", "β_2", "β_3", "β_4", "β_5"};
    // Each offset moves its label from the vertex toward the inside of the polygon, where the
    // interior angle opens.
    const QPointF offsets[] = {{16, -6}, {4, 30}, {-20, 30}, {-44, 4}, {-10, -16}};
    for (int k = 0; k < 5; ++k) {
        Point(p, poly[k], QString(), {0, 0}, kLine);
        Formula(p, poly[k].x() + offsets[k].x(), poly[k].y() + offsets[k].y(), QString::fromUtf8(labels[k]), 20);
    }
    Formula(p, 220, 140, QStringLiteral("n = 5"), 20);
    Text(p, 30, 30, QStringLiteral("内角 β"), 16, false, kLine);

    Formula(p, 470, 50, QStringLiteral("f_β = Σβ_测 − (n − 2)·180°"), 24);
    Formula(p, 470, 100, QStringLiteral("f_{β容} = ±40″√n（首级）, ±60″√n（一般）"), 22);
    Formula(p, 470, 155, QStringLiteral("f_D = √(f_x^2 + f_y^2),  f_x = ΣΔx,  f_y = ΣΔy"), 22);
    Formula(p, 470, 210, QStringLiteral("K = ΣD / f_D"), 24);
}

// Stadia: staff intercept and vertical angle.
void Stadia(QPainter& p)
{
    // The axis is 35 px above the ground at 205; that gap is i.
    const QPointF axis(60, 170), staffFoot(380, 205);
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(20, 205), QPointF(440, 205));
    p.drawLine(QPointF(60, 205), axis);
    p.fillRect(QRectF(staffFoot.x() - 5, 40, 10, staffFoot.y() - 40), QColor(240, 220, 120));
    p.setPen(QPen(kLine, 1));
    p.drawRect(QRectF(staffFoot.x() - 5, 40, 10, staffFoot.y() - 40));
    p.setPen(QPen(kMark, 1.5));
    // The upper and lower stadia hairs meet the staff at y = 60 and y = 120, so the intercept l is
    // 60 px. The middle hair at y = 90, drawn thicker, gives the reading v and the sight used for
    // α.
    p.drawLine(axis, QPointF(staffFoot.x(), 60));
    p.drawLine(axis, QPointF(staffFoot.x(), 120));
    p.setPen(QPen(kMark, 2.5));
    p.drawLine(axis, QPointF(staffFoot.x(), 90));
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(axis, QPointF(staffFoot.x(), axis.y()));
    Dimension(p, QPointF(staffFoot.x() + 22, 60), QPointF(staffFoot.x() + 22, 120), QStringLiteral("l"), {12, 8});
    Formula(p, staffFoot.x() + 12, 150, QStringLiteral("v"), 20);
    p.setPen(QPen(kInk, 1.5));
    // a = atan2(170 − 90, 380 − 60) = atan2(80, 320) ≈ 14.0°, the elevation of the middle hair.
    // The arc sweeps from the horizontal dashed line up to it.
    const double a = std::atan2(axis.y() - 90, staffFoot.x() - axis.x()) * 180 / M_PI;
    p.drawArc(QRectF(axis.x() - 70, axis.y() - 70, 140, 140), 0, int(a * 16));
    Formula(p, 140, 162, QStringLiteral("α"), 22);
    Formula(p, 40, 195, QStringLiteral("i"), 20);
    Dimension(p, QPointF(60, 232), QPointF(staffFoot.x(), 232), QStringLiteral("D"), {0, -6});

    Formula(p, 470, 70, QStringLiteral("D = Kl·cos^2α"), 26);
    Formula(p, 470, 135, QStringLiteral("h = D·tanα + i − v"), 26);
    Formula(p, 470, 200, QStringLiteral("H_B = H_A + h"), 26);
}

// Detail points of a circular curve: deflection angle, chord and tangent offsets.
void CurveDetail(QPainter& p)
{
    // The centre o lies r = 420 straight above ZY, so the tangent at ZY is the horizontal line
    // through it, and most of the circle lies off the picture.
    const QPointF zy(60, 200);
    const double r = 420;
    const QPointF o(zy.x(), zy.y() - r);
    const double phi = 38;
    // pt lies φ = 38° round the circle from ZY, which is at −90° from o. With r = 420 this puts P
    // near (318.6, 111.0).
    const QPointF pt = Polar(o, r, -90 + phi);
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(20, zy.y()), QPointF(440, zy.y()));
    p.setPen(QPen(kMark, 3));
    // The arc starts at −90° (ZY) and sweeps 1.3·φ ≈ 49.4°, so it runs on past P.
    p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), int(-90 * 16), int(phi * 1.3 * 16));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(zy, pt);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    // The dashed drop from P to the tangent is the offset y. The x dimension below runs along the
    // tangent from ZY to the foot of that drop.
    p.drawLine(pt, QPointF(pt.x(), zy.y()));
    Point(p, zy, QStringLiteral("ZY"), {-30, 26}, kLine);
    Point(p, pt, QStringLiteral("P"), {8, -6});
    p.setPen(QPen(kInk, 1.2));
    // chord is the angle of ZY–P above the tangent. With P ≈ (318.6, 111.0) it is atan2(89.0,
    // 258.6) ≈ 19°, half of φ, which matches δ = φ / 2 in the formula.
    const double chord = std::atan2(zy.y() - pt.y(), pt.x() - zy.x()) * 180 / M_PI;
    p.drawArc(QRectF(zy.x() - 70, zy.y() - 70, 140, 140), 0, int(chord * 16));
    Formula(p, 140, 190, QStringLiteral("δ"), 22);
    Formula(p, (zy.x() + pt.x()) / 2 - 10, (zy.y() + pt.y()) / 2 - 10, QStringLiteral("c"), 22);
    Formula(p, pt.x() + 6, (pt.y() + zy.y()) / 2 + 8, QStringLiteral("y"), 22);
    Dimension(p, QPointF(zy.x(), 232), QPointF(pt.x(), 232), QStringLiteral("x"), {0, -6});
    Formula(p, 300, 60, QStringLiteral("l（弧长）"), 18);

    Formula(p, 470, 60, QStringLiteral("φ = l / R,   δ = φ / 2"), 25);
    Formula(p, 470, 125, QStringLiteral("c = 2R·sinδ"), 25);
    Formula(p, 470, 190, QStringLiteral("x = R·sinφ,   y = R(1 − cosφ)"), 25);
}

// Apparent dip: a section at the angle ω to the strike.
void ApparentDip(QPainter& p)
{
    // Map view of the top face: strike line, dip direction and the section.
    const QPointF o(150, 120);
    p.setPen(QPen(kLine, 2));
    // The strike line runs through o along (120, 40).
    p.drawLine(o - QPointF(120, 40), o + QPointF(120, 40));
    Text(p, o.x() + 110, o.y() + 60, QStringLiteral("走向"), 16, false, kLine);
    // The dip arrow is perpendicular to the strike: (−25, 75)·(120, 40) = −3000 + 3000 = 0.
    Arrow(p, o, o + QPointF(-25, 75), kLine);
    Text(p, o.x() - 60, o.y() + 95, QStringLiteral("倾向，真倾角 α"), 16, false, kLine);
    p.setPen(QPen(kMark, 2.5));
    // The section runs down-right at 45°, along (110, 110).
    p.drawLine(o, o + QPointF(110, 110));
    Text(p, o.x() + 100, o.y() + 128, QStringLiteral("剖面，视倾角 β′"), 16, false, kMark);
    p.setPen(QPen(kInk, 1.5));
    // The strike line slopes down at atan(40/120) ≈ 18.4° and the section at 45°, both below 3
    // o'clock. Starting at −18.4° and sweeping −26.6° therefore runs clockwise from strike to
    // section, which is the angle ω.
    p.drawArc(QRectF(o.x() - 45, o.y() - 45, 90, 90), int(-18.4 * 16), int(-26.6 * 16));
    Formula(p, o.x() + 48, o.y() + 30, QStringLiteral("ω"), 22);
    Text(p, 20, 30, QStringLiteral("平面图"), 16, false, kLine);

    Formula(p, 470, 100, QStringLiteral("tan β′ = tan α · sin ω"), 30);
    Text(p, 470, 170, QStringLiteral("ω = 90° 时 β′ = α；ω = 0 时 β′ = 0"), 18, false, kLine);
}

// Attitude from three points of one plane.
void ThreePoints(QPainter& p)
{
    QPainterPath plane;
    plane.moveTo(30, 120);
    plane.lineTo(260, 40);
    plane.lineTo(420, 110);
    plane.lineTo(190, 200);
    plane.closeSubpath();
    // The plane is filled before its outline, so the outline and the triangle of points stay on
    // top.
    p.fillPath(plane, kFill);
    p.setPen(QPen(kLine, 1.5));
    p.drawPath(plane);
    // The three known points lie inside the plane's outline; the dashed triangle shows the two
    // edge vectors that the cross product uses.
    const QPointF p1(100, 125), p2(280, 75), p3(250, 170);
    p.setPen(QPen(kMark, 1.5, Qt::DashLine));
    p.drawPolygon(QPolygonF{p1, p2, p3});
    Point(p, p1, QStringLiteral("(x₁, y₁, z₁)"), {-60, -12});
    Point(p, p2, QStringLiteral("(x₂, y₂, z₂)"), {8, -10});
    Point(p, p3, QStringLiteral("(x₃, y₃, z₃)"), {10, 20});
    // The normal is drawn straight up from inside the triangle, the upward sense that the R > 0
    // rule picks.
    Arrow(p, QPointF(200, 130), QPointF(200, 60), kInk);
    Formula(p, 206, 70, QStringLiteral("n"), 22);

    Formula(p, 470, 70, QStringLiteral("n = (P, Q, R) = (P_2 − P_1) × (P_3 − P_1)"), 22);
    Formula(p, 470, 135, QStringLiteral("倾向 d = arctan(Q / P)（取 R > 0）"), 22);
    Formula(p, 470, 200, QStringLiteral("倾角 α = arctan(√(P^2 + Q^2) / R)"), 22);
}

// A borehole segment: length, inclination from the vertical and azimuth.
void BoreholeSegment(QPainter& p)
{
    // top is the collar and bottom the end of the segment. The dashed vertical and horizontal legs
    // make the right triangle whose sides are labelled L, H and L·sinθ.
    const QPointF top(120, 30), bottom(250, 210);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(top, QPointF(top.x(), bottom.y()));
    p.drawLine(QPointF(top.x(), bottom.y()), bottom);
    p.setPen(QPen(kMark, 3));
    p.drawLine(top, bottom);
    Point(p, top, QString(), {0, 0}, kLine);
    Point(p, bottom, QString(), {0, 0}, kLine);
    p.setPen(QPen(kInk, 1.5));
    // a is the hole's angle below the horizontal, atan2(180, 130) ≈ 54.2°. The arc starts straight
    // down (−90°) and sweeps 90 − 54.2 ≈ 35.8° counter-clockwise onto the hole, which is the
    // inclination θ from the vertical.
    const double a = std::atan2(bottom.y() - top.y(), bottom.x() - top.x()) * 180 / M_PI;
    p.drawArc(QRectF(top.x() - 50, top.y() - 50, 100, 100), -90 * 16, int((90 - a) * 16));
    Formula(p, top.x() + 12, top.y() + 70, QStringLiteral("θ"), 22);
    Formula(p, 200, 110, QStringLiteral("L"), 24);
    Formula(p, 80, 130, QStringLiteral("H"), 24);
    Formula(p, 170, 235, QStringLiteral("L·sinθ"), 18);
    // Plan of the horizontal part: azimuth β from north.
    const QPointF c(380, 150);
    // The plan on the right shares no coordinates with the section; c is its own origin, and the
    // north arrow rises from just below it.
    Arrow(p, QPointF(c.x(), c.y() + 20), QPointF(c.x(), 40));
    Text(p, c.x() - 6, 34, QStringLiteral("N"), 18, true, kLine);
    p.setPen(QPen(kMark, 2.5));
    p.drawLine(c, c + QPointF(50, 60));
    p.setPen(QPen(kInk, 1.2));
    // From north (90°), a sweep of −140° turns clockwise to near the trace c + (50, 60). That
    // trace lies 50.2° below 3 o'clock, an azimuth of about 140.2°.
    p.drawArc(QRectF(c.x() - 35, c.y() - 35, 70, 70), 90 * 16, int(-140 * 16));
    Formula(p, c.x() + 30, c.y() - 20, QStringLiteral("β"), 22);

    Formula(p, 470, 70, QStringLiteral("H = L·cosθ"), 26);
    Formula(p, 470, 135, QStringLiteral("ΔX = L·sinθ·cosβ"), 26);
    Formula(p, 470, 200, QStringLiteral("ΔY = L·sinθ·sinβ"), 26);
}

// True thickness across sloping ground.
void SlopeThickness(QPainter& p)
{
    // The ground slopes 15° and the layer dips 40°; both are turned into unit vectors below.
    const double dip = 40 * M_PI / 180, slope = 15 * M_PI / 180;
    const QPointF g0(20, 80), ground(std::cos(slope), std::sin(slope));
    // a and b lie 130 and 280 px down the ground line from g0, so the slope length L between them
    // is 150 px.
    const QPointF a = g0 + ground * 130, b = g0 + ground * 280;
    const QPointF down(std::cos(dip), std::sin(dip));
    QPainterPath layer;
    layer.moveTo(a);
    layer.lineTo(b);
    layer.lineTo(b + down * 160);
    layer.lineTo(a + down * 160);
    layer.closeSubpath();
    // The layer dips away from the viewer's right: draw its boundaries leaning left.
    QPainterPath band;
    // lean points down-left at the dip angle, so both layer boundaries, from a and from b, lean to
    // the left.
    const QPointF lean(-std::cos(dip), std::sin(dip));
    band.moveTo(a);
    band.lineTo(b);
    band.lineTo(b + lean * 150);
    band.lineTo(a + lean * 150);
    band.closeSubpath();
    p.fillPath(band, kFill);
    p.setPen(QPen(kLine, 2));
    p.drawLine(g0, g0 + ground * 420);
    p.drawLine(a, a + lean * 150);
    p.drawLine(b, b + lean * 150);
    // Meet is given a with the direction (sin 40°, cos 40°), whose dot product with lean is
    // −0.766·0.643 + 0.643·0.766 = 0, together with the boundary through b. a–foot is therefore
    // perpendicular to both boundaries, which makes it the true thickness H.
    const QPointF foot = Meet(a, QPointF(std::sin(dip), std::cos(dip)), b, lean);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(a, foot);
    Formula(p, (a.x() + foot.x()) / 2 + 6, (a.y() + foot.y()) / 2, QStringLiteral("H"), 22);
    // The L dimension is the segment a–b shifted 22 px up, so it slopes with the ground and shows
    // the slope length, not the horizontal one.
    Dimension(p, a - QPointF(0, 22), b - QPointF(0, 22), QStringLiteral("L"), {0, -6});
    Formula(p, g0.x() + 60, g0.y() + 30, QStringLiteral("β"), 20);
    Formula(p, b.x() - 70, b.y() + 40, QStringLiteral("α"), 20);
    Text(p, 240, 240, QStringLiteral("测线 ⊥ 走向（γ = 90°）的剖面"), 16, false, kLine);

    Formula(p, 470, 90, QStringLiteral("H = L·|sinα·cosβ·sinγ ± cosα·sinβ|"), 25);
    Text(p, 470, 160, QStringLiteral("坡向与倾向相反取 +，相同取 −"), 18, false, kLine);
}

// A reserve block: its horizontal projection and the dipping body.
void ReserveBlock(QPainter& p)
{
    // The body dips 35°: along runs down the dip on screen and normal runs across it.
    const double dip = 35 * M_PI / 180;
    const QPointF top(60, 60), along(std::cos(dip), std::sin(dip)), normal(-std::sin(dip), std::cos(dip));
    // The body is a parallelogram 260 px down the dip and 60 px across it, so 60 px is its true
    // thickness m.
    QPainterPath body;
    body.moveTo(top);
    body.lineTo(top + along * 260);
    body.lineTo(top + along * 260 + normal * 60);
    body.lineTo(top + normal * 60);
    body.closeSubpath();
    p.fillPath(body, kFill);
    p.setPen(QPen(kLine, 2));
    p.drawPath(body);
    const QPointF mid = top + along * 130;
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(mid, mid + normal * 60);
    Formula(p, mid.x() - 30, mid.y() + 30, QStringLiteral("m"), 22);
    // below is straight down from mid to the lower boundary, which passes through top + normal·60
    // along the dip. That drop is m / cos 35° ≈ 73.2 px. It is drawn 8 px to the right so that it
    // stays apart from the m line.
    const QPointF below = Meet(mid, QPointF(0, 1), top + normal * 60, along);
    p.setPen(QPen(kMark, 1.5));
    p.drawLine(mid + QPointF(8, 0), below + QPointF(8, 0));
    Formula(p, mid.x() + 12, (mid.y() + below.y()) / 2 + 18, QStringLiteral("m/cosα"), 18);
    // The S dimension spans only the horizontal reach of the top edge, 260·cos 35° ≈ 213 px,
    // because V pairs the horizontal projection with the vertical thickness.
    Dimension(p, QPointF(top.x(), 30), QPointF((top + along * 260).x(), 30), QStringLiteral("S（水平投影）"), {0, -6});
    Formula(p, top.x() + 70, top.y() + 22, QStringLiteral("α"), 20);
    p.setPen(QPen(kLine, 1, Qt::DotLine));
    p.drawLine(top, top + QPointF(100, 0));

    Formula(p, 470, 70, QStringLiteral("V = S·m / cosα"), 26);
    Formula(p, 470, 135, QStringLiteral("Q = V·d,   P = Q·c / 100"), 26);
    Text(p, 470, 200, QStringLiteral("水平投影面积配铅直厚度 m / cosα"), 18, false, kLine);
}

// Reserve between two sections.
void SectionReserve(QPainter& p)
{
    const QPolygonF s1{QPointF(40, 70), QPointF(150, 50), QPointF(170, 170), QPointF(60, 190)};
    const QPolygonF s2{QPointF(270, 90), QPointF(350, 80), QPointF(360, 160), QPointF(280, 170)};
    // The brush is set only while the two sections are drawn and is cleared afterwards, so later
    // drawing with this painter does not pick up the fill.
    p.setBrush(kFill);
    p.setPen(QPen(kLine, 2));
    p.drawPolygon(s1);
    p.drawPolygon(s2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    // Both sections list four corners in matching order, so each dashed line joins corresponding
    // corners. Adding a corner to one polygon means adding it to the other and changing the count.
    for (int k = 0; k < 4; ++k)
        p.drawLine(s1[k], s2[k]);
    Formula(p, 90, 130, QStringLiteral("S_1"), 24);
    Formula(p, 300, 135, QStringLiteral("S_2"), 24);
    Dimension(p, QPointF(105, 225), QPointF(315, 225), QStringLiteral("L"), {0, -6});

    // The first row applies when the sections differ by at most 40% of S_1; otherwise the second
    // row's formula is used. For example S_1 = 100 and S_2 = 50 give 50%, which takes the second
    // row.
    Formula(p, 470, 60, QStringLiteral("(S_1 − S_2) / S_1 ≤ 40%：V = L(S_1 + S_2) / 2"), 22);
    Formula(p, 470, 120, QStringLiteral("否则：V = L(S_1 + S_2 + √(S_1S_2)) / 3"), 22);
    Formula(p, 470, 180, QStringLiteral("Q = V·d,   P = Q·c / 100"), 22);
}

// Trapezoidal channel section.
void TrapezoidChannel(QPainter& p)
{
    // m is the bank slope as horizontal run per unit of depth, so each bank moves out m·h = 90 px
    // over the 100 px depth. The water surface then runs from x = 80 to x = 370.
    const double bed = 200, b0 = 170, b1 = 280, h = 100, m = 0.9;
    QPainterPath water;
    water.moveTo(b0, bed);
    water.lineTo(b1, bed);
    water.lineTo(b1 + m * h, bed - h);
    water.lineTo(b0 - m * h, bed - h);
    water.closeSubpath();
    p.fillPath(water, QColor(190, 215, 240));
    p.setPen(QPen(kLine, 3));
    // The bank lines continue 30 px above the water at the same slope m.
    p.drawPolyline(QPolygonF{QPointF(b0 - m * (h + 30), bed - h - 30), QPointF(b0, bed), QPointF(b1, bed),
                             QPointF(b1 + m * (h + 30), bed - h - 30)});
    Dimension(p, QPointF(b0, bed + 22), QPointF(b1, bed + 22), QStringLiteral("b"), {0, 24});
    Dimension(p, QPointF(b1 + m * h + 30, bed - h), QPointF(b1 + m * h + 30, bed), QStringLiteral("h"), {14, 8});
    // The 1 : m label is set beside the middle of the left bank.
    Formula(p, b0 - m * h / 2 - 40, bed - h / 2 + 6, QStringLiteral("1 : m"), 20);
    Formula(p, 220, 160, QStringLiteral("A"), 22);

    Formula(p, 470, 60, QStringLiteral("A = (b + mh)h,   χ = b + 2h√(1 + m^2)"), 23);
    Formula(p, 470, 125, QStringLiteral("R = A / χ,   v = R^{2/3} i^{1/2} / n"), 23);
    Formula(p, 470, 190, QStringLiteral("Q = Av"), 23);
}

// A small orifice in the wall of a tank.
void Orifice(QPainter& p)
{
    // The water fills the tank from y = 50 to 220, which is the level that H is measured from.
    p.fillRect(QRectF(40, 50, 220, 170), QColor(190, 215, 240));
    p.setPen(QPen(kLine, 3));
    p.drawPolyline(QPolygonF{QPointF(40, 30), QPointF(40, 220), QPointF(260, 220), QPointF(260, 30)});
    // A white 8×20 rectangle over the right wall at y = 165–185 cuts the opening out of the wall
    // drawn just before. Its 20 px height is the diameter d.
    p.fillRect(QRectF(256, 165, 8, 20), Qt::white);
    QPainterPath jet;
    jet.moveTo(262, 168);
    // The jet's upper edge curves down from the top of the opening, and the path returns along its
    // lower edge to the bottom of the opening, so the fill is a falling band.
    jet.quadTo(340, 170, 400, 235);
    jet.lineTo(385, 240);
    jet.quadTo(330, 185, 262, 182);
    jet.closeSubpath();
    p.fillPath(jet, QColor(190, 215, 240));
    // H runs from the free surface down to the centre of the opening at y = 175.
    Dimension(p, QPointF(220, 50), QPointF(220, 175), QStringLiteral("H"), {-16, 8});
    Dimension(p, QPointF(280, 165), QPointF(280, 185), QStringLiteral("d"), {14, 6});
    Formula(p, 330, 160, QStringLiteral("v"), 22);

    Formula(p, 470, 70, QStringLiteral("v = √(2gH)"), 26);
    Formula(p, 470, 135, QStringLiteral("Q = μA√(2gH)"), 26);
    Formula(p, 470, 200, QStringLiteral("A = πd^2 / 4"), 26);
}

// A rectangular sharp-crested weir in section.
void SharpWeir(QPainter& p)
{
    // The crest is at y = 120, so the plate rises P = 95 px from the bed; H is measured above the
    // crest.
    const double bed = 215, crest = 120;
    QPainterPath water;
    water.moveTo(20, 60);
    // The surface draws down toward the plate and the nappe springs from its top. The path returns
    // up the underside of the nappe to (256, crest) and then down the plate's upstream face, so
    // the air space under the nappe stays unfilled.
    water.cubicTo(QPointF(150, 60), QPointF(200, 70), QPointF(250, 95));
    water.quadTo(300, 130, 330, 215);
    water.lineTo(300, 215);
    water.quadTo(285, 150, 256, crest);
    water.lineTo(250, bed);
    water.lineTo(20, bed);
    water.closeSubpath();
    p.fillPath(water, QColor(190, 215, 240));
    // The plate is painted after the water, so it covers the water fill along its 6 px width.
    p.fillRect(QRectF(250, crest, 6, bed - crest), QColor(90, 90, 90));
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(20, bed), QPointF(420, bed));
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(QPointF(40, crest), QPointF(250, crest));
    Dimension(p, QPointF(90, 60), QPointF(90, crest), QStringLiteral("H"), {-16, 8});
    Dimension(p, QPointF(200, crest), QPointF(200, bed), QStringLiteral("P"), {-16, 8});
    Text(p, 300, 60, QStringLiteral("堰宽 b"), 16, false, kLine);

    Formula(p, 470, 80, QStringLiteral("Q = m_0 b√(2g) H^{3/2}"), 26);
    Formula(p, 470, 160, QStringLiteral("m_0 = 0.403 + 0.053H / P + 0.0007 / H"), 24);
}

// Critical depth in a rectangular channel.
void CriticalDepth(QPainter& p)
{
    // The water is h = 90 px deep, and the dashed critical depth h_k = 60 px lies below its
    // surface.
    const double bed = 200, left = 120, right = 320, h = 90, hk = 60;
    p.fillRect(QRectF(left, bed - h, right - left, h), QColor(190, 215, 240));
    p.setPen(QPen(kLine, 3));
    p.drawPolyline(QPolygonF{QPointF(left, 40), QPointF(left, bed), QPointF(right, bed), QPointF(right, 40)});
    p.setPen(QPen(kMark, 1.5, Qt::DashLine));
    // The critical depth line spans the channel between its two walls, from left to right.
    p.drawLine(QPointF(left, bed - hk), QPointF(right, bed - hk));
    Dimension(p, QPointF(left, bed + 22), QPointF(right, bed + 22), QStringLiteral("b"), {0, 24});
    Dimension(p, QPointF(right + 24, bed - h), QPointF(right + 24, bed), QStringLiteral("h"), {14, 8});
    Formula(p, left - 40, bed - hk + 6, QStringLiteral("h_k"), 20);
    Formula(p, 200, 160, QStringLiteral("Q"), 22);

    Formula(p, 470, 60, QStringLiteral("q = Q / b,   h_k = (αq^2 / g)^{1/3}"), 24);
    Formula(p, 470, 125, QStringLiteral("v = q / h,   Fr = v / √(gh)"), 24);
    Text(p, 470, 190, QStringLiteral("Fr < 1 缓流，Fr = 1 临界流，Fr > 1 急流"), 18, false, kLine);
}

// A hydraulic jump in a rectangular channel.
void HydraulicJump(QPainter& p)
{
    // The flow runs at depth h1 = 30 up to x1 and at h2 = 110 from x2 on; the jump lies between
    // them.
    const double bed = 185, h1 = 30, h2 = 110, x1 = 150, x2 = 320;
    QPainterPath water;
    water.moveTo(20, bed - h1);
    water.lineTo(x1, bed - h1);
    // Each control point lies 10 px above the level at its end, so the surface rises from h1 to h2
    // with a slight lift at both ends of the jump.
    water.cubicTo(QPointF(x1 + 50, bed - h1 - 10), QPointF(x2 - 80, bed - h2 - 10), QPointF(x2, bed - h2));
    water.lineTo(430, bed - h2);
    water.lineTo(430, bed);
    water.lineTo(20, bed);
    water.closeSubpath();
    p.fillPath(water, QColor(190, 215, 240));
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(20, bed), QPointF(430, bed));
    Dimension(p, QPointF(60, bed - h1), QPointF(60, bed), QStringLiteral("h_1"), {-26, 8});
    Dimension(p, QPointF(380, bed - h2), QPointF(380, bed), QStringLiteral("h_2"), {22, 8});
    // L_j is dimensioned from x1 to x2, the same span over which the surface rises.
    Dimension(p, QPointF(x1, bed + 22), QPointF(x2, bed + 22), QStringLiteral("L_j"), {0, 26});
    Arrow(p, QPointF(90, bed - 12), QPointF(135, bed - 12), kInk);
    Formula(p, 100, bed - 40, QStringLiteral("v_1"), 18);

    Formula(p, 470, 50, QStringLiteral("Fr_1 = v_1 / √(gh_1)"), 23);
    Formula(p, 470, 105, QStringLiteral("h_2 = h_1(√(1 + 8Fr_1^2) − 1) / 2"), 23);
    Formula(p, 470, 160, QStringLiteral("ΔE = (h_2 − h_1)^3 / 4h_1h_2"), 23);
    Formula(p, 470, 215, QStringLiteral("L_j = 6.9(h_2 − h_1)"), 23);
}

// A levelling line between two known bench marks, section by section.
void LevellingLine(QPainter& p)
{
    // Five points give four sections, drawn by the loop that follows.
    const QPointF pts[] = {{30, 190}, {120, 150}, {210, 170}, {300, 110}, {400, 90}};
    p.setPen(QPen(kLine, 1.5));
    for (int k = 0; k < 4; ++k)
        p.drawLine(pts[k], pts[k + 1]);
    // k == 0 and k == 4 are the two known bench marks and are drawn in kMark; the points between
    // them are in kLine.
    for (int k = 0; k < 5; ++k)
        Point(p, pts[k], QString(), {0, 0}, k == 0 || k == 4 ? kMark : kLine);
    Formula(p, 10, 220, QStringLiteral("H_始"), 20);
    Formula(p, 380, 70, QStringLiteral("H_终"), 20);
    // h and at run parallel, one entry per section. The fourth label, h_n, stands for the last
    // section of a line of any length.
    const char* h[] = {"h_1, L_1", "h_2, L_2", "h_3, L_3", "h_n, L_n"};
    const QPointF at[] = {{55, 155}, {150, 195}, {235, 125}, {330, 135}};
    for (int k = 0; k < 4; ++k)
        Formula(p, at[k].x(), at[k].y(), QString::fromUtf8(h[k]), 17);

    Formula(p, 470, 60, QStringLiteral("f_h = Σh_测 − (H_终 − H_始)"), 24);
    Formula(p, 470, 125, QStringLiteral("f_{h容} = ±40√L mm"), 24);
    // The misclosure is spread in proportion to section length. For example f_h = −12 mm over ΣL =
    // 4 km gives v_km = 3 mm/km, so a 1.5 km section gets 4.5 mm.
    Formula(p, 470, 190, QStringLiteral("v_{km} = −f_h / ΣL,   v_i = v_{km}·L_i"), 24);
}

// A tape laid along a slope: measured length, height difference, horizontal distance.
void TapeSlope(QPainter& p)
{
    // A is low on the left and B high on the right; the slope segment between them is the taped
    // length D′.
    const QPointF a(50, 200), b(400, 90);
    p.setPen(QPen(kMark, 3));
    p.drawLine(a, b);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    // The dashed horizontal from A and the vertical from B meet under B, giving the horizontal
    // distance D and the height difference h.
    p.drawLine(a, QPointF(b.x(), a.y()));
    p.drawLine(b, QPointF(b.x(), a.y()));
    Point(p, a, QStringLiteral("A"), {-24, 4}, kLine);
    Point(p, b, QStringLiteral("B"), {10, -4}, kLine);
    Formula(p, 200, 130, QStringLiteral("D′"), 24);
    Dimension(p, QPointF(a.x(), 232), QPointF(b.x(), 232), QStringLiteral("D"), {0, -6});
    Formula(p, b.x() + 10, 160, QStringLiteral("h"), 24);
    Text(p, 60, 40, QStringLiteral("钢尺名义长 l₀，温度 t"), 16, false, kLine);

    // The three corrections are added to D′ in the last row. The slope correction −h²/2D′ is
    // always negative; for example h = 2 and D′ = 50 give −0.04.
    Formula(p, 470, 50, QStringLiteral("ΔD_l = Δl·D′ / l_0"), 23);
    Formula(p, 470, 100, QStringLiteral("ΔD_t = α(t − t_0)D′"), 23);
    Formula(p, 470, 150, QStringLiteral("ΔD_h = −h^2 / 2D′"), 23);
    Formula(p, 470, 205, QStringLiteral("D = D′ + ΔD_l + ΔD_t + ΔD_h"), 23);
}

// Two apparent dips in two section directions and the dip direction between them.
void TwoApparentDips(QPainter& p)
{
    // o is the centre of the plan, and the north arrow rises through it.
    const QPointF o(200, 130);
    Arrow(p, QPointF(o.x(), o.y() + 90), QPointF(o.x(), 15));
    Text(p, o.x() - 6, 12, QStringLiteral("N"), 18, true, kLine);
    p.setPen(QPen(kMark, 2.5));
    // Each bearing from north is passed to Polar as 90 − bearing, so the sections at 40° and 150°
    // from north are given as 50° and −60°.
    p.drawLine(o, Polar(o, 100, 90 - 40));
    p.drawLine(o, Polar(o, 100, 90 - 150));
    // Each label is placed 4 px past the end of its section line, in the same direction.
    Formula(p, Polar(o, 104, 90 - 40).x(), Polar(o, 104, 90 - 40).y(), QStringLiteral("θ_1, β_1"), 18);
    Formula(p, Polar(o, 100, 90 - 150).x() + 8, Polar(o, 100, 90 - 150).y(), QStringLiteral("θ_2, β_2"), 18);
    p.setPen(QPen(kLine, 2));
    // The dip direction is drawn at bearing 95°, between the two sections.
    Arrow(p, o, Polar(o, 110, 90 - 95), kLine);
    Text(p, Polar(o, 115, 90 - 95).x() + 4, Polar(o, 115, 90 - 95).y() + 6, QStringLiteral("倾向 d"), 16, false, kLine);
    p.setPen(QPen(kInk, 1.2));
    // Starting at north (90°) and sweeping −40° clockwise marks θ_1, the bearing of the first
    // section.
    p.drawArc(QRectF(o.x() - 40, o.y() - 40, 80, 80), 90 * 16, -40 * 16);
    Formula(p, o.x() + 8, o.y() - 44, QStringLiteral("θ_1"), 16);

    Formula(p, 470, 50, QStringLiteral("tanβ_i = tanα·cos(θ_i − d)"), 22);
    Formula(p, 470, 105, QStringLiteral("P = tanα cos d,  Q = tanα sin d"), 22);
    Formula(p, 470, 160, QStringLiteral("tanα = √(P^2 + Q^2),  d = arctan(Q / P)"), 22);
    Text(p, 470, 215, QStringLiteral("θ 为剖面方位角，β 为该剖面上的视倾角"), 17, false, kLine);
}

// A borehole segment as a circular arc between two survey stations.
void MinimumCurvature(QPainter& p)
{
    // s1 and s2 are the two survey stations, joined by the cubic below that stands for the arc.
    const QPointF s1(120, 30), s2(300, 210);
    QPainterPath arc;
    arc.moveTo(s1);
    arc.cubicTo(QPointF(140, 110), QPointF(200, 180), s2);
    p.setPen(QPen(kMark, 3));
    p.drawPath(arc);
    p.setPen(QPen(kLine, 1.5, Qt::DashLine));
    // A cubic leaves its start toward its first control point, here (140, 110) − s1 = (20, 80).
    // The dashed line along (20, 80)·1.2 is therefore the tangent at station 1.
    p.drawLine(s1, s1 + QPointF(20, 80) * 1.2);
    // The cubic reaches s2 along s2 − (200, 180), the direction from its second control point. The
    // dashed line continues that direction 60 px past station 2.
    p.drawLine(s2, s2 + Unit(s2 - QPointF(200, 180)) * 60);
    p.setPen(QPen(kLine, 1, Qt::DotLine));
    // The dotted vertical from s1 is the reference from which the inclination θ_1 is measured.
    p.drawLine(s1, s1 + QPointF(0, 110));
    Point(p, s1, QStringLiteral("1 (θ₁, φ₁)"), {10, 0}, kLine);
    Point(p, s2, QStringLiteral("2 (θ₂, φ₂)"), {-40, 30}, kLine);
    Formula(p, 125, 95, QStringLiteral("θ_1"), 18);
    Formula(p, 210, 110, QStringLiteral("L"), 22);
    Formula(p, 330, 215, QStringLiteral("β"), 20);

    Formula(p, 470, 50, QStringLiteral("cosβ = cosθ_1cosθ_2 + sinθ_1sinθ_2cos(φ_2 − φ_1)"), 20);
    // F stretches the straight average into the arc; as β goes to 0, (2/β)·tan(β/2) goes to 1.
    Formula(p, 470, 100, QStringLiteral("F = (2 / β)·tan(β / 2)"), 22);
    Formula(p, 470, 150, QStringLiteral("ΔX = LF(sinθ_1cosφ_1 + sinθ_2cosφ_2) / 2"), 20);
    Formula(p, 470, 195, QStringLiteral("ΔY = LF(sinθ_1sinφ_1 + sinθ_2sinφ_2) / 2"), 20);
    Formula(p, 470, 240, QStringLiteral("ΔH = LF(cosθ_1 + cosθ_2) / 2"), 20);
}

// A pipe of length L and diameter d with the energy line falling by the loss.
void PipeSketch(QPainter& p, const QString& flow)
{
    // The pipe is a 30 px band from x = 30 to 410, so its 380 px length is the L dimensioned
    // below.
    p.fillRect(QRectF(30, 150, 380, 30), QColor(190, 215, 240));
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(30, 150), QPointF(410, 150));
    p.drawLine(QPointF(30, 180), QPointF(410, 180));
    p.setPen(QPen(QColor(40, 90, 160), 1.5, Qt::DashLine));
    // The total-head line falls 50 px, from y = 50 to 100, along the pipe. The dotted level at y =
    // 50 carried out to x = 410 lets h_f be dimensioned as that fall.
    p.drawLine(QPointF(30, 50), QPointF(410, 100));
    p.setPen(QPen(kLine, 1, Qt::DotLine));
    p.drawLine(QPointF(410, 50), QPointF(410, 100));
    p.drawLine(QPointF(300, 50), QPointF(430, 50));
    Dimension(p, QPointF(425, 50), QPointF(425, 100), QStringLiteral("h_f"), {20, 8});
    Text(p, 60, 45, QStringLiteral("总水头线"), 16, false, kLine);
    Arrow(p, QPointF(150, 165), QPointF(230, 165), kInk);
    // flow is the label next to the arrow in the pipe, and differs between the pictures that share
    // this sketch.
    Formula(p, 240, 172, flow, 20);
    Dimension(p, QPointF(20, 150), QPointF(20, 180), QStringLiteral("d"), {-10, 8});
    Dimension(p, QPointF(30, 215), QPointF(410, 215), QStringLiteral("L"), {0, -6});
}

void DarcyPipe(QPainter& p)
{
    // Draws the shared pipe sketch with v as the flow label, then writes h_f = λ·(L/d)·(v²/2g) as
    // one row of pieces.
    PipeSketch(p, QStringLiteral("v"));
    double x = Formula(p, 470, 80, QStringLiteral("h_f = λ·"), 26);
    // Fraction also returns its right edge, so the middle dot and the second fraction follow on
    // the same baseline. The 4 px added keeps the dot clear of the fraction bar.
    x = Fraction(p, x, 80, QStringLiteral("L"), QStringLiteral("d"), 26);
    x = Formula(p, x + 4, 80, QStringLiteral("·"), 26);
    Fraction(p, x, 80, QStringLiteral("v^2"), QStringLiteral("2g"), 26);
    Formula(p, 470, 185, QStringLiteral("Q = v·πd^2 / 4"), 26);
}

void HazenWilliamsPipe(QPainter& p)
{
    // Uses the same sketch with Q as the flow label, because this formula is written in discharge
    // rather than velocity.
    PipeSketch(p, QStringLiteral("Q"));
    double x = Formula(p, 470, 80, QStringLiteral("h_f = "), 26);
    Fraction(p, x, 80, QStringLiteral("10.67 L Q^{1.852}"), QStringLiteral("C^{1.852} d^{4.87}"), 26);
    Formula(p, 470, 185, QStringLiteral("v = 4Q / πd^2,   i = h_f / L"), 26);
}

// A circular curve with transition spirals: the main points and the shift p and
// the tangent extension q.
void TransitionCurve(QPainter& p)
{
    // o lies below the picture, at y = 420 in a 250 px height, so only the top of the circle of
    // radius 300 shows.
    const QPointF o(230, 420);
    // half is half the deflection angle in degrees and spiral is the part of each half taken by a
    // spiral. The circular arc therefore spans 2·(24 − 8) = 32°, from 74° to 106°.
    const double r = 300, half = 24, spiral = 8;
    // hy is at 106°, yh at 74° and qz at 90°, straight above o, halfway between them.
    const QPointF hy = Polar(o, r, 90 + half - spiral), yh = Polar(o, r, 90 - half + spiral), qz = Polar(o, r, 90);
    // JD is where the tangents at ±24° to a circle of radius r + 8 meet. It lies straight above o
    // at (r + 8) / cos 24° ≈ 337.2 px, i.e. y ≈ 82.8. The tangents thus run 8 px outside the drawn
    // circle, the gap shown as the shift p.
    const QPointF jd(o.x(), o.y() - (r + 8) / std::cos(half * M_PI / 180));
    // in and out are unit directions along the two tangents: from the tangent point at 114° toward
    // JD, and from JD toward the point at 66°.
    const QPointF in = Unit(jd - Polar(o, r + 8, 90 + half)), out = Unit(Polar(o, r + 8, 90 - half) - jd);
    // ZH and HZ are 190 px from JD along each tangent, the same distance on both sides, which
    // keeps the sketch symmetric.
    const QPointF zh = jd - in * 190, hz = jd + out * 190;
    p.setPen(QPen(kLine, 2));
    p.drawLine(zh - in * 40, jd);
    p.drawLine(jd, hz + out * 40);
    // The spirals, drawn as curves leaving the tangents and meeting the circle.
    p.setPen(QPen(kMark, 3));
    QPainterPath left, right;
    left.moveTo(zh);
    // Each spiral is a quadratic whose control point lies 70 px along the tangent from its tangent
    // end, so it leaves the tangent smoothly. It ends at hy or yh on the circle.
    left.quadTo(zh + in * 70, hy);
    right.moveTo(yh);
    right.quadTo(hz - out * 70, hz);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(kInk, 3));
    // A start of (90 − 24 + 8)·16, i.e. 74°, with a sweep of 2·(24 − 8) = 32° draws exactly the
    // circular part between YH and HY.
    p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), int((90 - half + spiral) * 16), int(2 * (half - spiral) * 16));
    Point(p, zh, QStringLiteral("ZH"), {-36, 4});
    Point(p, hy, QStringLiteral("HY"), {-34, 22});
    Point(p, qz, QStringLiteral("QZ"), {-12, 26});
    Point(p, yh, QStringLiteral("YH"), {8, 22});
    Point(p, hz, QStringLiteral("HZ"), {8, 4});
    Point(p, jd, QStringLiteral("JD"), {-12, -10});
    // T is labelled halfway from ZH to JD, which is the tangent length the formula gives.
    Formula(p, (zh.x() + jd.x()) / 2 - 10, (zh.y() + jd.y()) / 2 - 12, QStringLiteral("T"), 22);
    Formula(p, (hy.x() + zh.x()) / 2 - 4, (hy.y() + zh.y()) / 2 + 30, QStringLiteral("l_0"), 20);
    Formula(p, jd.x() + 30, jd.y() + 6, QStringLiteral("α"), 22);
    // E is labelled halfway between QZ and JD, the external distance measured along the vertical
    // through o.
    Formula(p, qz.x() + 8, (qz.y() + jd.y()) / 2 + 6, QStringLiteral("E"), 20);

    Formula(p, 470, 40, QStringLiteral("β_0 = l_0 / 2R·180°/π,   p = l_0^2 / 24R"), 21);
    Formula(p, 470, 85, QStringLiteral("q = l_0 / 2 − l_0^3 / 240R^2"), 21);
    Formula(p, 470, 130, QStringLiteral("T = (R + p)tan(α/2) + q"), 21);
    Formula(p, 470, 175, QStringLiteral("L = πR(α − 2β_0) / 180° + 2l_0"), 21);
    Formula(p, 470, 220, QStringLiteral("E = (R + p)sec(α/2) − R,   J = 2T − L"), 21);
}
