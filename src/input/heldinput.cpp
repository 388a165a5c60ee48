#include "input/heldinput.h"

#include "platform/platform.h"
#include "platform/winconst.h"

#include <QDebug>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace {

using Items = std::vector<HeldInput::Item>;

// One lock serialises injection and bookkeeping, so that a release of all
// threads cannot pass a press that is being injected.
struct Registry {
    std::mutex mutex;
    std::map<std::thread::id, Items> held;
};

// Never destroyed: workers that still run at exit inject through it while
// static destructors run.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

constexpr quint32 kButtonDownFlags[] = {platform::MOUSEEVENTF_LEFTDOWN, platform::MOUSEEVENTF_RIGHTDOWN,
                                        platform::MOUSEEVENTF_MIDDLEDOWN, platform::MOUSEEVENTF_XDOWN};

// Each button's release flag is its press flag shifted by one.
quint32 upFlagOf(quint32 downFlag)
{
    return downFlag << 1;
}

void remember(Items& items, const HeldInput::Item& item)
{
    if (std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(item);
}

void forget(Items& items, const HeldInput::Item& item)
{
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

void release(const Items& items)
{
    if (items.empty() || !platform::isInstalled())
        return;
    platform::InputInjector& input = platform::current().input();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->isKey) {
            input.keybdEvent(it->code, input.scanCode(it->code),
                             platform::KEYEVENTF_EXTENDEDKEY | platform::KEYEVENTF_KEYUP);
            qDebug().nospace() << "released held key " << it->code;
        } else {
            // No MOVE and no ABSOLUTE: the button comes up where the pointer is.
            input.mouseEvent(upFlagOf(quint32(it->code)), 0, 0, it->data);
            qDebug().nospace() << "released held button 0x" << Qt::hex << it->code;
        }
    }
}

// Called under the registry's lock.
void releaseAll(Registry& r)
{
    for (const auto& entry : r.held)
        release(entry.second);
    r.held.clear();
    // The callers end the process next, without closing the connection
    // that carries the releases.
    if (platform::isInstalled()) {
        platform::InputInjector& input = platform::current().input();
        input.giveBackBorrowedKeys();
        input.sync();
    }
}

} // namespace

void HeldInput::mouseEvent(quint32 flags, int dx, int dy, qint32 data)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    platform::current().input().mouseEvent(flags, dx, dy, data);
    Items& items = r.held[std::this_thread::get_id()];
    for (quint32 down : kButtonDownFlags) {
        const Item button{false, int(down), down == platform::MOUSEEVENTF_XDOWN ? data : 0};
        if (flags & upFlagOf(down))
            forget(items, button);
        else if (flags & down)
            remember(items, button);
    }
    if (items.empty())
        r.held.erase(std::this_thread::get_id());
}

void HeldInput::keyEvent(int vk, quint32 flags)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    platform::InputInjector& input = platform::current().input();
    input.keybdEvent(vk, input.scanCode(vk), flags);
    Items& items = r.held[std::this_thread::get_id()];
    const Item key{true, vk, 0};
    if (flags & platform::KEYEVENTF_KEYUP)
        forget(items, key);
    else
        remember(items, key);
    if (items.empty())
        r.held.erase(std::this_thread::get_id());
}

void HeldInput::typeCharacter(const QString& units)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    platform::InputInjector& input = platform::current().input();
    for (const QChar unit : units) {
        input.keybdEvent(0, unit.unicode(), platform::KEYEVENTF_UNICODE);
        input.keybdEvent(0, unit.unicode(), platform::KEYEVENTF_UNICODE | platform::KEYEVENTF_KEYUP);
    }
}

std::vector<HeldInput::Item> HeldInput::heldByCurrentThread()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.held.find(std::this_thread::get_id());
    return it == r.held.end() ? Items() : it->second;
}

void HeldInput::releaseCurrentThread()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.held.find(std::this_thread::get_id());
    if (it == r.held.end())
        return;
    release(it->second);
    r.held.erase(it);
}

void HeldInput::releaseAllThreads()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    releaseAll(r);
}

void HeldInput::releaseAllThreadsAndExit(int status)
{
    Registry& r = registry();
    // Never unlocked: a worker that goes on meanwhile cannot press anything
    // after the releases.
    r.mutex.lock();
    releaseAll(r);
    std::fflush(nullptr);
    std::_Exit(status);
}
