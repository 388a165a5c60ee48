#pragma once

#include "hooks/globalhooks.h"
#include "platform/sim/simdesktop.h"
#include "platform/wintypes.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

// Starts and ends a test with no global hook instance installed, so that the
// instances a test expects are the ones its code installed, and the next
// install observes the test's own simulated desktop. Tests that include this
// link tarnwick_hooks and tarnwick_sim.
class HookGuard {
public:
    HookGuard() { removeAll(); }
    ~HookGuard() { removeAll(); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;

private:
    static void removeAll()
    {
        for (KeyHook hook : {KeyHook::Recorder, KeyHook::ConCli, KeyHook::Hong, KeyHook::KeyClick, KeyHook::ChoK})
            removeKeyHook(hook);
        for (MouseHook hook : {MouseHook::Recorder, MouseHook::Con, MouseHook::Hong, MouseHook::AddArea,
                               MouseHook::GetWin, MouseHook::GetHWNDWin})
            removeMouseHook(hook);
    }
};

// Observed input as the desktop would report it. The records reach the hooks
// from the event loop (a modal dialog's included), or at once through
// deliverFed().
inline void feedKey(platform::SimDesktop& sim, quint32 message, int vk)
{
    platform::KeyHookRecord record;
    record.message = message;
    record.vkCode = vk;
    sim.simObserver().feed(record);
}

inline void feedMouse(platform::SimDesktop& sim, quint32 message, int x, int y, quint32 mouseData = 0)
{
    platform::MouseHookRecord record;
    record.message = message;
    record.x = x;
    record.y = y;
    record.mouseData = mouseData;
    sim.simObserver().feed(record);
}

// Hands every record fed so far to the installed hook instances.
inline void deliverFed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace testsupport
