#include "targeting/winmode.h"

#include "targeting/wininfo.h"

#include <atomic>

namespace {

std::atomic<int>& runMode()
{
    static std::atomic<int> mode{WIN_MODE_SCREEN};
    return mode;
}

std::atomic<int>& editorMode()
{
    static std::atomic<int> mode{WIN_MODE_SCREEN};
    return mode;
}

} // namespace

int runWinMode()
{
    return runMode();
}

void setRunWinMode(int mode)
{
    runMode() = mode;
}

// The records are never destroyed: script runners that still run at exit
// read them while static destructors run.
WinInfo& runWinInfo()
{
    static WinInfo* info = new WinInfo;
    return *info;
}

int editorWinMode()
{
    return editorMode();
}

void setEditorWinMode(int mode)
{
    editorMode() = mode;
}

WinInfo& editorWinInfo()
{
    static WinInfo* info = new WinInfo;
    return *info;
}
