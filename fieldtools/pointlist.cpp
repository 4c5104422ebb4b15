#include "fieldtools/pointlist.h"

#include <exception>

#include "core/numbers.h"
#include "core/numbertext.h"
#include "geodesy/linefields.h"
#include "grid/text/pointlines.h"
#include "tools/columnarrays.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

int PointListRowCount = 0;
std::vector<PointListFault> PointListUnread;

namespace {

// The ASCII form of a full-width or variant separator, point, sign or blank,
// for an ID; the character itself when it is none of them. Number fields are
// read as typed, by the core's reader.
QChar Mapped(QChar c)
{
    switch (c.unicode()) {
    case u'＋': case u'╋': case u'┼':
        return u'+';
    case u'_': case u'＿': case u'－': case u'―': case u'—': case u'─': case u'━':
        return u'-';
    case u'　':
        return u' ';
    case u'．': case u'。': case u'、':
        return u'.';
    case u'，': case u';': case u'；': case u'／': case u'/':
        return u',';
    default:
        return c;
    }
}

// The commas of a list: "，", ";", "；", "／" and "/" separate as "," does.
bool IsComma(QChar c)
{
    switch (c.unicode()) {
    case u',': case u'，': case u';': case u'；': case u'／': case u'/':
        return true;
    default:
        return false;
    }
}

bool Kept(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u',' || u == u'.' || u == u'-'
           || u == u'+' || u == u' ' || u <= 13;
}

bool Blank(QStringView field)
{
    for (QChar c : field)
        if (c != u' ' && c != u'　')
            return false;
    return true;
}

// Whether the row that starts at `start` holds a TAB (it is then split at TABs only).
bool TabRow(const QString& t, qsizetype start)
{
    for (qsizetype k = start; k < t.size() && t.at(k) != u'\r'; ++k)
        if (t.at(k) == u'\t')
            return true;
    return false;
}

bool Separator(QChar c, bool tabRow)
{
    return tabRow ? c == u'\t' : IsComma(c);
}

// An ID field tidied to ASCII, each removed character said in a message
// (`say`: a list kept as typed removes nothing and says nothing).
QString IdText(QStringView field, bool say)
{
    QString kept;
    kept.reserve(field.size());
    for (QChar c : field) {
        const QChar m = Mapped(c);
        if (Kept(m))
            kept += m;
        else if (say)
            ShowMessage(QStringLiteral("数据中存在无用的字符或汉字！已被自动清除，计算继续进行。"));
    }
    return TrimBlanks(kept);
}

// A number field: its calculation number, or its text, trimmed, when it does
// not read (the calculation refuses such an entry by name). Read as typed:
// "—500000", "_500000", "╋5" and "500000、12" are no numbers.
CalcValue NumberField(QStringView field, bool tabRow, int row, int column)
{
    const NumberReading reading = tabRow ? ReadTableCell(field) : ReadNumber(field);
    if (reading.reads())
        return ToCalcNumber(CalcValue(reading.plain()));
    const QString typed = field.toString().trimmed();
    PointListUnread.push_back({row, column, typed, reading.fault, {}});
    return CalcValue(typed);
}

// The lines of the list that cannot be cut into their fields: a line whose
// fields run together without a comma ("A、4391780.085、500000、12"), and a
// line with more fields than the list takes (a decimal comma "23,441", a
// doubled comma). Each is named in PointListUnread (column 0).
void FindLineFaults(const QString& t, bool ids)
{
    const int takes = ids ? 4 : 3; // ID, X, Y, H
    int row = 0;
    for (qsizetype start = 0; start + 1 < t.size();) {
        qsizetype cr = t.indexOf(u'\r', start);
        if (cr < 0 || cr + 1 >= t.size())
            break;
        ++row;
        const QString line = t.mid(start, cr - start);
        start = cr + 2; // the LF after the CR
        const bool tabRow = line.contains(u'\t');
        QStringList fields;
        qsizetype from = 0;
        for (qsizetype k = 0; k <= line.size(); ++k) {
            if (k < line.size() && !Separator(line.at(k), tabRow))
                continue;
            fields.append(line.mid(from, k - from));
            from = k + 1;
        }
        const QString typed = TrimBlanks(line);
        if (fields.size() == 1 && RunsFieldsTogether(typed)) {
            PointListUnread.push_back({row, 0, typed, TypedFault::None,
                                       QStringLiteral("第 %1 行“").arg(row) + typed + QStringLiteral("”")
                                           + NoSeparatorWords(u',')});
            continue;
        }
        int last = 0;
        for (int f = 0; f < fields.size(); ++f)
            if (!Blank(fields.at(f)))
                last = f + 1;
        if (last > takes) {
            const QString id = ids ? TrimBlanks(fields.at(0)) : QString();
            QString name = QStringLiteral("第 %1 行").arg(row);
            if (!id.isEmpty())
                name += QStringLiteral("（") + id + QStringLiteral("）");
            PointListUnread.push_back({row, 0, typed, TypedFault::None,
                                       name + QStringLiteral("“") + typed
                                           + QStringLiteral("”分成了 %1 项，一行只能有%2X、Y 和 H")
                                                 .arg(last)
                                                 .arg(ids ? QStringLiteral("点号、") : QString())});
        }
    }
}

} // namespace

