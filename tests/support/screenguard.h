#pragma once

#include "app/mycontext.h"

namespace testsupport {

// Restores the program-wide screen size and the fonts sized for it. The dpi
// is not kept by MyContext; on a large screen the normal font is 18 px exactly
// when it was sized for 144 dpi or more, which is what the guard restores.
class ScreenGuard {
public:
    ScreenGuard()
        : m_width(MyContext::screenWidth())
        , m_height(MyContext::screenHeight())
        , m_dpi(!MyContext::isSmallScreen() && MyContext::normalFont().pixelSize() == 18 ? 144.0 : 96.0)
    {
    }
    ~ScreenGuard() { MyContext::setScreen(m_width, m_height, m_dpi); }
    ScreenGuard(const ScreenGuard&) = delete;
    ScreenGuard& operator=(const ScreenGuard&) = delete;

private:
    int m_width;
    int m_height;
    qreal m_dpi;
};

} // namespace testsupport
