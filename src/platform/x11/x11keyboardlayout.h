#pragma once

#include "platform/keyboardlayout.h"
#include "platform/x11/keycodeentry.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

struct _XkbDesc;

namespace platform::x11 {

class X11Connection;

// The X server's current keyboard layout on a connection of its own: what a
// key types under a key state, and the virtual key of each keycode. It follows
// changes of the keymap (setxkbmap, xmodmap) and of the active group. Any
// thread; calls are serialised.
class X11KeyboardLayout : public KeyboardLayout {
public:
    // Null with the reason in whyNot when the server cannot be reached or
    // lacks XKB.
    static std::unique_ptr<X11KeyboardLayout> open(const QByteArray& displayName, QString* whyNot);
    ~X11KeyboardLayout() override;

    // Keycodes are scan codes plus 8; without a scan code the key is the first
    // keycode that the virtual key names.
    int toUnicode(int vk, int scanCode, const KeyboardState& state, QString* text) override;

    // The names of all keycodes under the current keymap and group.
    std::shared_ptr<const KeycodeTable> keycodes();

private:
    struct XkbFree {
        void operator()(_XkbDesc* desc) const;
    };

    explicit X11KeyboardLayout(std::unique_ptr<X11Connection> connection, int xkbEventBase);
    void refreshIfChanged();
    void load();
    int keycodeFor(int vk, int scanCode) const;
    quint32 symAt(int keycode, int group, int level) const;
    unsigned modifierOf(quint32 keysym) const;

    std::mutex m_mutex;
    std::unique_ptr<X11Connection> m_connection;
    int m_xkbEventBase;
    std::unique_ptr<_XkbDesc, XkbFree> m_xkb;
    int m_group = 0;
    unsigned m_numLockMask = 0;
    unsigned m_levelThreeMask = 0;
    std::shared_ptr<const KeycodeTable> m_keycodes;
};

} // namespace platform::x11
