#include "platform/x11/charkeysym.h"

#include <gtest/gtest.h>

#include <vector>

using platform::x11::keysymsForCharacter;

namespace {

TEST(CharKeysym, CharactersTypeAsTheLayoutsKeysymThenTheUnicodeOne)
{
    const struct {
        const char* what;
        char32_t codePoint;
        std::vector<quint32> keysyms;
    } cases[] = {
        {"ASCII letter", U'a', {0x61, 0x01000061}},
        {"ASCII symbol", U'@', {0x40, 0x01000040}},
        {"space", U' ', {0x20, 0x01000020}},
        {"Latin-1 letter as itself", U'é', {0xE9, 0x010000E9}},
        {"sharp s", U'ß', {0xDF, 0x010000DF}},
        {"no-break space", 0xA0, {0xA0, 0x010000A0}},
        {"euro sign by its name", U'€', {0x20AC, 0x010020AC}},
        {"typographic quote by its name", U'„', {0xAFE, 0x0100201E}},
        {"CJK", U'中', {0x01004E2D}},
        {"emoji beyond the basic plane", U'😀', {0x0101F600}},
        {"highest code point", 0x10FFFF, {0x0110FFFF}},
        {"line feed is Return", U'\n', {0xFF0D}},
        {"carriage return is Return", U'\r', {0xFF0D}},
        {"tab", U'\t', {0xFF09}},
        {"backspace", U'\b', {0xFF08}},
        {"escape", 0x1B, {0xFF1B}},
        {"delete", 0x7F, {0xFFFF}},
        {"other control character", 0x01, {}},
        {"NUL", 0x00, {}},
        {"C1 control character", 0x85, {}},
        {"lone surrogate", 0xD800, {}},
        {"beyond Unicode", 0x110000, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysymsForCharacter(c.codePoint), c.keysyms) << c.what;
}

} // namespace
