#include "platform/unicodekeyjoiner.h"

namespace platform {

namespace {

bool isHighSurrogate(quint16 unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(quint16 unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

UnicodeKeyJoiner::Character UnicodeKeyJoiner::take(quint16 unit, bool down)
{
    if (isHighSurrogate(unit)) {
        // Its release may come before or after the low half: it is kept
        // until a low surrogate or another character takes its place.
        if (down)
            m_high = unit;
        return {};
    }
    if (isLowSurrogate(unit)) {
        if (down) {
            if (!m_high)
                return {};
            m_pairLow = unit;
            m_pairCodePoint = 0x10000 + ((char32_t(m_high) - 0xD800) << 10) + (char32_t(unit) - 0xDC00);
            m_high = 0;
            return {m_pairCodePoint, true};
        }
        if (unit != m_pairLow || !m_pairCodePoint)
            return {};
        const char32_t released = m_pairCodePoint;
        m_pairLow = 0;
        m_pairCodePoint = 0;
        return {released, false};
    }
    if (down)
        m_high = 0;
    return {char32_t(unit), down};
}

} // namespace platform
