#include "coordwin/workareafit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "core/angles.h"
#include "core/typedreading.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/numbererror.h"

namespace qy {
namespace {

const QString kBreak = QStringLiteral("\r\n\r\n");
const QString kAdvice = QStringLiteral("建议选择其他已知点的坐标，进行参数计算！");
const QString kMayBeImprecise = QStringLiteral("除法计算后，数值的误差可能偏大！请谨慎使用这些参数！");

// A coordinate difference in whole millimetres, as the 0.001 m input grid holds it.
std::int64_t Millimetres(double difference)
{
    const double mm = std::nearbyint(difference * 1000);
    return std::isfinite(mm) && std::abs(mm) < 9e18 ? std::int64_t(mm) : 0;
}

double RoundThreeHalfEven(double v)
{
    return std::nearbyint(v * 1000) / 1000; // the default rounding mode: halves to even
}

// ZZ of two or three points: the mean written with "0.000" and read back.
double MeanHeightShift(const ControlPoints& p, int count)
{
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += p.b[size_t(i)].h - p.a[size_t(i)].h;
    return LeadingNumber(FormatNumber(sum / count, u"0.000"));
}

QString General(double v)
{
    return DoubleToText(v);
}

QString Fixed3(double v)
{
    return FormatNumber(v, u"0.000");
}

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The distance of two points as √(Δx² + Δy²), the squares written out: a square
// that overflows gives infinity, which the weights report as −1 (a routine that
// scales to avoid the overflow would hide it).
double PlainDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// A refused fit: confidence 0, every coefficient 0, the six boxes "0.00".
WorkAreaFit Refused(WorkAreaFit fit, short count)
{
    fit.ok = false;
    fit.confidence = 0;
    const double zz = fit.coefficients.ZZ;
    fit.coefficients = WorkAreaCoefficients{};
    fit.coefficients.pointCount = count;
    fit.coefficients.ZZ = zz;
    const QString zero = QStringLiteral("0.00");
    fit.texts = {zero, zero, fit.texts.ZZ, zero, zero, zero, zero};
    return fit;
}

// The control points of one side as the messages name them.
QString SideWord(int side)
{
    return side == 0 ? QStringLiteral("左侧") : QStringLiteral("右侧");
}
QString PairWords(int side, int i, int j)
{
    return SideWord(side) + QStringLiteral("坐标点0%1 与坐标点0%2 ").arg(i + 1).arg(j + 1);
}
QString TripleWords(int side)
{
    return SideWord(side) + QStringLiteral("坐标点01、02、03 ");
}

const std::array<ControlPoint, 3>& Side(const ControlPoints& p, int side)
{
    return side == 0 ? p.a : p.b;
}

// How far a fitted point moves when a control point moves by 1 (each of its
// coordinates): the influence of every side-B point on the fitted point, by
// its norm, summed, at the worst point of the circle round the control
// points' centre whose radius is their span (the largest distance between
// them). A well-spread pair or triangle gives 2 to 5; a pair near the 45°
// line or a triangle near a line gives its ill condition. The influences are
// the interpolation weights of the model: for three points the barycentric
// weights λi of the point; for two points the matrices I − RK⁻¹ and RK⁻¹,
// where K = [dx dy; dy dx] of the pair's difference and R the same of the
// point's offset from point 1, whose eigenvalues along (1, 1) and (1, −1) are
// their norms. The inverse model has the same spread over side B's points.
struct Spread {
    double factor = 0; // infinity when the model has no solution
    double radius = 0; // metres
};

Spread SpreadOf(const std::array<ControlPoint, 3>& s, int count)
{
    Spread out;
    const double cx = count == 2 ? (s[0].x + s[1].x) / 2 : (s[0].x + s[1].x + s[2].x) / 3;
    const double cy = count == 2 ? (s[0].y + s[1].y) / 2 : (s[0].y + s[1].y + s[2].y) / 3;
    double px[3], py[3]; // relative to the centre
    for (size_t i = 0; i < size_t(count); ++i) {
        px[i] = s[i].x - cx;
        py[i] = s[i].y - cy;
    }
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            out.radius = std::max(out.radius, std::hypot(px[i] - px[j], py[i] - py[j]));
    const double along = count == 2 ? (px[1] - px[0]) + (py[1] - py[0]) : 0;
    const double across = count == 2 ? (px[1] - px[0]) - (py[1] - py[0]) : 0;
    const double area2 = count == 3 ? (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]) : 0;
    if ((count == 2 && (along == 0 || across == 0)) || (count == 3 && area2 == 0) || out.radius == 0) {
        out.factor = INFINITY;
        return out;
    }
    const auto at = [&](double t) {
        const double qx = out.radius * std::cos(t), qy = out.radius * std::sin(t);
        double f = 0;
        if (count == 2) {
            const double rx = qx - px[0], ry = qy - py[0];
            const double e1 = (rx + ry) / along, e2 = (rx - ry) / across;
            f = std::max(std::abs(e1), std::abs(e2)) + std::max(std::abs(1 - e1), std::abs(1 - e2));
        } else {
            for (int i = 0; i < 3; ++i) {
                const int j = (i + 1) % 3, k = (i + 2) % 3;
                f += std::abs(((px[j] - qx) * (py[k] - qy) - (px[k] - qx) * (py[j] - qy)) / area2);
            }
        }
        return f;
    };
    // Every tenth of a degree round the circle, then the best step narrowed
    // down to the largest value near it.
    constexpr int steps = 3600;
    const double step = 2 * std::numbers::pi / steps;
    double best = 0;
    for (int k = 0; k < steps; ++k) {
        const double f = at(step * k);
        if (f > out.factor) {
            out.factor = f;
            best = step * k;
        }
    }
    double lo = best - step, hi = best + step;
    for (int i = 0; i < 100; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (at(m1) < at(m2))
            lo = m1;
        else
            hi = m2;
    }
    out.factor = std::max(out.factor, at((lo + hi) / 2));
    return out;
}

// Above this spread a centimetre at a control point is more than 2 dm at the
// area's edge: the fit is saved with words and its confidence lowered to
// 100 · SpreadWarned / spread; above SpreadRefused (a metre) it is refused.
constexpr double SpreadWarned = 20;
constexpr double SpreadRefused = 100;

// Two significant digits.
QString Rounded2(double v)
{
    if (!(v > 0) || !std::isfinite(v))
        return DoubleToText(v);
    const double scale = std::pow(10.0, 1 - std::floor(std::log10(v)));
    return DoubleToText(std::round(v * scale) / scale);
}

} // namespace

