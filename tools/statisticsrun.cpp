#include "tools/statisticsrun.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "core/statistics.h"
#include "core/textnorm.h"
#include "tools/columnarrays.h"
#include "tools/texttable.h"

namespace qy {

const QString StatisticFailedText = QStringLiteral("超出范围，无法计算");
const QString StatisticNoValueText = QStringLiteral("无值（平均值为 0）");

QString StatisticsFormat(int leadingTextColumns)
{
    switch (leadingTextColumns) {
    case 1:
        return QStringLiteral("123456");
    case 2:
        return QStringLiteral("1823456");
    case 3:
        return QStringLiteral("18923456");
    default:
        return QStringLiteral("23456");
    }
}

namespace {

struct ColumnOutcome {
    ColumnStatisticTexts texts;
    ColumnStatisticTexts problems; // the core's message for a statistic it could not compute
};

// A statistic as the core computed it, with the message the core logged while
// computing it (empty when it logged nothing): a routine that cannot compute
// logs and hands back a fallback value, which is no result.
struct Computed {
    CalcValue value;
    QString problem;
};

template <typename Compute>
Computed Attempt(Compute compute)
{
    const int before = CalcErrorCount;
    Computed c{compute(), QString()};
    if (CalcErrorCount > before)
        c.problem = CalcLastError;
    return c;
}

// The statistics of a column of n values, values[1..n].
ColumnOutcome StatisticsOf(int n, int decimals, const CalcArray& values)
{
    ColumnOutcome out;
    ColumnStatisticTexts& texts = out.texts;
    if (n < 1) {
        texts.fill(QStringLiteral(" "));
        return out;
    }
    // A box shows the value rounded, or the failure text when computing or
    // rounding it logged a message.
    auto show = [&out, decimals](StatisticRow row, const Computed& c) {
        const auto r = static_cast<std::size_t>(row);
        Computed shown = c;
        if (shown.problem.isEmpty())
            shown = Attempt([&c, decimals] { return RoundToDecimals(c.value, decimals); });
        out.problems[r] = shown.problem;
        out.texts[r] = shown.problem.isEmpty() ? ValueText(shown.value) : StatisticFailedText;
    };
    auto zeroIfEmpty = [](Computed c) {
        if (c.value.isEmpty())
            c.value = Decimal();
        return c;
    };
    // A square of a standard deviation that could not be computed is no result either.
    auto squared = [](const Computed& c) {
        return c.problem.isEmpty() ? Attempt([&c] { return CalcMultiply(c.value, c.value); }) : c;
    };

    // One pass serves all eight routines, in the order the boxes are filled.
    ArrayPass pass(n, values);
    const Computed s = zeroIfEmpty(Attempt([&pass] { return pass.SampleStdDev(); }));
    const Computed sigma = zeroIfEmpty(Attempt([&pass] { return pass.PopulationStdDev(); }));
    texts[StatCount] = QString::number(n);
    show(StatMin, Attempt([&pass] { return pass.Min(); }));
    show(StatMax, Attempt([&pass] { return pass.Max(); }));
    const Computed mean = Attempt([&pass] { return pass.Mean(); });
    show(StatMean, mean);
    show(StatSum, Attempt([&pass] { return pass.Sum(); }));
    // A deviation over a mean of 0 has no value: the box says so in words.
    const bool noVariation = mean.problem.isEmpty() && VariationHasNoValue(mean.value);
    auto variation = [&](StatisticRow row, bool sample) {
        if (!noVariation) {
            show(row, Attempt([&pass, sample] { return sample ? pass.SampleVariation() : pass.PopulationVariation(); }));
            return;
        }
        const auto r = static_cast<std::size_t>(row);
        out.texts[r] = StatisticNoValueText;
        out.problems[r] = QStringLiteral("平均值为 0，变异系数（均方差 / 平均值）没有值。");
    };
    show(StatSampleStdDev, s);
    show(StatSampleVariance, squared(s));
    variation(StatSampleVariation, true);
    show(StatPopulationVariance, squared(sigma));
    variation(StatPopulationVariation, false);
    show(StatPopulationStdDev, sigma);
    return out;
}

// Kept between columns and runs: a long column's array is not allocated afresh.
CalcArray& ColumnBuffer()
{
    static CalcArray values;
    return values;
}

// The column of n values read by read(1..n) with entry 0 empty, read in
// order (what reading logs and marks comes in that order) unless n < 1.
template <typename Read>
const CalcArray& ReadColumn(int n, Read read)
{
    CalcArray& values = ColumnBuffer();
    values.clear();
    if (n < 1) {
        GiveBackSpareRoom(values);
        return values;
    }
    values.reserve(static_cast<std::size_t>(n) + 1);
    values.emplace_back(); // entry 0 is not used
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
        values.push_back(read(i));
    GiveBackSpareRoom(values);
    return values;
}

// Replaces each of the numbers 1..n with what ToCalcNumberOfText reads back
// from its text, where that reading reads no text and marks nothing: a decimal
// that ToCalcNumber keeps comes back as itself, or without the trailing zeros
// of its fraction. True when that held for all n; false at the first other
// number, which only reading in order (ReadColumn) may read, as may the rest.
bool ReadBackInPlace(int n, CalcArray& numbers)
{
    if (static_cast<long long>(n) > static_cast<long long>(numbers.size()) - 1)
        return false;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        CalcValue& v = numbers[i];
        if (!ToCalcNumberKeeps(v))
            return false;
        if (TextDropsTrailingZeros(v.decimal()))
            v = ToCalcNumberOfText(v);
    }
    return true;
}

// Normalising maps full-width and variant characters and Chinese numerals,
// none of them ASCII, one character for one: a pasted table of plain ASCII has
// nothing to map, and a long one is not scanned for each of them. It decides
// where the fields are (a full-width comma separates like a comma) and what
// the text columns show; the number cells are read as typed.
QString Normalised(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return NormaliseFullWidthText(text);
    }
    return text;
}

