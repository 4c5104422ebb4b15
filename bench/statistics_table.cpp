// Speed of the statistics over a pasted table of 10,000 rows and five number
// columns: normalising, splitting, rebuilding the aligned text and the eleven
// statistics of each column, as the statistics button runs them. Aim: under 50 ms.
#include <benchmark/benchmark.h>

#include <QString>

#include "core/engine.h"
#include "tools/statisticsrun.h"

namespace {

// Rows such as "P00017 , 1234.567 , -88.25 , 0.0042 , 17 , 3456789.125".
QString PastedTable(int rows, bool withIds)
{
    QString text;
    for (int i = 1; i <= rows; ++i) {
        if (withIds)
            text += QStringLiteral("P%1 , ").arg(i, 5, 10, QLatin1Char('0'));
        text += QStringLiteral("%1.%2 , -%3.25 , 0.00%4 , %5 , %6.125\r\n")
                    .arg(1000 + i % 977)
                    .arg(i % 1000, 3, 10, QLatin1Char('0'))
                    .arg(i % 89)
                    .arg(i % 97)
                    .arg(i % 31)
                    .arg(3456789 + i * 7);
    }
    return text;
}

void RunTable(benchmark::State& state, bool withIds, int rows = 10000)
{
    qy::HighPrecision = -1;
    qy::DmsSecondsFormat = QStringLiteral("00.00000");
    const QString text = PastedTable(rows, withIds);
    for (auto _ : state) {
        const qy::StatisticsRun run = qy::RunStatistics(text, withIds ? 1 : 0, QStringLiteral(","), 15);
        benchmark::DoNotOptimize(run.columns[4][qy::StatSum]);
    }
}

void BM_StatisticsOfFiveColumns(benchmark::State& state)
{
    RunTable(state, false);
}
BENCHMARK(BM_StatisticsOfFiveColumns)->Unit(benchmark::kMillisecond);

void BM_StatisticsOfFiveColumnsWithIds(benchmark::State& state)
{
    RunTable(state, true);
}
BENCHMARK(BM_StatisticsOfFiveColumnsWithIds)->Unit(benchmark::kMillisecond);

// The same table of 100 to 100,000 rows: the time per row should not grow.
void BM_StatisticsByRows(benchmark::State& state)
{
    RunTable(state, false, int(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StatisticsByRows)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