const QString ExchangeMessage = QStringLiteral("程序计算过程中，发现左侧第二点和第三点的X值比较接近，") + kBreak
    + QStringLiteral("计算结果的误差有可能偏大！，为了缩小误差、提高精度：") + kBreak
    + QStringLiteral("程序已自动将第一点和第二点的全部数据对调！");

ControlPoints ControlPoints::FromRecord(const WorkAreaRecord& record)
{
    const auto& p = record.WorkAreaParameters;
    ControlPoints c;
    for (int i = 0; i < 3; ++i) {
        c.a[size_t(i)] = {p[WpX1A + 3 * i], p[WpY1A + 3 * i], p[WpH1A + 3 * i]};
        c.b[size_t(i)] = {p[WpX1B + 3 * i], p[WpY1B + 3 * i], p[WpH1B + 3 * i]};
    }
    return c;
}

void ControlPoints::ToRecord(WorkAreaRecord& record) const
{
    auto& p = record.WorkAreaParameters;
    for (int i = 0; i < 3; ++i) {
        p[WpX1A + 3 * i] = a[size_t(i)].x;
        p[WpY1A + 3 * i] = a[size_t(i)].y;
        p[WpH1A + 3 * i] = a[size_t(i)].h;
        p[WpX1B + 3 * i] = b[size_t(i)].x;
        p[WpY1B + 3 * i] = b[size_t(i)].y;
        p[WpH1B + 3 * i] = b[size_t(i)].h;
    }
}

double DistanceWeight(double minimum, double maximum, double x1, double y1, double x2, double y2)
{
    minimum = std::max(minimum, 0.01);
    maximum = std::min(maximum, 3000000.0);
    if (maximum < minimum)
        maximum = 10 * minimum;
    const double d = PlainDistance(x1, y1, x2, y2);
    if (!std::isfinite(d))
        return -1;
    if (d < 0.001)
        return 0;
    if (d < 0.01)
        return 0.001;
    double w = 100;
    if (d < minimum)
        w = d * 100 / minimum;
    if (d > maximum)
        w = w * maximum / d;
    return std::isfinite(w) ? RoundThreeHalfEven(w) : -1;
}

