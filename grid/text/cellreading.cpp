#include "grid/text/cellreading.h"

#include <algorithm>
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

// The value of a number text the grid wrote itself.
double OwnNumber(const QString& text)
{
    return ReadNumber(text).value;
}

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

// The decimals a written angle holds: of its seconds in forms 1 to 3, of its
// degrees in form 4; the patterns' own at least.
struct AngleDigits {
    int seconds = 5;
    int degrees = 9;
    // The seconds' decimals a decimal-degree text is split into: the
    // pattern's five for nine decimals of degrees, else enough that the
    // degrees come back to their last decimal.
    int split() const { return degrees <= 9 ? 5 : degrees - 3; }
    // The patterns themselves for their own decimals (nearly every angle).
    QString secondsPattern() const { return seconds == 5 ? GridSecondsFormat : gridtext::PatternWithDecimals(GridSecondsFormat, seconds); }
    QString splitPattern() const { return degrees <= 9 ? GridSecondsFormat : gridtext::PatternWithDecimals(GridSecondsFormat, split()); }
    QString degreesPattern() const
    {
        return degrees == 9 ? GridAngleFormats[4] : gridtext::PatternWithDecimals(GridAngleFormats[4], degrees);
    }
};

// The decimals of a reading's last piece as decimals of seconds and of
// degrees. `fits`, when given, is set false when the target form `form` needs
// more than a double holds (13 decimals of seconds, 12 of degrees).
AngleDigits DigitsOf(const GridCellReading& cell, short form = 0, bool* fits = nullptr)
{
    AngleDigits d;
    const int k = cell.decimals;
    int seconds = 0, degrees = 0;
    // The patterns' own weights: five decimals of seconds go with nine of
    // degrees, as a packed number's nine; a minute's decimal is one of seconds
    // less.
    switch (cell.piece) {
    case AnglePiece::Seconds: seconds = k; degrees = k + 4; break;
    case AnglePiece::Minutes: seconds = k - 1; degrees = k + 3; break;
    case AnglePiece::Degrees:
    case AnglePiece::Packed: seconds = k - 4; degrees = k; break;
    }
    // A double holds 15 digits: two of seconds or three of degrees before the point.
    if (fits)
        *fits = form == 4 ? degrees <= 12 : seconds <= 13;
    d.seconds = std::clamp(seconds, d.seconds, 13);
    d.degrees = std::clamp(degrees, d.degrees, 12);
    return d;
}

