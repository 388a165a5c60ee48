#pragma once

#include "input/heldinput.h"
#include "platform/sim/simdesktop.h"
#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/winmodeguard.h"

#include <vector>

// The input actions on a fresh 1920 x 1080 simulated desktop in whole-screen
// mode, with the debug log captured. Whatever a test leaves pressed on its
// thread is released before the desktop goes, so no test inherits it.
class InputTest : public testsupport::SimDesktopTest {
protected:
    ~InputTest() override { HeldInput::releaseCurrentThread(); }

    std::vector<platform::SimEvent> events() { return sim().log().entries(); }
    QPoint pointer() { return sim().simInput().cursorPos(); }
    // Places the pointer without leaving a trace in the log.
    void placePointer(int x, int y)
    {
        sim().input().setCursorPos(x, y);
        sim().log().clear();
    }

    testsupport::WinModeGuard m_modeGuard;
    testsupport::LogCapture m_log;
};