double TriangleWeight(double minimum, double maximum, double x1, double y1, double x2, double y2, double x3,
                      double y3)
{
    minimum = std::max(minimum, 0.01);
    maximum = std::min(maximum, 3000000.0);
    if (maximum < minimum)
        maximum = 10 * minimum;
    const double sides[] = {PlainDistance(x1, y1, x2, y2), PlainDistance(x2, y2, x3, y3), PlainDistance(x3, y3, x1, y1)};
    if (!AllFinite({sides[0], sides[1], sides[2]}))
        return -1;
    const int tiny = int(std::count_if(std::begin(sides), std::end(sides), [](double s) { return s < 0.01; }));
    if (tiny == 3)
        return 0;
    if (tiny > 0)
        return 0.001;
    double factor = 1;
    for (double s : sides) {
        if (s < minimum)
            factor *= s / minimum;
        if (s > maximum)
            factor *= maximum / s;
    }
    double l = sides[0], a = sides[1], b = sides[2];
    if (a > l)
        std::swap(a, l);
    if (b > l)
        std::swap(b, l);
    const double w = (a / l) * (b / l) * 100 * factor;
    return std::isfinite(w) ? RoundThreeHalfEven(w) : -1;
}

CoordNumberBox ControlPointBox(int coordinate)
{
    switch (coordinate) {
    case 0:
        return NorthingBox7;
    case 1:
        return EastingBox;
    default:
        return HeightBox;
    }
}

QString ControlPointBoxName(int index)
{
    static const char16_t* const coordinates[] = {u" 北X", u" 东Y", u" 高H"};
    return (index < 9 ? QStringLiteral("左侧") : QStringLiteral("右侧")) + QStringLiteral("坐标点0%1").arg(index % 9 / 3 + 1)
        + QString::fromUtf16(coordinates[index % 3]);
}

namespace {

QString RefusalMessage(const QStringList& lines)
{
    return QStringLiteral("下列坐标输入框中的数据有误，没有计算，也没有保存：") + kBreak.left(2) + lines.join(kBreak.left(2))
        + kBreak + QStringLiteral("请修改后再计算并保存。");
}

} // namespace

ControlPointReading ReadControlPoints(const std::array<QString, ControlPointReading::Boxes>& boxes, int count)
{
    ControlPointReading r;
    std::array<QString, ControlPointReading::Boxes> refused;
    bool anyRefused = false;
    // Point by point, side A then side B, X, Y, H; the points beyond the count are not looked at.
    for (int point = 0; point < 3; ++point)
        for (int side = 0; side < 2; ++side)
            for (int c = 0; c < 3; ++c) {
                const size_t i = size_t(9 * side + 3 * point + c);
                double v = 0;
                if (point < count) {
                    const BoxNumber n = ReadNumberBox(boxes[i], ControlPointBox(c));
                    if (!n.reads()) {
                        refused[i] = BoxRefusal(ControlPointBoxName(int(i)), boxes[i], n.words);
                        anyRefused = true;
                        continue;
                    }
                    v = n.value;
                }
                r.echoed[i] = Fixed3(v);
                r.values[i] = v;
                r.read[i] = true;
            }
    if (anyRefused) {
        // Box for box in the record's order: side A, then side B.
        QStringList ordered;
        for (const QString& line : refused)
            if (!line.isEmpty())
                ordered << line;
        r = ControlPointReading{};
        r.ok = false;
        r.refusal = RefusalMessage(ordered);
        return r;
    }
    WorkAreaRecord record;
    for (size_t i = 0; i < size_t(ControlPointReading::Boxes); ++i)
        record.WorkAreaParameters[size_t(WpX1A) + i] = r.values[i];
    ControlPoints points = ControlPoints::FromRecord(record);
    r.exchanged = ExchangeClosePoints(points, count);
    points.ToRecord(record);
    for (size_t i = 0; i < size_t(ControlPointReading::Boxes); ++i) {
        r.values[i] = record.WorkAreaParameters[size_t(WpX1A) + i];
        r.texts[i] = Fixed3(r.values[i]);
    }
    return r;
}

MeanPoint ReadSideAMean(const std::array<QString, ControlPointReading::Boxes>& boxes, int count)
{
    MeanPoint m;
    QStringList refused;
    double x = 0, y = 0;
    for (int point = 0; point < count; ++point)
        for (int c = 0; c < 2; ++c) {
            const int i = 3 * point + c;
            const BoxNumber n = ReadNumberBox(boxes[size_t(i)], ControlPointBox(c));
            if (!n.reads())
                refused << BoxRefusal(ControlPointBoxName(i), boxes[size_t(i)], n.words);
            (c == 0 ? x : y) += n.value;
        }
    if (!refused.isEmpty()) {
        m.refusal = RefusalMessage(refused);
        return m;
    }
    m.x = x / count;
    m.y = y / count;
    return m;
}