// True when the last build put no value into any number column while the rows
// held values in their text columns: the leading text columns took them all.
bool NoNumberColumn()
{
    for (const int count : ColumnCounts) {
        if (count > 0)
            return false;
    }
    return SlotWidths[1] > 0 || SlotWidths[8] > 0 || SlotWidths[9] > 0;
}

} // namespace

ColumnStatisticTexts ColumnStatistics(int column, int decimals)
{
    const std::size_t k = static_cast<std::size_t>(column - 1);
    const CalcArray& texts = ColumnValues[k];
    const int n = ColumnCounts[k];
    return StatisticsOf(n, decimals, ReadColumn(n, [&texts](std::size_t i) { return ToCalcNumber(texts[i]); })).texts;
}

QString LeftOutCellsMessage()
{
    if (TiQvLeftOutCount == 0)
        return QString();
    QString message = TiQvLeftOutCount > int(TiQvLeftOutCells.size())
        ? QStringLiteral("有 %1 个数据没有参加统计，前 %2 个是：").arg(TiQvLeftOutCount).arg(TiQvLeftOutCells.size())
        : QStringLiteral("有 %1 个数据没有参加统计：").arg(TiQvLeftOutCount);
    for (std::size_t i = 0; i < TiQvLeftOutCells.size(); ++i) {
        const TiQvLeftOutCell& cell = TiQvLeftOutCells[i];
        message += QStringLiteral("\r\n第 %1 行第 %2 项").arg(cell.row).arg(cell.field);
        if (cell.column > 0)
            message += QStringLiteral("（第 %1 列数字）").arg(cell.column);
        message += QStringLiteral("：“") + cell.text + QStringLiteral("”") + TypedFaultWords(cell.fault)
            + (i + 1 < TiQvLeftOutCells.size() ? QStringLiteral("；") : QStringLiteral("。"));
    }
    return message;
}

OtherShapeRows RowsOfAnotherShape(const QString& format)
{
    OtherShapeRows rows;
    std::vector<int> valued; // the rows holding a value
    for (int r = 1; r <= TiQvRowCount; ++r) {
        if (TiQvRows[static_cast<std::size_t>(r)].valueFields > 0)
            valued.push_back(r);
    }
    const std::size_t n = valued.size();
    if (n == 0)
        return rows;
    const auto rowAt = [&](std::size_t k) -> const TiQvRow& { return TiQvRows[static_cast<std::size_t>(valued[k])]; };
    const auto fields = [&](std::size_t k) { return rowAt(k).valueFields; };
    // The block's first row: the first one, unless it is a line with more
    // fields than the two or more rows right below it, which agree. A
    // spreadsheet's row keeps its cells: it stays the first, and keeps its
    // TABs when written back, so that the next click reads it alike.
    std::size_t first = 0;
    if (n >= 3 && fields(1) < fields(0) && fields(2) == fields(1)) {
        if (rowAt(0).pasted)
            rows.tabbed.push_back(valued[0]);
        else
            first = 1;
    }
    rows.first = valued[first];
    const int firstFields = fields(first);
    if (first == 1)
        rows.longer.push_back(valued[0]);

    // The leading text columns: the slots of the format's text digits.
    std::vector<int> textSlots;
    for (const QChar c : format) {
        const int slot = c.unicode() - u'0';
        if (slot == 1 || slot == 8 || slot == 9)
            textSlots.push_back(slot);
    }
    std::vector<int> textInFirst; // the text slots where the first row has no number
    for (const int slot : textSlots) {
        const TiQvRow& row = rowAt(first);
        if (IsPresentValue(row[slot]) && !ReadSlot(row, slot).reads())
            textInFirst.push_back(slot);
    }
    for (std::size_t k = first + 1; k < n; ++k) {
        const TiQvRow& row = rowAt(k);
        if (row.valueFields > firstFields) {
            // A spreadsheet's row keeps its cells: it counts, and keeps its TABs.
            (row.pasted ? rows.tabbed : rows.longer).push_back(valued[k]);
            continue;
        }
        bool other = row.valueFields < firstFields;
        for (std::size_t i = 0; i < textInFirst.size() && !other; ++i)
            other = ReadSlot(row, textInFirst[i]).reads();
        if (other)
            rows.other.push_back(valued[k]);
    }
    return rows;
}

