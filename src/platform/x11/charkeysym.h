#pragma once

#include <QtGlobal>

#include <vector>

namespace platform::x11 {

// The keysyms that type a character, best first: the one layouts carry
// (Latin-1 letters as themselves, the euro sign and typographic quotes as
// their named keysyms), then the Unicode keysym 0x01000000 + code point
// when that differs, which toolkits understand on a borrowed keycode.
// Line feed and carriage return are the Return key, tab, backspace, escape
// and delete their keys. Empty for the other control characters, for
// surrogates and for numbers beyond Unicode: they have nothing to type.
std::vector<quint32> keysymsForCharacter(char32_t codePoint);

} // namespace platform::x11
