#include "keys/keytranslation.h"

#include "keys/vkqtkey.h"
#include "platform/keyboardlayout.h"
#include "platform/keyboardstate.h"
#include "platform/platform.h"
#include "platform/winconst.h"

#include <QChar>

namespace {

platform::KeyboardState currentState()
{
    return platform::current().observer().keyboardState();
}

platform::KeyboardLayout& currentLayout()
{
    return platform::current().keyboardLayout();
}

} // namespace

int keyToQt(int vk, int scanCode, bool* isDeadKey)
{
    return keyToQt(vk, scanCode, currentState(), currentLayout(), isDeadKey);
}

int keyToQt(int vk, int scanCode, const platform::KeyboardState& state,
    platform::KeyboardLayout& layout, bool* isDeadKey)
{
    using namespace platform;
    KeyboardState plain = state;
    for (int cleared : {VK_LWIN, VK_RWIN, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL, VK_RSHIFT,
             VK_RCONTROL, VK_LMENU, VK_CONTROL})
        plain.set(cleared, 0);

    QString text;
    const int produced = layout.toUnicode(vk, scanCode, plain, &text);
    if (isDeadKey)
        *isDeadKey = produced == -1;
    if (produced > 0 && !text.isEmpty()) {
        const ushort code = text.at(0).toUpper().unicode();
        if (code >= 0x20 && code != 0x7F)
            return code;
    }
    const quint32 key = vkToQtKey(vk);
    return key == Qt::Key_unknown ? 0 : int(key);
}

QString keyText(int vk, int scanCode)
{
    return keyText(vk, scanCode, currentState(), currentLayout());
}

QString keyText(int vk, int scanCode, const platform::KeyboardState& state,
    platform::KeyboardLayout& layout)
{
    QString text;
    if (layout.toUnicode(vk, scanCode, state, &text) == 1 && text.size() == 1)
        return text;
    return QString();
}

quint32 nativeModifiers(quint32 flags)
{
    return nativeModifiers(flags, currentState());
}

quint32 nativeModifiers(quint32 flags, const platform::KeyboardState& state)
{
    using namespace platform;
    static const struct {
        int vk;
        bool toggle;
        quint32 bit;
    } bits[] = {
        {VK_LSHIFT, false, 1u << 0},
        {VK_LCONTROL, false, 1u << 1},
        {VK_LMENU, false, 1u << 2},
        {VK_LWIN, false, 1u << 3},
        {VK_RSHIFT, false, 1u << 4},
        {VK_RCONTROL, false, 1u << 5},
        {VK_RMENU, false, 1u << 6},
        {VK_RWIN, false, 1u << 7},
        {VK_CAPITAL, true, 1u << 8},
        {VK_NUMLOCK, true, 1u << 9},
        {VK_SCROLL, true, 1u << 10},
    };
    quint32 word = 0;
    for (const auto& b : bits) {
        if (b.toggle ? state.isToggled(b.vk) : state.isDown(b.vk))
            word |= b.bit;
    }
    if (flags & LLKHF_EXTENDED)
        word |= 1u << 24;
    return word;
}

Qt::KeyboardModifiers keyboardModifiers()
{
    return keyboardModifiers(currentState());
}

Qt::KeyboardModifiers keyboardModifiers(const platform::KeyboardState& state)
{
    using namespace platform;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (state.isDown(VK_SHIFT))
        modifiers |= Qt::ShiftModifier;
    if (state.isDown(VK_CONTROL))
        modifiers |= Qt::ControlModifier;
    if (state.isDown(VK_MENU))
        modifiers |= Qt::AltModifier;
    if (state.isDown(VK_LWIN) || state.isDown(VK_RWIN))
        modifiers |= Qt::MetaModifier;
    return modifiers;
}
