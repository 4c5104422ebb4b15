// Opens one window of the program by itself, as the program shows it, for
// looking at it: "windowpreview Form214" (a window's form name: Form214 and
// Form202, which no other window opens, or any other such as FormDC1), run
// from the program's folder, whose files and databases the windows read.
// Without a name, or with an unknown one, it lists the names. Not part of the
// program.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "shell/startup.h"
#include "shell/windows.h"

namespace {

struct Named {
    const char* name;
    qy::WindowId id;
};

const Named kWindows[] = {
    {"Form1", qy::WindowId::Calculator},         {"FormJiFen", qy::WindowId::Integral},
    {"FormLeiJi", qy::WindowId::CumulativeSum},  {"FormPaiLei", qy::WindowId::Permutations},
    {"FormZbGrid", qy::WindowId::GridCoordinates}, {"FormZbZiYou", qy::WindowId::FreeMeridian},
    {"FormZB2", qy::WindowId::ZoneChange},       {"FormZB3", qy::WindowId::WorkAreaParams},
    {"FormZB4", qy::WindowId::HandheldGps},      {"Form201", qy::WindowId::Statistics},
    {"FormDC2", qy::WindowId::AngleConverter},   {"Form202", qy::WindowId::OldAngleConverter},
    {"Form203", qy::WindowId::BaseCalculator},   {"FormDC1", qy::WindowId::SheetNumbers},
    {"FormSSS", qy::WindowId::BearingArea},      {"Form216", qy::WindowId::Attitude},
    {"Form214", qy::WindowId::DistanceBearing},  {"FormZB", qy::WindowId::TextCoordinates},
    {"FormZWX", qy::WindowId::FreeText},
};

} // namespace

int main(int argc, char** argv)
{
    const Named* chosen = nullptr;
    for (const Named& w : kWindows) {
        if (argc > 1 && QString::fromLocal8Bit(argv[1]).compare(QLatin1String(w.name), Qt::CaseInsensitive) == 0)
            chosen = &w;
    }
    if (!chosen) {
        std::fputs("usage: windowpreview NAME, run from the program's folder; NAME is one of\n", stderr);
        for (const Named& w : kWindows)
            std::fprintf(stderr, "  %s\n", w.name);
        return 2;
    }
    QApplication app(argc, argv);
    qy::SetUpApplication(app);
    // Message boxes, questions and file dialogs as the program shows them.
    const qy::ProgramHostScope host;
    qy::Main(QDir::currentPath());
    qy::RegisterAllWindows();
    qy::ShowWindow(chosen->id);
    return 0;
}
