#include "fieldtools/pointlist.h"

#include <exception>

#include "core/numbers.h"
#include "core/numbertext.h"
#include "core/rounding.h"
#include "grid/text/cellreading.h"
#include "grid/text/pointlines.h"
#include "tools/columnarrays.h"
#include "platform/text.h"

namespace qy {

int PointListRowCount = 0;
std::vector<PointListFault> PointListUnread;

namespace {

// A number field: its calculation number, or its text, trimmed, when it does
// not read (the calculation refuses such an entry by name). Read as typed:
// "—500000", "_500000", "╋5", "500000、12" and a comma inside a spreadsheet's
// cell ("6，906", "211,845.753") are no numbers.
CalcValue NumberField(QStringView field, int row, int column)
{
    const NumberReading reading = ReadNumber(field);
    const QString typed = field.toString().trimmed();
    if (reading.reads()) {
        if (column != 4 || IsHeight(reading.value))
            return ToCalcNumber(CalcValue(reading.plain()));
        // No height, whatever the columns say: a coordinate in H's place.
        PointListUnread.push_back({row, column, typed, TypedFault::None, HeightRangeWords()});
        return CalcValue(typed);
    }
    PointListUnread.push_back({row, column, typed, reading.fault, {}});
    return CalcValue(typed);
}

// How the list is cut: fields separated by commas, where "，", ";", "；", "／"
// and "/" separate as "," does; an ID first as the window's setting says; ID,
// X, Y and H and nothing after them.
// The characters besides "," that separate the list's fields.
const QString kAlsoSeparators = QStringLiteral("，;；／/");

PointLineRules ListRules(bool ids)
{
    PointLineRules rules;
    rules.separator = u',';
    rules.alsoSeparators = kAlsoSeparators;
    rules.rest = PointRest::Nothing;
    rules.idSetting = ids ? 1 : 0;
    return rules;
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
        const bool ids = hasIds != 0;
        const PointBlock block = ReadPointLines(text, ListRules(ids));
        // The rows are the lines of the text, numbered as given; an empty line
        // is an empty row.
        const int rows = block.lines.empty() ? 0 : block.lines.back().line;
        ResetColumnArrays(rows + 1);
        PointListUnread.clear();
        // A list with a line that does not fit its columns stays as typed.
        const QString takes = ids ? QStringLiteral("点号、X、Y 和 H") : QStringLiteral("X、Y 和 H");
        for (const PointLine& line : block.lines)
            if (!line.fits())
                PointListUnread.push_back(
                    {line.line, 0, line.typed, TypedFault::None, PointMisfitSentence(line, block, takes)});
        const bool keepText = !PointListUnread.empty();

        auto store = [](int column, size_t row, const CalcValue& value) {
            ColumnValues[size_t(column - 1)][row] = value;
            ++ColumnCounts[size_t(column - 1)];
        };
        for (const PointLine& line : block.lines) {
            if (!line.fits())
                continue;
            const size_t row = size_t(line.line);
            if (ids) {
                // An ID is kept as typed: "测站1", "甲27", "K1+200 左" and "K1+200 右" stay apart.
                const QString id = TrimBlanks(line.id);
                if (!id.isEmpty())
                    store(1, row, CalcValue(id));
            } else {
                ColumnValues[0][row] = CalcValue(std::int32_t(row));
            }
            const QString* numbers[3] = {&line.first, &line.second, &line.height};
            for (int k = 0; k < 3; ++k)
                if (!numbers[k]->isEmpty())
                    store(k + 2, row, NumberField(*numbers[k], int(row), k + 2));
        }
        PointListRowCount = rows;
        if (keepText)
            return text;

        const size_t n = size_t(PointListRowCount);
        // Columns line up in display columns: a character outside the
        // single-byte range (an ID "测站1") takes two.
        std::array<std::vector<QString>, 5> cells;
        std::array<std::vector<int>, 5> widths;
        std::array<int, 5> width{};
        for (size_t c = 0; c < 5; ++c) {
            cells[c].reserve(n);
            widths[c].reserve(n);
            for (size_t i = 1; i <= n; ++i) {
                // Each cell quoted where the list's reader would cut it (an
                // ID "K1/2", "A,B"), so that the list reads back as written.
                cells[c].push_back(QuotedField(ColumnEntryText(ColumnValues[c][i]), u',', c == 0, kAlsoSeparators));
                widths[c].push_back(DisplayWidth(cells[c].back()));
                width[c] = std::max(width[c], widths[c].back());
            }
        }
        auto rightAligned = [&](size_t c, size_t i) { return QString(width[c] - widths[c][i], u' ') + cells[c][i]; };
        auto leftAligned = [&](size_t c, size_t i) { return cells[c][i] + QString(width[c] - widths[c][i], u' '); };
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
