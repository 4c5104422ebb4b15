// Formula programs: a one-line integral with 1000 steps (aim: under 20 ms) and a
// program of ten statements of every kind.
#include <benchmark/benchmark.h>

#include "core/engine.h"
#include "core/formula.h"
#include "core/integral.h"

namespace {

void Prepare()
{
    qy::InitCalcEngine();
    qy::ResetCalcState();
    qy::HighPrecision = -1;
    qy::DecimalPlaces = 8;
    qy::AngleUnit = 60;
}

void BM_Integral1000Steps(benchmark::State& state)
{
    Prepare();
    const QString text = QStringLiteral("∫(0)(2)(X*X+3*X-1)(1000)");
    for (auto _ : state) {
        qy::ResetCalcState();
        benchmark::DoNotOptimize(qy::DefiniteIntegral(text));
    }
    if (!qy::IntegralError.isEmpty())
        state.SkipWithError("integral failed");
}
BENCHMARK(BM_Integral1000Steps)->Unit(benchmark::kMillisecond);

void BM_TenStatementProgram(benchmark::State& state)
{
    Prepare();
    const QString program = QStringLiteral(
        "A=2;B=3.5;U=(1,2,3,4,5);V=(5,4,3,2,1);S=Σ(1)(5)(U*V);"
        "C=Sqr(A^2+B^2);IF(S-30)(D=1)(D=0)(D=-1);F=∫(0)(1)(X*A)(100);→S=S;→C=C+D+F");
    for (auto _ : state) {
        qy::ResetCalcState();
        benchmark::DoNotOptimize(qy::RunFormulaProgram(program));
    }
    if (qy::CalcErrorCount > 0)
        state.SkipWithError("program failed");
}
BENCHMARK(BM_TenStatementProgram)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
