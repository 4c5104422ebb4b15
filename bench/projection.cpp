// Time per point of the Gauss-Krüger projection routines, and of the series alone
// (the projection kernels with plain arguments in radians), over 100,000 points
// spread over a 6 degree zone and latitudes 18..53 (Krassovsky, Gauss numbering).
// Aim: the routines under 60 ns (forward) and 100 ns (inverse) per point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"

using namespace qy;

namespace {

constexpr int kPoints = 100000;

struct Point {
    double x, y;
};

std::vector<Point> GeodeticPoints()
{
    std::vector<Point> points(kPoints);
    for (int i = 0; i < kPoints; ++i)
        points[i] = {18 + 35.0 * ((i * 7919) % kPoints) / kPoints, 114.05 + 5.9 * (i % 1000) / 1000.0};
    return points;
}

std::vector<Point> GridPoints()
{
    std::vector<Point> points = GeodeticPoints();
    for (Point& p : points)
        GeodeticToGauss(p.x, p.y, 117, 6);
    return points;
}

void CountPoints(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["ns_per_point"] = benchmark::Counter(
        double(state.iterations()) * kPoints, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

using Projection = QString (*)(double&, double&, double, ZoneWidthMode);

// Projects every point once per iteration (the ellipsoid is set by the caller).
void RunProjection(benchmark::State& state, Projection project, const std::vector<Point>& points)
{
    for (auto _ : state) {
        for (const Point& p : points) {
            double x = p.x, y = p.y;
            QString note = project(x, y, 117, 6);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(note);
        }
    }
    CountPoints(state);
}

void BM_GeodeticToGauss(benchmark::State& state)
{
    SetEllipsoid(QStringLiteral("BJ"));
    RunProjection(state, GeodeticToGauss, GeodeticPoints());
}
BENCHMARK(BM_GeodeticToGauss)->Unit(benchmark::kMillisecond);

void BM_GaussToGeodetic(benchmark::State& state)
{
    SetEllipsoid(QStringLiteral("BJ"));
    RunProjection(state, GaussToGeodetic, GridPoints());
}
BENCHMARK(BM_GaussToGeodetic)->Unit(benchmark::kMillisecond);

// The series alone, on the same points (in radians from the meridian, and grid
// offsets): what the routines add is the difference.
template <typename Series>
void RunSeries(benchmark::State& state, const std::vector<Point>& points, Series series)
{
    const Ellipsoid e = CurrentEllipsoid;
    for (auto _ : state) {
        for (const Point& p : points) {
            auto g = series(e, 1.0, p.x, p.y);
            benchmark::DoNotOptimize(g);
        }
    }
    CountPoints(state);
}

void BM_GaussKruegerForwardSeries(benchmark::State& state)
{
    SetEllipsoid(QStringLiteral("BJ"));
    std::vector<Point> points = GeodeticPoints();
    for (Point& p : points)
        p = {p.x * M_PI / 180, (p.y - 117) * M_PI / 180};
    RunSeries(state, points, GaussKruegerForward);
}
BENCHMARK(BM_GaussKruegerForwardSeries)->Unit(benchmark::kMillisecond);

void BM_GaussKruegerInverseSeries(benchmark::State& state)
{
    SetEllipsoid(QStringLiteral("BJ"));
    std::vector<Point> points = GridPoints();
    for (Point& p : points)
        p = {p.x, std::abs(p.y - 20500000)};
    RunSeries(state, points, GaussKruegerInverse);
}
BENCHMARK(BM_GaussKruegerInverseSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
