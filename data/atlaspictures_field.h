// Pictures of the surveying, geology and hydraulics formulas. Included by
// drawatlas.cpp inside its unnamed namespace, after its drawing helpers (Text,
// Formula, Fraction, Arrow, Dimension, Point, Polar, Unit, Meet), which these use.
// Each draws a sketch on the left and the formula, in the page's own letters, on
// the right of a 1000 × 250 picture.

// Connecting traverse between two known sides: the bearings carried through the
// left angles.
void ConnectingTraverse(QPainter& p)
{
    const QPointF a0(30, 200), a(110, 150), p1(200, 175), p2(290, 110), b(380, 140), b0(440, 60);
    p.setPen(QPen(kLine, 4));
    p.drawLine(a0, a);
    p.drawLine(b, b0);
    p.setPen(QPen(kLine, 2));
    p.drawPolyline(QPolygonF{a, p1, p2, b});
    for (const QPointF& q : {p1, p2})
        Point(p, q, QString(), {0, 0}, kLine);
    Point(p, a, QStringLiteral("A"), {-8, -14});
    Point(p, b, QStringLiteral("B"), {6, 24});
    Formula(p, 50, 168, QStringLiteral("α_始"), 20);
    Formula(p, 420, 118, QStringLiteral("α_终"), 20);
    Formula(p, 190, 205, QStringLiteral("β_1"), 18);
    Formula(p, 280, 100, QStringLiteral("β_2"), 18);
    Text(p, 30, 238, QStringLiteral("A、B 已知点，观测左角 β"), 17, false, kLine);

    Formula(p, 480, 60, QStringLiteral("f_β = α_始 + Σβ − n·180° − α_终"), 24);
    Formula(p, 480, 110, QStringLiteral("f_x = ΣΔx − (x_终 − x_始)"), 24);
    Formula(p, 480, 160, QStringLiteral("f_y = ΣΔy − (y_终 − y_始)"), 24);
    Formula(p, 480, 215, QStringLiteral("f_D = √(f_x^2 + f_y^2),  K = ΣD / f_D"), 24);
}

// Resection: P sees the three known points A, B and C.
void Resection(QPainter& p)
{
    const QPointF a(60, 215), b(400, 200), c(220, 30), pt(235, 140);
    p.setPen(QPen(kLine, 1.5, Qt::DashLine));
    p.drawPolygon(QPolygonF{a, b, c});
    p.setPen(QPen(kMark, 2));
    for (const QPointF& q : {a, b, c})
        p.drawLine(pt, q);
    Point(p, a, QStringLiteral("A"), {-22, 8}, kLine);
    Point(p, b, QStringLiteral("B"), {10, 8}, kLine);
    Point(p, c, QStringLiteral("C"), {10, -4}, kLine);
    Point(p, pt, QStringLiteral("P"), {10, -8});
    Formula(p, 262, 120, QStringLiteral("α"), 20);
    Formula(p, 200, 120, QStringLiteral("β"), 20);
    Formula(p, 228, 190, QStringLiteral("γ"), 20);
    Text(p, 30, 30, QStringLiteral("α = ∠BPC"), 16, false, kLine);
    Text(p, 30, 52, QStringLiteral("β = ∠CPA"), 16, false, kLine);
    Text(p, 30, 74, QStringLiteral("γ = ∠APB"), 16, false, kLine);

    double x = Formula(p, 470, 80, QStringLiteral("x_P = "), 24);
    Fraction(p, x, 80, QStringLiteral("P_A x_A + P_B x_B + P_C x_C"), QStringLiteral("P_A + P_B + P_C"), 24);
    Formula(p, 470, 160, QStringLiteral("P_A = 1 / (cot A − cot α)，y_P 同理"), 24);
    Formula(p, 470, 215, QStringLiteral("γ = 360° − α − β"), 24);
}

