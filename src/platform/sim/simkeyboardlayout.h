#pragma once

#include "platform/keyboardlayout.h"

#include <QChar>

#include <array>
#include <mutex>

namespace platform {

// The simulated desktop's layout: a US keyboard by virtual key (scan codes are
// not looked at), which tests may change key by key to stand for another
// layout, with AltGr characters and dead keys.
class SimKeyboardLayout : public KeyboardLayout {
public:
    SimKeyboardLayout();

    // What the key types plain, with Shift and with AltGr (right Alt); a null
    // character for nothing. CapsLock works as Shift on keys whose plain
    // character is a letter. A dead key types nothing on any level.
    void setKey(int vk, QChar plain, QChar shifted, QChar altGr = QChar(), bool dead = false);

    int toUnicode(int vk, int scanCode, const KeyboardState& state, QString* text) override;

private:
    struct Key {
        QChar plain;
        QChar shifted;
        QChar altGr;
        bool dead = false;
    };

    mutable std::mutex m_mutex;
    std::array<Key, 256> m_keys;
};

} // namespace platform
