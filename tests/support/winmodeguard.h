#pragma once

#include "targeting/wininfo.h"
#include "targeting/winmode.h"

namespace testsupport {

// Starts a test with the program's start-up window state (both modes 380,
// no target windows) and puts the previous state back afterwards. Tests that
// include this link tarnwick_targeting.
class WinModeGuard {
public:
    WinModeGuard()
        : m_runMode(runWinMode())
        , m_editorMode(editorWinMode())
        , m_run(save(runWinInfo()))
        , m_editor(save(editorWinInfo()))
    {
        setRunWinMode(WIN_MODE_SCREEN);
        setEditorWinMode(WIN_MODE_SCREEN);
        runWinInfo().reset();
        editorWinInfo().reset();
    }
    ~WinModeGuard()
    {
        setRunWinMode(m_runMode);
        setEditorWinMode(m_editorMode);
        restore(runWinInfo(), m_run);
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

    int m_runMode;
    int m_editorMode;
    Saved m_run;
    Saved m_editor;
};

} // namespace testsupport
