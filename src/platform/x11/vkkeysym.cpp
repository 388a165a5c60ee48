#include "platform/x11/vkkeysym.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>
#include <unordered_map>

namespace platform::x11 {

namespace {

// Which way an entry of the table is used: some keysyms only ever come in
// (the shifted symbols, the keypad keys without NumLock), and the generic
// modifier keys only ever go out.
enum Direction { Both, ToKeysymOnly, ToVirtualKeyOnly };

struct Entry {
    int vk;
    quint32 keysym;
    Direction direction;
};

// Keys that are not runs of consecutive numbers on both sides. Order matters
// for the entries of one virtual key: the first outgoing one is preferred.
constexpr Entry kEntries[] = {
    {0x03, XK_Break, Both},
    {0x08, XK_BackSpace, Both},
    {0x09, XK_Tab, Both},
    {0x09, XK_ISO_Left_Tab, ToVirtualKeyOnly},
    {0x0C, XK_Clear, Both},
    {0x0C, XK_KP_Begin, ToVirtualKeyOnly},
    {0x0D, XK_Return, Both},
    {0x0D, XK_KP_Enter, ToVirtualKeyOnly},
    {0x10, XK_Shift_L, ToKeysymOnly},
    {0x11, XK_Control_L, ToKeysymOnly},
    {0x12, XK_Alt_L, ToKeysymOnly},
    {0x13, XK_Pause, Both},
    {0x14, XK_Caps_Lock, Both},
    {0x15, XK_Hangul, Both},
    {0x15, XK_Kana_Lock, ToVirtualKeyOnly},
    {0x19, XK_Hangul_Hanja, Both},
    {0x19, XK_Kanji, ToVirtualKeyOnly},
    {0x1B, XK_Escape, Both},
    {0x1C, XK_Henkan_Mode, Both},
    {0x1D, XK_Muhenkan, Both},
    {0x20, XK_space, Both},
    {0x21, XK_Prior, Both},
    {0x21, XK_KP_Prior, ToVirtualKeyOnly},
    {0x22, XK_Next, Both},
    {0x22, XK_KP_Next, ToVirtualKeyOnly},
    {0x23, XK_End, Both},
    {0x23, XK_KP_End, ToVirtualKeyOnly},
    {0x24, XK_Home, Both},
    {0x24, XK_KP_Home, ToVirtualKeyOnly},
    {0x25, XK_Left, Both},
    {0x25, XK_KP_Left, ToVirtualKeyOnly},
    {0x26, XK_Up, Both},
    {0x26, XK_KP_Up, ToVirtualKeyOnly},
    {0x27, XK_Right, Both},
    {0x27, XK_KP_Right, ToVirtualKeyOnly},
    {0x28, XK_Down, Both},
    {0x28, XK_KP_Down, ToVirtualKeyOnly},
    {0x29, XK_Select, Both},
    {0x2B, XK_Execute, Both},
    {0x2C, XK_Print, Both},
    {0x2C, XK_Sys_Req, ToVirtualKeyOnly},
    {0x2D, XK_Insert, Both},
    {0x2D, XK_KP_Insert, ToVirtualKeyOnly},
    {0x2E, XK_Delete, Both},
    {0x2E, XK_KP_Delete, ToVirtualKeyOnly},
    {0x2F, XK_Help, Both},
    // Shifted digits of a US keyboard.
    {0x30, XK_parenright, ToVirtualKeyOnly},
    {0x31, XK_exclam, ToVirtualKeyOnly},
    {0x32, XK_at, ToVirtualKeyOnly},
    {0x33, XK_numbersign, ToVirtualKeyOnly},
    {0x34, XK_dollar, ToVirtualKeyOnly},
    {0x35, XK_percent, ToVirtualKeyOnly},
    {0x36, XK_asciicircum, ToVirtualKeyOnly},
    {0x37, XK_ampersand, ToVirtualKeyOnly},
    {0x38, XK_asterisk, ToVirtualKeyOnly},
    {0x39, XK_parenleft, ToVirtualKeyOnly},
    {0x5B, XK_Super_L, Both},
    {0x5C, XK_Super_R, Both},
    {0x5D, XK_Menu, Both},
    {0x5F, XF86XK_Sleep, Both},
    {0x6A, XK_KP_Multiply, Both},
    {0x6B, XK_KP_Add, Both},
    {0x6C, XK_KP_Separator, Both},
    {0x6D, XK_KP_Subtract, Both},
    {0x6E, XK_KP_Decimal, Both},
    {0x6F, XK_KP_Divide, Both},
    {0x90, XK_Num_Lock, Both},
    {0x91, XK_Scroll_Lock, Both},
    {0xA0, XK_Shift_L, Both},
    {0xA1, XK_Shift_R, Both},
    {0xA2, XK_Control_L, Both},
    {0xA3, XK_Control_R, Both},
    {0xA4, XK_Alt_L, Both},
    {0xA4, XK_Meta_L, ToVirtualKeyOnly},
    {0xA5, XK_Alt_R, Both},
    {0xA5, XK_ISO_Level3_Shift, Both},
    {0xA5, XK_Meta_R, ToVirtualKeyOnly},
    {0xA5, XK_Mode_switch, ToVirtualKeyOnly},
    {0xA6, XF86XK_Back, Both},
    {0xA7, XF86XK_Forward, Both},
    {0xA8, XF86XK_Reload, Both},
    {0xA8, XF86XK_Refresh, Both},
    {0xA9, XF86XK_Stop, Both},
    {0xAA, XF86XK_Search, Both},
    {0xAB, XF86XK_Favorites, Both},
    {0xAC, XF86XK_HomePage, Both},
    {0xAD, XF86XK_AudioMute, Both},
    {0xAE, XF86XK_AudioLowerVolume, Both},
    {0xAF, XF86XK_AudioRaiseVolume, Both},
    {0xB0, XF86XK_AudioNext, Both},
    {0xB1, XF86XK_AudioPrev, Both},
    {0xB2, XF86XK_AudioStop, Both},
    {0xB3, XF86XK_AudioPlay, Both},
    {0xB3, XF86XK_AudioPause, Both},
    {0xB4, XF86XK_Mail, Both},
    {0xB5, XF86XK_AudioMedia, Both},
    {0xB6, XF86XK_MyComputer, Both},
    {0xB7, XF86XK_Calculator, Both},
    // Punctuation of a US keyboard, unshifted first.
    {0xBA, XK_semicolon, Both},
    {0xBA, XK_colon, ToVirtualKeyOnly},
    {0xBB, XK_equal, Both},
    {0xBB, XK_plus, ToVirtualKeyOnly},
    {0xBC, XK_comma, Both},
    {0xBC, XK_less, ToVirtualKeyOnly},
    {0xBD, XK_minus, Both},
    {0xBD, XK_underscore, ToVirtualKeyOnly},
    {0xBE, XK_period, Both},
    {0xBE, XK_greater, ToVirtualKeyOnly},
    {0xBF, XK_slash, Both},
    {0xBF, XK_question, ToVirtualKeyOnly},
    {0xC0, XK_grave, Both},
    {0xC0, XK_asciitilde, ToVirtualKeyOnly},
    {0xDB, XK_bracketleft, Both},
    {0xDB, XK_braceleft, ToVirtualKeyOnly},
    {0xDC, XK_backslash, Both},
    {0xDC, XK_bar, ToVirtualKeyOnly},
    {0xDD, XK_bracketright, Both},
    {0xDD, XK_braceright, ToVirtualKeyOnly},
    {0xDE, XK_apostrophe, Both},
    {0xDE, XK_quotedbl, ToVirtualKeyOnly},
};

struct Tables {
    std::array<std::vector<quint32>, 256> keysyms;
    std::unordered_map<quint32, int> virtualKeys;

