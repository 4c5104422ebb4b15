#include "grid/text/freecoordtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/angles.h"
#include "core/rounding.h"
#include "core/typedreading.h"
#include "grid/text/cellreading.h"
#include "grid/text/gridtext.h"
#include "platform/decimal.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

QString DataSeparator = QStringLiteral(",");

namespace {

const QString kCr = QStringLiteral("\r");
const QString kCrLf = QStringLiteral("\r\n");

QString Formatted(double value, QStringView pattern)
{
    try {
        return FormatNumber(value, pattern);
    } catch (const NumberError&) {
        return QString();
    }
}

// A packed angle written with a number pattern, seconds and minutes that
// round to 60 carried.
QString FormattedPacked(double packed, QStringView pattern)
{
    try {
        return FormatPackedAngle(CalcValue(packed), pattern);
    } catch (const NumberError&) {
        return QString();
    }
}

// The decimals of a value as its 15 significant digits write it (0.00001 has 5).
int OwnDecimals(double value)
{
    try {
        const QString t = Decimal::fromDouble(value).toText();
        const qsizetype point = t.indexOf(u'.');
        return point < 0 ? 0 : int(t.size() - point - 1);
    } catch (const NumberError&) {
        return 0;
    }
}

// A planar coordinate or a height as the listing writes it: the pattern's
// decimals, or more where the value has more, so that the listing shows the
// value as it was read.
QString AsRead(double value, const QString& pattern)
{
    return Formatted(value, gridtext::PatternWithDecimals(pattern, OwnDecimals(value)));
}

// An angle as the listing of PackedAngles and DecimalAngles writes it: at
// the precision it was written with (at least to the whole seconds of a packed
// angle), nothing rounded away.
QString OwnPrecisionText(double value, CoordTextValues values)
{
    if (values == CoordTextValues::PackedAngles)
        return FormattedPacked(value, QStringLiteral("0.") + QString(std::max(4, OwnDecimals(value)), u'0'));
    const int places = OwnDecimals(value);
    return Formatted(value, places == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, u'0'));
}

// One field read: its value, or why it does not read.
struct FieldValue {
    double value = 0;
    QString words; // empty when it reads
};

FieldValue ReadCoordinate(const QString& field, CoordTextValues values)
{
    FieldValue f;
    if (values == CoordTextValues::Grid) {
        // An angle among grid coordinates is a coordinate of the other kind,
        // never a number of metres.
        if (HoldsAngleMarks(field)) {
            f.words = QStringLiteral("是经纬度，不是公里网坐标");
            return f;
        }
        const NumberReading r = ReadNumber(field);
        if (r.reads())
            f.value = r.value;
        else
            f.words = TypedFaultWords(r.fault);
        return f;
    }
    const AngleReading a =
        ReadAngle(field, values == CoordTextValues::DecimalAngles ? AngleNotation::Decimal : AngleNotation::Packed);
    if (!a.reads())
        f.words = AngleFaultWords(a.fault);
    else
        f.value = values == CoordTextValues::DecimalAngles ? a.value() : PackedDegrees(a);
    return f;
}

} // namespace

int CountDmsSymbols(const QString& text)
{
    int count = 0;
    for (QChar c : text)
        if (c == u'°' || c == u'′' || c == u'″')
            ++count;
    return count;
}

