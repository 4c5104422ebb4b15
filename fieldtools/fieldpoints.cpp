#include "fieldtools/fieldpoints.h"

#include <cmath>
#include <map>

#include "grid/text/gridtext.h"
#include "platform/text.h"

namespace qy {

namespace {

const QString kMendAndRun = QStringLiteral("，请修改后再计算。");

// The rows of one kind in a message: up to three named; of more, the first
// two and how many in all.
QString RowList(const std::vector<QString>& names)
{
    const size_t named = names.size() > 3 ? 2 : names.size();
    QStringList shown;
    for (size_t i = 0; i < named; ++i)
        shown << names[i];
    QString list = shown.join(QStringLiteral("、"));
    if (names.size() > named)
        list += QStringLiteral("等 %1 行").arg(names.size());
    return list;
}

// A Y value from 1,000,000 up carries its zone number in front of the six
// digits of the easting.
int ZoneOf(double y)
{
    const double a = std::fabs(y);
    return a < 1e6 ? 0 : int(std::min(std::floor(a / 1e6), 1e9));
}

// The refusal of rows whose Y values are not alike; empty when they are.
QString MixedZoneRefusal(const std::vector<int>& zones, const std::vector<QString>& names)
{
    std::map<int, std::vector<QString>> byZone;
    for (size_t i = 0; i < zones.size(); ++i)
        byZone[zones[i]].push_back(names[i]);
    if (byZone.size() < 2)
        return {};
    const QString crlf = QStringLiteral("\r\n");
    const auto without = byZone.find(0);
    if (without != byZone.end()) {
        std::vector<QString> with;
        for (size_t i = 0; i < zones.size(); ++i)
            if (zones[i] != 0)
                with.push_back(names[i]);
        return QStringLiteral("Y 值有的带分带号、有的不带，必须统一") + kMendAndRun + crlf
               + QStringLiteral("带分带号（7 至 8 位整数）：") + RowList(with) + crlf
               + QStringLiteral("不带分带号（6 位整数）：") + RowList(without->second);
    }
    QString text = QStringLiteral("Y 值的分带号不同，必须统一") + kMendAndRun;
    for (const auto& [zone, rows] : byZone)
        text += crlf + QStringLiteral("带号 %1：").arg(zone) + RowList(rows);
    return text;
}

} // namespace

QString FieldPoints::name(size_t i) const
{
    return rows[i] > 0 ? PointRowName(rows[i], ids[i]) : ids[i];
}

QString PointRowName(int row, const QString& idCell)
{
    const QString id = idCell.trimmed();
    QString name = QStringLiteral("第 %1 行").arg(row);
    if (!id.isEmpty())
        name += QStringLiteral("（") + id + QStringLiteral("）");
    return name;
}

QString UnreadTextWords(const QString& where, const QString& typed, TypedFault fault)
{
    if (fault == TypedFault::Empty)
        return where + TypedFaultWords(fault);
    return where + QStringLiteral("“") + typed + QStringLiteral("”") + TypedFaultWords(fault);
}

PointRowsReading ReadPointRows(const GridRow& header, const std::vector<GridRow>& rows, bool xFirst)
{
    PointRowsReading out;
    const size_t xc = xFirst ? 1 : 2, yc = xFirst ? 2 : 1;
    auto columnName = [&header](size_t c) {
        const QString name = NormaliseGridChars(header[c]);
        return name.isEmpty() ? QStringLiteral("第 %1 列").arg(c + 1) : name;
    };
    auto refuse = [&](int row, size_t c, const NumberReading& reading) {
        const GridRow& cells = rows[size_t(row - 1)];
        out.points = FieldPoints();
        out.refusal = UnreadTextWords(PointRowName(row, cells[0]) + QStringLiteral("的 ") + columnName(c)
                                          + QStringLiteral(" 值"),
                                      cells[c], reading.fault)
                      + kMendAndRun;
        return out;
    };

    std::vector<int> zones;
    std::vector<QString> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        const GridRow& cells = rows[i];
        const int row = int(i) + 1;
        // Columns left to right, so that the first cell named is the one the user sees first.
        NumberReading read[4];
        for (size_t c = 1; c <= 3; ++c)
            read[c] = ReadNumber(cells[c]);
        const bool xGiven = read[xc].fault != TypedFault::Empty, yGiven = read[yc].fault != TypedFault::Empty;
        if (!xGiven && !yGiven) {
            if (read[3].fault == TypedFault::Empty)
                continue; // no point in this row
            return refuse(row, xc < yc ? xc : yc, read[xc < yc ? xc : yc]); // a height without its point
        }
        if (row > GridMaxRows) {
            out.points = FieldPoints();
            out.refusal = QStringLiteral("表格中的点多于 %1 个（%2有坐标）").arg(GridMaxRows).arg(PointRowName(row, cells[0]))
                          + QStringLiteral("，请分批计算。");
            return out;
        }
        for (size_t c = 1; c <= 3; ++c) {
            if (read[c].reads())
                continue;
            if (c == 3 && read[c].fault == TypedFault::Empty)
                continue; // no height: 0
            return refuse(row, c, read[c]);
        }
        QString id = TrimBlanks(cells[0]);
        if (id.isEmpty())
            id = gridtext::DefaultPointId(row);
        out.points.append(id, read[xc].value, read[yc].value, read[3].reads() ? read[3].value : 0.0, row);
        zones.push_back(ZoneOf(read[yc].value));
        names.push_back(PointRowName(row, cells[0]));
    }
    out.refusal = MixedZoneRefusal(zones, names);
    if (!out.refusal.isEmpty())
        out.points = FieldPoints();
    return out;
}

QString BasePointZoneRefusal(const FieldPoints& points, double baseY)
{
    if (points.count() == 0)
        return {};
    std::vector<int> zones;
    std::vector<QString> names;
    for (size_t i = 0; i < size_t(points.count()); ++i) {
        zones.push_back(ZoneOf(points.y[i]));
        names.push_back(points.name(i));
    }
    zones.push_back(ZoneOf(baseY));
    names.push_back(QStringLiteral("基准点"));
    return MixedZoneRefusal(zones, names);
}

} // namespace qy
