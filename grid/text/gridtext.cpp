#include "grid/text/gridtext.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/gbk.h"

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

// Parts of an angle: sign and absolute degrees, minutes, seconds.
struct AngleParts {
    bool negative = false;
    double d = 0, m = 0, s = 0;
    bool secondsCarried = false; // CarrySeconds took 60 seconds or more from s
};

// Splits decimal degrees written with the 9-decimal pattern into D, M, S.
void SplitDecimalDegrees(QStringView written, AngleParts& a)
{
    const qsizetype dot = written.indexOf(QLatin1Char('.'));
    const QStringView whole = dot < 0 ? written : written.left(dot);
    const QStringView frac = dot < 0 ? QStringView() : written.mid(dot);
    a.d = LeadingNumber(whole);
    const double f = LeadingNumber(frac) * 60.0;
    a.m = std::floor(f);
    a.s = (f - a.m) * 60.0;
}

// Seconds rounded to the seconds pattern, then the carries into minutes and degrees.
void CarrySeconds(AngleParts& a)
{
    a.s = FormattedNumberValue(a.s, GridSecondsFormat);
    a.secondsCarried = a.s >= 60.0;
    if (a.s >= 60.0) {
        const double n = std::floor(a.s / 60.0);
        a.m += n;
        a.s -= 60.0 * n;
    }
    if (a.m >= 60.0) {
        const double n = std::floor(a.m / 60.0);
        a.d += n;
        a.m -= 60.0 * n;
    }
}

// The written angle in forms 1 to 3; empty for any other form.
QString WriteParts(const AngleParts& a, short form)
{
    if (form < 1 || form > 3)
        return QString();
    QString out;
    out.reserve(24);
    if (a.negative)
        out += QLatin1Char('-');
    AppendFormattedNumber(out, a.d, GridDegreeFormat);
    out += form == 1 ? kDegree : form == 2 ? QChar(u':') : QChar(u'.');
    AppendFormattedNumber(out, a.m, GridMinuteFormat);
    if (form == 1)
        out += kMinute;
    else if (form == 2)
        out += QLatin1Char(':');
    const qsizetype seconds = out.size();
    AppendFormattedNumber(out, a.s, GridSecondsFormat);
    if (form == 1)
        out += kQuote;
    else if (form == 3) { // the seconds' point is left out
        qsizetype w = seconds;
        for (qsizetype r = seconds; r < out.size(); ++r)
            if (out.at(r) != u'.')
                out[w++] = out.at(r);
        out.truncate(w);
    }
    return out;
}

// Characters strictly between the 1-based positions a and b.
QStringView Between(QStringView t, qsizetype a, qsizetype b)
{
    return b - a - 1 > 0 ? t.mid(a, b - a - 1) : QStringView();
}

QString FormatOrZero(double v, const QString& pattern)
{
    return FormatNumber(v, pattern);
}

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

double SafeVal(QStringView text)
{
    // Digits with at most one point (most of the texts a list holds) are read
    // directly: the same characters LeadingNumber would hand to from_chars.
    const qsizetype n = text.size();
    if (n > 0 && n < 64) {
        char plain[64];
        bool point = false, digit = false, simple = true;
        for (qsizetype i = 0; i < n && simple; ++i) {
            const char16_t c = text[i].unicode();
            if (c >= u'0' && c <= u'9')
                digit = true;
            else if (c == u'.' && !point)
                point = true;
            else
                simple = false;
            plain[i] = char(c);
        }
        if (simple && digit) {
            double v = 0.0;
            std::from_chars(plain, plain + n, v);
            return v;
        }
    }
    try {
        return LeadingNumber(text);
    } catch (...) {
        return 0.0;
    }
}

