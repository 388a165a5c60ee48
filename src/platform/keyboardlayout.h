#pragma once

#include "platform/keyboardstate.h"

#include <QString>

namespace platform {

// The desktop's current keyboard layout, asked what a key types.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;

    // What ToUnicode answers: the characters the key (its scan code when the
    // layout knows it, else its virtual key) types under the key state, with
    // Shift, CapsLock, NumLock, AltGr (right Alt) and Ctrl taken from the
    // state. Returns the number of UTF-16 units put in text, 0 when the key
    // types nothing, -1 for a dead key (text then empty). Consulting it
    // changes no state: a dead key pressed in an application still combines
    // with the next key there.
    virtual int toUnicode(int vk, int scanCode, const KeyboardState& state, QString* text) = 0;
};

} // namespace platform
