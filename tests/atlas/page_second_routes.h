#pragma once
// Second routes to what a shipped page computes: for a page that has one, the
// outputs of a run put back into the relations they must meet (a system's
// residual, a resultant's components, the angles a resection observes) or
// worked out again another way (an identity, a library function, a numerical
// integral). The page sweep checks every result a page computes against them.
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "atlas/layout.h"
#include "platform/doubles.h"

namespace qy::test {

// One computed run of a page: the numbers typed into its rows and the
// outputs it showed, and what did not agree.
class PageRun {
public:
    PageRun(const std::array<QString, kRowCount>& rows, const QString& shown) : rows_(rows)
    {
        for (const QString& part : shown.split(QStringLiteral("; "))) {
            const qsizetype eq = part.indexOf(QStringLiteral(" = "));
            if (eq < 0)
                continue;
            if (part.mid(eq + 3).startsWith(QStringLiteral("无值："))) {
                noValue_ << part.left(eq).trimmed(); // named, with the page's words why
                continue;
            }
            try {
                outputs_.insert(part.left(eq).trimmed(), StrictTextToDouble(part.mid(eq + 3).trimmed()));
            } catch (const NumberError&) {
                faults_ << part + QStringLiteral(" is no number");
            }
        }
    }

    // The number typed into the row of `letter` (0 for an empty row).
    double in(char letter) const
    {
        for (int row = 1; row <= 20; ++row)
            if (RowVariable(row) == QLatin1Char(letter))
                return Number(rows_[size_t(row - 1)]);
        return 0;
    }
    // A packed angle typed into the row of `letter` (30.3015 is 30°30′15″), in degrees.
    double packed(char letter) const
    {
        const double p = std::fabs(in(letter));
        const double d = std::floor(p + 1e-12);
        const double m = std::floor((p - d) * 100 + 1e-9);
        const double s = ((p - d) * 100 - m) * 100;
        return std::copysign(d + m / 60 + s / 3600, in(letter));
    }
    // The items of the list U (21) or V (22).
    QList<double> list(int row) const
    {
        QList<double> items;
        for (const QString& item : rows_[size_t(row - 1)].split(QLatin1Char(','), Qt::SkipEmptyParts))
            items << Number(item);
        return items;
    }
    // True when the page showed a value for `name` (not "无值").
    bool valued(const QString& name) const { return !noValue_.contains(name); }
    double out(const QString& name)
    {
        if (!outputs_.contains(name))
            faults_ << QStringLiteral("no output ") + name;
        return outputs_.value(name, std::nan(""));
    }
    // `got` and `want` agree to 1E-9 of `scale` (the size of the terms they
    // come from), beyond what the outputs' display leaves open: an output is
    // shown to at most 15 decimals (a double's rounding), which moves `got` by
    // up to 1E-15 times `weight`, the size of the factors the outputs enter it
    // with.
    void same(const QString& what, double got, double want, double scale, double weight = 1, double relative = 1e-9)
    {
        const double tolerance = relative * std::fabs(scale) + 1e-15 * std::fabs(weight);
        if (!(std::fabs(got - want) <= tolerance))
            faults_ << QStringLiteral("%1: %2, %3 by the second route").arg(what, QString::number(got, 'g', 17),
                                                                             QString::number(want, 'g', 17));
    }
    // Two angles in degrees agree modulo 360°.
    void sameAngle(const QString& what, double got, double want, double tolerance = 1e-7)
    {
        const double d = std::remainder(got - want, 360.0);
        if (!(std::fabs(d) <= tolerance))
            faults_ << QStringLiteral("%1: %2°, %3° by the second route").arg(what, QString::number(got, 'g', 17),
                                                                               QString::number(want, 'g', 17));
    }
    const QStringList& faults() const { return faults_; }

private:
    static double Number(const QString& text)
    {
        try {
            return text.trimmed().isEmpty() ? 0 : StrictTextToDouble(text.trimmed());
        } catch (const NumberError&) {
            return std::nan("");
        }
    }
    std::array<QString, kRowCount> rows_;
    QMap<QString, double> outputs_;
    QStringList noValue_;
    QStringList faults_;
};

using SecondRoute = std::function<void(PageRun&)>;

namespace routes {

constexpr double kPi = std::numbers::pi;
constexpr double kG = 9.80665;
inline double Rad(double degrees) { return degrees * kPi / 180; }
inline double Deg(double radians) { return radians * 180 / kPi; }
inline double Abs(double x) { return std::fabs(x); }
// The bearing of the direction (dx, dy), x north and y east: clockwise on the map.
inline double Bearing(double dx, double dy) { return Deg(std::atan2(dy, dx)); }

// Mathematics
inline void Quadratic(PageRun& r)
{
    const double a = r.in('X'), b = r.in('Y'), c = r.in('Z');
    const double x1 = r.out("X1"), x2 = r.out("X2"), im = r.out("IM");
    r.same("D = b² − 4ac", r.out("D"), b * b - 4 * a * c, b * b + Abs(4 * a * c));
    // Vieta: the sum and the product of the roots, real or conjugate.
    r.same("x1 + x2 = −b/a", x1 + x2, -b / a, Abs(x1) + Abs(x2) + Abs(b / a), 2);
    const double product = im == 0 ? x1 * x2 : x1 * x1 + im * im;
    r.same("x1·x2 = c/a", product, c / a, Abs(x1 * x2) + im * im + Abs(c / a), 2 * (Abs(x1) + Abs(x2) + Abs(im)));
}
inline void Interpolation(PageRun& r)
{
    const double x1 = r.in('X'), y1 = r.in('Y'), x2 = r.in('Z'), y2 = r.in('M'), x = r.in('N');
    const double k = r.out("K"), y = r.out("Y");
    r.same("K(x2 − x1) = y2 − y1", k * (x2 - x1), y2 - y1, Abs(y1) + Abs(y2), Abs(x2 - x1));
    // The point lies on the line through the two, seen from the nearer end.
    const bool fromSecond = Abs(x - x2) < Abs(x - x1);
    const double xe = fromSecond ? x2 : x1, ye = fromSecond ? y2 : y1;
    r.same("y on the line", y, ye + (x - xe) * (y2 - y1) / (x2 - x1), Abs(y) + Abs(ye) + Abs((x - xe) * k));
}
inline void Cramer(PageRun& r)
{
    const double a1 = r.in('X'), b1 = r.in('Y'), c1 = r.in('Z'), a2 = r.in('A'), b2 = r.in('B'), c2 = r.in('C');
    const double x = r.out("X"), y = r.out("Y");
    r.same("DET", r.out("DET"), a1 * b2 - b1 * a2, Abs(a1 * b2) + Abs(b1 * a2));
    r.same("a1x + b1y = c1", a1 * x + b1 * y, c1, Abs(a1 * x) + Abs(b1 * y) + Abs(c1), Abs(a1) + Abs(b1));
    r.same("a2x + b2y = c2", a2 * x + b2 * y, c2, Abs(a2 * x) + Abs(b2 * y) + Abs(c2), Abs(a2) + Abs(b2));
}
inline void LawOfCosines(PageRun& r)
{
    const double a = r.in('X'), b = r.in('Y'), C = r.in('Z');
    const double c = r.out("C"), A = r.out("A"), B = r.out("B");
    r.same("A + B + C = 180°", A + B + C, 180, 180, 2);
    r.same("c·sin A = a·sin C", c * std::sin(Rad(A)), a * std::sin(Rad(C)), a, 1 + Abs(c));
    r.same("c·sin B = b·sin C", c * std::sin(Rad(B)), b * std::sin(Rad(C)), b, 1 + Abs(c));
    r.same("S = ab·sin C / 2", r.out("S"), a * b * std::sin(Rad(C)) / 2, a * b);
}
inline void LawOfSines(PageRun& r)
{
    const double A = r.packed('X'), B = r.packed('Y'), c = r.in('Z');
    const double C = 180 - A - B, sa = r.out("SA"), sb = r.out("SB");
    r.same("SA·sin C = c·sin A", sa * std::sin(Rad(C)), c * std::sin(Rad(A)), c + sa);
    r.same("SB·sin C = c·sin B", sb * std::sin(Rad(C)), c * std::sin(Rad(B)), c + sb);
    r.same("S = a·b·sin C / 2", r.out("S"), sa * sb * std::sin(Rad(C)) / 2, sa * sb, 1 + Abs(sa) + Abs(sb));
}
inline void AngleUnits(PageRun& r)
{
    const double d = r.packed('X');
    r.same("D", r.out("D"), d, Abs(d));
    r.same("RAD", r.out("RAD"), Rad(d), Abs(Rad(d)));
    r.same("GON", r.out("GON"), d / 0.9, Abs(d));
    r.same("MIL", r.out("MIL"), d * 50 / 3, Abs(d) * 20);
}
inline void GeometricSeries(PageRun& r)
{
    const double a1 = r.in('X'), q = r.in('Y'), n = r.in('Z');
    const double an = r.out("AN"), sn = r.out("SN");
    const double powers = std::max(1e-9, 4e-16 * n); // each factor's rounding, n times over
    r.same("AN", an, a1 * std::pow(q, n - 1), Abs(a1 * std::pow(q, n - 1)), 1, powers);
    if (q == 1)
        r.same("SN = n·a1", sn, n * a1, Abs(n * a1));
    else // S − qS = a1 − q·an
        r.same("SN(1 − q) = a1 − q·AN", sn * (1 - q), a1 - q * an, Abs(sn) * (1 + Abs(q)) + Abs(a1) + Abs(q * an),
               1 + 2 * Abs(q), powers);
}
inline void ArithmeticSeries(PageRun& r)
{
    const double a1 = r.in('X'), d = r.in('Y'), n = r.in('Z');
    r.same("AN", r.out("AN"), a1 + (n - 1) * d, Abs(a1) + Abs((n - 1) * d));
    r.same("SN = n·a1 + n(n − 1)d/2", r.out("SN"), n * a1 + n * (n - 1) / 2 * d, Abs(n * a1) + Abs(n * (n - 1) / 2 * d));
}
inline void NormalProbability(PageRun& r)
{
    const double a = r.in('X'), b = r.in('Y');
    const double p = (std::erf(b / std::sqrt(2.0)) - std::erf(a / std::sqrt(2.0))) / 2;
    r.same("P = (erf(b/√2) − erf(a/√2)) / 2", r.out("P"), p, 1);
}
inline void Cable(PageRun& r)
{
    // The arc length integrated by Simpson's rule over 20 000 steps.
    const double L = r.in('X'), f = r.in('Y'), m = 4 * f / L;
    const int n = 20000;
    long double s = 0;
    for (int k = 0; k <= n; ++k) {
        const long double t = (long double)k / n, slope = m * (1 - 2 * t);
        s += (k == 0 || k == n ? 1 : k % 2 ? 4 : 2) * std::sqrt(1 + slope * slope);
    }
    r.same("S = ∫ √(1 + y′²) dx", r.out("S"), double(L * s / (3 * n)), L * (1 + m), 1, 1e-9 * (1 + m * m));
    r.same("S0", r.out("S0"), L + 8 * f * f / (3 * L), L + 8 * f * f / (3 * L));
}
inline void LeastSquares(PageRun& r)
{
    // The normal equations: the residuals sum to 0, and so do they times x.
    const QList<double> x = r.list(21), y = r.list(22);
    const double a = r.out("A"), b = r.out("B");
    double e = 0, ex = 0, scale = 0, scaleX = 0, weight = 0, weightX = 0;
    for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
        e += y[i] - a - b * x[i];
        ex += (y[i] - a - b * x[i]) * x[i];
        scale += Abs(y[i]) + Abs(a) + Abs(b * x[i]);
        scaleX += (Abs(y[i]) + Abs(a) + Abs(b * x[i])) * Abs(x[i]);
        weight += 1 + Abs(x[i]);
        weightX += (1 + Abs(x[i])) * Abs(x[i]);
    }
    r.same("Σ(y − a − bx) = 0", e, 0, scale, weight);
    r.same("Σx(y − a − bx) = 0", ex, 0, scaleX, weightX);
}

// Mechanics
inline void Incline(PageRun& r)
{
    const double G = r.in('X'), mu = r.in('Z');
    const double N = r.out("N"), gt = r.out("GT");
    r.same("N² + GT² = G²", N * N + gt * gt, G * G, G * G, 2 * (Abs(N) + Abs(gt)));
    r.same("F = μN", r.out("F"), mu * N, Abs(mu * G), 1 + mu);
    r.same("P = GT + F", r.out("P"), gt + r.out("F"), G * (1 + mu), 3);
}
inline void Resultant(PageRun& r)
{
    const double f1 = r.in('X'), f2 = r.in('Y'), th = r.in('Z');
    const double R = r.out("R");
    if (!r.valued(QStringLiteral("PHI"))) { // a zero resultant has no direction
        r.same("R = 0", std::hypot(f1 + f2 * std::cos(Rad(th)), f2 * std::sin(Rad(th))), 0, f1 + f2);
        r.same("shown R", R, 0, f1 + f2);
        return;
    }
    const double phi = r.out("PHI");
    r.same("R·cos φ = F1 + F2·cos θ", R * std::cos(Rad(phi)), f1 + f2 * std::cos(Rad(th)), f1 + f2, 1 + R);
    r.same("R·sin φ = F2·sin θ", R * std::sin(Rad(phi)), f2 * std::sin(Rad(th)), f1 + f2, 1 + R);
}
inline void PointLoad(PageRun& r)
{
    const double P = r.in('X'), L = r.in('Y'), a = r.in('Z');
    const double ra = r.out("RA"), rb = r.out("RB");
    r.same("RA + RB = P", ra + rb, P, Abs(P), 2);
    r.same("RB·L = P·a (moments about A)", rb * L, P * a, Abs(P * L), L);
    r.same("M = RA·a", r.out("M"), ra * a, Abs(P * L), 1 + a);
}
inline void UniformBeam(PageRun& r)
{
    const double q = r.in('X'), L = r.in('Y'), E = r.in('A'), I = r.in('B');
    const double M = r.out("M"), k = 5 * L * L / (48 * E * I) * 1000;
    r.same("8M = qL²", 8 * M, q * L * L, Abs(q * L * L), 8);
    r.same("4M = V·L", 4 * M, r.out("V") * L, Abs(q * L * L), 4 + L);
    r.same("F = 5ML²/(48EI)", r.out("F"), k * M, Abs(k * M), 1 + k);
}
inline void Cantilever(PageRun& r)
{
    const double P = r.in('X'), L = r.in('Y'), E = r.in('A'), I = r.in('B');
    r.same("M = PL", r.out("M"), P * L, Abs(P * L));
    // The end slope is 3/2 of the deflection over the length.
    r.same("θ = 1.5·F/L", Rad(r.out("THETA")), 1.5 * r.out("F") / 1000 / L, Abs(P * L * L / (2 * E * I)),
           1 + 1.5 / 1000 / L);
}
inline void RectangleSection(PageRun& r)
{
    const double b = r.in('X'), h = r.in('Y');
    const double A = r.out("A"), ix = r.out("IX"), rx = r.out("RX");
    r.same("A", A, b * h, b * h);
    r.same("IX", ix, b * h * h * h / 12, b * h * h * h / 12);
    r.same("WX = IX / (h/2)", r.out("WX"), ix / (h / 2), ix / (h / 2), 1 + 2 / h);
    r.same("IY", r.out("IY"), h * b * b * b / 12, h * b * b * b / 12);
    r.same("WY", r.out("WY"), h * b * b / 6, h * b * b / 6);
    r.same("RX²·A = IX", rx * rx * A, ix, ix, 2 * Abs(rx * A) + rx * rx + 1);
}
inline void Euler(PageRun& r)
{
    const double E = r.in('X'), I = r.in('Y'), A = r.in('Z'), l = r.in('M'), mu = r.in('N');
    const double pcr = r.out("PCR"), lam = r.out("LAM"), le = mu * l * 1000;
    r.same("SCR·A = PCR", r.out("SCR") * A, pcr * 1000, pcr * 1000, A + 1000);
    r.same("λ = μl / √(I/A)", lam, le * std::sqrt(A / I), le * std::sqrt(A / I));
    r.same("PCR = π²EI/(μl)²", pcr, kPi * kPi * E * I / (le * le) / 1000, pcr);
    r.same("OK", r.out("OK"), lam >= r.in('A') ? 1 : 0, 1);
}
inline void RankineActive(PageRun& r)
{
    const double g = r.in('X'), H = r.in('Y'), phi = r.in('Z'), c = r.in('M');
    const double s = std::sin(Rad(phi)), ka = (1 - s) / (1 + s);
    r.same("KA = (1 − sin φ)/(1 + sin φ)", r.out("KA"), ka, 1);
    r.same("PA", r.out("PA"), g * H * ka - 2 * c * std::sqrt(ka), g * H + 2 * c);
    r.same("Z0·γ·√KA = 2c", r.out("Z0") * g * std::sqrt(ka), 2 * c, 2 * c, g);
}
inline void RankinePassive(PageRun& r)
{
    const double g = r.in('X'), H = r.in('Y'), phi = r.in('Z'), c = r.in('M');
    const double s = std::sin(Rad(phi)), kp = (1 + s) / (1 - s), ep = r.out("EP");
    r.same("KP = (1 + sin φ)/(1 − sin φ)", r.out("KP"), kp, kp);
    r.same("P0", r.out("P0"), 2 * c * std::sqrt(kp), 2 * c * std::sqrt(kp));
    r.same("PP", r.out("PP"), g * H * kp + 2 * c * std::sqrt(kp), g * H * kp + 2 * c * std::sqrt(kp));
    // The resultant and its moment about the base, from the pressure line.
    r.same("EP", ep, g * H * H * kp / 2 + 2 * c * H * std::sqrt(kp), ep);
    r.same("ZC·EP", r.out("ZC") * ep, g * H * H * H * kp / 6 + c * H * H * std::sqrt(kp), ep * H,
           Abs(ep) + Abs(r.out("ZC")));
}
inline void BearingCapacity(PageRun& r)
{
    const double c = r.in('X'), phi = r.in('Y'), g = r.in('Z'), g0 = r.in('M'), d = r.in('N'), b = r.in('A'), K = r.in('B');
    const double t = std::tan(Rad(phi)), s = std::sin(Rad(phi));
    // ln Nq = π·tan φ + ln((1 + sin φ)/(1 − sin φ)); Nc by expm1 without a difference.
    const double lnq = kPi * t + std::log1p(2 * s / (1 - s));
    const double nq = std::exp(lnq), nc = phi == 0 ? kPi + 2 : std::expm1(lnq) / t, ng = 2 * (nq + 1) * t;
    r.same("NQ", r.out("NQ"), nq, nq);
    r.same("NC", r.out("NC"), nc, nc);
    r.same("NG", r.out("NG"), ng, ng);
    const double pu = c * nc + g0 * d * nq + g * b * ng / 2;
    r.same("PU", r.out("PU"), pu, pu);
    r.same("FA·K = PU", r.out("FA") * K, r.out("PU"), pu, K + 1);
}
inline void Compression(PageRun& r)
{
    const double e1 = r.in('X'), e2 = r.in('Y'), p1 = r.in('Z'), p2 = r.in('M'), H = r.in('N');
    const double a = r.out("A"), es = r.out("ES");
    r.same("A·(p2 − p1) = (e1 − e2)·1000", a * (p2 - p1), (e1 - e2) * 1000, (e1 - e2) * 1000, p2 - p1);
    r.same("ES·A = 1 + e1", es * a, 1 + e1, 1 + e1, Abs(a) + Abs(es));
    r.same("S", r.out("S"), (e1 - e2) / (1 + e1) * H * 1000, (e1 - e2) / (1 + e1) * H * 1000);
}
inline void SoilPhases(PageRun& r)
{
    const double rho = r.in('X'), w = r.in('Y') / 100, ds = r.in('Z');
    const double e = r.out("E"), sr = r.out("SR");
    r.same("RD·(1 + w) = ρ", r.out("RD") * (1 + w), rho, rho, 1 + w);
    // The volumes of one unit of solids: solids 1, voids e; the mass ds(1 + w).
    r.same("ρ = ds(1 + w)/(1 + e)", ds * (1 + w) / (1 + e), rho, rho, ds * (1 + w) / ((1 + e) * (1 + e)));
    r.same("N = e/(1 + e)", r.out("N"), 100 * e / (1 + e), 100, 1 + 100 / ((1 + e) * (1 + e)));
    r.same("SR·e = w·ds", sr * e, 100 * w * ds, 100 * w * ds, Abs(e) + Abs(sr));
    r.same("RS", r.out("RS"), (ds + e) / (1 + e), (ds + e) / (1 + e), 1 + Abs(ds - 1) / ((1 + e) * (1 + e)));
}
inline void Coulomb(PageRun& r)
{
    const double g = r.in('X'), H = r.in('Y'), delta = r.in('M'), alpha = r.in('N');
    const double ea = r.out("EA"), ex = r.out("EX"), ey = r.out("EY");
    r.same("EA = γH²KA/2", ea, g * H * H * r.out("KA") / 2, ea, 1 + g * H * H / 2);
    r.same("EX² + EY² = EA²", ex * ex + ey * ey, ea * ea, ea * ea, 2 * (Abs(ex) + Abs(ey) + Abs(ea)));
    r.same("EY·cos(α + δ) = EX·sin(α + δ)", ey * std::cos(Rad(alpha + delta)), ex * std::sin(Rad(alpha + delta)), ea, 2);
}
inline void InfiniteSlope(PageRun& r)
{
    const double g = r.in('X'), z = r.in('Y'), beta = r.in('Z');
    const double T = r.out("T"), fs = r.out("FS");
    r.same("T = γz·sin β·cos β", T, g * z * std::sin(2 * Rad(beta)) / 2, g * z);
    r.same("FS·T = S", fs * T, r.out("S"), Abs(r.out("S")), 1 + Abs(T) + Abs(fs));
}
inline void EccentricBase(PageRun& r)
{
    // The pressure block balances N and M.
    const double N = r.in('X'), M = Abs(r.in('Y')), b = r.in('Z'), l = r.in('M');
    const double e = r.out("E"), pmax = r.out("PMAX"), pmin = r.out("PMIN");
    r.same("E = M/N", e, M / N, b);
    r.same("P = N/(bl)", r.out("P"), N / (b * l), N / (b * l));
    if (e <= b / 6) {
        r.same("(PMAX + PMIN)·bl/2 = N", (pmax + pmin) * b * l / 2, N, N, b * l);
        r.same("(PMAX − PMIN)·b²l/12 = M", (pmax - pmin) * b * b * l / 12, M, N * b, b * b * l / 6);
    } else {
        const double a = b / 2 - e; // the block of width 3a under the edge
        r.same("PMAX·3al/2 = N", pmax * 3 * a * l / 2, N, N, 3 * a * l / 2 + Abs(pmax) * 3 * l / 2);
        r.same("PMIN", pmin, 0, N / (b * l));
    }
}

// Hydraulics
inline void Darcy(PageRun& r)
{
    const double lam = r.in('X'), L = r.in('Y'), d = r.in('Z'), v = r.in('M');
    r.same("HF·2gd = λLv²", r.out("HF") * 2 * kG * d, lam * L * v * v, lam * L * v * v, 2 * kG * d);
    r.same("Q = v·πd²/4", r.out("Q"), v * kPi * d * d / 4, v * kPi * d * d / 4);
}
inline void Trapezoid(PageRun& r)
{
    const double b = r.in('X'), h = r.in('Y'), m = r.in('Z'), n = r.in('M'), i = r.in('N');
    const double A = r.out("A"), V = r.out("V"), chi = b + 2 * h * std::sqrt(1 + m * m);
    const double area = (b + m * h) * h, R = area / chi;
    r.same("A = (b + mh)h", A, area, area);
    r.same("R·χ = A", r.out("R") * chi, area, area, chi);
    r.same("V·n = R^(2/3)·√i", V * n, std::pow(R, 2.0 / 3) * std::sqrt(i), std::pow(R, 2.0 / 3) * std::sqrt(i), n);
    r.same("Q = AV", r.out("Q"), A * V, Abs(A * V), 1 + Abs(A) + Abs(V));
}
inline void JumpConjugates(PageRun& r)
{
    // The momentum of both depths is one, and the energy lost their difference.
    const double Q = r.in('X'), b = r.in('Y'), h1 = r.in('Z'), q = Q / b, h2 = r.out("H2");
    const double m1 = q * q / (kG * h1) + h1 * h1 / 2, m2 = q * q / (kG * h2) + h2 * h2 / 2;
    r.same("momentum h1 = momentum h2", m2, m1, m1, q * q / (kG * h2 * h2) + h2);
    const double e1 = h1 + q * q / (2 * kG * h1 * h1), e2 = h2 + q * q / (2 * kG * h2 * h2);
    r.same("DE = E1 − E2", r.out("DE"), e1 - e2, e1, 2 + q * q / (kG * h2 * h2 * h2));
    r.same("LJ = 6.9(h2 − h1)", r.out("LJ"), 6.9 * (h2 - h1), 6.9 * h2, 8);
}
inline void CriticalDepth(PageRun& r)
{
    const double Q = r.in('X'), b = r.in('Y'), h = r.in('Z'), q = Q / b, hk = r.out("HK");
    r.same("g·HK³ = q²", hk, std::cbrt(q * q / kG), std::cbrt(q * q / kG));
    r.same("FR", r.out("FR"), q / h / std::sqrt(kG * h), q / h / std::sqrt(kG * h));
}
inline void PartFullPipe(PageRun& r)
{
    // The central angle by the arc sine of the quarter angle, the segment by its
    // series when small.
    const double D = r.in('X'), h = r.in('Y'), n = r.in('Z'), i = r.in('M');
    const long double th = 4 * std::asin(std::sqrt((long double)h / D));
    const long double seg = th < 0.01L ? th * th * th / 6 * (1 - th * th / 20) : th - std::sin(th);
    const double A = double(D * (long double)D / 8 * seg), R = A / (D * double(th) / 2);
    r.same("A", r.out("A"), A, A);
    r.same("R", r.out("R"), R, R);
    r.same("V", r.out("V"), std::pow(R, 2.0 / 3) * std::sqrt(i) / n, std::pow(R, 2.0 / 3) * std::sqrt(i) / n);
}

// Physics
inline void Projectile(PageRun& r)
{
    const double v0 = r.in('X'), th = r.in('Y'), g = r.in('Z');
    const double T = r.out("T"), vy = v0 * std::sin(Rad(th)), vx = v0 * std::cos(Rad(th));
    r.same("height 0 at T", vy * T - g * T * T / 2, 0, vy * T + g * T * T / 2, Abs(vy) + g * Abs(T));
    r.same("R = vx·T", r.out("R"), vx * T, v0 * T, 1 + Abs(vx));
    r.same("HMAX = vy²/2g", r.out("HMAX"), vy * vy / (2 * g), v0 * v0 / (2 * g));
}
inline void IdealGas(PageRun& r)
{
    const double p = r.in('X'), V = r.in('Y'), T = r.in('Z') + 273.15;
    r.same("pV = nRT", r.out("N") * 8.314462618 * T, p * 1000 * V, p * 1000 * V, 8.314462618 * T);
}
inline void Resistors(PageRun& r)
{
    double sum = 0, conductance = 0;
    bool shorted = false; // a branch of 0 Ω
    for (const double x : r.list(21)) {
        sum += x;
        shorted = shorted || x == 0;
        conductance += x == 0 ? 0 : 1 / x;
    }
    r.same("RS", r.out("RS"), sum, sum);
    if (shorted)
        r.same("RP = 0 across a short", r.out("RP"), 0, 1);
    else
        r.same("RP·Σ(1/R) = 1", r.out("RP") * conductance, 1, 1, conductance);
}
inline void UniformAcceleration(PageRun& r)
{
    const double v0 = r.in('X'), a = r.in('Y'), t = r.in('Z');
    const double v = r.out("V"), s = r.out("S");
    r.same("v² − v0² = 2as", v * v - v0 * v0, 2 * a * s, v * v + v0 * v0 + Abs(2 * a * s), 2 * (Abs(v) + Abs(a)));
    r.same("VM·t = s", r.out("VM") * t, s, Abs(v0 * t) + Abs(a * t * t), 1 + t);
}
inline void Pendulum(PageRun& r)
{
    const double L = r.in('X'), T = r.out("T"), G = r.out("G");
    r.same("T·n = t", T * r.in('Z'), r.in('Y'), r.in('Y'), r.in('Z'));
    r.same("G·T² = 4π²L", G * T * T, 4 * kPi * kPi * L, 4 * kPi * kPi * L, T * T + Abs(G) * (2 * Abs(T) + 1e-15));
}
inline void WallConduction(PageRun& r)
{
    const double lam = r.in('X'), A = r.in('Y'), d = r.in('Z'), t1 = r.in('M'), t2 = r.in('N');
    const double q = r.out("Q");
    r.same("Q·δ = λ(t1 − t2)", q * d, lam * (t1 - t2), lam * (Abs(t1) + Abs(t2)), d);
    r.same("PHI = Q·A", r.out("PHI"), q * A, Abs(q * A), 1 + A);
    r.same("R·λ = δ", r.out("R") * lam, d, d, lam);
}
inline void LinearExpansion(PageRun& r)
{
    const double a = r.in('X'), L0 = r.in('Y'), t0 = r.in('Z'), t = r.in('M');
    const double dl = a / 1e6 * L0 * (t - t0);
    r.same("LT = L0 + ΔL", r.out("LT"), L0 + dl, L0 + Abs(dl));
    r.same("DL", r.out("DL"), dl * 1000, Abs(dl * 1000));
}
inline void Ohm(PageRun& r)
{
    const double U = r.in('X'), I = r.in('Y'), t = r.in('Z');
    r.same("R·I = U", r.out("R") * I, U, U, I);
    r.same("P = U·I", r.out("P"), U * I, U * I);
    r.same("W = P·t", r.out("W") * 1000, U * I * t, U * I * t, 1000);
}
inline void ConductorResistance(PageRun& r)
{
    const double rho = r.in('X'), L = r.in('Y'), S = r.in('Z'), a = r.in('M'), t = r.in('N'), I = r.in('A');
    const double r20 = r.out("R20"), rt = r.out("RT");
    r.same("R20·S = ρL", r20 * S, rho * L, rho * L, S);
    r.same("RT = R20(1 + α(t − 20))", rt, r20 * (1 + a * (t - 20)), r20 * (1 + Abs(a * (t - 20))), 1 + Abs(1 + a * (t - 20)));
    r.same("DU = I·RT", r.out("DU"), I * rt, Abs(I * rt), 1 + Abs(I));
}
inline void ThreePhase(PageRun& r)
{
    const double P = r.out("P"), S = r.out("S"), Q = r.out("Q");
    r.same("S = √3·UI", S, std::sqrt(3.0) * r.in('X') * r.in('Y') / 1000, S);
    r.same("P² + Q² = S²", P * P + Q * Q, S * S, S * S, 2 * (Abs(P) + Abs(Q) + Abs(S)));
}
inline void NormalGravity(PageRun& r)
{
    // Somigliana's formula with both axes and the polar gravity of GRS80.
    const double B = Rad(r.packed('X')), h = r.in('Y');
    const double a = 6378137, b = 6356752.3141, ge = 9.7803267715, gp = 9.8321863685;
    const double c2 = std::cos(B) * std::cos(B), s2 = std::sin(B) * std::sin(B);
    const double g0 = (a * ge * c2 + b * gp * s2) / std::sqrt(a * a * c2 + b * b * s2);
    r.same("G0", r.out("G0"), g0, 1e-2); // the axes to 0.1 mm: 1E-11 of gravity
    const double f = 1 / 298.257222101, m = 0.00344978600308;
    const double gh = g0 * (1 - 2 * (1 + f + m - 2 * f * s2) * h / a + 3 * h * h / (a * a));
    r.same("GH", r.out("GH"), gh, 1e-2);
}

// The other modules: pages whose results can be put back.
// An angle at a station seen to a point: known to the point's digits (15,
// through a double) over its distance.
inline double AngleTolerance(double coordinates, double distance)
{
    return 1e-7 + Deg(1e-12 * coordinates / distance);
}
inline void ForwardCoordinates(PageRun& r)
{
    const double x = r.in('X'), y = r.in('Y'), d = r.in('M');
    const double dx = r.out("XB") - x, dy = r.out("YB") - y, size = Abs(x) + Abs(y) + Abs(d);
    r.same("distance", std::hypot(dx, dy), Abs(d), size, 2);
    if (Abs(d) > 1e-6 * size)
        r.sameAngle("bearing", Bearing(dx, dy) + (d < 0 ? 180 : 0), r.packed('Z'), AngleTolerance(size, Abs(d)));
}
inline void InverseCoordinates(PageRun& r)
{
    const double D = r.out("D");
    const double scale = Abs(r.in('X')) + Abs(r.in('Y')) + Abs(r.in('Z')) + Abs(r.in('M'));
    if (!r.valued(QStringLiteral("A"))) { // one point twice: no bearing
        r.same("A = B", Abs(r.in('X') - r.in('Z')) + Abs(r.in('Y') - r.in('M')), 0, scale);
        r.same("D = 0", D, 0, scale);
        return;
    }
    const double A = r.out("A");
    r.same("XA + D·cos A = XB", r.in('X') + D * std::cos(Rad(A)), r.in('Z'), scale, 1 + Abs(D));
    r.same("YA + D·sin A = YB", r.in('Y') + D * std::sin(Rad(A)), r.in('M'), scale, 1 + Abs(D));
}
inline void ForwardIntersection(PageRun& r)
{
    const double xa = r.in('X'), ya = r.in('Y'), xb = r.in('Z'), yb = r.in('M');
    const double xp = r.out("XP"), yp = r.out("YP");
    const double size = Abs(xa) + Abs(ya) + Abs(xb) + Abs(yb) + Abs(xp) + Abs(yp);
    // A station the point coincides with sees it in no direction.
    if (const double ap = std::hypot(xp - xa, yp - ya); ap > 1e-9 * size)
        r.sameAngle("α at A", Bearing(xb - xa, yb - ya) - Bearing(xp - xa, yp - ya), r.packed('A'), AngleTolerance(size, ap));
    if (const double bp = std::hypot(xp - xb, yp - yb); bp > 1e-9 * size)
        r.sameAngle("β at B", Bearing(xp - xb, yp - yb) - Bearing(xa - xb, ya - yb), r.packed('B'), AngleTolerance(size, bp));
}
inline void Resection(PageRun& r)
{
    // The angles P observes: α from B to C, β from C to A.
    const double xp = r.out("XP"), yp = r.out("YP");
    double size = Abs(xp) + Abs(yp), nearest = 1e300;
    for (const auto& [x, y] : {std::pair{'X', 'Y'}, std::pair{'Z', 'M'}, std::pair{'N', 'A'}}) {
        size += Abs(r.in(x)) + Abs(r.in(y));
        nearest = std::min(nearest, std::hypot(r.in(x) - xp, r.in(y) - yp));
    }
    auto at = [&](char x1, char y1, char x2, char y2) {
        return Bearing(r.in(x2) - xp, r.in(y2) - yp) - Bearing(r.in(x1) - xp, r.in(y1) - yp);
    };
    r.sameAngle("α at P", at('Z', 'M', 'N', 'A'), r.packed('B'), AngleTolerance(size, nearest));
    r.sameAngle("β at P", at('N', 'A', 'X', 'Y'), r.packed('C'), AngleTolerance(size, nearest));
}
inline void TwoApparentDips(PageRun& r)
{
    // Each section shows the plane's apparent dip: tan β = tan α·cos(θ − dip
    // direction), to what the shown dip and direction leave open (a steep
    // plane's apparent dips turn on the dip's last digits). A horizontal bed,
    // whose apparent dips are all 0, has no dip direction and no strike.
    if (!r.valued(QStringLiteral("QX")) || !r.valued(QStringLiteral("ZX"))) {
        r.same("horizontal: β1 = 0", r.in('X'), 0, 1);
        r.same("horizontal: β2 = 0", r.in('Z'), 0, 1);
        r.same("horizontal: dip 0", r.out("QJ"), 0, 1);
        return;
    }
    const double dir = r.out("QX"), dip = r.out("QJ");
    for (const auto& [beta, theta] : {std::pair{'X', 'Y'}, std::pair{'Z', 'M'}}) {
        auto apparent = [&](double d, double a) {
            return Deg(std::atan2(std::sin(Rad(a)) * std::cos(Rad(r.in(theta) - d)), std::cos(Rad(a))));
        };
        const double seen = apparent(dir, dip);
        double open = 0;
        for (const double dd : {-1e-13, 1e-13})
            for (const double da : {-1e-13, 1e-13})
                open = std::max(open, Abs(std::remainder(apparent(dir + dd * 360, dip + da * 90) - seen, 360.0)));
        r.sameAngle(QStringLiteral("apparent dip %1").arg(QLatin1Char(beta)), seen, r.in(beta), 1e-7 + 2 * open);
    }
}
inline void PlanesIntersection(PageRun& r)
{
    // The line lies in both planes: it is normal to both normals. A vertical
    // line (both planes vertical) has no trend.
    if (!r.valued(QStringLiteral("TR"))) {
        r.same("vertical line: PL = 90", r.out("PL"), 90, 90);
        for (const char a : {'Y', 'M'})
            r.same(QStringLiteral("vertical line: plane %1 vertical").arg(QLatin1Char(a)), r.in(a), 90, 90);
        return;
    }
    const double t = Rad(r.out("TR")), p = Rad(r.out("PL"));
    const double lx = std::cos(p) * std::cos(t), ly = std::cos(p) * std::sin(t), lz = -std::sin(p);
    for (const auto& [d, a] : {std::pair{'X', 'Y'}, std::pair{'Z', 'M'}}) {
        const double dd = Rad(r.in(d)), aa = Rad(r.in(a));
        r.same(QStringLiteral("line in plane %1").arg(QLatin1Char(d)),
               std::sin(aa) * std::cos(dd) * lx + std::sin(aa) * std::sin(dd) * ly + std::cos(aa) * lz, 0, 1, 1, 1e-7);
    }
}
inline void CompoundInterest(PageRun& r)
{
    // (1 + i)ⁿ as e^(n·ln(1 + i)): the future value to the digits that exponent keeps.
    const double p = r.in('X'), i = r.in('Y') / 100, n = r.in('Z');
    const double growth = n * std::log1p(i);
    if (Abs(growth) > 690)
        return; // beyond the double's range of a factor: the page says so itself
    const double relative = 1e-9 + 1e-15 * Abs(growth);
    r.same("F = P(1 + i)ⁿ", r.out("F"), p * std::exp(growth), Abs(p * std::exp(growth)), 1, relative);
    r.same("PV = P(1 + i)⁻ⁿ", r.out("PV"), p * std::exp(-growth), Abs(p * std::exp(-growth)), 1, relative);
}
inline void InternalRateOfReturn(PageRun& r)
{
    // The net present value at the IRR is 0, to what the IRR's 15 digits leave open.
    const double irr = r.out("IRR") / 100, inv = r.in('X');
    if (1 + irr < 1e-6)
        return; // 1 + IRR keeps too few of the shown digits to discount with
    const QList<double> flows = r.list(21), years = r.list(22);
    double npv = -inv, scale = inv, slope = 0;
    for (qsizetype i = 0; i < flows.size() && i < years.size(); ++i) {
        const double pv = flows[i] * std::pow(1 + irr, -years[i]);
        npv += pv;
        scale += Abs(pv);
        slope += Abs(pv * years[i] / (1 + irr));
    }
    r.same("NPV at IRR = 0", npv, 0, scale, slope * 100 * (Abs(r.out("IRR")) + 1), 1e-6);
}

} // namespace routes

