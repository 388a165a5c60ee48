#pragma once

#include <QtGlobal>

#include "platform/x11/xfreed.h"

#include <vector>

namespace platform::x11 {

// The server's keyboard mapping as one injecting connection sees it, with
// keycodes borrowed for keysyms the keyboard lacks.
//
// A borrowed keycode is one the keymap leaves empty; it stays bound until the
// keymap object ends or its keycode is needed for another keysym, because
// unbinding right after the release races with the receiving client, which
// may look the key up only after it has read the unbinding.
class X11Keymap {
public:
    explicit X11Keymap(Display* display);
    ~X11Keymap();
    X11Keymap(const X11Keymap&) = delete;
    X11Keymap& operator=(const X11Keymap&) = delete;

    // Reloads the mapping when the server announced a change (another client
    // ran setxkbmap or xmodmap) since the last call.
    void refreshIfChanged();

    // The keyboard's own keycode that produces the keysym at the lowest shift
    // level; 0 when the keymap has none (a borrowed keycode does not count).
    KeyCode keycodeFor(KeySym keysym) const;
    // keycodeFor, or else a spare keycode bound to the keysym; 0 when the
    // keymap has no spare keycode left.
    KeyCode keycodeOrBinding(KeySym keysym);

private:
    struct Binding {
        KeyCode keycode;
        KeySym keysym;
        quint64 lastUse;
    };

    void load();
    KeySym symAt(int keycode, int level) const;
    bool isBorrowed(int keycode) const;
    void bind(KeyCode keycode, KeySym keysym);

    Display* m_display;
    int m_minKeycode = 8;
    int m_maxKeycode = 255;
    int m_perKeycode = 0;
    XFreed<KeySym> m_keysyms;
    int m_xkbEventBase = -1;
    std::vector<Binding> m_bindings;
    quint64 m_uses = 0;
};

} // namespace platform::x11
