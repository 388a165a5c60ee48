#include "platform/x11/keycodeentry.h"

#include "platform/x11/vkkeysym.h"

#include <X11/X.h>
#include <X11/keysym.h>

namespace platform::x11 {

namespace {

// Keycodes are the kernel's key codes plus 8 on every current X server; the
// printing keys of a US keyboard by their place.
int usVirtualKeyAt(int keycode)
{
    static const struct {
        int keycode;
        int vk;
    } places[] = {
        {10, 0x31}, {11, 0x32}, {12, 0x33}, {13, 0x34}, {14, 0x35}, {15, 0x36}, {16, 0x37},
        {17, 0x38}, {18, 0x39}, {19, 0x30}, {20, 0xBD}, {21, 0xBB},
        {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
        {32, 'O'}, {33, 'P'}, {34, 0xDB}, {35, 0xDD},
        {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
        {46, 'L'}, {47, 0xBA}, {48, 0xDE}, {49, 0xC0}, {51, 0xDC},
        {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
        {59, 0xBC}, {60, 0xBE}, {61, 0xBF}, {65, 0x20}, {94, 0xE2},
    };
    for (const auto& p : places) {
        if (p.keycode == keycode)
            return p.vk;
    }
    return 0;
}

bool isLetter(quint32 keysym)
{
    return (keysym >= XK_a && keysym <= XK_z) || (keysym >= XK_A && keysym <= XK_Z);
}

bool isDigit(quint32 keysym)
{
    return keysym >= XK_0 && keysym <= XK_9;
}

// Function, modifier, cursor and keypad keys, and the vendor keys (media,
// browser), whose keysyms name the key rather than a character.
bool namesKey(quint32 keysym)
{
    return (keysym >= 0xFD00 && keysym <= 0xFFFF) || (keysym & 0xFFFFFF00u) == 0x1008FF00u;
}

bool isKeypadNumber(quint32 keysym)
{
    return (keysym >= XK_KP_0 && keysym <= XK_KP_9) || keysym == XK_KP_Decimal
        || keysym == XK_KP_Separator;
}

int virtualKeyOf(int keycode, quint32 level0, quint32 level1)
{
    if (level0 == NoSymbol)
        return 0;
    if (isLetter(level0) || namesKey(level0))
        return virtualKeyForKeysym(level0);
    if (isDigit(level0))
        return virtualKeyForKeysym(level0);
    if (isDigit(level1))
        return virtualKeyForKeysym(level1);
    if (const int vk = usVirtualKeyAt(keycode))
        return vk;
    return virtualKeyForKeysym(level0);
}

} // namespace

KeycodeEntry keycodeEntry(int keycode, quint32 level0, quint32 level1)
{
    KeycodeEntry entry;
    entry.keysym = level0;
    entry.vk = virtualKeyOf(keycode, level0, level1);
    entry.vkNumLock = entry.vk;
    if (level0 >= XK_KP_Space && level0 <= XK_KP_Equal && isKeypadNumber(level1))
        entry.vkNumLock = virtualKeyForKeysym(level1);
    return entry;
}

} // namespace platform::x11
