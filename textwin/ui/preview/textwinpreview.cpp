// Opens one of the text-box coordinate windows by itself, as the program shows
// it, for looking at it: "textwinpreview zb [page]" (page 1..5 chooses the
// page, 2..5 the datum-pair pages B..E) or "textwinpreview zwx", run from the
// program's folder, whose files and databases the windows read. Not part of
// the program.
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTimer>

#include "shell/startup.h"
#include "shell/windows.h"
#include "textwin/ui/formzb.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qy::SetUpApplication(app);
    // Message boxes, questions and file dialogs as the program shows them.
    const qy::ProgramHostScope host;
    qy::Main(QDir::currentPath());
    qy::RegisterTextWindows();
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int page = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    if (page >= 2 && page <= 5) {
        QTimer::singleShot(300, [page] {
            if (qy::FormZB* w = qy::FormZB::current())
                w->OptionT[size_t(page - 1)]->click();
        });
    }
    qy::ShowWindow(which == QStringLiteral("zwx") ? qy::WindowId::FreeText : qy::WindowId::TextCoordinates);
    return 0;
}