// Slope distance and zenith angle between two stations.
void ZenithDistance(QPainter& p)
{
    const QPointF st(60, 190), top(60, 160), target(390, 60), foot(390, 160);
    p.setPen(QPen(kLine, 3));
    p.drawLine(QPointF(st.x(), 225), st);
    p.drawLine(QPointF(foot.x(), 225), QPointF(foot.x(), 75));
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(top, foot);
    p.drawLine(top, top - QPointF(0, 130));
    p.setPen(QPen(kMark, 2.5));
    p.drawLine(top, target);
    Point(p, top, QString(), {0, 0}, kLine);
    Point(p, target, QString(), {0, 0}, kLine);
    p.setPen(QPen(kInk, 1.5));
    const double slope = std::atan2(top.y() - target.y(), target.x() - top.x()) * 180 / M_PI;
    p.drawArc(QRectF(top.x() - 50, top.y() - 50, 100, 100), 90 * 16, int(-(90 - slope) * 16));
    Formula(p, 80, 100, QStringLiteral("z"), 22);
    Formula(p, 220, 95, QStringLiteral("S"), 24);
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
    const QPointF v(230, 60), start(60, 120), end(400, 110);
    p.setPen(QPen(kLine, 1.5, Qt::DashLine));
    p.drawLine(start, v);
    p.drawLine(v, end);
    QPainterPath curve;
    curve.moveTo(start);
    curve.quadTo(v, end);
    p.setPen(QPen(kMark, 3));
    p.drawPath(curve);
    p.setPen(QPen(kLine, 2));
    p.drawLine(start - QPointF(40, -24), start);
    p.drawLine(end, end + QPointF(40, 12));
    Point(p, start, QStringLiteral("起点"), {-20, 28}, kLine);
    Point(p, end, QStringLiteral("终点"), {-10, 28}, kLine);
    Point(p, v, QStringLiteral("变坡点 K"), {-30, -12}, kLine);
    p.setPen(QPen(kInk, 1.2));
    const QPointF mid = (start + end) / 4 + v / 2;
    p.drawLine(v, mid);
    Formula(p, v.x() + 6, (v.y() + mid.y()) / 2 + 6, QStringLiteral("E"), 20);
    Formula(p, 110, 85, QStringLiteral("i_1"), 20);
    Formula(p, 320, 70, QStringLiteral("i_2"), 20);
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
    p.fillPath(one, QColor(220, 232, 245, 200));
    p.fillPath(two, QColor(245, 225, 215, 200));
    p.setPen(QPen(kLine, 1.5));
    p.drawPath(one);
    p.drawPath(two);
    const QPointF l0 = o + QPointF(-45, -70), l1 = o + QPointF(45, 95);
    p.setPen(QPen(kMark, 3));
    p.drawLine(l0, l1);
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
    const double dip = 20 * M_PI / 180;
    const QPointF along(std::cos(dip), std::sin(dip)), normal(-std::sin(dip), std::cos(dip));
    const QPointF left0(20, 50), right0(20, 120);
    const QPointF f0(250, 10), f1(200, 240);
    const QPointF leftEnd = Meet(left0, along, f0, f1 - f0), rightStart = Meet(right0, along, f0, f1 - f0);
    p.setPen(QPen(kLine, 2));
    p.drawLine(f0, f1);
    p.setPen(QPen(kMark, 3));
    p.drawLine(left0, leftEnd);
    p.drawLine(rightStart, rightStart + along * 180);
    p.setPen(QPen(kMark, 1, Qt::DashLine));
    p.drawLine(right0, rightStart);
    const QPointF p1 = left0 + along * 150, p2 = rightStart + along * 120;
    const QPointF foot = Meet(p1, normal, right0, along), below = Meet(p1, QPointF(0, 1), right0, along);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(p1, foot);
    p.drawLine(p1, below);
    Formula(p, (p1.x() + foot.x()) / 2 - 26, (p1.y() + foot.y()) / 2 + 8, QStringLiteral("H"), 22);
    Formula(p, p1.x() + 6, (p1.y() + below.y()) / 2 + 14, QStringLiteral("H_V"), 20);
    Point(p, p1, QStringLiteral("P₁"), {-4, -12});
    Point(p, p2, QStringLiteral("P₂"), {-6, -12});
    p.setPen(QPen(kInk, 1.2));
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
    const double cx = 220, top = 70, base = 215, wellR = 8, R = 190, s = 70;
    p.fillRect(QRectF(cx - R - 10, top, 2 * R + 20, base - top), QColor(225, 238, 250));
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(cx - R - 10, base), QPointF(cx + R + 10, base));
    QPainterPath cone;
    cone.moveTo(cx - R, top);
    cone.cubicTo(QPointF(cx - 60, top), QPointF(cx - 25, top + s), QPointF(cx - wellR, top + s));
    cone.moveTo(cx + wellR, top + s);
    cone.cubicTo(QPointF(cx + 25, top + s), QPointF(cx + 60, top), QPointF(cx + R, top));
    p.setPen(QPen(QColor(40, 90, 160), 2));
    p.drawPath(cone);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(QPointF(cx - R, top), QPointF(cx + R, top));
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(cx - wellR, 25, 2 * wellR, base - 25));
    Dimension(p, QPointF(cx + 30, top), QPointF(cx + 30, top + s), QStringLiteral("s"), {14, 8});
    Dimension(p, QPointF(cx + R - 40, top), QPointF(cx + R - 40, base), QStringLiteral("M(H)"), {34, 8});
    Dimension(p, QPointF(cx, 240), QPointF(cx + R, 240), QStringLiteral("R"), {0, -6});
    Formula(p, cx - 34, 40, QStringLiteral("Q"), 22);
    Formula(p, cx - 30, top + s + 30, QStringLiteral("r"), 20);
    Text(p, 40, 40, QStringLiteral("静水位"), 16, false, kLine);

    double x = Formula(p, 470, 80, QStringLiteral("承压水 K = "), 24);
    Fraction(p, x, 80, QStringLiteral("Q ln(R/r)"), QStringLiteral("2πMs"), 24);
    x = Formula(p, 470, 180, QStringLiteral("潜水 K = "), 24);
    Fraction(p, x, 180, QStringLiteral("Q ln(R/r)"), QStringLiteral("π(H^2 − h^2)"), 24);
    Formula(p, 840, 180, QStringLiteral("h = H − s"), 22);
}

