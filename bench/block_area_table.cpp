// Speed of the bearings and area window's run over a block of 999 corners (the
// most the grid delivers): the area and the distance and bearing table from a
// base point. Aim: under 5 ms together.
#include <benchmark/benchmark.h>
#include <cmath>

#include "core/engine.h"
#include "fieldtools/bearings.h"
#include "fieldtools/blockarea.h"

namespace {

// 999 corners round an irregular ring, coordinates with millimetres.
qy::FieldPoints Ring()
{
    qy::FieldPoints p;
    for (int i = 0; i < 999; ++i) {
        const double t = 2 * M_PI * i / 999;
        const double r = 2500 + 300 * std::sin(7 * t);
        p.append(QStringLiteral("P%1").arg(i + 1), std::round((4391780.085 + r * std::cos(t)) * 1000) / 1000,
                 std::round((564644.780 + r * std::sin(t)) * 1000) / 1000, 20 + 0.001 * i);
    }
    return p;
}

void BM_AreaAndBearingTable999(benchmark::State& state)
{
    qy::HighPrecision = -1;
    const qy::FieldPoints corners = Ring();
    for (auto _ : state) {
        const qy::BasePointReading base =
            qy::ReadBasePoint({QStringLiteral("4391000.5"), QStringLiteral("564000.25"), QStringLiteral("18")});
        const qy::BlockFigures figures = qy::BlockFigureTexts(corners);
        const QString table = qy::BuildBearingTable(corners, base.value);
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_AreaAndBearingTable999)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
