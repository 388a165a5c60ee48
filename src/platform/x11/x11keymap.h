#pragma once

#include <QtGlobal>

#include "platform/x11/xfreed.h"

#include <chrono>
#include <memory>
#include <vector>

struct _XkbDesc;

namespace platform::x11 {

// The server's keyboard mapping as one injecting connection sees it, with
// keycodes borrowed for keysyms the keyboard lacks.
//
// A borrowed keycode is one the keymap leaves empty. It is given back once
// its key has been up for a while (see giveBackIdle), when the keymap object
// ends, or when its keycode is needed for another keysym. Not at once on the
// release: Xlib applies a keymap change as it reads it from the connection,
// before the client has handled the key events queued ahead of it, so a
// client would look the released key up in the emptied mapping.
class X11Keymap {
public:
    using Clock = std::chrono::steady_clock;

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

    // A key of the layout and the modifier keys to hold while it is pressed.
    struct Place {
        KeyCode keycode = 0;
        std::vector<KeyCode> hold;
    };
    // The layout's own key (a borrowed keycode does not count) that types the
    // keysym in the group while the modifiers in effect stay as they are,
    // with Shift, the level-three shift or both held when the key's level
    // needs them; fewest held first. Keycode 0 when no key does.
    Place placeFor(KeySym keysym, int group, unsigned modifiersInEffect);
    // A spare keycode bound to the keysym on both of its first levels, so
    // that neither Shift nor Caps Lock changes it: the one already bound to
    // it, or an empty one. Never one bound to another keysym, which a client
    // behind with its events may still have to look up. 0 when every spare
    // keycode is bound.
    KeyCode spareFor(KeySym keysym);
    // Whether the keycode's key is a modifier that changes what a key types
    // or turns it into a shortcut while held (Shift, Control, Alt, Super,
    // the level-three shift); lock keys are not.
    bool isHeldModifier(KeyCode keycode) const;

    // Tells the keymap that the key of a keycode went down or up. A borrowed
    // keycode is not taken for another keysym while its key is down, and
    // after it comes up it is due to be given back. True when the keycode is
    // a borrowed one.
    bool setKeyDown(KeyCode keycode, bool down);
    // Gives back the borrowed keycodes whose keys have been up for idleFor or
    // longer. Returns when the next of those still bound falls due,
    // Clock::time_point::max() when none will.
    Clock::time_point giveBackIdle(Clock::duration idleFor);
    // Gives back every borrowed keycode now, keys still down included.
    void giveBackAll();

private:
    struct Binding {
        KeyCode keycode;
        KeySym keysym;
        quint64 lastUse;
        bool down;
        Clock::time_point releasedAt;
    };

    struct XkbFree {
        void operator()(_XkbDesc* desc) const;
    };

    void load();
    // The server's description of the layout, fetched again after any change
    // to the mapping, ours included; null when the server sent none.
    const _XkbDesc* layout();
    KeyCode keycodeWithKeysym(KeySym keysym, unsigned modifierBits);
    KeySym symAt(int keycode, int level) const;
    bool isBorrowed(int keycode) const;
    void bind(KeyCode keycode, KeySym keysym);
    // Empties the binding's keycode unless another client has put something
    // else there meanwhile.
    void giveBack(const Binding& binding);

    Display* m_display;
    int m_minKeycode = 8;
    int m_maxKeycode = 255;
    int m_perKeycode = 0;
    XFreed<KeySym> m_keysyms;
    int m_xkbEventBase = -1;
    std::vector<Binding> m_bindings;
    quint64 m_uses = 0;
    std::unique_ptr<_XkbDesc, XkbFree> m_layout;
    bool m_layoutStale = true;
};

} // namespace platform::x11
