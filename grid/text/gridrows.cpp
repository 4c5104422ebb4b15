#include "grid/text/gridrows.h"

#include <QRegularExpression>
#include <algorithm>

namespace qy {

using gridtext::DefaultPointId;
using gridtext::TrimBlanks;

namespace {

bool Blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

} // namespace

std::vector<GridRowReading> ReadGridRows(const std::vector<GridRow>& points, int type, bool xFirst, int limit)
{
    std::vector<GridRowReading> readings;
    ReadGridRows(points, type, xFirst, readings, limit);
    return readings;
}

void ReadGridRows(const std::vector<GridRow>& points, int type, bool xFirst, std::vector<GridRowReading>& readings,
                  int limit)
{
    const int last = std::min(int(points.size()), limit);
    readings.resize(size_t(std::max(last, 0)));
    const size_t xc = xFirst ? 1 : 2, yc = xFirst ? 2 : 1;
    for (size_t r = 0; r < readings.size(); ++r) {
        const GridRow& row = points[r];
        GridRowReading& g = readings[r];
        g.x = ReadGridCoordinate(row[xc], short(type));
        g.y = ReadGridCoordinate(row[yc], short(type));
        g.h = ReadGridHeight(row[3]);
    }
}

QString GridIdText(const QString& typed)
{
    return NormaliseGridChars(typed);
}

QString GridRemarkText(const QString& typed)
{
    return typed.trimmed();
}

QString CellEditorText(const QString& typed, int col, int type, bool xFirst)
{
    switch (col) {
    case 0:
        return GridIdText(typed);
    case 1:
    case 2: {
        const GridCellReading c = ReadGridCoordinate(typed, short(type));
        if (c.empty())
            return {};
        const QString written = c.reads() ? WriteGridCoordinate(c, short(type), (col == 1) == xFirst) : QString();
        return written.isEmpty() ? typed : written;
    }
    case 3: {
        const GridCellReading c = ReadGridHeight(typed);
        if (c.empty())
            return {};
        const QString written = c.reads() ? WriteGridHeight(c) : QString();
        return written.isEmpty() ? typed : written;
    }
    default:
        return GridRemarkText(typed);
    }
}

GridRow GridHeaderRow(const QString& systemName, int type, bool xFirst)
{
    const QString name = TrimBlanks(systemName);
    const QString x = name.isEmpty() ? QStringLiteral("X      ") : QStringLiteral("X (") + name + QLatin1Char(')');
    const QString y = name.isEmpty() ? QStringLiteral("Y      ") : QStringLiteral("Y (") + name + QLatin1Char(')');
    return {QStringLiteral(" Id "), xFirst ? x : y, xFirst ? y : x, QStringLiteral("　　H（M）"),
            QStringLiteral("　LX=") + QString::number(type)};
}

bool IsGridHeaderLine(const QStringList& fields)
{
    static const QRegularExpression header(QStringLiteral("^(Id|ID|H\\(M\\)|H|LX=[0-9]|[XY](\\(.*\\))?)$"));
    bool any = false;
    for (const QString& field : fields) {
        // The text view's header line begins with "*" ("*ID", "*X(北京54)").
        QString f = NormaliseGridChars(field);
        if (!any && f.startsWith(u'*'))
            f.remove(0, 1);
        if (f.isEmpty())
            continue;
        if (!header.match(f).hasMatch())
            return false;
        any = true;
    }
    return any;
}

void TidyGridRows(std::vector<GridRow>& points, const std::vector<GridRowReading>& readings, int type,
                  bool xFirst, int limit, std::vector<TidiedValues>* written)
{
    const int last = std::min({int(points.size()), int(readings.size()), limit});
    if (written)
        written->assign(size_t(std::max(last, 0)), TidiedValues{});
    const size_t xc = xFirst ? 1 : 2, yc = xFirst ? 2 : 1;
    const auto tidy = [](QString& cell, const GridCellReading& c, const QString& written) {
        if (c.reads() && !written.isEmpty())
            cell = written;
        else if (c.empty() && !cell.isEmpty())
            cell.clear();
    };
    for (int r = 1; r <= last; ++r) {
        auto& row = points[size_t(r - 1)];
        const GridRowReading& g = readings[size_t(r - 1)];
        TidiedValues v;
        tidy(row[xc], g.x, g.x.reads() ? WriteGridCoordinate(g.x, short(type), true, &v.x) : QString());
        tidy(row[yc], g.y, g.y.reads() ? WriteGridCoordinate(g.y, short(type), false, &v.y) : QString());
        tidy(row[3], g.h, g.h.reads() ? WriteGridHeight(g.h, &v.h) : QString());
        if (written)
            (*written)[size_t(r - 1)] = v;
        row[4] = TrimBlanks(row[4]);
        QString id = TrimBlanks(row[0]);
        if (id.isEmpty() && (!Blank(row[1]) || !Blank(row[2]) || !Blank(row[3]) || !Blank(row[4])))
            id = DefaultPointId(r);
        row[0] = id;
    }
}

void TidyGridRows(std::vector<GridRow>& points, int type, bool xFirst, int limit)
{
    TidyGridRows(points, ReadGridRows(points, type, xFirst, limit), type, xFirst, limit);
}

namespace {

// GridRowsToArrays; with `kept`, a row's reading kept takes its texts, its
// grid row (its reading is readings[row - 1]) and the values it was tidied with.
void CopyRowsToArrays(const GridRow& header, const std::vector<GridRow>& points, int type, bool xFirst,
                      const QString& systemName, int limit, const std::vector<GridRowReading>* readings,
                      const std::vector<TidiedValues>* tidied, std::vector<KeptRowReading>* kept = nullptr)
{
    GridDataForm[0] = short(type);
    GridDataForm[1] = xFirst ? 1 : 0;
    GridIdFlag = 1;
    GridDataSystemName = TrimBlanks(systemName);
    const int n = std::min(int(points.size()), limit);
    for (auto* a : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        a->assign(size_t(n) + 1, QString());
    const int xc = xFirst ? 1 : 2, yc = xFirst ? 2 : 1;
    GridIds[0] = TrimBlanks(header[0]);
    GridHTexts[0] = TrimBlanks(header[3]);
    GridRemarks[0] = TrimBlanks(header[4]);
    GridXTexts[0] = TrimBlanks(header[size_t(xc)]);
    GridYTexts[0] = TrimBlanks(header[size_t(yc)]);
    if (kept)
        kept->resize(size_t(n) + 1);
    int k = 0;
    for (int r = 1; r <= n; ++r) {
        const auto& row = points[size_t(r - 1)];
        std::array<QString, 5> t;
        bool any = false;
        for (int c = 0; c < 5; ++c) {
            t[size_t(c)] = TrimBlanks(row[size_t(c)]);
            any = any || !t[size_t(c)].isEmpty();
        }
        if (!any)
            continue;
        ++k;
        const size_t i = size_t(k);
        GridIds[i] = t[0];
        GridXTexts[i] = t[size_t(xc)];
        GridYTexts[i] = t[size_t(yc)];
        GridHTexts[i] = t[3];
        GridRemarks[i] = t[4];
        if (kept && size_t(r) <= readings->size()) {
            KeptRowReading& k = (*kept)[i];
            k = KeptRowReading{};
            k.xText = GridXTexts[i];
            k.yText = GridYTexts[i];
            k.hText = GridHTexts[i];
            k.gridRow = r;
            k.type = short(type);
            if (tidied && size_t(r) <= tidied->size()) {
                const TidiedValues& v = (*tidied)[size_t(r - 1)];
                k.tidied = true;
                k.xValue = v.x;
                k.yValue = v.y;
                k.hValue = v.h;
            }
        }
    }
    GridRowCount = k;
    if (kept)
        kept->resize(size_t(k) + 1);
}

} // namespace

void GridRowsToArrays(const GridRow& header, const std::vector<GridRow>& points, int type, bool xFirst,
                      const QString& systemName, int limit, const std::vector<GridRowReading>* readings,
                      const std::vector<TidiedValues>* tidied)
{
    if (readings) {
        GridRowsToArrays(header, points, type, xFirst, systemName, limit, std::vector<GridRowReading>(*readings),
                         tidied);
        return;
    }
    CopyRowsToArrays(header, points, type, xFirst, systemName, limit, nullptr, nullptr);
    ForgetRowReadings();
}

void GridRowsToArrays(const GridRow& header, const std::vector<GridRow>& points, int type, bool xFirst,
                      const QString& systemName, int limit, std::vector<GridRowReading>&& readings,
                      const std::vector<TidiedValues>* tidied)
{
    std::vector<KeptRowReading> kept = SpareKeptRows();
    CopyRowsToArrays(header, points, type, xFirst, systemName, limit, &readings, tidied, &kept);
    KeepRowReadings(std::move(kept), std::move(readings));
}

const QStringList& GridTypeNames()
{
    static const QStringList names{QStringLiteral("平面公里网"), QStringLiteral("经纬度 °′″"),
                                   QStringLiteral("经纬度:59:59.9"), QStringLiteral("经纬度.5959999"),
                                   QStringLiteral("百分度.9999999")};
    return names;
}

QString PointsLeftOutMessage(int given, LongListSource source)
{
    const int left = given - GridMaxRows;
    if (source == LongListSource::File)
        return QStringLiteral("文件中有 %1 个点，超过 %2 个点的部分（%3 个点）没有提取。").arg(given).arg(GridMaxRows).arg(left);
    return QStringLiteral("粘贴的数据有 %1 行，超过 %2 行的部分（%3 行）没有粘贴。").arg(given).arg(GridMaxRows).arg(left);
}

QString PointsLeftOutTitle(LongListSource source)
{
    return source == LongListSource::File ? QStringLiteral("提取数据") : QStringLiteral("粘贴数据");
}

} // namespace qy
