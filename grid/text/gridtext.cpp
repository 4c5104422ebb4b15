#include "grid/text/gridtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "grid/text/gridrows.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/textfile.h"

namespace qy {

std::vector<QString> GridIds, GridXTexts, GridYTexts, GridHTexts, GridRemarks;
std::vector<QString> GridNumIds, GridNumRemarks;
std::vector<double> GridNumX, GridNumY, GridNumH;

int GridRowCount = 0;
std::array<short, 2> GridDataForm{0, 0};
short GridIdFlag = 0;
QString GridDataSystemName;

QString GridXFormat, GridYFormat, GridHFormat;
QString GridDegreeFormat, GridMinuteFormat, GridSecondsFormat;
std::array<QString, 6> GridAngleFormats;

double ConvertedAngleDegrees = 0.0;

namespace gridtext {

bool IsPresent(const QString& text)
{
    return QString::compare(text, QStringLiteral(" "), Qt::CaseSensitive) > 0;
}

QString DefaultPointId(int row)
{
    return QStringLiteral("D") + FormatNumber(double(row), u"000");
}

QString PatternWithDecimals(const QString& pattern, int decimals)
{
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const int has = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    if (decimals <= has)
        return pattern;
    return (dot < 0 ? pattern : pattern.left(dot)) + QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
}

void EnsureTextArrays(int rows)
{
    const size_t n = size_t(std::max(rows, 0)) + 1;
    for (auto* a : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        if (a->size() < n)
            a->resize(n);
}

} // namespace gridtext

using gridtext::IsPresent;
using gridtext::TrimBlanks;

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kDegree = QChar(0x00B0);
const QChar kMinute = QChar(0x2032);

} // namespace

void SetGridFormats()
{
    GridXFormat = QStringLiteral("0000000.000");
    GridYFormat = QStringLiteral("00000000.000");
    GridHFormat = QStringLiteral("0.000");
    GridDegreeFormat = QStringLiteral("00");
    GridMinuteFormat = QStringLiteral("00");
    GridSecondsFormat = QStringLiteral("00.00000");
    GridAngleFormats = {QStringLiteral("00.000"),
                        QStringLiteral("00°00′00.00000\""),
                        QStringLiteral("00:00:00.00000"),
                        QStringLiteral("00.000000000"),
                        QStringLiteral("00.000000000"),
                        QStringLiteral("00.000")};
}

namespace {

// How the coordinates of a reading in `form` read: 0 plane; 3 angles with
// plain numbers as packed degrees; 4 with plain numbers as decimal degrees.
short ReadingKey(short form)
{
    if (form < 1 || form > 4)
        return 0;
    return form == 4 ? 4 : 3;
}

} // namespace

std::vector<GridPointReading> GridNumReadings;

void GridTableToNumbers(GridTable& table, short form, const std::vector<GridRowReading>* given,
                        const std::vector<TidiedValues>* tidied)
{
    using namespace gridtext;
    // The readings are written into the memory of the last ones: a list of
    // 999 rows takes some 130 KB, which fresh from the system would cost every
    // conversion more than its reading.
    std::vector<GridPointReading> readings = std::exchange(GridNumReadings, {});
    readings.clear();
    GridRowCount = 0;
    if (table.form < 0 || table.form > 4)
        table.form = 0;
    const int xc = table.xColumn(), yc = table.yColumn();

    // Coordinates are read as the form asks: plane coordinates, or angles whose
    // plain numbers are packed or decimal degrees as the content's own type
    // says (packed when every X holds a colon or a degree mark).
    const bool plane = form == 0 || form == 5;
    const bool angles = form >= 1 && form <= 4;
    short readForm = plane ? 0 : form;
    if (angles) {
        short source = table.form >= 1 ? table.form : form;
        bool allColon = true, allDegree = true, any = false;
        for (const GridRow& row : table.rows) {
            const QString x = TrimBlanks(row[size_t(xc)]);
            if (!IsPresent(x) || !IsPresent(TrimBlanks(row[size_t(yc)])))
                continue;
            any = true;
            allColon = allColon && x.contains(QLatin1Char(':'));
            allDegree = allDegree && x.contains(kDegree);
        }
        if (any && allColon)
            source = 2;
        if (any && allDegree)
            source = 1;
        readForm = source;
    }
    const bool reads = plane || angles;
    const bool useGiven = given && ReadingKey(table.form) == ReadingKey(readForm);

    // Compaction: rows with both coordinates, and rows holding a text that
    // does not read or a point without both coordinates (they keep their
    // place, to be noted), close up from the top; a row without a coordinate
    // or a height (empty, or only an ID or a note) is passed over.
    readings.reserve(std::min(table.rows.size(), size_t(GridMaxRows)) + 1);
    readings.emplace_back();
    size_t kept = 0;
    for (size_t i = 0; i < table.rows.size() && kept < size_t(GridMaxRows); ++i) {
        GridRow& row = table.rows[i];
        for (QString& cell : row)
            cell = TrimBlanks(cell);
        const bool both = IsPresent(row[size_t(xc)]) && IsPresent(row[size_t(yc)]);
        GridPointReading p;
        p.gridRow = int(i) + 1;
        if (reads) {
            if (useGiven && i < given->size()) {
                p.cells = (*given)[i];
            } else {
                p.cells.x = ReadGridCoordinate(row[size_t(xc)], readForm);
                p.cells.y = ReadGridCoordinate(row[size_t(yc)], readForm);
                p.cells.h = ReadGridHeight(row[3]);
            }
            MarkMissingCoordinates(p.cells);
        }
        if (!both && p.cells.reads())
            continue;
        if (kept != i)
            table.rows[kept] = std::move(row);
        ++kept;
        readings.push_back(p);
    }
    table.rows.resize(kept);
    GridRowCount = int(kept);
    if (kept == 0) {
        GridNumReadings = std::move(readings);
        return;
    }

    const size_t n = kept + 1;
    GridNumIds.assign(n, QString());
    GridNumRemarks.assign(n, QString());
    GridNumX.assign(n, 0.0);
    GridNumY.assign(n, 0.0);
    GridNumH.assign(n, 0.0);

    const QString& heightPattern = form == 5 ? GridXFormat : GridHFormat;
    const short written = plane ? 0 : form;
    // The values a tidy wrote come along when the texts stand as it wrote them in this form.
    const bool tidiedHere = useGiven && tidied && table.form == written && form != 5;
    for (size_t r = 1; r <= kept; ++r) {
        GridRow& row = table.rows[r - 1];
        if (!IsPresent(row[0]))
            row[0] = DefaultPointId(int(r));
        GridNumIds[r] = row[0];
        GridNumRemarks[r] = row[4];
        if (!reads)
            continue;
        // Texts that read are written in the form; the others stay as they are (0).
        const GridRowReading& c = readings[r].cells;
        QString& x = row[size_t(xc)];
        QString& y = row[size_t(yc)];
        QString& h = row[3];
        const size_t from = size_t(readings[r].gridRow - 1);
        if (tidiedHere && from < tidied->size()) {
            const TidiedValues& v = (*tidied)[from];
            GridNumX[r] = c.x.reads() ? v.x : 0.0;
            GridNumY[r] = c.y.reads() ? v.y : 0.0;
            GridNumH[r] = c.h.reads() ? v.h : 0.0;
            if (c.h.empty())
                h = FormatNumber(0.0, heightPattern);
            continue;
        }
        // A number of more digits than a double holds is written as it stands.
        const auto write = [](QString& text, const QString& out) {
            if (!out.isEmpty())
                text = out;
        };
        if (c.x.reads())
            write(x, WriteGridCoordinate(c.x, written, true, &GridNumX[r]));
        if (c.y.reads())
            write(y, WriteGridCoordinate(c.y, written, false, &GridNumY[r]));
        if (c.h.reads())
            write(h, WriteGridHeight(c.h, &GridNumH[r], heightPattern));
        else if (c.h.empty())
            h = FormatNumber(0.0, heightPattern);
    }
    GridNumReadings = std::move(readings);
}

QString GridTextToNumbers(short form)
{
    using namespace gridtext;
    if (GridRowCount <= 0) {
        GridNumReadings.clear();
        return QString();
    }
    if (GridDataForm[0] < 0 || GridDataForm[0] > 4)
        GridDataForm[0] = 0;
    GridTable table = GridTableFromArrays();
    GridTableToNumbers(table, form);
    const size_t n = table.rows.size() + 1;
    for (auto* a : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        a->resize(n);
    for (size_t i = 1; i < n; ++i) {
        const GridRow& row = table.rows[i - 1];
        GridIds[i] = row[0];
        GridXTexts[i] = row[size_t(table.xColumn())];
        GridYTexts[i] = row[size_t(table.yColumn())];
        GridHTexts[i] = row[3];
        GridRemarks[i] = row[4];
    }
    return QString();
}

QString ConvertAngleText(const QString& text, short sourceForm, short targetForm)
{
    ConvertedAngleDegrees = 0.0;
    const QString t = TrimBlanks(text);
    if (!IsPresent(t))
        return QString();
    try {
        // Marked and colon texts read whatever the source form; a plain number
        // only in an angle form (packed, or decimal in form 4).
        const bool angleSource = sourceForm >= 1 && sourceForm <= 4;
        const GridCellReading c = ReadGridCoordinate(t, angleSource ? sourceForm : 1);
        const bool plain = c.notation == AngleNotation::Packed || c.notation == AngleNotation::Decimal;
        if (c.reads() && (angleSource || !plain)) {
            double degrees = c.value;
            const QString out = WriteGridCoordinate(c, targetForm >= 1 && targetForm <= 4 ? targetForm : 1, false,
                                                    &degrees);
            ConvertedAngleDegrees = degrees;
            if (targetForm < 1 || targetForm > 4)
                return QString();
            // An angle of more digits than a double holds is not written again: it stays as typed.
            return out.isEmpty() ? t : out;
        }
    } catch (...) {
        ConvertedAngleDegrees = 0.0;
    }
    // Not an angle: the form's zero pattern, or the text's number.
    if (targetForm >= 1 && targetForm <= 4)
        return GridAngleFormats[size_t(targetForm)];
    const NumberReading n = ReadNumber(t);
    return n.reads() ? DoubleToText(n.value) : QString();
}

QString FormatAngleValue(double degrees, short form)
{
    try {
        if (form >= 1 && form <= 4)
            return WriteAngleDegrees(degrees, form, &ConvertedAngleDegrees);
    } catch (...) {
    }
    ConvertedAngleDegrees = 0.0;
    return GridAngleFormats[0];
}

GridTable NumbersToGridTable(short form, bool xFirst, const QString& systemName)
{
    GridTable table;
    NumbersToGridTable(form, xFirst, systemName, table);
    return table;
}

void NumbersToGridTable(short form, bool xFirst, const QString& systemName, GridTable& table)
{
    using namespace gridtext;
    table.form = form < 0 || form > 4 ? 0 : form;
    table.xFirst = xFirst;
    table.ids = true;
    table.systemName = TrimBlanks(systemName);
    if (GridRowCount <= 0) {
        table.rows.clear();
        return;
    }
    const size_t n = size_t(GridRowCount) + 1;
    if (GridNumIds.size() < n)
        GridNumIds.resize(n);
    if (GridNumRemarks.size() < n)
        GridNumRemarks.resize(n);
    for (auto* v : {&GridNumX, &GridNumY, &GridNumH})
        if (v->size() < n)
            v->resize(n, 0.0);
    table.rows.resize(n - 1);
    const size_t xc = size_t(table.xColumn()), yc = size_t(table.yColumn());
    for (size_t i = 1; i < n; ++i) {
        GridRow& row = table.rows[i - 1];
        row[0] = TrimBlanks(GridNumIds[i]);
        if (table.form == 0) {
            row[xc] = FormatNumber(GridNumX[i], GridXFormat);
            row[yc] = FormatNumber(GridNumY[i], GridYFormat);
        } else {
            row[xc] = FormatAngleValue(GridNumX[i], table.form);
            row[yc] = FormatAngleValue(GridNumY[i], table.form);
        }
        row[3] = GridNumH[i] != 0.0 ? FormatNumber(GridNumH[i], GridHFormat) : QString();
        row[4] = TrimBlanks(GridNumRemarks[i]);
    }
}

QString NumbersToGridText(short form)
{
    using namespace gridtext;
    if (form < 0 || form > 4)
        form = 0;
    GridDataForm[0] = form;
    if (GridRowCount <= 0)
        return QString();
    const GridTable table = NumbersToGridTable(form, true, GridDataSystemName);
    EnsureTextArrays(GridRowCount);
    for (size_t i = 1; i <= table.rows.size(); ++i) {
        const GridRow& row = table.rows[i - 1];
        GridIds[i] = row[0];
        GridXTexts[i] = row[1];
        GridYTexts[i] = row[2];
        GridHTexts[i] = row[3];
        GridRemarks[i] = row[4];
    }
    return QString();
}

namespace {

// The ASCII mark, sign or digit a typographic or full-width character stands
// for; any other character itself.
char16_t NormalGridChar(char16_t u)
{
    switch (u) {
    case 0xFF07: case 0x2019: case u'\'': return kMinute.unicode();
    case 0xFF02: case 0x201D: case 0x2033: return kQuote.unicode();
    case 0xFF1A: case 0xFE30: case 0xFE55: return u':';
    case 0x2015: case 0xFF0D: case 0x2010: case 0xFE63: return u'-';
    case 0xFF0B: case 0xFE62: return u'+';
    case 0x00B7: case 0x3002: case 0xFE52: case 0xFF0E: return u'.';
    case 0xFF0C: case 0xFE50: return u',';
    case 0xFF05: case 0xFE6A: return u'%';
    case 0xFF1B: case 0xFE54: return u';';
    case 0xFF08: return u'(';
    case 0xFF09: return u')';
    case 0xFF03: return u'#';
    case 0xFF20: return u'@';
    case 0xFF0A: return u'*';
    case 0xFF06: return u'&';
    case 0xFF0F: return u'/';
    default:
        if (u >= 0xFF10 && u <= 0xFF19)
            return char16_t(u'0' + (u - 0xFF10));
        return u;
    }
}

bool GridBlank(char16_t u) { return u == u' ' || u == 0x3000; }

// True when no character of the text is a blank (unless kept) or has a plain form of its own.
bool AlreadyPlain(const QString& text, bool keepBlanks)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((!keepBlanks && GridBlank(u)) || NormalGridChar(u) != u)
            return false;
    }
    return true;
}

} // namespace

QString NormaliseGridChars(const QString& text, bool keepBlanks)
{
    // Most texts are already plain: they come back as they are, uncopied.
    if (AlreadyPlain(text, keepBlanks))
        return text;
    QString t;
    t.reserve(text.size());
    for (const QChar c : text) {
        if (!keepBlanks && GridBlank(c.unicode()))
            continue;
        t.append(QChar(NormalGridChar(c.unicode())));
    }
    return t;
}

QString ReadGridTextFile(const QString& path, bool* readable, QString* refusal)
{
    TextFileReading file = ReadTextFileLines(path);
    if (readable)
        *readable = file.read();
    if (refusal)
        *refusal = file.refusal;
    return file.text;
}

} // namespace qy
