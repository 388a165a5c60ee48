#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace testsupport {

// Limits are generous on purpose: a loaded CI machine must not fail a test
// that would pass given time. A condition that holds returns at once.
constexpr int kWaitMs = 20000;

// Processes events until the condition holds or the limit passes; returns
// whether it holds.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kWaitMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

} // namespace testsupport