bool ExchangeClosePoints(ControlPoints& p, int count)
{
    if (count != 3)
        return false;
    const std::int64_t x32 = std::abs(Millimetres(p.a[2].x - p.a[1].x));
    const std::int64_t x31 = std::abs(Millimetres(p.a[2].x - p.a[0].x));
    if (!(x32 < 500000 && x32 < x31))
        return false;
    std::swap(p.a[0], p.a[1]);
    std::swap(p.b[0], p.b[1]);
    return true;
}

namespace {

// The condition of the fit: the words and the lowered confidence of a spread
// beyond SpreadWarned, or the refusal beyond SpreadRefused, naming the side
// whose points spread worse. True when the fit stands.
bool CheckSpread(WorkAreaFit& fit, const ControlPoints& p, int count)
{
    // The two sides of a real pair are alike (a datum shift keeps shapes to
    // some ppm): side A is named unless side B spreads clearly worse (a
    // point typed wrong there).
    const Spread a = SpreadOf(p.a, count), b = SpreadOf(p.b, count);
    const int side = b.factor > 1.5 * a.factor ? 1 : 0;
    const Spread& worst = side == 0 ? a : b;
    if (!(worst.factor > SpreadWarned))
        return true;
    const QString points = count == 2 ? PairWords(side, 0, 1) + QStringLiteral("的连线接近东北—西南或西北—东南方向")
                                      : TripleWords(side) + QStringLiteral("接近一条直线");
    const QString how = points + QStringLiteral("，转换参数的方程条件很差：已知点的坐标每差 1 厘米，距已知点中心 ")
        + FormatNumber(worst.radius, u"0") + QStringLiteral(" 米（已知点之间的最大距离）处的点就可能偏差约 ")
        + Rounded2(worst.factor / 100) + QStringLiteral(" 米。");
    if (!(worst.factor <= SpreadRefused)) {
        fit.messages << how + kBreak + QStringLiteral("这样的转换参数不能用，程序已自动跳出！") + kBreak + kAdvice;
        return false;
    }
    fit.confidence = std::min(fit.confidence, RoundThreeHalfEven(100 * SpreadWarned / worst.factor));
    fit.messages << how + kBreak + QStringLiteral("参数照样保存，信度按此降为 ") + DoubleToText(fit.confidence)
            + QStringLiteral("，请谨慎使用这些参数！") + kBreak + kAdvice;
    return true;
}

} // namespace

WorkAreaFit SolveThreeParameters(const ControlPoints& p)
{
    WorkAreaFit fit;
    fit.ok = true;
    fit.confidence = 80;
    fit.zzComputed = true;
    WorkAreaCoefficients& c = fit.coefficients;
    c.pointCount = 1;
    c.A1 = p.b[0].x - p.a[0].x;
    c.B1 = p.b[0].y - p.a[0].y;
    c.ZZ = p.b[0].h - p.a[0].h;
    const QString zero = QStringLiteral("0");
    fit.texts = {Fixed3(c.A1), Fixed3(c.B1), Fixed3(c.ZZ), zero, zero, zero, zero};
    return fit;
}