// Seconds rounded to the seconds pattern, then the carries into minutes and degrees.
void CarrySeconds(AngleParts& a, const QString& secondsPattern)
{
    a.s = FormattedNumberValue(a.s, secondsPattern);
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
QString WriteParts(const AngleParts& a, short form, const QString& secondsPattern)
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
    AppendFormattedNumber(out, a.s, secondsPattern);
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

// Decimal degrees (signed) as parts: written with the degrees' pattern, then split.
AngleParts PartsOfDecimal(double degrees, const QString& degreesPattern)
{
    AngleParts a;
    a.negative = degrees < 0;
    SplitDecimalDegrees(FormatNumber(std::fabs(degrees), degreesPattern), a);
    return a;
}

// Signed decimal degrees in `form` (1..4) from their parts; `written` takes
// the degrees the text holds.
QString WriteAngle(AngleParts a, short form, double* written, const AngleDigits& digits)
{
    if (form != 4) {
        const QString seconds = digits.secondsPattern();
        CarrySeconds(a, seconds);
        if (written)
            *written = SignedDegrees(a);
        return WriteParts(a, form, seconds);
    }
    const QString split = digits.splitPattern();
    CarrySeconds(a, split);
    const QString text = FormatNumber(SignedDegrees(a), digits.degreesPattern());
    if (written) // the number the decimal-degree text holds, as a reading of it gives
        *written = OwnNumber(text);
    return text;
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

// The decimals of a number's value as typed (its exponent counted), or
// kBeyondDouble when it holds more significant digits than a double's 15.
unsigned char NumberDecimals(const NumberReading& r)
{
    const NumberShape& shape = r.shape;
    if (!shape.exponent && shape.integerDigits + shape.decimals <= 15)
        return static_cast<unsigned char>(shape.decimals);
    // Rare: the plain text tells the exponent and the significant digits.
    const QString plain = r.plain();
    const qsizetype e = plain.indexOf(QLatin1Char('e'));
    const QStringView mantissa = QStringView(plain).left(e < 0 ? plain.size() : e);
    qsizetype first = 0, last = mantissa.size();
    while (first < last && (mantissa[first] == u'0' || mantissa[first] == u'.' || mantissa[first] == u'-'))
        ++first;
    const bool point = mantissa.contains(QLatin1Char('.'));
    while (point && last > first && (mantissa[last - 1] == u'0' || mantissa[last - 1] == u'.'))
        --last;
    int significant = 0;
    for (qsizetype i = first; i < last; ++i)
        significant += mantissa[i] != u'.';
    if (significant > 15)
        return GridCellReading::kBeyondDouble;
    const int exponent = e < 0 ? 0 : QStringView(plain).mid(e + 1).toInt();
    return static_cast<unsigned char>(std::clamp(shape.decimals - exponent, 0, 254));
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
    c.decimals = NumberDecimals(r);
    return c;
}

// A number that reads, in `pattern` with every decimal typed; empty for one
// of more digits than a double holds.
QString WriteNumber(const GridCellReading& cell, const QString& pattern, double* value)
{
    if (cell.decimals == GridCellReading::kBeyondDouble) {
        if (value)
            *value = cell.value;
        return {};
    }
    const QString text = FormatNumber(cell.value, gridtext::PatternWithDecimals(pattern, cell.decimals));
    if (value)
        *value = OwnNumber(text);
    return text;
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
    // The decimals of the last piece, which alone carries a fraction.
    c.decimals = static_cast<unsigned char>(std::min(a.decimals, 254));
    c.piece = a.notation == AngleNotation::Packed ? AnglePiece::Packed
            : a.lastUnit == 2                     ? AnglePiece::Seconds
            : a.lastUnit == 1                     ? AnglePiece::Minutes
                                                  : AnglePiece::Degrees;
    return c;
}

bool IsHeight(double metres)
{
    return metres >= -12000 && metres <= 9000;
}

QString HeightRangeWords()
{
    return QStringLiteral("超出了高程的范围（-12000 至 9000 米）");
}

GridCellReading ReadGridHeight(QStringView text)
{
    GridCellReading c = NumberCell(ReadNumber(text));
    if (c.reads() && !IsHeight(c.value))
        c.verdict = CellVerdict::OutOfRange;
    return c;
}

QString WriteGridCoordinate(const GridCellReading& cell, short form, bool xPattern, double* value)
{
    if (!cell.reads())
        return {};
    const bool angleForm = form >= 1 && form <= 4;
    if (angleForm != cell.isAngle)
        return {};
    if (!angleForm)
        return WriteNumber(cell, xPattern ? GridXFormat : GridYFormat, value);
    if (form == 4 && cell.notation == AngleNotation::Decimal) {
        // Decimal degrees written as decimal degrees: the number itself with
        // every decimal typed, never through minutes and seconds (whose five
        // decimals hold only nine of degrees); one of more digits than a
        // double holds is not written.
        const int whole = cell.degrees < 10 ? 1 : cell.degrees < 100 ? 2 : 3;
        if (whole + cell.decimals > 15) {
            if (value)
                *value = cell.value;
            return {};
        }
        const QString text = (cell.negative ? QStringLiteral("-") : QString())
            + FormatNumber(cell.degrees, gridtext::PatternWithDecimals(GridAngleFormats[4], cell.decimals));
        if (value)
            *value = OwnNumber(text);
        return text;
    }
    bool fits = true;
    const AngleDigits digits = DigitsOf(cell, form, &fits);
    // Written again in its own form, an angle keeps every decimal typed; one
    // of more decimals than a double holds is not written at all (its text
    // stays as typed).
    if (int(cell.notation) == form && !fits) {
        if (value)
            *value = cell.value;
        return {};
    }
    AngleParts a;
    if (cell.notation == AngleNotation::Decimal) {
        a = PartsOfDecimal(cell.negative ? -cell.degrees : cell.degrees, digits.degreesPattern());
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
    return WriteAngle(a, form, value, digits);
}

QString WriteGridHeight(const GridCellReading& cell, double* value, QStringView pattern)
{
    if (!cell.reads() || cell.isAngle)
        return {};
    return WriteNumber(cell, pattern.isEmpty() ? GridHFormat : pattern.toString(), value);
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
    const AngleDigits digits;
    AngleParts a = PartsOfDecimal(degrees, digits.degreesPattern());
    CarrySeconds(a, digits.secondsPattern());
    if (written)
        *written = degrees;
    return WriteParts(a, form, digits.secondsPattern());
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
    case CellVerdict::OutOfRange:
        return name + QStringLiteral("超范围");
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
    case CellVerdict::OutOfRange:
        return HeightRangeWords();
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
