#pragma once
// The statistics of up to five number columns of a delimited text: the text is
// split by the text table with the format of its number of leading text
// columns, its separators and text columns taken as normalised (full-width
// forms and Chinese numerals to plain ones) and its number cells as typed,
// rewritten with aligned columns,
// and each number column gets its count, extremes, mean, sum, sample and
// population variance, standard deviation and coefficient of variation.
#include <QString>
#include <array>
#include <vector>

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

// What a box shows for a statistic that the core could not compute (a value
// beyond the range of its numbers): never a number, not even the fallback
// value the core hands back, nor anything computed from such a value.
extern const QString StatisticFailedText;
// What a coefficient of variation box shows for a column whose mean is 0: the
// coefficient (a standard deviation over the mean) has no value, and the pole
// value the core hands back in its place is no number to show.
extern const QString StatisticNoValueText;

struct StatisticsRun {
    QString text;      // the data text rewritten (rows end in CR LF)
    QString separator; // the separator the split used
    std::array<ColumnStatisticTexts, 5> columns;
    // Per box, why it shows no number: the core's message when the statistic
    // could not be computed (the box then shows StatisticFailedText), or why
    // a coefficient has no value (StatisticNoValueText); empty for the others.
    std::array<ColumnStatisticTexts, 5> problems;
    // Not empty when the leading text columns left no column of numbers: the
    // message to show; `text` is then the data text exactly as given.
    QString refusal;
    // Not empty when the run left cells out (no number, or beyond the range)
    // or read rows of another shape than the first one: the message to show
    // after the results.
    QString notice;
};

// The table format for 0 to 3 leading text columns: "23456", "123456",
// "1823456", "18923456".
QString StatisticsFormat(int leadingTextColumns);

// The statistics texts of number column 1..5 of the column arrays: a single
// blank in every row for a column without values; otherwise the count, and
// every other statistic rounded to `decimals` places (StatisticFailedText for
// one the core could not compute, StatisticNoValueText for a coefficient of
// variation of a zero mean).
ColumnStatisticTexts ColumnStatistics(int column, int decimals);

// The message when `leadingTextColumns` text columns leave no column of numbers.
QString NoNumberColumnMessage(int leadingTextColumns);

// The message on the cells that the last table build left out of their
// columns: how many, and the first few (TiQvLeftOutCells) by row, field and
// column with the reason each does not read; empty when it left none out.
QString LeftOutCellsMessage();

// The rows of the last split that hold a value and are shaped otherwise than
// the block's first row, by their line numbers (blank fields after a row's
// last value, as a trailing TAB leaves, are no fields of it). The block's
// first row is the first row holding a value, unless that is a line with more
// fields than the two or more rows right below it, which agree: then it is
// `longer` itself, and the next row is the first (a pasted table's row stays
// the first, and is `tabbed`).
//
// `longer`: a row split at the chosen separator with more fields than the
// first row: a decimal comma splits a number in two, and every number after
// it would move into the next column. A row of a pasted table (split at its
// TABs) is never longer: a spreadsheet's cell holds no separator, and a
// column may hold a value where the first row has none; such a row is
// `tabbed` and keeps its TABs when written back, so that it reads alike.
//
// `other`: a row with fewer fields than the first row, or with a number in a
// leading text column where the first row has a text that is no number;
// columns of different lengths count each of their values.
struct OtherShapeRows {
    std::vector<int> longer;
    std::vector<int> other;
    std::vector<int> tabbed;
    int first = 0;
};
OtherShapeRows RowsOfAnotherShape(const QString& format);
// The message on such rows, the longer ones first, each kind naming its rows
// by their line numbers; empty when there are none.
QString OtherShapeMessage(const OtherShapeRows& rows, int leadingTextColumns);

// The whole run of the statistics button over a data text (lines ending CR LF).
// The calculation error state is cleared at the start and after the split, so
// nothing that reading the text logged remains. A text whose rows hold values
// but none of them in a number column is refused (`refusal`) and not rewritten;
// cells left out and rows of another shape are said in `notice`. A row longer
// than the block's rows gives no values and is written back exactly as typed;
// the rewritten text reads as the text did, so a second run gives the same
// figures and the same notice.
StatisticsRun RunStatistics(const QString& text, int leadingTextColumns, const QString& separator,
                            int decimals);

} // namespace qy
