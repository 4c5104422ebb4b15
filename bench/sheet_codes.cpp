// Time to make every sheet code of one position: the new and the old code at
// each of the twelve scales, as the sheet numbering window asks for them (each
// code locates the 1:1,000,000 sheet again). Aim: under 20 us for all 24.
#include <benchmark/benchmark.h>

#include "fieldtools/sheetengine.h"

using namespace qy;

namespace {

void AllCodesOfOnePosition(benchmark::State& state, double lat, double lon)
{
    SheetEngine engine;
    for (auto _ : state) {
        for (int scale = 0; scale < 12; ++scale) {
            engine.SetScale(scale);
            benchmark::DoNotOptimize(engine.MakeSheetCode(lat, lon, SheetEngine::NewCode));
            benchmark::DoNotOptimize(engine.MakeSheetCode(lat, lon, 0));
        }
    }
}

// The centre of a 1:10,000 sheet north of the equator, and a position south of
// it on 12-degree sheets.
BENCHMARK_CAPTURE(AllCodesOfOnePosition, north, 39.979166666666664, 116.26041666666667)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AllCodesOfOnePosition, south_wide, -62.5, -100.3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
