#include "grid/text/coordtext.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/rounding.h"
#include "grid/text/gridrows.h"
#include "grid/text/pointlines.h"
#include "grid/text/gridtext.h"
#include "platform/doubles.h"

namespace qy {

using gridtext::DefaultPointId;
using gridtext::IsPresent;
using gridtext::TrimBlanks;

namespace {

const QLatin1String CRLF("\r\n");

bool Has(const QString& s) { return !TrimBlanks(s).isEmpty(); }

QString PadLeft(const QString& s, int width)
{
    const int pad = width - DisplayWidth(s);
    return pad > 0 ? QString(pad, QLatin1Char(' ')) + s : s;
}

QString PadRight(const QString& s, int width)
{
    const int pad = width - DisplayWidth(s);
    return pad > 0 ? s + QString(pad, QLatin1Char(' ')) : s;
}

int ColumnWidth(const std::vector<QString>& col, int rows, int minimum, int from = 0)
{
    int w = minimum;
    for (int r = from; r <= rows && size_t(r) < col.size(); ++r)
        w = std::max(w, DisplayWidth(col[size_t(r)]));
    return w;
}

// The text between "(" and the next ")", when "(" comes before ")"; else null.
QString Bracketed(const QString& header)
{
    const qsizetype a = header.indexOf(QLatin1Char('('));
    const qsizetype b = header.indexOf(QLatin1Char(')'));
    if (a < 0 || b < 0 || a > b)
        return QString();
    return header.mid(a + 1, b - a - 1);
}

} // namespace

QString FormatGridText(bool idColumn, bool xFirst, const QString& separator)
{
    const QString sep = separator == QLatin1String("\t") ? separator
                                                          : QLatin1Char(' ') + separator + QLatin1Char(' ');
    const int rows = std::max(GridRowCount, 0);
    gridtext::EnsureTextArrays(rows);
    // Without an ID column the header line opens with the "*" of the first
    // coordinate header; a header read from such a line still carries that "*",
    // which must not be written twice (the line would no longer read as a header
    // of X and Y, and the columns would swap on the next reading).
    QString xHead = GridXTexts[0], yHead = GridYTexts[0];
    if (!idColumn) {
        QString& first = xFirst ? xHead : yHead;
        if (first.startsWith(QLatin1Char('*')))
            first.remove(0, 1);
    }
    const int wId = ColumnWidth(GridIds, rows, 3);
    const int wX = std::max(ColumnWidth(GridXTexts, rows, 8, 1), DisplayWidth(xHead));
    const int wY = std::max(ColumnWidth(GridYTexts, rows, 8, 1), DisplayWidth(yHead));
    const int wH = ColumnWidth(GridHTexts, rows, 4);

    auto coords = [&](const QString& x, const QString& y) {
        return xFirst ? PadLeft(x, wX) + sep + PadLeft(y, wY) : PadLeft(y, wY) + sep + PadLeft(x, wX);
    };

    QString out;
    out.reserve((rows + 1) * 64);
    out += idColumn ? PadRight(QStringLiteral("*ID"), wId) + sep : QStringLiteral("*");
    out += coords(xHead, yHead);
    out += sep + PadLeft(GridHTexts[0], wH) + sep + GridRemarks[0] + CRLF;
    for (int r = 1; r <= rows; ++r) {
        const size_t i = size_t(r);
        if (idColumn)
            out += PadRight(GridIds[i], wId) + sep;
        out += coords(GridXTexts[i], GridYTexts[i]);
        // Every column up to H, an empty one as blanks: no line of the
        // program's own is shorter than its neighbours.
        out += sep + PadLeft(GridHTexts[i], wH);
        if (Has(GridRemarks[i]))
            out += sep + GridRemarks[i];
        out += CRLF;
    }
    return out;
}

GridTextReading ParseGridText(const QString& text, bool idColumn, bool xFirst, const QString& separator, int maxRows)
{
    // The lines cut by the one routine of every list of points, its map
    // decided once for the block; nothing inside a field is mapped or changed.
    PointLineRules rules;
    rules.separator = separator.isEmpty() ? QChar(u',') : separator.at(0);
    rules.rest = PointRest::Remark;
    rules.gridHeader = true;
    rules.idSetting = idColumn ? 1 : -1;
    rules.xFirst = xFirst;
    rules.threeNumbers = ThreeNumbers::Ask;
    GridTextReading reading;
    const PointBlock block = ReadPointLines(text, rules, std::max(maxRows, 0), &reading.beyond);

    const int capacity = int(block.lines.size());
    for (auto* a : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        a->assign(size_t(capacity) + 1, QString());
    GridIds[0] = QStringLiteral("ID");
    GridXTexts[0] = QStringLiteral("X");
    GridYTexts[0] = QStringLiteral("Y");
    GridHTexts[0] = QStringLiteral("H");
    GridRemarks[0] = QStringLiteral("LX=0");
    GridRowCount = 0;
    GridDataForm[0] = 0;
    GridDataSystemName.clear();

    // The header line: the column headers (their blanks removed, upper-cased)
    // and the form digit "LX=".
    if (!block.header.isEmpty()) {
        QStringList f;
        for (const QString& field : block.header)
            f.append(NormaliseGridChars(field).toUpper());
        auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
        if (block.headerX >= 0 && block.headerY >= 0) {
            GridXTexts[0] = field(block.headerX);
            GridYTexts[0] = field(block.headerY);
        }
        GridHTexts[0] = block.ids ? field(3) : field(2);
        GridRemarks[0] = block.ids ? field(4) : field(3);
        const QString& rh = GridRemarks[0];
        const QString key = (rh.size() == 4 && rh.startsWith(QLatin1String("LX="))) ? rh.right(1) : rh.left(4);
        if (key >= QLatin1String("0") && key <= QLatin1String("4")) {
            try {
                GridDataForm[0] = DoubleToInt16(StrictTextToDouble(key));
            } catch (...) {
                // Not a number: the form stays.
            }
        }
    }

    // The data lines: a line that fits gives its fields to their columns as
    // typed (an ID and a remark as every road writes them); a line that does
    // not fit stands whole, as typed, in its row's first coordinate, where it
    // does not read, and is named. A line of separators only is no point.
    int rows = 0;
    for (const PointLine& p : block.lines) {
        const bool empty = std::all_of(p.fields.cbegin(), p.fields.cend(), [](const QString& f) { return f.isEmpty(); });
        if (empty)
            continue;
        const size_t i = size_t(++rows);
        QString& first = block.xFirst ? GridXTexts[i] : GridYTexts[i];
        QString& second = block.xFirst ? GridYTexts[i] : GridXTexts[i];
        if (!p.fits()) {
            first = p.typed;
            reading.misfits.append(PointMisfitSentence(p, block, QStringLiteral("点号、两个坐标、高程和备注")));
            continue;
        }
        GridIds[i] = GridIdText(p.id);
        first = p.first;
        second = p.second;
        GridHTexts[i] = p.height;
        GridRemarks[i] = GridRemarkText(p.rest);
    }
    GridRowCount = rows;
    for (int r = 1; r <= rows; ++r)
        if (GridIds[size_t(r)].isEmpty())
            GridIds[size_t(r)] = DefaultPointId(r);

    // The form from the X texts.
    int both = 0, colon = 0, degree = 0;
    for (int r = 1; r <= rows; ++r) {
        const QString& x = GridXTexts[size_t(r)];
        if (IsPresent(x) && IsPresent(GridYTexts[size_t(r)]))
            ++both;
        if (x.contains(QLatin1Char(':')))
            ++colon;
        if (x.contains(QChar(0x00B0)))
            ++degree;
    }
    if (colon > 1 && colon >= both)
        GridDataForm[0] = 2;
    if (degree > 1 && degree == both)
        GridDataForm[0] = 1;

    // Order and ID flag, as the block's map has them.
    GridDataForm[1] = block.xFirst ? 1 : 0;
    GridIdFlag = block.ids ? 1 : 0;

    // System name from the coordinate headers.
    const QString nx = Bracketed(GridXTexts[0]);
    const QString ny = Bracketed(GridYTexts[0]);
    if (!nx.isNull() && !ny.isNull() && nx == ny && IsPresent(nx))
        GridDataSystemName = nx;
    return reading;
}

QString GridTextMisfitMessage(const GridTextReading& reading)
{
    if (reading.misfits.isEmpty())
        return {};
    constexpr qsizetype kNamed = 8;
    const qsizetype n = reading.misfits.size();
    QString out = QStringLiteral("文本中有 %1 行与各列对不上，这些行整行原样放在该行的第一个坐标格中，转换时不参加转换：\r\n\r\n")
                      .arg(n);
    out += reading.misfits.mid(0, kNamed).join(QStringLiteral("\r\n"));
    if (n > kNamed)
        out += QStringLiteral("\r\n……（共 %1 行，以上是前 %2 行）").arg(n).arg(kNamed);
    out += QStringLiteral("\r\n\r\n请用逗号分开各项（点号、两个坐标、高程、备注），或修改这些行。");
    return out;
}

QString GridTextMisfitTitle()
{
    return QStringLiteral("请修改数据");
}

} // namespace qy