QString ColumnEntryText(const CalcValue& entry)
{
    if (entry.isText())
        return entry.text();
    if (entry.isEmpty())
        return QString();
    return DefaultNumberText(entry);
}

void EmptyZuoBiaoProcedure() {}

QString TidyPointList(const QString& text, int hasIds)
{
    if (text.size() < 2)
        return text;
    try {
        QString t = TrimBlanks(text);
        t = t.endsWith(u'\n') ? QStringLiteral(" ") + t + QStringLiteral(" ")
                              : QStringLiteral(" ") + t + QStringLiteral("\r\n ");
        // The closing blank is never part of a field.
        const int crs = int(QStringView(t).first(t.size() - 1).count(u'\r'));

        ResetColumnArrays(crs + 1);
        PointListUnread.clear();
        // A list with a line that cannot be cut into its fields stays as typed.
        FindLineFaults(t, hasIds != 0);
        const bool keepText = !PointListUnread.empty();
        auto store = [](int column, size_t row, const CalcValue& value) {
            ColumnValues[size_t(column - 1)][row] = value;
            ++ColumnCounts[size_t(column - 1)];
        };
        const bool ids = hasIds != 0;
        // Field f of a row goes to this column (0: not stored).
        auto columnOf = [ids](int f) { return ids ? (f <= 5 ? f : 0) : (f <= 4 ? f + 1 : 0); };
        qsizetype start = 0;
        int field = 1;
        size_t row = 1;
        bool tabRow = TabRow(t, 0);
        for (qsizetype k = 0; k + 1 < t.size(); ++k) {
            const QChar c = t.at(k);
            const bool separator = Separator(c, tabRow);
            if (!separator && c != u'\r')
                continue;
            const QStringView value = QStringView(t).mid(start, std::max<qsizetype>(0, k - start));
            if (!Blank(value)) {
                if (separator && !ids)
                    ColumnValues[0][row] = CalcValue(std::int32_t(row));
                const int column = columnOf(field);
                if (column == 1) {
                    const QString id = IdText(value, !keepText);
                    if (!id.isEmpty())
                        store(1, row, CalcValue(id));
                } else if (column > 1) {
                    store(column, row, NumberField(value, tabRow, int(row), column));
                }
            }
            if (separator) {
                ++field;
                start = k + 1;
            } else {
                start = k + 2; // the LF after the CR
                field = 1;
                ++row;
                tabRow = TabRow(t, std::min(start, t.size()));
            }
        }
        PointListRowCount = int(row) - 1;

        const size_t n = size_t(PointListRowCount);
        std::array<std::vector<QString>, 5> cells;
        std::array<qsizetype, 5> width{};
        for (size_t c = 0; c < 5; ++c) {
            cells[c].reserve(n);
            for (size_t i = 1; i <= n; ++i) {
                cells[c].push_back(ColumnEntryText(ColumnValues[c][i]));
                width[c] = std::max(width[c], cells[c].back().size());
            }
        }
        auto rightAligned = [&](size_t c, size_t i) { return QString(width[c] - cells[c][i].size(), u' ') + cells[c][i]; };
        auto leftAligned = [&](size_t c, size_t i) { return cells[c][i] + QString(width[c] - cells[c][i].size(), u' '); };
        if (keepText)
            return text;
        QString out;
        for (size_t i = 0; i < n; ++i) {
            out += rightAligned(0, i) + QStringLiteral(" ,") + leftAligned(1, i) + QStringLiteral(" ,") + leftAligned(2, i)
                   + QStringLiteral(" ,") + rightAligned(3, i) + QStringLiteral(" ,") + rightAligned(4, i) + QStringLiteral("\r\n");
        }
        return out;
    } catch (const std::exception&) {
        return text;
    }
}

} // namespace qy
