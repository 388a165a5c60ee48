#pragma once

#include "context/mycontext.h"

namespace testsupport {

// Restores the program-wide screen class and the fonts sized for it. The dpi
// is not kept by MyContext; on a large screen the normal font is 18 px exactly
// when it was sized for 144 dpi or more, which is what the guard restores.
class ScreenGuard {
public:
    ScreenGuard()
        : m_small(MyContext::isSmallScreen())
        , m_dpi(!m_small && MyContext::normalFont().pixelSize() == 18 ? 144.0 : 96.0)
    {
    }
    ~ScreenGuard()
    {
        if (m_small)
            MyContext::setScreenClass(1366, 768, m_dpi);
        else
            MyContext::setScreenClass(1920, 1080, m_dpi);
    }
    ScreenGuard(const ScreenGuard&) = delete;
    ScreenGuard& operator=(const ScreenGuard&) = delete;

private:
    bool m_small;
    qreal m_dpi;
};

} // namespace testsupport
