#pragma once

#include "platform/wintypes.h"
#include "targeting/winmode.h"

#include <QString>

// What one run (a script runner, the clicker, the key presser) goes by: whole
// screen, or coordinates and image searches relative to one target window.
// Each run owns its thread and installs its context there with a
// RunContextScope, so that two runs at once (the macro list's and the
// recorder's) never see each other's mode, and nothing process-wide is
// written while a run is active.
struct RunContext {
    int winMode = WIN_MODE_SCREEN;
    // The target in window mode; 0 when none was found.
    platform::WindowHandle window = 0;
    // How the target is found again, and named in messages.
    QString windowClass;
    QString windowTitle;

    bool isWindowMode() const { return winMode != WIN_MODE_SCREEN; }
    // Window mode with this target.
    static RunContext forWindow(platform::WindowHandle window, const QString& windowClass = QString(),
                                const QString& windowTitle = QString());
};

// The context of the run on the calling thread: whole screen unless a scope
// installed another.
const RunContext& currentRunContext();

// Installs a context on the calling thread for the scope's life, and puts the
// previous one back afterwards.
class RunContextScope {
public:
    explicit RunContextScope(const RunContext& context);
    ~RunContextScope();
    RunContextScope(const RunContextScope&) = delete;
    RunContextScope& operator=(const RunContextScope&) = delete;

private:
    RunContext m_context;
    const RunContext* m_previous;
};