namespace {

// Angle texts the tidy wrote in form 1 or 2 that read back to themselves: the
// text, its form and its degrees (and height texts, with their metres). Reading such a text again in the same form
// gives the same text and the same degrees, so the next GridTextToNumbers takes
// them from here instead of reading the text a second time.
// The kept texts are found by their storage: the tidy's texts travel to the
// arrays shared, not copied. An entry holds its text, so that storage stays
// alive and unchanged (a shared text is copied before it changes); the same
// storage and length is then the same text.
class TidiedAngles {
public:
    void Forget(int room)
    {
        entries_.clear();
        size_t size = 16;
        while (size < size_t(std::max(room, 0)) * 2)
            size *= 2;
        if (slots_.size() < size)
            slots_.resize(size);
        std::fill(slots_.begin(), slots_.end(), -1);
    }
    void Keep(const QString& text, short form, double degrees)
    {
        if (text.isEmpty())
            return;
        if ((entries_.size() + 1) * 2 > slots_.size())
            return; // full: the text is read again
        int& slot = slots_[find(text)];
        if (slot < 0) {
            slot = int(entries_.size());
            entries_.push_back({text, form, degrees});
        } else {
            entries_[size_t(slot)] = {text, form, degrees};
        }
    }
    // The degrees of `text` kept for `form`, or nullptr.
    const double* Find(const QString& text, short form) const
    {
        if (entries_.empty() || text.isEmpty())
            return nullptr;
        const int slot = slots_[find(text)];
        if (slot < 0 || entries_[size_t(slot)].form != form)
            return nullptr;
        return &entries_[size_t(slot)].degrees;
    }

private:
    struct Entry {
        QString text;
        short form = 0;
        double degrees = 0.0;
    };
    // The slot of `text`: where it is, or the empty one where it goes.
    size_t find(const QString& text) const
    {
        const size_t mask = slots_.size() - 1;
        size_t i = (size_t(reinterpret_cast<quintptr>(text.constData())) >> 3) * 0x9E3779B97F4A7C15ull >> 20 & mask;
        for (;; i = (i + 1) & mask) {
            const int slot = slots_[i];
            if (slot < 0)
                return i;
            const QString& t = entries_[size_t(slot)].text;
            if (t.constData() == text.constData() && t.size() == text.size())
                return i;
        }
    }
    std::vector<Entry> entries_;
    std::vector<int> slots_ = std::vector<int>(16, -1);
};

// The form under which the tidy keeps its height texts.
constexpr short kHeightText = -1;

TidiedAngles& KeptAngles()
{
    static TidiedAngles kept;
    return kept;
}

// ConvertAngleText; `parts`, when given and the text was read, receives the
// angle's parts as written.
QString convertAngle(const QString& text, short sourceForm, short targetForm, AngleParts* parts)
{
    ConvertedAngleDegrees = 0.0;
    const QString t = TrimBlanks(text);
    if (!IsPresent(t))
        return QString();
    AngleParts a;
    QStringView body = t; // without the sign of forms 1 and 2
    try {
        short form = sourceForm;
        if (t.contains(kDegree) || t.contains(kMinute) || t.contains(kQuote))
            form = 1;
        else if (t.contains(QLatin1Char(':')))
            form = 2;
        else if (form == 1 || form == 2)
            form = 3;

        if (form == 1 || form == 2) {
            if (body.startsWith(QLatin1Char('-'))) {
                a.negative = true;
                body = body.mid(1);
            }
            // 1-based position of the first c at or after 1-based `from`; 0 when none.
            auto position = [body](QChar c, qsizetype from = 1) -> qsizetype {
                return from > body.size() ? 0 : body.indexOf(c, from - 1) + 1;
            };
            qsizetype p1, p2, p3;
            if (form == 1) {
                p1 = position(kDegree);
                p2 = position(kMinute);
                p3 = position(kQuote);
            } else {
                p1 = position(QLatin1Char(':'));
                p2 = p1 > 0 ? position(QLatin1Char(':'), p1 + 1) : 0;
                p3 = position(kQuote);
            }
            if (p2 < p1)
                p2 = p1;
            if (p3 < p2)
                p3 = p2;
            const qsizetype len = body.size();
            if (p1 == p2 && p2 == p3 && len > p1)
                p2 = len + 1;
            else if (p3 == p2 && len > p2)
                p3 = len + 1;
            a.d = std::fabs(SafeVal(p1 > 1 ? body.left(p1 - 1) : QStringView()));
            a.m = std::fabs(SafeVal(Between(body, p1, p2)));
            a.s = std::fabs(SafeVal(Between(body, p2, p3)));
        } else if (form == 3) {
            double v = StrictTextToDouble(t);
            if (v < 0) {
                a.negative = true;
                v = -v;
            }
            const QString w = FormatNumber(v, GridAngleFormats[3]);
            const qsizetype dot = w.indexOf(QLatin1Char('.'));
            if (dot < 0)
                throw NumberError(NumberError::InvalidText, "packed angle");
            const QString f = w.mid(dot + 1);
            a.d = LeadingNumber(w.left(dot));
            a.m = LeadingNumber(f.left(2));
            a.s = LeadingNumber(f.mid(2, 2) + QLatin1Char('.') + f.mid(4));
        } else if (form == 4) {
            double v = StrictTextToDouble(t);
            ConvertedAngleDegrees = v;
            if (v < 0) {
                a.negative = true;
                v = -v;
            }
            SplitDecimalDegrees(FormatNumber(v, GridAngleFormats[4]), a);
        } else {
            throw NumberError(NumberError::InvalidText, "angle form");
        }

        // Fractions move down from degrees to minutes and from minutes to seconds.
        if (a.d != std::floor(a.d)) {
            const double w = std::floor(a.d);
            a.m += (a.d - w) * 60.0;
            a.d = w;
        }
        if (a.m != std::floor(a.m)) {
            const double w = std::floor(a.m);
            a.s += (a.m - w) * 60.0;
            a.m = w;
        }
        CarrySeconds(a);
        double deg = a.d + (a.m + a.s / 60.0) / 60.0;
        ConvertedAngleDegrees = a.negative ? -deg : deg;
        if (parts)
            *parts = a;
        if (targetForm == 4)
            return FormatNumber(ConvertedAngleDegrees, GridAngleFormats[4]);
        return WriteParts(a, targetForm);
    } catch (...) {
        ConvertedAngleDegrees = 0.0;
        if (targetForm >= 1 && targetForm <= 4)
            return GridAngleFormats[size_t(targetForm)];
        return DoubleToText(SafeVal(body));
    }
}

} // namespace

