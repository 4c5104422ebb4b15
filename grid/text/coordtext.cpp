#include "grid/text/coordtext.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/rounding.h"
#include "grid/text/cellreading.h"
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

// A line of more or fewer fields than the columns, a number where the other
// lines hold IDs, a map in doubt: what the columns are is worth saying.
bool ColumnsInDoubt(PointMisfit misfit)
{
    return misfit == PointMisfit::TooFew || misfit == PointMisfit::TooMany || misfit == PointMisfit::LostId
        || misfit == PointMisfit::NoCoordinate || misfit == PointMisfit::InDoubt;
}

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

// The text between "(" and the next ")", when "(" comes before ")"; else null.
QString Bracketed(const QString& header)
{
    const qsizetype a = header.indexOf(QLatin1Char('('));
    const qsizetype b = header.indexOf(QLatin1Char(')'));
    if (a < 0 || b < 0 || a > b)
        return QString();
    return header.mid(a + 1, b - a - 1);
}

// A coordinate cell as written. Without the ID column it may be a line's
// first field, which the reader takes an ID from ("K2:4391800.1" is ID K2 and
// a coordinate): such a cell is quoted as an ID would be unless it reads as a
// coordinate of the table's type (an angle "39:39:26.00000" stays bare).
QString CoordinateField(const QString& cell, bool first, short form)
{
    QString plain = QuotedField(cell, u',');
    if (!first)
        return plain;
    QString asId = QuotedField(cell, u',', true);
    if (asId == plain || ReadGridCoordinate(cell, form).reads())
        return plain;
    return asId;
}

} // namespace

QString FormatGridText(const GridTable& table, bool idColumn)
{
    const QString sep = QStringLiteral(" , ");
    const size_t rows = RowsInUse(table);
    const size_t xc = size_t(table.xColumn()), yc = size_t(table.yColumn());
    // The cells as written (ID, X, Y, H, remark), each quoted where the reader would cut it.
    std::vector<std::array<QString, 5>> cells(rows);
    for (size_t r = 0; r < rows; ++r) {
        const GridRow& row = table.rows[r];
        std::array<QString, 5>& c = cells[r];
        c[0] = QuotedField(row[0], u',', true);
        // Column 1 (X or Y by the order) is written first.
        c[1] = CoordinateField(row[xc], !idColumn && xc == 1, table.form);
        c[2] = CoordinateField(row[yc], !idColumn && yc == 1, table.form);
        c[3] = QuotedField(row[3], u',');
        c[4] = Has(row[4]) ? QuotedField(row[4], u',') : QString();
    }
    const GridRow header = GridHeaderRow(table.systemName, table.form, table.xFirst);
    const QString xHead = TrimBlanks(header[xc]), yHead = TrimBlanks(header[yc]);
    const QString hHead = TrimBlanks(header[3]), rHead = TrimBlanks(header[4]);
    auto width = [&](size_t col, int minimum) {
        int w = minimum;
        for (const auto& c : cells)
            w = std::max(w, DisplayWidth(c[col]));
        return w;
    };
    const int wId = width(0, 3);
    const int wX = std::max(width(1, 8), DisplayWidth(xHead));
    const int wY = std::max(width(2, 8), DisplayWidth(yHead));
    const int wH = std::max(width(3, 4), DisplayWidth(hHead));

    auto coords = [&](const QString& x, const QString& y) {
        return table.xFirst ? PadLeft(x, wX) + sep + PadLeft(y, wY) : PadLeft(y, wY) + sep + PadLeft(x, wX);
    };
    QString out;
    out.reserve(qsizetype(rows + 1) * 64);
    out += idColumn ? PadRight(QStringLiteral("*ID"), wId) + sep : QStringLiteral("*");
    out += coords(xHead, yHead);
    out += sep + PadLeft(hHead, wH) + sep + rHead + CRLF;
    for (const auto& c : cells) {
        if (idColumn)
            out += PadRight(c[0], wId) + sep;
        out += coords(c[1], c[2]);
        // Every column up to H, an empty one as blanks: no line of the
        // program's own is shorter than its neighbours, and an empty row is a
        // line of separators.
        out += sep + PadLeft(c[3], wH);
        if (!c[4].isEmpty())
            out += sep + c[4];
        out += CRLF;
    }
    return out;
}

PointLineRules GridTextRules()
{
    PointLineRules rules;
    rules.separator = u',';
    rules.rest = PointRest::Remark;
    rules.gridHeader = true;
    rules.idSetting = -1;
    rules.xFirst = false;
    return rules;
}

PointListDecision DecideGridText(const QString& text, int maxRows)
{
    return DecidePointList(text, GridTextRules(), std::max(maxRows, 0));
}

