#pragma once

#include "context/mycontext.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"
#include "support/screenguard.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// Each test gets a fresh simulated desktop with a 1920 x 1080 primary screen,
// installed as the platform, and the program's screen values to match (96
// dpi). Both are put back when the test ends. Tests that include this link
// tarnwick_sim and tarnwick_context.
class SimDesktopTest : public ::testing::Test {
protected:
    SimDesktopTest()
    {
        auto desktop = std::make_unique<platform::SimDesktop>(QSize(1920, 1080));
        m_sim = desktop.get();
        m_previous = platform::install(std::move(desktop));
        MyContext::setScreenClass(1920, 1080, 96.0);
    }
    ~SimDesktopTest() override { platform::install(std::move(m_previous)); }

    platform::SimDesktop& sim() { return *m_sim; }

private:
    ScreenGuard m_screenGuard;
    platform::SimDesktop* m_sim = nullptr;
    std::unique_ptr<platform::Platform> m_previous;
};

} // namespace testsupport
