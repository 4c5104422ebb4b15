// Time per call of the calculation-number routines on typical texts, in the
// high-precision setting: ToCalcNumber and the four text-level operations.
#include <benchmark/benchmark.h>

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/numbers.h"

using namespace qy;

namespace {

void Prepare()
{
    HighPrecision = -1;
    ResetCalcState();
}

const CalcValue kA = QStringLiteral("12345.6789");
const CalcValue kB = QStringLiteral("0.0375");

void BM_ToCalcNumberText(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(ToCalcNumber(kA));
}
BENCHMARK(BM_ToCalcNumberText);

void BM_ToCalcNumberShortText(benchmark::State& state)
{
    Prepare();
    const CalcValue v = QStringLiteral("2");
    for (auto _ : state)
        benchmark::DoNotOptimize(ToCalcNumber(v));
}
BENCHMARK(BM_ToCalcNumberShortText);

void BM_ToCalcNumberDecimal(benchmark::State& state)
{
    Prepare();
    const CalcValue v = CalcValue(Decimal::fromText(u"0.3333333333333333333333333333"));
    for (auto _ : state)
        benchmark::DoNotOptimize(ToCalcNumber(v));
}
BENCHMARK(BM_ToCalcNumberDecimal);

template <CalcValue (*Op)(const CalcValue&, const CalcValue&)>
void BM_Operation(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Op(kA, kB));
        if (CalcErrorCount > 0)
            ResetCalcState();
    }
}
BENCHMARK(BM_Operation<CalcAdd>)->Name("BM_CalcAddText");
BENCHMARK(BM_Operation<CalcSubtract>)->Name("BM_CalcSubtractText");
BENCHMARK(BM_Operation<CalcMultiply>)->Name("BM_CalcMultiplyText");
BENCHMARK(BM_Operation<CalcDivide>)->Name("BM_CalcDivideText");
BENCHMARK(BM_Operation<CalcRemainder>)->Name("BM_CalcRemainderText");

} // namespace

BENCHMARK_MAIN();
