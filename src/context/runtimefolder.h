#pragma once

#include <QString>

// The user's run-time folder: $XDG_RUNTIME_DIR when it is an absolute folder
// of the user's own, else a folder of the user's own under the temporary
// folder, made private and exported as $XDG_RUNTIME_DIR so that the toolkit
// (which looks for it at every clipboard use) finds it too instead of
// warning. Empty when no such folder can be had. Call it before the
// application object exists, on the main thread.
QString ensureRuntimeFolder();
