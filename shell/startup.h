#pragma once

namespace qy {

// Starts the program: the single-instance check, the engine, the settings, then
// the main menu. Returns the process exit code.
int RunProgram(int argc, char** argv);

} // namespace qy
