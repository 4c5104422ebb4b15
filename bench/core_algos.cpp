// Time per call of the 28-digit algorithms of the core in the high-precision
// setting: powers (integer, fractional), square roots, sines, and a packed-degree
// round trip. Target: a 28-digit sine or square root under 20 microseconds.
#include <benchmark/benchmark.h>

#include "core/angles.h"
#include "core/engine.h"
#include "core/powers.h"

using namespace qy;

namespace {

void Prepare()
{
    HighPrecision = -1;
    ResetCalcState();
}

// Keeps the calculation state fresh, so that no double falls back for the
// rest of the run (ResultSignificantDigits stays above 15).
void KeepFresh()
{
    if (ResultSignificantDigits <= 15 || CalcErrorCount > 0)
        ResetCalcState();
}

void BM_CalcPowerInteger(benchmark::State& state)
{
    Prepare();
    const CalcValue x = QStringLiteral("1.0001");
    const CalcValue y = QStringLiteral("95");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcPower(x, y));
        KeepFresh();
    }
}
BENCHMARK(BM_CalcPowerInteger)->Unit(benchmark::kMicrosecond);

void BM_CalcPowerFraction(benchmark::State& state)
{
    Prepare();
    const CalcValue x = QStringLiteral("1.5");
    const CalcValue y = QStringLiteral("2.7");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcPower(x, y));
        KeepFresh();
    }
}
BENCHMARK(BM_CalcPowerFraction)->Unit(benchmark::kMicrosecond);

void BM_CalcSqrt(benchmark::State& state)
{
    Prepare();
    const CalcValue x = QStringLiteral("2");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcSqrt(x));
        KeepFresh();
    }
}
BENCHMARK(BM_CalcSqrt)->Unit(benchmark::kMicrosecond);

void BM_CalcSqrtLarge(benchmark::State& state)
{
    Prepare();
    const CalcValue x = QStringLiteral("12345678901234567.890123456789");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcSqrt(x));
        KeepFresh();
    }
}
BENCHMARK(BM_CalcSqrtLarge)->Unit(benchmark::kMicrosecond);

void BM_CalcSin(benchmark::State& state)
{
    Prepare();
    const CalcValue x = QStringLiteral("0.5");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcSin(x));
        KeepFresh();
    }
}
BENCHMARK(BM_CalcSin)->Unit(benchmark::kMicrosecond);

void BM_CalcSinNearQuarter(benchmark::State& state)
{
    // The slowest fold: an argument just below pi/2 needs the most terms.
    Prepare();
    const CalcValue x = QStringLiteral("1.57");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcSin(x));
        KeepFresh();
    }
}
BENCHMARK(BM_CalcSinNearQuarter)->Unit(benchmark::kMicrosecond);

void BM_PackedDegreeRoundTrip(benchmark::State& state)
{
    Prepare();
    const CalcValue packed = QStringLiteral("117.4515857");
    for (auto _ : state) {
        const CalcValue degrees = DecDmsToDegrees(packed);
        benchmark::DoNotOptimize(DecDegreesToDms(degrees));
        KeepFresh();
    }
}
BENCHMARK(BM_PackedDegreeRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_PackedDegreeToText(benchmark::State& state)
{
    Prepare();
    DmsSecondsFormat = QStringLiteral("00.00000");
    const CalcValue packed = QStringLiteral("117.4515857");
    for (auto _ : state)
        benchmark::DoNotOptimize(DecDmsNumberToText(packed));
}
BENCHMARK(BM_PackedDegreeToText)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
