/*
 * Reads a free-text point list into 1-based ID, X, Y and height arrays and returns a listing of
 * what was read. ParseCoordinateText normalises the text, turning TABs into commas, CRLF and LF
 * into CR, and full-width characters into ASCII through HalfWidthCoordinateText. It then walks the
 * text one CR-ended line at a time and reads each field through the core's number and angle
 * routines. The helpers in the anonymous namespace turn a NumberError into 0 or an empty text, so
 * a failed read never stops the parse. The parse reads and may reset DataSeparator, writes
 * DmsRowCount and DmsLineCount at its end, and puts range warnings above the listing.
 */
#include "geodesy/coordtext.h"

#include <cmath>

#include "core/angles.h"
#include "core/rounding.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

QString DataSeparator = QStringLiteral(",");
int DmsRowCount = 0;
int DmsLineCount = 0;

namespace {

// Each line of the normalised text ends in exactly one CR. The listing instead ends its rows with
// CRLF.
const QString kCr = QStringLiteral("\r");
const QString kCrLf = QStringLiteral("\r\n");

// Only U+0020 is skipped. A line's trailing CR therefore stays, and the later chopped(1) relies on
// that.
QString TrimLeadingBlanks(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
        ++first;
    return text.mid(first);
}

// A field that fails to read becomes 0, and that 0 is stored as the coordinate or height.
double ValueOf(const QString& numberText)
{
    try {
        return LeadingNumber(numberText);
    } catch (const NumberError&) {
        return 0;
    }
}

QString Formatted(double value, QStringView pattern)
{
    try {
        return FormatNumber(value, pattern);
    } catch (const NumberError&) {
        return QString();
    }
}

// A packed angle read from a degree-minute-second field, written as Formatted
// writes a number, with seconds and minutes that round to 60 carried.
QString FormattedPacked(double packed, QStringView pattern)
{
    try {
        return FormatPackedAngle(CalcValue(packed), pattern);
    } catch (const NumberError&) {
        return QString();
    }
}

} // namespace

int CountDmsSymbols(const QString& text)
{
    int count = 0;
    for (QChar c : text)
        if (c == u'°' || c == u'′' || c == u'″')
            ++count;
    return count;
}

QString HalfWidthCoordinateText(const QString& text)
{
    // The empty text, a lone CR, and any text whose first character sorts below CR all give an
    // empty result.
    if (text <= kCr)
        return QString();
    QString s = text;
    s.replace(QChar(0x3000), u' ');
    // The four-blank pass runs first. A run of 8 blanks becomes 2 here and 1 at the two-blank
    // pass; very long runs can keep several blanks.
    s.replace(QStringLiteral("    "), QStringLiteral(" "));
    s.replace(QStringLiteral("   "), QStringLiteral(" "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    static const struct { char16_t from, to; } kMap[] = {
        {u'―', u'-'}, {u'＋', u'+'}, {u'·', u'.'}, {u'．', u'.'}, {u'，', u','}, {u'＃', u'#'},
        {u'＠', u'@'}, {u'＊', u'*'}, {u'＆', u'&'}, {u'／', u'/'},
    };
    for (const auto& m : kMap)
        s.replace(QChar(m.from), QChar(m.to));
    // Full-width digits U+FF10 to U+FF19 are mapped to ASCII by their offset from the full-width
    // zero.
    for (char16_t d = 0; d < 10; ++d)
        s.replace(QChar(char16_t(u'０' + d)), QChar(char16_t(u'0' + d)));
    return s;
}

QString LeadingNumberText(const QString& text)
{
    // Upper-casing lets a lower-case exponent 'e' pass the scan below as 'E'.
    QString t = TrimBlanks(text).toUpper();
    if (t.isEmpty())
        return QString();
    bool sawDigit = false;
    // The scan cuts the text at its first character that is not a digit, point, sign or E. "12.5m"
    // gives "12.5", while "m12" gives empty because no digit came first.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            sawDigit = true;
        } else if (c != u'.' && c != u'+' && c != u'-' && c != u'E') {
            if (!sawDigit)
                return QString();
            t.truncate(i);
            break;
        }
    }
    try {
        return DoubleToText(LeadingNumber(t));
    } catch (const NumberError&) {
        return QString();
    }
}

