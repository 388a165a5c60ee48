#include "platform/sim/simdesktop.h"

namespace platform {

SimDesktop::SimDesktop(QSize screenSize)
    : m_clock(m_log)
    , m_windows(m_clock, screenSize)
    , m_input(m_clock, m_windows)
    , m_screen(m_windows)
    , m_ui(m_clock)
{
}

QString SimDesktop::name() const
{
    return QStringLiteral("sim");
}

InputInjector& SimDesktop::input()
{
    return m_input;
}

InputObserver& SimDesktop::observer()
{
    return m_observer;
}

KeyboardLayout& SimDesktop::keyboardLayout()
{
    return m_layout;
}

WindowSystem& SimDesktop::windows()
{
    return m_windows;
}

ScreenCapture& SimDesktop::screen()
{
    return m_screen;
}

UiServices& SimDesktop::ui()
{
    return m_ui;
}

Clock& SimDesktop::clock()
{
    return m_clock;
}

} // namespace platform
