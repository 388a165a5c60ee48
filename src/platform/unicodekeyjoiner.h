#pragma once

#include <QtGlobal>

namespace platform {

// Turns the UTF-16 code units of KEYEVENTF_UNICODE key events into the
// characters they press and release. A character beyond the basic plane
// comes as two units, and both orders in which programs send a pair are
// understood: high down, high up, low down, low up; or high down, low down,
// low up, high up. The character goes down and up with its low surrogate;
// the high one only announces it. A surrogate without its partner types
// nothing.
class UnicodeKeyJoiner {
public:
    struct Character {
        char32_t codePoint = 0;
        bool down = false;
    };

    // The character the event presses or releases; codePoint 0 when it is
    // half of a pair or a lone surrogate.
    Character take(quint16 unit, bool down);

private:
    quint16 m_high = 0;
    // The pair whose low surrogate went down last, for its release.
    quint16 m_pairLow = 0;
    char32_t m_pairCodePoint = 0;
};

} // namespace platform
