#pragma once

#include "targeting/wininfo.h"
#include "targeting/winmode.h"

namespace testsupport {

// Starts a test with the editor's start-up window state (mode 380, no target
// window) and puts the previous state back afterwards. Runs carry their own
// context (runcontext.h). Tests that include this link tarnwick_targeting.
class WinModeGuard {
public:
    WinModeGuard()
        : m_editorMode(editorWinMode())
        , m_editor(save(editorWinInfo()))
    {
        setEditorWinMode(WIN_MODE_SCREEN);
        editorWinInfo().reset();
    }
    ~WinModeGuard()
    {
        setEditorWinMode(m_editorMode);
        restore(editorWinInfo(), m_editor);
    }
    WinModeGuard(const WinModeGuard&) = delete;
    WinModeGuard& operator=(const WinModeGuard&) = delete;

private:
    struct Saved {
        platform::WindowHandle handle;
        QString className;
        QString title;
    };
    static Saved save(const WinInfo& info) { return Saved{info.handle(), info.className(), info.title()}; }
    static void restore(WinInfo& info, const Saved& saved)
    {
        info.setHandle(saved.handle);
        info.setClassName(saved.className);
        info.setTitle(saved.title);
    }

    int m_editorMode;
    Saved m_editor;
};

} // namespace testsupport
