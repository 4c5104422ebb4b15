// Expressions with functions as the calculator computes them: the typed text
// normalised, tidied, evaluated and laid out in the result box's columns, in the
// high-precision setting with the calculator's angle unit (packed degrees).
// BM_TypedSinCos is "SIN(30)+COS(60)" typed; BM_TypedFunctionChain the sum of
// n sines and cosines of varying angles, whose time per operand should not grow
// with n (10 to 320 operands).
#include <benchmark/benchmark.h>

#include "bench/support.h"
#include "core/engine.h"
#include "core/expression.h"
#include "core/resultlayout.h"
#include "platform/host.h"

using namespace qy;

namespace {

bench::QuietHost g_host;

// The calculator as it opens: high precision, 8 decimals, packed degrees.
void Prepare()
{
    SetHost(&g_host);
    InitCalcEngine();
    HighPrecision = -1;
    DecimalPlaces = 8;
    AngleUnit = 60;
    ResetCalcState();
}

// One press of the calculate button on the typed text: what the result box shows.
QString Calculate(const QString& typed)
{
    const QString tidied = TidyExpression(NormaliseExpressionText(typed));
    if (CalcErrorCount > 0)
        return QString();
    ResetCalcState();
    bool approximate = false;
    return LayoutResultText(EvaluateExpression(tidied), approximate);
}

void BM_TypedSinCos(benchmark::State& state)
{
    Prepare();
    const QString typed = QStringLiteral("SIN(30)+COS(60)");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(typed));
        ResetCalcState();
    }
    const QString shown = Calculate(typed).trimmed();
    if (!shown.startsWith(QStringLiteral("1.")))
        state.SkipWithError(("the expression gave " + shown.toStdString()).c_str());
}
BENCHMARK(BM_TypedSinCos)->Unit(benchmark::kMicrosecond);

// "SIN(30.1)+COS(12.2)-SIN(45.3)...": n operands, each a sine or cosine.
QString FunctionChain(int operands)
{
    QString text;
    for (int i = 0; i < operands; ++i) {
        if (i > 0)
            text += QLatin1Char(i % 3 == 2 ? '-' : '+');
        text += QLatin1String(i % 2 ? "COS(" : "SIN(") + QString::number(10 + (i * 7) % 80) + QLatin1Char('.')
                + QString::number(i % 50) + QLatin1Char(')');
    }
    return text;
}

void BM_TypedFunctionChain(benchmark::State& state)
{
    Prepare();
    const QString typed = FunctionChain(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(typed));
        ResetCalcState();
    }
    if (Calculate(typed).isEmpty() || CalcErrorCount > 0)
        state.SkipWithError("the expression failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TypedFunctionChain)
    ->RangeMultiplier(2)
    ->Range(10, 320)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
