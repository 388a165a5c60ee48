#pragma once

#include "platform/wintypes.h"

#include <QtGlobal>

#include <array>

namespace platform {

// The 256-entry key state that GetKeyboardState fills: per virtual key, bit 7
// when the key is down and bit 0 when it is toggled (each press of a key flips
// it; for CapsLock, NumLock and ScrollLock it is the lock). The mouse buttons
// have entries too (VK_LBUTTON and its neighbours), and the generic Shift,
// Ctrl and Alt entries follow their left and right keys.
class KeyboardState {
public:
    static constexpr quint8 kDown = 0x80;
    static constexpr quint8 kToggled = 0x01;

    // The entry of a virtual key; 0 outside 0..255.
    quint8 operator[](int vk) const;
    bool isDown(int vk) const;
    bool isToggled(int vk) const;
    // What GetKeyState answers: negative when down, bit 0 when toggled.
    qint16 keyState(int vk) const;

    void setDown(int vk, bool down);
    void setToggled(int vk, bool toggled);
    // Sets an entry outright, as a program may with SetKeyboardState.
    void set(int vk, quint8 entry);

    // The state after an observed event. A press of a key that was up flips its
    // toggle bit (an auto-repeated press does not); the generic modifier keys
    // are down while either of their sides is, and a record naming a generic
    // modifier counts as its left-hand key.
    void apply(const KeyHookRecord& record);
    void apply(const MouseHookRecord& record);

    const std::array<quint8, 256>& bytes() const { return m_bytes; }

    bool operator==(const KeyboardState& o) const { return m_bytes == o.m_bytes; }
    bool operator!=(const KeyboardState& o) const { return !(*this == o); }

private:
    void setButton(int vk, bool down);
    void updateGeneric(int generic, int left, int right);

    std::array<quint8, 256> m_bytes{};
};

} // namespace platform