WorkAreaFit SolveFiveParameters(const ControlPoints& p)
{
    WorkAreaFit fit;
    WorkAreaCoefficients& c = fit.coefficients;
    c.pointCount = 2;
    const ControlPoint &a1 = p.a[0], &a2 = p.a[1], &b1 = p.b[0], &b2 = p.b[1];

    // A pair on a 45° line, or closer than 1 m in both X and Y, has no solution:
    // on side A the fit cannot be solved, on side B its model cannot be inverted
    // (a pair typed twice maps the whole area onto one point).
    std::int64_t dX = 0, dY = 0;
    for (int side = 0; side < 2; ++side) {
        const std::array<ControlPoint, 3>& s = Side(p, side);
        const std::int64_t sx = std::abs(Millimetres(s[1].x - s[0].x));
        const std::int64_t sy = std::abs(Millimetres(s[1].y - s[0].y));
        if (side == 0)
            dX = sx, dY = sy;
        const __int128 g = (__int128(sy) - sx) * (__int128(sy) + sx);
        if ((sx > 1000 || sy > 1000) && g != 0)
            continue;
        const QString which = sx == 0 && sy == 0 ? PairWords(side, 0, 1) + QStringLiteral("是同一点（坐标相同）。")
            : sx <= 1000 && sy <= 1000 ? PairWords(side, 0, 1) + QStringLiteral("的 X、Y 都相差不到 1 米，两点几乎重合。")
                                       : PairWords(side, 0, 1)
                + QStringLiteral("的 X 差与 Y 差一样大（两点的连线正好是东北—西南或西北—东南方向），五参数的方程无解。");
        fit.messages << QStringLiteral("由于原始数据太特殊了，程序计算中，可能导致中间变量趋近 0 值，") + kBreak
                + QStringLiteral("除法计算将产生被零除的错误！或误差太大！程序已自动跳出！") + kBreak + which + kBreak
                + kAdvice;
        return Refused(fit, 2);
    }

    c.ZZ = MeanHeightShift(p, 2);
    fit.zzComputed = true;
    fit.texts.ZZ = Fixed3(c.ZZ);

    // Eliminate along the longer difference: X when dX > dY, else Y.
    const bool alongX = dX > dY;
    const double h = alongX ? a2.x - a1.x : a2.y - a1.y;
    const double d = alongX ? a1.y - a2.y : a1.x - a2.x;
    const double m = (h * h - d * d) / h;
    if (std::abs(m) <= 1e-12)
        fit.messages << QStringLiteral("由于程序计算中，中间变量太接近 0 值了，") + kBreak + kMayBeImprecise + kBreak
                + kAdvice;
    fit.confidence = DistanceWeight(ConfidenceMinimum, ConfidenceMaximum, a1.x, a1.y, a2.x, a2.y);
    const double e = alongX ? a1.x - b1.x + b2.x - a2.x : a1.y - b1.y + b2.y - a2.y;
    const double f = alongX ? a1.y - a2.y + b2.y - b1.y : a1.x - a2.x + b2.x - b1.x;
    c.A3 = (e * d / h + f) / m;
    c.A2 = (e + d * c.A3) / h;
    c.A1 = b2.x - a2.x - c.A2 * a2.x - c.A3 * a2.y;
    c.B1 = b2.y - a2.y - c.A2 * a2.y - c.A3 * a2.x;
    c.B2 = c.B3 = 0;
    if (!AllFinite({c.A1, c.A2, c.A3, c.B1})) {
        fit.messages << QStringLiteral("由于原始数据太特殊了，程序计算中，可能导致中间变量趋近 0 值，") + kBreak
                + QStringLiteral("除法计算将产生被零除的错误！或误差太大！程序已自动跳出！") + kBreak + kAdvice;
        return Refused(fit, 2);
    }
    if (!CheckSpread(fit, p, 2))
        return Refused(fit, 2);
    fit.ok = true;
    const QString zero = QStringLiteral("0");
    fit.texts = {General(c.A1), General(c.B1), fit.texts.ZZ, General(c.A2), General(c.A3), zero, zero};
    return fit;
}