QString ConvertAngleText(const QString& text, short sourceForm, short targetForm)
{
    return convertAngle(text, sourceForm, targetForm, nullptr);
}

void ForgetTidiedAngles(int room)
{
    KeptAngles().Forget(room);
}

QString TidyAngleText(const QString& text, short form)
{
    AngleParts a;
    a.s = -1.0; // not read
    const QString out = convertAngle(text, form, form, &a);
    // Degrees and minutes are whole numbers below 60 minutes, written exactly;
    // the seconds are those their own text reads as and below 60 (seconds read
    // back from their rounded text are: a number of at most 15 digits comes
    // back from its double unchanged). Then a second reading of `out` (forms 1 and 2 are told by their marks) finds the same
    // parts, the same degrees and writes the same text.
    if ((form == 1 || form == 2) && a.s >= 0.0 && a.s < 60.0 && a.d >= 0.0 && a.d < 1e9 &&
        a.d == std::floor(a.d) && a.m >= 0.0 && a.m < 60.0 && a.m == std::floor(a.m) &&
        (!a.secondsCarried || FormattedNumberValue(a.s, GridSecondsFormat) == a.s))
        KeptAngles().Keep(out, form, ConvertedAngleDegrees);
    return out;
}

QString TidyHeightText(const QString& text)
{
    const QString out = FormatNumber(SafeVal(text), GridHFormat);
    // A number of at most 15 digits reads back as the double that writes it
    // again: the next GridTextToNumbers takes its value and keeps the text.
    int digits = 0;
    for (const QChar c : out)
        digits += c.unicode() >= u'0' && c.unicode() <= u'9';
    if (digits <= 15)
        KeptAngles().Keep(out, kHeightText, SafeVal(out));
    return out;
}

QString FormatAngleValue(double degrees, short form)
{
    try {
        if (form < 1 || form > 4)
            throw NumberError(NumberError::InvalidText, "angle form");
        ConvertedAngleDegrees = degrees;
        AngleParts a;
        double v = degrees;
        if (v < 0) {
            a.negative = true;
            v = -v;
        }
        const QString written = FormatNumber(v, GridAngleFormats[4]);
        if (form == 4)
            return (a.negative ? QStringLiteral("-") : QString()) + written;
        SplitDecimalDegrees(written, a);
        CarrySeconds(a);
        return WriteParts(a, form);
    } catch (...) {
        ConvertedAngleDegrees = 0.0;
        return GridAngleFormats[0];
    }
}

namespace {

// Rewrites `text` in `form` and returns its signed degrees (as ConvertAngleText
// with ConvertedAngleDegrees), taking a text the tidy kept as it is.
double ReadAngle(QString& text, short source, short form)
{
    if (const double* degrees = KeptAngles().Find(text, form)) {
        ConvertedAngleDegrees = *degrees;
        return *degrees;
    }
    text = ConvertAngleText(text, source, form);
    return ConvertedAngleDegrees;
}

} // namespace

