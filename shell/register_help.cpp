#include "shell/devtest.h"
#include "shell/helpreader.h"
#include "shell/windows.h"

namespace qy {

// The help readers (no window of the program opens them: they are offered to
// whoever asks the registry) and the character-code test window that the
// calculator opens by its hidden gesture. The number test window is reached
// only from the character-code window, by the same code word.
void RegisterHelpWindows()
{
    RegisterToolWindow<HelpReaderWindow>(WindowId::HelpReader);
    RegisterToolWindow<ModuleHelpWindow>(WindowId::ModuleHelp);
    RegisterToolWindow<CharCodeTestWindow>(WindowId::DeveloperTest);
}

} // namespace qy
