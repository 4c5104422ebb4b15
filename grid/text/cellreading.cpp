#include "grid/text/cellreading.h"

#include <cmath>

#include "grid/text/gridtext.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {
namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kDegree = QChar(0x00B0);
const QChar kMinute = QChar(0x2032);

// An angle as the grid writes it: sign and absolute degrees, minutes, seconds.
struct AngleParts {
    bool negative = false;
    double d = 0, m = 0, s = 0;
};

// Splits decimal degrees written with the 9-decimal pattern (the program's own
// text, without a sign) into D, M, S.
void SplitDecimalDegrees(QStringView written, AngleParts& a)
{
    const qsizetype dot = written.indexOf(QLatin1Char('.'));
    const QStringView whole = dot < 0 ? written : written.left(dot);
    const QStringView frac = dot < 0 ? QStringView() : written.mid(dot);
    a.d = LeadingNumber(whole);
    const double f = LeadingNumber(frac) * 60.0;
    a.m = std::floor(f);
    a.s = (f - a.m) * 60.0;
}

// Seconds rounded to the seconds pattern, then the carries into minutes and degrees.
void CarrySeconds(AngleParts& a)
{
    a.s = FormattedNumberValue(a.s, GridSecondsFormat);
    if (a.s >= 60.0) {
        const double n = std::floor(a.s / 60.0);
        a.m += n;
        a.s -= 60.0 * n;
    }
    if (a.m >= 60.0) {
        const double n = std::floor(a.m / 60.0);
        a.d += n;
        a.m -= 60.0 * n;
    }
}

double SignedDegrees(const AngleParts& a)
{
    const double deg = a.d + (a.m + a.s / 60.0) / 60.0;
    return a.negative ? -deg : deg;
}

// The written angle in forms 1 to 3.
QString WriteParts(const AngleParts& a, short form)
{
    QString out;
    out.reserve(24);
    if (a.negative)
        out += QLatin1Char('-');
    AppendFormattedNumber(out, a.d, GridDegreeFormat);
    out += form == 1 ? kDegree : form == 2 ? QChar(u':') : QChar(u'.');
    AppendFormattedNumber(out, a.m, GridMinuteFormat);
    if (form == 1)
        out += kMinute;
    else if (form == 2)
        out += QLatin1Char(':');
    const qsizetype seconds = out.size();
    AppendFormattedNumber(out, a.s, GridSecondsFormat);
    if (form == 1)
        out += kQuote;
    else if (form == 3) { // the seconds' point is left out
        qsizetype w = seconds;
        for (qsizetype r = seconds; r < out.size(); ++r)
            if (out.at(r) != u'.')
                out[w++] = out.at(r);
        out.truncate(w);
    }
    return out;
}

// Decimal degrees (signed) as parts: written with the 9-decimal pattern, then split.
AngleParts PartsOfDecimal(double degrees)
{
    AngleParts a;
    a.negative = degrees < 0;
    SplitDecimalDegrees(FormatNumber(std::fabs(degrees), GridAngleFormats[4]), a);
    return a;
}

// Signed decimal degrees in `form` (1..4) from their parts; `written` takes
// the degrees the text holds.
QString WriteAngle(AngleParts a, short form, double* written)
{
    CarrySeconds(a);
    const double degrees = SignedDegrees(a);
    if (form != 4) {
        if (written)
            *written = degrees;
        return WriteParts(a, form);
    }
    const QString text = FormatNumber(degrees, GridAngleFormats[4]);
    if (written) {
        // Read back as a decimal-degree text is read: written again with the
        // pattern (itself), split and carried.
        AngleParts back;
        back.negative = text.startsWith(QLatin1Char('-'));
        SplitDecimalDegrees(back.negative ? QStringView(text).mid(1) : QStringView(text), back);
        CarrySeconds(back);
        *written = SignedDegrees(back);
    }
    return text;
}

// The value of a number text the grid wrote itself.
double OwnNumber(const QString& text)
{
    return ReadNumber(text).value;
}

