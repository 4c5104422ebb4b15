#include "grid/text/coordtext.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/rounding.h"
#include "geodesy/linefields.h"
#include "grid/text/gridtext.h"
#include "platform/doubles.h"

namespace qy {

using gridtext::DefaultPointId;
using gridtext::IsPresent;
using gridtext::TrimBlanks;

namespace {

const QChar CR = QLatin1Char('\r');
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

// A field that does not begin like a number (linefields.h) and is no control
// character is a text such as an ID or a remark rather than a number.
bool BeginsWithText(const QString& s)
{
    if (s.isEmpty())
        return false;
    return !BeginsLikeNumber(s) && s.at(0).unicode() > u'\t';
}

bool BeginsWithNumberChar(const QString& s)
{
    return BeginsLikeNumber(s);
}

void ReplaceRepeatedly(QString& t, const QString& from, const QString& to, int times)
{
    for (int i = 0; i < times; ++i)
        t.replace(from, to);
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

HeightAndRemark SplitHeightAndRemark(const QStringList& fields, qsizetype from, QStringView separator)
{
    HeightAndRemark out;
    qsizetype j = from;
    if (j < fields.size() && (TrimBlanks(fields.at(j)).isEmpty() || BeginsLikeNumber(fields.at(j)))) {
        out.height = fields.at(j++);
        while (j < fields.size() && LooksLikeMoreNumber(fields.at(j)))
            out.height += separator.toString() + fields.at(j++);
    }
    if (j < fields.size())
        out.remark = NormaliseGridChars(fields.mid(j).join(QLatin1Char(',')));
    return out;
}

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
        const bool remark = Has(GridRemarks[i]);
        if (remark || Has(GridHTexts[i]))
            out += sep + PadLeft(GridHTexts[i], wH);
        if (remark)
            out += sep + GridRemarks[i];
        out += CRLF;
    }
    return out;
}

void ParseGridText(const QString& text, bool idColumn, bool xFirst, const QString& separator, int maxRows)
{
    // 1. Full-width and typographic characters become ASCII; blanks go, except
    //    those inside a field (a number with a blank inside stays no number).
    QString t = NormaliseGridLines(text, separator.size() == 1 ? separator.at(0) : QLatin1Char(','));

    // 2. Line ends become CR; separators at line ends and blank lines go.
    if (!t.endsWith(CR))
        t += CR;
    t.replace(CRLF, QStringLiteral("\r"));
    t.replace(QLatin1Char('\n'), CR);
    ReplaceRepeatedly(t, QStringLiteral("\t\r"), QStringLiteral("\r"), 5);
    ReplaceRepeatedly(t, QStringLiteral(",\r"), QStringLiteral("\r"), 5);
    if (separator != QLatin1String(",") && separator != QLatin1String("\t") && !separator.isEmpty())
        ReplaceRepeatedly(t, separator + CR, QStringLiteral("\r"), 5);
    ReplaceRepeatedly(t, QStringLiteral("\r\r\r"), QStringLiteral("\r"), 2);
    ReplaceRepeatedly(t, QStringLiteral("\r\r"), QStringLiteral("\r"), 2);

    // 3. TAB becomes the separator when nearly every line holds one.
    const qsizetype lines = t.count(CR);
    const qsizetype tabs = t.count(QLatin1Char('\t'));
    QString sep = separator.isEmpty() ? QStringLiteral(",") : separator;
    if (tabs >= lines - 1 && tabs > 1)
        sep = QStringLiteral("\t");

    // 4. Arrays sized to the lines; default headers.
    const int capacity = int(std::min<qsizetype>(lines, maxRows));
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

    // The list tells whether a first field that begins with a slipped key for
    // a digit ("O1") is an ID or a mistyped coordinate: a coordinate when the
    // other lines carry no ID.
    bool linesWithIds = false, linesWithoutIds = false;
    for (qsizetype start = 0; start < t.size();) {
        qsizetype cr = t.indexOf(CR, start);
        if (cr < 0)
            cr = t.size();
        const QStringView line = QStringView(t).mid(start, cr - start);
        start = cr + 1;
        const qsizetype end = line.indexOf(sep);
        if (line.startsWith(QLatin1Char('*')) || end < 0)
            continue;
        const QString first = TrimBlanks(line.left(end).toString());
        if (BeginsWithSlip(first))
            continue;
        if (BeginsLikeNumber(first))
            linesWithoutIds = true;
        else if (BeginsWithText(first))
            linesWithIds = true;
    }
    const bool slipsAreCoordinates = linesWithoutIds && !linesWithIds;

    // 5.-8. Header and data lines.
    bool headerSeen = false;
    int rows = 0;
    std::vector<bool> runTogetherRows(size_t(capacity) + 1, false);
    qsizetype start = 0;
    while (start < t.size()) {
        const qsizetype cr = t.indexOf(CR, start);
        if (cr < 0)
            break;
        const QString line = t.mid(start, cr - start);
        start = cr + 1;
        QStringList f = line.split(sep);
        for (QString& s : f)
            s = TrimBlanks(s);
        auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };

        if (line.startsWith(QLatin1Char('*'))) {
            if (rows >= 3 || headerSeen)
                break;
            headerSeen = true;
            for (QString& s : f)
                s = s.toUpper();
            const QString f1 = field(0), f2 = field(1), f3 = field(2);
            if (f1.startsWith(QLatin1String("*ID")))
                idColumn = true;
            if (f1.startsWith(QLatin1String("*X")) && f2.startsWith(QLatin1Char('Y'))) {
                idColumn = false; xFirst = true;
                GridXTexts[0] = f1; GridYTexts[0] = f2;
            }
            if (f1.startsWith(QLatin1String("*Y")) && f2.startsWith(QLatin1Char('X'))) {
                idColumn = false; xFirst = false;
                GridXTexts[0] = f2; GridYTexts[0] = f1;
            }
            if (f2.startsWith(QLatin1Char('X')) && f3.startsWith(QLatin1Char('Y'))) {
                idColumn = true; xFirst = true;
                GridXTexts[0] = f2; GridYTexts[0] = f3;
            }
            if (f2.startsWith(QLatin1Char('Y')) && f3.startsWith(QLatin1Char('X'))) {
                idColumn = true; xFirst = false;
                GridXTexts[0] = f3; GridYTexts[0] = f2;
            }
            GridHTexts[0] = idColumn ? field(3) : field(2);
            GridRemarks[0] = idColumn ? field(4) : field(3);
            const QString& rh = GridRemarks[0];
            const QString key = (rh.size() == 4 && rh.startsWith(QLatin1String("LX="))) ? rh.right(1) : rh.left(4);
            if (key >= QLatin1String("0") && key <= QLatin1String("4")) {
                try {
                    GridDataForm[0] = DoubleToInt16(StrictTextToDouble(key));
                } catch (...) {
                    // Not a number: the form stays.
                }
            }
            continue;
        }

        if (rows >= maxRows)
            break;
        ++rows;
        const size_t i = size_t(rows);
        // A line whose fields run together without a separator is no ID: it
        // stands whole in the first coordinate, which does not read.
        const bool runTogether = f.size() == 1 && RunsFieldsTogether(f.at(0));
        bool hasId = idColumn;
        if (!idColumn && !runTogether) {
            // A line that begins with its separator has an empty ID.
            const QString& first = f.at(0);
            hasId = first.isEmpty()        ? BeginsWithText(line)
                  : BeginsWithSlip(first) ? !slipsAreCoordinates && !SlipLooksLikeCoordinate(first)
                                          : BeginsWithText(first);
        }
        if (runTogether) {
            hasId = false;
            runTogetherRows[i] = true;
        }
        int k = 0;
        if (hasId)
            GridIds[i] = field(k++);
        const QString c1 = field(k++), c2 = field(k++);
        (xFirst ? GridXTexts : GridYTexts)[i] = c1;
        (xFirst ? GridYTexts : GridXTexts)[i] = c2;
        const HeightAndRemark rest = SplitHeightAndRemark(f, k, sep);
        GridHTexts[i] = rest.height;
        GridRemarks[i] = rest.remark;
    }
    GridRowCount = rows;

