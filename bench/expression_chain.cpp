// Time of evaluating long expressions by their number of operands: chains of
// + - * / \ ^ with mixed signs, as the calculator evaluates them after tidying
// (high precision, no fault). The time per operand should not grow with the
// length: an 80-operand chain should cost under four times a 20-operand one.
#include <benchmark/benchmark.h>

#include "core/engine.h"
#include "core/expression.h"

using namespace qy;

namespace {

// "12.5 + 3 * -4.25 - 7 / 2 + ...": every level of operator, negative operands
// after operators, values that stay decimals.
QString Chain(int operands)
{
    static const char* const kOperands[] = {"12.5", "3", "-4.25", "7", "0.5", "-2", "9.75", "6", "1.125", "-8"};
    static const char kOperators[] = {'+', '*', '-', '/', '+', '\\', '-', '^', '*', '-'};
    QString text = QString::fromLatin1(kOperands[0]);
    for (int i = 1; i < operands; ++i) {
        const char op = kOperators[(i - 1) % std::size(kOperators)];
        text += QLatin1Char(op);
        if (op == '^')
            text += QStringLiteral("2");
        else if (op == '\\')
            text += QStringLiteral("7");
        else
            text += QString::fromLatin1(kOperands[i % std::size(kOperands)]);
    }
    return TidyExpression(text);
}

// "1234.56789012 - 2345.67890123 + ...": sums and differences of longer decimals,
// every other one negative.
QString SumChain(int operands)
{
    QString text;
    for (int i = 0; i < operands; ++i) {
        if (i > 0)
            text += QLatin1Char(i % 2 ? '-' : '+');
        if (i % 4 == 3)
            text += QLatin1Char('-');
        text += QString::number(1000 + 37 * i) + QLatin1Char('.') + QString::number(123456789 + 7919 * i);
    }
    return TidyExpression(text);
}

// The same operands in bracketed groups of four: "(a + b * c - d) / (e ...) ...".
QString BracketedChain(int operands)
{
    QString text;
    for (int i = 0; i < operands; i += 4) {
        if (i > 0)
            text += QLatin1Char(i % 8 == 0 ? '+' : '*');
        text += QStringLiteral("(") + Chain(std::min(4, operands - i)) + QStringLiteral(")");
    }
    return TidyExpression(text);
}

void Run(benchmark::State& state, const QString& text)
{
    InitCalcEngine();
    HighPrecision = -1;
    AngleUnit = 100;
    for (auto _ : state) {
        ResetCalcState();
        benchmark::DoNotOptimize(EvaluateExpression(text));
    }
    if (CalcErrorCount > 0)
        state.SkipWithError("the expression failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EvaluateChain(benchmark::State& state)
{
    InitCalcEngine();
    HighPrecision = -1;
    Run(state, Chain(int(state.range(0))));
}
BENCHMARK(BM_EvaluateChain)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_EvaluateSumChain(benchmark::State& state)
{
    InitCalcEngine();
    HighPrecision = -1;
    Run(state, SumChain(int(state.range(0))));
}
BENCHMARK(BM_EvaluateSumChain)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_EvaluateBracketedChain(benchmark::State& state)
{
    InitCalcEngine();
    HighPrecision = -1;
    Run(state, BracketedChain(int(state.range(0))));
}
BENCHMARK(BM_EvaluateBracketedChain)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