namespace {

// Rows named by their line numbers: "第 3 行", "第 3、7 行", and beyond eight
// the first eight and how many ("第 3、4、5、6、7、8、9、10 等 12 行").
QString LinesNamed(const std::vector<int>& lines)
{
    constexpr std::size_t kNamed = 8;
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i)
        numbers << QString::number(lines[i]);
    QString named = QStringLiteral("第 ") + numbers.join(QStringLiteral("、"));
    if (lines.size() > kNamed)
        return named + QStringLiteral(" 等 %1 行").arg(lines.size());
    return named + QStringLiteral(" 行");
}

} // namespace

QString OtherShapeMessage(const OtherShapeRows& rows, int leadingTextColumns)
{
    QStringList notes;
    if (!rows.longer.empty())
        notes << LinesNamed(rows.longer)
                     + QStringLiteral("的数据项比第 %1 行多（数中间写了分隔符，例如用逗号作小数点），"
                                      "这些行的数会错列，没有参加统计，保留原样。")
                           .arg(rows.first);
    const QString first = QStringLiteral("第 %1 行").arg(rows.first);
    if (!rows.other.empty() && leadingTextColumns == 0)
        notes << LinesNamed(rows.other) + QStringLiteral("的数据项比") + first
                     + QStringLiteral("少，这些行缺少的列没有数据参加统计。");
    else if (!rows.other.empty())
        notes << LinesNamed(rows.other)
                     + QStringLiteral("与%2的形式不同（数据项比%2少，或前 %1 列序号中是数字），"
                                      "已按“前 %1 列为序号”读取：序号列中的数字不参加统计。\r\n"
                                      "如果这些数字也要统计，请把它们放在与%2相同的列中，或修改“前 %1 列为序号”。")
                           .arg(leadingTextColumns)
                           .arg(first);
    return notes.join(QStringLiteral("\r\n"));
}

QString NoNumberColumnMessage(int leadingTextColumns)
{
    return QStringLiteral("前 %1 列为序号，除去这些序号列，数据中已没有可统计的数字列。\r\n"
                          "如果第一列就是要统计的数值，请选择“前 0 列为序号”后再统计。")
        .arg(leadingTextColumns);
}

StatisticsRun RunStatistics(const QString& text, int leadingTextColumns, const QString& separator, int decimals)
{
    ResetCalcState();
    const QString format = StatisticsFormat(leadingTextColumns);
    StatisticsRun run;
    // The last run's column entries share their texts with the rows that the
    // split is about to write over: given up first, those texts' storage takes
    // the new ones in place. The build re-creates the arrays in any case.
    for (CalcArray& column : ColumnValues)
        column.clear();
    // The rows, fields and text columns are those of the normalised text; the
    // number cells are read as typed.
    SplitTextTable(Normalised(text), separator, format, text);
    run.separator = TiQvSeparator;
    // The rows shaped otherwise, decided before the numbers are read: a row
    // longer than the block's gives nothing to the figures and stays as typed.
    const OtherShapeRows shapes = RowsOfAnotherShape(format);
    for (const int r : shapes.longer)
        TiQvRows[static_cast<std::size_t>(r)].keptAsTyped = true;
    for (const int r : shapes.tabbed)
        TiQvRows[static_cast<std::size_t>(r)].keepTabs = true;
    // The column values are the texts of these numbers: reading a text back is
    // left to ToCalcNumberOfText, which needs no text for a plain decimal.
    // Kept from run to run: a long table's arrays are not allocated afresh.
    static std::array<CalcArray, ColumnArrayCount> numbers;
    run.text = BuildColumnArrays(run.separator, format, true, numbers);
    ResetCalcState();
    if (NoNumberColumn()) {
        run.refusal = NoNumberColumnMessage(leadingTextColumns);
        run.text = text;
    } else {
        QStringList notes;
        for (const QString& note : {LeftOutCellsMessage(), OtherShapeMessage(shapes, leadingTextColumns)}) {
            if (!note.isEmpty())
                notes << note;
        }
        run.notice = notes.join(QStringLiteral("\r\n\r\n"));
    }
    for (std::size_t k = 0; k < ColumnArrayCount; ++k) {
        CalcArray& column = numbers[k];
        const int n = ColumnCounts[k];
        ColumnOutcome outcome = StatisticsOf(
            n, decimals,
            ReadBackInPlace(n, column)
                ? column
                : ReadColumn(n, [&column](std::size_t i) { return ToCalcNumberOfText(column[i]); }));
        run.columns[k] = outcome.texts;
        run.problems[k] = outcome.problems;
    }
    return run;
}

} // namespace qy
