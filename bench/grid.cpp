// Speed of the coordinate data grid with a full list of 999 points: a type
// conversion of the whole grid, a conversion pass through the shared point arrays,
// loading a 999-point ".txt" file, the switch to the text view and back, and
// 回退 after 清空 (each an error when it adds rows to the grid, which would
// make every later one slower). Aim: each under 100 ms. And the reading of
// a list of 100,000 lines as a file is read (its first 999 points kept), with the
// process's peak memory as a counter (run each alone:
// --benchmark_filter=BM_ReadList100000/0, /1).
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "grid/flexgrid.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridtext.h"
#include "platform/gbk.h"
#include "platform/host.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_grid";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Answers the open dialog with one file and says nothing.
class BenchHost : public qy::HostServices {
public:
    QString file;
    qy::MessageAnswer messageBox(const QString&, const QString&, qy::MessageButtons, qy::MessageIcon) override
    {
        return qy::MessageAnswer::Ok;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return file; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool openWithShell(const QString&) override { return false; }
    QDate today() override { return QDate(2026, 1, 2); }
    double secondsSinceMidnight() override { return 0; }
};

QString Angle(int i, int base)
{
    return QStringLiteral("%1°%2′%3.%4\"").arg(base + i % 10).arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg((i * 7) % 60, 2, 10, QLatin1Char('0')).arg(i % 100000, 5, 10, QLatin1Char('0'));
}

void FillAngles(qy::FlexGrid& g)
{
    g.setZovGridRowS(1000);
    g.setZovZbXing(1);
    for (int r = 1; r <= 999; ++r) {
        g.setCellText(r, 0, QStringLiteral("P%1").arg(r));
        g.setCellText(r, 1, Angle(r, 30));
        g.setCellText(r, 2, Angle(r * 3, 110));
        g.setCellText(r, 3, QStringLiteral("%1.500").arg(r));
    }
}

void BM_GridTypeConversion999(benchmark::State& state)
{
    App();
    qy::FlexGrid g;
    FillAngles(g);
    short next = 3;
    for (auto _ : state) {
        g.setZovZbXing(next); // converts columns 1 and 2 of every row
        next = next == 3 ? 1 : 3;
    }
    state.SetLabel("one conversion of 999 rows");
}
BENCHMARK(BM_GridTypeConversion999)->Unit(benchmark::kMillisecond);

void BM_ArraysConversionPass999(benchmark::State& state)
{
    App();
    qy::FlexGrid g;
    FillAngles(g);
    for (auto _ : state) {
        g.ZovGridMyChuLi();
        g.ZovGridToShuZu();
        qy::GridTextToNumbers(1);
        qy::NumbersToGridText(3);
        g.ZovGridFromShuZu();
    }
    state.SetLabel("tidy, to arrays, to numbers, to texts, to grid");
}
BENCHMARK(BM_ArraysConversionPass999)->Unit(benchmark::kMillisecond);

void BM_LoadFile999(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    BenchHost host;
    host.file = dir.filePath(QStringLiteral("points.txt"));
    {
        qy::FlexGrid source;
        FillAngles(source);
        qy::WriteGbkFile(host.file, qy::FormatGridText(source.table(), true));
    }
    qy::SetHost(&host);
    qy::FlexGrid g;
    auto* read = g.findChild<QPushButton*>(QStringLiteral("CommRead"));
    for (auto _ : state)
        read->click(); // undo store of the old grid, read, parse, fill
    qy::SetHost(nullptr);
    if (g.cellText(999, 0) != QStringLiteral("P999"))
        state.SkipWithError("the file did not load");
    state.SetLabel("load of a 999-point file");
}
BENCHMARK(BM_LoadFile999)->Unit(benchmark::kMillisecond);

void BM_ViewSwitch999(benchmark::State& state)
{
    App();
    qy::FlexGrid g;
    FillAngles(g);
    auto* view = g.findChild<QPushButton*>(QStringLiteral("CommGrid"));
    view->click();
    view->click(); // the grid takes one empty row below its 999 points
    const int rows = g.rows();
    for (auto _ : state) {
        view->click(); // the grid written as text
        view->click(); // the text read back into the grid
    }
    if (g.cellText(999, 0) != QStringLiteral("P999"))
        state.SkipWithError("the list did not come back");
    else if (g.rows() != rows) // every later round trip would be slower
        state.SkipWithError("the round trips added rows to the grid");
    state.SetLabel("to the text view and back, 999 points");
}
BENCHMARK(BM_ViewSwitch999)->Unit(benchmark::kMillisecond);

void BM_Undo999(benchmark::State& state)
{
    App();
    qy::FlexGrid g;
    FillAngles(g);
    auto* clear = g.findChild<QPushButton*>(QStringLiteral("CommClear"));
    auto* back = g.findChild<QPushButton*>(QStringLiteral("CommBack"));
    g.setCurrentCell(1, 1);
    clear->click();
    back->click(); // the grid takes one empty row below its 999 points
    const int rows = g.rows();
    for (auto _ : state) {
        state.PauseTiming();
        clear->click(); // the list stored for 回退, the grid emptied
        state.ResumeTiming();
        back->click(); // the list back
    }
    if (g.cellText(999, 0) != QStringLiteral("P999"))
        state.SkipWithError("the list did not come back");
    else if (g.rows() != rows)
        state.SkipWithError("回退 added rows to the grid");
    state.SetLabel("回退 of 清空, 999 points");
}
BENCHMARK(BM_Undo999)->Unit(benchmark::kMillisecond);

// rows: 0, the 999 points a file gives; 1, every row, as the text view gives
// its text back to the grid.
void BM_ReadList100000(benchmark::State& state)
{
    QString text;
    text.reserve(100000 * 48);
    for (int i = 1; i <= 100000; ++i)
        text += QStringLiteral("P%1 , %2.316 , %3.598 , 23.441\r\n").arg(i).arg(4300000 + i).arg(500000 + i % 99999);
    const int rows = state.range(0) == 0 ? 999 : 1 << 30;
    for (auto _ : state) {
        const qy::GridTextReading reading = qy::ParseGridText(text, {}, rows);
        benchmark::DoNotOptimize(reading);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.SetLabel(state.range(0) == 0 ? "a list of 100,000 lines read as a file" : "a list of 100,000 lines, every row");
}
BENCHMARK(BM_ReadList100000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