// The pages that have a second route, by ID.
inline const QHash<QString, SecondRoute>& SecondRoutes()
{
    using namespace routes;
    static const QHash<QString, SecondRoute> all = {
        {QStringLiteral("ShuXue0100001"), Quadratic},       {QStringLiteral("ShuXue0100002"), Interpolation},
        {QStringLiteral("ShuXue0100003"), Cramer},          {QStringLiteral("ShuXue0200001"), LawOfCosines},
        {QStringLiteral("ShuXue0200002"), LawOfSines},      {QStringLiteral("ShuXue0200003"), AngleUnits},
        {QStringLiteral("ShuXue0300001"), GeometricSeries}, {QStringLiteral("ShuXue0300002"), ArithmeticSeries},
        {QStringLiteral("ShuXue0400001"), NormalProbability}, {QStringLiteral("ShuXue0400002"), Cable},
        {QStringLiteral("ShuXue0100004"), LeastSquares},    {QStringLiteral("LiXue0100001"), Incline},
        {QStringLiteral("LiXue0100002"), Resultant},        {QStringLiteral("LiXue0100003"), PointLoad},
        {QStringLiteral("LiXue0200001"), UniformBeam},      {QStringLiteral("LiXue0200002"), Cantilever},
        {QStringLiteral("LiXue0200003"), RectangleSection}, {QStringLiteral("LiXue0200004"), Euler},
        {QStringLiteral("LiXue0300001"), RankineActive},    {QStringLiteral("LiXue0300002"), BearingCapacity},
        {QStringLiteral("LiXue0300003"), Compression},      {QStringLiteral("LiXue0300004"), SoilPhases},
        {QStringLiteral("LiXue0300005"), RankinePassive},   {QStringLiteral("LiXue0300006"), Coulomb},
        {QStringLiteral("LiXue0300007"), InfiniteSlope},    {QStringLiteral("LiXue0300008"), EccentricBase},
        {QStringLiteral("ShuiLi0100001"), Darcy},           {QStringLiteral("ShuiLi0200001"), Trapezoid},
        {QStringLiteral("ShuiLi0200002"), PartFullPipe},    {QStringLiteral("ShuiLi0200004"), CriticalDepth},
        {QStringLiteral("ShuiLi0200005"), JumpConjugates},  {QStringLiteral("WuLi0100001"), Projectile},
        {QStringLiteral("WuLi0200001"), IdealGas},          {QStringLiteral("WuLi0300001"), Resistors},
        {QStringLiteral("WuLi0100002"), UniformAcceleration}, {QStringLiteral("WuLi0100003"), Pendulum},
        {QStringLiteral("WuLi0200002"), WallConduction},    {QStringLiteral("WuLi0200003"), LinearExpansion},
        {QStringLiteral("WuLi0300002"), Ohm},               {QStringLiteral("WuLi0300003"), ConductorResistance},
        {QStringLiteral("WuLi0300004"), ThreePhase},        {QStringLiteral("WuLi0100005"), NormalGravity},
        {QStringLiteral("CeLiang0100001"), ForwardCoordinates}, {QStringLiteral("CeLiang0100002"), InverseCoordinates},
        {QStringLiteral("CeLiang0100004"), ForwardIntersection}, {QStringLiteral("CeLiang0100007"), Resection},
        {QStringLiteral("DiZhi0100002"), TwoApparentDips},  {QStringLiteral("DiZhi0100004"), PlanesIntersection},
        {QStringLiteral("JingJi0100001"), CompoundInterest},
        {QStringLiteral("JingJi0300001"), InternalRateOfReturn},
    };
    return all;
}

} // namespace qy::test
