#pragma once

#include <QtGlobal>

#include <array>

// How the observer names a keycode of the current keymap. Pure: the keysyms
// come from the caller, so the rules can be tested without a display.
namespace platform::x11 {

// A keycode of the keymap with the keysyms of its first levels.
struct KeycodeEntry {
    // The virtual key with NumLock off and on; they differ on the keypad
    // (VK_END and VK_NUMPAD1). 0 when the keycode names no key.
    int vk = 0;
    int vkNumLock = 0;
    // The keysym of the first shift level (0 when none), which tells the
    // keypad's Home from the cursor block's.
    quint32 keysym = 0;
};

// One entry per keycode.
using KeycodeTable = std::array<KeycodeEntry, 256>;

// The entry of a keycode whose first two shift levels (in the current group)
// carry level0 and level1. Letters are named by what they type, so that the
// key typing "z" is VK_Z on a German keyboard too; function, modifier and
// keypad keys by their keysym; a digit row by the digit on either level (as
// on a French keyboard); the other printing keys by their place on a US
// keyboard, whatever they type, and only when the keycode is not one of those
// places, by their keysym.
KeycodeEntry keycodeEntry(int keycode, quint32 level0, quint32 level1);

} // namespace platform::x11
