// Entry of every test program: a QApplication on the offscreen platform (so window
// tests run headless), then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/runtimefolder.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qy::EnsureRuntimeFolder(); // as the program does: the same lock folder, a quiet terminal
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
