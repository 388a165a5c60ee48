#pragma once

#include "platform/platform.h"
#include "platform/sim/simclock.h"
#include "platform/sim/simeventlog.h"
#include "platform/sim/siminput.h"
#include "platform/sim/simkeyboardlayout.h"
#include "platform/sim/simobserver.h"
#include "platform/sim/simscreen.h"
#include "platform/sim/simui.h"
#include "platform/sim/simwindows.h"

#include <QSize>

namespace platform {

// A desktop that exists only in memory: for tests, and for running the
// program where no usable display exists (TARNWICK_PLATFORM=sim). Tests
// arrange windows, the pointer, the clipboard and time through the parts'
// own setters and assert on the log.
class SimDesktop : public Platform {
public:
    explicit SimDesktop(QSize screenSize = QSize(1920, 1080));

    QString name() const override;
    InputInjector& input() override;
    InputObserver& observer() override;
    KeyboardLayout& keyboardLayout() override;
    WindowSystem& windows() override;
    ScreenCapture& screen() override;
    UiServices& ui() override;
    Clock& clock() override;

    SimEventLog& log() { return m_log; }
    SimClock& simClock() { return m_clock; }
    SimWindows& simWindows() { return m_windows; }
    SimInput& simInput() { return m_input; }
    SimScreen& simScreen() { return m_screen; }
    SimUi& simUi() { return m_ui; }
    SimObserver& simObserver() { return m_observer; }
    SimKeyboardLayout& simKeyboardLayout() { return m_layout; }

private:
    SimEventLog m_log;
    SimClock m_clock;
    SimWindows m_windows;
    SimInput m_input;
    SimScreen m_screen;
    SimUi m_ui;
    SimObserver m_observer;
    SimKeyboardLayout m_layout;
};

} // namespace platform
