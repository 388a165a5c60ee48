#include "platform/x11/charkeysym.h"

#include <xkbcommon/xkbcommon.h>

namespace platform::x11 {

namespace {
constexpr quint32 kUnicodeKeysymBase = 0x01000000;
}

std::vector<quint32> keysymsForCharacter(char32_t codePoint)
{
    switch (codePoint) {
    case U'\n':
    case U'\r':
        return {XKB_KEY_Return};
    case U'\t':
        return {XKB_KEY_Tab};
    case U'\b':
        return {XKB_KEY_BackSpace};
    case 0x1B:
        return {XKB_KEY_Escape};
    case 0x7F:
        return {XKB_KEY_Delete};
    default:
        break;
    }
    const bool control = codePoint < 0x20 || (codePoint >= 0x80 && codePoint < 0xA0);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (control || surrogate || codePoint > 0x10FFFF)
        return {};
    const quint32 unicodeKeysym = kUnicodeKeysymBase + quint32(codePoint);
    const quint32 named = xkb_utf32_to_keysym(quint32(codePoint));
    if (named == XKB_KEY_NoSymbol || named == unicodeKeysym)
        return {unicodeKeysym};
    return {named, unicodeKeysym};
}

} // namespace platform::x11
