#include "platform/sim/simkeyboardlayout.h"

#include "platform/winconst.h"

namespace platform {

SimKeyboardLayout::SimKeyboardLayout()
{
    for (int i = 0; i < 26; ++i)
        m_keys[size_t('A' + i)] = {QChar('a' + i), QChar('A' + i), QChar(), false};
    const char* shiftedDigits = ")!@#$%^&*(";
    for (int i = 0; i < 10; ++i) {
        m_keys[size_t('0' + i)] = {QChar('0' + i), QChar(shiftedDigits[i]), QChar(), false};
        m_keys[size_t(0x60 + i)] = {QChar('0' + i), QChar('0' + i), QChar(), false};
    }
    static const struct {
        int vk;
        char plain;
        char shifted;
    } others[] = {
        {0x08, '\b', '\b'}, {0x09, '\t', '\t'}, {0x0D, '\r', '\r'}, {0x1B, 0x1B, 0x1B},
        {0x20, ' ', ' '}, {0x6A, '*', '*'}, {0x6B, '+', '+'}, {0x6D, '-', '-'}, {0x6E, '.', '.'},
        {0x6F, '/', '/'}, {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},
        {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'},
        {0xDD, ']', '}'}, {0xDE, '\'', '"'},
    };
    for (const auto& o : others)
        m_keys[size_t(o.vk)] = {QChar(o.plain), QChar(o.shifted), QChar(), false};
}

void SimKeyboardLayout::setKey(int vk, QChar plain, QChar shifted, QChar altGr, bool dead)
{
    if (vk < 0 || vk > 0xFF)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keys[size_t(vk)] = {plain, shifted, altGr, dead};
}

int SimKeyboardLayout::toUnicode(int vk, int, const KeyboardState& state, QString* text)
{
    text->clear();
    if (vk < 0 || vk > 0xFF)
        return 0;
    Key key;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        key = m_keys[size_t(vk)];
    }
    if (key.dead)
        return -1;
    const bool altGr = state.isDown(VK_RMENU);
    bool shift = state.isDown(VK_SHIFT) || state.isDown(VK_LSHIFT) || state.isDown(VK_RSHIFT);
    if (state.isToggled(VK_CAPITAL) && key.plain.isLetter())
        shift = !shift;
    QChar typed = altGr ? key.altGr : shift ? key.shifted : key.plain;
    if (typed.isNull())
        return 0;
    if (state.isDown(VK_CONTROL) && !altGr && typed.unicode() >= 0x40 && typed.unicode() <= 0x7E)
        typed = QChar(typed.unicode() & 0x1F);
    *text = typed;
    return 1;
}

} // namespace platform
