#include "targeting/winmode.h"

#include "targeting/wininfo.h"

#include <atomic>

namespace {

std::atomic<int>& editorMode()
{
    static std::atomic<int> mode{WIN_MODE_SCREEN};
    return mode;
}

} // namespace

int editorWinMode()
{
    return editorMode();
}

void setEditorWinMode(int mode)
{
    editorMode() = mode;
}

// Never destroyed: a dialog that outlives main() may still read it while
// static destructors run.
WinInfo& editorWinInfo()
{
    static WinInfo* info = new WinInfo;
    return *info;
}
