// Time of one calculator calculation: reading (normalising, naming what would be
// dropped, tidying) and evaluating a typical typed expression of about twenty
// tokens with one function and brackets, in the high-precision setting with
// angles in decimal degrees.
#include <benchmark/benchmark.h>

#include "bench/support.h"
#include "core/engine.h"
#include "core/expression.h"
#include "platform/host.h"

using namespace qy;

namespace {

bench::QuietHost g_host;

const QString kTyped = QStringLiteral("2 × (3.5 + sin(30)) ^ 2 - 7 ÷ (1 + 2) * 3!");

void Prepare()
{
    SetHost(&g_host);
    InitCalcEngine();
    HighPrecision = -1;
    AngleUnit = 100;
    ResetCalcState();
}

void BM_NormaliseTidyEvaluate(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        const QString tidied = TidyTypedExpression(kTyped); // the calculator's road
        ResetCalcState();
        benchmark::DoNotOptimize(EvaluateExpression(tidied));
    }
    if (CalcErrorCount > 0)
        state.SkipWithError("the expression failed");
}
BENCHMARK(BM_NormaliseTidyEvaluate)->Unit(benchmark::kMicrosecond);

void BM_Normalise(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(NormaliseExpressionText(kTyped));
}
BENCHMARK(BM_Normalise)->Unit(benchmark::kMicrosecond);

void BM_Tidy(benchmark::State& state)
{
    Prepare();
    const QString normalised = NormaliseExpressionText(kTyped);
    for (auto _ : state)
        benchmark::DoNotOptimize(TidyExpression(normalised));
}
BENCHMARK(BM_Tidy)->Unit(benchmark::kMicrosecond);

void BM_Evaluate(benchmark::State& state)
{
    Prepare();
    const QString tidied = TidyExpression(NormaliseExpressionText(kTyped));
    for (auto _ : state) {
        ResetCalcState();
        benchmark::DoNotOptimize(EvaluateExpression(tidied));
    }
}
BENCHMARK(BM_Evaluate)->Unit(benchmark::kMicrosecond);

// The same expression without the sine: the share of the decimal sine series.
void BM_EvaluateWithoutFunction(benchmark::State& state)
{
    Prepare();
    const QString tidied = TidyExpression(QStringLiteral("2 * (3.5 + 0.5) ^ 2 - 7 / (1 + 2) * 3!"));
    for (auto _ : state) {
        ResetCalcState();
        benchmark::DoNotOptimize(EvaluateExpression(tidied));
    }
}
BENCHMARK(BM_EvaluateWithoutFunction)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
