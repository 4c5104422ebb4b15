#include "grid/text/gridtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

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

// The readings GridRowsToArrays keeps for the next GridTextToNumbers: the
// rows by their index in the text arrays, the readings by grid row.
struct KeptReadings {
    std::vector<KeptRowReading> rows;
    std::vector<GridRowReading> readings;
};

KeptReadings& Kept()
{
    static KeptReadings kept;
    return kept;
}

// How the coordinates of a reading in `form` read: 0 plane; 3 angles with
// plain numbers as packed degrees; 4 with plain numbers as decimal degrees.
short ReadingKey(short form)
{
    if (form < 1 || form > 4)
        return 0;
    return form == 4 ? 4 : 3;
}

// The reading of array row i: the one kept for its texts (`kept` true), or a fresh one.
GridPointReading ReadArrayRow(size_t i, short readForm, bool readCoordinates, bool& fromKept)
{
    GridPointReading p;
    fromKept = false;
    const KeptReadings& kept = Kept();
    if (i < kept.rows.size()) {
        const KeptRowReading& k = kept.rows[i];
        if (k.gridRow > 0 && size_t(k.gridRow) <= kept.readings.size() && ReadingKey(k.type) == ReadingKey(readForm)
            && k.xText == GridXTexts[i] && k.yText == GridYTexts[i] && k.hText == GridHTexts[i]) {
            p.cells = kept.readings[size_t(k.gridRow - 1)];
            p.gridRow = k.gridRow;
            fromKept = true;
            return p;
        }
    }
    if (readCoordinates) {
        p.cells.x = ReadGridCoordinate(GridXTexts[i], readForm);
        p.cells.y = ReadGridCoordinate(GridYTexts[i], readForm);
    }
    p.cells.h = ReadGridHeight(GridHTexts[i]);
    return p;
}

} // namespace

std::vector<GridPointReading> GridNumReadings;

void KeepRowReadings(std::vector<KeptRowReading> kept, std::vector<GridRowReading> readings)
{
    Kept().rows = std::move(kept);
    Kept().readings = std::move(readings);
}

void ForgetRowReadings()
{
    // Emptied, their memory kept for the next ones.
    Kept().rows.clear();
    Kept().readings.clear();
}

std::vector<KeptRowReading> SpareKeptRows()
{
    std::vector<KeptRowReading> spare = std::exchange(Kept().rows, {});
    spare.clear();
    return spare;
}

std::vector<GridRowReading> SpareGridReadings()
{
    std::vector<GridRowReading> spare = std::exchange(Kept().readings, {});
    spare.clear();
    return spare;
}

