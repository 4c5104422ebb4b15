// Speed of the number layer: decimal arithmetic, text to decimal and back,
// double text forms and pattern formatting, in ns per operation.
#include <benchmark/benchmark.h>

#include "platform/calcvalue.h"
#include "platform/format.h"

using namespace qy;

namespace {

// Builds an operand from Latin-1 text, so that the parsing runs before any timing loop.
Decimal D(const char* t) { return Decimal::fromText(QString::fromLatin1(t)); }

// Operand pairs: everyday values, full 28-digit values, and mixed scales.
struct Operands {
    const char* name;
    Decimal a, b;
};

// The function-local static array is built once, on the first call. Its index comes from Args as
// 0, 1 or 2, giving the short, long and mixed pair, and the same index sets each run's label.
const Operands& Pair(int i)
{
    static const Operands pairs[] = {
        {"short", D("123.45"), D("6.7")},
        {"long", D("3.1415926535897932384626433833"), D("2.7182818284590452353602874714")},
        {"mixed", D("12345678901234567890.12345"), D("0.000000123456789")},
    };
    return pairs[i];
}

// Registers three runs of a benchmark, with range(0) set to 0, 1 and 2.
void Args(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(1)->Arg(2);
}

void BM_DecimalAdd(benchmark::State& state)
{
    const Operands& p = Pair(static_cast<int>(state.range(0)));
    state.SetLabel(p.name);
    // Local copies are passed through DoNotOptimize on every iteration, so the compiler must treat
    // them as changed and cannot hoist or fold the operation out of the loop.
    Decimal a = p.a, b = p.b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Decimal r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecimalAdd)->Apply(Args);

void BM_DecimalSubtract(benchmark::State& state)
{
    const Operands& p = Pair(static_cast<int>(state.range(0)));
    state.SetLabel(p.name);
    Decimal a = p.a, b = p.b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Decimal r = a - b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecimalSubtract)->Apply(Args);

void BM_DecimalMultiply(benchmark::State& state)
{
    const Operands& p = Pair(static_cast<int>(state.range(0)));
    state.SetLabel(p.name);
    Decimal a = p.a, b = p.b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Decimal r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecimalMultiply)->Apply(Args);

void BM_DecimalDivide(benchmark::State& state)
{
    const Operands& p = Pair(static_cast<int>(state.range(0)));
    state.SetLabel(p.name);
    Decimal a = p.a, b = p.b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Decimal r = a / b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecimalDivide)->Apply(Args);

void BM_DecimalFromText(benchmark::State& state)
{
    // The texts are the first operands of Pair in the same order, so a given index parses the same
    // value that BM_DecimalToText writes back.
    const QString texts[] = {QStringLiteral("123.45"), QStringLiteral("3.1415926535897932384626433833"),
                             QStringLiteral("12345678901234567890.12345")};
    const QString& t = texts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(Decimal::fromText(t));
}
BENCHMARK(BM_DecimalFromText)->Apply(Args);

void BM_DecimalToText(benchmark::State& state)
{
    // Only the first operand of each pair is converted.
    const Decimal d = Pair(static_cast<int>(state.range(0))).a;
    for (auto _ : state) benchmark::DoNotOptimize(d.toText());
}
BENCHMARK(BM_DecimalToText)->Apply(Args);

void BM_DecimalFromDouble(benchmark::State& state)
{
    // The value is not const and passes through DoNotOptimize, so the conversion cannot be done at
    // compile time.
    double v = 0.6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(Decimal::fromDouble(v));
    }
}
BENCHMARK(BM_DecimalFromDouble);

void BM_DecimalToDouble(benchmark::State& state)
{
    const Decimal d = Pair(static_cast<int>(state.range(0))).a;
    for (auto _ : state) benchmark::DoNotOptimize(d.toDouble());
}
BENCHMARK(BM_DecimalToDouble)->Apply(Args);

void BM_DoubleToText(benchmark::State& state)
{
    // 2/3 has no short decimal form, so the text conversion must produce a long digit string, such
    // as 0.6666666666666666 for the shortest round-trip form.
    double v = 2.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(DoubleToText(v));
    }
}
BENCHMARK(BM_DoubleToText);

void BM_LeadingNumber(benchmark::State& state)
{
    // The text has a leading space, a fraction, an exponent and trailing letters, so one scan
    // meets each of these parts.
    const QString t = QStringLiteral(" 12345.6789E-3abc");
    for (auto _ : state) benchmark::DoNotOptimize(LeadingNumber(t));
}
BENCHMARK(BM_LeadingNumber);

void BM_FormatDecimal(benchmark::State& state)
{
    // The Decimal is converted to a CalcValue once, outside the loop.
    const CalcValue v = D("3.1415926535897932384626433833");
    const QString pattern = QStringLiteral("0.00000000");
    for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(v, pattern));
}
BENCHMARK(BM_FormatDecimal);

void BM_CalcValueMixedAdd(benchmark::State& state)
{
    // a holds a Decimal and b holds a double, so each addition combines the two kinds of value.
    const CalcValue a = D("1.1"), b = 0.6;
    for (auto _ : state) benchmark::DoNotOptimize(a + b);
}
BENCHMARK(BM_CalcValueMixedAdd);

} // namespace

BENCHMARK_MAIN();
