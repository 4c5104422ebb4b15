#pragma once
#include <QString>
#include <memory>

#include "platform/host.h"

class QApplication;

namespace qy {

// Starts the program: the single-instance check, the engine, the settings, the
// windows (registerWindows registers every window the program has), then the
// main menu. Returns the process exit code.
int RunProgram(int argc, char** argv, void (*registerWindows)());

// The start-up steps after the single-instance check, for the program in
// appFolder: the engine, AppPath, HelpFilePath and the connection texts, the
// settings row (its use counter goes up by one), the message about a missing
// menu database, the output formats and the data separator.
void Main(const QString& appFolder);

// The application as the program runs it: its version, the language set-up
// below, Esc closing no window (InstallEscapeGuard) and every fixed-size
// window asking for a close button only (WatchWindowFrames). It sets no
// display name: some desktops would append it to every caption, and the
// captions are the windows' own.
void SetUpApplication(QApplication& app);

// Chinese text in the 宋体 the windows name (Noto Serif CJK SC, Simplified
// Chinese glyph shapes) and Qt's own dialogs in Chinese (qtbase_zh_CN).
void SetUpLanguage(QApplication& app);

// The host services the program runs with (message boxes, questions, file
// dialogs, the shell, the clock), installed while this object lives: on a
// desktop, windows titled with the program's name; on a headless platform
// (offscreen, minimal), where nobody could answer a window, standard error.
// The program and the programs that show one of its windows by itself use it;
// it needs the QApplication.
class ProgramHostScope {
public:
    ProgramHostScope();
    ~ProgramHostScope();
    ProgramHostScope(const ProgramHostScope&) = delete;
    ProgramHostScope& operator=(const ProgramHostScope&) = delete;

private:
    std::unique_ptr<HostServices> desktop_;
};

// The message a second copy shows before it ends.
extern const QString AlreadyRunningMessage; // "该软件已经运行：不要同时运行多个副本！"

// The lock file that marks a running copy of the program in appFolder, in the
// user's runtime folder (the temporary folder when there is none). A lock
// left by a copy that crashed is recognised (its process is gone) and taken over.
QString SingleInstanceLockPath(const QString& appFolder);

} // namespace qy