QString GridTextToNumbers(short form)
{
    using namespace gridtext;
    struct Forget {
        ~Forget() { ForgetRowReadings(); }
    } forget;
    // The readings are written into the memory of the last ones: a list of
    // 999 rows takes some 130 KB, which fresh from the system would cost every
    // conversion more than its reading.
    std::vector<GridPointReading> readings = std::exchange(GridNumReadings, {});
    readings.clear();
    if (GridRowCount <= 0)
        return QString();
    if (GridDataForm[0] < 0 || GridDataForm[0] > 4)
        GridDataForm[0] = 0;
    EnsureTextArrays(GridRowCount);

    // Coordinates are read as the form asks: plane coordinates, or angles whose
    // plain numbers are packed or decimal degrees as the texts' own form says
    // (packed when every X holds a colon or a degree mark).
    const bool plane = form == 0 || form == 5;
    const bool angles = form >= 1 && form <= 4;
    short readForm = plane ? 0 : form;
    if (angles) {
        short source = GridDataForm[0] >= 1 ? GridDataForm[0] : form;
        bool allColon = true, allDegree = true, any = false;
        for (int r = 1; r <= GridRowCount; ++r) {
            const QString& x = GridXTexts[size_t(r)];
            if (!IsPresent(x) || !IsPresent(GridYTexts[size_t(r)]))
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

    // Compaction: rows with both coordinates, and rows holding a text that
    // does not read or a point without both coordinates (they keep their
    // place, to be noted), close up from the top; a row without a coordinate
    // or a height (empty, or only an ID or a note) is passed over.
    readings.reserve(size_t(GridRowCount) + 1);
    readings.emplace_back();
    std::vector<int> keptFrom(1, 0); // the array index of a kept reading taken, else 0
    int kept = 0;
    for (int r = 1; r <= GridRowCount; ++r) {
        const size_t i = size_t(r);
        const bool both = IsPresent(GridXTexts[i]) && IsPresent(GridYTexts[i]);
        GridPointReading p;
        bool fromKept = false;
        if (reads) {
            p = ReadArrayRow(i, readForm, true, fromKept);
            MarkMissingCoordinates(p.cells);
        }
        if (!both && p.cells.reads())
            continue;
        ++kept;
        if (kept != r) {
            for (auto* arr : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
                (*arr)[size_t(kept)] = (*arr)[i];
        }
        readings.push_back(p);
        keptFrom.push_back(fromKept ? r : 0);
    }
    GridRowCount = std::min(kept, GridMaxRows);
    for (auto* arr : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        arr->resize(size_t(GridRowCount) + 1);
    if (GridRowCount == 0)
        return QString();
    readings.resize(size_t(GridRowCount) + 1);

    const size_t n = size_t(GridRowCount) + 1;
    GridNumIds.assign(n, QString());
    GridNumRemarks.assign(n, QString());
    GridNumX.assign(n, 0.0);
    GridNumY.assign(n, 0.0);
    GridNumH.assign(n, 0.0);

    const QString& heightPattern = form == 5 ? GridXFormat : GridHFormat;
    // Where the rows came compacted from, for the values a tidy kept.
    const std::vector<KeptRowReading>& keptRows = Kept().rows;
    for (int r = 1; r <= GridRowCount; ++r) {
        const size_t i = size_t(r);
        if (!IsPresent(GridIds[i]))
            GridIds[i] = DefaultPointId(r);
        GridNumIds[i] = TrimBlanks(GridIds[i]);
        GridNumRemarks[i] = TrimBlanks(GridRemarks[i]);
        if (!reads)
            continue;
        // Texts that read are written in the form; the others stay as they are (0).
        const GridRowReading& c = readings[i].cells;
        const short written = plane ? 0 : form;
        const size_t from = size_t(keptFrom[i]);
        if (from > 0 && from < keptRows.size() && keptRows[from].tidied && keptRows[from].type == written
            && form != 5) {
            // The texts stand as the tidy wrote them in this form: their values came along.
            const KeptRowReading& k = keptRows[from];
            GridNumX[i] = c.x.reads() ? k.xValue : 0.0;
            GridNumY[i] = c.y.reads() ? k.yValue : 0.0;
            GridNumH[i] = c.h.reads() ? k.hValue : 0.0;
            if (c.h.empty())
                GridHTexts[i] = FormatNumber(0.0, heightPattern);
            continue;
        }
        // A number of more digits than a double holds is written as it stands.
        const auto write = [](QString& text, const QString& out) {
            if (!out.isEmpty())
                text = out;
        };
        if (c.x.reads())
            write(GridXTexts[i], WriteGridCoordinate(c.x, written, true, &GridNumX[i]));
        if (c.y.reads())
            write(GridYTexts[i], WriteGridCoordinate(c.y, written, false, &GridNumY[i]));
        if (c.h.reads())
            write(GridHTexts[i], WriteGridHeight(c.h, &GridNumH[i], heightPattern));
        else if (c.h.empty())
            GridHTexts[i] = FormatNumber(0.0, heightPattern);
    }
    GridNumReadings = std::move(readings);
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
            return targetForm >= 1 && targetForm <= 4 ? out : QString();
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

QString NumbersToGridText(short form)
{
    using namespace gridtext;
    if (form < 0 || form > 4)
        form = 0;
    GridDataForm[0] = form;
    if (GridRowCount <= 0)
        return QString();
    EnsureTextArrays(GridRowCount);
    const size_t n = size_t(GridRowCount) + 1;
    if (GridNumIds.size() < n)
        GridNumIds.resize(n);
    if (GridNumRemarks.size() < n)
        GridNumRemarks.resize(n);
    for (auto* v : {&GridNumX, &GridNumY, &GridNumH})
        if (v->size() < n)
            v->resize(n, 0.0);

    for (int r = 1; r <= GridRowCount; ++r) {
        const size_t i = size_t(r);
        GridIds[i] = TrimBlanks(GridNumIds[i]);
        if (form == 0) {
            GridXTexts[i] = FormatNumber(GridNumX[i], GridXFormat);
            GridYTexts[i] = FormatNumber(GridNumY[i], GridYFormat);
        } else {
            GridXTexts[i] = FormatAngleValue(GridNumX[i], form);
            GridYTexts[i] = FormatAngleValue(GridNumY[i], form);
        }
        GridHTexts[i] = GridNumH[i] != 0.0 ? FormatNumber(GridNumH[i], GridHFormat) : QString();
        GridRemarks[i] = TrimBlanks(GridNumRemarks[i]);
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

// True when no character of the text is a blank or has a plain form of its own.
bool AlreadyPlain(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (GridBlank(u) || NormalGridChar(u) != u)
            return false;
    }
    return true;
}

} // namespace

QString NormaliseGridChars(const QString& text)
{
    // Most texts are already plain: they come back as they are, uncopied.
    if (AlreadyPlain(text))
        return text;
    QString t;
    t.reserve(text.size());
    for (const QChar c : text) {
        if (GridBlank(c.unicode()))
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
