#pragma once

#include <QString>

// The text of a key combination: "shift+", "alt+", "ctrl+", "win+" for each
// modifier argument that is not -1 (its value only says that the modifier
// takes part), then the key's name, joined by plus signs; "无" when all five
// are -1. hotKeyText(0x41, 0xA0, 0xA2, -1, -1) is "shift+ctrl+A".
QString hotKeyText(int key, int shift, int ctrl, int alt, int win);
