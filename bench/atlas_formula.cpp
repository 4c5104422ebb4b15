// The formula book with a shipped module: showing a formula (its record read,
// the page laid out, its rich texts and picture shown, its list and related
// formulas looked up) and one click of the compute button. Aim: under 30 ms each.
// Reads copies of the databases that the build puts beside the program.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "core/atlasmodule.h"
#include "atlas/ui/formgs.h"
#include "bench/support.h"
#include "platform/ui/dcbutton.h"
#include "shell/mainmenu.h"
#include "shell/menudb.h"
#include "shell/settings.h"

namespace {

// The geology module selected in a copy of the program folder's databases.
struct GeologyModule {
    QTemporaryDir dir;
    bool ok = false;
    GeologyModule()
    {
        const QString from = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        for (const char* file : {"QyJsMenu.db", "QyGsDiZhi.db"})
            if (!QFile::copy(from + QLatin1String(file), dir.filePath(QLatin1String(file))))
                return;
        qy::SetAppFolder(dir.path());
        qy::SelectModule(QStringLiteral("E220P100"));
        qy::CategoryCount = qy::LoadIdNameList(
            QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), qy::CategoryIds, qy::CategoryNames,
            qy::ListFilter{QStringLiteral("`父关联` = ? AND `用否` = ?"), {qy::ModuleKey, -1}, QStringLiteral("编号")});
        ok = qy::CategoryCount > 0;
    }
};

const QString kFormula = QStringLiteral("DiZhi0700001"); // its formula 1 is a picture

// The formula book open on the formula; none (the benchmark skipped) without
// the program's databases.
std::unique_ptr<qy::FormGS> OpenBook(benchmark::State& state, const GeologyModule& module)
{
    if (!module.ok) {
        state.SkipWithError("build the program first: its databases are read");
        return nullptr;
    }
    qy::ModuleFormulaId = kFormula;
    auto w = std::make_unique<qy::FormGS>();
    w->show();
    return w;
}

void BM_ShowFormulaWithPicture(benchmark::State& state)
{
    GeologyModule module;
    const auto w = OpenBook(state, module);
    if (!w)
        return;
    for (auto _ : state) {
        const bool shown = w->ShowFormula(kFormula);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ShowFormulaWithPicture)->Unit(benchmark::kMillisecond);

void BM_ComputeFormula(benchmark::State& state)
{
    GeologyModule module;
    const auto w = OpenBook(state, module);
    if (!w)
        return;
    for (auto _ : state) {
        w->TxtBL[1]->setText(QStringLiteral("30"));
        w->TxtBL[2]->setText(QStringLiteral("60"));
        w->TxtBL[3]->setText(QStringLiteral("10"));
        w->dcBut计算->click();
        benchmark::DoNotOptimize(w->TxtSc->text());
    }
}
BENCHMARK(BM_ComputeFormula)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return qy::bench::RunWithApplication(argc, argv);
}
