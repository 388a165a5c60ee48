#include "clicking/clickingthread.h"

#include "platform/platform.h"

void ClickingThread::setRunning(bool running)
{
    m_stop.setStopped(!running);
}

bool ClickingThread::isRunningFlagSet() const
{
    return !m_stop.isStopped();
}

void ClickingThread::pause(qint64 ms)
{
    platform::current().clock().sleepMs(ms, m_stop);
}