    // 9. Numeric "IDs" of six or more characters in every row and no remark: the
    //    first field was a coordinate after all; everything moves one place on
    //    (a number in the height's place stays with the new height).
    //    A line whose fields ran together holds no ID and stays as it is.
    bool shift = false;
    for (int r = 1; r <= rows; ++r) {
        const size_t i = size_t(r);
        if (runTogetherRows[i])
            continue;
        shift = GridIds[i].size() >= 6 && BeginsWithNumberChar(GridIds[i]) && GridRemarks[i].isEmpty();
        if (!shift)
            break;
    }
    if (shift) {
        for (int r = 1; r <= rows; ++r) {
            const size_t i = size_t(r);
            if (runTogetherRows[i])
                continue;
            QString& first = xFirst ? GridXTexts[i] : GridYTexts[i];
            QString& second = xFirst ? GridYTexts[i] : GridXTexts[i];
            // What stood in the height's place was a number too: it stays
            // with the height, which then does not read.
            GridHTexts[i] = GridHTexts[i].isEmpty() ? second : second + sep + GridHTexts[i];
            second = first;
            first = GridIds[i];
            GridIds[i] = DefaultPointId(r);
        }
    }

    // 10. Missing IDs; an ID loses its blanks.
    for (int r = 1; r <= rows; ++r) {
        GridIds[size_t(r)] = NormaliseGridChars(GridIds[size_t(r)]);
        if (GridIds[size_t(r)].isEmpty())
            GridIds[size_t(r)] = DefaultPointId(r);
    }

    // 11. Form from the X texts.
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

    // 12. Order and ID flag.
    GridDataForm[1] = xFirst ? 1 : 0;
    GridIdFlag = idColumn ? 1 : 0;

    // 13. System name from the coordinate headers.
    const QString nx = Bracketed(GridXTexts[0]);
    const QString ny = Bracketed(GridYTexts[0]);
    if (!nx.isNull() && !ny.isNull() && nx == ny && IsPresent(nx))
        GridDataSystemName = nx;
}

} // namespace qy