QString GridTextToNumbers(short form)
{
    using namespace gridtext;
    struct Forget {
        ~Forget() { ForgetTidiedAngles(); }
    } forget;
    if (GridRowCount <= 0)
        return QString();
    if (GridDataForm[0] < 0 || GridDataForm[0] > 4)
        GridDataForm[0] = 0;
    EnsureTextArrays(GridRowCount);

    // Compaction: rows with both coordinates close up from the top.
    int kept = 0;
    for (int r = 1; r <= GridRowCount; ++r) {
        if (!IsPresent(GridXTexts[size_t(r)]) || !IsPresent(GridYTexts[size_t(r)]))
            continue;
        ++kept;
        if (kept != r) {
            for (auto* arr : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
                (*arr)[size_t(kept)] = (*arr)[size_t(r)];
        }
    }
    GridRowCount = std::min(kept, GridMaxRows);
    for (auto* arr : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        arr->resize(size_t(GridRowCount) + 1);
    if (GridRowCount == 0)
        return QString();

    const size_t n = size_t(GridRowCount) + 1;
    GridNumIds.assign(n, QString());
    GridNumRemarks.assign(n, QString());
    GridNumX.assign(n, 0.0);
    GridNumY.assign(n, 0.0);
    GridNumH.assign(n, 0.0);

    short source = GridDataForm[0];
    bool allColon = true, allDegree = true;
    for (int r = 1; r <= GridRowCount; ++r) {
        allColon = allColon && GridXTexts[size_t(r)].contains(QLatin1Char(':'));
        allDegree = allDegree && GridXTexts[size_t(r)].contains(kDegree);
    }
    if (allColon)
        source = 2;
    if (allDegree)
        source = 1;

    for (int r = 1; r <= GridRowCount; ++r) {
        const size_t i = size_t(r);
        if (!IsPresent(GridIds[i]))
            GridIds[i] = DefaultPointId(r);
        GridNumIds[i] = TrimBlanks(GridIds[i]);
        if (form == 0 || form == 5) {
            GridNumX[i] = SafeVal(GridXTexts[i]);
            GridXTexts[i] = FormatOrZero(GridNumX[i], GridXFormat);
            GridNumY[i] = SafeVal(GridYTexts[i]);
            GridYTexts[i] = FormatOrZero(GridNumY[i], GridYFormat);
        } else if (form >= 1 && form <= 4) {
            GridNumX[i] = ReadAngle(GridXTexts[i], source, form);
            GridNumY[i] = ReadAngle(GridYTexts[i], source, form);
        }
        const double* keptHeight = form >= 0 && form <= 4 ? KeptAngles().Find(GridHTexts[i], kHeightText) : nullptr;
        if (keptHeight) {
            GridNumH[i] = *keptHeight;
        } else if (form >= 0 && form <= 5) {
            GridNumH[i] = SafeVal(GridHTexts[i]);
            GridHTexts[i] = FormatOrZero(GridNumH[i], form == 5 ? GridXFormat : GridHFormat);
        }
        GridNumRemarks[i] = TrimBlanks(GridRemarks[i]);
    }
    return QString();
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
            GridXTexts[i] = FormatOrZero(GridNumX[i], GridXFormat);
            GridYTexts[i] = FormatOrZero(GridNumY[i], GridYFormat);
        } else {
            GridXTexts[i] = FormatAngleValue(GridNumX[i], form);
            GridYTexts[i] = FormatAngleValue(GridNumY[i], form);
        }
        GridHTexts[i] = GridNumH[i] != 0.0 ? FormatOrZero(GridNumH[i], GridHFormat) : QString();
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
    case 0x254B: case 0xFF0B: case 0xFE62: return u'+';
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

} // namespace

QString NormaliseGridChars(const QString& text)
{
    // Most texts are already plain: they come back as they are, uncopied.
    bool plain = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (GridBlank(u) || NormalGridChar(u) != u) {
            plain = false;
            break;
        }
    }
    if (plain)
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

QString ReadGridTextFile(const QString& path, bool* readable)
{
    if (readable)
        *readable = false;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    const std::optional<QString> whole = ReadGbkFile(path);
    if (!whole)
        return QString();
    if (readable)
        *readable = true;
    return LinesEndingCrLf(*whole);
}

} // namespace qy
