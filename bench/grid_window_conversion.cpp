// One click of the grid coordinate window's convert button over a full list of
// 999 points: the source grid's tidy and copy into the shared arrays, reading
// the texts, the projection pass, writing the texts and filling the target grid.
// Aim: under 20 ms.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "coordwin/ui/formzbgrid.h"
#include "grid/flexgrid.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_grid_window_conversion";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

QString Angle(int degrees, int i)
{
    return QStringLiteral("%1°%2′%3.%4\"")
        .arg(degrees)
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg((i * 7) % 60, 2, 10, QLatin1Char('0'))
        .arg(i % 10000, 4, 10, QLatin1Char('0'));
}

// The window as it opens, its left grid holding `points` points (Y before X, as
// the sample).
void FillLeft(qy::FormZbGrid& w, int points = 999)
{
    qy::FlexGrid* g = w.FlexGrid1;
    g->setZovGridRowS(points + 1);
    for (int r = 1; r <= points; ++r) {
        g->setCellText(r, 0, QStringLiteral("P%1").arg(r));
        g->setCellText(r, 1, Angle(114 + r % 6, r));
        g->setCellText(r, 2, Angle(30 + r % 10, r * 3));
        g->setCellText(r, 3, QStringLiteral("%1.250").arg(r));
    }
}

void Convert(benchmark::State& state, int zoneItem, qy::ConvertDirection direction, int points = 999)
{
    App();
    qy::FormZbGrid w;
    FillLeft(w, points);
    qy::SetListIndex(w.ComboFenDai, zoneItem);
    if (direction == qy::ConvertDirection::RightToLeft) {
        w.dcButJiSuan1->click(); // the right grid now holds the grid coordinates
    }
    qy::DcButton* button = direction == qy::ConvertDirection::LeftToRight ? w.dcButJiSuan1 : w.dcButJiSuan2;
    for (auto _ : state)
        button->click();
    qy::FlexGrid* target = direction == qy::ConvertDirection::LeftToRight ? w.FlexGrid2 : w.FlexGrid1;
    // The last point converted: its ID, a coordinate, and no note of a row left
    // unread (a point beyond the zone's edge is noted "跨带", and converts).
    if (target->cellText(points, 0) != QStringLiteral("P%1").arg(points) || target->cellText(points, 1).isEmpty() ||
        target->cellText(points, 4).startsWith(QLatin1Char('?')))
        state.SkipWithError("the list did not convert");
}

void BM_ConvertClickLatLongToGrid999(benchmark::State& state)
{
    Convert(state, 2, qy::ConvertDirection::LeftToRight);
    state.SetLabel("999 points, latitude/longitude to three-degree grid coordinates");
}
BENCHMARK(BM_ConvertClickLatLongToGrid999)->Unit(benchmark::kMillisecond);

void BM_ConvertClickGridToLatLong999(benchmark::State& state)
{
    Convert(state, 2, qy::ConvertDirection::RightToLeft);
    state.SetLabel("999 points, grid coordinates back to latitude/longitude");
}
BENCHMARK(BM_ConvertClickGridToLatLong999)->Unit(benchmark::kMillisecond);

// The latitude/longitude click over lists of 10 to 999 points: the time per
// point should not grow with the list.
void BM_ConvertClickLatLongToGridByPoints(benchmark::State& state)
{
    Convert(state, 2, qy::ConvertDirection::LeftToRight, int(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertClickLatLongToGridByPoints)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(999)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