bool HasAngleMark(QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x00B0: case 0x00BA: case 0x02DA:                         // degree
        case 0x2032: case u'\'': case 0x2019: case 0x2018: case 0xFF07: // minute
        case 0x2033: case u'"': case 0x201D: case 0x201C: case 0xFF02: // second
        case u':': case 0xFF1A: case 0xFE30: case 0xFE55:              // colon
            return true;
        default:
            break;
        }
    }
    return false;
}

GridCellReading NumberCell(const NumberReading& r)
{
    GridCellReading c;
    if (r.fault == TypedFault::Empty)
        return c;
    if (!r.reads()) {
        c.verdict = CellVerdict::NotNumber;
        c.number = r.fault;
        return c;
    }
    c.verdict = CellVerdict::Reads;
    c.value = r.value;
    return c;
}

} // namespace

GridCellReading ReadGridCoordinate(QStringView text, short form)
{
    if (form < 1 || form > 4) {
        GridCellReading c = NumberCell(ReadNumber(text));
        if (c.verdict == CellVerdict::NotNumber && HasAngleMark(text)) {
            c.verdict = CellVerdict::OtherKind;
            c.number = TypedFault::None;
        }
        return c;
    }
    const AngleReading a = ReadAngle(text, form == 4 ? AngleNotation::Decimal : AngleNotation::Packed);
    GridCellReading c;
    if (a.fault == AngleFault::Empty)
        return c;
    const bool plain = a.notation == AngleNotation::Packed || a.notation == AngleNotation::Decimal;
    // A number beyond ±360 is no degree number: a plain one is a plane
    // coordinate, and an angle written with marks is refused alike.
    bool beyond = false;
    if (a.reads()) {
        beyond = std::fabs(a.value()) > 360.0;
    } else if (plain) {
        const NumberReading r = ReadNumber(text);
        beyond = r.reads() && std::fabs(r.value) > 360.0;
    }
    if (beyond) {
        c.verdict = CellVerdict::OtherKind;
        return c;
    }
    if (!a.reads()) {
        c.verdict = CellVerdict::NotAngle;
        c.angle = a.fault;
        return c;
    }
    c.verdict = CellVerdict::Reads;
    c.isAngle = true;
    c.notation = a.notation;
    c.negative = a.negative;
    c.degrees = a.degrees;
    c.minutes = a.minutes;
    c.seconds = a.seconds;
    c.value = a.value();
    return c;
}

GridCellReading ReadGridHeight(QStringView text)
{
    return NumberCell(ReadNumber(text));
}

QString WriteGridCoordinate(const GridCellReading& cell, short form, bool xPattern, double* value)
{
    if (!cell.reads())
        return {};
    const bool angleForm = form >= 1 && form <= 4;
    if (angleForm != cell.isAngle)
        return {};
    if (!angleForm) {
        const QString text = FormatNumber(cell.value, xPattern ? GridXFormat : GridYFormat);
        if (value)
            *value = OwnNumber(text);
        return text;
    }
    AngleParts a;
    if (cell.notation == AngleNotation::Decimal) {
        a = PartsOfDecimal(cell.negative ? -cell.degrees : cell.degrees);
    } else {
        a.negative = cell.negative;
        a.d = cell.degrees;
        a.m = cell.minutes;
        a.s = cell.seconds;
        // A fraction of the last piece but one moves down (only the last
        // piece has one: 117°45.5 is 117°45′30″).
        if (a.d != std::floor(a.d)) {
            const double w = std::floor(a.d);
            a.m += (a.d - w) * 60.0;
            a.d = w;
        }
        if (a.m != std::floor(a.m)) {
            const double w = std::floor(a.m);
            a.s += (a.m - w) * 60.0;
            a.m = w;
        }
    }
    return WriteAngle(a, form, value);
}

QString WriteGridHeight(const GridCellReading& cell, double* value, QStringView pattern)
{
    if (!cell.reads() || cell.isAngle)
        return {};
    const QString text = FormatNumber(cell.value, pattern.isEmpty() ? QStringView(GridHFormat) : pattern);
    if (value)
        *value = OwnNumber(text);
    return text;
}

