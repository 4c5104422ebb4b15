#include "shell/startup.h"

#include <QApplication>
#include <QLabel>

#include "core/engine.h"

namespace qy {

int RunProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitCalcEngine();
    QLabel window(QStringLiteral("Velmora计算"));
    window.setMinimumSize(480, 240);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}

} // namespace qy
