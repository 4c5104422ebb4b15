#include "tools/statisticsrun.h"

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "core/statistics.h"
#include "core/textnorm.h"
#include "tools/columnarrays.h"
#include "tools/texttable.h"

namespace qy {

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

// The statistics of a column of n values, value i being read(i): the number
// that ToCalcNumber makes of the column's text at entry i.
template <typename Read>
ColumnStatisticTexts StatisticsOf(int n, int decimals, Read read)
{
    ColumnStatisticTexts texts;
    if (n < 1) {
        texts.fill(QStringLiteral(" "));
        return texts;
    }
    // The routines read every entry as a calculation number; reading the
    // column once here gives them the same numbers without reading each entry
    // again in every pass.
    CalcArray values(static_cast<std::size_t>(n) + 1);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
        values[i] = read(i);
    auto rounded = [decimals](const CalcValue& v) { return ValueText(RoundToDecimals(v, decimals)); };
    auto zeroIfEmpty = [](CalcValue v) { return v.isEmpty() ? CalcValue(Decimal()) : v; };

    // One pass serves all eight routines, in the order the boxes are filled.
    ArrayPass pass(n, values);
    const CalcValue s = zeroIfEmpty(pass.SampleStdDev());
    const CalcValue sigma = zeroIfEmpty(pass.PopulationStdDev());
    texts[StatCount] = QString::number(n);
    texts[StatMin] = rounded(pass.Min());
    texts[StatMax] = rounded(pass.Max());
    texts[StatMean] = rounded(pass.Mean());
    texts[StatSum] = rounded(pass.Sum());
    texts[StatSampleStdDev] = rounded(s);
    texts[StatSampleVariance] = rounded(CalcMultiply(s, s));
    texts[StatSampleVariation] = rounded(pass.SampleVariation());
    texts[StatPopulationVariance] = rounded(CalcMultiply(sigma, sigma));
    texts[StatPopulationVariation] = rounded(pass.PopulationVariation());
    texts[StatPopulationStdDev] = rounded(sigma);
    return texts;
}

// Normalising maps full-width and variant characters and Chinese numerals,
// none of them ASCII: a pasted table of plain ASCII has nothing to map, and a
// long one is not scanned for each of them.
QString Normalised(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return NormaliseFullWidthText(text);
    }
    return text;
}

} // namespace

ColumnStatisticTexts ColumnStatistics(int column, int decimals)
{
    const std::size_t k = static_cast<std::size_t>(column - 1);
    const CalcArray& texts = ColumnValues[k];
    return StatisticsOf(ColumnCounts[k], decimals, [&texts](std::size_t i) { return ToCalcNumber(texts[i]); });
}

StatisticsRun RunStatistics(const QString& text, int leadingTextColumns, const QString& separator, int decimals)
{
    ResetCalcState();
    const QString format = StatisticsFormat(leadingTextColumns);
    StatisticsRun run;
    SplitTextTable(Normalised(text), separator, format);
    run.separator = TiQvSeparator;
    // The column values are the texts of these numbers: reading a text back is
    // left to ToCalcNumberOfText, which needs no text for a plain decimal.
    // Kept from run to run: a long table's arrays are not allocated afresh.
    static std::array<CalcArray, ColumnArrayCount> numbers;
    run.text = BuildColumnArrays(run.separator, format, true, numbers);
    ResetCalcState();
    for (std::size_t k = 0; k < ColumnArrayCount; ++k) {
        const CalcArray& column = numbers[k];
        run.columns[k] = StatisticsOf(ColumnCounts[k], decimals,
                                      [&column](std::size_t i) { return ToCalcNumberOfText(column[i]); });
    }
    return run;
}

} // namespace qy
