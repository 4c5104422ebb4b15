// Time per point of the space rectangular coordinates (GeodeticToCartesian) over
// 100,000 points: packed latitudes and longitudes as surveyors type them (whole
// minutes and seconds to three decimals) over China and beyond, heights to
// centimetres, each point on the next of the coordinate types in turn (the routine
// chooses the ellipsoid itself on every call). Aim: under 150 ns per point.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <QString>

#include "geodesy/cartesian.h"

using namespace qy;

namespace {

constexpr int kPoints = 100000;

struct Point {
    double latitude, longitude, height;
};

// The double nearest to the packed decimal ddd.mmsssss (seconds to three decimals).
double Packed(std::int64_t degrees, std::int64_t minutes, std::int64_t milliseconds)
{
    return static_cast<double>(degrees * 10000000 + minutes * 100000 + milliseconds) / 1e7;
}

std::vector<Point> Points()
{
    std::vector<Point> points(kPoints);
    std::uint64_t s = 12345;
    auto next = [&s](std::int64_t n) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::int64_t>((s >> 33) % static_cast<std::uint64_t>(n));
    };
    for (Point& p : points) {
        p.latitude = Packed(next(70) - 10, next(60), next(60000));
        p.longitude = Packed(next(100) + 70, next(60), next(60000));
        p.height = static_cast<double>(next(500000)) / 100;
    }
    return points;
}

void BM_GeodeticToCartesian(benchmark::State& state)
{
    const QString codes[] = {QStringLiteral("BJ"),   QStringLiteral("XA"),   QStringLiteral("2K"),
                             QStringLiteral("WGS"),  QStringLiteral("WGSN"), QStringLiteral("WGSS"),
                             QStringLiteral("UTMN"), QStringLiteral("UTMS")};
    const std::vector<Point> points = Points();
    for (auto _ : state) {
        int i = 0;
        for (const Point& p : points) {
            double x = p.latitude, y = p.longitude, z = p.height;
            bool ok = GeodeticToCartesian(x, y, z, codes[i++ & 7]);
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(z);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["ns_per_point"] = benchmark::Counter(
        double(state.iterations()) * kPoints, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GeodeticToCartesian)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