QString WriteAngleDegrees(double degrees, short form, double* written)
{
    if (form < 1 || form > 4)
        return {};
    if (form == 4) {
        // Decimal degrees are written as they are, with their sign.
        const QString text = FormatNumber(std::fabs(degrees), GridAngleFormats[4]);
        if (written)
            *written = degrees;
        return degrees < 0 ? QStringLiteral("-") + text : text;
    }
    AngleParts a = PartsOfDecimal(degrees);
    CarrySeconds(a);
    if (written)
        *written = degrees;
    return WriteParts(a, form);
}

void MarkMissingCoordinates(GridRowReading& row)
{
    if (row.x.empty() && row.y.empty() && row.h.empty())
        return; // no point: an empty row, or only an ID or a note
    for (GridCellReading* c : {&row.x, &row.y}) {
        if (c->empty()) {
            *c = GridCellReading{};
            c->verdict = CellVerdict::Missing;
        }
    }
}

GridCell FirstFaultyCell(const GridRowReading& row, bool xFirst)
{
    if (row.x.verdict == CellVerdict::Missing && row.y.verdict == CellVerdict::Missing)
        return GridCell::XY;
    const GridCell first = xFirst ? GridCell::X : GridCell::Y;
    const GridCell second = xFirst ? GridCell::Y : GridCell::X;
    if (CellOf(row, first).faulty())
        return first;
    if (CellOf(row, second).faulty())
        return second;
    if (row.h.faulty())
        return GridCell::H;
    return GridCell::None;
}

const GridCellReading& CellOf(const GridRowReading& row, GridCell cell)
{
    switch (cell) {
    case GridCell::X:
    case GridCell::XY: return row.x;
    case GridCell::Y: return row.y;
    default: return row.h;
    }
}

QString CellFaultNote(GridCell cell, const GridCellReading& reading, short form)
{
    const QString name = QStringLiteral("?") + (cell == GridCell::X ? QStringLiteral("X")
                                                : cell == GridCell::Y ? QStringLiteral("Y")
                                                                      : QStringLiteral("H"));
    switch (reading.verdict) {
    case CellVerdict::Missing:
        return QStringLiteral("?缺") + (cell == GridCell::XY ? QStringLiteral("XY")
                                        : cell == GridCell::Y ? QStringLiteral("Y")
                                                              : QStringLiteral("X"));
    case CellVerdict::OtherKind:
        return name + (form >= 1 && form <= 4 ? QStringLiteral("非经纬度") : QStringLiteral("是经纬度"));
    case CellVerdict::NotNumber:
        switch (reading.number) {
        case TypedFault::BlankInside: return name + QStringLiteral("有空格");
        case TypedFault::CommaInside: return name + QStringLiteral("有逗号");
        case TypedFault::BeyondRange: return name + QStringLiteral("超范围");
        default: return name + QStringLiteral("不是数");
        }
    case CellVerdict::NotAngle:
        switch (reading.angle) {
        case AngleFault::PieceOver60: return name + QStringLiteral("分秒≥60");
        case AngleFault::MarkOrder: return name + QStringLiteral("符号错");
        case AngleFault::FractionNotLast: return name + QStringLiteral("小数位置");
        case AngleFault::BeyondRange: return name + QStringLiteral("超范围");
        default: return name + QStringLiteral("不是角度");
        }
    default:
        return {};
    }
}

QString CellFaultWords(const GridCellReading& reading, short form)
{
    switch (reading.verdict) {
    case CellVerdict::OtherKind:
        return form >= 1 && form <= 4 ? QStringLiteral("超出 ±360，不是经纬度数据")
                                      : QStringLiteral("是经纬度，不是平面公里网数据");
    case CellVerdict::NotNumber:
        return TypedFaultWords(reading.number);
    case CellVerdict::NotAngle:
        return AngleFaultWords(reading.angle);
    default:
        return {};
    }
}

QString MissingCoordinateWords(GridCell cell)
{
    switch (cell) {
    case GridCell::X: return QStringLiteral("没有 X 坐标");
    case GridCell::Y: return QStringLiteral("没有 Y 坐标");
    default: return QStringLiteral("没有 X、Y 坐标");
    }
}

} // namespace qy
