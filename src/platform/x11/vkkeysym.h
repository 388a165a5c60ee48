#pragma once

#include <QtGlobal>

#include <vector>

// The translation between the product's virtual-key numbers and X keysyms, on
// a US layout. Pure data: no display is needed, so both directions can be
// tested and shared by injection (virtual key -> keysym) and observation
// (keysym -> virtual key).
namespace platform::x11 {

// The keysyms a virtual key stands for, best first: the first is what the key
// produces unshifted on a US keyboard, the others are what a keymap may carry
// instead (Alt_R, then ISO_Level3_Shift). Empty when the key has none (mouse
// buttons, unassigned numbers). The generic SHIFT, CONTROL and MENU keys give
// the left-hand key.
std::vector<quint32> keysymsForVirtualKey(int vk);

// The virtual key a keysym belongs to, with left and right modifier keys told
// apart (Shift_R -> 0xA1, never the generic 0x10) and shifted symbols mapped
// to their key ('A' and 'a' -> 0x41, '!' -> 0x31). 0 when none.
int virtualKeyForKeysym(quint32 keysym);

} // namespace platform::x11
