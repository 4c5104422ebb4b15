#include "shell/devtest.h"
#include "shell/helpreader.h"
#include "shell/windows.h"

namespace qy {

namespace {

template <class Window>
void RegisterOnce(WindowId id)
{
    static Window* current = nullptr;
    RegisterWindow(
        id,
        [](QWidget* parent) {
            Window w(parent);
            current = &w;
            w.exec();
            current = nullptr;
        },
        [] { return current != nullptr && current->isVisible(); });
}

} // namespace

// The help readers (no window of the program opens them: they are offered to
// whoever asks the registry) and the character-code test window that the
// calculator opens by its hidden gesture. The number test window is reached
// only from the character-code window, by the same code word.
void RegisterHelpWindows()
{
    RegisterOnce<HelpReaderWindow>(WindowId::HelpReader);
    RegisterOnce<ModuleHelpWindow>(WindowId::ModuleHelp);
    RegisterOnce<CharCodeTestWindow>(WindowId::DeveloperTest);
}

} // namespace qy
