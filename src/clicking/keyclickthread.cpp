#include "keyclickthread.h"

#include "clickrate.h"
#include "input/heldinputguard.h"
#include "input/inputactions.h"

#include <array>

KeyClickThread::KeyClickThread(int clicksPerSecond, int interval, int keyCode, int shiftCode, int altCode,
                               int ctrlCode, int winCode, QObject* parent)
    : ClickingThread(parent)
    , m_clicksPerSecond(clicksPerSecond)
    , m_interval(interval)
    , m_keyCode(keyCode)
    , m_shiftCode(shiftCode)
    , m_altCode(altCode)
    , m_ctrlCode(ctrlCode)
    , m_winCode(winCode)
{
}

void KeyClickThread::run()
{
    HeldInputGuard releaseOnExit;
    const int hold = periodMs(m_clicksPerSecond, m_interval);
    const std::array<int, 5> pressOrder{m_shiftCode, m_ctrlCode, m_altCode, m_winCode, m_keyCode};
    while (isRunningFlagSet()) {
        for (int code : pressOrder) {
            if (code != -1)
                keyDown(code);
        }
        pause(hold);
        for (auto it = pressOrder.rbegin(); it != pressOrder.rend(); ++it) {
            if (*it != -1)
                keyUp(*it);
        }
    }
}
