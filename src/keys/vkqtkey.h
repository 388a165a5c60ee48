#pragma once

#include <QtGlobal>

// The toolkit key code of a virtual key as the toolkit's own Windows key
// mapper assigns it: Qt::Key_unknown for keys without a code, 0 for the digit
// row 0x30..0x39 (whose code comes from the character typed). Both sides of
// Shift, Ctrl and Alt map to the generic code, both Windows keys to
// Qt::Key_Meta, the numeric keypad digits to Qt::Key_0..Qt::Key_9.
// Qt::Key_unknown outside 0..255.
quint32 vkToQtKey(int vk);

// The first virtual key, searching upward from 0, whose toolkit code is qtKey;
// 256 when none is. Qt::Key_0 gives the keypad's 0x60, since the digit row
// holds 0.
int qtKeyToVk(quint32 qtKey);
