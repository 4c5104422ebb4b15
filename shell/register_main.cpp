/*
 * Registers each window with an opener that runs it modally on the stack and a check that reports
 * whether a current instance exists and is visible.
 */
#include "shell/calculator.h"
#include "shell/mainmenu.h"
#include "shell/windows.h"

namespace qy {

// The main menu and the calculator register here.
void RegisterMainWindows()
{
    RegisterWindow(
        WindowId::MainMenu,
        [](QWidget* parent) {
            Form2 menu(parent);
            menu.exec();
        },
        [] { return Form2::current() != nullptr && Form2::current()->isVisible(); });
    RegisterWindow(
        WindowId::Calculator,
        [](QWidget* parent) {
            Form1 calculator(parent);
            calculator.exec();
        },
        [] { return Form1::current() != nullptr && Form1::current()->isVisible(); });
}

} // namespace qy
