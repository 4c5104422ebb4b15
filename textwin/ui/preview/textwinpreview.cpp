// Opens one of the text-box coordinate windows by itself, as the program shows
// it, for looking at it: "textwinpreview zb" or "textwinpreview zwx" (run from
// the program's folder, whose files the windows read). Not part of the program.
#include <QApplication>
#include <QDir>

#include "shell/startup.h"
#include "shell/windows.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qy::SetUpApplication(app);
    qy::Main(QDir::currentPath());
    qy::RegisterTextWindows();
    const bool freeText = argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("zwx");
    qy::ShowWindow(freeText ? qy::WindowId::FreeText : qy::WindowId::TextCoordinates);
    return 0;
}
