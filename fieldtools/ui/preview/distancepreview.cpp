// Opens the distance and bearing window (Form214), which no other window
// opens, by itself as the program would show it, for looking at it:
// "distancepreview", run from the program's folder. Not part of the program.
#include <QApplication>
#include <QDir>

#include "platform/ui/desktophost.h"
#include "shell/startup.h"
#include "shell/windows.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qy::SetUpApplication(app);
    qy::DesktopHost desktop(QStringLiteral("Velmora计算")); // messages as the program shows them
    qy::SetHost(&desktop);
    qy::Main(QDir::currentPath());
    qy::RegisterFieldToolWindows();
    qy::ShowWindow(qy::WindowId::DistanceBearing);
    qy::SetHost(nullptr);
    return 0;
}
