#include "fieldtools/plane.h"

#include <cmath>

#include "core/angles.h"
#include "core/powers.h"
#include "core/rounding.h"
#include "platform/doubles.h"
#include "platform/host.h"

namespace qy {

CalcValue PlaneA, PlaneB, PlaneC, PlaneD;
CalcValue PlaneStrike, PlaneDipDirection, PlaneDip;
std::array<CalcValue, 3> PlaneSides;
CalcValue PlaneShapePercent;

namespace {

CalcValue Whole(int v) { return CalcValue(std::int32_t(v)); }

bool IsZero(const CalcValue& v) { return Compare(v, CalcValue()) == 0; }

CalcValue Magnitude(const CalcValue& v) { return Compare(v, CalcValue()) < 0 ? -v : v; }

struct Point {
    CalcValue x, y, h;
    bool operator==(const Point& o) const { return x == o.x && y == o.y && h == o.h; }
};

// The arctangent of a quotient, in radians rounded to 9 decimals.
CalcValue Arctangent(const CalcValue& quotient)
{
    return RoundToDecimals(CalcValue(CheckedResult(std::atan(quotient.toDouble()))), 9);
}

// Radians to degrees rounded to 6 decimals: by the decimal degrees per radian,
// or as 180 × angle ÷ π.
CalcValue ByRadian(const CalcValue& radians)
{
    static const CalcValue r(Decimal::fromText(u"57.295779513082320876798154814"));
    return RoundToDecimals(r * radians, 6);
}

CalcValue ByPi(const CalcValue& radians)
{
    static const CalcValue pi(Decimal::fromText(u"3.1415926535897932384626433833"));
    return RoundToDecimals(Whole(180) * radians / pi, 6);
}

CalcValue Packed(const CalcValue& degrees) { return RoundPackedAngle(DecDegreesToDms(degrees), 6); }

CalcValue Distance(const Point& a, const Point& b)
{
    const CalcValue dx = a.x - b.x, dy = a.y - b.y, dh = a.h - b.h;
    return RoundToDecimals(CalcPower(dx * dx + dy * dy + dh * dh, CalcValue(0.5)), 5);
}

bool Refuse(const char* text)
{
    ShowMessage(QString::fromUtf8(text));
    PlaneA = PlaneB = PlaneC = PlaneD = Whole(0);
    return false;
}

void MeasureTriangle(const Point& p1, const Point& p2, const Point& p3)
{
    PlaneSides = {Distance(p1, p2), Distance(p2, p3), Distance(p3, p1)};
    std::array<CalcValue, 3> s = PlaneSides; // longest first
    if (s[1] > s[0])
        std::swap(s[0], s[1]);
    if (s[2] > s[0])
        std::swap(s[0], s[2]);
    if (s[2] > s[1])
        std::swap(s[1], s[2]);
    PlaneShapePercent = RoundToDecimals((s[1] + s[2] - s[0]) / s[0] * Whole(100), 6);
}

// Strike, dip direction and dip of an inclined plane with a and b both non-zero.
void InclinedAttitude()
{
    const CalcValue x0 = RoundToDecimals(Whole(8000) / PlaneA, 15);
    const CalcValue y0 = RoundToDecimals(Whole(8000) / PlaneB, 15);
    const CalcValue ax = Magnitude(x0), ay = Magnitude(y0);
    const CalcValue beta = ByRadian(Arctangent(ay / ax));
    const bool xPositive = Compare(x0, CalcValue()) > 0, yPositive = Compare(y0, CalcValue()) > 0;
    CalcValue strike, dipDirection;
    if (xPositive && yPositive) {
        strike = Whole(180) - beta;
        dipDirection = strike - Whole(90);
    } else if (xPositive) {
        strike = beta;
        dipDirection = strike + Whole(270);
    } else if (yPositive) {
        strike = beta;
        dipDirection = strike + Whole(90);
    } else {
        strike = Whole(180) - beta;
        dipDirection = strike + Whole(90);
    }
    const CalcValue h = RoundToDecimals(ax * ay / CalcPower(x0 * x0 + y0 * y0, CalcValue(0.5)), 15);
    PlaneStrike = Packed(strike);
    PlaneDipDirection = Packed(dipDirection);
    PlaneDip = Packed(ByRadian(Arctangent(Whole(8000) / h)));
}

// A vertical plane with a and b both non-zero: the strike from the plan trace.
void VerticalAttitude(const Point& p1, const Point& p2, const Point& p3)
{
    const CalcValue trace = p2.x == p1.x ? (p3.y - p1.y) / (p3.x - p1.x) : (p2.y - p1.y) / (p2.x - p1.x);
    CalcValue strike = ByPi(Arctangent(trace));
    if (Compare(strike, CalcValue()) < 0)
        strike = strike + Whole(180);
    const CalcValue dipDirection = strike > Whole(90) ? strike - Whole(90) : strike + Whole(90);
    PlaneStrike = Packed(strike);
    PlaneDipDirection = Packed(dipDirection);
    PlaneDip = Whole(90);
}

} // namespace

bool PlaneFromThreePoints(double x1, double y1, double h1, double x2, double y2, double h2,
                          double x3, double y3, double h3)
{
    auto in = [](double v) { return RoundToDecimals(CalcValue(v), 5); };
    const Point p1{in(x1), in(y1), in(h1)}, p2{in(x2), in(y2), in(h2)}, p3{in(x3), in(y3), in(h3)};
    const CalcValue &X1 = p1.x, &Y1 = p1.y, &H1 = p1.h;
    const CalcValue &X2 = p2.x, &Y2 = p2.y, &H2 = p2.h;
    const CalcValue &X3 = p3.x, &Y3 = p3.y, &H3 = p3.h;

    if (p1 == p2 && p2 == p3)
        return Refuse("三点坐标数据完全相同 =====> 数据有误----无法计算面体参数？");
    if (p1 == p2 || p2 == p3 || p1 == p3)
        return Refuse("三点坐标有两点数据相同 =====> 数据有误----无法计算面体参数？");
    if ((X1 - X2) * (Y3 - Y2) == (X3 - X2) * (Y1 - Y2) && (X1 - X2) * (H3 - H2) == (X3 - X2) * (H1 - H2)
        && (Y1 - Y2) * (H3 - H2) == (Y3 - Y2) * (H1 - H2))
        return Refuse("三点坐标在一条直线上 =====> 数据有误----无法计算面体参数？");

    const CalcValue c = RoundToDecimals((X3 - X2) * Y1 + (X1 - X3) * Y2 + (X2 - X1) * Y3, 15);
    const CalcValue n = RoundToDecimals((Y3 - Y2) * X1 + (Y1 - Y3) * X2 + (Y2 - Y1) * X3, 15);
    if (!IsZero(c)) {
        PlaneA = RoundToDecimals(((H2 - H3) * Y1 + (H3 - H1) * Y2 + (H1 - H2) * Y3) / c, 14);
        PlaneB = RoundToDecimals(((H2 - H3) * X1 + (H3 - H1) * X2 + (H1 - H2) * X3) / n, 14);
        PlaneC = Whole(1);
        auto constant = [](const Point& p) { return RoundToDecimals(-PlaneA * p.x - PlaneB * p.y - p.h, 5); };
        const CalcValue d1 = constant(p1), d2 = constant(p2), d3 = constant(p3);
        PlaneD = RoundToDecimals(-PlaneA * X1 - PlaneB * Y1 - H1, 14);
        if (d1 != d2 || d1 != d3)
            ShowMessage(QStringLiteral("根据三点坐标推导出来面体方程式---其常数 d 参数精度误差大于1/10毫米---"
                                       "计算结果有少量误差，请参考使用。"));
    } else {
        PlaneC = Whole(0);
        const CalcValue k = RoundToDecimals((H3 - H2) * Y1 + (H1 - H3) * Y2 + (H2 - H1) * Y3, 15);
        if (IsZero(k)) { // the plane Y = Y1
            PlaneA = Whole(0);
            PlaneB = Whole(1);
            PlaneD = -Y1;
        } else {
            PlaneA = Whole(1);
            const CalcValue l = RoundToDecimals((H3 - H2) * X1 + (H1 - H3) * X2 + (H2 - H1) * X3, 15);
            if (IsZero(l)) { // the plane X = X1
                PlaneB = Whole(0);
                PlaneD = -X1;
            } else {
                // The slope of the plan trace; each later usable pair replaces the earlier.
                CalcValue slope;
                if (Y2 != Y1)
                    slope = (X1 - X2) / (Y2 - Y1);
                if (Y3 != Y1)
                    slope = (X1 - X3) / (Y3 - Y1);
                if (Y2 != Y3)
                    slope = (X3 - X2) / (Y2 - Y3);
                PlaneB = RoundToDecimals(slope, 14);
                PlaneD = RoundToDecimals(-X1 - PlaneB * Y1, 14);
            }
        }
    }

    MeasureTriangle(p1, p2, p3);

    const bool aZero = IsZero(PlaneA), bZero = IsZero(PlaneB), vertical = IsZero(PlaneC);
    if (aZero && bZero) {
        PlaneStrike = PlaneDipDirection = PlaneDip = Whole(0);
    } else if (aZero && vertical) {
        PlaneStrike = Whole(0);
        PlaneDipDirection = PlaneDip = Whole(90);
    } else if (bZero && vertical) {
        PlaneStrike = Whole(90);
        PlaneDipDirection = Whole(0);
        PlaneDip = Whole(90);
    } else if (aZero) {
        const CalcValue y0 = RoundToDecimals(Whole(8000) / PlaneB, 15);
        PlaneStrike = Whole(0);
        PlaneDipDirection = Whole(Compare(PlaneB, CalcValue()) > 0 ? 90 : 270);
        PlaneDip = Packed(ByPi(Arctangent(Whole(8000) / Magnitude(y0))));
    } else if (bZero) {
        const CalcValue x0 = RoundToDecimals(Whole(8000) / PlaneA, 15);
        PlaneStrike = Whole(90);
        PlaneDipDirection = Whole(Compare(PlaneA, CalcValue()) > 0 ? 0 : 180);
        PlaneDip = Packed(ByRadian(Arctangent(Whole(8000) / Magnitude(x0))));
    } else if (!vertical) {
        InclinedAttitude();
    } else {
        VerticalAttitude(p1, p2, p3);
    }
    return true;
}

} // namespace qy
