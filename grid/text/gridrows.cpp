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
    // Blanks inside stay: "P 1" and "P1" are two points.
    QStringView t(typed);
    auto blank = [](QChar c) { return c == u' ' || c == QChar(0x3000) || c == u'\t'; };
    while (!t.isEmpty() && blank(t.front()))
        t = t.mid(1);
    while (!t.isEmpty() && blank(t.back()))
        t.chop(1);
    return NormaliseGridChars(t.size() == typed.size() ? typed : t.toString(), true);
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
    static const QRegularExpression header(
        QStringLiteral("^(ID|点号|点名|序号|编号|NAME|LX=[0-9]|(X|Y|纬度|经度|H|Z|高程|备注)(坐标)?(\\(.*\\))?)$"));
    bool any = false;
    for (const QString& field : fields) {
        // The text view's header line begins with "*" ("*ID", "*X(北京54)");
        // a file saved as "CSV UTF-8" with its byte-order mark.
        QString f = NormaliseGridChars(field).toUpper();
        if (!any && f.startsWith(QChar(0xFEFF)))
            f.remove(0, 1);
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

bool IsBlankRow(const GridRow& row)
{
    return std::all_of(row.begin(), row.end(), [](const QString& t) { return Blank(t); });
}

size_t RowsInUse(const GridTable& table)
{
    size_t n = table.rows.size();
    while (n > 0 && IsBlankRow(table.rows[n - 1]))
        --n;
    return n;
}

bool SameContent(const GridTable& a, const GridTable& b)
{
    if (a.form != b.form || a.xFirst != b.xFirst || a.systemName != b.systemName)
        return false;
    const size_t n = RowsInUse(a);
    return n == RowsInUse(b) && std::equal(a.rows.begin(), a.rows.begin() + qsizetype(n), b.rows.begin());
}

void GridTableToArrays(const GridTable& table, int limit)
{
    GridDataForm[0] = table.form;
    GridDataForm[1] = table.xFirst ? 1 : 0;
    GridIdFlag = 1;
    GridDataSystemName = TrimBlanks(table.systemName);
    const int n = std::min(int(table.rows.size()), std::max(limit, 0));
    for (auto* a : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        a->assign(size_t(n) + 1, QString());
    const size_t xc = size_t(table.xColumn()), yc = size_t(table.yColumn());
    const GridRow header = GridHeaderRow(table.systemName, table.form, table.xFirst);
    GridIds[0] = TrimBlanks(header[0]);
    GridXTexts[0] = TrimBlanks(header[xc]);
    GridYTexts[0] = TrimBlanks(header[yc]);
    GridHTexts[0] = TrimBlanks(header[3]);
    GridRemarks[0] = TrimBlanks(header[4]);
    int k = 0;
    for (int r = 0; r < n; ++r) {
        const GridRow& row = table.rows[size_t(r)];
        if (IsBlankRow(row))
            continue;
        const size_t i = size_t(++k);
        GridIds[i] = TrimBlanks(row[0]);
        GridXTexts[i] = TrimBlanks(row[xc]);
        GridYTexts[i] = TrimBlanks(row[yc]);
        GridHTexts[i] = TrimBlanks(row[3]);
        GridRemarks[i] = TrimBlanks(row[4]);
    }
    GridRowCount = k;
}

GridTable GridTableFromArrays()
{
    GridTable table;
    table.form = GridDataForm[0] >= 0 && GridDataForm[0] <= 4 ? GridDataForm[0] : short(0);
    table.xFirst = GridDataForm[1] == 1;
    table.ids = GridIdFlag == 1;
    table.systemName = TrimBlanks(GridDataSystemName);
    const int n = std::max(GridRowCount, 0);
    gridtext::EnsureTextArrays(n);
    table.rows.resize(size_t(n));
    const size_t xc = size_t(table.xColumn()), yc = size_t(table.yColumn());
    for (int r = 1; r <= n; ++r) {
        GridRow& row = table.rows[size_t(r - 1)];
        const size_t i = size_t(r);
        row[0] = GridIds[i];
        row[xc] = GridXTexts[i];
        row[yc] = GridYTexts[i];
        row[3] = GridHTexts[i];
        row[4] = GridRemarks[i];
    }
    return table;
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
