#include "coordwin/workareafit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

    // A pair on a 45° line, or closer than 1 m in both X and Y, has no solution.
    const std::int64_t dX = std::abs(Millimetres(a2.x - a1.x));
    const std::int64_t dY = std::abs(Millimetres(a2.y - a1.y));
    const __int128 g = (__int128(dY) - dX) * (__int128(dY) + dX);
    if (!((dX > 1000 || dY > 1000) && g != 0)) {
        fit.messages << QStringLiteral("由于原始数据太特殊了，程序计算中，可能导致中间变量趋近 0 值，") + kBreak
                + QStringLiteral("除法计算将产生被零除的错误！或误差太大！程序已自动跳出！") + kBreak + kAdvice;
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

    const auto refuse = [&](const QString& firstLine) {
        fit.messages << firstLine + kBreak + QStringLiteral("除法计算将产生被零除的错误！程序已自动跳出！") + kBreak
                + kAdvice;
        return Refused(fit, 3);
    };

    // Points 2 and 3 with the same X leave nothing to divide by.
    const std::int64_t h32 = Millimetres(a3.x - a2.x);
    if (h32 == 0)
        return refuse(QStringLiteral("程序计算中，由于左侧第三点和第二点的 X 值相同，"));
    if (std::abs(h32) <= 1000)
        fit.messages << QStringLiteral("程序计算中，由于左侧第三点和第二点的 X 值太接近了，") + kBreak
                + kMayBeImprecise + kBreak + kAdvice;

    // D = (Y3 − Y1) − (Y2 − Y3)·(X1 − X3)/h is 0 exactly when the three points lie
    // on one line: its h-fold is a cross product, exact in whole millimetres.
    const __int128 cross = __int128(Millimetres(a3.y - a1.y)) * h32
        - __int128(Millimetres(a2.y - a3.y)) * Millimetres(a1.x - a3.x);
    if (cross == 0)
        return refuse(QStringLiteral("程序计算中，由于中间变量为 0 值，"));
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
