#pragma once
// Pieces shared by the benchmark programs.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/host.h"

namespace qy::bench {

// Message boxes of a failed step would wait for a user; this host answers at once.
class QuietHost final : public HostServices {
public:
    MessageAnswer messageBox(const QString&, const QString&, MessageButtons, MessageIcon) override
    {
        return MessageAnswer::Ok;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool openWithShell(const QString&) override { return false; }
    QDate today() override { return QDate(2026, 1, 2); }
    double secondsSinceMidnight() override { return 36000.0; }
};

// Runs the benchmarks the command line names, as BENCHMARK_MAIN does.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The main of a benchmark program with windows: the application object lives
// here, so that it goes before the SQL and GUI modules' own globals when the
// program ends.
inline int RunWithApplication(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QApplication app(appArgc, appArgv);
    return RunBenchmarks(argc, argv);
}

} // namespace qy::bench