// A pipe with local resistances and a sudden expansion.
void LocalLosses(QPainter& p)
{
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
    for (double x = 228; x < 280; x += 10)
        p.drawArc(QRectF(x - 10, 100, 20, 40), -80 * 16, 160 * 16);
    Dimension(p, QPointF(180, 100), QPointF(180, 140), QStringLiteral("d_1"), {-26, 8});
    Dimension(p, QPointF(400, 70), QPointF(400, 170), QStringLiteral("d_2"), {-26, 8});
    Text(p, 225, 210, QStringLiteral("突然扩大"), 16, false, kLine);

    double x = Formula(p, 470, 80, QStringLiteral("h_j = Σζ·"), 26);
    Fraction(p, x, 80, QStringLiteral("v^2"), QStringLiteral("2g"), 26);
    Formula(p, 470, 185, QStringLiteral("ζ = [1 − (d_1 / d_2)^2]^2 （对应 v_1）"), 24);
}

// A V-notch weir seen from downstream.
void VNotchWeir(QPainter& p)
{
    const QPointF apex(220, 200);
    const double half = 45 * M_PI / 180, H = 110;
    const QPointF l = apex + QPointF(-std::tan(half) * (H + 30), -(H + 30)), r = apex + QPointF(std::tan(half) * (H + 30), -(H + 30));
    QPainterPath water;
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
    p.drawLine(apex + QPointF(-std::tan(half) * H - 60, -H), apex + QPointF(std::tan(half) * H + 60, -H));
    Dimension(p, QPointF(370, apex.y() - H), QPointF(370, apex.y()), QStringLiteral("H"), {16, 8});
    p.setPen(QPen(kInk, 1.5));
    p.drawArc(QRectF(apex.x() - 40, apex.y() - 40, 80, 80), 45 * 16, 90 * 16);
    Formula(p, apex.x() - 6, apex.y() - 48, QStringLiteral("θ"), 22);

    Formula(p, 470, 90, QStringLiteral("Q = (8/15)C_d tan(θ/2)√(2g) H^{5/2}"), 25);
    Formula(p, 470, 170, QStringLiteral("θ = 90°：Q = 1.343H^{2.47}（汤姆逊）"), 25);
}

// A broad-crested weir in section.
void BroadCrestedWeir(QPainter& p)
{
    const double bed = 215, crestTop = 140, x0 = 170, x1 = 330;
    QPainterPath water;
    water.moveTo(20, 60);
    water.cubicTo(QPointF(140, 60), QPointF(170, 95), QPointF(x0 + 40, 100));
    water.lineTo(x1, 108);
    water.cubicTo(QPointF(360, 125), QPointF(380, 180), QPointF(420, 190));
    water.lineTo(420, bed);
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
    const double bed = 215, gateX = 210, e = 40, H = 140;
    QPainterPath water;
    water.moveTo(20, bed - H);
    water.lineTo(gateX, bed - H);
    water.lineTo(gateX, bed - e);
    water.cubicTo(QPointF(gateX + 30, bed - e), QPointF(gateX + 50, bed - e * 0.65), QPointF(420, bed - e * 0.62));
    water.lineTo(420, bed);
    water.lineTo(20, bed);
    water.closeSubpath();
    p.fillPath(water, QColor(190, 215, 240));
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(20, bed), QPointF(420, bed));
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
