#include "platform/keyboardstate.h"

#include "platform/winconst.h"

namespace platform {

namespace {

bool inRange(int vk)
{
    return vk >= 0 && vk <= 0xFF;
}

// A generic modifier in a record stands for its left-hand key, as the
// system reports it to low-level hooks.
int sidedKey(int vk)
{
    switch (vk) {
    case VK_SHIFT:
        return VK_LSHIFT;
    case VK_CONTROL:
        return VK_LCONTROL;
    case VK_MENU:
        return VK_LMENU;
    default:
        return vk;
    }
}

} // namespace

quint8 KeyboardState::operator[](int vk) const
{
    return inRange(vk) ? m_bytes[vk] : 0;
}

bool KeyboardState::isDown(int vk) const
{
    return ((*this)[vk] & kDown) != 0;
}

bool KeyboardState::isToggled(int vk) const
{
    return ((*this)[vk] & kToggled) != 0;
}

qint16 KeyboardState::keyState(int vk) const
{
    quint16 state = 0;
    if (isDown(vk))
        state |= 0x8000;
    if (isToggled(vk))
        state |= 0x0001;
    return static_cast<qint16>(state);
}

void KeyboardState::setDown(int vk, bool down)
{
    if (!inRange(vk))
        return;
    if (down)
        m_bytes[vk] |= kDown;
    else
        m_bytes[vk] &= quint8(~kDown);
}

void KeyboardState::setToggled(int vk, bool toggled)
{
    if (!inRange(vk))
        return;
    if (toggled)
        m_bytes[vk] |= kToggled;
    else
        m_bytes[vk] &= quint8(~kToggled);
}

void KeyboardState::set(int vk, quint8 entry)
{
    if (inRange(vk))
        m_bytes[vk] = entry;
}

void KeyboardState::setButton(int vk, bool down)
{
    if (down && !isDown(vk))
        setToggled(vk, !isToggled(vk));
    setDown(vk, down);
}

void KeyboardState::updateGeneric(int generic, int left, int right)
{
    setButton(generic, isDown(left) || isDown(right));
}

void KeyboardState::apply(const KeyHookRecord& record)
{
    bool down;
    switch (record.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        down = true;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        down = false;
        break;
    default:
        return;
    }
    if (!inRange(record.vkCode))
        return;
    setButton(sidedKey(record.vkCode), down);
    updateGeneric(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    updateGeneric(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    updateGeneric(VK_MENU, VK_LMENU, VK_RMENU);
}

void KeyboardState::apply(const MouseHookRecord& record)
{
    const quint32 xButton = record.mouseData >> 16;
    switch (record.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        setButton(VK_LBUTTON, record.message == WM_LBUTTONDOWN);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        setButton(VK_RBUTTON, record.message == WM_RBUTTONDOWN);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        setButton(VK_MBUTTON, record.message == WM_MBUTTONDOWN);
        break;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        if (xButton == XBUTTON1)
            setButton(VK_XBUTTON1, record.message == WM_XBUTTONDOWN);
        else if (xButton == XBUTTON2)
            setButton(VK_XBUTTON2, record.message == WM_XBUTTONDOWN);
        break;
    default:
        break;
    }
}

} // namespace platform
