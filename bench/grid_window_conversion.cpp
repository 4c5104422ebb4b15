// One click of the grid coordinate window's convert button over a full list of
// 999 points: the source grid's tidy and copy into the shared arrays, reading
// the texts, the projection pass, writing the texts and filling the target grid.
// Aim: under 20 ms.
//
// A user clicks a few times in a window, so the best click tells little:
//   BM_ConvertClick*999            repeated clicks in one window: the mean (the
//                                  benchmark's time), and as counters the median
//                                  of all clicks and of the odd and even ones
//                                  (a click that undoes the work of the one
//                                  before shows as two medians apart)
//   BM_ConvertClickNewWindow999/click:N
//                                  click N (1, 2, 3) of a new window: the time of
//                                  that click only, the window built and filled,
//                                  and its earlier clicks made, outside the time
//   BM_ConvertClickNewProcess999   clicks 1, 2 and 3 of the first window of a new
//                                  process (this program started again for each
//                                  sample), so that work done once per process
//                                  (a table built, a pattern compiled, a font
//                                  loaded) shows: counters click1..click3 hold the
//                                  medians over the samples, the benchmark's time
//                                  (manual) that of click 1
// Click times are the thread's CPU time, as the other benchmarks report it:
// other work on a shared machine stretches the wall clock. The counters
// *_faults count the pages the click touched for the first time (minor page
// faults): memory fresh from the system, which costs more than most reading
// (some 1 to 40 us a page, by machine), and which a click that reuses its
// memory does not need again.
#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "bench/support.h"
#include "coordwin/ui/formzbgrid.h"
#include "grid/flexgrid.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"

namespace {

// Set in a program started to time the clicks of its first window.
const char kChildVariable[] = "QY_BENCH_FIRST_CLICKS";
constexpr int kChildClicks = 3;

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

// The calling thread's CPU time in seconds and its minor page faults.
struct Usage {
    double seconds = 0;
    double faults = 0;

    static Usage Now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        return {double(t.tv_sec) + double(t.tv_nsec) * 1e-9, double(u.ru_minflt)};
    }
    Usage operator-(const Usage& o) const { return {seconds - o.seconds, faults - o.faults}; }
};

