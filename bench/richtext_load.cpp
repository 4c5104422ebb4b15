// Opening a rich-text file in the program's rich-text box and showing it: the
// hostile files (many format changes, a 1 MB line, 400,000 paragraphs, binary
// data, \u out of range) and the largest documents within the box's bounds.
// Aim: each under 1 s.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/support.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/rtf.h"
#include "tests/support/hostilertf.h"

namespace {

void OpenAndShow(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.rtf"));
    qy::test::WriteFile(path, bytes);
    for (auto _ : state) {
        qy::RichTextBox box;
        box.resize(1017, 633); // the help reader's box
        box.loadFile(path);
        box.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(box.document()->size());
    }
}

} // namespace

using namespace qy;
using namespace qy::test;

// 50,000 format changes are also the most the box shows.
BENCHMARK_CAPTURE(OpenAndShow, runs_50000, ManyFormatRuns(50000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndShow, line_1MB, LongUnbrokenLine(1 << 20))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndShow, paragraphs_400000, ManyParagraphs(400000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndShow, bin, BinaryData())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndShow, unicode, OutOfRangeUnicode())->Unit(benchmark::kMillisecond);
// The largest documents the box still shows.
BENCHMARK_CAPTURE(OpenAndShow, line_max, LongUnbrokenLine(kRichTextMaxCharacters - 1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndShow, paragraphs_max, ManyParagraphs(int(kRichTextMaxParagraphs) - 1))
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return qy::bench::RunWithApplication(argc, argv);
}
