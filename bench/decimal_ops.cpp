// Speed of the 28-digit decimal on the operands the statistics and the
// calculator's sine series meet, in ns per operation: squares of 27-digit
// deviations (a 180-bit product rounded back to 96 bits), sums and differences
// of different scales, 28-digit products and quotients at scale 28, divisions
// by a small factor, and reading short and long texts.
#include <benchmark/benchmark.h>

#include <QString>

#include "platform/decimal.h"

using qy::Decimal;

namespace {

Decimal D(const char* t) { return Decimal::fromText(QString::fromLatin1(t)); }

struct Case {
    const char* name;
    char op; // + - * /
    Decimal a, b;
};

const Case& Operation(int i)
{
    static const Case cases[] = {
        {"deviation squared", '*', D("123.456789012345678901234567"), D("-98.7654321098765432109876543")},
        {"sum of squares", '+', D("15241.578753238836750495351"), D("0.0000152415787532388367504953")},
        {"deviation", '-', D("1234.567"), D("1728.4913333333333333333333333")},
        {"sine term product", '*', D("0.1435475437231041412403474117"), D("0.2741556778080377394120483187")},
        {"sine term by factor", '/', D("0.1435475437231041412403474117"), D("20")},
        {"28 by 27 digits", '/', D("0.5235987755982988730771072305"), D("123.456789012345678901234567")},
        {"short sum", '+', D("123.45"), D("6.7")},
        {"short product", '*', D("123.45"), D("6.7")},
        {"short quotient", '/', D("123.45"), D("6.7")},
    };
    return cases[i];
}

void BM_DecimalOperation(benchmark::State& state)
{
    const Case& c = Operation(static_cast<int>(state.range(0)));
    state.SetLabel(c.name);
    Decimal a = c.a, b = c.b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Decimal r;
        switch (c.op) {
        case '+': r = a + b; break;
        case '-': r = a - b; break;
        case '*': r = a * b; break;
        default: r = a / b; break;
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecimalOperation)->DenseRange(0, 8);

void BM_DecimalRead(benchmark::State& state)
{
    static const QString texts[] = {QStringLiteral("1234.567"), QStringLiteral("-88.25"),
                                    QStringLiteral("0.5235987755982988730771072305"),
                                    QStringLiteral("-12345678901234567890.123456789")};
    const QString& t = texts[state.range(0)];
    state.SetLabel(t.toStdString());
    for (auto _ : state) benchmark::DoNotOptimize(Decimal::fromText(t));
}
BENCHMARK(BM_DecimalRead)->DenseRange(0, 3);

} // namespace

BENCHMARK_MAIN();
