#pragma once

#include "platform/inputinjector.h"
#include "platform/unicodekeyjoiner.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform::x11 {

class X11Connection;
class X11Keymap;

// Input injection through the XTEST extension on a connection of its own.
// Calls from several threads are serialised by one lock; every event is
// flushed to the server before the call returns. A thread of its own gives
// back the keycodes borrowed for keysyms the keyboard lacks once their keys
// have been up for a while.
//
// A character (KEYEVENTF_UNICODE) is typed on the layout's key for it, with
// Shift or the level-three shift held as its level needs, or else on a
// borrowed keycode. While it is down, the modifier keys that are held go up
// and Caps Lock is unlocked, so that neither changes the character nor turns
// it into a shortcut; both are put back when it comes up.
class X11InputInjector : public InputInjector {
public:
    explicit X11InputInjector(std::unique_ptr<X11Connection> connection);
    ~X11InputInjector() override;

    void mouseEvent(quint32 flags, int dx, int dy, qint32 data) override;
    void keybdEvent(int vk, int scan, quint32 flags) override;
    // The evdev keycode less 8, which is the PC scan code for most keys.
    int scanCode(int vk) override;
    void setCursorPos(int x, int y) override;
    QPoint cursorPos() override;
    void sync() override;
    void giveBackBorrowedKeys() override;

private:
    // A character that is down, and what was set aside for it.
    struct TypedCharacter {
        char32_t codePoint = 0;
        unsigned keycode = 0;
        std::vector<unsigned> levelKeys;
        std::vector<unsigned> setAside;
        bool capsLocked = false;
    };

    unsigned keycodeForVirtualKey(int vk, bool mayBorrow);
    void unicodeEvent(std::unique_lock<std::mutex>& lock, quint16 unit, bool down);
    void pressCharacter(std::unique_lock<std::mutex>& lock, char32_t codePoint);
    void releaseCharacter();
    unsigned borrowKeycode(std::unique_lock<std::mutex>& lock, quint32 keysym);
    void giveBackIdleKeycodes();

    std::mutex m_mutex;
    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<X11Keymap> m_keymap;
    // The keycode each virtual key that is down was pressed on.
    std::map<int, unsigned> m_pressed;
    UnicodeKeyJoiner m_joiner;
    std::optional<TypedCharacter> m_typing;
    std::condition_variable m_keyReleased;
    bool m_ending = false;
    std::thread m_givingBack;
};

} // namespace platform::x11
