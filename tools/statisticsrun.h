#pragma once
// The statistics of up to five number columns of a delimited text: the text is
// normalised (full-width forms to plain ones), split by the text table with the
// format of its number of leading text columns, rewritten with aligned columns,
// and each number column gets its count, extremes, mean, sum, sample and
// population variance, standard deviation and coefficient of variation.
#include <QString>
#include <array>

namespace qy {

// The eleven statistics of a column, top to bottom as the window shows them.
enum StatisticRow {
    StatCount,
    StatMin,
    StatMax,
    StatMean,
    StatSum,
    StatSampleVariance,
    StatSampleStdDev,
    StatSampleVariation,
    StatPopulationVariance,
    StatPopulationStdDev,
    StatPopulationVariation,
    StatisticRowCount
};

using ColumnStatisticTexts = std::array<QString, StatisticRowCount>;

struct StatisticsRun {
    QString text;      // the data text rewritten (rows end in CR LF)
    QString separator; // the separator the split used
    std::array<ColumnStatisticTexts, 5> columns;
};

// The table format for 0 to 3 leading text columns: "23456", "123456",
// "1823456", "18923456".
QString StatisticsFormat(int leadingTextColumns);

// The statistics texts of number column 1..5 of the column arrays: a single
// blank in every row for a column without values; otherwise the count, and
// every other statistic rounded to `decimals` places.
ColumnStatisticTexts ColumnStatistics(int column, int decimals);

// The whole run of the statistics button over a data text (lines ending CR LF).
// The calculation error state is cleared at the start and after the split, so
// nothing that reading the text logged remains.
StatisticsRun RunStatistics(const QString& text, int leadingTextColumns, const QString& separator,
                            int decimals);

} // namespace qy