WorkAreaFit SolveSevenParameters(const ControlPoints& p)
{
    WorkAreaFit fit;
    WorkAreaCoefficients& c = fit.coefficients;
    c.pointCount = 3;
    c.ZZ = MeanHeightShift(p, 3);
    fit.zzComputed = true;
    fit.texts.ZZ = Fixed3(c.ZZ);
    const ControlPoint &a1 = p.a[0], &a2 = p.a[1], &a3 = p.a[2];
    const ControlPoint &b1 = p.b[0], &b2 = p.b[1], &b3 = p.b[2];

    const auto refuse = [&](const QString& firstLine, const QString& which = QString()) {
        fit.messages << firstLine + kBreak + QStringLiteral("除法计算将产生被零除的错误！程序已自动跳出！") + kBreak
                + (which.isEmpty() ? QString() : which + kBreak) + kAdvice;
        return Refused(fit, 3);
    };

    // A point typed twice on either side: no triangle, and on side B a model
    // that maps the area onto a line.
    for (int side = 0; side < 2; ++side) {
        const std::array<ControlPoint, 3>& s = Side(p, side);
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (Millimetres(s[size_t(j)].x - s[size_t(i)].x) == 0 && Millimetres(s[size_t(j)].y - s[size_t(i)].y) == 0)
                    return refuse(PairWords(side, i, j) + QStringLiteral("是同一点（坐标相同），三点围不成三角形。"));
    }
    // Three points on one line, exactly in whole millimetres.
    const auto onALine = [](const std::array<ControlPoint, 3>& s) {
        return __int128(Millimetres(s[1].x - s[0].x)) * Millimetres(s[2].y - s[0].y)
                   - __int128(Millimetres(s[2].x - s[0].x)) * Millimetres(s[1].y - s[0].y)
               == 0;
    };
    const QString lineA = onALine(p.a) ? TripleWords(0) + QStringLiteral("在一条直线上，三点围不成三角形。") : QString();

    // Points 2 and 3 with the same X leave nothing to divide by (after the
    // window's exchange of points 1 and 2, all three X are equal).
    const std::int64_t h32 = Millimetres(a3.x - a2.x);
    if (h32 == 0)
        return refuse(QStringLiteral("程序计算中，由于左侧第三点和第二点的 X 值相同，"), lineA);
    if (std::abs(h32) <= 1000)
        fit.messages << QStringLiteral("程序计算中，由于左侧第三点和第二点的 X 值太接近了，") + kBreak
                + kMayBeImprecise + kBreak + kAdvice;

    // D = (Y3 − Y1) − (Y2 − Y3)·(X1 − X3)/h is 0 exactly when the three points lie
    // on one line: its h-fold is a cross product, exact in whole millimetres.
    const __int128 cross = __int128(Millimetres(a3.y - a1.y)) * h32
        - __int128(Millimetres(a2.y - a3.y)) * Millimetres(a1.x - a3.x);
    if (cross == 0)
        return refuse(QStringLiteral("程序计算中，由于中间变量为 0 值，"), lineA);
    // Side B on a line: the model would map the area onto that line.
    if (onALine(p.b))
        return refuse(TripleWords(1) + QStringLiteral("在一条直线上，三点围不成三角形。"));
    const double dTest = double(cross) / double(h32) / 1000;
    if (std::abs(dTest) <= 1e-12)
        fit.messages << QStringLiteral("程序计算中，由于中间变量太接近 0 值了，") + kBreak + kMayBeImprecise + kBreak
                + kAdvice;

    fit.confidence = TriangleWeight(ConfidenceMinimum, ConfidenceMaximum, a1.x, a1.y, a2.x, a2.y, a3.x, a3.y);
    const double h = a3.x - a2.x;
    const double D = (a3.y - a1.y) - (a2.y - a3.y) * (a1.x - a3.x) / h;
    const double q = (a1.x - a3.x) / h;
    const double mx = a2.x - b2.x + b3.x - a3.x;
    const double my = a2.y - b2.y + b3.y - a3.y;
    c.A3 = (mx * q + (a1.x - b1.x + b3.x - a3.x)) / D;
    c.A2 = (mx + (a2.y - a3.y) * c.A3) / h;
    c.A1 = b3.x - a3.x - c.A2 * a3.x - c.A3 * a3.y;
    c.B3 = (my * q + (a1.y - b1.y + b3.y - a3.y)) / D;
    c.B2 = (my + (a2.y - a3.y) * c.B3) / h;
    c.B1 = b3.y - a3.y - c.B2 * a3.x - c.B3 * a3.y;
    if (!AllFinite({c.A1, c.A2, c.A3, c.B1, c.B2, c.B3}))
        return refuse(QStringLiteral("程序计算中，由于中间变量为 0 值，"));
    if (!CheckSpread(fit, p, 3))
        return Refused(fit, 3);
    fit.ok = true;
    fit.texts = {General(c.A1), General(c.B1), fit.texts.ZZ, General(c.A2), General(c.A3), General(c.B2),
                 General(c.B3)};
    return fit;
}

PackedCentre WorkAreaCentre(const QString& sideACode, double meridian, double meanX, double meanY)
{
    SetEllipsoid(sideACode);
    double x = meanX, y = meanY;
    GaussToGeodetic(x, y, meridian, 0); // its note is not shown; a failure gives 0, 0
    PackedCentre c;
    try {
        c.latitude = DecTidyDms(DecDegreesToDms(CalcValue(x)));
        c.longitude = DecTidyDms(DecDegreesToDms(CalcValue(y)));
    } catch (const NumberError&) {
        c = PackedCentre{};
    }
    return c;
}

QString PackedCentreText(const CalcValue& packed)
{
    return FormatPackedAngle(packed, u"0.0000######");
}

double PackedCentreValue(const CalcValue& packed)
{
    return ReadNumber(PackedCentreText(packed)).value;
}

WorkAreaFit FitWorkArea(int count, const ControlPoints& points)
{
    switch (count) {
    case 2:
        return SolveFiveParameters(points);
    case 3:
        return SolveSevenParameters(points);
    default:
        return SolveThreeParameters(points);
    }
}

} // namespace qy
