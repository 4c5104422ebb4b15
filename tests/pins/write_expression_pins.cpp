// Writes the pins of the expression cases (tests/core/expression_pinned_cases.h)
// from what the engine gives now. It is no test and no test runs it: pins are
// written again only for a change of behaviour that is meant, after each moved
// case has been checked against an independent computation.
//
//   write_expression_pins                 writes tests/core/expression_pinned_results.txt
//   write_expression_pins --records FILE  writes instead every case's text and
//                                         whole record to FILE, to compare two builds
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "tests/core/expression_pinned_cases.h"

using namespace qy;
using namespace qy::test::pins;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString recordsPath;
    if (args.size() == 3 && args[1] == QStringLiteral("--records")) {
        recordsPath = args[2];
    } else if (args.size() != 1) {
        std::fputs("usage: write_expression_pins [--records FILE]\n", stderr);
        return 2;
    }

    test::ScopedFakeHost host;
    PrepareEngine();
    PinnedCaseRunner runner(host.host);
    QStringList lines, records;
    for (int n = 0; n < kCases; ++n) {
        const PinnedCase c = runner.next();
        lines << PinLine(Digest(c.record), c.results);
        if (!recordsPath.isEmpty())
            records << QStringLiteral("#%1 HP=%2 AU=%3 %4\n%5")
                           .arg(n)
                           .arg(c.highPrecision)
                           .arg(c.angleUnit)
                           .arg(OneLine(c.text), c.record);
    }
    const auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        return true;
    };
    if (!recordsPath.isEmpty())
        return write(recordsPath, records.join(u'\n') + u'\n') ? 0 : 1;
    if (!write(QStringLiteral(QY_PIN_FILE), lines.join(u'\n') + u'\n'))
        return 1;
    std::printf("%d cases written to %s\n", kCases, QY_PIN_FILE);
    return 0;
}
