#include "grid/text/gridrows.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/numbererror.h"

namespace qy {

using gridtext::DefaultPointId;
using gridtext::TrimBlanks;

namespace {

bool Blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

bool PlainNumber(const QString& text, double& value)
{
    try {
        value = StrictTextToDouble(text);
        return std::isfinite(value);
    } catch (const NumberError&) {
        return false;
    }
}

bool AngleMarks(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'°' || c == u'′' || c == u'"' || c == u':')
            return true;
    }
    return false;
}

bool AngleCharacters(const QString& text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            digit = true;
        else if (!(c == u'.' || c == u'-' || c == u'+' || c == u'°' || c == u'′' || c == u'"' || c == u':'))
            return false;
    }
    return digit;
}

} // namespace

bool CoordinateReadsAs(const QString& text, short form)
{
    const QString t = NormaliseGridChars(text);
    if (t.isEmpty())
        return true;
    double v = 0;
    if (form < 1 || form > 4)
        return PlainNumber(t, v);
    if (AngleMarks(t))
        return AngleCharacters(t);
    return PlainNumber(t, v) && std::abs(v) <= 360;
}

bool HeightReads(const QString& text)
{
    const QString h = NormaliseGridChars(text);
    double v = 0;
    return h.isEmpty() || PlainNumber(h, v);
}

QString CellEditorText(const QString& typed, int col, int type, bool xFirst)
{
    const QString t = NormaliseGridChars(typed);
    if (t.isEmpty())
        return {};
    switch (col) {
    case 0:
        return t.left(4);
    case 1:
    case 2:
        if (!CoordinateReadsAs(t, short(type)))
            return typed;
        if (type >= 1 && type <= 4)
            return ConvertAngleText(t, short(type), short(type));
        return FormatNumber(SafeVal(t), (col == 1) == xFirst ? GridXFormat : GridYFormat);
    case 3:
        return HeightReads(t) ? FormatNumber(SafeVal(t), GridHFormat) : typed;
    default:
        return t;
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
    static const QRegularExpression header(QStringLiteral("^(Id|H\\(M\\)|LX=[0-9]|[XY](\\(.*\\))?)$"));
    bool any = false;
    for (const QString& field : fields) {
        const QString f = NormaliseGridChars(field);
        if (f.isEmpty())
            continue;
        if (!header.match(f).hasMatch())
            return false;
        any = true;
    }
    return any;
}

void TidyGridRows(std::vector<GridRow>& points, int type, bool xFirst, int limit)
{
    const bool angle = type >= 1 && type <= 4;
    const int last = std::min(int(points.size()), limit);
    ForgetTidiedAngles(3 * last);
    for (int r = 1; r <= last; ++r) {
        auto& row = points[size_t(r - 1)];
        for (int c = 1; c <= 2; ++c) {
            const QString t = TrimBlanks(row[size_t(c)]);
            if (t.isEmpty())
                row[size_t(c)] = t;
            else if (angle)
                row[size_t(c)] = TidyAngleText(t, short(type));
            else
                row[size_t(c)] = FormatNumber(SafeVal(t), (c == 1) == xFirst ? GridXFormat : GridYFormat);
        }
        const QString h = TrimBlanks(row[3]);
        row[3] = h.isEmpty() ? h : TidyHeightText(h);
        row[4] = TrimBlanks(row[4]);
        QString id = TrimBlanks(row[0]).left(4);
        if (id.isEmpty() && (!Blank(row[1]) || !Blank(row[2]) || !Blank(row[3]) || !Blank(row[4])))
            id = DefaultPointId(r);
        row[0] = id;
    }
}

void GridRowsToArrays(const GridRow& header, const std::vector<GridRow>& points, int type, bool xFirst,
                      const QString& systemName, int limit)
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
    }
    GridRowCount = k;
}

} // namespace qy
