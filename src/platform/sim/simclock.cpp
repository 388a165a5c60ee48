#include "platform/sim/simclock.h"

#include "platform/sim/simeventlog.h"
#include "platform/stopsignal.h"

#include <QThread>

#include <algorithm>

namespace platform {

SimClock::SimClock(SimEventLog& log)
    : m_log(log)
{
}

void SimClock::sleepMs(qint64 ms)
{
    if (advance(ms))
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(ms, 0)));
}

void SimClock::sleepMs(qint64 ms, StopSignal& stop)
{
    if (stop.isStopped())
        return;
    if (advance(ms))
        stop.waitMs(ms);
}

bool SimClock::advance(qint64 ms)
{
    ms = std::max<qint64>(ms, 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    SimEvent e = SimEvent::sleep(ms);
    e.timeMs = m_nowMs;
    e.thread = QThread::currentThreadId();
    m_log.append(e);
    m_nowMs += ms;
    return m_paced;
}

qint64 SimClock::epochMs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_epochAtZeroMs + m_nowMs;
}

qint64 SimClock::nowMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nowMs;
}

void SimClock::setEpochMs(qint64 epochMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_epochAtZeroMs = epochMs - m_nowMs;
}

void SimClock::setPaced(bool paced)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paced = paced;
}

void SimClock::record(SimEvent event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    event.timeMs = m_nowMs;
    event.thread = QThread::currentThreadId();
    m_log.append(event);
}

} // namespace platform
