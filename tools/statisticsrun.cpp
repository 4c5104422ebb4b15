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

ColumnStatisticTexts ColumnStatistics(int column, int decimals)
{
    ColumnStatisticTexts texts;
    const std::size_t k = static_cast<std::size_t>(column - 1);
    const int n = ColumnCounts[k];
    if (n < 1) {
        texts.fill(QStringLiteral(" "));
        return texts;
    }
    // The routines read every entry as a calculation number; reading the
    // column's number texts once here gives them the same numbers without
    // reading each text again in every pass.
    const CalcArray& columnTexts = ColumnValues[k];
    CalcArray values(static_cast<std::size_t>(n) + 1);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
        values[i] = ToCalcNumber(columnTexts[i]);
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

namespace {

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

StatisticsRun RunStatistics(const QString& text, int leadingTextColumns, const QString& separator, int decimals)
{
    ResetCalcState();
    const QString format = StatisticsFormat(leadingTextColumns);
    StatisticsRun run;
    SplitTextTable(Normalised(text), separator, format);
    run.separator = TiQvSeparator;
    run.text = BuildColumnArrays(run.separator, format, true);
    ResetCalcState();
    for (int k = 1; k <= 5; ++k)
        run.columns[static_cast<std::size_t>(k - 1)] = ColumnStatistics(k, decimals);
    return run;
}

} // namespace qy
