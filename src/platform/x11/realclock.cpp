#include "platform/x11/realclock.h"

#include "platform/stopsignal.h"

#include <QDateTime>
#include <QThread>

namespace platform::x11 {

void RealClock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void RealClock::sleepMs(qint64 ms, StopSignal& stop)
{
    stop.waitMs(ms);
}

qint64 RealClock::epochMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace platform::x11
