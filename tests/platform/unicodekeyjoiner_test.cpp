#include "platform/unicodekeyjoiner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Unit {
    quint16 unit;
    bool down;
};

// What a sequence of code-unit events presses and releases: "+x" for a
// character going down, "-x" for it coming up, as hexadecimal code points.
std::string typed(const std::vector<Unit>& units)
{
    UnicodeKeyJoiner joiner;
    std::string out;
    for (const Unit& u : units) {
        const UnicodeKeyJoiner::Character c = joiner.take(u.unit, u.down);
        if (!c.codePoint)
            continue;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%x ", c.down ? "+" : "-", unsigned(c.codePoint));
        out += buffer;
    }
    return out;
}

TEST(UnicodeKeyJoiner, PairsBecomeOneCharacterInEitherOrder)
{
    const struct {
        const char* what;
        std::vector<Unit> units;
        std::string typed;
    } cases[] = {
        {"basic plane", {{0x61, true}, {0x61, false}, {0x4E2D, true}, {0x4E2D, false}}, "+61 -61 +4e2d -4e2d "},
        {"each unit pressed and released in turn",
         {{0xD83D, true}, {0xD83D, false}, {0xDE00, true}, {0xDE00, false}},
         "+1f600 -1f600 "},
        {"both down, then both up", {{0xD83D, true}, {0xDE00, true}, {0xDE00, false}, {0xD83D, false}},
         "+1f600 -1f600 "},
        {"highest code point", {{0xDBFF, true}, {0xDBFF, false}, {0xDFFF, true}, {0xDFFF, false}},
         "+10ffff -10ffff "},
        {"a lone low surrogate types nothing", {{0xDE00, true}, {0xDE00, false}, {0x62, true}}, "+62 "},
        {"a high surrogate followed by a character is dropped",
         {{0xD83D, true}, {0xD83D, false}, {0x62, true}, {0x62, false}, {0xDE00, true}, {0xDE00, false}},
         "+62 -62 "},
        {"a low surrogate's release without its press", {{0xD83D, true}, {0xDE00, false}}, ""},
        {"two pairs in a row",
         {{0xD83D, true}, {0xD83D, false}, {0xDE00, true}, {0xDE00, false}, {0xD83C, true}, {0xD83C, false},
          {0xDF89, true}, {0xDF89, false}},
         "+1f600 -1f600 +1f389 -1f389 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(c.units), c.typed) << c.what;
}

} // namespace
