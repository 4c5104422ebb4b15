// Speed of the plan of a list pasted into a grid's ID cell, of which a grid
// keeps the first 999 lines: its lines cut by commas, or by TABs as a
// spreadsheet copies them. The text is read as the grid reads it (how it is
// read decided once, then cut into the cells); only the lines the grid keeps
// are cut. Links only the grid's text routines, so that the same source
// builds against an earlier commit's libraries for a comparison.
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "grid/text/gridtext.h"
#include "grid/text/pastetext.h"

namespace {

// args: the lines, and 1 for TABs (0 commas).
void BM_PastePlan(benchmark::State& state)
{
    const bool tabs = state.range(1) != 0;
    const QString sep = tabs ? QStringLiteral("\t") : QStringLiteral(",");
    QString text;
    for (int i = 1; i <= state.range(0); ++i)
        text += QStringLiteral("P%1").arg(i) + sep + QStringLiteral("4391819.316") + sep + QStringLiteral("564702.598") + sep
            + QStringLiteral("23.441\r\n");
    qy::PasteTarget at;
    for (auto _ : state) {
        const qy::PastePlan plan = qy::PlanPaste(text, at);
        benchmark::DoNotOptimize(plan.rows.data());
        if (plan.rows.size() != size_t(std::min<int64_t>(state.range(0), qy::GridMaxRows)))
            state.SkipWithError("the list was not planned");
    }
    state.SetLabel(tabs ? "TAB lines into the ID cell" : "comma lines into the ID cell");
}
BENCHMARK(BM_PastePlan)
    ->Args({999, 0})
    ->Args({10000, 0})
    ->Args({999, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