    void add(int vk, quint32 keysym, Direction direction)
    {
        if (direction != ToVirtualKeyOnly)
            keysyms[vk].push_back(keysym);
        if (direction != ToKeysymOnly)
            virtualKeys.emplace(keysym, vk);
    }
};

Tables buildTables()
{
    Tables t;
    for (int i = 0; i < 10; ++i) {
        t.add(0x30 + i, XK_0 + i, Both);
        t.add(0x60 + i, XK_KP_0 + i, Both);
    }
    for (int i = 0; i < 26; ++i) {
        t.add(0x41 + i, XK_a + i, Both);
        t.add(0x41 + i, XK_A + i, ToVirtualKeyOnly);
    }
    for (int i = 0; i < 24; ++i)
        t.add(0x70 + i, XK_F1 + i, Both);
    for (const Entry& e : kEntries)
        t.add(e.vk, e.keysym, e.direction);
    return t;
}

const Tables& tables()
{
    static const Tables t = buildTables();
    return t;
}

} // namespace

std::vector<quint32> keysymsForVirtualKey(int vk)
{
    if (vk < 0 || vk > 255)
        return {};
    return tables().keysyms[vk];
}

int virtualKeyForKeysym(quint32 keysym)
{
    const auto& map = tables().virtualKeys;
    const auto it = map.find(keysym);
    return it == map.end() ? 0 : it->second;
}

} // namespace platform::x11
