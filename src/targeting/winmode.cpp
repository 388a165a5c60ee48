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

WinInfo& runWinInfo()
{
    static WinInfo info;
    return info;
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
    static WinInfo info;
    return info;
}