// One click, measured.
Usage Click(qy::DcButton* button)
{
    const Usage start = Usage::Now();
    button->click();
    return Usage::Now() - start;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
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

// A window ready to convert in `direction`: its source grid filled, the
// three-degree zones chosen.
void Prepare(qy::FormZbGrid& w, qy::ConvertDirection direction, int points = 999)
{
    FillLeft(w, points);
    qy::SetListIndex(w.ComboFenDai, 2);
    if (direction == qy::ConvertDirection::RightToLeft)
        w.dcButJiSuan1->click(); // the right grid now holds the grid coordinates
}

qy::DcButton* ButtonOf(qy::FormZbGrid& w, qy::ConvertDirection direction)
{
    return direction == qy::ConvertDirection::LeftToRight ? w.dcButJiSuan1 : w.dcButJiSuan2;
}

// The last point converted: its ID, a coordinate, and no note of a row left
// unread (a point beyond the zone's edge is noted "跨带", and converts).
bool Converted(qy::FormZbGrid& w, qy::ConvertDirection direction, int points = 999)
{
    qy::FlexGrid* target = direction == qy::ConvertDirection::LeftToRight ? w.FlexGrid2 : w.FlexGrid1;
    return target->cellText(points, 0) == QStringLiteral("P%1").arg(points) && !target->cellText(points, 1).isEmpty()
        && !target->cellText(points, 4).startsWith(QLatin1Char('?'));
}

void Convert(benchmark::State& state, qy::ConvertDirection direction, int points = 999)
{
    App();
    qy::FormZbGrid w;
    Prepare(w, direction, points);
    qy::DcButton* button = ButtonOf(w, direction);
    std::vector<double> clicks, faults;
    for (auto _ : state) {
        const Usage u = Click(button);
        clicks.push_back(u.seconds);
        faults.push_back(u.faults);
    }
    if (!Converted(w, direction, points)) {
        state.SkipWithError("the list did not convert");
        return;
    }
    std::vector<double> odd, even;
    for (size_t i = 0; i < clicks.size(); ++i)
        (i % 2 ? even : odd).push_back(clicks[i]);
    state.counters["median_ms"] = Median(clicks) * 1e3;
    state.counters["odd_ms"] = Median(odd) * 1e3;
    state.counters["even_ms"] = Median(even) * 1e3;
    state.counters["faults"] = Median(faults);
}

void BM_ConvertClickLatLongToGrid999(benchmark::State& state)
{
    Convert(state, qy::ConvertDirection::LeftToRight);
    state.SetLabel("999 points, latitude/longitude to three-degree grid coordinates");
}
BENCHMARK(BM_ConvertClickLatLongToGrid999)->Unit(benchmark::kMillisecond);

void BM_ConvertClickGridToLatLong999(benchmark::State& state)
{
    Convert(state, qy::ConvertDirection::RightToLeft);
    state.SetLabel("999 points, grid coordinates back to latitude/longitude");
}
BENCHMARK(BM_ConvertClickGridToLatLong999)->Unit(benchmark::kMillisecond);

// Click N of a new window, latitude/longitude to grid coordinates.
void BM_ConvertClickNewWindow999(benchmark::State& state)
{
    App();
    const int n = int(state.range(0));
    const auto direction = qy::ConvertDirection::LeftToRight;
    std::vector<double> clicks, faults;
    bool converted = true;
    for (auto _ : state) {
        state.PauseTiming();
        {
            qy::FormZbGrid w;
            Prepare(w, direction);
            qy::DcButton* button = ButtonOf(w, direction);
            for (int k = 1; k < n; ++k)
                button->click();
            state.ResumeTiming();
            const Usage u = Click(button);
            state.PauseTiming();
            clicks.push_back(u.seconds);
            faults.push_back(u.faults);
            converted = converted && Converted(w, direction);
        }
        state.ResumeTiming();
    }
    if (!converted) {
        state.SkipWithError("the list did not convert");
        return;
    }
    state.counters["median_ms"] = Median(clicks) * 1e3;
    state.counters["faults"] = Median(faults);
}
BENCHMARK(BM_ConvertClickNewWindow999)
    ->ArgName("click")
    ->DenseRange(1, 3)
    ->Iterations(25)
    ->Unit(benchmark::kMillisecond);

// Clicks 1..3 of the first window of this program started again, kSamples times.
void BM_ConvertClickNewProcess999(benchmark::State& state)
{
    App();
    constexpr int kSamples = 7;
    std::vector<std::vector<double>> clicks(kChildClicks), faults(kChildClicks);
    QString failure;
    for (auto _ : state) {
        for (int s = 0; s < kSamples && failure.isEmpty(); ++s) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                failure = QStringLiteral("the program started again failed: ")
                    + QString::fromLocal8Bit(child.readAllStandardError());
                break;
            }
            const QString said = QString::fromLatin1(child.readAllStandardOutput());
            const QStringList numbers = said.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (numbers.size() != 2 * kChildClicks) {
                failure = QStringLiteral("the program started again said no click times: ") + said;
                break;
            }
            for (int k = 0; k < kChildClicks; ++k) {
                clicks[size_t(k)].push_back(numbers[2 * k].toDouble());
                faults[size_t(k)].push_back(numbers[2 * k + 1].toDouble());
            }
        }
        state.SetIterationTime(failure.isEmpty() ? Median(clicks[0]) : 0.0);
    }
    if (!failure.isEmpty()) {
        const std::string why = failure.toStdString();
        state.SkipWithError(why.c_str());
        return;
    }
    for (int k = 0; k < kChildClicks; ++k) {
        const std::string click = "click" + std::to_string(k + 1);
        state.counters[click + "_ms"] = Median(clicks[size_t(k)]) * 1e3;
        state.counters[click + "_faults"] = Median(faults[size_t(k)]);
    }
    state.SetLabel("median of 7 new processes; the time is click 1's CPU time");
}
BENCHMARK(BM_ConvertClickNewProcess999)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The latitude/longitude click over lists of 10 to 999 points: the time per
// point should not grow with the list.
void BM_ConvertClickLatLongToGridByPoints(benchmark::State& state)
{
    Convert(state, qy::ConvertDirection::LeftToRight, int(state.range(0)));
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

// The program started again by BM_ConvertClickNewProcess999: its first window's
// first clicks, the CPU time in seconds and the page faults of each on one line.
int TimeFirstClicks()
{
    App();
    const auto direction = qy::ConvertDirection::LeftToRight;
    qy::FormZbGrid w;
    Prepare(w, direction);
    qy::DcButton* button = ButtonOf(w, direction);
    for (int k = 0; k < kChildClicks; ++k) {
        const Usage u = Click(button);
        std::printf("%.9f %.0f ", u.seconds, u.faults);
    }
    std::printf("\n");
    if (!Converted(w, direction)) {
        std::fprintf(stderr, "the list did not convert\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty(kChildVariable))
        return TimeFirstClicks();
    return qy::bench::RunBenchmarks(argc, argv);
}
