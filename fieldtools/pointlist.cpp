#include "fieldtools/pointlist.h"

#include <exception>

#include "core/numbers.h"
#include "core/numbertext.h"
#include "core/textnorm.h"
#include "tools/columnarrays.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

int PointListRowCount = 0;

namespace {

// The ASCII form of a full-width or variant separator, point, sign or blank;
// the character itself when it is none of them.
QChar Mapped(QChar c)
{
    switch (c.unicode()) {
    case u'＋': case u'╋': case u'┼':
        return u'+';
    case u'_': case u'＿': case u'－': case u'±': case u'―': case u'—': case u'─': case u'━':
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

bool Kept(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u',' || u == u'.' || u == u'-'
           || u == u'+' || u == u' ' || u <= 13;
}

bool Blank(QStringView field)
{
    for (QChar c : field)
        if (c != u' ')
            return false;
    return true;
}

// A number field: its number, or its text, trimmed, when it holds no number
// (the calculation refuses such an entry by name instead of reading it as 0).
CalcValue PointListNumber(const QString& field)
{
    if (!OneNumberText(field))
        return CalcValue(TrimBlanks(field));
    return ToCalcNumber(CalcValue(field));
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
        int crs = 0;
        for (qsizetype i = 0; i + 1 < t.size(); ++i) {
            t[i] = Mapped(t[i]);
            if (t[i] == u'\r')
                ++crs;
        }
        QString kept;
        kept.reserve(t.size());
        for (QChar c : t) {
            if (Kept(c))
                kept += c;
            else
                ShowMessage(QStringLiteral("数据中存在无用的字符或汉字！已被自动清除，计算继续进行。"));
        }

        ResetColumnArrays(crs + 1);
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
        for (qsizetype k = 0; k + 1 < kept.size(); ++k) {
            const QChar c = kept.at(k);
            if (c != u',' && c != u'\r')
                continue;
            const QStringView value = QStringView(kept).mid(start, std::max<qsizetype>(0, k - start));
            if (!Blank(value)) {
                if (c == u',' && !ids)
                    ColumnValues[0][row] = CalcValue(std::int32_t(row));
                const int column = columnOf(field);
                if (column == 1)
                    store(1, row, CalcValue(TrimBlanks(value.toString())));
                else if (column > 1)
                    store(column, row, PointListNumber(value.toString()));
            }
            if (c == u',') {
                ++field;
                start = k + 1;
            } else {
                start = k + 2; // the LF after the CR
                field = 1;
                ++row;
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