QString ParseCoordinateText(const QString& text, int& rowCount, std::vector<QString>& ids,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>& heights, bool latitudeLongitude, QString& order,
                            QString& zone)
{
    // Index 0 is never used, so each array needs capacity + 1 elements. A capacity below 1 is
    // treated as 1.
    const int capacity = rowCount < 1 ? 1 : rowCount;
    for (auto* v : {&xs, &ys, &heights})
        if (v->size() < size_t(capacity) + 1)
            v->resize(size_t(capacity) + 1);
    if (ids.size() < size_t(capacity) + 1)
        ids.resize(size_t(capacity) + 1);

    // Arguments: the zone rounded half to even, then held to 1..239.
    int zoneNumber = 0;
    {
        // nearbyint uses the current rounding mode, which by default rounds half to even, so 2.5
        // gives 2. A zone of 0 means none, and zone 5 is written "05".
        const double z = std::nearbyint(ValueOf(zone));
        if (z >= 1 && z <= 239)
            zoneNumber = static_cast<int>(z);
    }
    zone = zoneNumber ? QStringLiteral("%1").arg(zoneNumber, 2, 10, QLatin1Char('0')) : QString();
    order = order.toUpper();
    if (order != u"XYH" && order != u"YXH")
        order = QStringLiteral("XYH");
    const bool xFirst = order == u"XYH";
    if (DataSeparator.size() != 1 || DataSeparator.at(0) < u' ')
        DataSeparator = QStringLiteral(",");
    const QChar sep = DataSeparator.at(0);

    // Normalising: one CR ends each line, full-width characters are mapped, and
    // runs of empty lines collapse. A line feed alone ends a line too (Qt's text
    // boxes end lines so); dropping it would run two points together into one row.
    QString s = TrimBlanks(QString(text).replace(u'\t', u',')) + kCr;
    s.replace(kCrLf, kCr);
    s = HalfWidthCoordinateText(s);
    s.replace(u'\n', u'\r');
    // Each pass halves a run of CRs, so four passes bring a run of up to 16 down to one.
    for (int i = 0; i < 4; ++i)
        s.replace(QStringLiteral("\r\r"), kCr);
    if (s <= kCr) {
        rowCount = 0;
        DmsRowCount = 0;
        DmsLineCount = 0;
        return QStringLiteral("文本中没有发现格式数据！");
    }

    QString title, listing;
    int accepted = 0, dmsFields = 0, dmsLines = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    qsizetype start = 0;
    for (qsizetype p = s.indexOf(u'\r'); p >= 0; start = p + 1, p = s.indexOf(u'\r', start)) {
        // The line keeps its own CR.
        const QString line = TrimLeadingBlanks(s.mid(start, p - start + 1));
        int separators = 0, digits = 0;
        for (QChar c : line) {
            if (c == sep)
                ++separators;
            if (c >= u'0' && c <= u'9')
                ++digits;
        }
        // A rejected line whose text begins with '*' becomes the title, but only the first such
        // line.
        if (separators < 1 || digits < 2 || digits < separators) {
            if (title.isEmpty() && line.startsWith(u'*'))
                title = line;
            continue;
        }

        const QStringList fields = line.chopped(1).split(sep);
        // A line without an ID gets one from its row number: the third accepted row is "003D".
        const bool hasId = !QStringLiteral("0123456789.+-").contains(line.at(0));
        const int first = hasId ? 1 : 0; // index of the first coordinate field
        auto field = [&](int i) { return i < fields.size() ? fields.at(i) : QString(); };
        const QString id = hasId ? fields.at(0)
                                 : QStringLiteral("%1D").arg(accepted + 1, 3, 10, QLatin1Char('0'));
        QString coord[2] = {field(first), field(first + 1)};
        bool withSigns = false;
        bool packed[2] = {false, false};
        int firstSigned = -1;
        for (int k = 0; k < 2; ++k) {
            // The core converts an angle-marked field to packed-degree text before the leading
            // number is taken.
            if (CountDmsSymbols(coord[k]) >= 1) {
                packed[k] = true;
                coord[k] = DecDmsTextToNumber(CalcValue(coord[k])).toText();
                withSigns = true;
                if (firstSigned < 0)
                    firstSigned = first + k;
            }
            coord[k] = LeadingNumberText(coord[k]);
        }
        const QString heightText = LeadingNumberText(field(first + 2));
        if (firstSigned >= 0)
            dmsFields += int(fields.size()) - firstSigned;

        // Both coordinate texts must sort after a blank, so an empty one drops the line.
        if (!(coord[0] > u" " && coord[1] > u" "))
            continue;
        const int i = ++accepted;
        if (withSigns)
            ++dmsLines;
        ids[i] = id;
        QString listId = TrimBlanks(id);
        const int width = DisplayWidth(listId);
        // IDs up to 3 display columns wide are padded on the left to 4 columns.
        if (width <= 3)
            listId.prepend(QString(4 - width, u' '));

        const double v0 = ValueOf(coord[0]), v1 = ValueOf(coord[1]);
        double x = xFirst ? v0 : v1;
        double y = xFirst ? v1 : v0;
        // A planar Y without a zone prefix gets one. With zone 39, Y = 500123.4 becomes
        // 39500123.4.
        if (!latitudeLongitude && zoneNumber != 0 && y >= 0 && y <= 999999.999)
            y += zoneNumber * 1000000.0;
        xs[i] = x;
        ys[i] = y;
        // The first accepted row seeds the extremes that the warnings test.
        if (i == 1) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }

        const double shown[2] = {xFirst ? x : y, xFirst ? y : x};
        QString shownText[2];
        for (int k = 0; k < 2; ++k) {
            // Angles are listed as degree-minute-second text. Planar values use three decimals, or
            // nine when the line held an angle field.
            shownText[k] = latitudeLongitude
                ? DecDmsNumberToText(CalcValue(shown[k]))
                : !withSigns ? Formatted(shown[k], u"#####0000.000")
                : packed[k]  ? FormattedPacked(shown[k], u"#00.000000000")
                             : Formatted(shown[k], u"#00.000000000");
        }
        // A missing height is stored as 0, and a height of 0 is left out of the listing.
        const double h = heightText.isEmpty() ? 0 : ValueOf(heightText);
        heights[i] = h;

        const QString gap = latitudeLongitude ? QString() : QStringLiteral(" ");
        const QString between = gap + sep + u' ';
        QString row = listId + between + shownText[0] + between + shownText[1];
        if (h != 0)
            row += between + Formatted(h, u"##00.000");
        listing += row + kCrLf;

        // Once the capacity is reached a message box tells the user and the remaining lines are
        // not read.
        if (i == capacity) {
            const QString n = QString::number(capacity);
            ShowMessage(QStringLiteral("有效数据行数达到或超过了 ") + n + QStringLiteral(" 行！") + kCrLf + kCrLf
                            + QStringLiteral("程序默认处理前 ") + n + QStringLiteral(" 行数据！后部数据舍弃了！"),
                        QStringLiteral("请留意数据行数限制："), MessageButtons::Ok);
            break;
        }
    }

    // The title goes on first. Each warning is then put above it, so the last warning that applies
    // stands at the top.
    if (!title.isEmpty())
        listing = title + kCrLf + listing;
    rowCount = accepted;
    DmsRowCount = dmsFields;
    DmsLineCount = dmsLines;
    if (accepted == 0)
        return QStringLiteral("该文本中没有发现有效的格式数据!!!");

    auto warn = [&](bool applies, const QString& warning) {
        if (applies)
            listing = warning + kCrLf + listing;
    };
    if (latitudeLongitude) {
        warn(maxX > 90, QStringLiteral("┈┈ 有纬度数据大于90度错误！！！"));
        warn(minX < -90, QStringLiteral("┈┈ 有纬度数据小于-90度错误！！！"));
        warn(maxY > 180, QStringLiteral("┈┈ 有经度数据大于180度错误！！！"));
        warn(minY < -180, QStringLiteral("┈┈ 有经度数据小于-180度错误！！！"));
    } else {
        // Only the smallest Y is tested, so a single Y of 180 or less in the list is enough to
        // raise this note.
        warn(minY <= 180, QStringLiteral("┈┈ 留意：部分数据 Y 小于180 ！！！"));
        warn(maxX > 20002137.5, QStringLiteral("┈┈ 有公里网数据 X 偏大异常错误！！！"));
        warn(maxY > 239999999, QStringLiteral("┈┈ 有公里网数据 Y 偏大异常错误！！！"));
    }
    return listing;
}

} // namespace qy
