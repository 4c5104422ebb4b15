#pragma once
// The user's runtime folder (XDG_RUNTIME_DIR), which Qt and the single-instance
// lock use. A session without one would make Qt pick a folder itself and say so
// on the terminal at every start.
#include <QString>

namespace qy {

// The folder used when the session gives none: "ZovQy-runtime-" and the user's
// number, in the temporary folder.
QString PrivateRuntimeFolderPath();

// When XDG_RUNTIME_DIR is not set: makes the private folder (the user's alone,
// mode 0700) and sets the variable to it. Call before the application object is
// made. Leaves everything as it was when the variable is set, or when the folder
// belongs to someone else or cannot be made the user's alone.
void EnsureRuntimeFolder();

} // namespace qy
