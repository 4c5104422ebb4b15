// qy_makeatlas <formula text> <database file> [picture folder ...]: builds a
// module's formula database from its readable text (data/atlas) when the
// database does not exist yet. An existing database holds the user's formulas
// and is left as it is.
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "atlas/ui/formulabuild.h"

int main(int argc, char** argv)
{
    // Fonts are named in the RTF texts, never drawn: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: qy_makeatlas <formula text> <database file> [picture folder ...]\n");
        return 2;
    }
    if (QFileInfo::exists(args[2]))
        return 0;
    QStringList errors;
    if (!qy::BuildFormulaDatabase(args[1], args[2], args.mid(3), errors)) {
        for (const QString& e : errors)
            std::fprintf(stderr, "qy_makeatlas: %s\n", qUtf8Printable(e));
        return 1;
    }
    std::printf("qy_makeatlas: created %s\n", qUtf8Printable(args[2]));
    return 0;
}