QString HalfWidthCoordinateText(const QString& text)
{
    if (text <= kCr)
        return QString();
    QString s = text;
    s.replace(QChar(0x3000), u' ');
    s.replace(QStringLiteral("    "), QStringLiteral(" "));
    s.replace(QStringLiteral("   "), QStringLiteral(" "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    static const struct { char16_t from, to; } kMap[] = {
        {u'―', u'-'}, {u'＋', u'+'}, {u'·', u'.'}, {u'．', u'.'}, {u'，', u','}, {u'＃', u'#'},
        {u'＠', u'@'}, {u'＊', u'*'}, {u'＆', u'&'}, {u'／', u'/'},
    };
    for (const auto& m : kMap)
        s.replace(QChar(m.from), QChar(m.to));
    for (char16_t d = 0; d < 10; ++d)
        s.replace(QChar(char16_t(u'０' + d)), QChar(char16_t(u'0' + d)));
    return s;
}

PointLineRules FreeTextRules()
{
    if (DataSeparator.size() != 1 || DataSeparator.at(0) < u' ')
        DataSeparator = QStringLiteral(",");
    PointLineRules rules;
    rules.separator = DataSeparator.at(0);
    // The separator's full-width form separates as it does ("，" as ",").
    const char16_t u = rules.separator.unicode();
    rules.alsoSeparators = u > u' ' && u < 0x7F ? QString(QChar(char16_t(u + 0xFEE0))) : QString();
    rules.rest = PointRest::Notes;
    rules.notes = true;
    return rules;
}

PointBlock SplitCoordinateText(QStringView text)
{
    return ReadPointLines(text, FreeTextRules());
}

QString CoordTextFault::sentence() const
{
    QString s = QStringLiteral("第 %1 行").arg(line);
    if (!id.isEmpty())
        s += QStringLiteral("（") + id + QStringLiteral("）");
    if (!field.isEmpty())
        s += QStringLiteral("的") + field;
    if (!typed.isEmpty())
        s += QStringLiteral("“") + typed + QStringLiteral("”");
    return s + words;
}

QString ParseCoordinateText(const QString& text, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, bool latitudeLongitude, QString& order,
                            QString& zone, CoordTextReport* report)
{
    return ParseCoordinateText(text, rowCount, ids, xs, ys, heights,
                               latitudeLongitude ? CoordTextValues::LatLong : CoordTextValues::Grid, order, zone,
                               report);
}

PointListDecision DecideCoordinateText(const QString& text, const QString& order)
{
    PointLineRules rules = FreeTextRules();
    rules.xFirst = order.toUpper() != u"YXH";
    return DecidePointList(text, rules);
}

QString ParseCoordinateText(const QString& text, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, CoordTextValues values, QString& order,
                            QString& zone, CoordTextReport* report)
{
    return ParseCoordinateText(DecideCoordinateText(text, order), rowCount, ids, xs, ys, heights, values, order, zone,
                               report);
}

QString ParseCoordinateText(PointListDecision decision, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, CoordTextValues values, QString& order,
                            QString& zone, CoordTextReport* report)
{
    const int capacity = rowCount < 1 ? 1 : rowCount;
    for (auto* v : {&xs, &ys, &heights})
        if (v->size() < size_t(capacity) + 1)
            v->resize(size_t(capacity) + 1);
    if (ids.size() < size_t(capacity) + 1)
        ids.resize(size_t(capacity) + 1);
    if (report) {
        report->faults.clear();
        report->lines.assign(size_t(capacity) + 1, 0);
        report->heights.assign(size_t(capacity) + 1, false);
    }

    const bool grid = values == CoordTextValues::Grid;
    // Arguments: the zone rounded half to even, then held to 1..239.
    int zoneNumber = 0;
    if (const NumberReading z = ReadNumber(zone); z.reads()) {
        const double rounded = std::nearbyint(z.value);
        if (rounded >= 1 && rounded <= 239)
            zoneNumber = static_cast<int>(rounded);
    }
    zone = zoneNumber ? QStringLiteral("%1").arg(zoneNumber, 2, 10, QLatin1Char('0')) : QString();
    order = order.toUpper();
    if (order != u"XYH" && order != u"YXH")
        order = QStringLiteral("XYH");

    // The text's map, decided once (its header line names the columns and
    // their order; else its lines decide, and its lines of three numbers by
    // the window's answer).
    const PointBlock block = CutPointList(std::move(decision));
    if (block.blank) {
        rowCount = 0;
        return QStringLiteral("文本中没有发现格式数据！");
    }
    const bool xFirst = block.xFirst;
    if (report)
        report->map = PointMapWords(block);
    const QChar sep = block.separator;

    const QString coordinateName[2] = {
        grid ? QStringLiteral("X坐标") : QStringLiteral("纬度"),
        grid ? QStringLiteral("Y坐标") : QStringLiteral("经度"),
    };
    const QString takes = block.ids ? QStringLiteral("点号、两个坐标和高程") : QStringLiteral("两个坐标和高程");
    QString listing;
    int accepted = 0, faulty = 0, lines = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const PointLine& line : block.lines) {
        if (++lines > capacity)
            break;
        bool columns = false;
        auto fault = [&](const QString& field, const QString& typed, const QString& words) {
            ++faulty;
            if (report)
                report->faults.push_back({line.line, line.id, field, typed, words, field.isEmpty() && columns});
        };

        if (!line.fits()) {
            columns = line.misfit == PointMisfit::TooFew || line.misfit == PointMisfit::TooMany
                || line.misfit == PointMisfit::LostId;
            fault(QString(), line.typed, PointMisfitWords(line, block, takes));
            continue;
        }

        const QString* coordinate[2] = {&line.first, &line.second};
        double value[2] = {0, 0};
        bool reads = true;
        for (int k = 0; k < 2; ++k) {
            const FieldValue f = ReadCoordinate(*coordinate[k], values);
            if (!f.words.isEmpty()) {
                const bool isX = (k == 0) == xFirst;
                fault(coordinateName[isX ? 0 : 1], *coordinate[k], f.words);
                reads = false;
            }
            value[k] = f.value;
        }
        double h = 0;
        if (!line.height.isEmpty()) {
            const NumberReading r = ReadNumber(line.height);
            if (!r.reads()) {
                fault(QStringLiteral("高程"), line.height, TypedFaultWords(r.fault));
                reads = false;
            } else if (!IsHeight(r.value)) {
                fault(QStringLiteral("高程"), line.height, HeightRangeWords());
                reads = false;
            } else {
                h = r.value;
            }
        }
        if (!reads)
            continue;

        const int i = ++accepted;
        if (report) {
            report->lines[size_t(i)] = line.line;
            report->heights[size_t(i)] = !line.height.isEmpty();
        }
        ids[i] = block.ids ? line.id : QStringLiteral("%1D").arg(i, 3, 10, QLatin1Char('0'));
        QString listId = ids[i];
        const int width = DisplayWidth(listId);
        if (width <= 3)
            listId.prepend(QString(4 - width, u' '));

        double x = xFirst ? value[0] : value[1];
        double y = xFirst ? value[1] : value[0];
        if (grid && zoneNumber != 0 && y >= 0 && y <= 999999.999)
            y += zoneNumber * 1000000.0;
        xs[i] = x;
        ys[i] = y;
        heights[i] = h;
        if (i == 1) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }

        const double shown[2] = {xFirst ? x : y, xFirst ? y : x};
        QString shownText[2];
        for (int k = 0; k < 2; ++k) {
            switch (values) {
            case CoordTextValues::LatLong:
                shownText[k] = DecDmsNumberToText(CalcValue(shown[k]));
                break;
            case CoordTextValues::PackedAngles:
            case CoordTextValues::DecimalAngles:
                shownText[k] = OwnPrecisionText(shown[k], values);
                break;
            case CoordTextValues::Grid:
                shownText[k] = AsRead(shown[k], QStringLiteral("#####0000.000"));
                break;
            }
        }
        const QString between = (grid ? QStringLiteral(" ") : QString()) + sep + u' ';
        QString row = listId + between + shownText[0] + between + shownText[1];
        if (h != 0)
            row += between + AsRead(h, QStringLiteral("##00.000"));
        listing += row + kCrLf;

        if (i == capacity)
            break;
    }
    const bool full = accepted == capacity && faulty == 0;
    if (full) {
        const QString n = QString::number(capacity);
        ShowMessage(QStringLiteral("有效数据行数达到或超过了 ") + n + QStringLiteral(" 行！") + kCrLf + kCrLf
                        + QStringLiteral("程序默认处理前 ") + n + QStringLiteral(" 行数据！后部数据舍弃了！"),
                    QStringLiteral("请留意数据行数限制："), MessageButtons::Ok);
    }

    if (!block.title.isEmpty())
        listing = block.title + kCr + kCrLf + listing;
    rowCount = accepted;
    if (accepted == 0)
        return QStringLiteral("该文本中没有发现有效的格式数据!!!");

    auto warn = [&](bool applies, const QString& warning) {
        if (applies)
            listing = warning + kCrLf + listing;
    };
    if (!grid) {
        warn(maxX > 90, QStringLiteral("┈┈ 有纬度数据大于90度错误！！！"));
        warn(minX < -90, QStringLiteral("┈┈ 有纬度数据小于-90度错误！！！"));
        warn(maxY > 180, QStringLiteral("┈┈ 有经度数据大于180度错误！！！"));
        warn(minY < -180, QStringLiteral("┈┈ 有经度数据小于-180度错误！！！"));
    } else {
        warn(minY <= 180, QStringLiteral("┈┈ 留意：部分数据 Y 小于180 ！！！"));
        warn(maxX > 20002137.5, QStringLiteral("┈┈ 有公里网数据 X 偏大异常错误！！！"));
        warn(maxY > 239999999, QStringLiteral("┈┈ 有公里网数据 Y 偏大异常错误！！！"));
    }
    return listing;
}

} // namespace qy