GridTextReading ParseGridText(const QString& text, const GridTextDefaults& grid, int maxRows)
{
    return ParseGridText(DecideGridText(text, maxRows), grid);
}

GridTextReading ParseGridText(PointListDecision decision, const GridTextDefaults& grid)
{
    // The lines cut by the one routine of every list of points, by the
    // decision taken once for the block; nothing inside a field is mapped or
    // changed.
    GridTextReading reading;
    reading.beyond = decision.beyond;
    const PointBlock block = CutPointList(std::move(decision));
    GridTable& table = reading.table;
    table.form = grid.form >= 0 && grid.form <= 4 ? grid.form : short(0);
    table.systemName = TrimBlanks(grid.systemName);
    table.xFirst = block.xFirst;
    table.ids = block.ids;
    // The program's own header line names the X and the Y column.
    reading.header = block.headerX >= 0 && block.headerY >= 0;

    // The header line: the type digit "LX=" and the system name in the
    // coordinate headers' brackets (blanks removed, upper-cased).
    if (!block.header.isEmpty()) {
        QStringList f;
        for (const QString& field : block.header)
            f.append(NormaliseGridChars(field).toUpper());
        auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
        const QString rh = block.ids ? field(4) : field(3);
        const QString key = (rh.size() == 4 && rh.startsWith(QLatin1String("LX="))) ? rh.right(1) : rh.left(4);
        if (key >= QLatin1String("0") && key <= QLatin1String("4")) {
            try {
                table.form = DoubleToInt16(StrictTextToDouble(key));
            } catch (...) {
                // Not a number: the type stays.
            }
        }
        if (block.headerX >= 0 && block.headerY >= 0) {
            const QString nx = Bracketed(field(block.headerX));
            const QString ny = Bracketed(field(block.headerY));
            if (!nx.isNull() && !ny.isNull() && nx == ny && IsPresent(nx))
                table.systemName = nx;
        }
    }

    // The data lines: a line that fits gives its fields to their columns as
    // typed (an ID and a remark as every road writes them); a line that does
    // not fit stands whole, as typed, in its row's first coordinate, where it
    // does not read, and is named by its row. A line of separators only is
    // an empty row in the program's own text, and no row in a text from outside.
    table.rows.reserve(block.lines.size());
    for (const PointLine& p : block.lines) {
        const bool empty = std::all_of(p.fields.cbegin(), p.fields.cend(), [](const QString& f) { return f.isEmpty(); });
        if (empty && !reading.header)
            continue;
        const int r = int(table.rows.size()) + 1;
        GridRow& row = table.rows.emplace_back();
        if (!p.fits()) {
            row[1] = p.typed;
            // Named by the grid row it stands in, as a conversion names that
            // row, and by its line in the text when that is another number.
            PointLine named = p;
            named.line = r;
            QString sentence = PointMisfitSentence(named, block, QStringLiteral("点号、两个坐标、高程和备注"));
            if (p.line != r)
                sentence.insert(QStringLiteral("第 %1 行").arg(r).size(), QStringLiteral("（文本第 %1 行）").arg(p.line));
            reading.misfits.append(sentence);
            reading.columnsInDoubt = reading.columnsInDoubt || ColumnsInDoubt(p.misfit);
        } else {
            row[0] = GridIdText(p.id);
            row[1] = p.first;
            row[2] = p.second;
            row[3] = p.height;
            row[4] = GridRemarkText(p.rest);
        }
        // A list without IDs: each point is named by its row.
        if (!block.ids && !empty)
            row[0] = DefaultPointId(r);
    }
    table.rows.resize(RowsInUse(table));
    reading.map = PointMapWords(block);
    return reading;
}

QString GridTextMisfitMessage(const GridTextReading& reading)
{
    if (reading.misfits.isEmpty())
        return QString();
    constexpr qsizetype kNamed = 8;
    const qsizetype n = reading.misfits.size();
    QString out = QStringLiteral("文本中有 %1 行与各列对不上，这些行整行原样放在该行的第一个坐标格中，转换时不参加转换：\r\n\r\n")
                      .arg(n);
    out += reading.misfits.mid(0, kNamed).join(QStringLiteral("\r\n"));
    if (n > kNamed)
        out += QStringLiteral("\r\n……（共 %1 行，以上是前 %2 行）").arg(n).arg(kNamed);
    if (reading.columnsInDoubt)
        out += QStringLiteral("\r\n\r\n") + reading.map + QStringLiteral("。");
    out += QStringLiteral("\r\n\r\n请用逗号分开各项（点号、两个坐标、高程、备注），或修改这些行。");
    return out;
}

QString GridTextMisfitTitle()
{
    return QStringLiteral("请修改数据");
}

} // namespace qy
