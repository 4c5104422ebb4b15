#include "fieldtools/bearings.h"

#include <cmath>
#include <exception>

#include "core/angles.h"
#include "core/engine.h"
#include "core/numbertext.h"
#include "core/rounding.h"
#include "platform/doubles.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {
namespace {

const Decimal& DegreesPerRadian()
{
    static const Decimal r = Decimal::fromText(u"57.295779513082320876798154814");
    return r;
}

const Decimal& HalfPi()
{
    static const Decimal p = Decimal::fromText(u"1.5707963267948966192313216916");
    return p;
}

int SignOf(const CalcValue& v)
{
    return Compare(v, CalcValue());
}

CalcValue Magnitude(const CalcValue& v)
{
    return SignOf(v) < 0 ? -v : v;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// A scaled value's nearest whole number when the value lies clearly off a
// tie: the value then rounds alike whether taken as the double or as its
// 15-digit decimal (the two differ by at most 5E-15 of it, far below the
// margin while it stays under 1E12), and the double arithmetic is exact enough.
bool ClearlyRounded(double scaled, double& whole)
{
    if (!(std::fabs(scaled) < 1e12))
        return false;
    whole = std::nearbyint(scaled);
    return std::fabs(scaled - whole) < 0.49;
}

// The grid window's rounding: half to even, on the decimal where the value is
// one, else on the double's 15-digit decimal, taken back as a double (a double
// beyond the decimal's range has no fraction left and stays).
CalcValue HalfEven(const CalcValue& v, int places)
{
    if (v.isDecimal())
        return CalcValue(v.decimal().roundedEven(places));
    const double d = v.toDouble();
    double whole = 0;
    if (ClearlyRounded(d * kPowersOfTen[places], whole))
        return CalcValue(whole / kPowersOfTen[places]); // one correctly rounded division
    if (std::fabs(d) >= 7.9e28)
        return CalcValue(d);
    return CalcValue(Decimal::fromDouble(d).roundedEven(places).toDouble());
}

struct Rules {
    int anglePlaces;
    DecimalsRounding round;
    bool anglesAsDoubles; // the rounded angles are taken back as doubles
};

CalcValue RoundCalc(const CalcValue& v, int places) { return RoundToDecimals(v, places); }

Rules RulesOf(BearingArithmetic how)
{
    if (how == BearingArithmetic::GridDoubles)
        return {7, &HalfEven, true};
    return {6, &RoundCalc, false};
}

// R × angle in radians, rounded to the angle places: the product is a decimal.
// For the grid window's doubles the product is first tried in doubles: off a
// tie at the seventh decimal it rounds as the decimal product does (an angle
// of at most 90 degrees carries an error below 1E-12 there).
CalcValue Degrees(const CalcValue& radians, const Rules& rules)
{
    if (rules.anglesAsDoubles && radians.isDouble()) {
        const double places = kPowersOfTen[rules.anglePlaces];
        double whole = 0;
        if (ClearlyRounded(57.29577951308232 * radians.dbl() * places, whole))
            return CalcValue(whole / places);
    }
    CalcValue v = rules.round(CalcValue(DegreesPerRadian()) * radians, rules.anglePlaces);
    if (rules.anglesAsDoubles)
        v = CalcValue(v.toDouble());
    return v;
}

} // namespace

BearingRow MeasureFromBase(const QString& id, const CalcValue& dX, const CalcValue& dY,
                           const CalcValue& dH, BearingArithmetic how)
{
    const Rules rules = RulesOf(how);
    BearingRow row;
    row.id = TrimBlanks(id);

    const int sx = SignOf(dX), sy = SignOf(dY);
    const double hd = std::fabs(std::sqrt((dX * dX + dY * dY).toDouble()));
    row.distance = rules.round(CalcValue(hd), 3);

    const CalcValue d = sx == 0 ? CalcValue(1E-10) : dX;
    const CalcValue a = Magnitude(Degrees(CalcValue(CheckedResult(std::atan((dY / d).toDouble()))), rules));
    CalcValue beta;
    if (sx == 0)
        beta = CalcValue(std::int32_t(sy == 0 ? 0 : sy > 0 ? 90 : 270));
    else if (sy == 0)
        beta = CalcValue(std::int32_t(sx > 0 ? 0 : 180));
    else if (sx > 0)
        beta = sy > 0 ? a : CalcValue(std::int32_t(360)) - a;
    else
        beta = sy > 0 ? CalcValue(std::int32_t(180)) - a : CalcValue(std::int32_t(180)) + a;
    row.bearing = RoundPackedAngle(DecDegreesToDms(beta), rules.anglePlaces, rules.round);

    const CalcValue hdValue(hd);
    row.slope = rules.round(CalcValue(std::fabs(std::sqrt((hdValue * hdValue + dH * dH).toDouble()))), 3);

    CalcValue v(std::int32_t(0));
    const int sh = SignOf(dH);
    if (sh != 0) {
        CalcValue g;
        if (hd != 0.0)
            g = CalcValue(CheckedResult(std::atan((dH / hdValue).toDouble())));
        else if (rules.anglesAsDoubles)
            g = CalcValue(sh > 0 ? HalfPi().toDouble() : -HalfPi().toDouble());
        else
            g = CalcValue(sh > 0 ? HalfPi() : -HalfPi());
        v = Degrees(g, rules);
    }
    row.vertical = RoundPackedAngle(DecDegreesToDms(v), rules.anglePlaces, rules.round);
    return row;
}

QString BearingTableText(const std::vector<BearingRow>& rows)
{
    struct Texts {
        std::array<QString, 5> cell;
    };
    std::vector<Texts> texts;
    texts.reserve(rows.size());
    std::array<qsizetype, 5> width{};
    for (const BearingRow& r : rows) {
        Texts t{{TrimBlanks(r.id), SignColumnText(r.distance), SignColumnText(r.bearing),
                 SignColumnText(r.slope), SignColumnText(r.vertical)}};
        for (size_t c = 0; c < 5; ++c)
            width[c] = std::max(width[c], t.cell[c].size());
        texts.push_back(std::move(t));
    }
    QString out;
    out.reserve(qsizetype(rows.size()) * (width[0] + width[1] + width[2] + width[3] + width[4] + 10));
    for (const Texts& t : texts) {
        for (size_t c = 0; c < 5; ++c) {
            if (c > 0)
                out += QLatin1String(" ,");
            out += QString(width[c] - t.cell[c].size(), u' ');
            out += t.cell[c];
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

BasePointReading ReadBasePoint(const std::array<QString, 3>& typed)
{
    BasePointReading out;
    static const char* const names[] = {"X", "Y", "H"};
    for (size_t i = 0; i < 3; ++i) {
        const NumberReading reading = ReadNumber(typed[i]);
        if (!reading.reads()) {
            const QString where = QStringLiteral("基准点 ") + QLatin1String(names[i]) + u' ';
            out.refusal = UnreadTextWords(where, typed[i], reading.fault) + QStringLiteral("，请修改后再计算。");
            return out;
        }
        out.value[i] = reading.value;
    }
    return out;
}

QString BuildBearingTable(const FieldPoints& corners, const std::array<double, 3>& base)
{
    const int n = corners.count();
    if (n <= 0)
        return QString();
    ResetCalcState();
    try {
        std::vector<BearingRow> rows;
        rows.reserve(size_t(n));
        for (size_t k = 0; k < size_t(n); ++k) {
            rows.push_back(MeasureFromBase(corners.ids[k], CalcValue(CheckedSubtract(corners.x[k], base[0])),
                                           CalcValue(CheckedSubtract(corners.y[k], base[1])),
                                           CalcValue(CheckedSubtract(corners.h[k], base[2])),
                                           BearingArithmetic::GridDoubles));
        }
        return QStringLiteral("序号   平距(米)    水平角(度)    斜距(米)    仰俯角(度) \r\n") + BearingTableText(rows);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("程序代码中可能存在错误，请提醒管理员修改。"));
        return QStringLiteral(" ");
    }
}

} // namespace qy
